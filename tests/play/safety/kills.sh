# The game is killed at random instants of play and saving. Each next start has the camp and the creatures of the last
# save that had finished, or of the one under way. A second argument is the number of kills.
exec python3 - "$1" "${2:-10}" <<'PYTHON'
import json, random, subprocess, sys, tempfile, threading, time

drive, kills = sys.argv[1], int(sys.argv[2])
PLANT, CREATURE = "Green_Tree_1", "Dragon_Crimson_1_Root"
ROUND = f"fill {PLANT} 1\nfill {CREATURE} 1\ngive gems 1\nwait 0.1\nsave\nshow /balances/gems\n"
KILLS_A_CAMP, ROUNDS_A_RUN = 5, 12


def rounds_kept(command):
    state = json.loads(subprocess.run(command, input="state\n", text=True, stdout=subprocess.PIPE, check=True).stdout)
    return [state["counts"].get(PLANT, 0), state["counts"].get(CREATURE, 0), state["balances"]["gems"]]


def play_until_killed(command):
    game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    game.stdin.write("show /area\n" + ROUND * ROUNDS_A_RUN)
    game.stdin.flush()
    game.stdout.readline()
    began = time.monotonic()
    game.stdout.readline()
    threading.Timer(random.uniform(0, 4) * (time.monotonic() - began), game.kill).start()
    finished = 1 + len(game.stdout.readlines())
    game.wait()
    return finished


for first in range(0, kills, KILLS_A_CAMP):
    with tempfile.TemporaryDirectory() as folder:
        command = [drive, "--data-dir", folder]
        subprocess.run(command, input="skip-tutorial\nunfog\nheal\nclear\nwait 5\n", text=True, check=True)
        before = rounds_kept(command)
        for kill in range(first, min(first + KILLS_A_CAMP, kills)):
            finished = play_until_killed(command)
            after = rounds_kept(command)
            gained = [new - old for new, old in zip(after, before)]
            if any(count not in (finished, finished + 1) for count in gained):
                sys.exit(f"kill {kill}: {finished} saves had finished, but plants, creatures and gems grew by {gained}")
            before = after
PYTHON
