#!/usr/bin/env bash
# check-playback.sh VIDEO_WINDOW_PROGRAM APP_FOLDER [SHOTS_FOLDER]
# Run through tests/desktop/with-desktop.sh: plays each placeholder video in
# the player widget; the picture must change between two grabs of the
# display, and the null sink's monitor must carry the sound.
set -euo pipefail

program=$1
app=$2
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"
sink=${YKT_NULL_SINK:?run this through with-desktop.sh}

failed=0
for video in tagrirt.mpg mouja1.mpeg Atlas-Rich.mpg mouja1.mpg; do
  name=${video%.*}-${video##*.}
  parec -d "$sink.monitor" --format=s16le --rate=44100 --channels=2 >"$shots/$name.raw" &
  recorder=$!
  status=0
  QT_MEDIA_BACKEND=gstreamer "$program" "$app/v/$video" "$shots/$name" >"$shots/$name.txt" 2>"$shots/$name.err" || status=$?
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$shots/$name.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
  rm -f "$shots/$name.raw"
  echo "$video: $(tr '\n' ';' <"$shots/$name.txt") sound RMS ${rms:-none}"
  if ((status != 0)); then
    echo "FAIL $video: the picture did not move or a track is missing"
    failed=1
  fi
  if ! awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.005) }'; then
    echo "FAIL $video: no sound reached the sink"
    failed=1
  fi
done
exit $failed
