#!/usr/bin/env bash
# Runs clang-tidy over every source of src/, tools/ and tests/ in a build, skipping the files whose
# text, headers and flags are as they were at their last clean run. Takes the build folder, which
# must have been built (the headers of each file come from its build record).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
jobs=${LINT_JOBS:-$(nproc)}
# "file signature" for each file that was clean. It names no folder of the tree, so it is kept with
# the compiler's cache and serves every checkout of the project.
record=${XDG_CACHE_HOME:-$HOME/.cache}/tallowgate
mkdir -p "$record"
passed=$record/lint-passed

# Each project file's hash, then each source's signature: its flags, the settings, and the hashes of
# its own text and of every project header it includes.
signatures() {
  {
    find src tools tests .clang-tidy \( -name '*.h' -o -name '*.cpp' -o -name .clang-tidy \) \
      -type f -print0 | xargs -0 sha1sum | sed 's/^/hash /'
    ninja -C "$build" -t deps | sed 's/^/dep /'
    jq -r '.[] | select(.file | test("/(src|tools|tests)/")) | "unit \(.file)\t\(.command)"' \
      "$build/compile_commands.json"
  } | awk -v root="$PWD/" -v build="$build/" '
    $1 == "hash" { hash[$3] = $2; next }
    $1 == "dep" && /: #deps/ { object = build $2; sub(/:$/, "", object); next }
    $1 == "dep" && $2 ~ /^\.\.\/\.\.\/(src|tools|tests)\// {
      path = substr($2, 7); deps[object] = deps[object] " " hash[path]; next }
    $1 == "unit" {
      sub(/^unit /, ""); split($0, part, "\t"); file = substr(part[1], length(root) + 1)
      if (file in seen) next
      seen[file] = 1
      object = part[2]
      sub(/.* -o /, "", object); sub(/ .*/, "", object); object = build object
      if (!(object in deps)) { print file "\tunbuilt"; next }
      # Without where the tree lies, so that the record holds in a copy of the tree elsewhere.
      command = ""
      for (rest = part[2]; (at = index(rest, root)) > 0; rest = substr(rest, at + length(root)))
        command = command substr(rest, 1, at - 1)
      command = command rest
      print file "\t" hash[".clang-tidy"] " " hash[file] deps[object] " " command
    }'
}

# A file that is not built yet has no signature, so is linted every time.
lint_one() {
  local file=$1 signature=$2 output
  if output=$(clang-tidy-16 -p "$build" --quiet "$file" 2>&1); then
    [ "$signature" = unbuilt ] || printf '%s %s\n' "$file" "$signature" >>"$passed_new"
  else
    grep -v 'warnings\? generated\.$' <<<"$output"
    return 1
  fi
}
export -f lint_one
export build passed

[ -f "$passed" ] || : >"$passed"
# Another checkout may be linting at the same time: each run writes its own list.
passed_new=$(mktemp "$passed.XXXXXX")
export passed_new
stale=()
while IFS=$'\t' read -r file signature; do
  [ "$signature" = unbuilt ] || signature=$(sha1sum <<<"$signature" | cut -c1-40)
  if grep -qxF "$file $signature" "$passed"; then
    echo "$file $signature" >>"$passed_new"
  else
    stale+=("$file" "$signature")
  fi
done < <(signatures)

echo "clang-tidy: $((${#stale[@]} / 2)) files changed since their last clean run"
status=0
if [ ${#stale[@]} -gt 0 ]; then
  printf '%s\0' "${stale[@]}" | xargs -0 -n 2 -P "$jobs" bash -c 'lint_one "$@"' _ || status=1
fi
mv "$passed_new" "$passed"
exit $status
