#!/usr/bin/env bash
# Installs the Debian 12 packages Nubra builds with (skips what is already there).
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config
      libsdl2-dev
      libsodium-dev nlohmann-json3-dev libinih-dev libspng-dev
      libgtest-dev libgmock-dev libbenchmark-dev)
# The test command also builds the libFuzzer targets, which need clang, checks the format and
# the structure rules (a Python script).
if [[ "${1:-}" == "--tests" ]]; then PKGS+=(clang-14 libclang-rt-14-dev clang-format-14 python3); fi
# The window's measurements (bench/window/measure.sh) run the game on a display of their own.
if [[ "${1:-}" == "--measure" ]]; then PKGS+=(xvfb x11-utils); fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
