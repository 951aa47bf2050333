#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing cmake g++ make qt6-base-dev qt6-svg-dev \
  fonts-dejavu-core fonts-liberation2
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WITH_APP=ON
cmake --build build -j"$(nproc)" --target kvelbit
exec build/kvelbit
