#!/usr/bin/env bash
# Plays every stage with a typical player on normal as usual, without each tower kind of its world,
# with only that kind, and with each branch always taken, and prints the table of docs/campaign.md.
# Takes the seeds, 1 and 2 unless given. JOBS battles run at once, 4 unless given. The battles'
# outcomes are kept in build/kinds/, one file to a seed; with --table first, it only prints the
# table of those that were kept.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/battles.sh
read_arguments "$@"
mkdir -p build/kinds

# SEED WORLD STAGE WAY: one line, "WAY WORLD STAGE OUTCOME", the outcome being the lives left after
# a victory, or else how it ended.
battle() {
  local seed=$1 world=$2 stage=$3 way=$4 extra=() all="kinds_$2"
  case $way in
    without-*) extra=(--without "${way#without-}") ;;
    only-*) # The world's other three kinds.
      extra=(--without "$(tr ' ' '\n' <<<"${!all}" | grep -vx "${way#only-}" | paste -sd,)") ;;
    *=*) extra=(--branch "$way") ;;
  esac
  local outcome
  outcome=$(build/release/playtest battle --seed "$seed" --world "$world" --stage "$stage" \
    --progress typical --level normal "${extra[@]}" 2>/dev/null | tail -n 1 | read_outcome)
  echo "$way $world $stage $outcome"
}
export -f battle

for seed in "${seeds[@]}"; do
  ((play)) || break
  for world in 1 2; do
    for stage in {1..20}; do
      echo "$seed $world $stage usual"
      all="kinds_$world"
      for kind in ${!all}; do
        for way in "without-$kind" "only-$kind" "$kind=1" "$kind=2"; do
          echo "$seed $world $stage $way"
        done
      done
    done
  done | play_all 4 >"build/kinds/seed-$seed.txt"
done

# A way costs a stage clearly when the stage is lost on any seed, or when on average over the
# seeds it leaves three lives fewer than usual. It does better when it keeps three more on average.
for seed in "${seeds[@]}"; do cat "build/kinds/seed-$seed.txt"; done | awk -v seeds="${#seeds[@]}" '
  { key = $1 SUBSEP $2 SUBSEP $3
    if ($4 ~ /^[0-9]+$/) lives[key] += $4; else lost[key]++
    ways[$2, $1] = 1; stages[$2, $3] = 1 }
  function count(list) { return list == "" ? 0 : split(list, parts, ", ") }
  # The stages of the world that are not in a list.
  function except(w, list,    s, rest) {
    rest = ""
    for (s = 1; s <= 20; ++s)
      if (index(", " list ",", ", " w "-" s ",") == 0 && index(", " list ",", ", " w "-" s " (") == 0)
        rest = rest (rest == "" ? "" : ", ") w "-" s
    return rest == "" ? "none" : rest
  }
  END {
    printf "| world | way | battles lost, of %d | lives left, of %d | clearly worse on | better on |\n", 20 * seeds, 20 * 20 * seeds
    print "|---|---|---|---|---|---|"
    n = split("usual without-archer only-archer archer=1 archer=2 without-guard only-guard guard=1 guard=2 without-wizard only-wizard wizard=1 wizard=2 without-turret only-turret turret=1 turret=2 without-lance only-lance lance=1 lance=2 without-wolf only-wolf wolf=1 wolf=2 without-frost only-frost frost=1 frost=2 without-storm only-storm storm=1 storm=2", order, " ")
    for (w = 1; w <= 2; ++w) for (i = 1; i <= n; ++i) {
      way = order[i]
      if (!((w, way) in ways)) continue
      defeats = 0; total = 0; worse = ""; better = ""
      for (s = 1; s <= 20; ++s) {
        key = way SUBSEP w SUBSEP s; usual = "usual" SUBSEP w SUBSEP s
        if (!((w, s) in stages)) continue
        defeats += lost[key]; total += lives[key]
        if (way == "usual") continue
        if (lost[key] > lost[usual] || (lost[key] == lost[usual] && (lives[usual] - lives[key]) / seeds >= 3))
          worse = worse (worse == "" ? "" : ", ") w "-" s (lost[key] ? " (lost)" : "")
        else if (lost[key] < lost[usual] || (lives[key] - lives[usual]) / seeds >= 3)
          better = better (better == "" ? "" : ", ") w "-" s
      }
      if (count(worse) > 10) worse = "all but " except(w, worse)
      if (count(better) > 10) better = "all but " except(w, better)
      printf "| %d | %s | %d | %d | %s | %s |\n", w, way, defeats, total, worse, better
    }
  }'
