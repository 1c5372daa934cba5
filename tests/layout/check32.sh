#!/bin/sh
# Syntax check of a source in a 32-bit build: check32.sh <compiler> <arguments...>
compiler=$1
shift
if ! printf '#include <cstdint>\n' | "$compiler" -m32 -x c++ -fsyntax-only - 2>/dev/null; then
    echo "The 32-bit layout check needs a compiler that builds with -m32 (Debian: g++-multilib)." >&2
    exit 1
fi
exec "$compiler" -m32 -fsyntax-only "$@"
