#!/usr/bin/env bash
# Installs what is missing, builds, and runs the stand-in host on the bundled
# resource archive. Without a display it runs one automatic training
# offscreen instead and prints what happened.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
host="$ZOL_BUILD/bin/host"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$host" "$@"
fi
logdir="$ZOL_BUILD/bin/Log/zol_KolvarieDremata"
echo "No display: running one automatic training offscreen instead (host --autoplay random:0.7 --tasks 3)."
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$ZOL_BUILD/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" "$logdir"
chmod 700 "$XDG_RUNTIME_DIR"
status=0
# Qt's offscreen platform warns at every window it cannot size by hints;
# that says nothing about the training, so it is left out.
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" QT_QPA_PLATFORM=offscreen \
  "$host" --autoplay random:0.7 --tasks 3 --seed "${ZOL_SEED:-1}" --screenshot "$logdir/first-task.png" "$@" \
  2> >(grep -v --line-buffered 'does not support propagateSizeHints' >&2) || status=$?
log="$logdir/$(date +%F).log"
if [ -f "$log" ]; then
  echo "log ($log):"
  tail -n 2 "$log" | iconv -f CP1250 -t UTF-8 | tr -d '\r' | sed 's/^/  /'
fi
[ -f "$logdir/first-task.png" ] && echo "first task's window: $logdir/first-task.png"
exit "$status"
