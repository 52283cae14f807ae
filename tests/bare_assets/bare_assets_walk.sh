#!/usr/bin/env bash
# bare_assets_walk.sh APP_DIR
# The built program without its pictures, sounds, videos and movie: a copy of
# APP_DIR keeps only the executable, the designs, the Flash player files, the
# presentations and the database. On the desktop of with-desktop.sh (1024x768,
# where full screens map 1:1 from twips) a real X pointer walks through every
# screen: start-up window, main menu with its credits and videos, the
# verse-word hub with the water-cycle window, the BOYKT route, and all exits.
# After each step the program must still run and show exactly the windows the
# step leads to, with no message box; at the end it must exit with status 0.
set -euo pipefail

source_app=${1:?usage: $0 APP_DIR}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ykt-bare.XXXXXX")
app=$work/ykt
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# What a failure shows: a fresh screenshot, the windows, and the program's
# output without its picture warnings.
fail_state() {
  import -window root "$work/shot.png" 2>/dev/null &&
    cp "$work/shot.png" "${TMPDIR:-/tmp}/ykt-bare-failure.png" &&
    echo "screenshot: ${TMPDIR:-/tmp}/ykt-bare-failure.png"
  echo "windows: $(titles | paste -sd '|')"
  if [ -s "$work/stderr.log" ]; then
    echo "--- program output ($(grep -c '^ykt: picture ' "$work/stderr.log" || true) picture warnings left out)"
    grep -v '^ykt: picture ' "$work/stderr.log" | tail -n 40 || true
  fi
}
fail_more=fail_state
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$here/../desktop/desktop_steps.sh"

# --- the bare application folder
for kept in ykt designs ruffle presentations Database.mdb; do
  [ -e "$source_app/$kept" ] || fail "$source_app has no $kept: build the program first"
done
cp -a "$source_app" "$app"
rm -rf "$app/pictures" "$app/CLICK.wav" "$app/tig.wav" "$app/son" "$app/default.wav" "$app/v" "$app/swf"

design() { python3 "$here/design_query.py" "$app/designs" "$@"; }
# every screen the walk shows, and its window's title
walked=(acod1 aindex marahilinjaz marahi aya Daouratmaa BOYKT)
declare -A title_of
for kind in "${walked[@]}"; do title_of[$kind]=$(design title "$kind"); done

read -r disp_w disp_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ "${disp_w}x${disp_h}" = 1024x768 ] || fail "the display is ${disp_w}x${disp_h}, not 1024x768"

# --- the program's state
running() {
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && [[ $(ps -o stat= -p "$pid") != Z* ]]
}
# Fails with the way the program ended, when it did.
still_running() {
  running && return 0
  local status=0
  wait "$pid" || status=$?
  pid=""
  ((status > 128)) && fail "$1: the program crashed with signal $((status - 128)) ($(kill -l $((status - 128))))"
  fail "$1: the program ended with status $status"
}

# --- windows: the window manager's client list, by title
clients() { xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true; }
titles() { for w in $(clients); do xdotool getwindowname "$w" 2>/dev/null || true; done | LC_ALL=C sort; }
dialogs() { for w in $(clients); do xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$w"; done; }
window_titled() {
  local w
  for w in $(clients); do [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w" && return; done
}
# expect_windows STEP KIND...: within 20 s exactly the windows of these screen
# kinds are on the desktop; no message box comes up meanwhile.
expect_windows() {
  local what=$1 kind want got tenths=200
  shift
  want=$(for kind in "$@"; do echo "${title_of[$kind]}"; done | LC_ALL=C sort)
  while :; do
    still_running "$what"
    [ -z "$(dialogs)" ] || fail "$what: a message box came up: $(titles | paste -sd '|')"
    got=$(titles)
    [ "$got" = "$want" ] && break
    ((tenths-- > 0)) || fail "$what: the windows are [$(echo "$got" | paste -sd '|')], not [$(echo "$want" | paste -sd '|')]"
    sleep 0.1
  done
  echo "ok: $what"
}

# --- the pointer: full screens map twips to pixels 1:1 at 15 twips a pixel;
# the start-up window's places are inside its client area.
origin_x=0 origin_y=0
on_screen() { origin_x=0 origin_y=0; }
on_window() { read -r origin_x origin_y _ _ < <(client_of "$1"); }
# point X Y: the pointer to twips X,Y of the current screen, with a move event there.
point() {
  xdotool mousemove $((origin_x + $1 / 15)) $((origin_y + $2 / 15))
  xdotool mousemove_relative 1 1
}
centre_of() {  # centre_of KIND CONTROL: its centre in twips
  local l t w h
  read -r l t w h < <(design place "$1" "$2")
  echo $((l + w / 2)) $((t + h / 2))
}
hover() {
  local x y
  read -r x y < <(centre_of "$1" "$2")
  point "$x" "$y"
}
click_at() { point "$@" && xdotool click 1; }
click() { hover "$@" && xdotool click 1; }
to_background() {
  local x y
  read -r x y < <(design bare "$1")
  point "$x" "$y"
}

# --- screenshots of one control's place
shot() {  # shot KIND CONTROL FILE
  local l t w h
  read -r l t w h < <(design place "$1" "$2")
  import -window root -crop "$((w / 15))x$((h / 15))+$((origin_x + l / 15))+$((origin_y + t / 15))" +repage "$work/$3.png"
}
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1)" -gt 50 ]; }
changed() { shot "$1" "$2" now && differs "$3" now; }
back_to() { shot "$1" "$2" now && ! differs "$3" now; }

# close_window TITLE: the window manager's close key on that window.
close_window() {
  local w
  w=$(window_titled "$1")
  [ -n "$w" ] || fail "no window \"$1\" to close"
  for _ in 1 2 3; do
    xdotool windowactivate "$w" 2>/dev/null || true
    poll 30 bash -c "[ \"\$(xdotool getactivewindow)\" = $((w)) ]" || continue
    xdotool key --clearmodifiers alt+F4
    poll 50 bash -c "! xprop -root _NET_CLIENT_LIST | grep -qw $w" && return 0
  done
  fail "the window \"$1\" did not close"
}

step "start on the bare folder"
"$app/ykt" >"$work/stdout.log" 2>"$work/stderr.log" &
pid=$!
expect_windows "the start-up window shows" acod1
startup=$(window_titled "${title_of[acod1]}")
on_window "$startup"
shot acod1 Picture2 cover
read -r _ _ cw ch < <(client_of "$startup")
import -window root -crop "${cw}x${ch}+${origin_x}+${origin_y}" +repage "$work/startup.png"
[ "$(convert "$work/startup.png" -format %k info:)" -gt 2 ] || fail "the start-up window is blank"
echo "ok: the start-up window is painted"

step "route 1: cover, then the main entry's strip below it"
read -r _ cover_t _ cover_h < <(design place acod1 Picture2)
click acod1 Picture2
poll 50 changed acod1 Picture2 cover || fail "a click on the cover does not uncover the start-up window"
echo "ok: the cover is gone"
read -r l t w h < <(design place acod1 ARButton2)
strip_top=$((cover_t + cover_h))
((strip_top < t + h)) || fail "the main entry button has no strip below the cover"
click_at $((l + w / 2)) $(((strip_top + t + h) / 2))
expect_windows "the main entry shows the menu" acod1 aindex
on_screen

step "menu: every picture button under the pointer"
while read -r button x y; do
  point "$x" "$y"
  still_running "hover over aindex.$button"
done < <(design buttons aindex)
to_background aindex
expect_windows "the menu after the hovers" acod1 aindex

# Without their pictures the credits and the verse draw nothing: only the
# program's survival can be seen here.
step "menu: credits, the verse under the pointer, credits closed"
click aindex ARButton10
hover aindex Im6
to_background aindex
click aindex Image8
expect_windows "credits opened and closed" acod1 aindex

step "menu: the two videos, each in its window with nothing to play"
for video in ARButton5:marahilinjaz ARButton3:marahi; do
  click aindex "${video%%:*}"
  expect_windows "video button ${video%%:*} opens ${video#*:}" acod1 aindex "${video#*:}"
  close_window "${title_of[${video#*:}]}"
  expect_windows "${video#*:} closed by the window manager" acod1 aindex
done

step "verse-word hub"
click aindex ARButton13
expect_windows "the menu's annex 2 shows the hub" acod1 aindex aya
while read -r button x y; do
  point "$x" "$y"
  still_running "hover over aya.$button"
done < <(design buttons aya)
hover aya Label1  # the click sound, with neither it nor the default sound there
hover aya Image1
to_background aya
expect_windows "the hub after the hovers" acod1 aindex aya

step "water-cycle window without its movie"
click aya ARButton2
expect_windows "the water word opens the water-cycle window" acod1 aindex aya Daouratmaa
water=$(window_titled "${title_of[Daouratmaa]}")
read -r wx wy _ _ < <(client_of "$water")
# Ruffle's own error panel, on a red to orange gradient, fills the player.
error_panel() {
  local r g b
  import -window root -crop "1x1+$((wx + 20))+$((wy + 20))" +repage "$work/panel.png"
  read -r r g b < <(pixel_of "$work/panel.png" 0 0)
  ((r > 200 && g < 140 && b < 140))
}
poll 200 error_panel || fail "the player does not show its error panel without the movie"
expect_windows "the player shows its own error panel, no message box" acod1 aindex aya Daouratmaa
close_window "${title_of[Daouratmaa]}"
expect_windows "the water-cycle window closed" acod1 aindex aya
hover aya ARButton2
still_running "the hub under the pointer again"

step "exits back to the start-up window"
click aya ARButton17
expect_windows "the hub's exit" acod1 aindex
click aindex ARButton17
expect_windows "the menu's exit" acod1
on_window "$startup"
poll 50 back_to acod1 Picture2 cover || fail "the menu's exit does not show the start-up cover again"
echo "ok: the cover is back"

step "route 2: quick-fill BoYKT, across the list, OK"
click acod1 Picture2
poll 50 changed acod1 Picture2 cover || fail "the cover does not go a second time"
click acod1 ARButton4
read -r l t w h < <(design place acod1 lvUsers)
read -r _ qt _ qh < <(design place acod1 ARButton4)
# below the quick-fill buttons, which lie over the list's top
for x in $((l + w / 5)) $((l + w / 2)) $((l + 4 * w / 5)); do point "$x" $(((qt + qh + t + h) / 2)); done
click acod1 Command4
expect_windows "OK shows the BOYKT screen" acod1 BOYKT
on_screen
click BOYKT Command1
expect_windows "the BOYKT screen's OK shows the menu over it" acod1 BOYKT aindex
click aindex ARButton17
expect_windows "the menu's exit leaves the BOYKT screen" acod1 BOYKT
click BOYKT ARButton17
expect_windows "the BOYKT screen's exit" acod1

step "the start-up window's close box ends the program"
read -r X Y W _ < <(client_of "$startup")
xdotool mousemove $((X + W - 12)) $((Y - 11)) click 1
poll 100 bash -c "! kill -0 $pid 2>/dev/null || [[ \$(ps -o stat= -p $pid) == Z* ]]" ||
  fail "the program still runs after its last window closed"
status=0
wait "$pid" || status=$?
pid=""
((status > 128)) && fail "the program crashed at its end with signal $((status - 128)) ($(kill -l $((status - 128))))"
((status == 0)) || fail "the program ended with status $status"
echo "ok: the program ended with status 0"

step "each missing picture reported once"
grep '^ykt: picture ' "$work/stderr.log" | sed 's/^ykt: picture \(.*\): missing in .*/\1/' | LC_ALL=C sort >"$work/warned"
[ -z "$(uniq -d "$work/warned")" ] || fail "pictures reported more than once: $(uniq -d "$work/warned" | head -n 5 | paste -sd ' ')"
design pictures "${walked[@]}" | LC_ALL=C sort >"$work/named"
missed=$(LC_ALL=C comm -23 "$work/named" "$work/warned")
[ -z "$missed" ] || fail "missing pictures not reported: $(echo "$missed" | head -n 5 | paste -sd ' ')"
echo "ok: $(wc -l <"$work/warned") missing pictures, each reported once"
