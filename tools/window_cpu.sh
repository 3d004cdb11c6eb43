#!/usr/bin/env bash
# Opens the game in a virtual display with a window manager, and tells how much processor time and
# memory it takes on the still title screen, minimised, and restored again.
# Usage: tools/window_cpu.sh [DISPLAY_NUMBER]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing xvfb twm xfonts-base xfonts-75dpi xdotool
display=":${1:-77}"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display twm >/dev/null 2>&1 &
manager=$!
home=$(mktemp -d)
DISPLAY=$display HOME=$home build/release/tallowgate >"$home/log" 2>&1 &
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

sleep 10
measure "title, still"
window=$(DISPLAY=$display xdotool search --pid "$game" | tail -1)
DISPLAY=$display xdotool windowminimize "$window"
sleep 2
measure "minimised"
DISPLAY=$display xdotool windowmap "$window"
sleep 2
measure "restored"
grep "first frame" "$home/log" || true
kill "$game" "$manager" "$xvfb"
rm -rf "$home"
