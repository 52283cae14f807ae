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

fail_log=$log fail_log_name="probe output"
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
frame_at() {
  local id
  id=$(find_window '^child$') || return 1
  frame_of "$id"
}
frame_is() { [ "$(frame_at 2>/dev/null)" = "$1" ]; }
wait_for_frame() {  # wait_for_frame "X Y" WHAT
  poll 50 frame_is "$1" || fail "$2: the frame is at $(frame_at 2>/dev/null || echo nowhere), not $1"
  echo "ok: $2 at $1"
}
wait_for_frame "45 246" "the place set before the first show"
wait_for_frame "200 100" "the place set while shown"
