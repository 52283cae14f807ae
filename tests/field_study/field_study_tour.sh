#!/usr/bin/env bash
# field_study_tour.sh YKT [SHOTS_FOLDER]
# The field-study hub in the real program, on the desktop that
# tests/desktop/with-desktop.sh made, at 1024x768: the desert field-trip
# button opens video 1 with its frame at 675,3690 twips and the video plays;
# the locked hub ignores the pointer; the close box closes the video and the
# hub reacts to the pointer again; a questionnaire document opens and its
# close picture closes it; a hydrology screen goes to its page 2, back, and
# closes.
set -euo pipefail

ykt=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
program=""
cleanup() { [ -n "$program" ] && kill "$program" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT

fail_log=$shots/ykt.log fail_log_name="program output" fail_log_lines=20 fail_shot=$shots/probe.png fail_copy=field_study
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"

# hover and click take a design place in twips on a full screen of the
# 1024x768 display.
hover() { xdotool mousemove $(($1 / 15)) $(($2 / 15)) sleep 0.4; }
click() { xdotool mousemove $(($1 / 15)) $(($2 / 15)) sleep 0.2 click 1; }
active() { xdotool getactivewindow; }
# new_active OLD: a window other than OLD became the active one.
new_active() { local w; w=$(active) && [ "$w" != "$1" ]; }
gone() { ! xwininfo -id "$1"; }
frame_is() { [ "$(frame_of "$1" 2>/dev/null)" = "$2" ]; }
painted() { shoot probe && [ "$(convert "$shots/probe.png" -format %k info:)" -gt 8 ]; }

mountain_note="242x216+560+232"  # Image2 of page 1

"$ykt" >"$shots/ykt.log" 2>&1 &
program=$!
poll 200 painted || fail "the program shows nothing"
sleep 1
startup_to_menu
poll 100 find_window '^Form1$' || fail "the menu did not show"
menu=$(active)

step "the menu opens the hub"
click 11767 10822
poll 100 new_active "$menu" || fail "the hub did not become active"
hub=$(active)
sleep 0.7
hover 7500 1500  # bare page 1: the desert note goes
shoot hub

step "the desert field trip: video 1 at its place, playing"
click 5647 3307
poll 100 new_active "$hub" || fail "no video window became active"
video=$(active)
poll 50 frame_is "$video" "45 246" || fail "the video's frame is at $(frame_of "$video" || echo nowhere), not 45,246"
read -r X Y W H < <(client_of "$video")
echo "video client area ${W}x${H} at $X,$Y"
picture="$((W - 40))x$((H - 100))+$((X + 20))+$((Y + 20))"
frame_shown() { shoot probe && (($(changed hub probe "$picture") > 1000)); }
poll 100 frame_shown || fail "no picture in the video window"
sleep 0.5
shoot playing1
sleep 1.5
shoot playing2
expect_changed playing1 playing2 "$picture" "the video's picture"

step "the locked hub ignores the pointer"
hover 13207 3307  # the mountain field trip would show the mountain note
shoot locked
expect_same hub locked "$mountain_note" "the mountain note's place"

step "the close box closes the video and unlocks the hub"
xdotool mousemove $((X + W - 12)) $((Y - 11)) click 1
poll 50 gone "$video" || fail "the close box did not close the video window"
hover 7500 1500
hover 13207 3307
shoot unlocked
expect_changed hub unlocked "$mountain_note" "the mountain note"

step "a questionnaire document opens and closes"
hover 7687 6787  # the circular next button opens the questionnaire panel
click 6787 9907  # pupil 1, desert side
poll 50 new_active "$hub" || fail "no questionnaire window became active"
sheet=$(active)
read -r X Y W H < <(client_of "$sheet")
[ "$X $Y $W $H" = "0 0 592 768" ] || fail "the questionnaire window is ${W}x${H} at $X,$Y, not 592x768 at 0,0"
sleep 0.5
shoot sheet
expect_changed unlocked sheet "592x700+0+0" "the left of the screen"
click 607 11307  # the close picture
poll 50 gone "$sheet" || fail "the close picture did not close the questionnaire window"

step "a hydrology screen: next, back and its door"
hover 607 7147    # the left "..." shows the side column
click 1327 7867   # the water basin in the desert
poll 50 new_active "$hub" || fail "the hydrology screen did not become active"
hydro=$(active)
sleep 0.7
shoot page1
expect_changed unlocked page1 "1024x600+0+0" "the screen"
click 2227 11107  # next
sleep 0.7
shoot page2
expect_changed page1 page2 "1024x600+0+0" "page 2"
click 2227 11107  # back, at the same place on page 2
sleep 0.7
shoot back
expect_same page1 back "1024x600+0+0" "page 1 again"
click 427 11107   # the door
poll 50 gone "$hydro" || fail "the door did not close the hydrology screen"
sleep 0.5
shoot closed
expect_changed back closed "1024x600+0+0" "the hub again"
kill -0 "$program" || fail "the program ended"
echo "PASS"
