# shellcheck shell=bash
# hub_steps.sh: the way from the start-up window to the water-cycle window
# in the real program, for the scripts in this folder. Sourced after
# desktop_steps.sh; the script sets `work` (a scratch folder).

# A design place in twips on a full screen of the 1024x768 display.
at() { echo $(($1 / 15)) $(($2 / 15)); }
shot() { import -window root -crop "$1" +repage "$2"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" -gt "${3:-200}" ]; }
settled() {
  shot 1024x768+0+0 "$work/settle-a.png"
  sleep 0.3
  shot 1024x768+0+0 "$work/settle-b.png"
  ! differs "$work/settle-a.png" "$work/settle-b.png" 50
}
painted() {
  shot 1024x768+0+0 "$work/probe.png"
  [ "$(convert "$work/probe.png" -format %k info:)" -gt 8 ]
}

# The start-up window leads to the menu. The menu's timers keep it moving,
# so it is taken as shown once it is painted.
to_menu() {
  poll 200 painted || fail "the program shows nothing"
  sleep 1
  startup_to_menu
}

# open_hub: the menu's verse-word button; sets `hub`.
open_hub() {
  shot 1024x768+0+0 "$work/menu.png"
  xdotool mousemove $(at 6910 10820) click 1  # the menu's verse-word button
  poll 200 hub_open || fail "the hub did not open"
  poll 100 settled || fail "the hub does not settle"
  hub=$(xdotool getactivewindow)
}
hub_open() {
  shot 1024x768+0+0 "$work/probe.png"
  differs "$work/menu.png" "$work/probe.png" 100000
}

# open_water_window: the hub's water word; sets `window`, its client area's
# X Y WIDTH HEIGHT and `area`, and checks the client's size.
water_title="دورة المـــــــاء"
open_water_window() {
  xdotool mousemove $(at 12247 7627) click 1
  poll 200 find_window "$water_title" || fail "no water-cycle window"
  window=$(find_window "$water_title" || true)
  for _ in $(seq 20); do [ -n "$window" ] && break; sleep 0.2; window=$(find_window "$water_title" || true); done
  [ -n "$window" ] || fail "the water-cycle window cannot be found again"
  read -r X Y WIDTH HEIGHT < <(client_of "$window")
  [ "$WIDTH" -eq 921 ] && [ "$HEIGHT" -eq 623 ] || fail "the window's client is ${WIDTH}x${HEIGHT}, not 921x623"
  area="${WIDTH}x${HEIGHT}+${X}+${Y}"
}
moving() {
  shot "$area" "$work/frame-a.png"
  sleep 1
  shot "$area" "$work/frame-b.png"
  differs "$work/frame-a.png" "$work/frame-b.png" 500
}

# close_water_window: its close box, at the right end of the title bar above
# the client area.
close_water_window() {
  xdotool mousemove $((X + WIDTH - 12)) $((Y - 11)) click 1
  poll 200 bash -c "! xdotool search --name '$water_title' 2>/dev/null | grep -q ." ||
    fail "the window is still open after its close box"
}

# hub_reacts: the water word shows its pointer-over picture.
hub_reacts() {
  local word=49x57+$((11880 / 15))+$((7200 / 15))
  xdotool mousemove 300 740
  sleep 0.3
  shot "$word" "$work/word-b.png"
  xdotool mousemove $(at 12247 7627)
  sleep 0.5
  shot "$word" "$work/word-c.png"
  differs "$work/word-b.png" "$work/word-c.png" 50 || fail "the hub does not react after the window closed"
}

# web_engine_mapped PID: whether the process maps the web engine or LLVM
# (Mesa's software rasteriser).
# The sanitizer pass preloads Mesa's driver, and LLVM with it, into every
# process: there only the web engine counts.
web_engine_mapped() {
  local libraries='libQt6WebEngine|libLLVM'
  [[ ${LD_PRELOAD:-} == *swrast* ]] && libraries='libQt6WebEngine'
  grep -q -E "$libraries" "/proc/$1/maps"
}
