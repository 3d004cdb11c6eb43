#!/usr/bin/env bash
# Fails on an include that points up the layers of src/, or on an outside library's header outside
# src/platform/. The layers, top to bottom: app, screens, combatants, battle, foundation, platform;
# services sits beside screens and is called from it.
set -euo pipefail -o noglob
cd "$(dirname "$0")/.."

# What each layer may include besides itself.
declare -A below=(
  [platform]=""
  [foundation]="platform"
  [battle]="foundation platform"
  [combatants]="battle foundation platform"
  [services]="foundation platform"
  [screens]="services combatants battle foundation platform"
  [app]="screens services combatants battle foundation platform"
)

# The few calls that go up, each confined to .cpp files: "file pattern" "what it may include".
exceptions=(
  "src/battle/controller/*.cpp" "combatants/* screens/*"
  "src/battle/waves/*.cpp" "combatants/* screens/* services/analytics/*"
  "src/battle/placement/*.cpp" "combatants/* screens/tower_menus/*"
  "src/battle/dragdrop/*.cpp" "combatants/* screens/hud/*"
  "src/battle/items/*.cpp" "combatants/* screens/hud/*"
  "src/battle/effects/telepot.cpp" "combatants/allies/ally_controller.h"
  "src/combatants/pets/sylvia.cpp" "screens/hud/hero_ui_element.h"
  "src/foundation/ui/game_layout.cpp" "battle/movement/target_movement.h"
)

# Headers of the libraries that only src/platform/ speaks to.
platform_only='^(SDL2|GL|GLES[23]?|EGL|KHR|sqlite3|SQLiteCpp|curl|box2d|recastnavigation|Detour[A-Za-z]*|Recast[A-Za-z]*|libav[a-z]*|libsw[a-z]*|vorbis)[/.]'

allowed() { # FILE INCLUDE
  local file=$1 include=$2 layer=${1#src/} i pattern
  layer=${layer%%/*}
  local target=${include%%/*}
  [ -n "${below[$target]+set}" ] || return 0 # not a layer: a library or a system header
  [ "$target" = "$layer" ] && return 0
  [[ " ${below[$layer]} " == *" $target "* ]] && return 0
  for ((i = 0; i < ${#exceptions[@]}; i += 2)); do
    [[ $file == ${exceptions[i]} ]] || continue
    for pattern in ${exceptions[i + 1]}; do
      [[ $include == $pattern ]] && return 0
    done
  done
  return 1
}

faults=0
while IFS=: read -r file line include; do
  if [[ $include =~ $platform_only && $file != src/platform/* ]]; then
    echo "$file:$line: only src/platform/ includes <$include>"
    faults=$((faults + 1))
  elif ! allowed "$file" "$include"; then
    layer=${file#src/}
    echo "$file:$line: \"$include\" is above the ${layer%%/*} layer"
    faults=$((faults + 1))
  fi
done < <(find src \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 grep -HnoE '^\s*#\s*include\s*[<"][^">]+' | sed -E 's/#\s*include\s*[<"]//; s/:\s+/:/')

[ $faults = 0 ] || {
  echo "$faults includes against the layers; docs/architecture.md lists the few that may go up." >&2
  exit 1
}
