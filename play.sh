#!/usr/bin/env bash
# Builds the game and starts it. The options are the game's own: see ./play.sh --help
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release tumlins
exec "$root/build/release/bin/tumlins" "$@"
