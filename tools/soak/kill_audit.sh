#!/usr/bin/env bash
# Kills the game 1 s and 10 s of game time after each action that changes what the player holds or has claimed, and
# compares what a start then shows with what the player held before the action and at the kill. At 1 s the start must
# show what was held at the kill, or for a step of play saved within 2 s (a merge) what was held before it, at 10 s what
# was held at the kill (docs/saving.md: whatever is finished 10 s before a kill is on disk).
#   tools/soak/kill_audit.sh DRIVER [ACTION...] [-j JOBS]
# Without ACTION every action of the list below is played, JOBS (2 without it) at once. It prints one line an action:
# its name, the result at 1 s and at 10 s, and for a result that is not kept or rolled back, the parts that differ. The
# exit status is 1 when a run disagrees at 1 s, loses at 10 s, or an action changed nothing.
#
# What the player holds is the driver's whole state less what only tells the screen or moves on by itself (the frame,
# the camera, the panels and what can be pressed, the floating texts and tips, the objects' list, whose creatures walk,
# and what the creatures are doing but sleeping), beside the store's open orders and the backend's records of claims
# and gifts. Each run starts from a copy of a camp of its own kind; the action's camp is saved before it is played, and
# each start is made at the moment of the kill by the game's clock.
# popup_move comes from tools/soak/popups.py.
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PYTHON'
import concurrent.futures, datetime, json, os, shutil, sqlite3, subprocess, sys, tempfile
from popups import popup_move

args = sys.argv[1:]
jobs = 2
if "-j" in args:
    at = args.index("-j")
    jobs = int(args[at + 1])
    del args[at:at + 2]
drive, chosen = os.path.abspath(args[0]), args[1:]
START = datetime.datetime(2026, 12, 22, 10, 0, 0)

# The kinds of camp, each built once by a run at START and played from the moment beside it: a camp of 26 Tumlin
# Power with a level won and money, in the holiday week, which opens the merge garden, the holiday party and the live
# events; the same camp grown past 40 Tumlin Power and back after a month away, which the come-back gift welcomes; and
# a new camp whose first Tumlin has worked itself to sleep.
RICH = """skip-tutorial
enter Level_1_2
press ToWinPanel/Card
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30
settle
enter Level_Home
unfog
clear
fill Dragon_Grass_1_Root 26
give gems 3000
give emblems 5000
give stone 500
wait 3
"""
DAY = datetime.timedelta(days=1)
CAMPS = {
    "rich": ([(0 * DAY, RICH)], 5 * datetime.timedelta(minutes=1)),
    "returned": ([(0 * DAY, RICH + "fill Dragon_Grass_3_Root 8\nwait 3\n"), (34 * DAY, "wait 10\n")], 34 * DAY + DAY / 24),
    "asleep": ([(0 * DAY, """skip-tutorial
drag 7 24 7 25
wait 4
unfog
clear
put MonsterHouse_1 9 22
put Dreamflower_3 8 24
wait 200
expect /creatures/doing/Sleep 1
""")], 5 * datetime.timedelta(minutes=1)),
}

GARDEN = "press RightActiveGrid/VorivTwo\nsettle\n"
SHOP = "press UberShopButton\nwait 1\n"
# Each action: its name, its camp, what leads to it (played and saved before the action), the action, and what a
# start plays to show the same view again (the garden's board is shown only while it is open).
ACTIONS = [
    ("wake for gems", "asleep", "", "press SpeedUp\nsettle\npress Confirm\nsettle\n", ""),
    ("wake for an ad", "asleep", "sdk ad finish\n", "press SpeedUp\nsettle\npress ADBtn\nsettle\npress OKBtn\nsettle\n",
     ""),
    ("boat's ad", "rich", "sdk ad finish\ntap-object SceneWorld_Driftingbottle\nwait 2\n", "press Video/Watch\nwait 3\n",
     ""),
    ("book: an egg", "rich", "press DragonBook\nwait 2\n", "press Card0/Foot/Button_BuyEgg\nwait 2\n", ""),
    ("shop: a building", "rich", SHOP + "press TabBuild\nwait 1\n", "press StoneStorage_1/Foot/Buy\nwait 2\n", ""),
    ("shop: a chest", "rich", SHOP + "press TabChests\nwait 1\n", "press Treasure_Chest_1/Foot/Buy\nwait 2\n", ""),
    ("shop: a mystery egg", "rich", SHOP + "press TabEggs\nwait 1\n",
     "press Mystery_Egg_1/Foot/Buy\nwait 1\npress Confirm\nwait 2\n", ""),
    ("shop: gems in the store", "rich", "sdk payment buy\n" + SHOP + "press Container/Corner/Gems\nwait 1\n",
     "press gems_1/Foot/Buy\nwait 3\n", ""),
    ("garden merge", "rich", GARDEN, "mg-drag 3 8 4 8\n", GARDEN),
    ("garden producer", "rich", GARDEN, "mg-tap 4 5\nmg-tap 4 5\nwait 0.7\n", GARDEN),
    ("garden task claim", "rich", GARDEN + "mg-drag 3 8 6 8\nwait 1\nmg-drag 4 8 6 8\nwait 1\n",
     "press Claim\nwait 5\n", GARDEN),
    ("garden reward box", "rich", GARDEN + "mg-drag 3 8 6 8\nwait 1\nmg-drag 4 8 6 8\nwait 1\npress Claim\nwait 5\n",
     "press RewardBoxButton\nwait 1\n", GARDEN),
    ("garden pack", "rich", GARDEN + "sdk payment buy\npress PackButton\nwait 2\n", "press Body/Buy\nwait 3\n", GARDEN),
    ("garden pass", "rich", GARDEN + "sdk payment buy\npress TopBar/Pass\nwait 2\n", "press Body/Buy\nwait 3\n",
     GARDEN),
    ("holiday party goal", "rich", "press ChristmasParty\nwait 2\n", "press Goal/Action/Claim\nwait 2\n", ""),
    ("live event's gold pass", "rich", "sdk payment buy\npress RightTopGrid/Event\nwait 2\n",
     "press btn_Premium\nwait 3\n", ""),
    ("lucky draw's ad", "rich", "sdk ad finish\npress MysteryBox\nwait 2\n", "press WatchAd\nwait 3\n", ""),
    ("cycle gift", "rich", "sdk payment buy\npress RightTopGrid/CycleGift\nwait 2\n", "press Card0/Place/Buy\nwait 3\n",
     ""),
    ("first week's task", "rich", "press SevenDayTask\nwait 2\n", "press Task_d1_login/Card/Buttons/Claim\nwait 2\n", ""),
    ("first week's pack", "rich", "sdk payment buy\npress SevenDayPack\nwait 2\n", "press Body/Buy\nwait 3\n", ""),
    ("sign-in calendar", "rich", "press LogInReward\nwait 2\n", "press LogIn/Actions/Collect\nwait 2\n", ""),
    ("sign-in energy gift", "rich", "press LogInReward\nwait 2\npress Tabs/Tab1\nwait 2\n",
     "press Energy/Actions/Collect\nwait 2\n", ""),
    ("newcomer gift", "rich", "sdk payment buy\npress RightTopGrid/NewComerGift\nwait 2\n", "press Foot/Buy\nwait 3\n",
     ""),
    ("3-day pack", "rich", "sdk payment buy\npress RightTopGrid/SuperThreeDay\nwait 2\n", "press Body/Buy\nwait 3\n", ""),
    ("sales pack", "rich", "sdk payment buy\npress SalesPacks\nwait 2\n",
     "press sales_list_valuepack_1/Side/Buy\nwait 3\n", ""),
    ("pushed pack", "rich", "sdk payment buy\npress RemotePushPack\nwait 2\n", "press Tab1/Front/Foot/Buy\nwait 3\n", ""),
    ("mail: a later gift", "rich", "press Settings\nsettle\npress Mail\nsettle\npress Mail_1797933901550\nwait 1\n",
     "press Claim\nwait 3\n", ""),
    ("come-back gift's pack", "returned", "sdk payment buy\npress ReturnedPack\nwait 2\n",
     "press Pack0/Pack/Action/Buy\nwait 3\n", ""),
]


# Steps of play, saved within 2 s: at 1 s they may be rolled back whole. Every other action is a purchase, a claim or a
# grant, saved at the end of its frame, and kept at 1 s too.
STEPS = ("garden merge", "garden producer")


def iso(moment):
    return moment.isoformat(timespec="seconds") + "Z"


SCREEN = ("frame", "camera", "panels", "hud", "pressable", "toast", "tips", "floating", "errors", "objects", "inapp",
          "score", "level_state", "tutorial")


DRIFTING = ("Dreamflower_Seed", "Floating_Life_Orb", "Tree_Seed", "FlyAD_Root")


def holdings(state):
    held = {key: value for key, value in state.items() if key not in SCREEN}
    if "creatures" in state:
        creatures = state["creatures"]
        held["creatures"] = {"names": sorted(creatures["names"]), "asleep": creatures["doing"]["Sleep"]}
    if "ads" in state:
        held["ads"] = state["ads"]["bottle_progress"]
    # What the wind carries over the camp, and the flying ad, are the player's only once caught, and then stand on a
    # cell.
    held["counts"] = {name: count for name, count in state.get("counts", {}).items() if name not in DRIFTING}
    # Whether a popup was shown in this run; the garden's selection and its hint's pulse.
    held.get("gifts", {}).get("cycle", {}).pop("shown", None)
    board = (held.get("minigame") or {}).get("board")
    if board:
        board.pop("selection", None)
        for item in board["items"].values():
            item.pop("pulse", None)
    return held


# The other parties' records of what the player has claimed or bought; the cloud's copies of the game are left out.
LEDGER = [("device.db", "SELECT pay_id, token FROM orders ORDER BY 1, 2"),
          ("backend.db", "SELECT json_extract(value, '$.id'), json_extract(value, '$.received') FROM documents, "
                         "json_each(json_extract(body, '$.systems')) WHERE collection = 'system_mails' ORDER BY 1"),
          ("backend.db", "SELECT json_extract(body, '$.RT_LoginRewardsState'), json_extract(body, "
                         "'$.RT_GiftPackBuyNum') FROM documents WHERE collection = 'returned_event'"),
          ("backend.db", "SELECT code, player FROM claims ORDER BY 1, 2"),
          ("backend.db", "SELECT box, mail FROM mail_claims ORDER BY 1, 2"),
          ("backend.db", "SELECT event_key, claimed FROM point_players WHERE claimed != 0 ORDER BY 1"),
          ("backend.db", "SELECT event_key FROM rank_claims ORDER BY 1"),
          ("backend.db", "SELECT week, uid FROM club_chest_collected ORDER BY 1, 2"),
          ("backend.db", "SELECT event, uid FROM club_event_collected ORDER BY 1, 2"),
          ("backend.db", "SELECT sender, day FROM social_taken ORDER BY 1, 2")]


def ledger(folder):
    found = {}
    for file, query in LEDGER:
        if not os.path.exists(f"{folder}/{file}"):
            continue
        with sqlite3.connect(f"file:{folder}/{file}?mode=ro", uri=True, timeout=30) as database:
            try:
                found[query] = [list(row) for row in database.execute(query).fetchall()]
            except sqlite3.OperationalError as error:
                if "no such" not in str(error):
                    raise
    return found


class Game:
    def __init__(self, folder, now):
        self.folder, self.now = folder, now
        self.process = subprocess.Popen([drive, "--data-dir", folder, "--now", iso(now)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.away = 0.0

    def run(self, lines):
        self.away += sum(float(line.split()[1]) for line in lines.splitlines() if line.startswith("away "))
        self.process.stdin.write(lines + "state\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line.endswith("\n"):
            self.process.wait()
            raise RuntimeError(f"the game stopped at {lines!r}: {self.process.stderr.read()[-1500:]}")
        return json.loads(line)

    def clear(self, state):
        for _ in range(30):
            move = popup_move(state)
            if move is None:
                return state
            state = self.run(move)
        raise RuntimeError(f"a panel stays open: {state['panels']}")

    def clock(self, state):
        """The game's clock at that state: the driver's runs at 60 frames a second."""
        return self.now + datetime.timedelta(seconds=state["frame"] / 60 + self.away)

    def kill(self):
        self.process.kill()
        self.process.wait()

    def end(self):
        self.process.stdin.close()
        errors = self.process.stderr.read()
        if self.process.wait() != 0:
            raise RuntimeError(f"the game ended with errors:\n{errors[-1500:]}")


def differences(one, other, path=""):
    if isinstance(one, dict) and isinstance(other, dict):
        return [found for key in sorted(set(one) | set(other))
                for found in differences(one.get(key), other.get(key), f"{path}/{key}")]
    return [] if one == other else [path]


def value_at(tree, path):
    for key in path.split("/")[1:]:
        tree = tree.get(key) if isinstance(tree, dict) else None
    return json.dumps(tree)[:300]


def build(kind, folder):
    for offset, script in CAMPS[kind][0]:
        subprocess.run([drive, "--data-dir", folder, "--now", iso(START + offset)], input=script, text=True,
                       check=True, stdout=subprocess.DEVNULL)


def killed_after(kind, camp, lead, action, look, delay):
    """What the player held before the action, at the kill and at the next start."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(camp, folder, dirs_exist_ok=True)
        game = Game(folder, START + CAMPS[kind][1])
        game.clear(game.run("wait 2\n"))
        state = game.run(lead + "save\n")
        before = {"game": holdings(state), "servers": ledger(folder)}
        state = game.run(action + f"wait {delay}\n")
        at_kill = {"game": holdings(state), "servers": ledger(folder)}
        clock = game.clock(state)
        game.kill()
        start = Game(folder, clock)
        state = start.clear(start.run("wait 1\n"))
        if look:
            state = start.run(look)
        started = {"game": holdings(state), "servers": ledger(folder)}
        start.end()
        return before, at_kill, started


def audit(name, kind, lead, action, look, camps):
    results, faults = [], []
    for delay in (1, 10):
        try:
            before, at_kill, started = killed_after(kind, camps[kind], lead, action, look, delay)
        except RuntimeError as error:
            results.append("failed")
            faults.append(f"{delay} s: {error}")
            continue
        if at_kill == before:
            results.append("no change")
            faults.append(f"{delay} s: the action changed nothing")
        elif started == at_kill:
            results.append("kept")
        elif started == before and delay == 1 and name in STEPS:
            results.append("rolled back")
        elif started == before and delay == 1:
            results.append("ROLLED BACK")
            faults.append("1 s: a purchase, claim or grant is saved at the end of its frame, and the start has none of it")
        else:
            results.append("DISAGREES" if delay == 1 else "LOST")
            if os.environ.get("KILL_AUDIT_SHOW"):
                for path in differences(started, at_kill):
                    print(name, delay, path, *(value_at(moment, path) for moment in (before, at_kill, started)),
                          file=sys.stderr)
            faults.append(f"{delay} s: the start differs from the kill at {differences(started, at_kill)[:8]}"
                          + (f", from before at {differences(started, before)[:8]}" if delay == 1 else ""))
    return name, results, faults


actions = [action for action in ACTIONS if not chosen or action[0] in chosen]
if len(actions) < len(chosen):
    sys.exit(f"no such action: {sorted(set(chosen) - {action[0] for action in ACTIONS})}")
with tempfile.TemporaryDirectory() as camps_folder:
    camps = {kind: f"{camps_folder}/{kind}" for kind in {action[1] for action in actions}}
    for kind, folder in camps.items():
        build(kind, folder)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        rows = list(pool.map(lambda action: audit(*action, camps), actions))
width = max(len(name) for name, _, _ in rows)
print(f"{'action':{width}}  {'1 s':12}  10 s")
failed = False
for name, (at_one, at_ten), faults in rows:
    print(f"{name:{width}}  {at_one:12}  {at_ten}")
    for fault in faults:
        print(f"{'':{width}}    {fault}")
    failed |= bool(faults)
sys.exit(1 if failed else 0)
PYTHON
