# An order that the backend leaves on the device goes only with the save that holds what it ordered. The backend resets
# the tower's first isle while the save store is locked by another hand, so that the save which holds the isle started
# afresh cannot be written, and the game is killed: the next start finds the order and starts the isle afresh again,
# and once that save is on disk the order is gone.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z --seed 3 >/dev/null <<END
skip-tutorial
open Kivo/UIPanel_TumlinsTower
wait 4
press Level1/Island
settle
press btn_Collect
settle
expect /area "Level_Event_Tower_1"
tap-each Event_Moonstone 0.5
tap-each Event_Moonstone_2 0.5
wait 2
expect /tower/scores/0 8
press EventExit
settle
expect /area Level_Home
save
END
PYTHONDONTWRITEBYTECODE=1 exec python3 - "$1" "$work" <<'PYTHON'
import json, sqlite3, subprocess, sys

drive, work = sys.argv[1:]
NOW = "2026-12-29T11:00:00Z"


def order():
    with sqlite3.connect(f"{work}/device.db", timeout=30) as database:
        return database.execute("SELECT value FROM entries WHERE key = 'resetData_tower2' AND collection IS NOT 'playerKeyIndex'").fetchall()


def score(lines="wait 2"):
    shown = subprocess.run([drive, "--data-dir", work, "--now", NOW], input=f"{lines}\nshow /tower/scores/0\n",
                           text=True, check=True, stdout=subprocess.PIPE).stdout
    return json.loads(shown.splitlines()[-1])


game = subprocess.Popen([drive, "--data-dir", work, "--now", NOW], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        text=True)
game.stdin.write("wait 2\nshow /tower/scores/0\n")
game.stdin.flush()
before = json.loads(game.stdout.readline())
locked = sqlite3.connect(f"{work}/md_db.db", isolation_level=None, timeout=30)
locked.execute("BEGIN EXCLUSIVE")
game.stdin.write("sdk message resetData_tower2 [1]\nwait 2\nshow /tower/scores/0\nwait 100\n")
game.stdin.flush()
reset = json.loads(game.stdout.readline())
game.kill()
game.wait()
locked.execute("ROLLBACK")
locked.close()
if before != 8 or reset != 0:
    sys.exit(f"the first isle held {before}, and {reset} after the backend's reset")
if not order():
    sys.exit("the tower's reset order was deleted before the save that holds the isle started afresh")
after = score()
if after != 0:
    sys.exit(f"the start after the kill lost the tower's reset: the first isle holds {after}")
if order():
    sys.exit(f"the order stays after the save that holds the isle started afresh: {order()}")
PYTHON
