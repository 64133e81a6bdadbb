# A versus match skipped for gems is charged with its ask, in the save that holds the ask, and settled once by the
# ask's id: a lost answer keeps the charge with the server's skip, at once when the settling gets through and at the
# next start when it does not; an ask that the server never heard gives the gems back at the next start, and the match
# goes on. No start charges or skips twice.
set -euo pipefail
drive=$1
. "$(dirname "$0")/../events/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$drive" game 2026-12-29T10:00:00Z >/dev/null
# The first visit finds a rival; each skip below ends its match, and the search that stays on finds the next one.
drive "$drive" 2026-12-29T10:05:00Z >/dev/null <<END
$(to_versus)
press tipMaskBtn
press tipMaskBtn
press btn_StartSearch
wait 40
END
PYTHONPATH="$repo/tools/soak" PYTHONDONTWRITEBYTECODE=1 python3 - "$drive" "$work" <<'PYTHON'
import json, sqlite3, subprocess, sys
from popups import popup_move

drive, work = sys.argv[1:]
runs = 0


def run(lines):
    """One run of the game, each five minutes after the last began: its popups closed, then the lines; the state
    after each line."""
    global runs
    runs += 1
    game = subprocess.Popen([drive, "--data-dir", f"{work}/game", "--backend", f"{work}/backend.db", "--now",
                             f"2026-12-29T{10 + runs // 12:02}:{runs % 12 * 5:02}:00Z"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)

    def state(line):
        game.stdin.write(line + "\nstate\n")
        game.stdin.flush()
        return json.loads(game.stdout.readline())

    seen = state("wait 8")
    for _ in range(30):
        move = popup_move(seen)
        if move is None:
            break
        seen = state(move)
    states = [state(line) for line in lines]
    game.stdin.close()
    if game.wait() != 0:
        sys.exit(f"the game ended with errors at {lines}")
    return states


def skips():
    with sqlite3.connect(f"{work}/backend.db") as db:
        return db.execute("SELECT skip_times FROM versus_records").fetchone()[0]


def skip(*steer):
    """Skips the running match after the `sdk` words: the gems before and after, and whether the match is over."""
    states = run(["press RightTopGrid/Competition\nwait 2", *(f"sdk {words}" for words in steer),
                  "press btn_Skip\nwait 1\npress Main\nwait 3", "press Close\nwait 40"])
    return states[0]["balances"]["gems"], states[-2]["balances"]["gems"]


def gems_at_a_start():
    return run(["wait 1"])[0]["balances"]["gems"]


def expect(held, told):
    if not held:
        sys.exit(told)


# The answer is lost and settling gets through at once.
before, after = skip("lose pk-skip_match")
expect(after < before, f"a skip whose answer was lost charged nothing: {before} gems, then {after}")
expect(skips() == 1, f"the server counts {skips()} skips, not 1")
expect(gems_at_a_start() == after, f"the start after a settled skip has {gems_at_a_start()} gems, not {after}")

# The answer is lost and so is the settling's, as when the game is killed before either comes: the next start settles
# it, keeping the charge once.
before, after = skip("lose pk-skip_match", "lose pk-skip_match")
expect(after < before, f"a skip whose answer never came charged nothing: {before} gems, then {after}")
expect(skips() == 2, f"the server counts {skips()} skips, not 2")
for start in (1, 2):
    gems = gems_at_a_start()
    expect(gems == after, f"start {start} after a skip that the server made has {gems} gems, not {after}")

# The ask never reaches the server, nor does its settling: the next start gives the gems back.
before, after = skip("fail pk-skip_match", "fail pk-skip_match")
expect(after < before, f"a skip waiting to be settled charged nothing: {before} gems, then {after}")
expect(skips() == 2, f"the server counts {skips()} skips, not 2, after an ask that it never heard")
for start in (1, 2):
    gems = gems_at_a_start()
    expect(gems == before, f"start {start} after a skip that the server never heard has {gems} gems, not {before}")
PYTHON
