#!/usr/bin/env bash
# verses_table_tour.sh APP_DIR
# The verses table of the built program on a real display (run under
# tests/desktop/with-desktop.sh): "KesTRA" typed into the start-up screen
# opens it with its narration, which starts again when the table becomes the
# active window after the start-up window was brought forward; "Arréter"
# closes it and the narration plays on; the menu's button opens it too.
# Runs on a copy of the application folder's database.
set -euo pipefail

app=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/ykt-verses.XXXXXX")
program=""
recorder=""
cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
  [ -n "$program" ] && kill "$program" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail_log=$work/ykt.log fail_shot=$work/shot.png fail_copy=ykt-verses
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"

# --- the application folder, with a copy of the database
app_copy "$app" "$work/app"

# --- screenshots: places in twips of the start-up window's client area, or
# in pixels of a full screen (the display is the design's size)
shoot() { import -window root "$work/shot.png"; }
pixel_at() { pixel_of "$work/shot.png" "$1" "$2"; }
tx() { awk -v o="$X" -v s="$scale" -v v="$1" 'BEGIN {printf "%d", o + v / 15 * s}'; }
ty() { awk -v o="$Y" -v s="$scale" -v v="$1" 'BEGIN {printf "%d", o + v / 15 * s}'; }
window_shows() { shoot && near "$(pixel_at "$(tx "$1")" "$(ty "$2")")" "$3" "$4" "$5"; }

# --- the pointer
to() { xdotool mousemove "$(tx "$1")" "$(ty "$2")"; xdotool mousemove_relative 1 1; }
click_at() { to "$1" "$2"; xdotool click 1; }
full_to() { xdotool mousemove "$1" "$2"; xdotool mousemove_relative 1 1; }
full_click() { full_to "$1" "$2"; xdotool click 1; }

# --- sound: one recording of the null sink's monitor; each check measures
# the part recorded between two marks (bytes of 16-bit mono at 44100 Hz).
recording=$work/sound.raw
mark() { stat -c %s "$recording"; }
rms_between() {
  tail -c "+$(($1 + 1))" "$recording" | head -c "$(($2 - $1))" >"$work/part.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/part.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
loud() { awk -v v="$1" 'BEGIN {exit !(v > 0.02)}'; }
# heard SINCE WHAT: the sound recorded from SINCE over the next second is loud.
heard() {
  local end=$(($1 + 88200))
  poll 50 bash -c "[ \$(stat -c %s '$recording') -ge $end ]" || fail "the recording stopped"
  local rms
  rms=$(rms_between "$1" "$end")
  loud "$rms" || fail "$2: not heard (RMS $rms)"
  echo "ok: $2 heard, RMS $rms"
}
# quiet_since FROM WHAT: nothing loud recorded from FROM until 0.6 s from now.
quiet_since() {
  sleep 0.6
  local rms
  rms=$(rms_between "$1" "$(mark)")
  ! loud "$rms" || fail "$2: a sound plays (RMS $rms)"
  echo "ok: $2, RMS $rms"
}

# Places in twips of the start-up window (its design).
list_x=3000 list_y=3600      # the list's own area, below its rows
orvek_x=3735 orvek_y=2080    # quick-fill "ORVEK"
ok_x=5100 ok_y=6180          # the OK stack
add_x=1207 buttons_y=5527    # the editor's Add
name_x=1927 name_y=4522      # the name box in the frame
# Pixels of the full screens: the verses table's "Arréter" in olive yellow
# at the bottom-left corner (the menu has its door there), its bare
# background at the right, the menu's button to the verses table.
arreter=(40 752)
arreter_face=(5 745)
bare=(966 200)
menu_verses=(248 721)
opener=(959 400)    # the right opener
verse67=(964 393)   # verse 67 in the open Arabic panel, over the opener's place

verses_shown() { shoot && near "$(pixel_at "${arreter_face[@]}")" 192 192 0; }
verses_gone() { shoot && ! near "$(pixel_at "${arreter_face[@]}")" 192 192 0; }

step "start: the start-up window, its cover taken away"
"$work/app/ykt" >"$work/ykt.log" 2>&1 &
program=$!
startup_window() { find_window '^Code$'; }
poll 100 startup_window || fail "a window \"Code\""
read -r X Y W H < <(client_of "$(startup_window)")
scale=$(awk -v w="$W" 'BEGIN {print w / 508}')
echo "start-up client area at $X,$Y ${W}x$H, scale $scale"
inside=$(awk -v x="${bare[0]}" -v y="${bare[1]}" -v X="$X" -v Y="$Y" -v W="$W" -v H="$H" \
  'BEGIN {print (x >= X - 10 && x < X + W + 10 && y >= Y - 40 && y < Y + H + 10)}')
((inside == 0)) || bare=(33 200)  # the bare background at the left then
sleep 1
click_at "$list_x" "$list_y"
poll 100 window_shows "$list_x" "$list_y" 255 255 255 || fail "the list under the cover's place"
echo "ok: the list"

parec -d "$YKT_NULL_SINK.monitor" --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$recording" &
recorder=$!
poll 50 bash -c "[ -s '$recording' ]" || fail "nothing is recorded from the null sink's monitor"
quiet_since "$(mark)" "silence before the verses table"

step "\"KesTRA\" typed into the name box, the pointer onto OK, a click: the verses table and its narration"
click_at "$add_x" "$buttons_y"
sleep 0.3
click_at "$name_x" "$name_y"
sleep 0.2
xdotool type --delay 40 "KesTRA"
sleep 0.3
to "$ok_x" "$ok_y"
to $((ok_x + 60)) "$ok_y"
opened=$(mark)
click_at "$ok_x" "$ok_y"
poll 100 verses_shown || fail "the verses table with \"Arréter\" at the bottom-left"
echo "ok: the verses table with \"Arréter\" at the bottom-left"
heard "$opened" "the narration at the opening"

step "the start-up window brought forward, then a click on the verses table: the narration again"
full_to "${bare[@]}"
sleep 1.2
xdotool windowactivate --sync "$(startup_window)" 2>/dev/null || true
poll 100 window_shows "$list_x" "$list_y" 255 255 255 || fail "the start-up window in front of the verses table"
echo "ok: the start-up window in front"
quiet_since "$(mark)" "no narration while the start-up window is in front"
again=$(mark)
full_click "${bare[@]}"
startup_covered() { shoot && ! near "$(pixel_at "$(tx "$list_x")" "$(ty "$list_y")")" 255 255 255; }
poll 100 startup_covered || fail "the verses table in front again"
echo "ok: the verses table in front again"
heard "$again" "the narration when the verses table is the active window again"

step "the right opener, the bare background, verse 67 and at once \"Arréter\": closed while the narration goes on"
full_to "${bare[@]}"
sleep 1.2
full_click "${opener[@]}"
sleep 0.3
full_to "${bare[@]}"
sleep 0.2
full_click "${verse67[@]}"
full_click "${arreter[@]}"
poll 100 verses_gone || fail "the verses table gone"
closed=$(mark)
echo "ok: the verses table gone"
poll 100 bash -c "[ \$(stat -c %s '$recording') -ge $((closed + 17640)) ]" || fail "the recording stopped"
rms=$(rms_between "$closed" $((closed + 17640)))
loud "$rms" || fail "the narration stopped with the screen (RMS $rms)"
echo "ok: the narration goes on after the close, RMS $rms"
poll 100 window_shows "$list_x" "$list_y" 255 255 255 || fail "the start-up window in view"
echo "ok: the start-up window in view"

step "the menu's button opens the verses table again: silent, its latch still set"
sleep 1
click_at "$orvek_x" "$orvek_y"
to "$list_x" "$list_y"
to $((list_x + 300)) $((list_y + 60))
click_at "$ok_x" "$ok_y"
poll 100 startup_covered || fail "the menu over the start-up window"
echo "ok: the menu over the start-up window"
sleep 0.5
reopened=$(mark)
full_click "${menu_verses[@]}"
poll 100 verses_shown || fail "the verses table from the menu"
echo "ok: the verses table from the menu"
quiet_since "$reopened" "no narration at an opening with the latch set"

step "\"Arréter\" gives the menu back"
full_click "${arreter[@]}"
poll 100 verses_gone || fail "the verses table gone"
shoot
near "$(pixel_at "$(tx "$list_x")" "$(ty "$list_y")")" 255 255 255 && fail "the start-up window in front, not the menu"
echo "ok: the menu in front again"
kill -0 "$program" || fail "the program ended"
echo "PASS"
