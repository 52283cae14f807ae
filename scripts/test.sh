#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Tests that
# need a display and sound start their own Xvfb, window manager and sound
# server and stop them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
# Headless suites in parallel; the real-window tests one at a time, since
# each plays video or sound on a desktop of its own and competes for the CPU;
# a real-window test that misses its moment on a loaded machine gets a second try.
ctest --test-dir build --output-on-failure -j "$(nproc)" -LE desktop
ctest --test-dir build --output-on-failure -L desktop --repeat until-pass:2
