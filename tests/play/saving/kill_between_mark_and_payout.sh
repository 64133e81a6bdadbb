# The game is killed a second after a claim whose mark another store keeps as well (the key/value store, the cloud): the
# next start has the mark and what it gave together, or neither.
exec python3 - "$1" "$(dirname "$0")/../camp_popups.bash" <<'PYTHON'
import json, subprocess, sys, tempfile

drive = sys.argv[1]
NOW = "2027-01-01T20:30:00Z"
CLOSE_NEWCOMER = subprocess.run(["bash", "-c", '. "$0"; printf "%s\\n" "$close_newcomer_gift"', sys.argv[2]],
                                text=True, check=True, stdout=subprocess.PIPE).stdout
WIN_FIRST_LEVEL = ("skip-tutorial\nenter Level_1_1\npress GuidedControl\nwait 1\nmerge-all PlainGrass 3\n"
                   "merge-all ElderStatue_Broken_Root 3\nwait 30\nenter Level_Home\nwait 2\nsettle\n" + CLOSE_NEWCOMER)
OPEN_WEEK = "settle\npress LogInReward\nwait 2\n"

# Each case: the camp it starts from, the claim, and the parts of the state that the mark and its payout show.
CASES = {
    "the new player's sign-in day": (
        WIN_FIRST_LEVEL, OPEN_WEEK + "press LogIn/Actions/Collect\n", ["/gifts/freshman/days", "/balances/gems"]),
    "the new player's energy day": (
        WIN_FIRST_LEVEL, OPEN_WEEK + "press Tab1\nwait 1\npress Energy/Actions/Collect\n",
        ["/gifts/freshman/energy_days", "/gifts/freshman/energy_seconds"]),
}


def part(state, pointer):
    for key in pointer.strip("/").split("/"):
        state = state[key]
    return state


def parts(data, pointers):
    text = subprocess.run([drive, "--data-dir", data, "--now", NOW], input="state\n", text=True, check=True,
                          stdout=subprocess.PIPE).stdout
    state = json.loads(text.splitlines()[-1])
    return [part(state, pointer) for pointer in pointers]


def claim(data, action, pointers):
    game = subprocess.Popen([drive, "--data-dir", data, "--now", NOW], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True)
    game.stdin.write(action + "".join(f"show {pointer}\n" for pointer in pointers) + "wait 1\nshow /area\nwait 100\n")
    game.stdin.flush()
    shown = [json.loads(game.stdout.readline()) for _ in pointers]
    game.stdout.readline()
    game.kill()
    game.wait()
    return shown


failures = []
for name, (setup, action, pointers) in CASES.items():
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([drive, "--data-dir", data, "--now", NOW], input=setup, text=True, check=True,
                       stdout=subprocess.DEVNULL)
        before = parts(data, pointers)
        claimed = claim(data, action, pointers)
        after = parts(data, pointers)
        if claimed == before:
            failures.append(f"{name}: the claim changed nothing")
        elif after not in (before, claimed):
            failures.append(f"{name}: before {before}, at the claim {claimed}, after the kill {after}")
sys.exit("\n".join(failures) or None)
PYTHON
