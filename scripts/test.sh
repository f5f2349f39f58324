#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (debug preset), then a bounded run of each fuzz target (clang).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs=$(nproc)
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
