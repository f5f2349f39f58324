#!/usr/bin/env bash
# Sets up, builds and runs every test: a bounded run of each fuzz target (clang), then
# the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (debug preset).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/check_format.sh
jobs=$(nproc)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
