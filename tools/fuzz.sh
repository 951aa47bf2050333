#!/usr/bin/env bash
# Fuzzes the data-file reader and its check with libFuzzer for a bounded time.
# libFuzzer's own report goes to build-fuzz/fuzz.log; this prints one line of
# result, or the end of the report when an input crashed the game.
# Usage: tools/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]* | 0) echo "usage: tools/fuzz.sh [SECONDS], a positive whole number" >&2; exit 2 ;;
esac
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_WITH_APP=OFF -DKV_WITH_TESTS=ON
cmake --build build-fuzz --target fuzz_data_files -j"$(nproc)"
corpus=build-fuzz/corpus
log=build-fuzz/fuzz.log
mkdir -p "$corpus"
# Seeds: the shipped files, and the same with one file cut short.
{ cat assets/bonus.csv; printf '\0'; cat assets/map.csv; printf '\0'; cat assets/cards.csv; } > "$corpus/shipped"
{ cat assets/bonus.csv; printf '\0'; head -n 5 assets/map.csv; printf '\0'; cat assets/cards.csv; } > "$corpus/short-map"
{ cat assets/bonus.csv; printf '\0'; cat assets/map.csv; printf '\0'; head -n 6 assets/cards.csv; } > "$corpus/six-cards"
if ! build-fuzz/fuzz_data_files -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
     -artifact_prefix=build-fuzz/ "$corpus" > "$log" 2>&1; then
  tail -n 80 "$log"
  echo "fuzzing: an input crashed or hung the game (the whole report: $log, the input: build-fuzz/crash-*, leak-* or timeout-*)"
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "build-fuzz: libFuzzer ran ${runs:-?} inputs as data files in $seconds s, none crashed (report: $log)"
