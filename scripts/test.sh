#!/usr/bin/env bash
# Sets up, builds and runs every test: a bounded run of each fuzz target (clang), then
# the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (debug preset).
# The release build (the game scripts/play.sh starts, and the benchmarks) is built too,
# so a change that breaks only the player's build fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/check_format.sh
scripts/check_structure.py
scripts/check_structure.py --self-test
jobs=$(nproc)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
