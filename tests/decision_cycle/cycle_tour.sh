#!/usr/bin/env bash
# cycle_tour.sh HOST [SHOTS_FOLDER]
# On the desktop that tests/desktop/with-desktop.sh made, at 1024x768: the
# menu's cycle button opens the decision-cycle screen, whose ring changes
# the picture once a second; the verse button shows the overlay and its
# sound is heard once on the null sink; the left tab shows the mission tab,
# the right tab the cycle again; the mission tab's exit closes both screens
# and the menu is seen again. Places are display pixels (the design's own at
# this size).
set -euo pipefail

# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
tour_setup "$@"
fail_shot=$shots/last.png fail_copy=ykt-cycle
shoot() { import -window root "$shots/$1.png"; cp "$shots/$1.png" "$shots/last.png"; }
click() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }
screens_shown() { xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | wc -l; }
screens_are() { (($(screens_shown) == $1)); }

# Places on the display.
cycle_button=(980 720)  # the menu's cycle button
verse=(976 732)         # the verse button (AR4 over AR5)
left_tab=(260 732)
right_tab=(676 732)
door=(32 740)
above_tabs="1024x690+0+0"  # everything above the tabs and the verse button
overlay="546x361+208+224"

# --- sound: one recording of the null sink's monitor; each check cuts the
# part recorded since a mark into tenths of a second.
tenth=8820  # bytes: 4410 samples of 16 bits
loud_tenths_since() {  # loud_tenths_since MARK: how many tenths since then are loud
  local from=$1 until n=0 rms
  until=$(mark)
  while ((from + tenth <= until)); do
    tail -c "+$((from + 1))" "$recording" | head -c "$tenth" >"$shots/tenth.raw"
    rms=$(sox -t raw -r 44100 -e signed -b 16 -c 1 "$shots/tenth.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
    awk -v v="$rms" 'BEGIN {exit !(v > 0.02)}' && n=$((n + 1))
    from=$((from + tenth))
  done
  echo "$n"
}

"$host" >"$shots/host.log" 2>&1 &
host_pid=$!
poll 150 find_window '^Form1$' || fail "the menu did not show"
start_recording "$shots/sound.raw"
sleep 1
shoot menu

step "the cycle button opens the decision-cycle screen over the menu"
click "${cycle_button[@]}"
poll 50 screens_are 2 || fail "no second full screen; $(screens_shown) shown"
sleep 0.3
shoot cycle
n=$(changed menu cycle "$above_tabs")
((n > 10000)) || fail "the decision-cycle screen does not cover the menu ($n pixels changed)"
echo "ok: the decision-cycle screen covers the menu"

step "the ring changes the picture once a second"
# Shots as fast as the display gives them for five seconds; a frame change
# lies between two shots, at most one shot's time from the tick.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
shots_taken=0 start=$(now_ms)
while (($(now_ms) - start < 5000)); do
  shoot "ring$shots_taken"
  echo $(($(now_ms) - start)) >"$shots/ring$shots_taken.time"
  shots_taken=$((shots_taken + 1))
done
ticks=() slack=100
for ((i = 1; i < shots_taken; i++)); do
  at=$(cat "$shots/ring$i.time")
  interval=$((at - $(cat "$shots/ring$((i - 1)).time")))
  ((interval + 100 > slack)) && slack=$((interval + 100))
  if (($(changed "ring$((i - 1))" "ring$i" "$above_tabs") > 50)); then ticks+=("$at"); fi
done
echo "$shots_taken shots in five seconds; frame changes at ${ticks[*]/%/ ms}"
((${#ticks[@]} >= 4 && ${#ticks[@]} <= 6)) || fail "the ring changed ${#ticks[@]} times in five seconds"
# Each change is seen at most one shot late.
for ((i = 1; i < ${#ticks[@]}; i++)); do
  gap=$((ticks[i] - ticks[i - 1]))
  ((gap > 1000 - slack && gap < 1000 + slack)) || fail "$gap ms between two frame changes (shots up to $slack ms apart)"
done
echo "ok: a new frame each second"
last_ring=ring$((shots_taken - 1))

step "the verse button shows the overlay and its sound plays"
sleep 1.2  # quiet before
quiet=$(mark)
sleep 0.5
loud=$(loud_tenths_since "$quiet")
((loud == 0)) || fail "the null sink is not silent before the sound ($loud loud tenths)"
sound=$(mark)
click "${verse[@]}"
sleep 0.4
shoot overlay_on
sleep 1.6
loud=$(loud_tenths_since "$sound")
echo "the sound: $loud loud tenths of a second"
# The overlay's own sound lasts a second; the default sound a third of one.
((loud >= 7)) || fail "the overlay's sound is not heard ($loud loud tenths)"
echo "ok: the overlay's sound is heard"
shoot ring_under_overlay
overlay_stays() { (($(changed overlay_on ring_under_overlay "$overlay") < 200)); }
overlay_stays || fail "the overlay does not stay over the ring"
n=$(changed "$last_ring" overlay_on "$overlay")
((n > 10000)) || fail "no overlay over the middle ($n pixels changed)"
echo "ok: the overlay over the ring"

step "off and on again without crossing the background: no sound"
again=$(mark)
click "${verse[@]}"
sleep 0.4
shoot overlay_off
n=$(changed overlay_on overlay_off "$overlay")
((n > 10000)) || fail "the overlay did not go ($n pixels changed)"
click "${verse[@]}"
sleep 1.5
loud=$(loud_tenths_since "$again")
((loud == 0)) || fail "a sound was heard again ($loud loud tenths)"
echo "ok: the overlay's sound is heard once"

step "the left tab shows the mission tab, the right tab the cycle again"
shoot before_tab
click "${left_tab[@]}"
poll 50 screens_are 3 || fail "the mission tab did not show; $(screens_shown) screens shown"
sleep 0.4
shoot mission
n=$(changed before_tab mission "$above_tabs")
((n > 100000)) || fail "the mission tab's picture is not seen ($n pixels changed)"
echo "ok: the mission tab in front"
click "${right_tab[@]}"
cycle_again() { shoot back && (($(changed mission back "$above_tabs") > 100000)); }
poll 50 cycle_again || fail "the cycle screen did not come back to the front"
screens_are 3 || fail "$(screens_shown) screens shown, not 3"
echo "ok: the cycle in front, the mission tab open behind"

step "the mission tab's exit closes both screens"
click "${left_tab[@]}"
sleep 0.5
click "${door[@]}"
poll 50 screens_are 1 || fail "$(screens_shown) screens shown after the exit"
sleep 0.3
shoot menu_again
# The menu's own pictures, away from its moving banner and its flag.
n=$(changed menu menu_again "760x500+0+140")
((n < 200)) || fail "the menu is not seen again ($n pixels differ)"
kill -0 "$host_pid" || fail "the program ended"
echo "ok: the menu again, and the program goes on"
echo "PASS"
