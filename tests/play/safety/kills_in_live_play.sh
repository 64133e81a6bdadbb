# The game is killed at random instants of ordinary play with the live service. Two plays, each on a camp with a
# backend file of its own, are killed in turn:
#  - the score event entered, scored and a tier of it claimed, its gold pass bought, then a step of the ship pass
#    claimed and its gold pass bought through the test store;
#  - friends' requests accepted and a gift sent, a club joined, chatted in and its weekly chest filled, a mail's gift
#    claimed, the next day's gifts of friends collected and the next week's chest collected.
# After each move the game shows its balances and the state of what the move played, and the server's records of the
# player (the event's claims, the club and its chest, own chat messages, friends, gifts sent and
# taken, mails claimed) and the store's open orders are read beside it. Each next start, a minute of game time after
# the kill, must show one of those moments, both halves at once: never a reward that the server holds as paid without
# it in the camp, nor one in the camp that the server would pay again, nor a paid order whose goods are missing once
# the start has delivered it. As in kills_in_play.sh, the moment that the same play, left to run, shows next counts
# too. The popups that open by themselves are closed as they come, and the moves that this takes are found by playing
# once without a kill, which also says how long the play lasts, so that each kill falls inside it.
#   kills_in_live_play.sh DRIVER [KILLS_OF_EACH_PLAY=3] [PLAY: event or club]
# With SHOW_MOMENTS set, the moves of the unkilled play are printed with their moments.
# popup_move comes from tools/soak/popups.py.
. "$(dirname "$0")/../second_level.bash"
STRONG_CAMP=$strong_camp_lines PYTHONPATH="$(cd "$(dirname "$0")/../../../tools/soak" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$1" "${2:-3}" "${3:-}" <<'PYTHON'
import datetime, json, os, random, shutil, sqlite3, subprocess, sys, tempfile, threading, time
from popups import popup_move

drive, kills, only = sys.argv[1], int(sys.argv[2]), sys.argv[3]
LOOK = "state\n"

# The first run of each camp: a camp strong enough for the events and the club, on the first day of the calendar's
# events, then a day later with money for the gold passes and goods for the ship.
STRONG_CAMP = os.environ["STRONG_CAMP"] + "\n"
SHIP_GOODS = "".join(f"fill {name} {count}\n" for name, count in (
    ("Dreamflower_2", 5), ("Life_Orb_1_Root", 5), ("Meadow_2", 5), ("Wood_2", 5), ("Stone_2_Root", 5),
    ("Dreamflower_3", 5), ("Fruit_2", 5), ("Life_Orb_2_Root", 5), ("Green_Tree_3", 3), ("Living_Stone_3", 3)))

EVENT_PLAY = [
    # Merges and the vault's free card add points.
    "fill Dreamflower_1 9\nmerge-all Dreamflower_1 3\nmerge-all Dreamflower_1 3\nwait 2\n",
    "press ScoreActivity\nwait 2\npress Card0/Card/buyBtn\nwait 2\n",
    # The second card costs gems.
    "press ScoreActivity\nwait 2\npress Card1/Card/buyBtn\nwait 1\npress Confirm\nwait 2\n",
    # Ten progress points join the event's board.
    "wait 6\nfill Bush_1 18\nmerge-all Bush_1 3\nwait 3\n",
    "press LeftBottomGrid/FindTreasure\nwait 2\npress Tier1/Up\nwait 2\n",
    "press LeftBottomGrid/FindTreasure\nwait 2\npress buyBtnCollider\nwait 1\npress blueBtn\nwait 1\n",
    "press LeftBottomGrid/FindTreasure\nwait 2\npress Tier1/Down\nwait 2\n",
    # The ship: a row delivered, then the gold pass bought through the store, which pays that row's gold reward.
    "tap-object Divo_Ship\nwait 2\npress ExchangeBtn\nwait 6\n",
    "tap-object Divo_Ship\nwait 1\ntap-object Divo_Ship\nwait 2\nsdk payment buy\npress PayBtn\nwait 4\n",
]

CLUB_PLAY = [
    # Two waiting friend requests accepted, one a move, and a gift sent to one of them.
    "press Friends\nsettle\npress Tab1\nwait 2\npress Accept\nwait 2\nsettle\n",
    "press Friends\nsettle\npress Tab1\nwait 2\npress Accept\nwait 2\nsettle\n",
    "press Friends\nsettle\npress Gift\nwait 2\nsettle\n",
    # A club joined and chatted in.
    "press League\nsettle\npress View\nsettle\npress Join\nwait 2\nsettle\n",
    "press League\nsettle\npress ChatText\ntype \"Hello there\"\npress Send\nwait 2\n",
    # Merges fill the club's weekly chest.
    "fill Dragon_Cosmos_3_Root 9\nwait 70\n",
    # The welcome mail's gems.
    "press Settings\nsettle\npress Mail\nsettle\nwait 2\npress Mail_1735689600000\nwait 1\npress Claim\nwait 3\nsettle\n",
    # The next day the friends' gifts are collected.
    "away 86400\nwait 5\n",
    "press Friends\nsettle\npress Tab1\nwait 2\npress CollectAll\nwait 5\nsettle\n",
    # The next week the chest is collected.
    "away 604800\nwait 10\n",
    "press League\nsettle\npress Tab2\nwait 2\nsettle\npress GetButton\nwait 3\nsettle\n",
]


def ledger(folder, queries):
    """The server's records of the real player and the store's open orders, as they stand."""
    found = []
    for file, query in queries:
        with sqlite3.connect(f"file:{folder}/{file}?mode=ro", uri=True, timeout=30) as database:
            try:
                found.append(tuple(database.execute(query).fetchall()))
            except sqlite3.OperationalError as error:
                if "no such table" not in str(error):
                    raise
                found.append(())
    return tuple(found)


ORDERS = ("device.db", "SELECT pay_id FROM orders ORDER BY pay_id")
# A place on the event's board is no payment: the server keeps it when a kill takes the merges that earned it from
# the camp, and the camp, earning them again, finds it there.
EVENT_LEDGER = [ORDERS,
                ("backend.db", "SELECT event_key, claimed FROM point_players WHERE claimed != 0 ORDER BY 1"),
                ("backend.db", "SELECT event_key FROM rank_claims ORDER BY 1")]
CLUB_LEDGER = [ORDERS,
               ("backend.db", "SELECT club FROM club_members WHERE uid NOT LIKE 'npc_%' ORDER BY 1"),
               ("backend.db", "SELECT week FROM club_chest_collected WHERE uid NOT LIKE 'npc_%' ORDER BY 1"),
               ("backend.db", "SELECT COUNT(*) FROM chat WHERE json_extract(body, '$.type') = 'text' AND "
                              "json_extract(body, '$.uid') NOT LIKE 'npc_%'"),
               ("backend.db", "SELECT friend FROM social_friends WHERE player NOT LIKE 'npc_%' ORDER BY 1"),
               ("backend.db", "SELECT receiver, day FROM social_sends ORDER BY 1, 2"),
               ("backend.db", "SELECT sender, day FROM social_taken ORDER BY 1, 2"),
               ("backend.db", "SELECT json_extract(value, '$.id'), json_extract(value, '$.received') FROM documents, "
                              "json_each(json_extract(body, '$.systems')) WHERE collection = 'system_mails' "
                              "ORDER BY 1")]

# What friends give that the camp does not grow by itself; the other gifts are orbs and flowers that it also grows as
# time goes by, which only the server's records of gifts taken tell apart.
GIFT_OBJECTS = ("Dragon_Friend_0_Fragment", "Dragon_Friend_0")
# Where the club ledger holds the friends' gifts taken. Collect All takes them one request at a time, so a kill can
# fall between two: the start then shows some of them taken, and each must be granted in the camp.
GIFTS_TAKEN = 6


def event_local(state):
    event, ship = state["score_event"], state["ship_pass"]
    # The event's points are left out: the camp's creatures earn some as time goes by.
    return (state["balances"]["gems"], state["balances"]["emblems"], event["progress"], event["gold_pass"],
            bool(event["board"]), ship["rows"], ship["gold_pass"])


def club_local(state):
    counts = state["counts"]
    return ((state["balances"]["gems"], state["balances"]["emblems"], state["balances"]["stone"])
            + tuple(counts.get(name, 0) for name in GIFT_OBJECTS))


class Game:
    def __init__(self, folder, queries, local, kill_after=None, now=None):
        self.folder, self.queries, self.local = folder, queries, local
        self.process = subprocess.Popen([drive, "--data-dir", folder] + (["--now", now] if now else []),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True)
        self.errors = []
        threading.Thread(target=lambda: self.errors.extend(self.process.stderr), daemon=True).start()
        if kill_after is not None:
            threading.Timer(kill_after, self.process.kill).start()

    def step(self, lines):
        """The state and the moment after the lines; None once the game is gone."""
        try:
            self.process.stdin.write(lines + LOOK)
            self.process.stdin.flush()
        except (BrokenPipeError, ValueError):
            return None
        line = self.process.stdout.readline()
        if not line.endswith("\n"):
            return None
        state = json.loads(line)
        try:
            return state, (self.local(state), ledger(self.folder, self.queries))
        except sqlite3.Error:
            # Read as the kill fell.
            if self.process.poll() is None:
                raise
            return None

    def ask(self, line):
        """The one line that the driver prints for a command."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def end(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        return self.process.wait()


def play_through(game, steps):
    """Plays the steps, closing after each what it left open and what opened by itself; the moves that this took and
    the moment after each."""
    moves, moments = [], []

    def move(lines):
        shown = game.step(lines)
        if shown is None:
            sys.exit(f"the play did not go through at {lines!r}:\n{''.join(game.errors)[-2000:]}\n"
                     f"the state before: {moments[-1:]}")
        moves.append(lines)
        moments.append(shown[1])
        return shown[0]

    for step in ["wait 1\n"] + steps:
        state = move(step)
        # A tip that comes up just as a press lands lets it go, and the next press reads it.
        for _ in range(16):
            lines = popup_move(state)
            if lines is None:
                break
            state = move(lines)
        else:
            sys.exit(f"a panel stays open: {state['panels']}")
    return moves, moments


def record(base, steps, queries, local):
    """The moves of the play, its moments and how long it lasts, played once on a copy of the camp."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(base, copy, dirs_exist_ok=True)
        started = time.monotonic()
        game = Game(copy, queries, local)
        moves, moments = play_through(game, steps)
        if game.end() != 0 or game.errors:
            sys.exit(f"the play did not go through:\n{''.join(game.errors)[-2000:]}")
        return moves, moments, time.monotonic() - started


def seconds_of(moves):
    """The game time that the moves take, as far as their waits and times away tell."""
    return sum(float(line.split()[1]) for move in moves for line in move.splitlines()
               if line.startswith(("wait ", "away ")))


def start_moment(folder, queries, local, now=None):
    # A start delivers what the store holds as paid and not yet given, and hears the server's answers.
    game = Game(folder, queries, local, now=now)
    shown = game.step("wait 5\n")
    # Each gift that the server holds as taken is in the camp, granted once.
    if queries is CLUB_LEDGER:
        for sender, day in shown[1][1][GIFTS_TAKEN]:
            if game.ask(f"granted friend_gift_{sender}_{day}") != "true":
                sys.exit(f"the server holds the gift of {sender} on {day} as taken, and the camp never got it")
    game.end()
    if game.errors:
        sys.exit(f"the start logged errors:\n{''.join(game.errors)[-2000:]}")
    return shown[1]


def between_gifts(now, allowed):
    """Whether the start shows a moment of play with only some of the gifts that its next move took: a kill between
    two requests of Collect All."""
    (camp, ledger) = now
    for (camp_before, before), (camp_after, after) in zip(allowed, allowed[1:]):
        others = lambda records: records[:GIFTS_TAKEN] + records[GIFTS_TAKEN + 1:]
        if (camp in (camp_before, camp_after) and others(ledger) in (others(before), others(after))
                and set(before[GIFTS_TAKEN]) <= set(ledger[GIFTS_TAKEN]) <= set(after[GIFTS_TAKEN])):
            return True
    return False


random.seed(int(time.time()))
with tempfile.TemporaryDirectory() as event_camp, tempfile.TemporaryDirectory() as club_camp:
    plays = {"event": (event_camp, STRONG_CAMP, "give gems 700\n" + SHIP_GOODS, EVENT_PLAY, EVENT_LEDGER,
                       event_local),
             "club": (club_camp, STRONG_CAMP + "put Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\n", "",
                      CLUB_PLAY, CLUB_LEDGER, club_local)}
    mid_step = 0
    for name, (base, first, goods, steps, queries, local) in plays.items():
        if only and name != only:
            continue
        subprocess.run([drive, "--data-dir", base, "--now", "2026-12-28T10:00:00Z"], input=first, text=True,
                       check=True, stdout=subprocess.DEVNULL)
        # A day later, the popups of the day are closed once before the money is given, as a player would meet them.
        game = Game(base, queries, local, now="2026-12-29T10:00:00Z")
        play_through(game, [goods + "wait 2\nsave\n"])
        game.end()
        moves, whole, lasted = record(base, steps, queries, local)
        if os.environ.get("SHOW_MOMENTS"):
            for move, moment in zip(moves, whole):
                print(repr(move), moment)
        if len(set(whole)) < len(steps) // 2:
            sys.exit(f"{name}: the play changed too little: {whole}")
        for kill in range(kills):
            with tempfile.TemporaryDirectory() as folder:
                for share in (0.95, 0.7, 0.4):
                    shutil.copytree(base, folder, dirs_exist_ok=True)
                    game = Game(folder, queries, local, random.uniform(0.02, share) * lasted)
                    shown = []
                    for move in moves:
                        step = game.step(move)
                        if step is None:
                            break
                        shown.append(step[1])
                    if game.end() == -9:
                        break
                    shutil.rmtree(folder)
                else:
                    sys.exit(f"{name}, kill {kill}: the play ended each time before the kill, in less than "
                             f"{lasted:.1f} s")
                # The game starts again a minute after the moment of the kill; the driver's clock of the folder
                # stands where the camp's last run ended, before the play.
                clock = datetime.datetime.fromisoformat(open(f"{base}/driver-clock").read().strip().replace("Z", ""))
                killed_at = clock + datetime.timedelta(seconds=seconds_of(moves[:len(shown) + 1]) + 60)
                now = start_moment(folder, queries, local, killed_at.isoformat(timespec="seconds") + "Z")
                # The camp as it was before the first move, what the play showed, and what it was about to show.
                allowed = whole[:1] + shown + whole[len(shown):len(shown) + 1]
                if now not in allowed and not (queries is CLUB_LEDGER and between_gifts(now, allowed)):
                    sys.exit(f"{name}, kill {kill} after {len(shown)} of {len(moves)} moves: the start shows {now}, "
                             f"which play never showed: {allowed[-3:]}")
                mid_step += 0 < len(shown) < len(moves)
    print(f"{kills} kills in each play, {mid_step} of them after the first move and before the last")
PYTHON
