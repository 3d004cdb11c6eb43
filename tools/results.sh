#!/usr/bin/env bash
# Plays every stage in five ways and prints the table of docs/campaign.md. Takes a seed, 1 unless
# given. JOBS battles run at once, every core unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
export seed=${1:-1}
jobs=${JOBS:-$(nproc)}

# WORLD STAGE PLAYER PROGRESS LEVEL: the battle's line of JSON.
battle() {
  build/release/playtest battle --seed "$seed" --world "$1" --stage "$2" --player "$3" \
    --progress "$4" --level "$5" 2>/dev/null | tail -n 1
}

# The lives left after a victory, or else how it ended.
outcome() {
  sed -E 's/.*"result":"victory".*"lives":([0-9]+).*/\1/; s/.*"result":"([a-z]+)".*/\1/'
}

# The game minutes, and the towers that stood at the end as "archer 3 (1, 1)": three archers, one
# in each branch.
minutes() { sed -E 's/.*"seconds":([0-9]+).*/\1/' | awk '{ printf "%.1f", $1 / 60 }'; }
standing() {
  sed -E 's/.*"standing":\{([^}]*)\}.*/\1/; s/"//g; s/,/ /g' | tr ' ' '\n' | awk -F: '
    { n = split($1, part, "."); if (n == 1) { order[++kinds] = $1; count[$1] = $2 }
      else branch[part[1], part[2]] = $2 }
    END { for (i = 1; i <= kinds; ++i) { k = order[i]
            printf "%s%s %d (%d, %d)", (i > 1 ? ", " : ""), k, count[k], branch[k, 1], branch[k, 2] } }'
}

row() {
  local line="| $1-$2 |" way typical
  line+=" $(battle "$1" "$2" idle typical normal | outcome) |"
  typical=$(battle "$1" "$2" skilled typical normal)
  line+=" $(outcome <<<"$typical") | $(minutes <<<"$typical") |"
  for way in "skilled full "{normal,hell,nightmare}; do
    line+=" $(battle "$1" "$2" $way | outcome) |"
  done
  echo "$line $(standing <<<"$typical") |"
}
export -f battle outcome minutes standing row

echo '| stage | idle | typical | minutes | full | full, hell | full, nightmare | typical built |'
echo '|---|---|---|---|---|---|---|---|'
echo {1,2}\ {1..20} | xargs -n 2 -P "$jobs" bash -c 'row "$@"' row | sort -V
