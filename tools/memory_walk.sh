#!/usr/bin/env bash
# Opens the game in a virtual display on a save that has played the whole campaign, and walks from
# the title through the map, the board of stage 2-20, that battle, and the battle zoomed in as far
# as it goes. After each step it tells how much memory the game holds and the most that it held
# since the step before.
# Usage: tools/memory_walk.sh [DISPLAY_NUMBER]; GAME=PATH measures another build of the game, and
# SAVE=FILE starts from that prefs.sqlite instead of playing the campaign for one.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing xvfb xdotool
game_binary=${GAME:-build/release/tallowgate}
display=":${1:-78}"
home=$(mktemp -d)
save="$home/.local/share/Wardenlight/Tallowgate"
mkdir -p "$save"
if [[ -n ${SAVE:-} ]]; then
  cp "$SAVE" "$save/prefs.sqlite"
else
  build/release/playtest campaign --seed 1 --save "$save" >/dev/null
fi

Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display HOME=$home "$game_binary" >"$home/log" 2>&1 &
game=$!

# The memory now and the peak since the last reading, which it then sets back.
measure() {
  sleep "$2"
  echo "$1: $(awk '/VmRSS/ {now = int($2 / 1024)} /VmHWM/ {most = int($2 / 1024)}
    END {print now " MB resident, at most " most}' "/proc/$game/status")"
  echo 5 >"/proc/$game/clear_refs"
}
tap() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }

measure "title (since launch)" 6
tap 640 640 # Play
measure "the map" 5
tap 1068 418 # stage 20
measure "its board" 5
tap 870 580 # its Play
measure "the battle" 7
tap 640 507 # the new enemy's board: Continue
sleep 1
DISPLAY=$display xdotool mousemove 640 360
for _ in 1 2 3 4 5 6 7 8; do
  DISPLAY=$display xdotool click 4
  sleep 0.1
done
measure "zoomed in" 4
kill "$game"
wait "$game" || true
kill "$xvfb"
rm -rf "$home"
