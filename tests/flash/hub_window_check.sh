#!/usr/bin/env bash
# The water-cycle window in the real program, on a display with a window
# manager (run under tests/desktop/with-desktop.sh): from the menu to the hub,
# the water word opens the window over the hub, the movie's frames change,
# the locked hub stays behind it (a click on the hub, a minimise of the
# window), the close box closes it, its renderer process ends and the hub reacts to
# the pointer again.
# usage: hub_window_check.sh YKT
set -euo pipefail
ykt=$1
work=$(mktemp -d)
# The program under the plain C locale still shows its Arabic titles.
env -u LANG LC_ALL=C "$ykt" >"$work/ykt.log" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
# A design place in twips on a full screen of the 1024x768 display.
at() { echo $(($1 / 15)) $(($2 / 15)); }
shot() { import -window root -crop "$1" +repage "$2"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" -gt "${3:-200}" ]; }
settled() {
  shot 1024x768+0+0 "$work/settle-a.png"
  sleep 0.3
  shot 1024x768+0+0 "$work/settle-b.png"
  ! differs "$work/settle-a.png" "$work/settle-b.png" 50
}

painted() {
  shot 1024x768+0+0 "$work/probe.png"
  [ "$(convert "$work/probe.png" -format %k info:)" -gt 8 ]
}

# The start-up window leads to the menu. The menu's timers keep it moving,
# so it is taken as shown once it is painted.
poll 200 painted || fail "the program shows nothing"
sleep 1
startup_to_menu
shot 1024x768+0+0 "$work/menu.png"
xdotool mousemove $(at 6910 10820) click 1  # the menu's verse-word button
hub_open() {
  shot 1024x768+0+0 "$work/probe.png"
  differs "$work/menu.png" "$work/probe.png" 100000
}
poll 200 hub_open || fail "the hub did not open"
poll 100 settled || fail "the hub does not settle"

# Water: the window opens over the hub.
hub=$(xdotool getactivewindow)
xdotool mousemove $(at 12247 7627) click 1
title="دورة المـــــــاء"
poll 200 find_window "$title" || fail "no water-cycle window"
window=$(find_window "$title" || true)
for _ in $(seq 20); do [ -n "$window" ] && break; sleep 0.2; window=$(find_window "$title" || true); done
[ -n "$window" ] || fail "the water-cycle window cannot be found again"
read -r X Y WIDTH HEIGHT < <(client_of "$window")
[ "$WIDTH" -eq 921 ] && [ "$HEIGHT" -eq 623 ] || fail "the window's client is ${WIDTH}x${HEIGHT}, not 921x623"
area="${WIDTH}x${HEIGHT}+${X}+${Y}"
moving() {
  shot "$area" "$work/frame-a.png"
  sleep 1
  shot "$area" "$work/frame-b.png"
  differs "$work/frame-a.png" "$work/frame-b.png" 500
}
poll 100 moving || fail "the movie's frames do not change"
[ "$(renderers "$program")" -gt 0 ] || fail "no renderer process while the movie plays"

# The locked hub stays behind the window: a click on it, a minimise of the window.
stacked_above_hub() {
  local stacking
  stacking=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ',' | tr ' ' '\n')
  (($(grep -n -x "$(printf '0x%x' "$window")" <<<"$stacking" | cut -d: -f1) > \
    $(grep -n -x "$(printf '0x%x' "$hub")" <<<"$stacking" | cut -d: -f1)))
}
in_front() { [ "$(xdotool getactivewindow)" = "$window" ] && stacked_above_hub && moving; }
xdotool mousemove 20 400 click 1
sleep 0.5
in_front || fail "a click on the locked hub brought it over the water-cycle window"
xdotool windowminimize "$window"
sleep 0.5
poll 50 in_front || fail "the water-cycle window stays minimised or behind the hub"

# The close box, at the right end of the title bar above the client area.
xdotool mousemove $((X + WIDTH - 12)) $((Y - 11)) click 1
poll 200 bash -c "! xdotool search --name '$title' 2>/dev/null | grep -q ." || fail "the window is still open after its close box"
no_renderer() { [ "$(renderers "$program")" -eq 0 ]; }
poll 200 no_renderer || fail "the page's renderer still runs after the close"

# The hub reacts again: the water word shows its pointer-over picture.
word=49x57+$((11880 / 15))+$((7200 / 15))
xdotool mousemove 300 740
sleep 0.3
shot "$word" "$work/word-b.png"
xdotool mousemove $(at 12247 7627)
sleep 0.5
shot "$word" "$work/word-c.png"
differs "$work/word-b.png" "$work/word-c.png" 50 || fail "the hub does not react after the window closed"
kill -0 "$program" || fail "the program ended"
echo "ok: the water-cycle window opens over the hub, plays, closes and frees the hub"
