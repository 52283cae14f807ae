#!/usr/bin/env bash
# Start-up of the program against a bare Qt window that paints one full-screen
# picture, alternately on one display (Xvfb 1024x768 with openbox), RUNS runs
# each (default 9): prints both medians of the time from the process's start
# to its first window mapped and to that window's first paint, their ratios,
# the program's resident memory with
# the main menu on screen, and whether the web engine or LLVM is mapped then;
# then the memory of the program and its helper processes with the hub on
# screen, while the water-cycle window plays and after it closed.
# usage: bench/startup/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
runs=${2:-9}
if [ -z "${YKT_NULL_SINK:-}" ]; then
  exec "$top/tests/desktop/with-desktop.sh" "$0" "$build" "$runs"
fi
. "$top/tests/desktop/desktop_steps.sh"
ykt=$build/ykt/ykt
probe=$build/bench/startup/first_map
bare=$build/bench/startup/bare_window
picture=$build/ykt/pictures/aindex/background.jpg
[ -f "$picture" ] || picture=$(find "$build/ykt/pictures" -name '*.jpg' | head -n 1)

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
rss_mb() { awk '/^VmRSS:/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
# The program's memory together with its helpers' (the Flash player's web
# engine processes): resident set sizes summed over the process tree.
tree_rss_mb() {
  local kb=0 p
  for p in $(tree "$1"); do kb=$((kb + $(awk '/^VmRSS:/ {print $2}' "/proc/$p/status" 2>/dev/null || echo 0))); done
  echo $((kb / 1024))
}
tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1"); do tree "$child"; done
}
heavy_maps() { grep -c -E 'libQt6WebEngine|libLLVM' "/proc/$1/maps" || true; }

once() {  # once CMD...: prints the milliseconds to the first window and to its first paint, then stops CMD
  local ms painted pid
  read -r ms painted pid < <("$probe" "$@")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  echo "$ms $painted"
}

# One run of each first, unmeasured, so that both start warm.
once "$ykt" >/dev/null
once "$bare" "$picture" >/dev/null
: >/tmp/ykt-startup-program.$$
: >/tmp/ykt-startup-bare.$$
for ((i = 0; i < runs; i++)); do
  once "$ykt" >>/tmp/ykt-startup-program.$$
  once "$bare" "$picture" >>/tmp/ykt-startup-bare.$$
done
program=$(cut -d' ' -f1 /tmp/ykt-startup-program.$$ | median)
floor=$(cut -d' ' -f1 /tmp/ykt-startup-bare.$$ | median)
program_paint=$(cut -d' ' -f2 /tmp/ykt-startup-program.$$ | median)
floor_paint=$(cut -d' ' -f2 /tmp/ykt-startup-bare.$$ | median)
rm -f /tmp/ykt-startup-program.$$ /tmp/ykt-startup-bare.$$

# Memory with the main menu on screen: the start-up window's cover, then its
# "Accés principale " button.
read -r _ _ pid < <("$probe" "$ykt")
sleep 1.5
startup=$(find_window '^Code$' || true)
if [ -n "$startup" ]; then
  read -r X Y _ _ < <(client_of "$startup")
  xdotool mousemove $((X + (20 + 7575 / 2) / 15)) $((Y + (1680 + 4575 / 2) / 15)) click 1
  sleep 0.5
  xdotool mousemove $((X + (1440 + 2535 / 2) / 15)) $((Y + (5880 + 615 - 120) / 15)) click 1
  sleep 3
fi
menu_rss=$(rss_mb "$pid")
menu_heavy=$(heavy_maps "$pid")

# The hub (the menu's verse-word button), then its water word opens the
# water-cycle window; its close box closes it again.
xdotool mousemove $((6910 / 15)) $((10820 / 15)) click 1
sleep 3
hub_rss=$(tree_rss_mb "$pid")
xdotool mousemove $((12247 / 15)) $((7627 / 15)) click 1
title="دورة المـــــــاء"
poll 200 find_window "$title" || fail "no water-cycle window"
sleep 5
playing_rss=$(tree_rss_mb "$pid")
read -r X Y WIDTH _ < <(client_of "$(find_window "$title")")
xdotool mousemove $((X + WIDTH - 12)) $((Y - 11)) click 1
poll 200 bash -c "! xdotool search --name '$title' 2>/dev/null | grep -q ." || fail "the water-cycle window did not close"
sleep 3
closed_rss=$(tree_rss_mb "$pid")
kill "$pid" 2>/dev/null || true

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "start-up to first window, median of $runs: program $program ms, bare Qt window $floor ms, ratio $(ratio "$program" "$floor")"
echo "start-up to that window's first paint: program $program_paint ms, bare Qt window $floor_paint ms, ratio $(ratio "$program_paint" "$floor_paint")"
echo "main menu on screen: resident $menu_rss MB; web-engine or LLVM libraries mapped: $menu_heavy"
echo "program and helpers, resident: hub on screen $hub_rss MB, water-cycle window playing $playing_rss MB, after it closed $closed_rss MB"
