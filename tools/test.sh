#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the game and runs every test:
# once as shipped, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then fuzzes the data files for a minute (the reader, and whole games on
# them), and ends with a verdict.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/packages.sh
install_missing cmake g++ make libgtest-dev libbenchmark-dev clang libclang-rt-14-dev \
  qt6-base-dev qt6-svg-dev fonts-dejavu-core fonts-liberation2 xvfb xdotool python3-xlib

jobs=$(nproc)

# Every test runs with a temporary folder of this run's own, and Qt's runtime
# folder beside it: whatever a test leaves behind shows there at the end.
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/kvelbit-run-XXXXXX")
trap 'rm -rf "$run_tmp"' EXIT
mkdir -m 700 "$run_tmp/tmp" "$run_tmp/runtime"
export TMPDIR="$run_tmp/tmp" XDG_RUNTIME_DIR="$run_tmp/runtime"
verdict=()
passed=0

fail() {
  echo
  echo "FAILED: $1 (its output is above)"
  exit 1
}

# Builds one folder and runs its ctest; a failing test shows its own output.
# Adds the folder's counts, and the random player's, to the verdict.
run_tests() {
  local dir=$1 what=$2
  shift 2
  cmake -S . -B "$dir" "$@" || fail "configuring $dir"
  cmake --build "$dir" -j"$jobs" || fail "building $dir"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" || fail "the tests in $dir"
  local log="$dir/Testing/Temporary/LastTest.log"
  local total games clicks
  total=$(grep -c '^[0-9]*/[0-9]* Test: ' "$log" || true)
  games=$(sed -n 's/^random play: \([0-9]*\) games, \([0-9]*\) clicks.*/\1/p' "$log" | head -n 1)
  clicks=$(sed -n 's/^random play: \([0-9]*\) games, \([0-9]*\) clicks.*/\2/p' "$log" | head -n 1)
  passed=$((passed + total))
  verdict+=("$dir ($what): all $total tests passed; the random player finished ${games:-?} games, ${clicks:-?} clicks, every invariant held")
}

run_tests build "as shipped" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WITH_APP=ON -DKV_WITH_TESTS=ON

ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_tests build-asan "AddressSanitizer, UndefinedBehaviorSanitizer" \
  -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WITH_APP=ON -DKV_WITH_TESTS=ON

# The fuzz build's own output is shown only when something fails.
if ! fuzz_out=$(bash tools/fuzz.sh 60 2>&1); then
  echo "$fuzz_out"
  fail "fuzzing the data files"
fi
passed=$((passed + 1))

left=$(find "$TMPDIR" "$XDG_RUNTIME_DIR" -mindepth 1)
if [ -n "$left" ]; then
  echo
  echo "$left"
  echo "FAILED: the tests left the files above in the temporary folders"
  exit 1
fi
verdict+=("the temporary folder: the tests left nothing in it")

echo
echo "== Verdict =="
for line in "${verdict[@]}"; do echo "$line"; done
echo "${fuzz_out##*$'\n'}"
echo "tests: $passed passed, 0 failed"
