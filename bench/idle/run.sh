#!/usr/bin/env bash
# The program idling on the main menu (its flag ring and sliding banner
# running, the pointer still), on a display of 1024x768 and one of 1920x1080
# (Xvfb with openbox): prints, for each, the CPU the program and the X server
# took over SECONDS (default 10), in percent of one core.
# usage: bench/idle/run.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
seconds=${2:-10}

if [ -z "${YKT_NULL_SINK:-}" ]; then
  for size in 1024x768x24 1920x1080x24; do
    YKT_DISPLAY_SIZE=$size "$top/tests/desktop/with-desktop.sh" "$0" "$build" "$seconds"
  done
  exit 0
fi

. "$top/tests/desktop/desktop_steps.sh"
program_setup idle

# with-desktop.sh started the X server as a child of its own shell, our parent.
xserver=$(pgrep -P "$PPID" -x Xvfb | head -n 1)
[ -n "$xserver" ] || fail "no X server found under with-desktop.sh"

app_copy "$build/ykt" "$work/app"
"$work/app/ykt" >"$work/ykt.log" 2>&1 &
program=$!
poll 100 find_window '^Code$' || fail "the start-up window did not show"
sleep 1
# The start-up window's cover, then its "Accés principale " button (places in
# twips of its client area, scaled with the design on a larger display).
read -r W H < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
read -r X Y _ _ < <(client_of "$(find_window '^Code$')")
at() { awk -v o="$1" -v v="$2" -v w="$W" -v h="$H" 'BEGIN {s = w / 1024; if (h / 768 < s) s = h / 768; printf "%d", o + v / 15 * s}'; }
xdotool mousemove "$(at "$X" $((20 + 7575 / 2)))" "$(at "$Y" $((1680 + 4575 / 2)))" click 1
sleep 1
xdotool mousemove "$(at "$X" $((1440 + 2535 / 2)))" "$(at "$Y" $((5880 + 615 - 120)))" click 1
poll 100 find_window '^Form1$' || fail "the main menu did not show"
# The pointer away from every control, then a moment for the menu to settle.
xdotool mousemove 0 0
sleep 2

# The process and its helpers, one level down and further.
tree_of() {
  local pid
  echo "$1"
  for pid in $(pgrep -P "$1" || true); do tree_of "$pid"; done
}
# Clock ticks of user and system time of the processes given.
ticks() {
  local pid total=0 t
  for pid in "$@"; do
    t=$(awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$pid/stat" 2>/dev/null || echo 0)
    total=$((total + t))
  done
  echo "$total"
}

processes=$(tree_of "$program")
# shellcheck disable=SC2086
p0=$(ticks $processes) x0=$(ticks "$xserver") t0=$(date +%s.%N)
sleep "$seconds"
# shellcheck disable=SC2086
p1=$(ticks $processes) x1=$(ticks "$xserver") t1=$(date +%s.%N)
kill -0 "$program" 2>/dev/null || fail "the program ended while measured"

hz=$(getconf CLK_TCK)
awk -v size="${YKT_DISPLAY_SIZE:-1024x768x24}" -v hz="$hz" -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v t0="$t0" -v t1="$t1" \
  'BEGIN { s = t1 - t0; pp = 100 * p / hz / s; xp = 100 * x / hz / s
           printf "%s idle on the main menu over %.1f s: program %.2f %%, X server %.2f %%, together %.2f %% of one core\n",
                  size, s, pp, xp, pp + xp }'
