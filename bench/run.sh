#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/, or $ZOL_BENCH_BUILD),
# runs every one once on this machine and prints each figure beside its
# baseline, measured in the same run, and its target, the load average as
# each program started, and at the end one verdict line per target. The
# start-up runs the module's host and its two baselines in turn, each turn
# a pair for each baseline; gdb counts the font engines the host loads
# before the first paint.
#   bench/run.sh           the whole run, with 60 s of idle time (about 100 s once built)
#   bench/run.sh --quick   10 s of idle time, fewer process starts
# The raw output of every program stays in build-bench/bench-results/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZOL_BENCH_BUILD:-$root/build-bench}
idle_seconds=60
starts=20
case "${1:-}" in
  --quick) idle_seconds=10; starts=8 ;;
  "") ;;
  *) echo "usage: bench/run.sh [--quick]" >&2; exit 3 ;;
esac

echo "== building (release) in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOL_BENCH=ON >/dev/null
cmake --build "$build" -j6 --target engine_bench window_bench window_paint_bench boundary_bench module_window startup_bench \
  qt_empty_window resource_archive >/dev/null

bin=$build/bin
out=$build/bench-results
rm -rf "$out"
mkdir -p "$out"
figures=$out/figures.txt
: >"$figures"
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: install the packages of tools/setup.sh" >&2
  exit 2
fi

# xvfb WIDTHxHEIGHT COMMAND...: the command on a fresh X server of that size.
xvfb() {
  local size=$1
  shift
  xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb "$@"
}

# gb PREFIX FILE: a Google Benchmark JSON report as "PREFIX/NAME/FIELD VALUE"
# lines, times in milliseconds (and microseconds); NAME without its
# iteration suffixes. A benchmark that failed gives "PREFIX/NAME/error 1".
gb() {
  awk -v prefix="$1" '
    /"benchmarks": \[/ { on = 1; next }
    !on { next }
    /^ *\{/ { delete f; next }
    /^ *"[^"]+": / {
      line = $0; sub(/^ *"/, "", line); key = line; sub(/".*/, "", key)
      value = line; sub(/^[^"]*": */, "", value); sub(/,$/, "", value); gsub(/"/, "", value)
      f[key] = value; next
    }
    /^ *\}/ {
      if (!("name" in f)) next
      name = f["name"]; sub(/\/(iterations|manual_time|min_time).*/, "", name)
      if (f["error_occurred"] == "true") { print prefix "/" name "/error 1"; next }
      unit = f["time_unit"]; scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1
      print prefix "/" name "/real_ms " f["real_time"] * scale
      print prefix "/" name "/real_us " f["real_time"] * scale * 1000
      for (k in f) if (k ~ /_(ms|MB|tick|share|clock|x)$/) print prefix "/" name "/" k " " f[k]
    }' "$2" >>"$figures"
}

# probe PREFIX FILE: the NAME=VALUE fields of a probe's lines as
# "PREFIX/LINE/NAME VALUE".
probe() {
  awk -v prefix="$1" '
    { for (i = 2; i <= NF; i++) { split($i, kv, "="); print prefix "/" $1 "/" kv[1] " " kv[2] } }' "$2" >>"$figures"
}

# load1: the machine's load average over the last minute.
load1() { cut -d' ' -f1 /proc/loadavg; }

# run NAME COMMAND...: the command's output to NAME.out and NAME.err, and
# the load average as it starts to the figures as "load/NAME".
run() {
  local name=$1 load
  shift
  load=$(load1)
  echo "load/$name $load" >>"$figures"
  echo "== $name (load average $load)"
  "$@" >"$out/$name.out" 2>"$out/$name.err" || { echo "   failed, see $out/$name.err" >&2; return 0; }
}

# font_engines NAME: the font engines the shipped module's host loads
# before the exercise window's first paint, counted by gdb at the font
# database's engine factory and stopped at the probe's report of that
# paint, as the figure "engines/NAME/count"; each engine's pixel size to
# NAME.out.
font_engines() {
  local name=$1
  if ! command -v gdb >/dev/null; then
    echo "   gdb is missing: install the packages of tools/setup.sh" >&2
    return 0
  fi
  echo "== $name"
  # QFontDef: the pixel size at offset 80, the weight in bits 8 to 17 of
  # the word at 92 (Qt 6.4).
  cat >"$out/$name.gdb" <<'GDB'
set pagination off
set breakpoint pending on
break QFontconfigDatabase::fontEngine(QFontDef const&, void*)
commands
silent
printf "engine px=%g weight=%u\n", *(double*)($rsi + 80), (*(unsigned int*)($rsi + 92) >> 8) & 1023
continue
end
break bench::rssKb
commands
silent
printf "first paint\n"
kill
quit
end
run
GDB
  QT_QPA_PLATFORM=offscreen gdb -batch -nx -x "$out/$name.gdb" --args "$bin/module_window" --startup \
    >"$out/$name.raw" 2>"$out/$name.err" || true
  sed -n '/^engine /p; /^first paint/{p;q}' "$out/$name.raw" >"$out/$name.out"
  if grep -q '^first paint' "$out/$name.out"; then
    echo "engines/$name/count $(grep -c '^engine ' "$out/$name.out")" >>"$figures"
  else
    echo "   no first paint under gdb, see $out/$name.raw" >&2
  fi
}

run engine "$bin/engine_bench" --benchmark_format=json
gb engine "$out/engine.out"
run boundary env QT_QPA_PLATFORM=offscreen "$bin/boundary_bench" --benchmark_format=json
gb boundary "$out/boundary.out"
for size in 1024x768 1920x1080 2560x1440 3840x2160; do
  run "window-offscreen-$size" env ZOL_BENCH_SCREEN=$size "$bin/window_paint_bench" --benchmark_format=json
  gb "offscreen-$size" "$out/window-offscreen-$size.out"
done
run window-direct "$bin/window_bench" --benchmark_format=json
gb direct "$out/window-direct.out"
run window-xvfb-1024x768 xvfb 1024x768 "$bin/window_paint_bench" --benchmark_format=json \
  --benchmark_filter='KeyToPaintedCell|QtKeyToPaintedLabel|QtWholeRepaint'
gb xvfb-1024x768 "$out/window-xvfb-1024x768.out"
run startup-offscreen "$bin/startup_bench" --runs "$starts" --benchmark_format=json
gb offscreen "$out/startup-offscreen.out"
run startup-xvfb xvfb 1024x768 "$bin/startup_bench" --runs "$starts" --benchmark_format=json
gb xvfb "$out/startup-xvfb.out"
font_engines font-engines
run memory "$bin/module_window" --memory
probe offscreen "$out/memory.out"
run trainings "$bin/module_window" --trainings 100
probe offscreen "$out/trainings.out"
# The first sound of a process, call to the first frames handed to the
# device, on SDL's dummy driver and the default one (the raw output).
cmake --build "$build" -j6 --target first_sound_bench >/dev/null
run first-sound "$bin/first_sound_bench" --runs "$starts"
probe sound "$out/first-sound.out"

# The four idle runs at once: each counts only its own processor time.
echo "== idle, ${idle_seconds} s"
"$bin/module_window" --idle "$idle_seconds" >"$out/idle-module-offscreen.out" 2>"$out/idle-module-offscreen.err" &
"$bin/qt_empty_window" --idle "$idle_seconds" >"$out/idle-empty-offscreen.out" 2>"$out/idle-empty-offscreen.err" &
xvfb 1024x768 "$bin/module_window" --idle "$idle_seconds" >"$out/idle-module-xvfb.out" 2>"$out/idle-module-xvfb.err" &
xvfb 1024x768 "$bin/qt_empty_window" --idle "$idle_seconds" >"$out/idle-empty-xvfb.out" 2>"$out/idle-empty-xvfb.err" &
wait
for f in module-offscreen empty-offscreen module-xvfb empty-xvfb; do probe "idle-$f" "$out/idle-$f.out"; done

# table: the rows on standard input as the table, each with its verdict,
# and one line per row with a target to $verdicts. Each row: label | figure
# | baseline figure | target | kind, where kind "max" is figure <= target,
# "ratio" figure / baseline <= target, "plus" figure - baseline <= target,
# "about" a reference figure (figure / target shown, within 3x passes),
# "info" no target; "# N. heading" starts a section. Rows of any section
# go through this one function.
verdicts=$out/verdicts.txt
: >"$verdicts"
table() {
  awk -v figures="$figures" -v verdicts="$verdicts" '
  BEGIN {
    while ((getline line < figures) > 0) { split(line, f, " "); v[f[1]] = f[2] }
    FS = "|"
  }
  /^#/ || NF < 5 { if ($0 ~ /^# /) { section = substr($0, 3); printf "\n%s\n", section }; next }
  {
    label = $1; key = $2; base = $3; target = $4; kind = $5
    heading = section; sub(/ *[(:].*/, "", heading)
    if (!(key in v)) {
      printf "%-50s %10s\n", label, "missing"
      if (kind != "info") printf "%-5s %s: %s\n", "MISS", heading, label " (no figure)" >> verdicts
      next
    }
    x = v[key]; b = (base in v) ? v[base] : ""
    xb = (b != "" && b + 0 != 0) ? sprintf("%.2f", x / b) : "-"
    verdict = "-"; xt = "-"
    if (kind == "max") { xt = sprintf("%.2f", x / target); verdict = x <= target ? "ok" : "MISS" }
    if (kind == "ratio" && b != "") { xt = sprintf("%.2f", x / b / target); verdict = x / b <= target ? "ok" : "MISS" }
    if (kind == "plus" && b != "") { xt = sprintf("%+.1f", x - b); verdict = x - b <= target ? "ok" : "MISS" }
    if (kind == "about") { xt = sprintf("%.2f", x / target); verdict = x <= 3 * target ? "ok" : "MISS" }
    tshow = kind == "ratio" ? "<=" target "x base" : kind == "plus" ? "base+" target : kind == "info" ? "-" : (kind == "about" ? "~" : "<=") target
    printf "%-50s %10.4g %10s %8s %12s %9s  %s\n", label, x, (b == "" ? "-" : sprintf("%.4g", b)), xb, tshow, xt, verdict
    if (verdict != "-")
      printf "%-5s %s: %s %.4g%s, target %s\n", verdict, heading, label, x, (xb == "-" ? "" : " (" xb "x base)"), tshow >> verdicts
  }'
}

echo
echo "== figures (times in ms unless named; x base = figure / baseline; x target = figure / target)"
echo "load average (1 min) as each program started: $(awk '$1 ~ /^load\// { sub(/^load\//, "", $1); printf "%s%s %s", sep, $1, $2; sep = ", " }' "$figures"); now $(load1)"
printf "%-50s %10s %10s %8s %12s %9s  %s\n" figure value baseline "x base" target "x target" verdict
table <<'ROWS'
# 1. Start-up: process start to the exercise window's first paint (median; pairs: median of the module / baseline of each turn)
offscreen, against the empty window|offscreen/StartToFirstPaint/module_window/median_ms|offscreen/StartToFirstPaint/qt_empty_window/median_ms||info
offscreen, interleaved pairs with the empty window|offscreen/StartToFirstPaint/module_window/ratio_empty_x||1.3|max
Xvfb, against the empty window|xvfb/StartToFirstPaint/module_window/median_ms|xvfb/StartToFirstPaint/qt_empty_window/median_ms||info
Xvfb, interleaved pairs with the empty window|xvfb/StartToFirstPaint/module_window/ratio_empty_x||1.3|max
offscreen, against a window with a line of text|offscreen/StartToFirstPaint/module_window/median_ms|offscreen/StartToFirstPaint/qt_label_window/median_ms||info
offscreen, interleaved pairs with the line of text|offscreen/StartToFirstPaint/module_window/ratio_label_x||1.3|max
Xvfb, against a window with a line of text|xvfb/StartToFirstPaint/module_window/median_ms|xvfb/StartToFirstPaint/qt_label_window/median_ms||info
Xvfb, interleaved pairs with the line of text|xvfb/StartToFirstPaint/module_window/ratio_label_x||1.3|max
offscreen, processor time, pairs with the empty window|offscreen/StartToFirstPaint/module_window/cpu_ratio_empty_x||1.3|max
Xvfb, processor time, pairs with the empty window|xvfb/StartToFirstPaint/module_window/cpu_ratio_empty_x||1.3|max
offscreen, processor time, pairs with the line of text|offscreen/StartToFirstPaint/module_window/cpu_ratio_label_x||1.3|max
Xvfb, processor time, pairs with the line of text|xvfb/StartToFirstPaint/module_window/cpu_ratio_label_x||1.3|max
font engines loaded before the first paint|engines/font-engines/count||6|max
InitializeScriptForms, first in a process|offscreen/StartToFirstPaint/module_window/init_median_ms||20|max
InitializeScriptForms, again (in-process)|boundary/InitializeScriptForms/real_ms||20|max
ShowExerForm to first paint, first|offscreen/StartToFirstPaint/module_window/show_median_ms||50|max
ShowExerForm to first paint, again|boundary/ShowToFirstPaint/real_ms||50|max
ShowExerForm to first paint, first, Xvfb|xvfb/StartToFirstPaint/module_window/show_median_ms||50|max
loading the library, first|offscreen/StartToFirstPaint/module_window/load_median_ms|||info
# 2. Task put-up: showNextTask (base: one whole repaint of a plain Qt window)
1024x768 median|offscreen-1024x768/ShowNextTask/median_ms|offscreen-1024x768/QtWholeRepaint/median_ms|2|max
1024x768 p99|offscreen-1024x768/ShowNextTask/p99_ms|offscreen-1024x768/QtWholeRepaint/p99_ms|2|max
1920x1080 median|offscreen-1920x1080/ShowNextTask/median_ms|offscreen-1920x1080/QtWholeRepaint/median_ms|2|max
1920x1080 p99|offscreen-1920x1080/ShowNextTask/p99_ms|offscreen-1920x1080/QtWholeRepaint/p99_ms|2|max
1920x1080 mean, window_bench (direct call)|direct/ShowNextTask/real_ms|offscreen-1920x1080/QtWholeRepaint/median_ms|2|max
1920x1080 to painted, p99|offscreen-1920x1080/ShowNextTask/painted_p99_ms|offscreen-1920x1080/QtWholeRepaint/p99_ms||info
2560x1440 to painted, p99|offscreen-2560x1440/ShowNextTask/painted_p99_ms|offscreen-2560x1440/QtWholeRepaint/p99_ms|4|max
3840x2160 to painted, p99|offscreen-3840x2160/ShowNextTask/painted_p99_ms|offscreen-3840x2160/QtWholeRepaint/p99_ms|4|max
# 3. Key to painted cell (base: a plain Qt window's key to its painted label)
offscreen median|offscreen-1024x768/KeyToPaintedCell/median_ms|offscreen-1024x768/QtKeyToPaintedLabel/median_ms|4|max
offscreen p99|offscreen-1024x768/KeyToPaintedCell/p99_ms|offscreen-1024x768/QtKeyToPaintedLabel/p99_ms|4|max
offscreen 1920x1080 p99|offscreen-1920x1080/KeyToPaintedCell/p99_ms|offscreen-1920x1080/QtKeyToPaintedLabel/p99_ms|4|max
offscreen 2560x1440 p99|offscreen-2560x1440/KeyToPaintedCell/p99_ms|offscreen-2560x1440/QtKeyToPaintedLabel/p99_ms|4|max
offscreen 3840x2160 p99|offscreen-3840x2160/KeyToPaintedCell/p99_ms|offscreen-3840x2160/QtKeyToPaintedLabel/p99_ms|4|max
letter to repainted cell, mean, window_bench|direct/LetterToPaintedCell/real_ms|offscreen-1920x1080/QtKeyToPaintedLabel/median_ms|4|max
letter to repainted panel, mean, window_bench|direct/LetterToPaintedPanel/real_ms|offscreen-1920x1080/QtKeyToPaintedLabel/median_ms|4|max
Xvfb median|xvfb-1024x768/KeyToPaintedCell/median_ms|xvfb-1024x768/QtKeyToPaintedLabel/median_ms|4|max
Xvfb p99|xvfb-1024x768/KeyToPaintedCell/p99_ms|xvfb-1024x768/QtKeyToPaintedLabel/p99_ms|4|max
# 4. Tick and idle (base: one whole repaint; the idle one: the plain window)
one-second tick, handler p99|offscreen-1024x768/TickWhileAnswering/p99_ms|offscreen-1024x768/QtWholeRepaint/p99_ms|0.5|max
one-second tick, mean, window_bench|direct/AnsweringTick/real_ms|offscreen-1920x1080/QtWholeRepaint/median_ms|0.5|max
one-second tick to painted, p99|offscreen-1024x768/TickWhileAnswering/painted_p99_ms|offscreen-1024x768/QtWholeRepaint/p99_ms|0.5|max
paint passes per tick|offscreen-1024x768/TickWhileAnswering/paint_passes_per_tick|||info
tick, share of window repainted|offscreen-1024x768/TickWhileAnswering/repainted_share|||info
run-down step to painted, p99|offscreen-1024x768/ClockRunDownStep/p99_ms|offscreen-1024x768/QtWholeRepaint/p99_ms|2|max
run-down step, share of window repainted|offscreen-1024x768/ClockRunDownStep/repainted_share|||info
shown clock run-down step, p99|offscreen-1024x768/ShownClockRunDownStep/p99_ms|offscreen-1024x768/QtWholeRepaint/p99_ms|2|max
shown clock step, repainted / clock area|offscreen-1024x768/ShownClockRunDownStep/repainted_share_of_clock|||info
idle CPU %, offscreen|idle-module-offscreen/idle/cpu_percent|idle-empty-offscreen/idle/cpu_percent|1|max
idle CPU %, Xvfb|idle-module-xvfb/idle/cpu_percent|idle-empty-xvfb/idle/cpu_percent|1|max
idle paints per second, offscreen|idle-module-offscreen/idle/paints_per_s|idle-empty-offscreen/idle/paints_per_s||info
idle paints per second, Xvfb|idle-module-xvfb/idle/paints_per_s|idle-empty-xvfb/idle/paints_per_s||info
# 5. Memory (MB; base: the plain window at its first paint)
resident, first paint, offscreen|offscreen/StartToFirstPaint/module_window/rss_MB|offscreen/StartToFirstPaint/qt_empty_window/rss_MB|15|plus
resident, a task shown, offscreen|offscreen/memory/task_rss_mb|offscreen/StartToFirstPaint/qt_empty_window/rss_MB|15|plus
resident, first paint, Xvfb|xvfb/StartToFirstPaint/module_window/rss_MB|xvfb/StartToFirstPaint/qt_empty_window/rss_MB|15|plus
widgets after 100 trainings (base: 10)|offscreen/trainings/widgets_n|offscreen/trainings/widgets_10|0|plus
open files after 100 (base: 10)|offscreen/trainings/fds_n|offscreen/trainings/fds_10|0|plus
heap KiB after 100 (base: 10)|offscreen/trainings/heap_kb_n|offscreen/trainings/heap_kb_10|256|plus
resident KiB after 100 (base: 10)|offscreen/trainings/rss_kb_n|offscreen/trainings/rss_kb_10|4096|plus
# 6. Engine (reference figures; within 3x passes)
open + load material (ms)|engine/OpenAndLoadMaterial/real_ms||0.3|about
findEntry (us)|engine/FindEntry/real_us||0.2|about
nextTask (us)|engine/NextTask/real_us||1|about
# 7. Sound (median of fresh processes)
first sound to the device, dummy driver|sound/dummy/first_frames_ms||30|max
ROWS

echo
echo "== verdicts, one per target ($(grep -c '^ok' "$verdicts") ok, $(grep -c '^MISS' "$verdicts") missed)"
cat "$verdicts"
