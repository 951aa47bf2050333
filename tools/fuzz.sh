#!/usr/bin/env bash
# Fuzzes the data-file reader and its check with libFuzzer for a bounded time.
# Usage: tools/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_WITH_APP=OFF -DKV_WITH_TESTS=ON
cmake --build build-fuzz --target fuzz_data_files -j"$(nproc)"
corpus=build-fuzz/corpus
mkdir -p "$corpus"
# Seeds: the shipped files, and the same with one file cut short.
{ cat assets/bonus.csv; printf '\0'; cat assets/map.csv; printf '\0'; cat assets/cards.csv; } > "$corpus/shipped"
{ cat assets/bonus.csv; printf '\0'; head -n 5 assets/map.csv; printf '\0'; cat assets/cards.csv; } > "$corpus/short-map"
{ cat assets/bonus.csv; printf '\0'; cat assets/map.csv; printf '\0'; head -n 6 assets/cards.csv; } > "$corpus/six-cards"
build-fuzz/fuzz_data_files -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 "$corpus"
