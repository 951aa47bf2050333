#!/usr/bin/env bash
# Fuzzes the data files with libFuzzer for a bounded time, two targets side by side:
#   fuzz_reader  one file's bytes, decoded, split and checked in memory: fast,
#                built with UndefinedBehaviorSanitizer (trapping), LeakSanitizer
#                and the C++ library's bounds assertions;
#   fuzz_game    the three files; those that pass the check start a game that is
#                played to the final score: slow, built with AddressSanitizer and
#                UndefinedBehaviorSanitizer.
# libFuzzer's reports go to build-fuzz/reader.log and build-fuzz/game.log. The
# last line printed is the result; a crash, hang, running out of memory or a
# leak in either target shows the end of its report and exits with status 1.
# Usage: tools/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]* | 0) echo "usage: tools/fuzz.sh [SECONDS], a positive whole number" >&2; exit 2 ;;
esac

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_SANITIZE=ON -DKV_FUZZ=ON \
  -DKV_WITH_APP=OFF -DKV_WITH_TESTS=ON
cmake --build build-fuzz --target fuzz_game -j"$(nproc)"
reader_flags="-fsanitize=leak,undefined -fsanitize-trap=undefined -D_GLIBCXX_ASSERTIONS"
CC=clang CXX=clang++ cmake -S . -B build-fuzz-reader -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON \
  -DKV_WITH_APP=OFF -DKV_WITH_TESTS=ON -DCMAKE_CXX_FLAGS="$reader_flags"
cmake --build build-fuzz-reader --target fuzz_reader -j"$(nproc)"

out=build-fuzz
mkdir -p "$out/corpus-reader" "$out/corpus-game"
# The game writes its data files under TMPDIR: here, so that nothing is left elsewhere.
tmp=$out/tmp
rm -rf "$tmp"
mkdir -p "$tmp"

# Seeds. Small files of each kind that pass the check, with Russian text to
# decode, and the same as windows-1251, with a byte-order mark, with CR LF, and
# with one byte spoilt; for the game, the shipped files and the small ones.
small_bonus() { for i in 1 2 3 4 5 6 7 8 9; do printf '%s;%s;Бонус %s\n' "$i" "$(((i % 3) * 3 / 2))" "$i"; done; }
small_map() {
  echo "Откуда;1;2;3;4;5;6;7;8;9;10;11;12;13"
  for f in $(seq 13); do
    printf 'М%s' "$f"
    for t in $(seq 13); do printf ';%s' "$(((f - t) * (f - t) == 1 ? 2 : 0))"; done
    echo
  done
}
small_cards() { for c in 1 2 3 4 5 6 7; do printf 'Город %s;%s;%s;%s\n' "$c" "$c" "$(((c - 1) % 3 + 1))" "$((c * 2 - 1))"; done; }
for kind in bonus map cards; do
  "small_$kind" > "$out/corpus-reader/$kind"
  iconv -f UTF-8 -t CP1251 < "$out/corpus-reader/$kind" > "$out/corpus-reader/$kind-1251"
  { printf '\357\273\277'; cat "$out/corpus-reader/$kind"; } > "$out/corpus-reader/$kind-bom"
  sed 's/$/\r/' "$out/corpus-reader/$kind" > "$out/corpus-reader/$kind-crlf"
  { head -c 20 "$out/corpus-reader/$kind"; printf '\377'; tail -c +21 "$out/corpus-reader/$kind"; } \
    > "$out/corpus-reader/$kind-spoilt"
done
# A number so small that it reads as 0, not as too large.
printf '1;0.%s1;x\n' "$(printf '0%.0s' $(seq 330))" > "$out/corpus-reader/tiny-number"
joined() { cat "$1"; printf '\0'; cat "$2"; printf '\0'; cat "$3"; }
joined assets/bonus.csv assets/map.csv assets/cards.csv > "$out/corpus-game/shipped"
joined <(small_bonus) <(small_map) <(small_cards) > "$out/corpus-game/small"
joined <(small_bonus | iconv -f UTF-8 -t CP1251) <(small_map | sed 's/$/\r/') \
  <({ printf '\357\273\277'; small_cards; }) > "$out/corpus-game/encodings"

run() {  # NAME BINARY FLAGS...: one target for the given time, its report in $out/NAME.log
  local name=$1 binary=$2
  shift 2
  TMPDIR=$tmp "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$name-" "$@" "$out/corpus-$name" > "$out/$name.log" 2>&1
}
# Entropic scheduling spends more time choosing than running such small inputs.
run reader build-fuzz-reader/fuzz_reader -max_len=512 -entropic=0 &
reader_pid=$!
run game build-fuzz/fuzz_game -max_len=4096 &
game_pid=$!
failed=()
wait "$reader_pid" || failed+=(reader)
if ! wait "$game_pid"; then
  failed+=(game)
elif [ -n "$(ls -A "$tmp")" ]; then
  echo "fuzz_game left files in $tmp:"
  ls -lA "$tmp"
  failed+=(game)
fi
rm -rf "$tmp"

if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "== the end of $out/$name.log"
    tail -n 60 "$out/$name.log"
  done
  echo "fuzzing: an input crashed, hung, ran out of memory or leaked in: ${failed[*]}" \
    "(the reports: $out/*.log, the input: $out/*-crash-*, *-leak-*, *-timeout-* or *-oom-*)"
  exit 1
fi
runs() { sed -n 's/^stat::number_of_executed_units: *//p' "$out/$1.log"; }
games=$(sed -n 's/^fuzz_game: \([0-9]*\) games started, \([0-9]*\) reached.*/\2 of \1/p' "$out/game.log")
echo "build-fuzz: in $seconds s fuzz_reader ran $(runs reader) inputs, fuzz_game $(runs game)" \
  "(${games:-?} games reached the final score), none crashed, hung or leaked"
