#!/usr/bin/env bash
# The program started where there is no usable graphical desktop ends at once
# with one line on stderr and status 1, never with Qt's abort.
# usage: no_desktop_check.sh YKT
set -uo pipefail
ykt=$1
failed=0
check() {
  local what=$1 want=$2
  shift 2
  local err status
  err=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$ykt" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ $err != *"$want"* ]]; then
    echo "FAIL $what: status $status, stderr:" >&2
    printf '%s\n' "$err" >&2
    failed=1
  fi
}
check "no display at all" "needs a graphical desktop"
check "an X display that nobody serves" "cannot reach the graphical desktop" DISPLAY=:4999
check "Wayland without XWayland" "needs X11" WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=/tmp
exit "$failed"
