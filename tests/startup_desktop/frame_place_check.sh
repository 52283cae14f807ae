#!/usr/bin/env bash
# frame_place_check.sh PROBE
# A place set at run time is that of the window's outer frame: the probe's
# window "child" has its frame at 675,3690 twips (45,246 pixels) from its
# first show, then at 3000,1500 twips (200,100 pixels).
set -euo pipefail
probe=$1
log=$(mktemp)
"$probe" >"$log" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true; rm -f "$log"' EXIT

fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }
child() { xdotool search --onlyvisible --name '^child$' | head -n 1; }
# The frame's top-left corner: the client area's less the frame's left and top extents.
frame_at() {
  local id client extents
  id=$(child)
  [ -n "$id" ] || return 1
  client=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  [ -n "$extents" ] || return 1
  read -r x y <<<"$client"
  read -r left _ top _ <<<"$extents"
  echo "$((x - left)) $((y - top))"
}
wait_for_frame() {  # wait_for_frame "X Y" WHAT
  local tenths=50
  until [ "$(frame_at 2>/dev/null)" = "$1" ]; do
    ((tenths-- > 0)) || fail "$2: the frame is at $(frame_at 2>/dev/null || echo nowhere), not $1"
    sleep 0.1
  done
  echo "ok: $2 at $1"
}
wait_for_frame "45 246" "the place set before the first show"
wait_for_frame "200 100" "the place set while shown"
