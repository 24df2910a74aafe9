#!/bin/sh
# Draws the README's screenshots with the game itself, offscreen, at fixed moments
# of a seeded run (the bot plays up to each moment).
#   docs/screenshots/refresh.sh BUILD_DIR
set -eu
build=${1:?usage: refresh.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
kestrun="$build/app/kestrun"
shoot() {  # file, game seconds, extra flags
    scratch=$(mktemp -d)
    "$kestrun" --screenshot "$here/$1" --at "$2" --seed 1 --data-dir "$scratch" --resources "$here/../../Resources" $3
    rm -rf "$scratch"
}
shoot menu.png 12 ""                       # level 1's story intro has ended; the menu waits for a tap
shoot options.png 13.8 "--autoplay right"  # stage 1's options, just before the bot taps the plank
shoot fail.png 20 "--autoplay wrong"       # the pole was taken: the fail popup
shoot win.png 34.5 "--autoplay right"      # level 1 won
