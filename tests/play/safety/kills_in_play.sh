# The game is killed at random instants of ordinary play. Two plays are killed in turn:
#  - a camp past its lessons: eggs bought and merged into Tumlins, a level won and another entered, an egg sold, a gift
#    code claimed, a nest bought;
#  - a new player's first lessons, their guide and the Tumlin that the first merge hatches.
# After each step the game shows its balances, its energy, its lessons and the guide's step beside what they bought;
# each next start must show one of those moments, never the price of something without the thing, the thing without
# its price, or a lesson ahead of the camp it was taught on. A kill can also fall after a step is saved and before its
# moment is shown, so the moment that the same play, left to run, shows next counts too: the driver plays the same
# input alike, so a copy of the camp played without a kill says what that would be. That copy must play every step,
# and tells how long the play lasts: each kill falls inside it, while a step is under way. Every kill starts from a
# copy of the same camp. A second argument is the number of kills.
. "$(dirname "$0")/../camp_popups.bash"
exec python3 - "$1" "${2:-6}" "$close_push_packs" <<'PYTHON'
import json, random, re, shutil, subprocess, sys, tempfile, threading, time

drive, kills, close_push_packs = sys.argv[1], int(sys.argv[2]), sys.argv[3]
LOOK = "state\n"


def camp_play():
    # Each round starts on the next day, so that the energy for its levels is back. The first is the run's first camp
    # HUD, where the pushed packs open.
    next_day = "away 90000\nwait 1\n" + LOOK
    first_day = "away 90000\nwait 1\n" + close_push_packs + "\n" + LOOK
    buy_egg = "press UberShopButton\nwait 1\npress TabEggs\npress Dragon_Grass_0\nwait 0.5\nback\nwait 0.5\n" + LOOK
    buy_nest = ("press UberShopButton\nwait 1\npress TabChests\npress Dragon_Grass_Nest\nwait 1\npress Confirm\n"
                "wait 1\nback\nwait 0.5\n" + LOOK)
    enter = "press ChooseLevel\nwait 3\npress Level1\nwait 1\npress Play\nwait 3\n" + LOOK
    # Back in the camp after the first win, the newcomer gift opens by itself (the day, a Thursday, has no
    # double-reward window).
    close = "wait 1\npress UIPanel_NewComerGift/Container/Sheet/Close\nwait 1\n"
    win = (enter + "press GuidedControl\nwait 1\nmerge-all PlainGrass 3\nmerge-all ElderStatue_Broken_Root 3\n"
           "wait 30\n" + LOOK + "enter Level_Home\n" + LOOK + close)
    # Back from a level on a later day than their last showing, the pushed packs open again.
    level = enter + "enter Level_Home\n" + LOOK + close_push_packs + "\n" + LOOK
    sale = "put Dragon_Grass_0 8 23\n" + LOOK + "tap 8 23\nwait 1\npress Sell\nwait 1\npress Confirm\nwait 1\n" + LOOK
    claim = "open Kivo/UIPanel_RewardCode\nwait 1\npress Code\ntype WELCOME\npress Claim\nwait 3\nback\nwait 1\n" + LOOK
    merge = "merge-all Dragon_Grass_0 3\nwait 2\n" + LOOK
    return (first_day + buy_egg * 3 + merge + win + sale + claim + buy_nest + next_day + buy_egg * 3 + merge + level
            + sale)


def camp_moment(state, before):
    counts, balances = state["counts"], state["balances"]
    # What was paid, and what it bought: eggs, whether or not they have hatched yet, and nests. In a level the camp
    # stands as it was left.
    camp = (before[0][3:] if state["area"] != "Level_Home" else
            (counts.get("Dragon_Grass_0", 0) + 3 * counts.get("Dragon_Grass_1_Root", 0),
             counts.get("Dragon_Grass_Nest", 0), tuple(sorted(state["creatures"]["names"]))))
    return ((balances["emblems"], balances["gems"], balances["energy"]) + camp, frozenset(state["lessons_done"]),
            tuple(state["guide"]))


# The first lessons: whatever the lesson or the guide asks for, as a new player would, up to the level map.
LESSON_MOVES = {"SD_DragonEggs": "drag 6 25 7 25", "Tip_EvilFog": "tap 5 28", "SD_VorivStep1": "drag 6 26 6 27",
                "SD_VorivStep2": "drag 6 27 6 28", "SD_VorivStep3": "drag 4 28 4 29"}
LESSON_TAPS = {"Tome_Essence": ("doubletap", r"Dreamflower_2"), "SD_TapBall": ("tap", r"Life_Orb_1_Root"),
               "Tip_TapCoin": ("tap", r"Magic_Coin_1_Root"), "Tome_TapEggNests": ("tap", r"[A-Za-z_]*Nest_Tutorial")}
FOGS = (("A0", 1, "5 28"), ("A", 2, "9 28"), ("B", 3, "5 31"), ("C", 6, "14 23"))
LESSON_OBJECTS = ("Dragon_Grass_0", "Dragon_Crimson_0", "PlainGrass", "Dreamflower_1", "Dreamflower_2")


def cells(state, pattern):
    return [found["cell"] for found in state["objects"] if re.fullmatch(pattern, found["name"]) and not found["dead"]]


def lesson_move(state):
    pressable = state["pressable"]
    if any(path.endswith("/TipNext") for path in pressable):
        return "press TipNext\n"
    tutor = [path for path in pressable if re.search(r"TutorUIPanel/[A-Za-z]+$", path)]
    if tutor:
        return f"press {tutor[0].split('TutorUIPanel/')[1]}\n"
    lesson = state["tutorial"]
    if lesson in LESSON_MOVES:
        return LESSON_MOVES[lesson] + "\n"
    if lesson in LESSON_TAPS and cells(state, LESSON_TAPS[lesson][1]):
        return "{} {} {}\n".format(LESSON_TAPS[lesson][0], *cells(state, LESSON_TAPS[lesson][1])[0])
    # The follow arrow points the way, and the back key leaves it standing.
    if [panel for panel in state["panels"] if panel != "Kivo/FollowArrow"]:
        return "back\n"
    for fog, power, cell in FOGS:
        if state["fogged"].get(fog) and state["power"] >= power:
            return f"tap {cell}\nwait 2\n"
    tappable = cells(state, r"Life_Essence_Root|Life_Orb_[0-9]_Root|[A-Za-z_]*Nest_Tutorial")
    if tappable:
        return "tap {} {}\nwait 2\n".format(*tappable[0])
    for name in ("Dragon_Grass_0", "Dragon_Crimson_0", "Dragon_Treant_0", "PlainGrass", "Dreamflower_1"):
        found = cells(state, name)
        if len(found) >= 3:
            return "drag {} {} {} {}\n".format(*found[1], *found[0])
    return "wait 5\n"


def lesson_moment(state, _):
    counts = state["counts"]
    return ((tuple(sorted(state["balances"].items())), tuple(counts.get(name, 0) for name in LESSON_OBJECTS),
             tuple(sorted(state["creatures"]["names"]))),
            frozenset(state["lessons_done"]), tuple(state["guide"]))


def record_lessons(folder, turns=150):
    """The moves of a new player's first lessons up to the level map, found by playing them once on a copy of the
    camp."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        game = subprocess.Popen([drive, "--data-dir", copy], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                text=True)
        play, state = "", None
        for _ in range(turns):
            step = (lesson_move(state) if state else "wait 1\n") + "wait 1.5\n" + LOOK
            game.stdin.write(step)
            game.stdin.flush()
            state = json.loads(game.stdout.readline())
            play += step
            if any(path.endswith("/ChooseLevel") for path in state["pressable"]):
                break
        game.stdin.close()
        game.wait()
        return play


def kept(now, allowed):
    """Whether a start shows the camp of a moment of play, with its lessons and guide or earlier ones: a lesson that
    was done while it ran is saved as done only once it has ended, and a start in between teaches it again, but a
    lesson never stands ahead of the camp."""
    camp, lessons, guide = now
    for at, (shown_camp, shown_lessons, _) in enumerate(allowed):
        if (shown_camp == camp and allowed[0][1] <= lessons <= shown_lessons
                and guide in [earlier[2] for earlier in allowed[:at + 1]]):
            return True
    return False


def shown_moments(lines, moment):
    # A kill can cut the last line short; what it had begun to show was never shown.
    shown = []
    for line in lines:
        if line.startswith("{") and line.endswith("\n"):
            shown.append(moment(json.loads(line), shown[-1] if shown else None))
    return shown


def play_until_killed(command, play, moment, after):
    """The moments shown before the kill, or None when the play ended before it."""
    game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            text=True)
    threading.Timer(after, game.kill).start()
    game.stdin.write(play)
    game.stdin.flush()
    shown = shown_moments(game.stdout, moment)
    return shown if game.wait() == -9 else None


def played_through(folder, play, moment):
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        started = time.monotonic()
        run = subprocess.run([drive, "--data-dir", copy], input=play, text=True, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        lasted = time.monotonic() - started
        if run.returncode != 0:
            sys.exit(f"the play did not go through:\n{run.stderr[-2000:]}")
        return shown_moments(run.stdout.splitlines(keepends=True), moment), lasted


def start_moment(folder, look, moment):
    line = subprocess.run([drive, "--data-dir", folder], input=look, text=True, stdout=subprocess.PIPE,
                          check=True).stdout
    return moment(json.loads(line.splitlines()[-1]), None)


random.seed(int(time.time()))
with tempfile.TemporaryDirectory() as camp, tempfile.TemporaryDirectory() as newcomer:
    subprocess.run([drive, "--data-dir", camp], input="skip-tutorial\nclear\ngive emblems 2000\ngive gems 2000\n"
                   "wait 3\n", text=True, check=True, stdout=subprocess.DEVNULL)
    subprocess.run([drive, "--data-dir", newcomer], input="wait 3\n", text=True, check=True, stdout=subprocess.DEVNULL)
    # At a start the camp is looked at as it was saved, before the game goes on with it.
    plays = {"camp": (camp, camp_play(), camp_moment, "enter Level_Home\n" + LOOK),
             "lessons": (newcomer, record_lessons(newcomer), lesson_moment, LOOK)}
    mid_step = 0
    for name, (base, play, moment, look) in plays.items():
        first = start_moment(base, look, moment)
        whole, lasted = played_through(base, play, moment)
        if len(set(whole)) < 2:
            sys.exit(f"{name}: the play changed nothing")
        for kill in range(kills):
            with tempfile.TemporaryDirectory() as folder:
                shutil.copytree(base, folder, dirs_exist_ok=True)
                command = [drive, "--data-dir", folder]
                # A play that runs faster than its copy ends before the kill: it is played again, killed sooner.
                for share in (0.9, 0.6, 0.3):
                    shown = play_until_killed(command, play, moment, random.uniform(0.05, share) * lasted)
                    if shown is not None:
                        break
                    shutil.rmtree(folder)
                    shutil.copytree(base, folder)
                else:
                    sys.exit(f"{name}, kill {kill}: the play ended each time before the kill, in less than "
                             f"{lasted:.1f} s")
                now = start_moment(folder, look, moment)
                allowed = [first] + shown + whole[len(shown):len(shown) + 1]
                if not kept(now, allowed):
                    sys.exit(f"{name}, kill {kill} after {len(shown)} moments: the start shows {now}, which play "
                             f"never showed: {allowed[-3:]}")
                mid_step += 0 < len(shown) < len(whole)
    print(f"{kills} kills in each of {len(plays)} plays, {mid_step} of them after the first step and before the last")
PYTHON
