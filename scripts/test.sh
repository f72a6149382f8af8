#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# On a few cores a unity build (the heavy headers compiled once per batch of files) takes well
# under half the CPU time; on many, more files side by side finish sooner.
unity=OFF
[ "$(nproc)" -le 4 ] && unity=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=$unity -DCMAKE_UNITY_BUILD_BATCH_SIZE=16
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
