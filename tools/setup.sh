#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing) and
# builds everything into build/. Sourced by run.sh and test.sh.
set -euo pipefail

ZOL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZOL_BUILD=${ZOL_BUILD:-$ZOL_ROOT/build}

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libsdl2-dev libjpeg-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core xvfb xauth
  g++-multilib clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$ZOL_ROOT" -B "$ZOL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ZOL_BUILD"
