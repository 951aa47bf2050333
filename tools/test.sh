#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the game and runs every test:
# once as shipped, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and fuzzes the data-file reader for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/packages.sh
install_missing cmake g++ make libgtest-dev libbenchmark-dev clang libclang-rt-14-dev \
  qt6-base-dev qt6-svg-dev fonts-dejavu-core fonts-liberation2 xvfb xdotool python3-xlib

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WITH_APP=ON -DKV_WITH_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WITH_APP=ON -DKV_WITH_TESTS=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

bash tools/fuzz.sh 60
