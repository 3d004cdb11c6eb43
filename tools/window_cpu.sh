#!/usr/bin/env bash
# Opens the game in a virtual display with a window manager, and tells how much processor time and
# memory it takes on the title screen, minimised, restored again, and then, on a save that is past
# the story and the lessons of the first stages, on the map, on a stage's board, in a battle that
# waits for its first wave, and in that battle paused. At the end it tells how many of the frames
# were drawn: a frame that would show just what is shown already is not.
# Usage: tools/window_cpu.sh [DISPLAY_NUMBER]; GAME=PATH measures another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing xvfb twm xfonts-base xfonts-75dpi xdotool
game_binary=${GAME:-build/release/tallowgate}
display=":${1:-77}"
home=$(mktemp -d)
save="$home/.local/share/Wardenlight/Tallowgate"
mkdir -p "$save"
build/release/playtest --save "$save" run - >/dev/null 2>&1 <<'EOF'
save StageCurrent 2
save StarOfStage1Levelnormal 3
save CleanStageMenu1 1
save CleanStageMenu2 1
save CleanStagePlay1 1
save CleanStagePlay2 1
wait 1
EOF

Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display twm >/dev/null 2>&1 &
manager=$!
DISPLAY=$display HOME=$home "$game_binary" >"$home/log" 2>&1 &
game=$!

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
measure() {
  local before after
  before=$(ticks)
  sleep 10
  after=$(ticks)
  echo "$1: $(((after - before) * 10 / $(getconf CLK_TCK)))% of a core," \
    "$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$game/status") MB resident"
}
# Touches a point of the window, in its pixels from the top left, and gives the game time to answer.
tap() {
  DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "$3"
}

sleep 10
measure "title"
window=$(DISPLAY=$display xdotool search --pid "$game" | tail -1)
DISPLAY=$display xdotool windowminimize "$window"
sleep 2
measure "minimised"
DISPLAY=$display xdotool windowmap "$window"
sleep 2
measure "restored"
tap 640 640 4 # Play
measure "the map"
tap 312 540 2 # the second stage
measure "a stage's board over the map"
tap 870 580 8 # its Play
measure "a battle before its first wave"
DISPLAY=$display xdotool key --window "$window" Escape
sleep 2
measure "that battle, paused"
kill "$game"
wait "$game" || true
grep "first frame\|frames were drawn" "$home/log" || true
kill "$manager" "$xvfb"
rm -rf "$home"
