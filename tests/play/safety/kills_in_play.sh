# The game is killed at random instants of ordinary play: eggs bought and merged into Tumlins, nests bought, a level
# entered and left. After each step the game shows its balances beside what they bought; each next start must show one
# of those moments, never the price of something without the thing or the thing without its price. A kill can also fall
# after a step is saved and before its moment is shown, so the moment that the same play, left to run, shows next counts
# too: the driver plays the same input alike, so a copy of the camp played without a kill says what that would be. That
# copy must play every step, and tells how long the play lasts: each kill falls inside it, while a step is under way. A
# second argument is the number of kills.
exec python3 - "$1" "${2:-6}" <<'PYTHON'
import json, random, shutil, subprocess, sys, tempfile, threading, time

drive, kills = sys.argv[1], int(sys.argv[2])
# A camp's shop sells three nests in all: each play buys one.
KILLS_A_CAMP = 3
LOOK = "state\n"
# Each round starts on the next day, so that the energy for its level is back.
NEXT_DAY = "away 90000\nwait 1\n" + LOOK
BUY_EGG = "press UberShopButton\nwait 1\npress TabEggs\npress Dragon_Grass_0\nwait 0.5\nback\nwait 0.5\n" + LOOK
BUY_NEST = ("press UberShopButton\nwait 1\npress TabChests\npress Dragon_Grass_Nest\nwait 1\npress Confirm\nwait 1\n"
            "back\nwait 0.5\n" + LOOK)
LEVEL = "press ChooseLevel\nwait 3\npress Level1\nwait 1\npress Play\nwait 3\n" + LOOK + "enter Level_Home\n" + LOOK
ROUND = NEXT_DAY + BUY_EGG * 3 + "merge-all Dragon_Grass_0 3\nwait 2\n" + LOOK + LEVEL
PLAY = ROUND + BUY_NEST + ROUND * 2

def moment(line):
    state = json.loads(line)
    counts, balances = state["counts"], state["balances"]
    # What was paid, and what it bought: eggs, whether or not they have hatched yet, and nests.
    return (balances["emblems"], balances["gems"],
            counts.get("Dragon_Grass_0", 0) + 3 * counts.get("Dragon_Grass_1_Root", 0),
            counts.get("Dragon_Grass_Nest", 0), tuple(sorted(state["creatures"]["names"])))


def camp_moment(command):
    line = subprocess.run(command, input="enter Level_Home\n" + LOOK, text=True, stdout=subprocess.PIPE,
                          check=True).stdout
    return moment(line)


def play_until_killed(command, after):
    """The moments shown before the kill, or None when the play ended before it."""
    game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    threading.Timer(after, game.kill).start()
    game.stdin.write(PLAY)
    game.stdin.flush()
    # A kill can cut the last line short; what it had begun to show was never shown.
    shown = [moment(line) for line in game.stdout if line.startswith("{") and line.endswith("\n")]
    return shown if game.wait() == -9 else None


def played_through(command, folder):
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        line_command = [copy if part == folder else part for part in command]
        started = time.monotonic()
        run = subprocess.run(line_command, input=PLAY, text=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        lasted = time.monotonic() - started
        if run.returncode != 0:
            sys.exit(f"the play did not go through:\n{run.stderr[-2000:]}")
        return [moment(line) for line in run.stdout.splitlines() if line.startswith("{")], lasted


random.seed(int(time.time()))
mid_step = 0
for first in range(0, kills, KILLS_A_CAMP):
    with tempfile.TemporaryDirectory() as folder:
        command = [drive, "--data-dir", folder]
        subprocess.run(command, input="skip-tutorial\nclear\ngive emblems 2000\ngive gems 2000\nwait 3\n", text=True,
                       check=True, stdout=subprocess.DEVNULL)
        last = camp_moment(command)
        for kill in range(first, min(first + KILLS_A_CAMP, kills)):
            whole, lasted = played_through(command, folder)
            # A play that runs faster than its copy ends before the kill: it is played again, killed sooner.
            for share in (0.9, 0.6, 0.3):
                shown = play_until_killed(command, random.uniform(0.05, share) * lasted)
                if shown is not None:
                    break
            else:
                sys.exit(f"kill {kill}: the play ended each time before the kill, in less than {lasted:.1f} s")
            now = camp_moment(command)
            allowed = [last] + shown + whole[len(shown):len(shown) + 1]
            if now not in allowed:
                sys.exit(f"kill {kill}: the start shows {now}, which play never showed: {allowed}")
            mid_step += 0 < len(shown) < len(whole)
            last = now
print(f"{kills} kills during play, {mid_step} of them after its first step and before its last")
PYTHON
