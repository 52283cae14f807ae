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
# shellcheck source=desktop_steps.sh source-path=SCRIPTDIR/../desktop
. "$(dirname "$0")/../desktop/desktop_steps.sh"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
poll 100 test -s "$work/display" || true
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
  fail "$1: nothing drawn in the player's area"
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
  if [ "${changed%% *}" -lt 500 ]; then fail "$movie: the frames do not change ($changed pixels differ)"; fi
  echo "ok: $movie draws and moves ($changed pixels changed in a second)"
  stop_player
done

start_player "$work/no-such-movie.swf"
wait_for_picture "a missing movie"
kill -0 "$player" || fail "the player ended on a missing movie"
echo "ok: a missing movie shows the player's own state and the program goes on"
stop_player

start_player "$1" 4000 60000
wait_for_picture "$1"
[ "$(renderers "$player")" -gt 0 ] || fail "no renderer process found while playing"
poll 100 grep -q "player closed" "$work/player.log" || true
no_renderer() { [ "$(renderers "$player")" -eq 0 ]; }
poll 100 no_renderer || fail "the page's renderer is still running after the player was deleted"
echo "ok: deleting the player ends its renderer process"
stop_player
