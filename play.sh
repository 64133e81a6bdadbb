#!/usr/bin/env bash
# Builds the game and starts it. The options are the game's own: see ./play.sh --help
set -euo pipefail
root=$(dirname "$0")
# The options are told at once, before any build: the same lines as the game's own --help.
for word in "$@"; do
    if [[ $word == --help ]]; then
        cat <<'HELP'
Usage: tumlins [options]
  --data-dir DIR     saves, preferences and the log
  --backend FILE     the local backend's database; players may share one
  --content DIR      the game's content
  --size WxH         the size of the picture (1280x720)
  --developer        the developer console and tools
  --now ISO-8601     the clock's time at the start, which runs on from there (the computer's clock)
HELP
        exit 0
    fi
done
"$root/tools/build.sh" release tumlins
exec "$root/build/release/bin/tumlins" "$@"
