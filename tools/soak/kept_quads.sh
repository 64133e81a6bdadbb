#!/usr/bin/env bash
# Stands in for the driver, as a test script's first argument, and has the real renderer draw a frame after each
# command, with each frame painted afresh as well beside the quads kept from the frame drawn before: a quad kept wrongly
# is logged as an error, and the run fails on it, naming the line. Between two frames a script makes many changes at
# once, far more than a window's frame holds, which puts the marks of changed sprites to a harder test.
#   bash tests/play/events/live_event_level.sh tools/soak/kept_quads.sh
#   tools/soak/kept_quads.sh [DRIVER OPTIONS] [SCRIPT.play]
# KEPT_QUADS_DRIVER is the driver run, build/release/bin/tumlins-drive without it.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
drive=${KEPT_QUADS_DRIVER:-$root/build/release/bin/tumlins-drive}
export TUMLINS_CHECK_KEPT_QUADS=1
export TUMLINS_CHECK_SAVES=${TUMLINS_CHECK_SAVES:-log}
args=("$@")
script=/dev/stdin
if ((${#args[@]})) && [[ ${args[-1]} == *.play ]]; then
    script=${args[-1]}
    unset 'args[-1]'
fi
frame=$(mktemp --suffix .png)
trap 'rm -f "$frame"' EXIT
# Line by line, so that a script that waits for an answer before it writes on gets it.
while IFS= read -r line || [[ -n $line ]]; do
    printf '%s\n' "$line"
    [[ $line =~ ^[[:space:]]*[a-z] ]] && printf 'shot %s\n' "$frame"
done <"$script" | "$drive" "${args[@]}"
