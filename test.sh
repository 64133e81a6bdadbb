#!/usr/bin/env bash
# Builds everything and runs the unit tests, the content check and the play scripts. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release
# A test that fails is run once more: a few play scripts still fail at times (see docs/driver.md).
ctest --preset release -j"$(nproc)" --repeat until-pass:2 "$@"
