#!/usr/bin/env bash
# supplication_tour.sh APP_DIR
# The supplication screens of the built program on a real display (run under
# tests/desktop/with-desktop.sh): from the menu to the verse-word hub, whose
# word We return you opens the name dialog at its place; a name typed with
# real keystrokes into the box that has the focus and ok show the
# supplication screen with the name on the headstone; the exit over the drawn
# door closes it, and the hub beneath reacts to the pointer again.
# Runs on a copy of the application folder's database.
set -euo pipefail

app=$1
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
program_setup supplication

fail_log=$work/ykt.log fail_shot=$work/shot.png fail_copy=ykt-supplication
app_copy "$app" "$work/app"

# Places in twips of a full screen on the 1024x768 display, one pixel to 15 twips.
at() { echo $(($1 / 15)) $(($2 / 15)); }
shoot() { import -window root "$work/${1:-shot}.png"; }
# Pixels that differ (beyond JPEG noise) between two pictures in WxH+X+Y.
changed() {
  convert "$1" -crop "$3" +repage "$work/crop-a.png"
  convert "$2" -crop "$3" +repage "$work/crop-b.png"
  compare -metric AE -fuzz 12% "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | awk '{print int($1)}' || true
}
settled() {
  shoot settle-a
  sleep 0.3
  shoot settle-b
  (($(changed "$work/settle-a.png" "$work/settle-b.png" 1024x768+0+0) < 50))
}
click_at() { xdotool mousemove $(at "$1" "$2") sleep 0.2 click 1; }

step "start: the start-up window, then the menu by \"Accés principale \""
env -u LANG LC_ALL=C "$work/app/ykt" >"$work/ykt.log" 2>&1 &
program=$!
startup_window() { find_window '^Code$'; }
poll 150 startup_window || fail "no start-up window \"Code\""
sleep 1
read -r X Y _ _ < <(client_of "$(startup_window)")
xdotool mousemove $((X + (20 + 7575 / 2) / 15)) $((Y + (1680 + 4575 / 2) / 15)) click 1  # the cover
sleep 1
xdotool mousemove $((X + (1440 + 2535 / 2) / 15)) $((Y + (5880 + 615 - 120) / 15)) click 1  # "Accés principale "
sleep 2
shoot menu

step "the menu's verse-word button opens the hub"
click_at 6910 10820  # ARButton13
hub_open() { shoot && (($(changed "$work/menu.png" "$work/shot.png" 1024x768+0+0) > 100000)); }
poll 200 hub_open || fail "the hub did not open"
poll 100 settled || fail "the hub does not settle"
hub=$(xdotool getactivewindow)

step "We return you opens the name dialog at its place over the hub"
click_at 10447 10207  # the hub's Label1
dialog_up() { local w; w=$(xdotool getactivewindow) && [ "$w" != "$hub" ]; }
poll 100 dialog_up || fail "no dialog became the active window"
dialog=$(xdotool getactivewindow)
read -r X Y W H < <(client_of "$dialog")
echo "dialog client area at $X,$Y ${W}x$H"
[ "$X $Y $W $H" = "323 453 564 199" ] || fail "the dialog's client area is ${W}x$H at $X,$Y, not 564x199 at 323,453"

step "a name typed with real keys into the box that has the focus, then ok"
box=281x33+$((X + 1440 / 15))+$((Y + 1440 / 15))
sleep 0.3
shoot dialog
xdotool type --delay 40 "Fatima Zahra"
sleep 0.5
shoot typed
n=$(changed "$work/dialog.png" "$work/typed.png" "$box")
echo "the name box after the keys: $n pixels changed"
((n > 100)) || fail "the typed name does not show in the box"
xdotool mousemove $((X + (840 + 615 / 2) / 15)) $((Y + (1440 + 495 / 2) / 15)) sleep 0.2 click 1  # ok
gone() { ! xwininfo -id "$dialog" >/dev/null 2>&1; }
poll 100 gone || fail "the dialog is still open after ok"

step "the supplication screen carries the name on its headstone"
background=$app/pictures/aydo3a/background.jpg
shown() { shoot && (($(changed "$background" "$work/shot.png" 137x137+498+536) < 200)); }
poll 100 shown || fail "the supplication screen does not show its background"
sleep 0.5
shoot supplication
label=137x137+648+536  # the headstone's Label1: 9720,8040, 2055x2055 twips
beside=137x137+498+536  # as large, left of it, where nothing lies over the background
n_label=$(changed "$background" "$work/supplication.png" "$label")
n_beside=$(changed "$background" "$work/supplication.png" "$beside")
echo "pixels that differ from the background: $n_label on the headstone, $n_beside beside it"
((n_beside < 200)) || fail "the supplication screen differs from its background beside the headstone"
((n_label > 200)) || fail "no name on the headstone"
# The name stays inside the label: below it the background is untouched.
n_below=$(changed "$background" "$work/supplication.png" 137x40+648+673)
((n_below < 200)) || fail "the name runs out of its label ($n_below pixels below it)"
[ -n "${YKT_SHOTS:-}" ] && cp "$work/supplication.png" "$YKT_SHOTS/"
echo "ok: the name stands on the headstone"

step "the exit over the drawn door closes the screen; the hub reacts again"
click_at 487 11107  # Label2
back() { shoot && (($(changed "$background" "$work/shot.png" "$label") > 2000)); }
poll 100 back || fail "the supplication screen is still shown"
poll 100 settled || fail "the hub does not settle"
# The water word shows its pointer-over picture under the pointer.
word=49x57+$((11880 / 15))+$((7200 / 15))
xdotool mousemove 300 740
sleep 0.3
shoot word-before
xdotool mousemove $(at 12247 7627)
sleep 0.5
shoot word-under
n=$(changed "$work/word-before.png" "$work/word-under.png" "$word")
echo "the water word under the pointer: $n pixels changed"
((n > 50)) || fail "the hub does not react to the pointer after the supplication screen closed"
kill -0 "$program" || fail "the program ended"
echo "ok: dialog, name on the headstone, exit, and the hub enabled again"
