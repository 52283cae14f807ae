#!/usr/bin/env bash
# with-desktop.sh CMD...
# Runs CMD on a private desktop: an Xvfb display (YKT_DISPLAY_SIZE, default
# 1024x768x24) on a free display number, the openbox window manager, and a
# private PulseAudio server whose default sink is a null sink. CMD finds
# DISPLAY and the PulseAudio variables in its environment, and the null sink's
# name in YKT_NULL_SINK. Everything started here is stopped again, whatever
# CMD does. Needs no terminal; works as root.
set -euo pipefail

if (($# == 0)); then
  echo "usage: $0 CMD..." >&2
  exit 2
fi

# The test tools find windows by Arabic titles: they need a UTF-8 locale,
# whatever the caller has.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
size=${YKT_DISPLAY_SIZE:-1024x768x24}
work=$(mktemp -d "${TMPDIR:-/tmp}/ykt-desktop.XXXXXX")
started=()

stop_all() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
  done
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    wait "${started[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM HUP

# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/desktop_steps.sh"
# Its own fail: the desktop's logs, under this script's name.
fail() {
  echo "with-desktop: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}


alive() { kill -0 "$1" 2>/dev/null; }

# --- X display: Xvfb picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
started+=($!)
xvfb=$!
poll 100 grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
alive "$xvfb" || fail "Xvfb ended at once"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

# --- Window manager: ready when it announces itself on the root window.
openbox --sm-disable >"$work/openbox.log" 2>&1 </dev/null &
started+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
poll 100 wm_ready || fail "openbox did not start"

# --- Sound: a private PulseAudio server with a null sink and no autospawn.
mkdir -m 700 "$work/pulse"
export PULSE_RUNTIME_PATH="$work/pulse" PULSE_STATE_PATH="$work/pulse"
export PULSE_SERVER="unix:$work/pulse/native"
printf 'autospawn = no\n' >"$work/pulse/client.conf"
export PULSE_CLIENTCONFIG="$work/pulse/client.conf"
export YKT_NULL_SINK=ykt_null
pulseaudio -n --daemonize=no --exit-idle-time=-1 --realtime=no --high-priority=no --use-pid-file=no \
  --log-target=stderr \
  --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  --load="module-null-sink sink_name=$YKT_NULL_SINK" \
  >"$work/pulseaudio.log" 2>&1 </dev/null &
started+=($!)
poll 100 pactl info || fail "PulseAudio did not start"
pactl set-default-sink "$YKT_NULL_SINK" || fail "cannot make the null sink the default"

status=0
"$@" </dev/null || status=$?
exit "$status"
