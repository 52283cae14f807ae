#!/usr/bin/env bash
# real_window_test.sh PROBE
# Drives the probe host (designs/) on the desktop that with-desktop.sh made:
# real X pointer, screenshots of the display, the null sink's monitor.
# Places are given in design pixels and mapped the way the program maps
# them: the 1024x768 design scaled uniformly to fit the display and centred.
set -euo pipefail

probe=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/ykt-probe.XXXXXX")
probe_pid=""
recorder=""
cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail_log=$work/probe.log fail_log_name="probe output"
fail_shot=$work/shot.png fail_copy=ykt-probe
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/desktop_steps.sh"

# --- the design area on this display
read -r disp_w disp_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r scale ox oy < <(awk -v w="$disp_w" -v h="$disp_h" 'BEGIN {
  s = w / 1024; if (h / 768 < s) s = h / 768
  printf "%s %d %d\n", s, int((w - 1024 * s) / 2), int((h - 768 * s) / 2) }')
dx() { awk -v s="$scale" -v o="$ox" -v v="$1" 'BEGIN {printf "%d", o + v * s + 0.5}'; }
dy() { awk -v s="$scale" -v o="$oy" -v v="$1" 'BEGIN {printf "%d", o + v * s + 0.5}'; }
echo "display ${disp_w}x${disp_h}: design scaled by $scale at $ox,$oy"

# --- screenshots and pixels
shoot() { import -window root "$work/shot.png"; }
pixel() { pixel_of "$work/shot.png" "$(dx "$1")" "$(dy "$2")"; }  # pixel X Y (design px) of the last screenshot
shows() {  # shows X Y R G B: a fresh screenshot has that colour there
  shoot && near "$(pixel "$1" "$2")" "$3" "$4" "$5"
}
expect() {  # expect WHAT X Y R G B: within 5 s
  local what=$1
  shift
  poll 50 shows "$@" || fail "$what: pixel ($1,$2) is $(pixel "$1" "$2"), not $3 $4 $5"
  echo "ok: $what"
}
expect_now() {  # expect_now WHAT X Y R G B: in the last screenshot
  local what=$1
  shift
  near "$(pixel "$1" "$2")" "$3" "$4" "$5" || fail "$what: pixel ($1,$2) is $(pixel "$1" "$2"), not $3 $4 $5"
  echo "ok: $what"
}

# --- the pointer
point() { xdotool mousemove "$(dx "$1")" "$(dy "$2")"; xdotool mousemove_relative 1 1; }

step "start"
"$probe" >"$work/probe.log" 2>&1 &
probe_pid=$!
poll 100 find_window '^Probe main$' || fail "no window \"Probe main\""
main_window=$(find_window '^Probe main$')

step "first look: background picture at its own size over the form's colour, timer reveal"
start_recording "$work/sound.raw"
quiet=$(mark)
expect "timer reveals Image2" 160 445 0 200 220
sleep 0.5
rms=$(rms_since "$quiet")
loud "$rms" && fail "the null sink is not silent before any sound (RMS $rms)"
echo "ok: silence before any sound, RMS $rms"
expect_now "background picture" 50 50 40 70 160
if ((oy > 0)); then expect_now "black above the centred design" 500 -10 0 0 0; fi
if ((ox > 0)); then expect_now "black beside the centred design" -10 300 0 0 0; fi
expect_now "form colour beyond the picture" 1012 300 128 128 128
expect_now "hidden reveal not drawn" 450 175 40 70 160
expect_now "missing picture draws nothing" 725 125 40 70 160
expect_now "picture button, normal face scaled to the face" 675 340 0 160 0
expect_now "text button face" 6 718 255 128 0
expect_now "embedded widget at its control's place" 850 530 0 128 128
expect_now "line" 550 600 255 0 0
expect_now "opaque label inside the picture box" 305 598 0 0 255
expect_now "picture box picture cut at its client area" 330 600 250 250 250
expect_now "picture box colour below its picture" 200 680 0 0 0
[ "$(grep -c 'missing.png' "$work/probe.log")" -eq 1 ] || fail "the missing picture is not reported exactly once"

step "hot spot: reveal and sound"
point 20 20
tone=$(mark)
point 200 175
expect "hot spot reveals Image1" 450 175 220 30 30
sleep 0.8
rms=$(rms_since "$tone")
loud "$rms" || fail "the hot spot's sound is not heard (RMS $rms)"
echo "ok: hot spot sound, RMS $rms"
point 20 20
expect "background hides Image1 again" 450 175 40 70 160

step "picture button: pointer-over, pressed, click"
point 675 340
expect "pointer-over picture" 675 340 250 220 0
xdotool mousedown 1
expect "pressed picture" 675 340 200 0 200
fallback=$(mark)
xdotool mouseup 1
poll 50 find_window '^Probe child$' || fail "the button did not open the child window"
child=$(find_window '^Probe child$')
sleep 0.8
rms=$(rms_since "$fallback")
loud "$rms" || fail "the default sound for a missing file is not heard (RMS $rms)"
echo "ok: default sound for a missing file, RMS $rms"

step "child window at its stored place"
want="$(dx 300) $(dy 200) $(awk -v s="$scale" 'BEGIN {printf "%d %d", 300 * s + 0.5, 200 * s + 0.5}')"
at_place() { [ "$(client_of "$child")" = "$want" ]; }
poll 30 at_place || fail "child window's client area is at $(client_of "$child"), not $want"
echo "ok: child client area $want"
expect "child window's picture" 310 210 128 0 128
expect_now "child window's colour" 500 350 255 255 0
xprop -id "$child" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the child window has no taskbar button"
xprop -id "$main_window" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the full screen is not kept off the taskbar"
echo "ok: taskbar states"
actions=$(xprop -id "$child" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "the child window cannot be closed: $actions"
[[ $actions == *MAXIMIZE* || $actions == *_NET_WM_ACTION_RESIZE* ]] && fail "the child window can be maximised or resized: $actions"
echo "ok: the child window can be closed, not resized or maximised"
# openbox offers minimising to every ordinary window: the child comes back at once.
child_shown() { xwininfo -id "$child" | grep -q 'Map State: IsViewable'; }
xdotool windowminimize "$child"
sleep 0.5
poll 30 child_shown || fail "the child window stays minimised"
echo "ok: the child window does not stay minimised"

step "a window that cannot be moved comes back"
xdotool windowmove "$child" 20 20
sleep 0.3
poll 30 at_place || fail "the child window stayed at $(client_of "$child")"
echo "ok: back at $want"

step "close box closes the child"
child_gone() { [ -z "$(find_window '^Probe child$')" ]; }
child_active() { [ "$(xdotool getactivewindow)" = "$child" ]; }
# The window manager's close key (alt+F4) goes to the active window only:
# make sure the child is the one, and ask again should the key get lost.
close_child() {
  local try
  for try in 1 2 3; do
    xdotool windowactivate "$child" 2>/dev/null || true
    poll 30 child_active || continue
    xdotool key --clearmodifiers alt+F4
    poll 30 child_gone && return 0
  done
  return 1
}
close_child || fail "the child window did not close"
echo "ok: child closed"

step "exit button ends the program"
point 30 740
expect "text button under the pointer" 6 718 128 255 128
xdotool click 1
probe_ended() { ! kill -0 "$probe_pid"; }
poll 50 probe_ended || fail "the program did not end after its last window closed"
status=0
wait "$probe_pid" || status=$?
probe_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: program ended with status 0"
