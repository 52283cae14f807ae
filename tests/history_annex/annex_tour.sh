#!/usr/bin/env bash
# annex_tour.sh YKT PICTURES [SHOTS_FOLDER]
# The history annex in the real program, on the desktop that
# tests/desktop/with-desktop.sh made, at 1024x768: from the start-up window
# to the menu, whose button opens the history annex; a dynasty bar opens its page in the
# borderless panel, another bar changes the page in the same window; a click
# on the annex brings the annex in front of the panel, and the next bar
# brings the panel back; the zone around the close button closes the panel;
# a specificity opens its window, the locked annex ignores a click on a bar,
# and the window's close box unlocks the annex; the close button closes the
# annex over the menu. Pages are told by the colour of their pictures in
# PICTURES. Places are display pixels (the design's own at this size).
set -euo pipefail

ykt=$1
pictures=$2
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
program=""
cleanup() { [ -n "$program" ] && kill "$program" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT

fail_log=$shots/ykt.log fail_log_name="program output" fail_log_lines=20
fail_shot=$shots/last.png fail_copy=ykt-annex
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }

# Places on the display.
menu_annex_button=(552 721)
bar_second=(172 467)   # ARButton3
bar_third=(176 528)    # ARButton4
bar_latest=(172 416)   # ARButton2
bar_earliest=(176 648) # ARButton6
bare_annex=(133 133)   # outside the panel
zone=(200 690)         # around the close button, off the button itself
close_button=(48 744)
close_disc=(412 672)   # on the panel
second_specificity=(832 472)
probe=(330 82)         # inside the panel, on its page's plain ground
window_probe=(13 278)  # inside the specificity window

# colour_of PICTURE: "R G B" of a picture's plain ground, where the probes look.
colour_of() { pixel_of "$pictures/$1" 10 10; }
# shows PICTURE X Y: the display shows that picture's ground at X Y.
shows() {
  local r g b
  read -r r g b < <(colour_of "$1")
  shoot last && near "$(pixel_of "$shots/last.png" "$2" "$3")" "$r" "$g" "$b"
}
shows_page() { shows "$1" "${probe[@]}"; }

# The annex and its panel share the caption "Form2"; the panel is the one of 695x677.
form2_sized() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Form2$' 2>/dev/null); do
    read -r _ _ width height < <(client_of "$w")
    [ "$width $height" = "$1" ] && { echo "$w"; return 0; }
  done
  return 1
}
panel_window() { form2_sized "695 677"; }
no_panel() { ! panel_window; }
gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
viewable() { xwininfo -id "$1" | grep -q IsViewable; }

step "the menu's annex button opens the annex"
"$ykt" >"$shots/ykt.log" 2>&1 &
program=$!
poll 200 find_window '^Code$' || fail "the start-up window did not show"
sleep 1
startup_to_menu
poll 100 find_window '^Form1$' || fail "the menu did not show"
menu=$(find_window '^Form1$')
sleep 1
click "${menu_annex_button[@]}"
poll 100 form2_sized "1024 768" || fail "no annex over the whole display"
annex=$(form2_sized "1024 768")
poll 50 shows aMaroc/background.jpg "${probe[@]}" || fail "the annex's picture is not seen"
echo "ok: the annex covers the display"

step "a dynasty bar opens its page in the panel; another bar changes it in place"
click "${bar_second[@]}"
poll 50 panel_window || fail "no dynasty panel"
panel=$(panel_window)
read -r X Y _ _ < <(client_of "$panel")
[ "$X $Y" = "320 72" ] || fail "the panel stands at $X,$Y, not 320,72"
xprop -id "$panel" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the panel has a taskbar button"
poll 50 shows_page aMacfmil/Image3.jpg || fail "the second dynasty's page is not seen"
echo "ok: the second dynasty's page in the panel at 320,72, off the taskbar"
# in_place X Y PAGE: a click on the bar at X Y shows PAGE in the panel's same window.
in_place() {
  click "$1" "$2"
  poll 50 shows_page "$3" || fail "the bar at $1,$2 did not show $3 in front"
  [ "$(panel_window)" = "$panel" ] || fail "the panel was opened again in another window"
}
in_place "${bar_third[@]}" aMacfmil/Image2.jpg
echo "ok: the third bar's page in the same panel window"

step "a click on the annex brings the annex in front of the panel"
click "${bare_annex[@]}"
poll 50 shows aMaroc/background.jpg "${probe[@]}" || fail "the panel stays in front of the annex"
viewable "$panel" || fail "the panel did not stay open beneath the annex"
echo "ok: the annex in front, the panel open beneath it"
in_place "${bar_latest[@]}" aMacfmil/Image4.jpg
echo "ok: the next bar brings the panel back with the latest dynasty's page"

step "the zone around the close button closes the panel"
xdotool mousemove "${bare_annex[@]}"
sleep 0.3
viewable "$panel" || fail "the bare background closed the panel"
xdotool mousemove "${zone[@]}"
poll 50 gone "$panel" || fail "the zone did not close the panel"
poll 50 shows aMaroc/background.jpg "${probe[@]}" || fail "the annex is not seen where the panel was"
echo "ok: the panel closed"

step "a specificity opens its window, which locks the annex"
click "${second_specificity[@]}"
specificity_up() { local w; w=$(xdotool getactivewindow) && [ "$w" != "$annex" ] && [ "$w" != "$menu" ]; }
poll 50 specificity_up || fail "no specificity window became active"
window=$(xdotool getactivewindow)
read -r X Y WIDTH HEIGHT < <(client_of "$window")
[ "$WIDTH $HEIGHT" = "1012 289" ] || fail "the specificity window's client is ${WIDTH}x${HEIGHT}, not 1012x289"
poll 50 shows aMarocaracter/Image1.jpg "${window_probe[@]}" || fail "the second specificity's page is not seen"
echo "ok: the second specificity's page in a window of 1012x289 at $X,$Y"
click "${bar_earliest[@]}"
sleep 1
no_panel || fail "the locked annex opened the panel"
viewable "$window" || fail "the specificity window went"
echo "ok: the locked annex ignores a click on a dynasty bar"

step "the close box unlocks the annex"
xdotool mousemove $((X + WIDTH - 12)) $((Y - 11)) sleep 0.2 click 1
poll 50 gone "$window" || fail "the close box did not close the specificity window"
click "${bar_earliest[@]}"
poll 50 panel_window || fail "the annex did not react after the close box"
poll 50 shows_page aMacfmil/background.jpg || fail "the earliest dynasty's page (the panel's own picture) is not seen"
echo "ok: the annex reacts again; the earliest dynasty shows the panel's own picture"
panel=$(panel_window)
click "${close_disc[@]}"
poll 50 gone "$panel" || fail "the close disc did not close the panel"
echo "ok: the close disc closed the panel"

step "the close button closes the annex over the menu"
click "${close_button[@]}"
poll 50 gone "$annex" || fail "the annex did not close"
kill -0 "$program" || fail "the program ended"
viewable "$menu" || fail "the menu is not in view"
echo "ok: the menu is in view"
echo "PASS"
