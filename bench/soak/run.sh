#!/usr/bin/env bash
# A day on a kiosk, shortened: a real pointer tours the built program ROUNDS
# times (default 200) on a private desktop (tests/desktop/with-desktop.sh):
# the start-up window to the menu, each screen of the stop list below and
# back, both menu videos opened and shut by their close box, the hub's
# water-cycle window opened and shut, the menu's door back to the start-up
# window, and one account added and deleted in its editor. After each round
# it samples the resident memory of the program and of every process it
# started, and the program's open file descriptors; from the fourth round on
# it prints the growth per round since the third, and at the end the trend
# and the lowest memory of the first and the last rounds after the third.
#
# Fails on a crash, on a message box the tour did not ask for, and on file
# descriptors that grew since the third round; memory growth is reported only.
# The file descriptors are compared in a quiet moment: Qt's thread pool keeps
# a descriptor for each of its threads, which end after half a minute idle.
# Runs on a copy of the application folder's database.
# usage: bench/soak/run.sh [ROUNDS] [APP_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${1:-200}
app=$(cd "${2:-$top/build/ykt}" && pwd)
if [ -z "${YKT_NULL_SINK:-}" ]; then
  exec "$top/tests/desktop/with-desktop.sh" "$0" "$rounds" "$app"
fi

# shellcheck source=../../tests/desktop/desktop_steps.sh
. "$top/tests/desktop/desktop_steps.sh"
program_setup soak
fail_log=$work/ykt.log fail_log_lines=30 fail_shot=$work/shot.png fail_copy=ykt-soak
fail_more() { echo "in round $round, at: $at"; import -window root "$work/shot.png" || true; }

# The screens reached from the menu: NAME, the menu button that opens it and
# the screen's own door back to the menu, in display pixels (the design's at
# 1024x768, less the screen's own client offset). A new screen is one more line.
stops=(
  "aidisraa 248 721 40 752"  # verses table, "Arréter"
  "aceuil2 652 721 32 727"   # welcome
  "cyc 980 720 32 740"       # decision cycle
  "aMaroc 552 721 48 744"    # history annex, its close button
)
# The verse-word hub, toured with its water-cycle window.
hub=(460 721) hub_door=(32 733) water=(816 501) water_title="دورة المـــــــاء"
videos=("371 103" "659 103")  # the menu's buttons "1" and "2"
menu_door=(32 740)

# --- places in twips of the start-up window
cover_x=3000 cover_y=3600          # the cover, over the list's own area
main_x=2707 main_y=6375            # "Accés principale ", the strip below the cover
add_x=1207 save_x=4927 delete_x=3607 buttons_y=5527
name_x=1927 name_y=4522 password_x=4867 password_y=4522 confirm_x=2227 confirm_y=5002

to() { xdotool mousemove "$1" "$2" sleep 0.1 mousemove_relative 1 1; }
click() { to "$1" "$2"; xdotool click 1; }
startup_click() { click $((X + $1 / 15)) $((Y + $2 / 15)); }
type_into() {
  startup_click "$1" "$2"
  xdotool type --delay 20 "$3"
}
accounts() { sqlite3 "$work/app/Database.mdb" "SELECT Username FROM tblUsers"; }
has_account() { accounts | grep -qx "$1"; }
lacks_account() { ! has_account "$1"; }

# Windows of the program that the window manager shows; message boxes are
# the dialogs among them.
alive() { kill -0 "$program" 2>/dev/null || fail "the program ended"; }
# The water-cycle window, found twice alike half a second apart (it is shown
# again when the player's window is embedded in it).
water_window_settled() {
  local first
  first=$(find_window "$water_title") && sleep 0.5 && water_window=$(find_window "$water_title") &&
    [ "$water_window" = "$first" ]
}
dialogs() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$program" '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$w"
  done
  return 0
}
no_box() {
  alive
  local box
  box=$(dialogs | head -n 1)
  [ -z "$box" ] || fail "a message box the tour did not ask for: \"$(xdotool getwindowname "$box")\""
}
active() { xdotool getactivewindow 2>/dev/null; }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
other_than() { local w; w=$(active) && [ "$w" != "$1" ] && xwininfo -id "$w" | grep -q IsViewable; }

# open_from OPENER X Y: clicks there and prints the window that comes up.
open_from() {
  click "$2" "$3"
  poll 150 other_than "$1" || fail "nothing opened from $2,$3"
  active
}
# close_box WINDOW: a click on its close box, at the right end of its title bar.
close_box() {
  local x y w
  read -r x y w _ < <(client_of "$1")
  click $((x + w - 12)) $((y - 11))
  poll 150 gone "$1" || fail "its close box did not close the window"
}

tour_menu() {
  at="the start-up window's \"Accés principale \""
  local startup menu stop name bx by dx dy screen video vx vy water_window
  startup=$(find_window '^Code$')
  read -r X Y _ _ < <(client_of "$startup")
  startup_click "$main_x" "$main_y"
  poll 150 other_than "$startup" || fail "the menu did not come up"
  menu=$(active)
  for stop in "${stops[@]}"; do
    read -r name bx by dx dy <<<"$stop"
    at="$name"
    screen=$(open_from "$menu" "$bx" "$by")
    sleep 0.5
    no_box
    click "$dx" "$dy"
    poll 150 gone "$screen" || fail "the door of $name did not close it"
  done
  for video in "${videos[@]}"; do
    read -r vx vy <<<"$video"
    at="the video of $vx,$vy"
    video=$(open_from "$menu" "$vx" "$vy")
    sleep 1
    no_box
    close_box "$video"
  done
  at="the hub and its water-cycle window"
  screen=$(open_from "$menu" "${hub[@]}")
  sleep 0.5
  click "${water[@]}"
  poll 200 water_window_settled || fail "no water-cycle window"
  sleep 1
  no_box
  close_box "$water_window"
  click "${hub_door[@]}"
  poll 150 gone "$screen" || fail "the hub's door did not close it"
  at="the menu's door"
  click "${menu_door[@]}"
  poll 150 gone "$menu" || fail "the menu's door did not close it"
}

tour_editor() {
  local name=Soak$1 question
  at="the editor: $name added"
  startup_click "$cover_x" "$cover_y"
  startup_click "$add_x" "$buttons_y"
  type_into "$name_x" "$name_y" "$name"
  type_into "$password_x" "$password_y" "pw$1-soak"
  type_into "$confirm_x" "$confirm_y" "pw$1-soak"
  startup_click "$save_x" "$buttons_y"
  poll 100 has_account "$name" || fail "the account $name was not saved"
  no_box
  at="the editor: $name deleted"
  startup_click "$delete_x" "$buttons_y"
  poll 100 find_window '^Confirm Delete$' || fail "no question before the delete"
  question=$(find_window '^Confirm Delete$')
  xdotool windowactivate --sync "$question" key Return 2>/dev/null || xdotool key Return
  poll 100 lacks_account "$name" || fail "the account $name was not deleted"
}

# --- samples: kilobytes and counts
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}
rss_of() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
sample() {
  local helper helpers=0 count=0
  for helper in $(descendants "$program"); do
    helpers=$((helpers + $(rss_of "$helper")))
    count=$((count + 1))
  done
  echo "$(rss_of "$program") $helpers $count $(find "/proc/$program/fd" -mindepth 1 | wc -l)"
}
pooled_threads() { cat /proc/"$program"/task/*/comm 2>/dev/null | grep -c -x 'Thread (pooled)' || true; }
no_pooled_threads() { (($(pooled_threads) == 0)); }
# The program's file descriptors once its pooled threads have ended.
quiet_fds() {
  poll 600 no_pooled_threads || fail "Qt's pooled threads do not end"
  find "/proc/$program/fd" -mindepth 1 | wc -l
}
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }

app_copy "$app" "$work/app"
"$work/app/ykt" >"$work/ykt.log" 2>&1 &
program=$!
round=0 at="start"
poll 150 find_window '^Code$' || fail "no start-up window"
sleep 1
echo "round  program MB  helpers MB (count)  fds (pooled threads)  memory growth since round 3, per round"
for ((round = 1; round <= rounds; round++)); do
  tour_menu
  tour_editor "$round"
  no_box
  sleep 1
  read -r rss helpers count fds < <(sample)
  total=$((rss + helpers))
  ((round <= 3)) || echo "$round $total" >>"$work/totals"
  line=$(printf "%5d  %10s  %10s (%d)  %4d (%d)" "$round" "$(mb "$rss")" "$(mb "$helpers")" "$count" "$fds" \
    "$(pooled_threads)")
  if ((round > 3)); then
    line+=$(printf "  %+.2f MB" "$(awk -v d=$((total - base_total)) -v n=$((round - 3)) 'BEGIN {print d / 1024 / n}')")
  fi
  echo "$line"
  if ((round == 3)); then
    base_total=$total base_fds=$(quiet_fds)
    echo "      after round 3, pooled threads ended: $base_fds file descriptors"
  fi
done
if ((rounds > 3)); then
  fds=$(quiet_fds)
  echo "after $rounds rounds: memory $(mb $((total - base_total))) MB more than after round 3" \
    "($(awk -v d=$((total - base_total)) -v n=$((rounds - 3)) 'BEGIN {printf "%.2f", d / 1024 / n}') MB per round)," \
    "file descriptors $((fds - base_fds)) more (pooled threads ended)"
  # Memory comes back in steps now and then, tens of MB at once: the trend
  # over the rounds after the third, and the floor, which a leak would raise.
  awk '{n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2; v[n] = $2}
       END {if (n < 2) exit
            printf "memory trend over rounds 4 to %d: %+.3f MB per round\n", $1, (n * sxy - sx * sy) / (n * sxx - sx * sx) / 1024
            k = n < 20 ? int(n / 2) : 10; a = v[1]; b = v[n]
            for (i = 1; i <= k; i++) { if (v[i] < a) a = v[i]; if (v[n + 1 - i] < b) b = v[n + 1 - i] }
            printf "lowest memory of rounds 4 to %d: %.1f MB; of the last %d rounds: %.1f MB (%+.1f MB)\n", 3 + k, a / 1024, k, b / 1024, (b - a) / 1024}' \
    "$work/totals"
  ((fds <= base_fds)) || fail "file descriptors grew from $base_fds to $fds"
fi
echo "PASS"
