#!/usr/bin/env bash
# Builds everything and runs the unit tests, the content check and the play scripts. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
# The tests write saves, logs and pictures: on a disk that is nearly full they fail with "database or disk is full".
free_mb=$(df -Pm . | awk 'NR == 2 { print $4 }')
if [ "${free_mb:-0}" -lt 2048 ]; then
    echo "test.sh: only ${free_mb:-0} MB free on this disk; tests that save will fail with \"database or disk is full\"" >&2
fi
tools/build.sh release
ctest --preset release -j"$(nproc)" "$@"
