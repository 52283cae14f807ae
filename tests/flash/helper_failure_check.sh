#!/usr/bin/env bash
# The water-cycle window when its Flash player helper fails, in the real
# program on a display with a window manager (run under
# tests/desktop/with-desktop.sh). In a copy of the application folder the
# helper ykt-flash is replaced by one that exits at once, one that never
# answers, or nothing at all. Each time the window opens over the hub with an
# empty area, one line on stderr says why, the program goes on, the close box
# closes the window and the hub reacts again.
# usage: helper_failure_check.sh APP_FOLDER
set -euo pipefail
app=$(cd "$1" && pwd)
work=$(mktemp -d)
program=
trap 'kill $program 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"
# shellcheck source=hub_steps.sh source-path=SCRIPTDIR
. "$(dirname "$0")/hub_steps.sh"
fail_log_name="program output"

# case NAME WAIT HELPER_BODY: HELPER_BODY empty means no helper; WAIT is how
# long the program may take to give up on the helper, in tenths of a second.
case_of() {
  local name=$1 wait=$2 body=$3 folder=$work/$1
  step "$name"
  app_copy "$app" "$folder"
  rm "$folder/ykt-flash"
  if [ -n "$body" ]; then
    printf '#!/bin/sh\n%s\n' "$body" >"$folder/ykt-flash"
    chmod +x "$folder/ykt-flash"
  fi
  fail_log=$folder/ykt.log
  "$folder/ykt" >"$fail_log" 2>&1 &
  program=$!

  to_menu
  open_hub
  open_water_window
  said() { [ "$(grep -c 'Flash player' "$fail_log")" -ge 1 ]; }
  poll "$wait" said || fail "$name: nothing said on stderr"
  sleep 0.5
  [ "$(grep -c 'Flash player' "$fail_log")" -eq 1 ] || fail "$name: more than one line said"
  grep 'Flash player' "$fail_log"
  ! moving || fail "$name: something moves in the window's area"
  kill -0 "$program" || fail "$name: the program ended"
  [ -z "$(pgrep -P "$program")" ] || fail "$name: the helper still runs"

  close_water_window
  hub_reacts
  kill -0 "$program" || fail "$name: the program ended after the window closed"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=
  echo "ok: $name"
}

case_of "a helper that exits at once" 50 "exit 0"
case_of "a helper that never answers" 100 "exec sleep 60"
case_of "no helper" 50 ""
