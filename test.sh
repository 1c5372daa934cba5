#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
cd "$ZOL_BUILD"
ctest --output-on-failure -j"$(nproc)" "$@"
