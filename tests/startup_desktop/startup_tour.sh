#!/usr/bin/env bash
# startup_tour.sh APP_DIR
# The start-up window of the built program on a real display (run under
# tests/desktop/with-desktop.sh): its cover, the list and the quick-fill
# buttons over it, the routes of "OK" to the BOYKT screen and to the menu
# with a typed name, and the account editor's Save and Delete. Runs on a
# copy of the application folder's database, never on the build's own.
set -euo pipefail

app=$1
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
program_setup startup

fail_log=$work/ykt.log fail_shot=$work/shot.png fail_copy=ykt-startup

# --- the application folder, with a copy of the database
app_copy "$app" "$work/app"
accounts() { sqlite3 "$work/app/Database.mdb" "SELECT Username FROM tblUsers ORDER BY UserID"; }
has_account() { accounts | grep -qx "$1"; }

# --- screenshots: places in twips of the start-up window's client area, or
# in pixels of the full-screen design (the display is the design's size)
shoot() { import -window root "$work/shot.png"; }
pixel_at() { pixel_of "$work/shot.png" "$1" "$2"; }  # pixel_at X Y (display px) of the last screenshot
full_screen_shows() { shoot && near "$(pixel_at "$1" "$2")" "$3" "$4" "$5"; }
full_screen_lacks() { shoot && ! near "$(pixel_at "$1" "$2")" "$3" "$4" "$5"; }
tx() { awk -v o="$X" -v s="$scale" -v v="$1" 'BEGIN {printf "%d", o + v / 15 * s}'; }
ty() { awk -v o="$Y" -v s="$scale" -v v="$1" 'BEGIN {printf "%d", o + v / 15 * s}'; }
window_shows() { shoot && near "$(pixel_at "$(tx "$1")" "$(ty "$2")")" "$3" "$4" "$5"; }
# A part of the start-up window, cut from a fresh screenshot: LEFT TOP WIDTH HEIGHT in twips.
crop() {
  shoot
  local w h
  w=$(awk -v s="$scale" -v v="$3" 'BEGIN {printf "%d", v / 15 * s}')
  h=$(awk -v s="$scale" -v v="$4" 'BEGIN {printf "%d", v / 15 * s}')
  convert "$work/shot.png" -crop "${w}x${h}+$(tx "$1")+$(ty "$2")" +repage "$5"
}
differing() { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
dark_pixels() { convert "$1" -colorspace gray -threshold 45% -negate -format '%[fx:round(mean*w*h)]' info:; }

# --- the pointer
to() { xdotool mousemove "$(tx "$1")" "$(ty "$2")"; xdotool mousemove_relative 1 1; }
click_at() { to "$1" "$2"; xdotool click 1; }
full_click() { xdotool mousemove "$1" "$2"; xdotool mousemove_relative 1 1; xdotool click 1; }
type_into() {  # type_into X Y TEXT: a click into a text box, then the keys
  click_at "$1" "$2"
  sleep 0.2
  xdotool type --delay 40 "$3"
}

# Places in twips of the start-up window (its design).
rows_band=(150 2700 7000 1200)          # the list below the quick-fill buttons
list_x=3000 list_y=3600                 # the list's own area, below its rows
boykt_x=3735 boykt_y=2535               # quick-fill "BoYKT"
orvek_x=3735 orvek_y=2080               # quick-fill "ORVEK"
ok_x=5100 ok_y=6180                     # the OK stack
add_x=1207 save_x=4927 delete_x=3607 buttons_y=5527
name_x=1927 name_y=4522                 # the name box in the frame
password_x=4867 password_y=4522
confirm_x=2227 confirm_y=5002
# Pixels of the full screens: the exit door, and a point of the BOYKT
# screen's orange OK button.
door=(32 740)
probe=(566 740)

step "start: the start-up window with its cover"
"$work/app/ykt" >"$work/ykt.log" 2>&1 &
program=$!
startup_window() { find_window '^Code$'; }
poll 100 startup_window || fail "a window \"Code\""
echo "ok: a window \"Code\""
read -r X Y W _ < <(client_of "$(startup_window)")
scale=$(awk -v w="$W" 'BEGIN {print w / 508}')
echo "start-up client area at $X,$Y, scale $scale"
# Motif hints: close and move only; border, title and menu, no minimise or maximise box.
hints=$(xprop -id "$(startup_window)" _MOTIF_WM_HINTS)
[[ $hints == *"= 0x3, 0x24, 0x1a"* ]] || fail "the window manager hints are $hints"
echo "ok: title-bar hints $hints"
# The media stack and the web engine load with the first sound and the
# water-cycle window, not at start.
heavy=$(grep -c -E 'libQt6Multimedia|libpulse|libgst|libQt6WebEngine' "/proc/$program/maps" || true)
[ "$heavy" -eq 0 ] || fail "$heavy media or web-engine mappings with the start-up window on screen"
echo "ok: no media or web-engine library loaded at start"
sleep 1
crop "${rows_band[@]}" "$work/cover.png"
window_shows "$list_x" "$list_y" 255 255 255 && fail "the list is seen through the cover"
echo "ok: the cover lies over the list"

step "a click on the cover shows the list and its rows"
click_at "$list_x" "$list_y"
poll 100 window_shows "$list_x" "$list_y" 255 255 255 || fail "the list's white under the cover's place"
echo "ok: the list's white under the cover's place"
crop "${rows_band[@]}" "$work/browsing.png"
(($(dark_pixels "$work/browsing.png") > 20)) || fail "no row text in the list below the quick-fill buttons"
echo "ok: rows in the list"

step "\"BoYKT\" from its quick-fill button, the pointer across the list, OK: the BOYKT screen"
click_at "$boykt_x" "$boykt_y"
to "$list_x" "$list_y"
to $((list_x + 300)) $((list_y + 60))
click_at "$ok_x" "$ok_y"
poll 100 full_screen_shows "${probe[@]}" 255 128 0 || fail "the BOYKT screen with its OK button"
echo "ok: the BOYKT screen with its OK button"

step "its door brings the start-up window back"
full_click "${door[@]}"
poll 100 full_screen_lacks "${probe[@]}" 255 128 0 || fail "the BOYKT screen gone"
echo "ok: the BOYKT screen gone"
poll 100 window_shows "$list_x" "$list_y" 255 255 255 || fail "the start-up list in view"
echo "ok: the start-up list in view"

step "a name typed into the name box: OK opens the menu with it in the banner"
click_at "$orvek_x" "$orvek_y"
to "$list_x" "$list_y"
to $((list_x + 300)) $((list_y + 60))
click_at "$add_x" "$buttons_y"
sleep 0.3
type_into "$name_x" "$name_y" "Zineb"
click_at "$ok_x" "$ok_y"
banner() { import -window root -crop 1024x20+0+7 +repage "$1"; }
yellow_in() { convert "$1" -fuzz 20% -fill black +opaque yellow -fill white -opaque yellow -format '%[fx:round(mean*w*h)]' info:; }
menu_banner() { full_screen_lacks "${probe[@]}" 255 128 0 && banner "$work/banner-a.png" && (($(yellow_in "$work/banner-a.png") > 20)); }
poll 100 menu_banner || fail "a full screen with the yellow banner text: the menu"
echo "ok: a full screen with the yellow banner text: the menu"
banner_moves() {
  banner "$work/banner-a.png"
  sleep 0.5
  banner "$work/banner-b.png"
  (($(differing "$work/banner-a.png" "$work/banner-b.png") > 20))
}
poll 100 banner_moves || fail "the text moving along the banner's path"
echo "ok: the text moving along the banner's path"

step "the menu's door brings back the cover"
full_click "${door[@]}"
cover_back() { crop "${rows_band[@]}" "$work/now.png" && (($(differing "$work/cover.png" "$work/now.png") < 500)); }
poll 100 cover_back || fail "the cover over the list again"
echo "ok: the cover over the list again"

step "the editor: an account typed into the boxes and saved is the list's last row"
click_at "$list_x" "$list_y"
poll 100 window_shows "$list_x" "$list_y" 255 255 255 || fail "the list again"
echo "ok: the list again"
type_into "$password_x" "$password_y" "pw1"
type_into "$confirm_x" "$confirm_y" "pw1"
click_at "$save_x" "$buttons_y"
poll 100 has_account Zineb || fail "the account Zineb in the database copy"
echo "ok: the account Zineb in the database copy"
[ "$(accounts | tail -n 1)" = Zineb ] || fail "Zineb is not the last account: $(accounts | tr '\n' ' ')"
crop "${rows_band[@]}" "$work/saved.png"
(($(differing "$work/browsing.png" "$work/saved.png") > 1000)) || fail "the list shows no new, selected row"
echo "ok: a new selected row in the list"

step "Delete asks, Yes removes the account"
click_at "$delete_x" "$buttons_y"
question() { find_window '^Confirm Delete$'; }
poll 100 question || fail "the question box \"Confirm Delete\""
echo "ok: the question box \"Confirm Delete\""
xdotool windowactivate --sync "$(question)" 2>/dev/null || true
xdotool key Return
poll 100 bash -c "! sqlite3 '$work/app/Database.mdb' 'SELECT Username FROM tblUsers' | grep -qx Zineb" || fail "the account gone from the database copy"
echo "ok: the account gone from the database copy"
rows_back() { crop "${rows_band[@]}" "$work/now.png" && (($(differing "$work/browsing.png" "$work/now.png") < 1000)); }
poll 100 rows_back || fail "the list as it was"
echo "ok: the list as it was"
sqlite3 "$app/Database.mdb" "SELECT Username FROM tblUsers" | grep -qx Zineb && fail "the build's own database was written"
echo "PASS"
