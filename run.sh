#!/usr/bin/env bash
# Installs what is missing, builds, and runs a training on the bundled
# resource archive.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
if [ -x "$ZOL_BUILD/bin/host" ]; then
  exec "$ZOL_BUILD/bin/host" "$@"
fi
echo "The host program and the exercise window are not built yet; so far the framework layer builds and its tests run:"
exec "$ZOL_BUILD/bin/framework_tests" --gtest_brief=1
