#!/usr/bin/env bash
# Builds everything and runs the unit tests, the content check and the play scripts. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release
ctest --preset release -j"$(nproc)" "$@"
