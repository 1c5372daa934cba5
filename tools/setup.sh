#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing) and
# builds everything into build/. Sourced by run.sh and test.sh.
set -euo pipefail

ZOL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZOL_BUILD=${ZOL_BUILD:-$ZOL_ROOT/build}

# The module loads SDL by name when it first needs sound, so nothing links
# it and no linker asks for its runtime package: libsdl2-2.0-0 is named here
# (libsdl2-dev pulls it in as well) and must be on every machine that plays.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libsdl2-dev libsdl2-2.0-0 libjpeg-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core xvfb xauth gdb
  g++-multilib clang-format
)

bash "$ZOL_ROOT/tools/install-packages.sh" "${packages[@]}"

cmake -S "$ZOL_ROOT" -B "$ZOL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ZOL_BUILD"
