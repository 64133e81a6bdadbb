#!/usr/bin/env bash
# The kill monkey takes the other parties' records of a moment from the data folder that a kill left, where the kill
# came within a call that may write to them, before the call's own record (tools/soak/kill_runner.py, `parties_of`):
# it reads them as the driver's `held` takes them, every table of the device's file and of the preferences and every
# row of the stand-in server's that names the player, or the start after such a kill equals no moment.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
CONTENT="$(cd "$(dirname "$0")/../../../content" && pwd)" PYTHONPATH="$(dirname "$0")/../../../tools/soak" \
    PYTHONDONTWRITEBYTECODE=1 python3 - "$1" "$work" <<'PYTHON'
import json, os, subprocess, sys
from kill_parties import parties_of

drive, work = sys.argv[1:]
folder = os.path.join(work, "data")
# The game is killed once it has told what it holds: the driver plays no frame while it waits for its next command.
game = subprocess.Popen([drive, "--data-dir", folder, "--now", "2026-12-28T09:00:00Z", "--seed", "3"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
game.stdin.write("skip-tutorial\nsettle\nwait 3\nheld\n")
game.stdin.flush()
held = json.loads(game.stdout.readline())["parties"]
game.kill()
game.wait()
read = parties_of(folder)
tables = sorted(set(held) | set(read))
differing = [table for table in tables
             if sorted(map(json.dumps, held.get(table, []))) != sorted(map(json.dumps, read.get(table, [])))]
if "preferences.db/preferences" not in held or differing:
    sys.exit(f"the data folder's records read otherwise than the driver's: {differing} of {tables}")
PYTHON
