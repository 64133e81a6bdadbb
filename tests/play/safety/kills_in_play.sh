# The game is killed at random instants of ordinary play: eggs bought and merged into Tumlins, nests bought, a level
# entered and left. After each step the game shows its balances beside what they bought; each next start must show one
# of those moments, never the price of something without the thing or the thing without its price. A kill can also fall
# after a step is saved and before its moment is shown, so the moment that the same play, left to run, shows next counts
# too: the driver plays the same input alike, so a copy of the camp played without a kill says what that would be. A
# second argument is the number of kills.
exec python3 - "$1" "${2:-6}" <<'PYTHON'
import json, random, shutil, subprocess, sys, tempfile, threading, time

drive, kills = sys.argv[1], int(sys.argv[2])
KILLS_A_CAMP = 6
LOOK = "state\n"
BUY_EGG = "press UberShopButton\nwait 1\npress TabEggs\npress Dragon_Grass_0\nwait 0.5\nback\nwait 0.5\n" + LOOK
ROUND = (BUY_EGG * 3 + "merge-all Dragon_Grass_0 3\nwait 2\n" + LOOK +
         "press UberShopButton\nwait 1\npress TabChests\npress Dragon_Grass_Nest\nwait 1\npress Confirm\nwait 1\nback\n"
         "wait 0.5\n" + LOOK +
         "press ChooseLevel\nwait 3\npress Level1\nwait 1\npress Play\nwait 3\n" + LOOK + "enter Level_Home\n" + LOOK)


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


def play_until_killed(command):
    game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    game.stdin.write(ROUND * 3)
    game.stdin.flush()
    threading.Timer(random.uniform(1, 12), game.kill).start()
    shown = [moment(line) for line in game.stdout if line.startswith("{")]
    game.wait()
    return shown


def played_through(command, folder):
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        line_command = [copy if part == folder else part for part in command]
        out = subprocess.run(line_command, input=ROUND * 3, text=True, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL).stdout
        return [moment(line) for line in out.splitlines() if line.startswith("{")]


random.seed(int(time.time()))
for first in range(0, kills, KILLS_A_CAMP):
    with tempfile.TemporaryDirectory() as folder:
        command = [drive, "--data-dir", folder]
        subprocess.run(command, input="skip-tutorial\nclear\ngive emblems 2000\ngive gems 2000\nwait 3\n", text=True,
                       check=True, stdout=subprocess.DEVNULL)
        last = camp_moment(command)
        for kill in range(first, min(first + KILLS_A_CAMP, kills)):
            whole = played_through(command, folder)
            shown = play_until_killed(command)
            now = camp_moment(command)
            allowed = [last] + shown + whole[len(shown):len(shown) + 1]
            if now not in allowed:
                sys.exit(f"kill {kill}: the start shows {now}, which play never showed: {allowed}")
            last = now
PYTHON
