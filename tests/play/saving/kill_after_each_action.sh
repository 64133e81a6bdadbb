# The game is killed 10 s after an ordinary action that pays, earns or grants: each next start has the camp, the
# creatures and the balances that the game showed at the kill, so that what was paid for is kept and granted once.
exec python3 - "$1" "$(dirname "$0")/../camp_popups.bash" <<'PYTHON'
import json, subprocess, sys, tempfile

drive = sys.argv[1]
SETUP = "skip-tutorial\n"
# The lines that close the first week's tasks, which open by itself in a camp strong enough for them; in the
# storehouse's camp the newbie event's welcome waits behind them.
CLOSE_WEEK = subprocess.run(["bash", "-c", '. "$0"; printf "%s\\n" "$close_seven_day"', sys.argv[2]], text=True,
                            check=True, stdout=subprocess.PIPE).stdout

ENTER_FIRST_LEVEL = "press ChooseLevel\nwait 3\npress Level1\nwait 1\npress Play\nwait 3\n"
WIN_FIRST_LEVEL = (ENTER_FIRST_LEVEL + "press GuidedControl\nwait 1\nmerge-all PlainGrass 3\n"
                   "merge-all ElderStatue_Broken_Root 3\nwait 30\nexpect /score/tally WaitForContinueTap\n")
STOREHOUSE = ("unfog\nheal\nclear\nput Tumlin_house 10 24\nfill Dragon_Grass_4_Root 1\nput Dragon_Rock_0 7 24\n"
              "put Dragon_Grass_0 7 22\nput Dragon_Grass_0 7 26\nwait 3\npress TipNext\n" + CLOSE_WEEK + "drag 7 24 10 24\nwait 2\n")
PLAYED = ("area", "balances", "creatures", "tutorial")

# Each case: what its camp is given first (then the game quits), the action after which the game is killed, what the
# next start must show as it was at the kill, and the objects whose counts must be as they were. The camp's creatures
# go on working until the kill, and what they make in its last seconds may be lost.
CASES = {
    "eggs bought for emblems, the shop left open": (
        "", "press UberShopButton\nwait 1\npress Dragon_Grass_0\nwait 1\npress Dragon_Grass_0\n", PLAYED,
        ["Dragon_Grass_0"]),
    "a nest bought for gems, the shop left open": (
        "", "press UberShopButton\nwait 1\npress TabChests\npress Dragon_Grass_Nest\nwait 1\npress Confirm\n",
        PLAYED, ["Dragon_Grass_Nest"]),
    "the daily offer bought, the shop left open": (
        "fill Dragon_Grass_3_Root 6\nenter Level_1_1\nenter Level_Home\n",
        CLOSE_WEEK + "press UberShopButton\nwait 1\npress TabDaily\nwait 1\npress Offer1/Foot/Buy\n", PLAYED, ["Green_Tree_2"]),
    "a building bought, the shop left open": (
        "put Dragon_Rock_1_Root 8 23\n", "press UberShopButton\nwait 1\npress TabBuild\npress CoinStorage_1\n",
        PLAYED, ["Build_Site_1x1"]),
    "a coin tapped, then an egg bought": (
        "put Magic_Coin_1_Root 8 23\n",
        "tap 8 23\nwait 3\npress UberShopButton\nwait 1\npress Dragon_Grass_0\nwait 1\nback\n", PLAYED,
        ["Magic_Coin_1_Root", "Dragon_Grass_0"]),
    "a Tumlin renamed in the book, the book left open": (
        "fill Dragon_Grass_1_Root 1\n",
        "open Kivo/UIPanel_TumlinsBook\nsettle\npress Rename\nsettle\npress Name\ntype Bo\npress OK\nsettle\n",
        PLAYED, []),
    "an egg sold": (
        WIN_FIRST_LEVEL + "enter Level_Home\nclear\nput Dragon_Grass_0 8 23\n", "tap 8 23\nwait 1\npress Sell\nwait 1\npress Confirm\n",
        PLAYED, ["Dragon_Grass_0"]),
    "a gift code": (
        "", "open Kivo/UIPanel_RewardCode\nwait 1\npress Code\ntype WELCOME\npress Claim\nwait 3\n", PLAYED, []),
    "a level entered": (
        "", ENTER_FIRST_LEVEL, PLAYED, ["PlainGrass"]),
    # Its stars are counted again at the next start, which is at home.
    "a level won, on its win panel": ("", WIN_FIRST_LEVEL, ("balances",), [], {"area": "Level_Home", "stars": 3}),
    "eggs stored in the storehouse": (
        STOREHOUSE, CLOSE_WEEK + "press TipNext\ntap 10 24\nsettle\npress StoreAll\nwait 1\n", PLAYED, ["Dragon_Grass_0", "Dragon_Rock_0"]),
    "an egg taken out of the storehouse": (
        STOREHOUSE + "tap 10 24\nsettle\npress StoreAll\nwait 1\nback\n",
        CLOSE_WEEK + "press TipNext\ntap 10 24\nsettle\npress Nest1\nwait 1\n", PLAYED, ["Dragon_Grass_0", "Dragon_Rock_0"]),
    # The day's chest is paid on the third video, and nothing else in the quiet camp asks for a save.
    "the chest room's ad chest, on its third video": (
        "", "sdk ad finish\nopen Kivo/UIPanel_VictoryChestRoom\nsettle\npress ADChest/Watch\nwait 2\naway 25\nwait 2\n"
        "press ADChest/Watch\nwait 2\naway 25\nwait 2\npress ADChest/Watch\nwait 2\n", PLAYED,
        [f"Ad_Chest_{kind}_T{tier}" for kind in "ABCD" for tier in (1, 2, 3)]),
    "eggs hatched, then the auto-save": (
        "clear\nput Dragon_Grass_0 6 24\nput Dragon_Grass_0 6 25\nput Dragon_Grass_0 7 23\n",
        "drag 7 23 7 24\nwait 300\n", PLAYED, ["Dragon_Grass_0"]),
}


def state_of(text, kept, names):
    state = json.loads(text)
    state["creatures"] = sorted(state["creatures"]["names"])
    shown = {key: state[key] for key in kept}
    shown.update({name: state["counts"].get(name, 0) for name in names})
    return shown


def kill_after(data, script, kept, names):
    game = subprocess.Popen([drive, "--data-dir", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    game.stdin.write(script + "wait 10\nstate\n")
    game.stdin.flush()
    shown = game.stdout.readline()
    game.kill()
    game.wait()
    if not shown:
        sys.exit(f"the game stopped before the kill: {script!r}")
    return state_of(shown, kept, names)


failures = []
for name, (given, action, kept, names, *then) in CASES.items():
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([drive, "--data-dir", data], input=SETUP + given + "wait 3\n", text=True, check=True,
                       stdout=subprocess.DEVNULL)
        before = subprocess.run([drive, "--data-dir", data], input="state\n", text=True, check=True,
                                stdout=subprocess.PIPE).stdout
        at_kill = kill_after(data, action, kept, names)
        restarted = json.loads(subprocess.run([drive, "--data-dir", data], input="state\n", text=True,
                                              stdout=subprocess.PIPE).stdout)
        after = state_of(json.dumps(restarted), kept, names)
        for key, value in (then[0] if then else {}).items():
            if restarted[key] != value:
                failures.append(f"{name}: the next start has {key} {restarted[key]!r}, not {value!r}")
        if at_kill == state_of(before, kept, names):
            failures.append(f"{name}: the action changed nothing")
        elif after != at_kill:
            failures.append(f"{name}:\n  at the kill {json.dumps(at_kill)}\n  restarted  {json.dumps(after)}")
sys.exit("\n".join(failures) or None)
PYTHON
