#!/usr/bin/env bash
# Fails when a tracked C++ file is not in the house style (.clang-format at the root).
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format)
git ls-files -z '*.cpp' '*.hpp' | xargs -0 "$fmt" --dry-run --Werror
echo "format: every C++ file is in the house style"
