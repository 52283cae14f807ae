#!/usr/bin/env bash
# video_tour.sh HOST [SHOTS_FOLDER]
# On the desktop that tests/desktop/with-desktop.sh made, at 1024x768: the
# menu's video 1 opens its window at its place with an empty title, the
# video moves while the menu's banner goes on, the locked menu ignores a
# click and stays behind the video window, which does not stay minimised, the
# window manager's close (alt+F4) closes the window, and the menu's middle
# area is given back. Places are display pixels (the design's own at this size).
set -euo pipefail

host=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
host_pid=""
cleanup() { [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT

fail_log=$shots/host.log fail_log_name="host output" fail_log_lines=20
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }
# The frame that the window manager put around a client window.
frame_of() { xwininfo -children -id "$1" | awk '/Parent window id:/ {print $4}'; }
# The video window is the active one, stacked above the menu, and its
# picture, not the menu, shows in its area of shot A.
expect_in_front() {
  [ "$(xdotool getactivewindow)" = "$video" ] || fail "the menu took the focus from the video window"
  local stacking menu_at video_at
  stacking=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
  menu_at=$(tr ' ' '\n' <<<"$stacking" | grep -n -x "$(printf '0x%x' "$menu")" | cut -d: -f1)
  video_at=$(tr ' ' '\n' <<<"$stacking" | grep -n -x "$(printf '0x%x' "$video")" | cut -d: -f1)
  ((video_at > menu_at)) || fail "the menu is stacked above the video window"
  (($(changed menu "$1" "$picture") > 1000)) || fail "the menu covers the video window"
  echo "the video window stays in front of the menu"
}

"$host" >"$shots/host.log" 2>&1 &
host_pid=$!
poll 150 find_window '^Form1$' || fail "the menu did not show"
menu=$(find_window '^Form1$')
sleep 1.5
shoot menu

echo "--- video 1 from the menu"
started=$(date +%s%N)
click 371 103  # the "1" button
video_up() { local w; w=$(xdotool getactivewindow) && [ "$w" != "$menu" ]; }
poll 100 video_up || fail "no video window became active"
video=$(xdotool getactivewindow)
read -r x y _ _ < <(client_of "$video")
echo "video window client area at $x,$y"
[ "$x" = 304 ] && [ "$y" = 208 ] || fail "the video window stands at $x,$y, not at 304,208"
title=$(xprop -id "$video" _NET_WM_VISIBLE_NAME)
[[ $title =~ \ =\ \"\ *\"$ ]] || fail "the empty caption shows as $title"
echo "the title bar is empty"
picture="360x250+324+228"
frame_shown() {
  shoot probe && (($(changed menu probe "$picture") > 1000))
}
poll 100 frame_shown || fail "no picture in the video window"
echo "click to a picture on the display: $((($(date +%s%N) - started) / 1000000)) ms (screenshot polling included)"

sleep 0.5
shoot playing1
sleep 1.5
shoot playing2
expect_changed playing1 playing2 "$picture" "the video's picture"
expect_changed playing1 playing2 "1024x40+0+0" "the menu's banner"

echo "--- the locked menu ignores a click on the credits button"
click 360 721
sleep 0.7
shoot locked
# Below the video window, where the credits panel would show over the school labels.
expect_same playing2 locked "245x40+392+562" "the area of the credits panel"
expect_in_front locked

echo "--- the video window does not stay minimised"
xdotool windowminimize "$video"
sleep 0.5
video_shown() { xwininfo -id "$video" | grep -q 'Map State: IsViewable'; }
poll 30 video_shown || fail "the video window stays minimised"
sleep 0.5
shoot restored
expect_in_front restored

echo "--- the window manager's close"
xdotool windowactivate --sync "$video" key --clearmodifiers alt+F4
gone() { ! xwininfo -id "$video"; }
poll 50 gone || fail "alt+F4 did not close the video window"
sleep 0.7
shoot closed
expect_changed playing2 closed "169x33+728+440" "the Arabic local-context button"
expect_changed playing2 closed "265x48+376+560" "the school labels"
expect_changed playing2 closed "$picture" "the area of the video window"

echo "--- the menu takes clicks again"
click 360 721
sleep 0.7
shoot credits
expect_changed closed credits "245x40+392+562" "the area of the credits panel"
kill -0 "$host_pid" || fail "the program ended"
echo "PASS"
