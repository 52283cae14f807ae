#!/usr/bin/env bash
# welcome_tour.sh HOST [SHOTS_FOLDER]
# On the desktop that tests/desktop/with-desktop.sh made, at 1024x768: the
# menu's button opens the welcome screen; its two flags wave and its name
# banner slides (screenshots apart); a hover over the left flag opens the
# left verse panel and clicks once on the null sink, however long it stays
# on the flag and its pole; the bare background closes the panel and lets
# the flag click again; the door closes the screen over the running menu.
# Places are display pixels (the design's own at this size).
set -euo pipefail

# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
tour_setup "$@"
fail_shot=$shots/probe.png fail_copy=ykt-welcome
# differs_from SHOT GEOMETRY: a fresh screenshot differs from SHOT there.
differs_from() { shoot probe && (($(changed "$1" probe "$2") > 50)); }
same_as() { shoot probe && (($(changed "$1" probe "$2") == 0)); }
point() { xdotool mousemove "$1" "$2"; }


# Places on the welcome screen, in display pixels.
left_flag="160x66+208+208"
right_flag="160x66+753+208"
banner="1024x25+0+0"
left_panel="529x377+48+280"
bare=(466 133)
on_flag=(284 256)

step "the menu"
"$host" >"$shots/host.log" 2>&1 &
host_pid=$!
poll 150 find_window '^Form1$' || fail "the menu did not show"
menu=$(find_window '^Form1$')
start_recording "$shots/sound.raw"
sleep 1

step "the menu's welcome button opens the welcome screen"
xdotool mousemove 652 721 sleep 0.2 click 1
welcome_up() { local w; w=$(xdotool getactivewindow) && [ "$w" != "$menu" ]; }
poll 100 welcome_up || fail "no welcome screen became active"
welcome=$(xdotool getactivewindow)
echo "ok: the welcome screen is the active window"
sleep 1

step "the flags wave and the banner slides"
shoot moving1
poll 30 differs_from moving1 "$left_flag" || fail "the left flag did not change"
echo "ok: the left flag changed"
poll 30 differs_from moving1 "$right_flag" || fail "the right flag did not change"
echo "ok: the right flag changed"
poll 30 differs_from moving1 "$banner" || fail "the name banner did not move"
echo "ok: the name banner moved"

step "a hover over the left flag opens its panel and clicks once"
point "${bare[@]}"
sleep 0.5
shoot closed
before=$(mark)
point "${on_flag[@]}"
poll 50 differs_from closed "$left_panel" || fail "the left panel did not open"
echo "ok: the left panel opened"
sleep 0.8
rms=$(rms_since "$before")
loud "$rms" || fail "the flag's click is not heard (RMS $rms)"
echo "ok: the click is heard, RMS $rms"

after=$(mark)
for place in "250 240" "300 250" "340 262" "204 240" "206 260" "284 256"; do
  # shellcheck disable=SC2086
  point $place
  sleep 0.1
done
sleep 0.8
rms=$(rms_since "$after")
loud "$rms" && fail "the flag clicked again without the pointer crossing the background (RMS $rms)"
echo "ok: no second click on the flag and its pole, RMS $rms"

step "the bare background closes the panel; the flag clicks again"
point "${bare[@]}"
poll 50 same_as closed "$left_panel" || fail "the left panel did not close"
echo "ok: the left panel closed"
again=$(mark)
point "${on_flag[@]}"
sleep 0.8
rms=$(rms_since "$again")
loud "$rms" || fail "the flag's click is not heard after the background (RMS $rms)"
echo "ok: the click is heard again, RMS $rms"

step "the door closes the welcome screen over the menu"
xdotool mousemove 32 740 sleep 0.2 click 1
gone() { ! xwininfo -id "$welcome"; }
poll 50 gone || fail "the welcome screen did not close"
echo "ok: the welcome screen closed"
kill -0 "$host_pid" || fail "the program ended"
xwininfo -id "$menu" | grep -q IsViewable || fail "the menu is not in view"
echo "ok: the menu is in view"
echo "PASS"
