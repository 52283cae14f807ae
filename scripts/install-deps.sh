#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs.
# Idempotent: packages already present are left alone; apt-get update runs only when
# something is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-multimedia-dev libqt6svg6
  nlohmann-json3-dev
  # the desktop host keeps windows off the taskbar through XCB, and reads the
  # font configuration while the toolkit starts
  libxcb1-dev libfontconfig-dev
  # the user database: SQLite and libsodium for the password hashes
  libsqlite3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # sound and video through Qt Multimedia's GStreamer backend
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  # the video windows: MPEG-1 program streams (demuxer in -bad, decoders in -ugly and
  # -libav) and ffmpeg, which writes the placeholder videos at build time
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav ffmpeg
  # the Flash player: Ruffle (from npm at build time) in a web engine view, fed over
  # HTTP on the loopback interface
  qt6-webengine-dev qt6-httpserver-dev qt6-websockets-dev nodejs
  # the menu's two slide presentations open in LibreOffice Impress
  libreoffice-impress
  # fonts able to shape Arabic, and metric stand-ins for Arial
  fonts-dejavu-core fonts-noto-core fonts-liberation2
  # real-window tests: display, window manager, pointer, screenshots, sound capture
  xvfb openbox xdotool x11-utils imagemagick pulseaudio pulseaudio-utils sox sqlite3
  # the sanitizer build and the fuzz targets: clang with its sanitizer and libFuzzer
  # runtimes, and the symbolizer for readable reports
  clang libclang-rt-14-dev llvm
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm comes inside some builds of nodejs, and as a package of its own beside Debian's.
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
