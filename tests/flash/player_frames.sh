#!/usr/bin/env bash
# Plays movies in the Flash player on a virtual display of its own and checks
# that the player draws them and that their frames change; that a missing
# movie leaves the player running, showing Ruffle's own error state; and that
# deleting the player ends the page's renderer process.
# usage: player_frames.sh FLASH_WINDOW RUFFLE_FOLDER ANIMATED_MOVIE...
set -euo pipefail
window_tool=$1 ruffle=$2
shift 2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

# Colours in the player's area of a screenshot.
shot() { import -window root -crop 921x623+0+0 +repage "$1"; }
colours() { convert "$1" -format %k info:; }

# Waits until the player area shows a picture rather than an empty page.
wait_for_picture() {
  for _ in $(seq 120); do
    shot "$work/probe.png"
    [ "$(colours "$work/probe.png")" -gt 8 ] && return 0
    sleep 0.5
  done
  echo "FAIL: $1: nothing drawn in the player's area" >&2
  return 1
}

start_player() {
  "$window_tool" "$ruffle" "$@" >"$work/player.log" 2>&1 &
  player=$!
  pids+=($player)
}

stop_player() { kill "$player"; wait "$player" 2>/dev/null || true; }

for movie in "$@"; do
  start_player "$movie"
  wait_for_picture "$movie"
  shot "$work/a.png"
  sleep 1
  shot "$work/b.png"
  changed=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
  if [ "${changed%% *}" -lt 500 ]; then
    echo "FAIL: $movie: the frames do not change ($changed pixels differ)" >&2
    exit 1
  fi
  echo "ok: $movie draws and moves ($changed pixels changed in a second)"
  stop_player
done

start_player "$work/no-such-movie.swf"
wait_for_picture "a missing movie"
kill -0 "$player" || { echo "FAIL: the player ended on a missing movie" >&2; exit 1; }
echo "ok: a missing movie shows the player's own state and the program goes on"
stop_player

# Renderer processes are forked from the web engine's zygote, a child of
# the program: grandchildren of it.
renderers() {
  local n=0 child
  for child in $(pgrep -P "$1"); do n=$((n + $(pgrep -c -P "$child" || true))); done
  echo "$n"
}
start_player "$1" 4000 60000
wait_for_picture "$1"
[ "$(renderers "$player")" -gt 0 ] || { echo "FAIL: no renderer process found while playing" >&2; exit 1; }
for _ in $(seq 100); do grep -q "player closed" "$work/player.log" && break; sleep 0.1; done
for _ in $(seq 100); do [ "$(renderers "$player")" -eq 0 ] && break; sleep 0.1; done
if [ "$(renderers "$player")" -ne 0 ]; then
  echo "FAIL: the page's renderer is still running after the player was deleted" >&2
  exit 1
fi
echo "ok: deleting the player ends its renderer process"
stop_player
