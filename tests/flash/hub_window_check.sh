#!/usr/bin/env bash
# The water-cycle window in the real program, on a display with a window
# manager (run under tests/desktop/with-desktop.sh): the program starts
# without the web engine; from the menu to the hub, the water word opens the
# window over the hub, the movie's frames change, the locked hub stays behind
# it (a click on the hub, a minimise of the window), the close box closes it,
# its renderer process ends and the hub reacts to the pointer again.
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
# shellcheck source=hub_steps.sh source-path=SCRIPTDIR
. "$(dirname "$0")/hub_steps.sh"

to_menu
! web_engine_mapped "$program" || fail "the web engine or LLVM is loaded with the menu on screen"
open_hub

# Water: the window opens over the hub.
open_water_window
poll 100 moving || fail "the movie's frames do not change"
[ "$(renderers "$program")" -gt 0 ] || fail "no renderer process while the movie plays"
! web_engine_mapped "$program" || fail "the program loaded the web engine itself"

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

close_water_window
no_renderer() { [ "$(renderers "$program")" -eq 0 ]; }
poll 200 no_renderer || fail "the page's renderer still runs after the close"

hub_reacts
[ "$(xdotool getactivewindow)" = "$hub" ] || fail "the hub is not the active window after the close"
kill -0 "$program" || fail "the program ended"
echo "ok: the water-cycle window opens over the hub, plays, closes and frees the hub"
