# A new player follows the first lessons with playing commands only, and the game is killed 10 s after each turn of the
# road. Every next start has the camp, the creatures, the balances and the lesson of the kill: a lesson never stands
# ahead of the camp it is taught on, and the road goes on from there.
exec python3 - "$1" <<'PYTHON'
import json, re, subprocess, sys, tempfile

drive = sys.argv[1]
LAST_TURN = "Tome_Essence"
SECONDS_OF_SAVING = 3
LESSON_MOVES = {
    "SD_DragonEggs": "drag 6 25 7 25",
    "Tip_EvilFog": "tap 5 28",
    "SD_VorivStep1": "drag 6 26 6 27",
    "SD_VorivStep2": "drag 6 27 6 28",
}


class Game:
    def __init__(self, data):
        self.process = subprocess.Popen([drive, "--data-dir", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)

    def look(self, commands=""):
        self.process.stdin.write(commands + "state\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit(f"the game stopped after {commands!r}")
        return json.loads(line)

    def kill(self):
        self.process.kill()
        self.process.wait()


def kept(state):
    return {"counts": state["counts"], "balances": state["balances"],
            "creatures": sorted(state["creatures"]["names"]), "tutorial": state["tutorial"]}


def cells(state, name):
    return [object["cell"] for object in state["objects"] if object["name"] == name and not object["dead"]]


def move(state):
    pressable = state["pressable"]
    if any(path.endswith("/TipNext") for path in pressable):
        return "press TipNext\n"
    tutor = [path for path in pressable if re.search(r"TutorUIPanel/[A-Za-z]+$", path)]
    if tutor:
        return f"press {tutor[0].split('TutorUIPanel/')[1]}\n"
    if state["tutorial"] in LESSON_MOVES:
        return LESSON_MOVES[state["tutorial"]] + "\n"
    if state["tutorial"] == "Tome_Essence" and cells(state, "Dreamflower_2"):
        return "doubletap {} {}\n".format(*cells(state, "Dreamflower_2")[0])
    # The follow arrow points the way, and the back key leaves it standing.
    if [panel for panel in state["panels"] if panel != "Kivo/FollowArrow"]:
        return "back\n"
    if state["fogged"].get("A0") and state["power"] >= 1:
        return "tap 5 28\nwait 2\n"
    for name in ("Dragon_Grass_0", "Dragon_Crimson_0", "PlainGrass", "Dreamflower_1"):
        found = cells(state, name)
        if len(found) >= 3:
            return "drag {} {} {} {}\n".format(*found[1], *found[0])
    return "wait 5\n"


with tempfile.TemporaryDirectory() as data:
    game = Game(data)
    state = game.look("wait 6\n")
    turn = state["tutorial"]
    turns = []
    for moves in range(300):
        state = game.look(move(state) + "wait 1.5\n")
        if state["tutorial"] == turn or state["tutorial"] is None:
            continue
        turn = state["tutorial"]
        turns.append(turn)
        # A change is saved within 2 s of it, such as what a creature harvests at its own pace: the next start has the
        # camp of some moment in the last seconds before the kill, each one whole.
        game.look(f"wait {10 - SECONDS_OF_SAVING}\n")
        lately = [kept(game.look("wait 0.1\n")) for _ in range(int(SECONDS_OF_SAVING * 10))]
        game.kill()
        game = Game(data)
        state = game.look("wait 6\n")
        if kept(state) not in lately:
            game.kill()
            sys.exit(f"killed 10 s into {turn}:\n  at the kill {json.dumps(lately[-1])}\n  restarted  {json.dumps(kept(state))}")
        if turn == LAST_TURN:
            break
    else:
        sys.exit(f"the road never reached {LAST_TURN}, only {turns}")
    game.kill()
    print("killed 10 s into each of", " ".join(turns))
PYTHON
