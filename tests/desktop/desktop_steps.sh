# shellcheck shell=bash
# desktop_steps.sh: steps shared by the scripts that drive windows on a real
# display. Sourced after `set -euo pipefail`; safe under set -u.
#
# fail reads, when the script set them (before sourcing or later):
#   fail_log       the program's output, shown after the failure
#   fail_log_name  its heading (default "program output")
#   fail_log_lines show only its last lines (default: all of it)
#   fail_shot      the last screenshot, kept as $TMPDIR/$fail_copy-failure.png
#   fail_copy      the name of that copy
#   fail_more      a function that prints more of the state, run first

step() { echo "--- $*"; }

# program_setup NAME: a scratch folder $work and the program's process id
# $program (set it once started); at the end the program is stopped and the
# folder removed.
program_setup() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/ykt-$1.XXXXXX")
  program=""
  trap program_cleanup EXIT
}
program_cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

# fail MESSAGE: reports the failure and what was seen, then ends the script.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${fail_more:-}" ] && "$fail_more" >&2
  if [ -n "${fail_log:-}" ] && [ -s "$fail_log" ]; then
    echo "--- ${fail_log_name:-program output}" >&2
    if [ -n "${fail_log_lines:-}" ]; then tail -n "$fail_log_lines" "$fail_log" >&2; else cat "$fail_log" >&2; fi
  fi
  if [ -n "${fail_shot:-}" ] && [ -s "$fail_shot" ]; then
    local copy="${TMPDIR:-/tmp}/${fail_copy:-ykt}-failure.png"
    cp "$fail_shot" "$copy" && echo "last screenshot: $copy" >&2
  fi
  exit 1
}

# poll TENTHS CMD...: until CMD succeeds, at most TENTHS tenths of a second.
poll() {
  local tenths=$1
  shift
  while ! "$@" >/dev/null 2>&1; do
    ((tenths-- > 0)) || return 1
    sleep 0.1
  done
}

# tour_setup HOST [SHOTS]: the set-up of a script that runs HOST: sets
# `host` and `shots` (a fresh folder when not given), stops `host_pid` and
# `recorder` when the script ends, and has fail show the host's last output.
# shellcheck disable=SC2034 # the caller uses host, and fail the fail_log settings
tour_setup() {
  host=$1
  shots=${2:-$(mktemp -d)}
  mkdir -p "$shots"
  host_pid=""
  recorder=""
  trap tour_cleanup EXIT
  fail_log=$shots/host.log fail_log_name="host output" fail_log_lines=20
}
tour_cleanup() {
  [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  wait 2>/dev/null || true
}

# startup_to_menu: from the start-up window to the main menu, when the
# start-up window is there: a click on its cover uncovers it, then its
# "Accés principale " button (the strip of it below the cover, which reacts
# whether the cover is there or not) shows the menu.
startup_to_menu() {
  local startup X Y
  startup=$(find_window '^Code$' || true)
  [ -n "$startup" ] || return 0
  read -r X Y _ _ < <(client_of "$startup")
  xdotool mousemove $((X + (20 + 7575 / 2) / 15)) $((Y + (1680 + 4575 / 2) / 15)) click 1
  sleep 1
  xdotool mousemove $((X + (1440 + 2535 / 2) / 15)) $((Y + (5880 + 615 - 120) / 15)) click 1
  sleep 2
}

# app_copy APP DEST: an application folder at DEST in which the program and
# its database are copies (the program finds its folder through its own real
# path) and everything else links to APP, so that a run never writes the
# build's own database.
app_copy() {
  local entry
  mkdir "$2"
  for entry in "$1"/*; do
    case $(basename "$entry") in
      ykt | Database.mdb) cp "$entry" "$2/" ;;
      *) ln -s "$entry" "$2/" ;;
    esac
  done
}

# find_window PATTERN: the first shown window whose title matches the
# regular expression; fails when there is none. Windows come and go while a
# search runs; a vanished one is no match.
find_window() {
  local w
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$w" ] && echo "$w"
}

# client_of WINDOW: "X Y WIDTH HEIGHT" of its client area on the display
# (xwininfo sees through the window manager's frame).
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# --- sound: one recording of the null sink's monitor for a whole run; each
# check measures the part recorded since a mark. A short latency, or the null
# sink hands its monitor the sound only seconds later.
# start_recording FILE: records into FILE and sets `recorder` to the
# recorder's process, which the caller stops when it ends.
start_recording() {
  recording=$1
  parec -d "$YKT_NULL_SINK.monitor" --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$recording" &
  # shellcheck disable=SC2034 # the caller's cleanup stops it
  recorder=$!
  poll 50 recording_live || fail "nothing is recorded from the null sink's monitor"
}
recording_live() { [ "$(stat -c %s "$recording")" -gt 0 ]; }
mark() { stat -c %s "$recording"; }
rms_since() {  # rms_since MARK: RMS amplitude of what was recorded since, at least half a second
  local bytes=$(($(mark) - $1))
  ((bytes >= 44100)) || fail "only $bytes bytes recorded from the null sink's monitor"
  tail -c "+$(($1 + 1))" "$recording" | head -c "$bytes" >"$recording.part"
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$recording.part" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
loud() { awk -v v="$1" 'BEGIN {exit !(v > 0.02)}'; }

# frame_of WINDOW: "X Y" of the window's outer frame: its client area's
# top-left corner less the frame's left and top extents.
frame_of() {
  local extents x y left top
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  [ -n "$extents" ] || return 1
  read -r x y _ _ < <(client_of "$1")
  read -r left _ top _ <<<"$extents"
  echo "$((x - left)) $((y - top))"
}

# Shots of the whole display, kept as $shots/NAME.png (the script sets shots).
# shoot NAME
shoot() { import -window root "${shots:?}/$1.png"; }
# changed A B GEOMETRY: pixels that differ between two shots inside WxH+X+Y.
changed() {
  compare -metric AE -crop "$3" "$shots/$1.png" "$shots/$2.png" null: 2>&1 >/dev/null | awk '{print int($1)}' || true
}
expect_changed() {  # expect_changed A B GEOMETRY WHAT
  local n
  n=$(changed "$1" "$2" "$3")
  echo "$4: $n pixels changed"
  ((n > 50)) || fail "$4 did not change"
}
expect_same() {
  local n
  n=$(changed "$1" "$2" "$3")
  echo "$4: $n pixels changed"
  ((n == 0)) || fail "$4 changed"
}

# pixel_of IMAGE X Y: "R G B" of that pixel.
pixel_of() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\)[,)].*/\1 \2 \3/p'
}
# near "R G B" R G B: each channel within 24.
near() {
  awk -v got="$1" -v r="$2" -v g="$3" -v b="$4" 'BEGIN {split(got, c, " ");
    d1 = c[1] - r; d2 = c[2] - g; d3 = c[3] - b
    exit !(d1 * d1 <= 576 && d2 * d2 <= 576 && d3 * d3 <= 576)}'
}

# renderers PID: how many page renderer processes the program runs, itself
# or through a helper program. The web engine forks them from its zygote:
# children of a descendant whose command line says --type=zygote.
renderers() {
  local n=0 child
  for child in $(pgrep -P "$1"); do
    if grep -q -a -- '--type=zygote' "/proc/$child/cmdline" 2>/dev/null; then
      n=$((n + $(pgrep -c -P "$child" || true)))
    else
      n=$((n + $(renderers "$child")))
    fi
  done
  echo "$n"
}
