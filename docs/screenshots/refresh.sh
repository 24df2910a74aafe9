#!/bin/sh
# Draws the README's screenshots with the game itself, offscreen: the bot plays
# every level (wrong first, then right) and each level's moments at rest are
# tiled into one contact sheet (menu, each stage's options, the game over, the
# continue offer, the win).
#   docs/screenshots/refresh.sh BUILD_DIR
set -eu
build=${1:?usage: refresh.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$build/app/kestrun" --contact-sheets "$here" --seed 1 \
    --resources "$here/../../Resources"
