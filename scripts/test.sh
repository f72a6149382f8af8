#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Extra CMake arguments may come in
# REELHALL_CMAKE_ARGS (CI: -DREELHALL_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
read -ra extra <<< "${REELHALL_CMAKE_ARGS:-}"
scripts/install-deps.sh
# On a few cores a unity build (the heavy headers compiled once per batch of files) takes well
# under half the CPU time; on many, more files side by side finish sooner.
unity=OFF
[ "$(nproc)" -le 4 ] && unity=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=$unity -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 "${extra[@]}"
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
