# What the scripts that play the campaign's stages by the hundred share: their arguments, the tower
# kinds of each world, how a battle's outcome is read, and how the battles are played. Sourced.

export kinds_1="archer guard wizard turret" kinds_2="lance wolf frost storm"

# --table first: only print the table of the outcomes kept. Then the seeds, 1 and 2 unless given.
# Sets play, seeds and jobs (JOBS battles at once, 4 unless given).
read_arguments() {
  play=1
  if [[ ${1:-} == --table ]]; then play=0; shift; fi
  if (($#)); then seeds=("$@"); else seeds=(1 2); fi
  jobs=${JOBS:-4}
}

# The last line of a battle's report, read on the input, as the lives left after a victory, or else
# how it ended.
read_outcome() { sed -E 's/.*"result":"victory".*"lives":([0-9]+).*/\1/; s/.*"result":"([a-z]+)".*/\1/'; }
export -f read_outcome

# Plays the battles that the input names, a line each of FIELDS words, jobs at once, each by the
# exported function `battle`.
play_all() { xargs -n "$1" -P "$jobs" bash -c 'battle "$@"' battle; }
