#!/usr/bin/env bash
# periphery_tour.sh HOST [SHOTS_FOLDER]
# On the desktop that tests/desktop/with-desktop.sh made, at 1024x768, three
# screens opened from the menu's bottom row, each closed by its own exit:
# the verses screen (a number button shows its verse picture; the door
# closes it), the improvement page (the pointer on the verse's opening words
# lifts them and plays their sound on the null sink; the door closes it) and
# the dedication screen (its flag waves; its "fermer" button closes it).
# After each the menu is in view again and the program runs on.
# Places are display pixels (the design's own at this size).
set -euo pipefail

# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
tour_setup "$@"
fail_shot=$shots/probe.png fail_copy=ykt-periphery
differs_from() { shoot probe && (($(changed "$1" probe "$2") > 50)); }
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }
point() { xdotool mousemove "$1" "$2"; }

# Places, in display pixels.
verses_button=(896 720)     # the menu's verses button
improvement_button=(520 752)
dedication_button=(136 721)
door=(32 740)               # the exit door of the verses screen and the improvement page
number5=(968 368)           # the verses screen's number button "5"
verse_place="639x524+192+200"
bare_page=(133 200)         # bare background of the improvement page
opening_words=(580 324)
lifted_words="201x65+472+240"
flag="57x33+552+256"
close_button=(40 752)       # the dedication screen's "fermer"

step "the menu"
"$host" >"$shots/host.log" 2>&1 &
host_pid=$!
poll 150 find_window '^Form1$' || fail "the menu did not show"
menu=$(find_window '^Form1$')
start_recording "$shots/sound.raw"
sleep 1

screen_up() { local w; w=$(xdotool getactivewindow) && [ "$w" != "$menu" ]; }
# opens BUTTON_X BUTTON_Y NAME: the menu's button brings a screen in front; sets `screen`.
opens() {
  click "$1" "$2"
  poll 100 screen_up || fail "no $3 became active"
  screen=$(xdotool getactivewindow)
  echo "ok: the $3 is the active window"
  sleep 1
}
# closed_by X Y NAME: a click there closes the screen; the menu is in view and the program runs.
closed_by() {
  click "$1" "$2"
  gone() { ! xwininfo -id "$screen"; }
  poll 50 gone || fail "the $3 did not close"
  echo "ok: the $3 closed"
  kill -0 "$host_pid" || fail "the program ended"
  xwininfo -id "$menu" | grep -q IsViewable || fail "the menu is not in view"
  echo "ok: the menu is in view"
}

step "the verses button opens the verses screen; a number shows its verse"
opens "${verses_button[@]}" "verses screen"
shoot empty
click "${number5[@]}"
poll 30 differs_from empty "$verse_place" || fail "the verse picture did not show"
echo "ok: the verse picture shows"

step "the door closes the verses screen"
closed_by "${door[@]}" "verses screen"

step "the critique button opens the improvement page; the opening words lift with their sound"
opens "${improvement_button[@]}" "improvement page"
point "${bare_page[@]}"
sleep 0.5
shoot whole
before=$(mark)
point "${opening_words[@]}"
poll 30 differs_from whole "$lifted_words" || fail "the opening words did not lift"
echo "ok: the opening words lifted"
sleep 0.8
rms=$(rms_since "$before")
loud "$rms" || fail "the words' sound is not heard (RMS $rms)"
echo "ok: the sound is heard, RMS $rms"

step "the door closes the improvement page"
point "${bare_page[@]}"
closed_by "${door[@]}" "improvement page"

step "the dedication button opens the dedication screen; its flag waves"
opens "${dedication_button[@]}" "dedication screen"
shoot waving
poll 30 differs_from waving "$flag" || fail "the flag did not wave"
echo "ok: the flag waves"

step "fermer closes the dedication screen"
closed_by "${close_button[@]}" "dedication screen"
echo "PASS"
