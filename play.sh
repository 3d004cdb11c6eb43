#!/usr/bin/env bash
# Installs what is missing, builds what is stale and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_missing "${GAME_PACKAGES[@]}"
build release tallowgate baked
exec build/release/tallowgate
