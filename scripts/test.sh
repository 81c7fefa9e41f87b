#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: optimised, under the sanitizers, fuzzed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
for preset in release sanitize fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$(nproc)"
  ctest --preset "$preset" --parallel "$(nproc)"
done
