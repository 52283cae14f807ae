#!/usr/bin/env bash
# charts_tour.sh APP_DIR
# The classification charts of the built program on a real display (run under
# tests/desktop/with-desktop.sh): the main menu's button opens the verse-word
# hub; its plants word opens the plants chart, whose menu entry shows a page
# and whose first entry shows the key again; its door gives the hub back. The
# cattle word opens the vertebrates chart; a menu entry shows a page; the tabs
# switch to the invertebrates chart and back, where the page is as it was
# left; each door closes its own chart, the vertebrates door first, which
# leaves the invertebrates chart in view, then its door, which gives the hub
# back.
set -euo pipefail

app=$1
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
program_setup charts

fail_log=$work/ykt.log fail_shot=$work/probe.png fail_copy=ykt-charts

app_copy "$app" "$work/app"

# --- screenshots of the full screens (the display is the design's size)
# The page area of the charts, inside its margins and above the door.
page_area=740x600+40+80
# The top half of the display, clear of the doors and the hub's words.
top_half=1024x380+0+0
shot() { import -window root -crop "$1" +repage "$2"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" -gt "${3:-2000}" ]; }
# keep NAME AREA: a screenshot of that area once it has stopped changing.
keep() {
  local tries=30
  shot "$2" "$work/$1.png"
  while ((tries-- > 0)); do
    sleep 0.3
    shot "$2" "$work/probe.png"
    differs "$work/$1.png" "$work/probe.png" 50 || return 0
    cp "$work/probe.png" "$work/$1.png"
  done
  fail "the screen does not settle for $1"
}
# now_differs NAME AREA: the area no longer looks like the kept screenshot.
now_differs() { shot "$2" "$work/probe.png" && differs "$work/$1.png" "$work/probe.png"; }
now_same() { shot "$2" "$work/probe.png" && ! differs "$work/$1.png" "$work/probe.png" 200; }

# --- the pointer, at design places in twips of a full screen
at() { echo $(($1 / 15)) $(($2 / 15)); }
to() { xdotool mousemove $(at "$1" "$2"); xdotool mousemove_relative 1 1; }
click_at() { to "$1" "$2"; sleep 0.2; xdotool click 1; }

# Places in twips: the menu's verse-word button, the hub's plants and cattle
# words, the charts' first menu entry and the two below it, the two tabs,
# the door, and the bare key.
menu_hub=(6910 10820)
plants=(6547 7747)
cattle=(12075 9022)
key_entry=(13747 2287)
entry1=(13747 3187)
entry2=(13747 4087)
tab_invertebrates=(3907 427)
tab_vertebrates=(10147 427)
door=(607 11047)
bare_key=(6000 6000)

step "start: the start-up window, its cover taken away, then \"Accés principale \""
"$work/app/ykt" >"$work/ykt.log" 2>&1 &
program=$!
poll 200 find_window '^Code$' || fail "a window \"Code\""
sleep 1
startup_to_menu
shot 1024x768+0+0 "$work/menu.png"

step "the menu's button opens the hub"
click_at "${menu_hub[@]}"
poll 200 now_differs menu "$top_half" || fail "the hub did not open"
keep hub "$top_half"
echo "ok: the hub"

step "plants: the plants chart, a menu entry shows its page, the first entry the key"
click_at "${plants[@]}"
poll 200 now_differs hub "$top_half" || fail "the plants chart did not open"
to "${bare_key[@]}"
keep plants_key "$page_area"
click_at "${entry1[@]}"
poll 100 now_differs plants_key "$page_area" || fail "the plants chart's first group entry shows no page"
echo "ok: the plants chart shows a page"
click_at "${key_entry[@]}"
poll 100 now_same plants_key "$page_area" || fail "the plants chart's first entry does not show the key again"
echo "ok: the plants chart's key again"

step "the plants door: the open door under the pointer, then the hub"
to "${bare_key[@]}"
keep door_closed 80x68+0+700
to "${door[@]}"
poll 50 now_differs door_closed 80x68+0+700 500 || fail "the door does not open under the pointer"
xdotool click 1
poll 100 now_same hub "$top_half" || fail "the plants door did not give the hub back"
echo "ok: the plants door closes the chart"

step "cattle: the vertebrates chart with a page, the invertebrates tab and back"
click_at "${cattle[@]}"
poll 200 now_differs hub "$top_half" || fail "the vertebrates chart did not open"
click_at "${entry2[@]}"
sleep 0.5
keep vertebrates_page "$page_area"
click_at "${tab_invertebrates[@]}"
poll 100 now_differs vertebrates_page "$page_area" || fail "the invertebrates tab shows no other chart"
keep invertebrates_key "$page_area"
echo "ok: the invertebrates chart"
click_at "${tab_vertebrates[@]}"
poll 100 now_same vertebrates_page "$page_area" || fail "the vertebrates tab does not bring back its page"
echo "ok: the vertebrates chart with its page as left"

step "the vertebrates door: the invertebrates chart in view; its door: the hub"
click_at "${door[@]}"
poll 100 now_same invertebrates_key "$page_area" || fail "the invertebrates chart is not in view after the vertebrates door"
echo "ok: the vertebrates door leaves the invertebrates chart in view"
to "${bare_key[@]}"
sleep 0.2
click_at "${door[@]}"
poll 100 now_same hub "$top_half" || fail "the invertebrates door did not give the hub back"
echo "ok: the hub again"
kill -0 "$program" || fail "the program ended"
echo "PASS"
