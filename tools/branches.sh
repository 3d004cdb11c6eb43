#!/usr/bin/env bash
# Plays every stage of a world with each branch of each of its tower kinds always taken, the one
# against the other, by a player who rushes one tower of that kind to its top and into its branch as
# soon as he has one of every kind, and prints the table of docs/campaign.md. Takes the seeds, 1 and
# 2 unless given. WAYS names the players and levels, "typical:normal typical:hell" unless given, and
# KINDS the tower kinds, all eight unless given; JOBS battles run at once, 4 unless given. The
# outcomes are kept in build/branches/, one file to a seed; with --table first, it only prints the
# table of those that were kept.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/battles.sh
read_arguments "$@"
export ways=${WAYS:-typical:normal typical:hell}
mkdir -p build/branches

# SEED PROGRESS:LEVEL WORLD STAGE KIND=BRANCH: one line, "PROGRESS:LEVEL KIND BRANCH WORLD STAGE
# OUTCOME LEVELS", the outcome being the lives left after a victory, or else how it ended, and
# then how many levels of that branch were bought.
battle() {
  local seed=$1 way=$2 world=$3 stage=$4 choice=$5 line outcome built
  line=$(build/release/playtest battle --seed "$seed" --world "$world" --stage "$stage" \
    --progress "${way%:*}" --level "${way#*:}" --branch "$choice" --rush "${choice%=*}" 2>/dev/null | tail -n 1)
  outcome=$(read_outcome <<<"$line")
  built=$(grep -oE '"branch_levels":\{[^}]*\}' <<<"$line" | grep -oE "\"${choice/=/.}\":[0-9]+" | cut -d: -f2 || true)
  echo "$way ${choice%=*} ${choice#*=} $world $stage $outcome ${built:-0}"
}
export -f battle

for seed in "${seeds[@]}"; do
  ((play)) || break
  for way in $ways; do
    for world in 1 2; do
      kinds="kinds_$world"
      kinds=${!kinds}
      for stage in {1..20}; do
        for kind in $kinds; do
          [[ " ${KINDS:-$kinds} " == *" $kind "* ]] || continue
          echo "$seed $way $world $stage $kind=1"
          echo "$seed $way $world $stage $kind=2"
        done
      done
    done
  done | play_all 5 >"build/branches/seed-$seed${KINDS:+-${KINDS// /-}}.txt"
done

# On a stage, one branch is better than its twin when the twin loses it on a seed on which it wins,
# or when it keeps at least two lives more on average over the seeds. A stage on which neither
# branch was bought in any battle shows nothing, and is counted as not reached.
for seed in "${seeds[@]}"; do cat "build/branches/seed-$seed${KINDS:+-${KINDS// /-}}.txt"; done | awk -v seeds="${#seeds[@]}" '
  { key = $1 SUBSEP $2 SUBSEP $4 SUBSEP $5
    if ($6 ~ /^[0-9]+$/) lives[key, $3] += $6; else lost[key, $3]++
    built[key] += $7; seen[key] = 1; ways[$1, $2] = 1; order[$1] = 1 }
  function list(w, stages) { return stages == "" ? "none" : substr(stages, 3) }
  END {
    print "| player, level | kind | lost with 1, 2 | lives with 1, 2 | not reached | 1 better on | 2 better on |"
    print "|---|---|---|---|---|---|---|"
    nk = split("archer guard wizard turret lance wolf frost storm", kinds, " ")
    nw = split(ENVIRON["ways"], wayList, " ")
    for (i = 1; i <= nw; ++i) for (k = 1; k <= nk; ++k) {
      way = wayList[i]; kind = kinds[k]
      if (!((way, kind) in ways)) continue
      w = k <= 4 ? 1 : 2
      l1 = l2 = v1 = v2 = idle = 0; one = two = ""
      for (s = 1; s <= 20; ++s) {
        key = way SUBSEP kind SUBSEP w SUBSEP s
        if (!(key in seen)) continue
        l1 += lost[key, 1]; l2 += lost[key, 2]; v1 += lives[key, 1]; v2 += lives[key, 2]
        if (!built[key]) { ++idle; continue }
        if (lost[key, 1] < lost[key, 2] || (lost[key, 1] == lost[key, 2] && (lives[key, 1] - lives[key, 2]) / seeds >= 2))
          one = one ", " w "-" s (lost[key, 2] ? " (2 lost)" : "")
        else if (lost[key, 2] < lost[key, 1] || (lives[key, 2] - lives[key, 1]) / seeds >= 2)
          two = two ", " w "-" s (lost[key, 1] ? " (1 lost)" : "")
      }
      printf "| %s | %s | %d, %d | %d, %d | %d | %s | %s |\n", way, kind, l1, l2, v1, v2, idle, list(w, one), list(w, two)
    }
  }'
