#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
# The game and the content packs its pack machines download from build/packs by default.
cmake --build build -j "$(nproc)" --target reelhall packs
exec build/reelhall play "$@"
