#!/bin/sh
# Times headless autoplay of every shipped level and reports game seconds per wall
# second (goal: at least 5000 on one core). Use a Release build:
#
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel --target kestrun
#   bench/autoplay/run.sh build-rel [runs] [mode]
set -eu
build=${1:?usage: run.sh BUILD_DIR [runs] [right|wrong|random]}
runs=${2:-5}
mode=${3:-right}
here=$(cd "$(dirname "$0")" && pwd)
resources="$here/../../Resources"
kestrun="$build/app/kestrun"
[ -x "$kestrun" ] || { echo "run.sh: no kestrun in $build/app" >&2; exit 2; }
# One core, as the goal is stated; the services' worker threads share it.
pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c 0"

rates=""
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    summary=$($pin "$kestrun" --headless --autoplay "$mode" --seed 1 --resources "$resources" 2>/dev/null) || {
        echo "run.sh: run $i failed:" >&2
        echo "$summary" >&2
        exit 1
    }
    rate=$(echo "$summary" | sed -n 's/^game seconds per wall second: //p')
    game=$(echo "$summary" | sed -n 's/^game seconds: //p')
    wall=$(echo "$summary" | sed -n 's/^wall seconds: //p')
    echo "run $i: $game game s in $wall wall s = ${rate}x real time"
    rates="$rates $rate"
done
echo "$rates" | tr ' ' '\n' | grep . | sort -n | awk '{ r[NR] = $1 } END {
    printf "autoplay %s, %d runs: median %.0fx, best %.0fx real time\n", "'"$mode"'", NR, r[int((NR + 1) / 2)], r[NR] }'
