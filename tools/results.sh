#!/usr/bin/env bash
# Plays every stage in five ways and prints the table of docs/campaign.md. Takes a seed, 1 unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
export seed=${1:-1}

# WORLD STAGE PLAYER PROGRESS LEVEL: the lives left after a victory, or else how it ended.
battle() {
  build/release/playtest battle --seed "$seed" --world "$1" --stage "$2" --player "$3" \
    --progress "$4" --level "$5" 2>/dev/null |
    sed -E 's/.*"result":"victory".*"lives":([0-9]+).*/\1/; s/.*"result":"([a-z]+)".*/\1/'
}

row() {
  local line="| $1-$2 |" way
  for way in "idle typical normal" "skilled typical normal" "skilled full "{normal,hell,nightmare}; do
    line+=" $(battle "$1" "$2" $way) |"
  done
  echo "$line"
}
export -f battle row

echo '| stage | idle | typical | full | full, hell | full, nightmare |'
echo '|---|---|---|---|---|---|'
echo {1,2}\ {1..20} | xargs -n 2 -P "$(nproc)" bash -c 'row "$@"' row | sort -V
