# The kill monkey's runs (kill_monkey.sh, whose comment tells how to use it): the camps made on their dates, the
# chains of one data folder played from kill to kill with each start checked by the oracle, and the table of them;
# or, with --check, the folders that --keep kept checked again.

import argparse, collections, concurrent.futures, datetime, glob, json, os, random, re, shutil, subprocess, sys
import sqlite3, tempfile, time
from popups import popup_move
from kill_holdings import differences, holdings, iso, paired, parse_clock, shown, value_at
from kill_parties import backup_differences, delivery_differences, granted_orders, held_twice, open_orders, parties_before_call, restored_moments, taken_back_by_a_restore
from kill_rules_day import SHIP_DRAWN, day_begun, day_begun_since_held, ship_window_moved, week_day
from kill_rules_camp import areas_entered, charges_recharged, sleepers_woken, stars_owed, victories_locked_in
from kill_rules_service import lucky_draw_granted, party_torn
from kill_oracle import clock_run_on, deleted_in, known_fault, mails_deleted_after, unexplained
from kill_oracle import marks_shown_after, options_written_after


parser = argparse.ArgumentParser(prog="kill_monkey.sh")
parser.add_argument("drive", nargs="?")
parser.add_argument("-k", "--kills", type=int, default=300)
parser.add_argument("-d", "--dates", type=int, default=14)
parser.add_argument("-c", "--kinds", default="new,rich,live")
parser.add_argument("-j", "--jobs", type=int, default=4)
parser.add_argument("-s", "--seed", type=int, default=1)
parser.add_argument("-p", "--play", type=float, default=20)
parser.add_argument("-m", "--midnight", type=int, default=0)
parser.add_argument("--keep")
parser.add_argument("--check", nargs="+", metavar="KEPT")
options = parser.parse_args()
if not options.drive and not options.check:
    parser.error("the driver is needed")
drive = options.drive and os.path.abspath(options.drive)
WINDOW = 10

# The moments of play: from a week before the holiday week's events to the third week after, each at an hour of its
# own, so that every event of the calendar (content/remote/calendar.csv) runs on some of them, with its teaser day, its
# last day and the days between two of its runs.
FIRST_DAY = datetime.datetime(2026, 12, 21, tzinfo=datetime.timezone.utc)
DAYS = [0, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 19, 20, 22, 25, 28, 31, 34]


def dates(count, chance):
    days = DAYS if count >= len(DAYS) else sorted(chance.sample(DAYS, count))
    days = [days[index % len(days)] + index // len(days) * 35 for index in range(count)]
    return [FIRST_DAY + datetime.timedelta(days=day, hours=chance.uniform(0, 23.9)) for day in days]


# The kinds of camp, each made by the driver's setting-up commands on its date: a new player at the first lesson; a
# rich camp past its lessons, open, with money and creatures; and a camp in the middle of the live service, strong
# enough for every event and the clubs, in a club and with friends, a pass's gold row bought through the store and
# points in the running events, among them the holiday party's, enough to buy in its store (`party_points`).
RICH = """skip-tutorial
unfog
give gems 3000
give emblems 5000
give stone 2000
fill Dragon_Grass_1_Root 8
fill Dragon_Crimson_1_Root 4
fill Dreamflower_2 12
fill PlainGrass 9
wait 3
"""
# The holiday party's goal whose reward the live camp's making serves as points for its store.
PARTY_GOAL = "Xmas_Level"


def party_points(state):
    """The holiday party's goal of a level, which the live camp's won level meets, claimed where the party runs: its
    reward, as served while the camp is made (`party_served`), is points for every row of the party's store as often
    as the row may be bought, so that random play can buy there on any day of the party. Nothing where the party does
    not run, or the goal is not met."""
    party = state.get("holiday_party") or {}
    if not party.get("open") or not any(goal["id"] == PARTY_GOAL and goal["progress"] > 0 and not goal["claimed"]
                                        for goal in party.get("goals", [])):
        return ""
    return "press ChristmasParty\nwait 2\npress Claim\nwait 1\ntouch 640 600\nwait 1\nback\nwait 2\n"


def party_values():
    """The holiday party's values as the content holds them, and the points that buy every row of its store as often
    as the row allows."""
    with open(os.path.join(os.environ["CONTENT"], "remote", "values", "seasonal.json")) as values:
        party = json.load(values)["event_holidayparty"]
    return party, sum(int(row["Score_Count"]) * int(row["Limit"]) for row in party["Xmas_Goals"]["exchange_store"])


def party_served():
    """The holiday party's values with the reward of its goal of a level the points that buy every row of its store
    as often as the row allows, as the remote value that the driver serves."""
    party, points = party_values()
    goals = party["Xmas_Goals"]
    for goal in goals["goals_definite"]:
        if goal["GoalID"] == PARTY_GOAL:
            goal["Reward"] = f"Xmas_Score,{points}"
    return "event_holidayparty=" + json.dumps(party, separators=(",", ":"))


# The live camp is made in two runs of steps, the popups that open by themselves closed after each step.
LIVE = [[os.environ["STRONG_CAMP"] + "\ngive gems 3000\ngive emblems 5000\ngive stone 2000\n"],
        [party_points, "press League\nsettle\npress View\nsettle\npress Join\nwait 2\nsettle\n",
        "press Friends\nsettle\npress Tab1\nwait 2\npress Accept\nwait 2\nsettle\n",
        "sdk payment buy\npress BattlePass\nwait 2\npress GoldPass\nwait 2\npress BottomBuy\nwait 3\nsettle\n",
        "fill Dreamflower_1 9\nmerge-all Dreamflower_1 3\nfill Dragon_Cosmos_3_Root 4\nwait 10\n"]]
CAMPS = {"new": "wait 2\n", "rich": RICH, "live": LIVE}
# The remote values that the driver serves while a kind's camp is made; its play after serves the content's own.
SERVED = {"live": party_served}
# The holiday party's panel, which a third of the starts of the live camp open at its store's tab, where the party
# runs, before the monkey plays on: left alone, play seldom buys there, as the HUD's entry is one of some forty widgets
# that the monkey may press and the store's tab one of the nine of the panel's. The tab is touched where the driver's
# picture shows it, which a popup that opened at the start may cover: the touch is then play of that popup.
PARTY_KINDS, PARTY_PANEL, PARTY_STORE_TAB, PARTY_SHARE = {"live"}, "Kivo/UIPanel_ChristmasParty", (690, 274), 1 / 3


def party_runs(recorded, now):
    """Whether the holiday party that the latest of the records holds runs at `now`, by its dates as its keys hold
    them."""
    keys = recorded[-1]["files"].get("_campKeys", {}) if recorded else {}
    if not keys.get("ChristmasParty_startDate") or not keys.get("ChristmasParty_endDate"):
        return False
    return parse_clock(keys["ChristmasParty_startDate"]) <= now < parse_clock(keys["ChristmasParty_endDate"])


def moments_between_steps(recorded, since=None):
    """The records that are moments of play. A record of a write of the store (`"writing"`) holds what the write gives
    the store, and the recorder records the end of the frame that made it as well: the write is a moment where that
    frame ends holding the same files (the save set's and the store's, as compared), and one that tore a step of play
    (goods saved before their charge, a mark saved before what it marks) is none, though the kill may leave it on disk.
    A write whose frame the kill cut short, with no record after it, is taken as a moment: nothing tells it torn. A
    record that holds the holiday party's points spent in its store with no item for them tore the purchase, whatever
    wrote it (`party_torn`), and is none either."""
    kept = []
    torn = party_torn(recorded)
    for index, held in enumerate(recorded):
        if index in torn and (since is None or parse_clock(held["clock"]) >= since):
            continue
        if held.get("writing") and (since is None or parse_clock(held["clock"]) >= since):
            after = next((later for later in recorded[index + 1:] if not later.get("writing")
                          and later["parties"] is not None), None)
            if after is not None and [held["files"], held["stored"]] != [after["files"], after["stored"]] and \
                    holdings(dict(held, parties={}))["files"] != holdings(dict(after, parties={}))["files"]:
                continue
        kept.append(held)
    return kept


class Chain:
    """One data folder played on from kill to kill."""

    def __init__(self, kind, date, seed, folder):
        self.kind, self.date, self.seed, self.folder = kind, date, seed, folder
        self.chance = random.Random(seed)
        self.records = os.path.join(folder, "held")
        self.kills, self.refused, self.failed, self.pressed = 0, [], [], set()
        self.known = collections.Counter()
        self.delivered, self.owed, self.unconsumed = 0, {}, {}
        # The orders whose goods a restore of the cloud's game took back, in this data folder, since its camp was made.
        self.taken_back = set()
        self.logged = 0
        self.midnight, self.later_days = None, 0
        self.previous_run, self.undelivered, self.kept_undelivered = False, None, None
        self.waiting = set()
        self.start_lead = ""
        # Whether the holiday party runs as the last run was killed, by its records; the starts that opened its store,
        # and the purchases there that the records hold.
        self.party, self.party_opened, self.party_bought = False, 0, 0

    def make(self):
        command = [drive, "--data-dir", self.folder, "--now", iso(self.date), "--seed", str(self.seed)]
        steps = CAMPS[self.kind]
        if isinstance(steps, str):
            subprocess.run(command, input=steps, text=True, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
        else:
            for run_steps in steps:
                state = self.make_in_steps(run_steps, first=run_steps is steps[0])
            # A live camp whose party runs and holds too few points to buy its store would leave the store unplayed.
            party = state.get("holiday_party") or {}
            if self.kind in PARTY_KINDS and party.get("open") and party.get("score", 0) < party_values()[1]:
                raise subprocess.CalledProcessError(1, command, stderr=f"the holiday party runs and holds "
                                                    f"{party.get('score')} points, too few for its store")
        self.now = parse_clock(open(os.path.join(self.folder, "driver-clock")).read())
        self.logged = os.path.getsize(os.path.join(self.folder, "game.log"))

    def make_in_steps(self, steps, first):
        command = [drive, "--data-dir", self.folder, "--seed", str(self.seed)] + (
            ["--now", iso(self.date)] if first else []) + (["--remote", SERVED[self.kind]()] if self.kind in SERVED
                                                           else [])
        game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)

        def run(lines):
            game.stdin.write(lines + "state\n")
            game.stdin.flush()
            line = game.stdout.readline()
            if not line.endswith("\n"):
                game.wait()
                raise subprocess.CalledProcessError(1, command, stderr=game.stderr.read())
            return json.loads(line)

        state = None
        for step in ["wait 2\n"] + steps:
            # A step is its lines, or what gives them from the state that the step before left.
            state = run(step(state) if callable(step) else step)
            # Until no popup comes in two seconds of rest.
            for _ in range(30):
                move = popup_move(state)
                if move is None:
                    state = run("wait 2\n")
                    move = popup_move(state)
                    if move is None:
                        break
                state = run(move)
        game.stdin.close()
        errors = game.stderr.read()
        if game.wait() != 0:
            raise subprocess.CalledProcessError(1, command, stderr=errors)
        return state

    def orders_waiting(self):
        """The orders that the store's file in the data folder holds and that no other file there names: orders that
        the game has not heard of, which no save holds granted. Read before the game starts, so that nothing it writes
        names them yet."""
        # Read from a copy, so that the game that starts next finds no lock of this reading on its store.
        store = os.path.join(self.folder, "device.db")
        if not os.path.exists(store):
            return set()
        with tempfile.TemporaryDirectory() as copy:
            for file in glob.glob(store + "*"):
                try:
                    shutil.copy(file, copy)
                except FileNotFoundError:
                    pass
            database = sqlite3.connect(os.path.join(copy, "device.db"))
            try:
                tokens = [row[0] for row in database.execute("SELECT token FROM orders")]
            except sqlite3.Error:
                tokens = []
            finally:
                database.close()
        named = b"".join(open(file, "rb").read() for file in glob.glob(os.path.join(self.folder, "**"), recursive=True)
                         if os.path.isfile(file) and not file.endswith(("device.db", "device.db-wal")))
        return {token for token in tokens if token and token.encode() not in named}

    def start(self):
        shutil.rmtree(self.records, ignore_errors=True)
        # The seed and the clock of this start, and the data folder as the kill before it left it, for a second start
        # of the same folder without an order that this one delivers (`start_undelivered`).
        self.start_seed, self.start_now = self.chance.randrange(1 << 30), self.now
        if self.kills or self.previous_run:
            shutil.rmtree(self.folder + ".kill", ignore_errors=True)
            shutil.copytree(self.folder, self.folder + ".kill", ignore=shutil.ignore_patterns("held"))
        # A start whose store holds an order that the game has not heard of (one bought with the store's answer lost,
        # or placed at the kill) is checked at its load, before play can act, and again once the game has asked the
        # store for its orders, a second after its first entry into the camp, so that it delivers the order; its start
        # without the order (`start_undelivered`) does as much.
        self.waiting = self.orders_waiting()
        self.start_lead = "wait 2\nheld\n" if self.waiting else ""
        game = subprocess.Popen([drive, "--data-dir", self.folder, "--now", iso(self.now), "--seed",
                                 str(self.start_seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        party = f"open {PARTY_PANEL}\nwait 1\ntouch {PARTY_STORE_TAB[0]} {PARTY_STORE_TAB[1]}\n" if \
            self.kind in PARTY_KINDS and self.party and self.chance.random() < PARTY_SHARE else ""
        self.party_opened += bool(party)
        game.stdin.write(f"held\n{self.start_lead}record-held {self.records}\n{party}monkey 100000\n")
        game.stdin.flush()
        return game

    def play_to_a_kill(self, game):
        """Kills the game at a random moment of its play; the holdings recorded, and the moment of the kill."""
        first = game.stdout.readline()
        if not first.endswith("\n"):
            game.wait()
            raise RuntimeError(f"the start failed: {game.stderr.read()[-2000:]}")
        started = json.loads(first)
        # A start checked again after its lead holds its load's holdings beside (`"at_load"`).
        if self.start_lead:
            later = game.stdout.readline()
            if not later.endswith("\n"):
                game.wait()
                raise RuntimeError(f"the start failed: {game.stderr.read()[-2000:]}")
            started = dict(json.loads(later), at_load=started)
        clock_file = os.path.join(self.records, "clock")
        target = None
        while True:
            time.sleep(0.002)
            if game.poll() is not None:
                raise RuntimeError(f"the game ended in play: {game.stderr.read()[-2000:]}")
            try:
                clock = parse_clock(open(clock_file).read())
            except (OSError, AttributeError):
                continue
            if target is None:
                target = clock + datetime.timedelta(seconds=self.chance.uniform(0.2, options.play))
                # A chain that crosses midnight has its first run killed within 5 s after it.
                if self.midnight:
                    target = self.midnight + datetime.timedelta(seconds=self.chance.uniform(0.2, 5))
                    self.midnight = None
            if clock >= target:
                break
        game.kill()
        game.wait()
        game.stderr.close()
        game.stdout.close()
        killed = parse_clock(open(clock_file).read())
        # What the game logged as an error in this run: the driver that would list it was killed.
        log = os.path.join(self.folder, "game.log")
        with open(log, errors="replace") as lines:
            lines.seek(self.logged)
            errors = [line.strip() for line in lines if " error " in line]
            self.logged = lines.tell()
        if errors:
            raise RuntimeError("the game logged errors: " + " | ".join(errors[:5]))
        if options.keep:
            shutil.rmtree(self.folder + ".at-kill", ignore_errors=True)
            shutil.copytree(self.folder, self.folder + ".at-kill", ignore=shutil.ignore_patterns("held"))
        recorded, parties = [], None
        for file in sorted(glob.glob(os.path.join(self.records, "held-*.json"))):
            text = open(file).read()
            if text.endswith("\n"):
                held = json.loads(text)
                # A record made before a call to the server, which the kill came before the call's own record: the
                # other parties' records of its moment are those that the kill left, as nothing of the game ran
                # between, but for what no call writes (`parties_before_call`).
                if held["parties"] is None:
                    held["parties"] = parties_before_call(self.folder, parties)
                parties = held["parties"]
                recorded.append(held)
        # Only the records of the window before the kill are moments that a start is checked against.
        return started, moments_between_steps(recorded, killed - datetime.timedelta(seconds=WINDOW)), killed

    def check(self, started, recorded, killed, before_day=None, earlier=()):
        # A record in which a restore's copy replaced the saves on disk stands for that copy's game as well, just after
        # itself (`restored_moments`).
        restored = restored_moments(recorded)
        # A run killed before its first save leaves on disk what the start before it loaded: the next start does again
        # at once what that start did (its tally's stars drawn afresh, each a fallen star or by chance a purple star),
        # so the moments of the run before that start, `earlier`, within the 10 s before the kill are moments too.
        unsaved = all(str(held.get("stamp")) == str((started.get("stamp_stored") or {}).get("saveSetStamp"))
                      for held in recorded)
        window = [moment for held in (list(earlier) if unsaved else []) + recorded
                  if (killed - parse_clock(held["clock"])).total_seconds() <= WINDOW
                  for moment in [held] + ([restored[id(held)]] if id(held) in restored else [])]
        # A start on a later day than the run that it follows begins the day (the day's goals, the holiday party's
        # tasks, the first week's day, the windows of the day's offers) as every first start of a day does, and play
        # never does: no moment of play holds the day begun. Such a start is checked beside a start of the same data
        # folder just before the day's change (`Chain.start_before_day`), which begins no day but finds its clock set
        # back, and may so draw afresh what goes by the clock. A difference from the moment that both starts hold is
        # the kill's; so is a key that both starts hold changed though the day changed it further (a claim's mark
        # lost in a record of the first week's tasks that the day writes anew), but for the trade ship's orders,
        # which the set-back clock and the day's both draw afresh; an object, by its whole record. A difference that
        # only the later-day start holds is the day's only where it is one that a day's first start is known to write
        # (`day_begun`); any other is a fault of the day's start.
        other = other_of_start = holdings(before_day) if before_day else None
        self.taken_back |= taken_back_by_a_restore(recorded)
        faults = held_twice(started, self.taken_back) + self.follow_orders(started, recorded) + \
            backup_differences(recorded, started)
        if os.environ.get("KILL_MONKEY_SHOW"):
            for held in window + [started]:
                print(held["clock"], held["stamp"], *(shown(value_at(holdings(held), path))
                      for path in os.environ["KILL_MONKEY_SHOW"].split()), file=sys.stderr)
        have = holdings_of_start = holdings(started)
        # An order bought before the kill and delivered by the start: its goods are in the start and in no moment of
        # play. That it is granted once and consumed is checked (held_twice, follow_orders); its goods are not.
        delivered = set(started["delivered"]) if "delivered" in started else \
            granted_orders(started) - set().union(*map(granted_orders, window)) if window else set()
        # The save set's store is not plain text, so that an order's name in a file of the data folder does not tell
        # whether the saves hold it granted: the start without the orders, whose store lacks them, holds at its load
        # as granted exactly those that the saves on disk held so. Those the start did not deliver; it consumes them.
        # The start without them lacked all of them in its store: of those that its saves held granted, only the
        # delivering start could consume any.
        taken_out = set(delivered)
        if delivered and self.undelivered is not None:
            delivered -= granted_orders(self.undelivered.get("at_load", self.undelivered))
            self.kept_undelivered = self.undelivered
        if delivered:
            # The start delivered an order bought before the kill: its goods are in no moment of play. The start is
            # compared beside a start of the same folder, seed and clock with those orders gone from the store, which
            # delivers none and plays as long: the delivering one may differ from it only by what a delivery adds
            # (`delivery_differences`), at its load and after its lead. The start without them at its load, before
            # play could act, is checked against the moments as any start is.
            self.delivered += 1
            undelivered = self.kept_undelivered = self.undelivered
            self.undelivered = None
            if undelivered is None:
                return faults + [f"the start delivered {sorted(delivered)} and no start without them was made"]
            pairs = [(undelivered, started)]
            if "at_load" in undelivered and "at_load" in started:
                pairs.insert(0, (undelivered["at_load"], started["at_load"]))
            # At its load the start may not have delivered yet: then it is the start without them.
            faults += [f"the start that delivered {sorted(delivered)} differs from the start without them: {line}"
                       for without, delivering in pairs
                       for line in (delivery_differences(holdings(without), holdings(delivering), delivered,
                                                         window + [delivering], taken_out - delivered)
                                    if delivered & granted_orders(delivering) else
                                    [f"{path}: {shown(before)} -> {shown(after)}" for path, before, after in
                                     differences(holdings(without), holdings(delivering))])]
            started = undelivered.get("at_load", undelivered)
            have = holdings_of_start = holdings(started)
        elif started.get("at_load"):
            # A start that held an order waiting and delivered none (it went on in a level, or the order was granted
            # already) is checked at its load too: its play in the lead may have added what no moment holds.
            started = started["at_load"]
            have = holdings_of_start = holdings(started)
        # The moment that the start equals, else the nearest one whose differences are all a known fault's, else the
        # nearest.
        best = None
        deleted = deleted_in(window)
        for held in reversed(window):
            whole = holdings(held)
            # The charges that recharges gave, which run out between the moment and the start's clock, taken back.
            recharged = charges_recharged(held, started)
            have = holdings(recharged) if recharged is not started else holdings_of_start
            found = marks_shown_after(options_written_after(mails_deleted_after(sleepers_woken(clock_run_on(
                unexplained(paired(differences(whole, have)), whole, have, parse_clock(started["clock"]),
                            areas_entered(started), killed), held, started), held, started), deleted), held, window),
                held, window)
            if found:
                won = bool(victories_locked_in(paired(differences(whole, have)), whole))
                # The objects that the start made (its tally's stars, a lucky draw's orb), which the first week's
                # tasks count.
                made = len(stars_owed(paired(differences(whole, have)))) + \
                    lucky_draw_granted(paired(differences(whole, have)), whole)[1]
            if found and other is None:
                # No start before the day: the run's own start-up may have crossed midnight, leaving records of the
                # moment on the day before; the start begins their day.
                found = [difference for difference in found if not day_begun_since_held(
                    difference, found, won, made, have, parse_clock(started["clock"]))]
            if found and other is not None:
                recharged = charges_recharged(held, before_day)
                other = holdings(recharged) if recharged is not before_day else other_of_start
                theirs = marks_shown_after(options_written_after(mails_deleted_after(sleepers_woken(clock_run_on(
                    unexplained(paired(differences(whole, other)), whole, other, parse_clock(before_day["clock"]),
                                areas_entered(before_day)), held, before_day), held, before_day), deleted), held,
                    window), held, window)
                # The trade ship's orders both clocks draw afresh, and may by chance draw alike.
                both = {json.dumps(difference, sort_keys=True) for difference in theirs
                        if not re.fullmatch(SHIP_DRAWN, difference[0])}
                keys = {difference[0] for difference in theirs if not difference[0].endswith("/objects")
                        and not re.fullmatch(SHIP_DRAWN, difference[0])}
                # A start set back into the day before, whose saves had seen the day begin, begins it too: what it
                # holds is the day's as much as the kill's, and the day's known writes alone tell them apart.
                if before_day.get("held_in_the_day"):
                    both, keys = set(), set()
                found = [difference for difference in found
                         if json.dumps(difference, sort_keys=True) in both or difference[0] in keys
                         or not day_begun(difference, found, won, made,
                                          week_day(have, parse_clock(started["clock"])),
                                          ship_window_moved(have, other), have, parse_clock(started["clock"]))]
            if not found:
                best = None
                break
            rank = (known_fault(found) is None, len(found))
            if best is None or rank < best[2]:
                best = (held, found, rank)
        else:
            if not window:
                faults.append("nothing was recorded in the 10 s before the kill")
        if best:
            held, found, _ = best
            if known_fault(found):
                self.known[known_fault(found)] += 1
                return faults + [f"known: {known_fault(found)}"]
            lines = [f"the start equals no moment of the {sum(not moment.get('restored') for moment in window)} "
                     f"recorded in the 10 s before the kill; the nearest, at {held['clock']}"
                     f"{' (the copy that a restore wrote)' if held.get('restored') else ''}, differs in {len(found)}:"]
            for path, before, after in found[:12]:
                lines.append(f"  {path}: {shown(before)} -> {shown(after)}")
            faults.append("\n".join(lines))
        return faults

    def follow_orders(self, started, recorded):
        """An order that a start finds open and not granted is delivered within 30 s of play in the camp, once by its
        id; one that it finds open and granted is consumed within 30 s of play in the camp, and stays granted. The
        game asks the store for its orders a second after its first entry into the camp, so a start that goes on in a
        level holds them so until the player goes back to the camp: the 30 s count over starts in the camp that hold
        them one after another."""
        faults = []
        now = parse_clock(started["clock"])
        in_camp = "Level_Home" in started["files"]
        granted = granted_orders(started).union(*map(granted_orders, recorded))
        for token in list(self.owed):
            if token in granted:
                del self.owed[token]
            elif self.owed[token] and (now - self.owed[token]).total_seconds() > 30:
                faults.append(f"the order {token}, open in the store since {iso(self.owed.pop(token))}, is not "
                              f"delivered")
        for token in open_orders(started) - granted_orders(started):
            self.owed[token] = (self.owed.get(token) or now) if in_camp else None
        for token in list(self.unconsumed):
            if any(token not in open_orders(held) and token in granted_orders(held) for held in recorded + [started]):
                del self.unconsumed[token]
            elif self.unconsumed[token] and (now - self.unconsumed[token]).total_seconds() > 30:
                faults.append(f"the order {token}, open in the store and granted in the saves since "
                              f"{iso(self.unconsumed.pop(token))}, is not consumed")
        for token in open_orders(started) & granted_orders(started):
            self.unconsumed[token] = (self.unconsumed.get(token) or now) if in_camp else None
        return faults

    def start_undelivered(self, started, recorded):
        """The holdings of a second start of the data folder that the kill left, with the seed and the clock of the
        start after it (`started`), and with the orders that `started` delivered taken out of the store's file (and
        put back into its record of the store), at its load and after the start's lead (`"at_load"` beside, as the
        start holds it); None where it delivered none. The orders delivered are those that the start holds granted of
        the store's orders that no other file of the folder named at the kill, whatever the moments held in play
        before it: a grant that no save had yet written is the start's to make again. The start records them
        (`"delivered"`)."""
        delivered = granted_orders(started) & self.waiting
        started["delivered"] = sorted(delivered)
        if not delivered or not os.path.isdir(self.folder + ".kill"):
            return None
        folder = self.folder + ".undelivered"
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.folder + ".kill", folder)
        database = sqlite3.connect(os.path.join(folder, "device.db"))
        taken_out = [list(row) for token in delivered for row in database.execute(
            "SELECT pay_id, order_id, token, payload FROM orders WHERE token = ?", (token,))]
        database.executemany("DELETE FROM orders WHERE token = ?", [(token,) for token in delivered])
        database.commit()
        database.close()
        game = subprocess.run([drive, "--data-dir", folder, "--now", iso(self.start_now), "--seed",
                               str(self.start_seed)], input="held\n" + self.start_lead, text=True,
                              capture_output=True)
        shutil.rmtree(folder, ignore_errors=True)
        if game.returncode != 0 or not game.stdout:
            raise RuntimeError(f"the start without the delivered orders failed: {game.stderr[-2000:]}")
        # That start holds the orders taken out as the store still held them, open: it stands for the start that had
        # not yet heard of them.
        held = [json.loads(line) for line in game.stdout.splitlines()]
        for each in held:
            each["parties"].setdefault("device.db/orders", []).extend(taken_out)
        return dict(held[-1], at_load=held[0]) if len(held) > 1 else held[0]

    def start_before_day(self, started):
        """The holdings of a start of the copy of the data folder that the last kill left, made where the start after
        that kill (`started`, whose own start-up may cross midnight) is on a later day than the run that the kill
        ended, at a clock 5 s before that day began; None where it is not."""
        if not self.day_copy:
            return None
        folder, clock, day = self.day_copy
        self.day_copy = None
        if parse_clock(started["clock"]).date() <= day:
            shutil.rmtree(folder, ignore_errors=True)
            return None
        game = subprocess.run([drive, "--data-dir", folder, "--now", iso(clock), "--seed", str(self.seed)],
                              input="held\n", text=True, capture_output=True)
        shutil.rmtree(folder, ignore_errors=True)
        if game.returncode != 0 or not game.stdout:
            raise RuntimeError(f"the start before the day failed: {game.stderr[-2000:]}")
        before = json.loads(game.stdout.splitlines()[0])
        # The game holds a clock set back at the latest moment that its saves have seen: where they saw the day begin,
        # that start begins the day as well, and shows nothing of what a start before the day holds.
        seen = int((before.get("stamp_stored") or {}).get("latestClock") or 0)
        midnight = datetime.datetime.combine(day + datetime.timedelta(days=1), datetime.time(),
                                             tzinfo=datetime.timezone.utc)
        before["held_in_the_day"] = seen >= midnight.timestamp() * 1000
        return before

    def run(self, kills, midnight=False):
        self.make()
        # A chain that crosses midnight begins its play some 10 s before the midnight after its camp was made.
        if midnight:
            self.midnight = datetime.datetime.combine(self.now.date() + datetime.timedelta(days=1), datetime.time(),
                                                      tzinfo=datetime.timezone.utc)
            self.now = self.midnight - datetime.timedelta(seconds=self.chance.uniform(8, 12))
        game = self.start()
        previous, earlier = None, []
        self.day_copy = None
        for kill in range(kills + 1):
            try:
                started, recorded, killed = self.play_to_a_kill(game)
            except RuntimeError as error:
                self.failed.append(f"{self.kind} {iso(self.date)} kill {kill}: {error}")
                return self
            if previous is not None:
                try:
                    self.undelivered = self.start_undelivered(started, previous[0])
                    before_day = self.start_before_day(started)
                except RuntimeError as error:
                    self.failed.append(f"{self.kind} {iso(self.date)} kill {kill}: {error}")
                    return self
                faults = self.check(started, *previous, before_day, earlier)
                self.kills += 1
                self.later_days += before_day is not None
                self.kept_undelivered = None if not faults else self.kept_undelivered
                if faults:
                    self.refused.append((kill, faults))
                    if options.keep:
                        kept = os.path.join(options.keep, f"{self.kind}-{iso(self.date)[:13]}-{kill}")
                        os.makedirs(kept, exist_ok=True)
                        for index, held in enumerate(previous[0]):
                            with open(os.path.join(kept, f"held-{index:03}.json"), "w") as out:
                                json.dump(held, out)
                        for index, held in enumerate(earlier):
                            with open(os.path.join(kept, f"earlier-{index:03}.json"), "w") as out:
                                json.dump(held, out)
                        with open(os.path.join(kept, "start.json"), "w") as out:
                            json.dump(started, out)
                        if before_day:
                            with open(os.path.join(kept, "start-before-day.json"), "w") as out:
                                json.dump(before_day, out)
                        if self.kept_undelivered:
                            with open(os.path.join(kept, "start-undelivered.json"), "w") as out:
                                json.dump(self.kept_undelivered, out)
                        with open(os.path.join(kept, "killed"), "w") as out:
                            out.write(iso(previous[1]) + "\n")
                        if os.path.isdir(self.folder + ".at-kill.previous"):
                            shutil.copytree(self.folder + ".at-kill.previous", os.path.join(kept, "data"))
            for held in recorded:
                self.pressed.update(held.get("pressed", []))
                bought = held["files"].get("_campKeys", {}).get("ChristmasParty_storeExchange")
                self.party_bought = max(self.party_bought, sum(json.loads(bought).values()) if bought else 0)
            earlier = previous[0] if previous else []
            previous = (recorded, killed)
            if options.keep:
                shutil.rmtree(self.folder + ".at-kill.previous", ignore_errors=True)
                os.rename(self.folder + ".at-kill", self.folder + ".at-kill.previous")
            self.now = killed
            self.previous_run = True
            self.party = party_runs(recorded, killed)
            if kill == kills:
                break
            # The day of the run that the kill ended is the day of its start, after its start-up; the next start's
            # start-up may itself cross midnight, so a copy is kept from a minute before.
            day, next_day = parse_clock(started["clock"]).date(), (killed + datetime.timedelta(minutes=1)).date()
            if next_day > day:
                copy = self.folder + ".day"
                shutil.rmtree(copy, ignore_errors=True)
                shutil.copytree(self.folder, copy, ignore=shutil.ignore_patterns("held"))
                midnight = datetime.datetime.combine(next_day, datetime.time(), tzinfo=datetime.timezone.utc)
                self.day_copy = (copy, min(killed, midnight) - datetime.timedelta(seconds=5), day)
            game = self.start()
        return self


def kept_chain(kept):
    """The chain of a kept folder (its kind and date: its path less the kill's number) and the kill's number."""
    match = re.match(r"(.*)-(\d+)$", os.path.normpath(kept))
    return (match.group(1), int(match.group(2))) if match else (kept, 0)


if options.check:
    still = 0
    # The kept folders of one chain are checked in the order of their kills, each knowing the orders that a restore
    # in an earlier one took back; the rest of what a chain follows from kill to kill is left to each folder.
    taken_back = collections.defaultdict(set)
    for kept in sorted(options.check, key=kept_chain):
        recorded = [json.load(open(file)) for file in sorted(glob.glob(os.path.join(kept, "held-*.json")))]
        # A record made before a call that the kill came before takes the other parties' records from the data folder
        # that the kill left, as in the run.
        parties = None
        for held in recorded:
            if held["parties"] is None:
                held["parties"] = parties_before_call(os.path.join(kept, "data"), parties)
            parties = held["parties"]
        recorded = moments_between_steps(recorded)
        started = json.load(open(os.path.join(kept, "start.json")))
        killed = parse_clock(open(os.path.join(kept, "killed")).read())
        before_day = os.path.join(kept, "start-before-day.json")
        before_day = json.load(open(before_day)) if os.path.exists(before_day) else None
        chain = Chain("kept", None, 0, kept)
        chain.taken_back = taken_back[kept_chain(kept)[0]]
        undelivered = os.path.join(kept, "start-undelivered.json")
        chain.undelivered = json.load(open(undelivered)) if os.path.exists(undelivered) else None
        earlier = [json.load(open(file)) for file in sorted(glob.glob(os.path.join(kept, "earlier-*.json")))]
        faults = chain.check(started, recorded, killed, before_day, earlier)
        still += bool(faults)
        print(f"{kept}: {'refused' if faults else 'equal'}")
        for fault in faults:
            print(f"  {fault}")
    sys.exit(1 if still else 0)

chance = random.Random(options.seed)
kinds = options.kinds.split(",")
moments = dates(options.dates, chance)
chains = [(kind, moment) for moment in moments for kind in kinds]
shares = [options.kills // len(chains) + (index < options.kills % len(chains)) for index in range(len(chains))]
# The last chains, the live camps of the last date first, cross midnight.
crossing = set(range(len(chains))[len(chains) - options.midnight:]) if options.midnight > 0 else set()
began = time.monotonic()
with tempfile.TemporaryDirectory(prefix="kill-monkey.") as work:
    def play(index):
        (kind, moment), kills = chains[index], shares[index]
        folder = os.path.join(work, f"{index}")
        os.makedirs(folder)
        chain = Chain(kind, moment, options.seed * 1000 + index, folder)
        try:
            chain.run(kills, index in crossing)
        except subprocess.CalledProcessError as error:
            chain.failed.append(f"{kind} {iso(moment)}: making the camp failed: {error.stderr[-1500:]}")
        for leftover in (folder, folder + ".at-kill", folder + ".at-kill.previous", folder + ".day", folder + ".kill"):
            shutil.rmtree(leftover, ignore_errors=True)
        return chain

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        done = list(pool.map(play, [index for index in range(len(chains)) if shares[index] > 0]))

kills = sum(chain.kills for chain in done)
refused = sum(len(chain.refused) for chain in done)
pressed = set().union(*(chain.pressed for chain in done)) if done else set()
panels = {path.split("/")[0] for path in pressed}
known = sum((chain.known for chain in done), collections.Counter())
print(f"{'kills':>6}  {'dates':>5}  {'camp kinds':>10}  {'panels pressed':>14}  {'widgets pressed':>15}  {'refused':>7}  "
      f"{'known faults':>12}  {'failed':>6}  minutes")
print(f"{kills:>6}  {len(set(moments)):>5}  {len(kinds):>10}  {len(panels):>14}  {len(pressed):>15}  {refused:>7}  "
      f"{sum(known.values()):>12}  {sum(len(chain.failed) for chain in done):>6}  {(time.monotonic() - began) / 60:.1f}")
print(f"{sum(chain.delivered for chain in done)} starts delivered an order bought before their kill")
print(f"{sum(chain.party_bought for chain in done)} purchases in the holiday party's store, "
      f"{sum(chain.party_opened for chain in done)} starts opened at it")
print(f"{sum(chain.later_days for chain in done)} starts on a later day than their run, each checked beside a start "
      f"before the day")
for name, count in known.items():
    print(f"refused {count} times: {name}")
for chain in done:
    for kill, faults in chain.refused:
        for fault in faults:
            if not fault.startswith("known: "):
                print(f"refused: {chain.kind} camp from {iso(chain.date)}, kill {kill}: {fault}")
    for failure in chain.failed:
        print(f"failed: {failure}")
if os.environ.get("KILL_MONKEY_PRESSED"):
    print("\n".join(sorted(pressed)))
sys.exit(1 if refused > sum(known.values()) or any(chain.failed for chain in done) else 0)
