#!/usr/bin/env bash
# Random play killed at random frames, each start checked against what the player held (docs/safety.md, "The kill
# monkey" in docs/kill-checks.md).
#   tools/soak/kill_monkey.sh DRIVER [-k KILLS] [-d DATES] [-c KINDS] [-j JOBS] [-s SEED] [-p SECONDS] [-m N]
#                             [--keep DIR]
#   tools/soak/kill_monkey.sh --check KEPT...
# KILLS (300) in all, spread over DATES (14) moments across the calendar's events and the KINDS of camp given with
# commas (new,rich,live), JOBS (4) chains at once. A chain is one data folder on one date and kind: its camp is made,
# then played by the driver's monkey, which records what is held each second and after every save; the game is killed
# at a random frame within SECONDS (20) of game time, started again at the moment of the kill, and the start's
# holdings are checked against those recorded in the 10 s before the kill (a start on a later day than its run's,
# which begins the day, beside a second start of the same folder made just before that day, with what only it holds
# taken as the day's where a day's first start is known to write it); the start then plays on to the next kill. With
# -m, the last N chains begin their play some 10 s before a midnight and have their first run killed after it.
# It prints a table (kills, dates, camp kinds, panels and widgets pressed, refused, of them known faults of the game,
# failed runs) and each refusal with the files and keys that differ; a refusal whose differences are all those of a
# known fault (KNOWN below) is counted and named by the fault. The exit status is 1 when a start is refused for
# anything else, or a run fails. With --keep, what was recorded before each refused kill, the start's holdings and the
# data folder as the kill left it (and that second start's holdings) are kept there. With --check, no game runs: each folder that --keep kept is checked
# again as it was at its kill, by the oracle as it stands now (the folders of one chain in the order of their kills),
# and the exit status is 1 when one is still refused. The save set's watch stops the game on a held change that no
# save asked for, as in every test (TUMLINS_CHECK_SAVES=1 unless it is set), and such a stop fails the run.
. "$(dirname "$0")/../../tests/play/second_level.bash"
export TUMLINS_CHECK_SAVES="${TUMLINS_CHECK_SAVES:-1}"
CONTENT="$(cd "$(dirname "$0")/../../content" && pwd)" STRONG_CAMP=$strong_camp_lines PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PYTHON'
import argparse, base64, collections, concurrent.futures, csv, datetime, functools, glob, gzip, json, os, random, re
import shutil, signal
import sqlite3, struct
import subprocess, sys, tempfile, threading, time
from popups import popup_move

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
# points in the running events.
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
# The live camp is made in two runs of steps, the popups that open by themselves closed after each step.
LIVE = [[os.environ["STRONG_CAMP"] + "\ngive gems 3000\ngive emblems 5000\ngive stone 2000\n"],
        ["press League\nsettle\npress View\nsettle\npress Join\nwait 2\nsettle\n",
        "press Friends\nsettle\npress Tab1\nwait 2\npress Accept\nwait 2\nsettle\n",
        "sdk payment buy\npress BattlePass\nwait 2\npress GoldPass\nwait 2\npress BottomBuy\nwait 3\nsettle\n",
        "fill Dreamflower_1 9\nmerge-all Dreamflower_1 3\nfill Dragon_Cosmos_3_Root 4\nwait 10\n"]]
CAMPS = {"new": "wait 2\n", "rich": RICH, "live": LIVE}


def iso(moment):
    return moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.%fZ")


def parse_clock(text):
    text = text.strip()
    # Seven digits of a second, and an offset.
    match = re.match(r"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d+))?(Z|[+-]\d\d:\d\d)?$", text)
    moment = datetime.datetime.fromisoformat(match.group(1)).replace(tzinfo=datetime.timezone.utc)
    return moment + datetime.timedelta(microseconds=int((match.group(2) or "0").ljust(7, "0")[:6]))


# What is left out of the comparison, each with its reason: a path of keys from the top of what is held (a file of the
# save set, or a party's table), each a pattern of the key. Everything else of every file and every table that names
# the player is compared. An area's file is "Level_..." and not its statistics.
AREA = r"Level_(?!.*_stats$).*"
EXCLUDED = [
    # Where the area's view stands: the screen's, not the player's.
    ("files", AREA, "3"),
    # How long the area has been played: the clock's, which runs on by itself.
    ("files", AREA, "5", "0"),
    # When the saving pot was last written: a save's time.
    ("files", "_campKeys", "Pot_saveTime"),
    # The camp's best creatures, which follow from the creatures, with ties in the order that the camp loads them.
    ("files", "_homeStats", "5"),
    ("files", "_homeStats", "6"),
    ("files", "_homeStats", "7"),
    # Whether the player was in an area other than the camp, and which: a start opens the camp after some of them
    # (the events' levels), whose files stay as they were.
    ("files", "_playerData", "16"),
    ("files", "_playerData", "17"),
    # The count from which the objects' ids are dealt, which each start deals afresh.
    ("files", "_playerData", "3"),
    # Whether the info bar shows and the HUD's lock holds the view: the screen's.
    ("files", "_playerData", "0"),
    ("files", "_playerData", "1"),
    # How many times the player entered the camp, for the daily quest's first showing and in all: a start enters it.
    ("files", "_playerData", "20", "0"),
    ("files", "_playerData", "32"),
    # When the first week's tasks were last written: a save's time.
    ("files", "_campKeys", "SeventDayTaskSave_SaveTime"),
    # When the mail box was last looked at, and whether a mail was opened: the screen's. A mail's gifts and whether
    # they were claimed are compared.
    ("parties", "backend.db/documents", ".*", "lastReadTime"),
    ("parties", "backend.db/documents", "(system|user)_mails/.*", "[0-9]+", "is_read"),
    ("parties", "backend.db/documents", "(system|user)_mails/.*", "systems|users", "[0-9]+", "is_read"),
    # Which lines the stand-in server's made-up club members have posted in the player's club: the server posts them
    # as its clock reaches their times, whenever the game next asks it, and they hold nothing of the player's. A gift
    # that they post, and who has claimed it, is in the club's chat, which is compared.
    ("parties", "backend.db/club_posted"),
]
# The event levels' documents ("level_league", "level_event") are the backup of the league event's and the live event's
# level as the saves hold them, which the whole backup sends at a start as it sends the camp's.
CLOUD_COPIES = {"player_backup", "level_home", "level_league", "level_event", "level_stats_list", "user_property",
                "otherdata", "increament_data",
                "play_baseinfo", "owner_monster", "activities", "tower_level", "freshman", "infinity_energy",
                "limit_card", "returned_event", "SavePotData", "collectcard_data", "NewComerGift_bounhtCount",
                "freshmanEvent1_Time"}
# In the record of an object (of an area, or a creature): its id, which each start deals afresh; the time left on its
# recharge and on its withering, which run down with the clock by themselves; its height, which a drop on its jump or a
# flying creature changes as it goes.
OBJECT_ID, RECHARGE, WITHERING, MONSTER, HOME = "0", "6", "9", "15", "17"


def is_objects(tree):
    """A map of objects by their ids, as an area's and the creatures' records hold them."""
    return isinstance(tree, dict) and tree and all(
        isinstance(item, dict) and item.get(OBJECT_ID) == key and isinstance(item.get("1"), str)
        for key, item in tree.items())


def is_object(tree):
    return isinstance(tree, dict) and isinstance(tree.get("1"), str) and isinstance(tree.get("2"), dict) and \
        "x" in tree["2"]


def object_held(item):
    """An object's record as the comparison takes it, with what it holds (a creature's load, an orb's contents). Where
    it stands is left out: the Tumlins walk and carry by themselves, and a start puts on a free cell an object that
    was on its way to one, or whose cell it finds taken. A loot orb that holds one object, as an object in flight is
    saved, is that object."""
    contents = item.get("11", {}).get("1") if isinstance(item.get("11"), dict) else None
    if str(item.get("1", "")).startswith("Loot_Orb") and isinstance(contents, dict) and len(contents) == 1:
        only = next(iter(contents.values()))
        if is_object(only):
            return object_held(only)
    item = {key: value for key, value in item.items() if key not in (OBJECT_ID, RECHARGE, WITHERING, "2")}
    # A home names its Tumlins by their ids, dealt afresh at each start: it holds as many.
    if isinstance(item.get(HOME), dict):
        item[HOME] = {key: len(value) if isinstance(value, dict) else value for key, value in item[HOME].items()}

    def inside(tree):
        if is_object(tree):
            return object_held(tree)
        if isinstance(tree, dict):
            return {key: inside(value) for key, value in tree.items()}
        if isinstance(tree, list):
            return [inside(value) for value in tree]
        return tree

    return inside(item)


def canonical_object(item):
    return json.dumps(object_held(item), sort_keys=True)


def decoded(value):
    """A value with the texts that hold JSON read as JSON, so that a difference names the key within them."""
    if isinstance(value, str) and value[:1] in "{[":
        try:
            return decoded(json.loads(value))
        except ValueError:
            return value
    if isinstance(value, dict):
        return {key: decoded(item) for key, item in value.items()}
    if isinstance(value, list):
        return [decoded(item) for item in value]
    return value


# A versus record's columns after its family, event and player as the server first writes them (`versus_records`:
# tier, win streak, match win streak, score, matches, matching, skips, claims, match, match skipped, searches, last
# search, last rank, board claimed).
VERSUS_DEFAULTS = ["1", "0", "0", "0", "0", "0", "0", "{}", "", "0", "0", "-62135596800000", "-1", "0"]


def hunt_run(camp):
    """The key of the treasure hunt's run that the saves hold ("point_" and the day it starts), or None."""
    ticks = str(camp.get("FT_StartDate") or "")
    if not ticks.isdigit() or int(ticks) == 0:
        return None
    start = datetime.datetime(1, 1, 1) + datetime.timedelta(microseconds=int(ticks) // 10)
    return "point_" + start.strftime("%Y%m%d")


def holdings(held):
    """What the player holds, as the comparison takes it."""
    # A file that holds nothing is as none.
    whole = {"files": {name: body for name, body in {**held["stored"], **held["files"]}.items()
                       if body not in ({}, [], None, "")}}
    # The store's orders, and every row of the server's that names the player.
    whole["parties"] = {table: rows for table, rows in held["parties"].items()
                        if not table.startswith("device.db/") or table == "device.db/orders"}
    granted = json.dumps([held["files"], held["stored"]])

    def settled(token):
        return token and f"order_{token}" in granted

    # An order whose grant the saves hold is settled: the store's consumption follows once that save is on disk, and
    # either way the player holds its goods once.
    # An order that the saves do not hold as granted is one that the game is yet to deliver, at this start or later:
    # the check follows it by its id (`Chain.follow_orders`) rather than compare it here.
    whole["parties"].pop("device.db/orders", None)
    # The cloud's documents by their collection and id, less the copies of the saves that the cloud keeps (its backup
    # of the game and the copies of the set's values, which follow the disk and which a restore reads, not a start);
    # the rows of every other table as a set.
    documents = whole["parties"].pop("backend.db/documents", [])
    whole["parties"]["backend.db/documents"] = {f"{row[0]}/{row[1]}": row[2] for row in documents
                                                if row[0].split("/")[0] not in CLOUD_COPIES}
    for name, body in whole["parties"]["backend.db/documents"].items():
        if name.startswith("billings/"):
            bills = decoded(body)
            # When the store consumed the order: that it did so only for an order whose goods the saves hold is
            # checked apart (held_twice).
            for token, bill in bills.items():
                if isinstance(bill, dict):
                    bill.pop("consumeDate", None)
            whole["parties"]["backend.db/documents"][name] = bills
    # A versus record that holds only the server's defaults (tier 1, no score, streak, match or search, matching off,
    # nothing claimed) is as none: the server writes it at the event's first look, as an entry into the camp makes it,
    # and it holds nothing of the player's.
    versus = [row for row in whole["parties"].pop("backend.db/versus_records", []) if row[3:] != VERSUS_DEFAULTS]
    if versus:
        whole["parties"]["backend.db/versus_records"] = versus
    # The place on an event's board that the server last told an entrant of, and when it told them of a fall (an
    # entrant's row of the dated boards' families, "point_players" and "crazymerge_players", is its key, the player,
    # the claim of the key's reward, that place and that time): the server's own record, which its poll writes every
    # few seconds of the game's clock whenever the game next asks it (`BoardEntrants::Poll`), at a start as in play,
    # beside no save. The place follows from the boards' rows, and the claim is the player's: both are compared. The
    # other tables of players (a club's members) are compared whole.
    for table in ("backend.db/point_players", "backend.db/crazymerge_players"):
        if isinstance(whole["parties"].get(table), list):
            whole["parties"][table] = [row[:3] if isinstance(row, list) and len(row) == 5 else row
                                       for row in whole["parties"][table]]
    # The treasure hunt's points on the server lag behind the saves': play sends them at most once a while, and a start
    # sends the points that its saves hold for their run ("point-init"), which enters the run's board where play had
    # not. So the player's score on a board of the run that the saves hold is as none at or below the saves' points,
    # and so is the run's record of the entrant while unclaimed; a score beyond them is compared.
    camp = whole["files"].get("_campKeys") or {}
    run = hunt_run(camp)
    if run:
        points = int(camp.get("FT_Points") or 0)
        for table, as_none in (("backend.db/event_board_rows",
                                lambda row: row[2] == "point" and row[3] == run and int(row[6]) <= points),
                               ("backend.db/point_players", lambda row: row[0] == run and row[2:] == ["0"])):
            rows = [row for row in whole["parties"].pop(table, []) if not as_none(row)]
            if rows:
                whole["parties"][table] = rows
    for table, rows in whole["parties"].items():
        if isinstance(rows, list):
            whole["parties"][table] = {json.dumps(row): True for row in rows}
    return canonical(decoded(whole), ())


def canonical(tree, path):
    if is_objects(tree):
        return {"objects": sorted(canonical_object(item) for item in tree.values())}
    if isinstance(tree, dict):
        kept = {}
        for key, value in tree.items():
            where = path + (key,)
            if not any(len(rule) == len(where) and all(re.fullmatch(part, str(step)) for part, step in zip(rule, where))
                       for rule in EXCLUDED):
                kept[key] = canonical(value, where)
        return kept
    if isinstance(tree, list):
        # A list of records with ids, by their ids, so that one more names itself.
        ids = [item.get("id") for item in tree if isinstance(item, dict)]
        if tree and len(ids) == len(tree) and None not in ids and len(set(map(str, ids))) == len(ids):
            return canonical({str(item["id"]): item for item in tree}, path)
        return [canonical(item, path) for item in tree]
    return tree


def differences(one, other, path=""):
    """The places where two holdings differ, each as (path, value in the one, value in the other)."""
    if isinstance(one, dict) and isinstance(other, dict) and set(one) == {"objects"} == set(other):
        gone = collections.Counter(one["objects"]) - collections.Counter(other["objects"])
        came = collections.Counter(other["objects"]) - collections.Counter(one["objects"])
        return [(f"{path}/objects", item, None) for item in gone.elements()] + [
            (f"{path}/objects", None, item) for item in came.elements()]
    if isinstance(one, dict) and isinstance(other, dict):
        return [found for key in sorted(set(one) | set(other), key=str)
                for found in differences(one.get(key), other.get(key), f"{path}/{key}")]
    if isinstance(one, list) and isinstance(other, list) and len(one) == len(other):
        return [found for index, (a, b) in enumerate(zip(one, other))
                for found in differences(a, b, f"{path}/{index}")]
    return [] if one == other else [(path, one, other)]


def paired(found):
    """The objects that left and came in one place, paired where one is the other with a single part changed: each
    pair is one difference, named by the place and that part."""
    def arrival(difference):
        return difference[1] is None and difference[0].endswith("/objects") and isinstance(difference[2], str)

    came = [difference for difference in found if arrival(difference)]
    out = []
    for difference in found:
        path, before, after = difference
        if arrival(difference):
            continue
        if not path.endswith("/objects") or after is not None or not isinstance(before, str):
            out.append(difference)
            continue
        one = json.loads(before)

        def name(record):
            return record.get(MONSTER, {}).get("4") if isinstance(record.get(MONSTER), dict) else None

        for other in sorted(came, key=lambda other: name(json.loads(other[2])) != name(one)):
            if other[0] != path:
                continue
            two = json.loads(other[2])
            parts = [part for part in set(one) | set(two) if one.get(part) != two.get(part)]
            if len(parts) == 1:
                came.remove(other)
                out.append((f"{path}/{one.get('1')}/{parts[0]}", one.get(parts[0]), two.get(parts[0])))
                break
        else:
            out.append(difference)
    return out + came


def shown(value):
    return (value if isinstance(value, str) else json.dumps(value))[:300]


# What a start does at once that play does at its next step, each a test of a difference (its path, the value in play,
# the value at the start): a start that differs from a moment of play only by these equals it.
# The star that a goal met drops: a fallen star, or by chance a purple star in its place (`Goal::DropReward`).
STAR = r'"1": "(Fallen_Star_[^"]*|Purple_Star_1)"'


def star_dropped(path, before, after):
    return bool(re.fullmatch(r"/files/Level_[^/]+/2/objects", path) and before is None and isinstance(after, str)
                and re.match(r"\{" + STAR, after))


def star_tally(path, before, after):
    """A start tallies the stars of the camp's goals afresh, play only at some steps (a panel closed): the goals met,
    the rewards owed and the stars earned, never fewer; the stars that they drop are counted apart (stars_owed)."""
    return (re.fullmatch(r"/files/Level_[^/]+/4/[^/]+(/.*)?", path)
            or (path == "/files/_homeStats/8" and isinstance(before, int) and isinstance(after, int)
                and after > before))


def stars_owed(found):
    """The stars that the tally drops, one for each goal (`Goal::DropReward`): in each area at most as many as the goals
    newly met there (a goal's record marked complete, `Level_*` 4 and its `2`, or come complete) and the lines of the
    rewards owed there that went (`Goal_RewardsOwed`), so that a star dropped twice is one too many. The stars'
    differences that these explain."""
    def complete(goal):
        return isinstance(goal, dict) and goal.get("2") is True

    def areas(value):
        return collections.Counter(line.split("\t")[0] for line in str(value or "").split("\n") if line)

    owed = collections.Counter()
    for path, before, after in found:
        if path == "/files/_campKeys/Goal_RewardsOwed":
            owed += areas(before) - areas(after)
        met = re.fullmatch(r"/files/(Level_[^/]+)/4(/[^/]+)?(/2)?", path)
        if not met:
            continue
        if met.group(3):
            owed[met.group(1)] += before is not True and after is True
        elif met.group(2):
            owed[met.group(1)] += complete(after) and not complete(before)
        elif isinstance(after, dict):
            owed[met.group(1)] += sum(1 for goal in after.values() if complete(goal))
    explained = []
    for difference in found:
        if star_dropped(*difference):
            area = re.match(r"/files/([^/]+)/", difference[0]).group(1)
            if owed[area] > 0:
                owed[area] -= 1
                explained.append(difference)
    return explained


def objects_living(path, before, after):
    """A heal of land marks the objects on it living a frame after the board's cells: a save in between holds the board
    healed and the objects behind it, and a start marks them from the board."""
    return re.fullmatch(r"/files/Level_[^/]+/2/objects/[^/]+/20", path) and before is True and after is False


def land_counted(found, held, have):
    """A heal of land counts the camp's land behind the board's cells, and a heal that spreads over many cells keeps
    the counts behind it for as long as it spreads: a save in between holds the board healed and the counts behind
    it, and a start counts them afresh from the board (`Board::SetLandHealthStats`). So the start's count of healed
    land is exactly its board's open cells that are not dead (the board being the moment's, which is compared apart),
    and the land in all (healed and unhealed, with the fogged ground) is as much as the moment's."""
    mine = [difference for difference in found if difference[0] in ("/files/_homeStats/1", "/files/_homeStats/2")]
    if not mine:
        return []
    cells = value_at(have, "/files/Level_Home/1/0")
    counts = [[value_at(tree, f"/files/_homeStats/{key}") for key in ("1", "2")] for tree in (held, have)]
    if not isinstance(cells, dict) or not all(isinstance(count, int) for pair in counts for count in pair):
        return []
    (unhealed, healed), (unhealed_now, healed_now) = counts
    living = sum(1 for cell in cells.values() if isinstance(cell, dict) and not cell.get("2"))
    return mine if healed_now == living and unhealed_now + healed_now == unhealed + healed else []


def profile_made(path, before, after):
    """A start makes the player's profile record as the friend service shows it when the saves have none."""
    return path == "/files/UserModalPlayer" and before is None


def guide_left(path, before, after):
    """A start that is not in the level of a step of the guide (21 to 23, for Level_1_1 to Level_1_3) ends the step,
    as play ends it once the player is elsewhere (`GuidePlayManager::UpdatePlaying`); the step is set afresh at each
    entry into its level while that has not been played, so no lesson goes."""
    return path == "/files/_campKeys/_game_guide_step" and str(before) in ("21", "22", "23") and str(after) == "1000"


def tip_of_the_day(path, before, after):
    """A start enters an area, and each entry shows the double pack tips (and the holiday one, in the camp) once a day
    when they are due (`ShowDoublePackTips`), marking the day: a mark of a later day than the one held is what the
    next entry of play would write."""
    return re.fullmatch(r"/files/_campKeys/SaveKey_ShowDoublePackReward(Xmas)?", path) and later_day(before, after)


def offers_counted(path, before, after):
    """The progressive offers' counts of purchases, which the offer writes as 0 for each of its offers the first time
    that it is looked at (`OfferPackManager::GetCurentOfferPack`): counts of 0 where none were held are none."""
    return path == "/files/_campKeys/offer_limit" and before is None and isinstance(after, dict) and \
        all(count == 0 for count in after.values())


def season_read(path, before, after):
    """The window of the card album's season, a copy of the calendar's that is written as the season is read: held
    with the year 1 while it was not yet read, a start that has read it writes its dates."""
    return path in ("/files/_campKeys/CollectCardStartTime", "/files/_campKeys/CollectCardEndTime") and \
        isinstance(before, str) and re.search(r"/0001 ", before) and isinstance(after, str) and \
        not re.search(r"/0001 ", after)


AT_ONCE = [star_tally, objects_living, profile_made, guide_left, tip_of_the_day, offers_counted, season_read]


# The most Tumlins that stand on the board at once: a home puts a relaxer out only while one more leaves fewer
# (`Monster::k_maxActiveMonsters`).
MOST_ACTIVE = 16


def relaxers_put_out(found, held, have):
    """A home puts its front relaxer out at random (one frame in 20) while the board has room for one more Tumlin, as a
    merge of Tumlins makes it, and the eject's save follows within 2 s (`Component_MonsterHome::Update`): a start
    after a kill in between does at once what play does at its next step. So a home's count of relaxers may be lower
    at the start, its sleepers and the rest of its record the same, with never more relaxers out than the board had
    room for: the camp's Tumlins outside its homes at the moment, with those put out, stay below the most that stand
    at once. The Tumlins themselves are compared apart."""
    mine = [difference for difference in found
            if re.fullmatch(r"/files/Level_Home/2/objects/MonsterHouse_[^/]*/" + HOME, difference[0])]
    if not mine:
        return []
    out = 0
    for path, before, after in mine:
        if not (isinstance(before, dict) and isinstance(after, dict) and set(before) == set(after)
                and all(before[key] == after[key] for key in before if key != "1")
                and isinstance(before.get("1"), int) and isinstance(after.get("1"), int)
                and 0 <= after["1"] < before["1"]):
            return []
        out += before["1"] - after["1"]
    tumlins = value_at(held, "/files/_ownedMonsters/0/objects")
    board = value_at(held, "/files/Level_Home/2/objects")
    if not isinstance(tumlins, list) or not isinstance(board, list):
        return []
    camp = sum(1 for item in map(json.loads, tumlins)
               if isinstance(item.get(MONSTER), dict) and item[MONSTER].get("0") == "Level_Home")
    inside = sum(value for item in map(json.loads, board) if str(item.get("1", "")).startswith("MonsterHouse_")
                 and isinstance(item.get(HOME), dict)
                 for key, value in item[HOME].items() if key in ("0", "1") and isinstance(value, int))
    return mine if camp - inside + out < MOST_ACTIVE else []


def kinds_found(found, held, have, rewarded=frozenset()):
    """The kinds of object found, as the book lists them (`_ObjectDefState` 1), when the start's list is the held one
    with only the kinds of the stars that the tally dropped, and of the rewards that the camp's list dropped, added."""
    if not any(re.fullmatch(r"/files/_ObjectDefState/1(/.*)?", path) for path, _, _ in found):
        return True
    dropped = {re.match(r"\{" + STAR, after).group(1) for path, before, after in found
               if star_dropped(path, before, after)} | set(rewarded)
    listed = [value_at(tree, "/files/_ObjectDefState/1") for tree in (held, have)]
    if not all(isinstance(kinds, dict) for kinds in listed):
        return False
    before, after = (collections.Counter(kinds.values()) for kinds in listed)
    return not before - after and set((after - before).elements()) <= dropped and \
        all(count == 1 for count in (after - before).values())


def victories_locked_in(found, held):
    """A level whose victory the saves hold begun (its file's `9`, the level complete, or `7`, its rewards saved for
    the camp) is won by a start at once: it locks in the win that play locks in once the win's tally has been shown
    (`Level::LoadComplete_StartPlaying`, `Level::LockInWin`), and goes back to the camp. So the level's file goes; its
    statistics count exactly one more win, no loss, never fewer stars or a lower score, one more win toward the level's
    next progress reward or that reward earned (its wins toward it back to 0 and its rewards collected one more,
    `Level::LevelComplete_LockInAnyProgressRewards`), and its count of visits left before their end either as it was
    or back to 0, as the end of every won visit sets it when it clears the level's file (`Game::DeleteLevelSave`),
    however many visits were left before; the counts of levels won rise by exactly one; and what waited to be brought
    home is in the camp, in an orb. The differences that this explains, or None when some difference of a won level
    is not one of these."""
    won = {name for name, body in held.get("files", {}).items()
           if re.fullmatch(AREA, name) and name != "Level_Home" and isinstance(body, dict)
           and (body.get("9") is True or body.get("7") is True)}
    explained = []
    for name in won:
        mine = [difference for difference in found if difference[0] == f"/files/{name}"
                or difference[0].startswith(f"/files/{name}_stats/")]
        stats = {path.rsplit("/", 1)[1]: (before, after) for path, before, after in mine if "_stats/" in path}
        gone = any(path == f"/files/{name}" and after is None for path, before, after in mine)
        if not gone or not more_by(1)(*stats.get("0", (None, None))):
            continue
        toward, collected = stats.get("5"), stats.get("6")
        if not (more_by(1)(*toward) if collected is None and toward else
                collected and more_by(1)(*collected) and (toward is None or toward[1] == 0)):
            return None
        for key, (before, after) in stats.items():
            if key == "1" or (key == "7" and after != 0) or (
                    key in ("2", "3") and not (isinstance(after, (int, float)) and isinstance(before, (int, float))
                                               and after >= before)):
                return None
        explained += mine
    if not explained:
        return []
    # What waited to be brought home, now in the camp.
    waiting = value_at(held, "/files/_BringHome")
    brought = [difference for difference in found if difference[0] == "/files/_BringHome" and difference[2] is None]
    if brought and isinstance(waiting, dict):
        objects = sorted(item for items in waiting.values() if isinstance(items, dict)
                         for item in items.get("objects", []))
        for difference in found:
            path, before, after = difference
            if path == "/files/Level_Home/2/objects" and before is None and isinstance(after, str):
                orb = json.loads(after)
                inside = orb.get("11", {}).get("1") if isinstance(orb.get("11"), dict) else None
                if str(orb.get("1", "")).startswith("Loot_Orb") and isinstance(inside, dict) and sorted(
                        canonical_object(item) for item in inside.values()) == objects:
                    explained += brought + [difference]
                    break
    explained += [difference for difference in found
                  if (re.fullmatch(r"/files/_campKeys/[^/]+/[^/]*Level[^/]*", difference[0])
                      and more_by(1)(difference[1], difference[2]))
                  or (difference[0] == "/files/_campKeys/mk_dailytask"
                      and daily_level_counted(difference[1], difference[2]))]
    return explained


def daily_level_counted(before, after):
    """The day's goals, written as a stream of bytes in base 64: the same but for the count of the goal of levels won
    (the 32 bits that follow its name, `Daily_Level`), one more."""
    try:
        one, other = base64.b64decode(before), base64.b64decode(after)
    except (TypeError, ValueError):
        return False
    name = b"\x0bDaily_Level"
    at = one.find(name) + len(name)
    if len(one) != len(other) or at < len(name) or one[:at] != other[:at] or one[at + 4:] != other[at + 4:]:
        return False
    return int.from_bytes(other[at:at + 4], "little") == int.from_bytes(one[at:at + 4], "little") + 1


def later_day(before, after):
    """A time that the saves write in ticks (tenths of a microsecond), of a later day than the one before, if any."""
    def day(value):
        return int(value) // (24 * 3600 * 10 ** 7) if re.fullmatch(r"[0-9]+", str(value)) else None

    return day(after) is not None and (before is None or (day(before) is not None and day(after) > day(before)))


def rewards_dropped(found, held):
    """The objects that wait for the camp in its list of rewards (`_HomeRewardList`: a battle pass's rewards claimed
    while the pass is open), which the camp drops onto its board when it has finished loading, or when a panel is
    hidden in it: a start drops them as it loads. The list's going and exactly its objects' arriving in the camp, by
    name and count, or nothing when they do not match."""
    waiting = value_at(held, "/files/_HomeRewardList")
    gone = [difference for difference in found if difference[0] == "/files/_HomeRewardList" and difference[2] is None]
    if not gone or not isinstance(waiting, dict):
        return [], set()
    listed = collections.Counter()
    for entries in waiting.values():
        for entry in (entries.values() if isinstance(entries, dict) else []):
            if isinstance(entry, dict) and isinstance(entry.get("0"), str) and isinstance(entry.get("1"), int):
                listed[entry["0"]] += entry["1"]
    arrived, came = [], collections.Counter()
    for difference in found:
        path, before, after = difference
        if path == "/files/Level_Home/2/objects" and before is None and isinstance(after, str):
            name = json.loads(after).get("1")
            if came[name] < listed[name]:
                came[name] += 1
                arrived.append(difference)
    if came != listed:
        return [], set()
    return gone + arrived, set(listed)


# The lucky draw's rewards drawn and not yet granted: name and count pairs, the newest draw first.
LUCKY_PENDING = "/files/_campKeys/MysteryBox_TempSaveReward"
# The one currency of the draw's pool, credited as the player's gems (`_playerData` 10) with their cap (6).
LUCKY_GEMS = "gems"


def lucky_draw_granted(found, held):
    """A draw stores its rewards as pending (`MysteryBox_TempSaveReward`) with a save, and the HUD grants them at its
    next check in the camp, within the second (`MysteryBoxManager::CheckSaveAndSend`); a start's first check grants
    them at once. The grant credits the gems and drops every object of it in the camp in one new loot orb, whose
    contents are records made only to be saved, so that the orb is the one object made that the task pass counts. So
    the pending list's going, its gems (the balance up by exactly them, and a cap that rises only to the new balance)
    and one object arriving in the camp that is exactly its objects by name and count (an orb of one object taken as
    that object); and the objects made, which is 1 where that orb came and 0 where the list held only gems. Nothing,
    and no object made, where they do not match. The moment that the start is taken against is the draw's: a kill
    between the draw's save and the grant's leaves the draw on disk, and play may have counted objects made in between
    that no save holds (the wind's floating seeds are counted as they come and never saved), so that no moment of play
    holds the grant with the start's counts."""
    gone = [difference for difference in found
            if difference[0] == LUCKY_PENDING and isinstance(difference[1], str) and difference[2] is None]
    if not gone:
        return [], 0
    pieces = re.split(r"[,;]", gone[0][1])
    rewards = collections.Counter()
    for name, count in zip(pieces[0::2], pieces[1::2]):
        if name and count.strip().isdigit() and int(count) > 0:
            rewards[name] += int(count)
    explained = list(gone)
    gems = rewards.pop(LUCKY_GEMS, 0)
    if gems:
        balance = [difference for difference in found if difference[0] == "/files/_playerData/10"]
        cap = [difference for difference in found if difference[0] == "/files/_playerData/6"]
        if not balance or not all(isinstance(value, int) for value in balance[0][1:]) or \
                balance[0][2] - balance[0][1] != gems:
            return [], 0
        if cap and not (cap[0][2] == balance[0][2] and more_by(gems)(cap[0][1], cap[0][2])):
            return [], 0
        explained += balance + cap
    if not rewards:
        return explained, 0
    for difference in found:
        path, before, after = difference
        if path != "/files/Level_Home/2/objects" or before is not None or not isinstance(after, str):
            continue
        record = json.loads(after)
        inside = record.get("11", {}).get("1") if isinstance(record.get("11"), dict) else None
        if str(record.get("1", "")).startswith("Loot_Orb") and isinstance(inside, dict):
            names = collections.Counter(item.get("1") for item in inside.values() if isinstance(item, dict))
        else:
            names = collections.Counter([record.get("1")])
        if names == rewards:
            return explained + [difference], 1
    return [], 0


def made_counted(difference, most):
    """The task pass's count of objects made (its task "create") raised by no more than `most`, also where the task had
    no count yet."""
    path, before, after = difference
    key = "/files/_campKeys/A_TaskPass_TaskDatas"

    def fresh(task):
        return isinstance(task, dict) and set(task) == {"id", "progress", "star"} and task["id"] == "create" and \
            task["star"] == 0 and more_by(most)(0, task["progress"])

    return (path == f"{key}/create/progress" and more_by(most)(before, after)) or (
        path == f"{key}/create" and before is None and fresh(after)) or (
        path == key and before in ([], {}) and isinstance(after, dict) and set(after) == {"create"} and
        fresh(after["create"]))


def loyalty_rounds_begun(found):
    """The paying players' loyalty events (`CumulativeByDay_`, `CumulativePayment_`) begin a new round at each entry
    into the camp whose stored round has ended, or where none is stored (`LoyaltyEvent::RefreshIfEnded`): the round's
    end moves to the one of the calendar's window, and its count, pay day and phases start from nothing. A start enters
    the camp. The differences of an event whose round's end moved later, when all the others of it are nothing."""
    explained = []
    for prefix in ("CumulativeByDay_", "CumulativePayment_"):
        mine = [difference for difference in found if difference[0].startswith(f"/files/_campKeys/{prefix}")]
        end = [difference for difference in mine if difference[0] == f"/files/_campKeys/{prefix}LastEndTime"]
        if not end:
            continue
        try:
            later = end[0][1] is None or parse_clock(str(end[0][2]).replace(" ", "T")) > parse_clock(
                str(end[0][1]).replace(" ", "T"))
        except (AttributeError, ValueError):
            later = False
        if later and all(difference in end or difference[2] in (0, "0", "", False) for difference in mine):
            explained += mine
    return explained


def hunt_run_begun(found):
    """The treasure hunt begins its run on the calendar's window as it refreshes, where no run is stored
    (`ScoreEventBase::RefreshRun`): in the camp, as a start enters it, and not in a level that play had gone on in. The
    hunt's records (`FT_`) where none were held, with nothing earned: no points, no row of either track taken, no gold
    pass bought."""
    mine = [difference for difference in found if difference[0].startswith("/files/_campKeys/FT_")]
    earned = {"FT_Points": ("0",), "FT_BuyGoldPass": ("0", "False"), "FT_FreeCollected": (),
              "FT_GoldPassCollected": ()}
    if not mine or any(before is not None for _, before, _ in mine):
        return []
    for path, _, after in mine:
        name = path.rsplit("/", 1)[1]
        if name in earned and not (str(after) in earned[name] or (isinstance(after, list) and not any(after))):
            return []
    return mine


def en_time(text):
    """A time as the game writes it in the "en" culture's general form (month/day/year, a 12-hour time), or None."""
    match = re.fullmatch(r"(\d{1,2})/(\d{1,2})/(\d{4}) (\d{1,2}):(\d\d):(\d\d) (AM|PM)", str(text))
    if not match:
        return None
    month, day, year, hour, minute, second = map(int, match.groups()[:6])
    return datetime.datetime(year, month, day, hour % 12 + 12 * (match.group(7) == "PM"), minute, second,
                             tzinfo=datetime.timezone.utc)


with open(os.path.join(os.environ["CONTENT"], "remote", "calendar.csv"), newline="") as table:
    CALENDAR = {row["id"]: row for row in csv.DictReader(table)}


def window_end(row, now):
    """The end of the window of a row of the calendar in force at `now`, as the stand-in server serves it."""
    anchor = parse_clock(row["anchor"])
    period, length = (datetime.timedelta(days=float(row[key])) for key in ("period_days", "live_days"))
    notice = anchor - datetime.timedelta(hours=float(row["teaser_hours"]))
    index = max(0, (now - notice) // period)
    if now >= notice and not now < anchor + index * period + length:
        index += 1
    return anchor + index * period + length


# The lucky draw's state of a window, as its reset at the first look into a window writes it
# (`MysteryBoxManager::Reset`): each as the absent key reads, and the window's end, as the draw's remote value
# (`mysteryBoxPack`, its "{end}") holds it.
BOX_WINDOW = {"MysteryBox_FreeDrawState": "0", "MysteryBox_WatchADTime": "1/1/1970 12:00:00 AM",
              "MysteryBox_AccumulateTimes": "0", "MysteryBox_QuotaPackBuyTimes": "0", "MysteryBox_PackLayer": "0",
              "MysteryBox_LastEndTime": None}


def box_window_begun(found, held, have, now):
    """The lucky draw resets its state for a window at its first look in the camp within the window, each second of
    the HUD's, once the camp's creatures reach its power (`MysteryBoxManager::ShowOrHideBtn`), as a start does at once.
    An absent end reads as 1970, so the first look resets: no free draw waiting, no ad watched, the pity count and the
    two unread counts 0, which are what the absent keys read as, and the end of the window in force, which only marks
    the reset done. The differences of those keys where the moment held none of them and the start holds exactly
    these; else none (a free draw, an ad's time or a count of the start's own is the kill's)."""
    mine = [difference for difference in found
            if difference[0] in {f"/files/_campKeys/{key}" for key in BOX_WINDOW}]
    if not mine or now is None or any(value_at(held, f"/files/_campKeys/{key}") is not None for key in BOX_WINDOW):
        return []
    for key, first in BOX_WINDOW.items():
        after = value_at(have, f"/files/_campKeys/{key}")
        if first is None and en_time(after) != window_end(CALENDAR["mysteryBoxPack"], now):
            return []
        if first is not None and str(after) != first:
            return []
    return mine


with open(os.path.join(os.environ["CONTENT"], "remote", "values", "seven_day.json")) as remote:
    WEEK = json.load(remote)["seven_day_task_config_v2"]
    WEEK = json.loads(WEEK) if isinstance(WEEK, str) else WEEK


def week_begun(found, held, have, now):
    """The first week's tasks begin their window (`SeventDayTaskSave_StartTime`) at the first look that finds the
    camp's creatures at their power, which a step of play's own count may make (`SevenDayTaskManager::IsOpen`); the
    HUD's next second sets them up (`TryInit`), as a start does at once: it counts the first login day, on the day
    of its clock, and what the camp holds for the tasks that count it, and writes both records. The differences of
    the two records where the moment held the window begun (as the start holds it) and neither record, and the start
    holds exactly the records of nothing done: no score, no score step paid, one login day today, every task at 0 and
    unclaimed but the login tasks at 1 (a task that counts what the camp holds, of which the week has none, is not
    taken as equal); else none."""
    keys = [f"/files/_campKeys/SeventDayTaskSave_{name}" for name in ("Task", "Other")]
    mine = [difference for difference in found if difference[0] in keys]
    begun = value_at(held, "/files/_campKeys/SeventDayTaskSave_StartTime")
    if not mine or now is None or begun is None or value_at(have, "/files/_campKeys/SeventDayTaskSave_StartTime") \
            != begun or any(value_at(held, key) is not None for key in keys):
        return []
    tasks = "".join(
        f"{task['taskId']};{min(1, int(task.get('timesToComplete') or 0)) if login else 0},n;"
        for task, login in ((task, str(task.get("taskType")) in ("Login", "1")) for task in WEEK.get("taskList", []))
        if task.get("taskId"))
    return mine if [value_at(have, key) for key in keys] == [tasks, f"0;-1;1;{now:%Y%m%d}"] else []


def mails_deleted(found):
    """A mail that the player deleted (its `expired_time` "0", which a delete writes, and only a mail without gifts
    waiting can be) stays in the box's document until the next start's merge writes the box without it: its going
    from both the list and the members by id."""
    return [difference for difference in found
            if re.fullmatch(r"/parties/backend\.db/documents/system_mails/[^/]+/(systems/)?[0-9]+", difference[0])
            and difference[2] is None and isinstance(difference[1], dict)
            and str(difference[1].get("expired_time")) == "0"] + [
        difference for difference in found
        if re.fullmatch(r"/parties/backend\.db/documents/system_mails/[^/]+/systems", difference[0])
        and isinstance(difference[1], dict) and difference[2] in ([], {}, None)
        and all(isinstance(mail, dict) and str(mail.get("expired_time")) == "0" for mail in difference[1].values())]


def brought_home(found, held):
    """What waits to be brought home (`_BringHome`: what a level won or another area bought for the camp) comes down
    into the camp as a start enters it from the saves of another area, as play's next entry into the camp does. The
    list's going and exactly its objects arriving on the camp's board, each on its own (an orb of one object is that
    object) or all in one orb; nothing where they do not match."""
    waiting = value_at(held, "/files/_BringHome")
    gone = [difference for difference in found if difference[0] == "/files/_BringHome" and difference[2] is None]
    if not gone or not isinstance(waiting, dict):
        return []
    objects = collections.Counter(item for items in waiting.values() if isinstance(items, dict)
                                  for item in items.get("objects", []))
    came = [difference for difference in found if difference[0] == "/files/Level_Home/2/objects"
            and difference[1] is None and isinstance(difference[2], str)]
    left, arrived = collections.Counter(objects), []
    for difference in came:
        if left[difference[2]] > 0:
            left[difference[2]] -= 1
            arrived.append(difference)
    if objects and not +left:
        return gone + arrived
    for difference in came:
        orb = json.loads(difference[2])
        inside = orb.get("11", {}).get("1") if isinstance(orb.get("11"), dict) else None
        if str(orb.get("1", "")).startswith("Loot_Orb") and isinstance(inside, dict) and sorted(
                canonical_object(item) for item in inside.values()) == sorted(objects.elements()):
            return gone + [difference]
    return []


def areas_entered(held):
    """The areas that a start entered: those whose files it has loaded (`held` as recorded, not as compared)."""
    return {name for name in held["files"] if re.fullmatch(AREA, name)}


def pack_handed_out(found, entered):
    """What is no currency waits in the reward pack of the area that it names, the camp's when it names none
    (`RewardPackSave_` and the area's id), and is handed out when the player is in that area, as a grant there or the
    area's set-up runs (`RewardPackSystem::TryGiveRewardInCurrentScene`): its board objects come out in one orb, and the
    jigsaw counts its puzzle pieces (`JIGSAW_Count`) while it runs, and refuses them, left in the pack, while it does
    not. So a reward claimed in a level (a pass's row) waits in the camp's pack until the player goes back, and a start
    that enters the camp hands it out, as play's next entry into it does. The differences of the packs of the areas
    that the start entered (`entered`), of the jigsaw's count and of the objects come, when each pack went whole, its
    objects came on that area's board in one orb (an orb of one object is that object) and the count rose by exactly
    as many pieces as the packs held, never more; and the orbs dropped, which the task pass counts as objects made (an
    orb's contents count nothing). Else none, and no orb."""
    def entries(value):
        return [entry.split(":")[0].partition(",")[::2] for entry in str(value or "").split(";") if entry]

    packs = [difference for difference in found
             if re.fullmatch(r"/files/_campKeys/RewardPackSave_(.+)", difference[0])]
    count = [difference for difference in found if difference[0] == "/files/_campKeys/JIGSAW_Count"]
    if not packs or any(after is not None for _, _, after in packs):
        return [], 0
    explained, pieces, orbs = list(packs), 0, 0
    for path, before, _ in packs:
        area = path.split("RewardPackSave_", 1)[1]
        held = entries(before)
        if area not in entered or not all(re.fullmatch(r"[1-9][0-9]*", number) for _, number in held):
            return [], 0
        pieces += sum(int(number) for name, number in held if name == "Puzzle_pieces")
        names = sorted(name for name, number in held if name != "Puzzle_pieces" for _ in range(int(number)))
        if not names:
            continue
        came = [difference for difference in found if difference[0] == f"/files/{area}/2/objects"
                and difference[1] is None and isinstance(difference[2], str)]
        for difference in came:
            record = json.loads(difference[2])
            inside = record.get("11", {}).get("1") if isinstance(record.get("11"), dict) else None
            if len(names) == 1 and record.get("1") == names[0] or str(record.get("1", "")).startswith(
                    "Loot_Orb") and isinstance(inside, dict) and sorted(
                    json.loads(canonical_object(item)).get("1") for item in inside.values()) == names:
                explained.append(difference)
                orbs += 1
                break
        else:
            return [], 0
    if pieces:
        if not count or not all(re.fullmatch(r"[0-9]+", str(value)) for value in count[0][1:]) or \
                int(count[0][2]) != int(count[0][1]) + pieces:
            return [], 0
        explained += count
    return explained, orbs


def garden_gifts_dropped(found, entered):
    """Rewards given while the player is away from the camp keep their board objects for it, each grant an entry of a
    tip and its objects (`PlayerPrefs_GiveRewardInGarden`, "tip:name,count|name,count" joined by ";"), and the next
    arrival at the camp drops each entry in an orb of its own and clears the key (`UIGlobal::TryGiveRewardInGarden`):
    a start that enters the camp does so at once. The key's going with exactly its entries arriving on the camp's
    board, each one object on its own (an orb of one object is that object) or all of an entry in one orb, and the
    count of the orbs dropped, which the task pass counts as objects made (an orb's contents count nothing); nothing
    where they do not match."""
    gone = [difference for difference in found if difference[0] == "/files/_campKeys/PlayerPrefs_GiveRewardInGarden"
            and isinstance(difference[1], str) and difference[2] is None]
    if not gone or "Level_Home" not in entered:
        return [], 0
    came = [difference for difference in found if difference[0] == "/files/Level_Home/2/objects"
            and difference[1] is None and isinstance(difference[2], str)]
    arrived, given = [], 0
    for entry in gone[0][1].split(";"):
        items = [item.rsplit(",", 1) for item in entry.partition(":")[2].split("|") if item]
        if not items or not all(len(item) == 2 and re.fullmatch(r"[1-9][0-9]*", item[1]) for item in items):
            return [], 0
        names = sorted(name for name, count in items for _ in range(int(count)))
        given += 1
        for difference in came:
            if difference in arrived:
                continue
            record = json.loads(difference[2])
            inside = record.get("11", {}).get("1") if isinstance(record.get("11"), dict) else None
            if len(names) == 1 and record.get("1") == names[0] or str(record.get("1", "")).startswith(
                    "Loot_Orb") and isinstance(inside, dict) and sorted(
                    json.loads(canonical_object(item)).get("1") for item in inside.values()) == names:
                arrived.append(difference)
                break
        else:
            return [], 0
    return gone + arrived, given


def rewards_owed(found, won):
    """The list of the goals' rewards owed (`Goal_RewardsOwed`, a line of the area's id and the goal's for each goal
    met whose star has not yet dropped): a start that enters an area drops the stars owed in it and takes them off the
    list, and takes off those of a level whose win it locks in, whose board goes (`GoalManager::DropOwedRewards`); its
    tally of the goals may owe a goal newly met. So an area's lines may go where the start wins it or drops as many
    stars in it, and may come where its goals changed; the list's difference, or nothing when it is not so."""
    mine = [difference for difference in found if difference[0] == "/files/_campKeys/Goal_RewardsOwed"]
    if not mine:
        return []
    _, before, after = mine[0]

    def lines(value):
        return collections.Counter(line.split("\t")[0] for line in str(value or "").split("\n") if line)

    gone, came = lines(before) - lines(after), lines(after) - lines(before)
    dropped = collections.Counter(re.match(r"/files/([^/]+)/", path).group(1) for path, before, after in found
                                  if star_dropped(path, before, after))
    if any(area not in won and dropped[area] < count for area, count in gone.items()):
        return []
    if any(not any(path.startswith(f"/files/{area}/4/") for path, _, _ in found) for area in came):
        return []
    return mine


def owed_twice(found, held, have):
    """The stars that a start dropped in an area where it still lists, as the moment did, a goal's reward owed: a start
    that loads an area takes every line of it off the list as it drops their stars (`GoalManager::DropOwedRewards`),
    so a star dropped beside a line kept is a reward that the next entry drops again. Those stars' differences, which
    no rule explains."""
    def lines(tree):
        return collections.Counter(line for line in str(value_at(tree, "/files/_campKeys/Goal_RewardsOwed") or "")
                                   .split("\n") if line)

    kept = {line.split("\t")[0] for line in lines(held) & lines(have)}
    return [difference for difference in found
            if star_dropped(*difference) and re.match(r"/files/([^/]+)/", difference[0]).group(1) in kept]


# The battle pass's levels by their number: the task of each (its kind and the kind of object it counts) and how many
# times it is done to complete the level.
with open(os.path.join(os.environ["CONTENT"], "tables", "BattlePass.csv"), newline="") as table:
    PASS_LEVELS = {int(row["Level"]): (row["Objective Type"], row["Object Target Category"], int(row["Count"]))
                   for row in csv.DictReader(table) if row["Level"].isdigit() and row["Count"].isdigit()}


def pass_levelled(found, held, have, stars):
    """The battle pass's level whose task is to make fallen stars counts the stars that the tally drops; the one that
    completes the level raises it by one and starts the count toward the next from 0 (`BattlePassActivity::TryComplete`).
    So with stars dropped, where the level in progress (the one after the level held) is to make fallen stars and its
    count held is short of its task by no more than the stars dropped, the level one more and a count below the stars
    left after the one that completed it are what play would hold once it tallies them."""
    level, count = ([value_at(tree, f"/files/BattlePassActivity/{key}") for tree in (held, have)] for key in ("0", "6"))
    if not stars or not more_by(1)(*level) or not all(isinstance(value, int) for value in count):
        return []
    kind, counted, needed = PASS_LEVELS.get(level[1], (None, None, 0))
    if (kind, counted) != ("Create", "NormalFallenStars") or not count[0] < needed <= count[0] + stars or \
            not 0 <= count[1] <= count[0] + stars - needed:
        return []
    return [difference for difference in found
            if difference[0] in ("/files/BattlePassActivity/0", "/files/BattlePassActivity/6")]


SIMULATED_ACCEPT_MS = 60000


def invites_accepted(found, held, have):
    """The stand-in server's made-up players accept an invite a minute after it was sent, by the server's clock and not
    the game's: the server writes the acceptance when the game next asks it, at a start as in play, stamped with that
    minute (`SocialFunctions::Settle`). So an invite to a made-up player (`social_outgoing`: player, invited, sent) held
    at the moment of play may be, at the start, the friendship of exactly that pair both ways since exactly a minute
    after the invite (`social_friends`), with the invites between them in the inbox gone. The differences of the
    friends' tables that such acceptances explain, when, with them made, the tables are the start's; else none."""
    tables = ("social_outgoing", "social_friends", "social_inbox")
    mine = [difference for difference in found
            if re.fullmatch(r"/parties/backend\.db/(%s)(/.*)?" % "|".join(tables), difference[0])]
    if not mine:
        return []

    def rows(tree, table):
        rows = tree.get("parties", {}).get(f"backend.db/{table}")
        return {tuple(json.loads(row)) for row in rows} if isinstance(rows, dict) else set()

    before, after = ({table: rows(tree, table) for table in tables} for tree in (held, have))
    for invite in before["social_outgoing"] - after["social_outgoing"]:
        player, invited, sent = invite
        if not (str(invited).startswith("npc_") and re.fullmatch(r"[0-9]+", str(sent))):
            return []
        since = str(int(sent) + SIMULATED_ACCEPT_MS)
        before["social_outgoing"].discard(invite)
        before["social_friends"] |= {(player, invited, since), (invited, player, since)}
        before["social_inbox"] = {row for row in before["social_inbox"]
                                  if not (row[2] == "invite" and {row[0], row[1]} == {player, invited})}
    return mine if before == after else []


# The camp's power (`_homeStats` 0) from which the camp's survey is mailed (`QuestionnaireManager::kPowerGate`).
SURVEY_POWER = 26
# The surveys that the game mails, each by its kind of mail and its link, with its gifts by name and count.
with open(os.path.join(os.environ["CONTENT"], "remote", "values", "mail.json")) as remote:
    SURVEYS = {(survey.get("type"), survey.get("url")): sorted(
        (name.strip(), int(count)) for name, count in (pair.split(",") for pair in survey["gift"].split(";") if pair))
        for survey in json.load(remote).get("questionnaire_config", [])}


def surveys_mailed(found, held, have):
    """The game mails the player the camp's survey, a user mail of type "questionnaire" with its gift, once the camp's
    creatures reach a power of 26: play looks each minute in the camp and at each load of the mail box, a start at its
    load (`QuestionnaireManager::CheckQuestionnaire`). So the start's user mails may hold, beside those of a moment of
    play whose power was at least that and which held no survey, survey mails, one of each survey at most, with its
    gifts: the differences of the user mails when that is all that they are; else none."""
    mine = [difference for difference in found
            if re.fullmatch(r"/parties/backend\.db/documents/user_mails/[^/]+(/.*)?", difference[0])]
    power = value_at(held, "/files/_homeStats/0")
    if not mine or not (isinstance(power, int) and power >= SURVEY_POWER):
        return []
    documents = [tree.get("parties", {}).get("backend.db/documents", {}) for tree in (held, have)]
    for name in {name for name in documents[1] if name.startswith("user_mails/")} | {
            name for name in documents[0] if name.startswith("user_mails/")}:
        before, after = (part.get(name) or {"users": {}} for part in documents)
        mails = [box.get("users") if isinstance(box, dict) else None for box in (before, after)]
        if not all(isinstance(box, dict) for box in mails) or set(before) - {"users"} or set(after) - {"users"}:
            return []
        if any(isinstance(mail, dict) and mail.get("type") == "questionnaire" for mail in mails[0].values()):
            return []
        added = {key: mail for key, mail in mails[1].items() if key not in mails[0]}
        if {key: mail for key, mail in mails[1].items() if key in mails[0]} != mails[0] or not all(
                isinstance(mail, dict) and mail.get("type") == "questionnaire" for mail in added.values()):
            return []
        surveys = collections.Counter((mail.get("type"), mail.get("link")) for mail in added.values())
        if any(count > 1 or survey not in SURVEYS for survey, count in surveys.items()) or any(
                sorted((gift.get("name"), gift.get("num")) for gift in mail.get("gift") or [] if isinstance(gift, dict))
                != SURVEYS[(mail.get("type"), mail.get("link"))] for mail in added.values()):
            return []
    return mine


# Energy's regeneration (`Currencies::UpdateEnergyFromAppointment`): an hour a point, less the share of the running
# energy-recovery buffs (`_playerData` 56), in single precision and truncated to whole seconds, and never under one.
ENERGY_HOUR = 3600
TICKS_AT_1970 = 621355968000000000


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def energy_period(held, now):
    """The seconds of a point of energy's regeneration that the buffs of a moment give at the clock `now`."""
    buffs = value_at(held, "/files/_playerData/56/0")
    share = single(0)
    for buff in (buffs.values() if isinstance(buffs, dict) else buffs if isinstance(buffs, list) else []):
        if not isinstance(buff, dict) or buff.get("0") != "Dragon_Energe_Recovery":
            continue
        end, times = value_at(buff, "/4/0"), buff.get("5")
        if buff.get("2") == "TimeEnd" and not (str(end or "").isdigit() and int(end) > now.timestamp()):
            continue
        if buff.get("2") == "NumberOfTimes" and not (isinstance(times, int) and times > 0):
            continue
        share = single(share + single(float(buff.get("1") or 0)))
    return max(1, int(single(ENERGY_HOUR * single(1 - share))))


def energy_regenerated(found, held, have, now):
    """Energy regenerates by a point for each period of real time, also while the game is closed, and the HUD's energy
    widget cashes the points in at its first frame in an area and whenever its countdown ends (each second's look at
    it): the next point's time (`_playerData` 12) moves on by a period for each point passed, and the balance
    (`_playerData` 11) rises by as many up to the cap (`_playerData` 7), nothing at or above it. A start's first frame
    does at once what play does at the next end of the countdown: where its clock has passed the moment's next point,
    the time moved on by exactly a period for each point passed by the start's clock, and the energy raised by exactly
    those points up to the cap, are taken as equal; any other change of them is not, nor one while infinite energy
    runs (`SaveKey_InfinteEnergy_EndDate`, when no point is cashed in). The differences that this explains."""
    mine = [difference for difference in found if difference[0] in ("/files/_playerData/11",
                                                                    "/files/_playerData/12/0")]
    if not mine or now is None:
        return []
    due, due_now = (value_at(tree, "/files/_playerData/12/0") for tree in (held, have))
    energy, energy_now = (value_at(tree, "/files/_playerData/11") for tree in (held, have))
    cap = value_at(held, "/files/_playerData/7")
    if not (str(due).isdigit() and str(due_now).isdigit() and all(
            isinstance(value, int) for value in (energy, energy_now, cap))):
        return []
    endless = str(value_at(held, "/files/_campKeys/SaveKey_InfinteEnergy_EndDate") or "0")
    clock = int(now.timestamp())
    if endless.isdigit() and (int(endless) - TICKS_AT_1970) / 10 ** 7 >= now.timestamp():
        return []
    period, due = energy_period(held, now), int(due)
    if clock < due:
        return []
    points = (clock - due) // period + 1
    raised = energy if energy >= cap else min(cap, energy + points)
    return mine if int(due_now) == due + points * period and energy_now == raised else []


def timed_shop_refreshed(found, held, have, now, entered):
    """The timed shop draws its offers anew when its refresh time has passed, at its deadline's timer, which an entry
    into the camp arms, or at that entry (`Game::RefreshTimedShop`); play in another area past the time holds the old
    offers until the camp's next entry. A start that enters the camp past the moment's refresh time does that entry's
    refresh at once: the offers drawn afresh with nothing bought, and the next refresh at the midnight after the
    start's clock, are taken as equal. The differences that this explains."""
    mine = [difference for difference in found if difference[0] == "/files/_campKeys/timeshop_refreshtime" or
            re.fullmatch(r"/files/_playerData/55/8(/objects(/[^/]+/[^/]+)?)?", difference[0])]
    due, due_now = (written_time(value_at(tree, "/files/_campKeys/timeshop_refreshtime")) for tree in (held, have))
    if not mine or now is None or "Level_Home" not in entered or due is None or due_now is None:
        return []
    clock = now.replace(tzinfo=None)
    if clock <= due or due_now != datetime.datetime.combine(clock.date() + datetime.timedelta(days=1),
                                                             datetime.time()):
        return []
    return mine if all(difference[0] == "/files/_campKeys/timeshop_refreshtime" or
                       timed_shop_drawn(*difference) for difference in mine) else []


def unexplained(found, held, have, now=None, entered=frozenset()):
    """The differences that no rule of what a start does at once explains, between the holdings of a moment of play
    (`held`) and of the start (`have`), whose clock is `now` and which entered the areas `entered`."""
    # Each star that the tally drops is an object made, which the task pass counts, and a fallen star made, which the
    # battle pass's level counts when its task is to make them (`BattlePassActivity` 6, the count toward the next
    # level); so is the orb of the lucky draw's rewards that a start grants, for the task pass.
    owed = stars_owed(found)
    stars = len(owed)
    won = victories_locked_in(found, held)
    if won is None:
        return found
    dropped, rewarded = rewards_dropped(found, held)
    drawn, orbs = lucky_draw_granted(found, held)
    if orbs:
        rewarded = set(rewarded) | {"Loot_Orb_1_Root"}
    levels_won = {path.split("/")[2] for path, before, after in won if after is None and path.count("/") == 2}
    gifts, given = garden_gifts_dropped(found, entered)
    handed, packed = pack_handed_out(found, entered)
    won = won + owed + dropped + drawn + gifts + brought_home(found, held) + rewards_owed(found, levels_won) + \
        loyalty_rounds_begun(found) + hunt_run_begun(found) + box_window_begun(found, held, have, now) + \
        week_begun(found, held, have, now) + mails_deleted(found) + land_counted(found, held, have) + \
        pass_levelled(found, held, have, stars) + invites_accepted(found, held, have) + \
        surveys_mailed(found, held, have) + handed + energy_regenerated(found, held, have, now) + \
        relaxers_put_out(found, held, have) + timed_shop_refreshed(found, held, have, now, entered)
    # Each rule explains the differences that it returns one by one: two objects alike that came are two differences
    # alike, and a rule that explains one of them leaves the other.
    twice = {id(difference) for difference in owed_twice(found, held, have)}
    won = {id(difference) for difference in won}
    return [difference for difference in found if id(difference) in twice or id(difference) not in won
            and not any(test(*difference) for test in AT_ONCE)
            and not made_counted(difference, stars + orbs + given + packed)
            and not (difference[0] == "/files/BattlePassActivity/6" and more_by(stars)(difference[1], difference[2]))
            # The first week's tasks of objects made count them too, where they count on the day.
            and not (difference[0] == "/files/_campKeys/SeventDayTaskSave_Task" and stars + orbs and
                     first_week_logged_in(difference[1], difference[2], stars + orbs, today=week_day(have, now)))
            and not (re.fullmatch(r"/files/_ObjectDefState/1(/.*)?", difference[0]) and
                     kinds_found(found, held, have, rewarded))]


def deleted_in(window):
    """The system mails that a moment of the window holds deleted (its `expired_time` "0"), by their box and id, each
    as that moment held it but for the mark."""
    deleted = {}
    for held in window:
        boxes = holdings(held).get("parties", {}).get("backend.db/documents", {})
        for name, box in boxes.items():
            if not name.startswith("system_mails/") or not isinstance(box, dict):
                continue
            for key, mail in box.items():
                if isinstance(mail, dict) and str(mail.get("expired_time")) == "0":
                    deleted[(name, key)] = {field: value for field, value in mail.items() if field != "expired_time"}
    return deleted


def mails_deleted_after(found, deleted):
    """A delete writes the mail box's document on the server at once (`MailSystem::SetMailDelete`), not with the save
    of the set, and only a mail without gifts waiting can be deleted: a kill after the delete and before the save that
    an earlier step of play asked for (an option of the settings, saved within 2 s) leaves that step unsaved and the
    mail deleted. A mail that the start lacks, from both the box's members and its list, where a moment of the window
    (`deleted`, from `deleted_in`) held it deleted and otherwise exactly as the moment compared holds it, went with
    the delete; a mail that differs in anything else (a gift claimed in between) is the kill's. The differences not so
    explained."""
    def went(name, key, mail):
        return isinstance(mail, dict) and deleted.get((name, key)) == {
            field: value for field, value in mail.items() if field != "expired_time"}

    def explained(path, before, after):
        member = re.fullmatch(r"/parties/backend\.db/documents/(system_mails/[^/]+)/(?:systems/)?([0-9]+)", path)
        if member:
            return after is None and went(member.group(1), member.group(2), before)
        listed = re.fullmatch(r"/parties/backend\.db/documents/(system_mails/[^/]+)/systems", path)
        return bool(listed) and isinstance(before, dict) and after in ([], {}, None) and bool(before) and \
            all(went(listed.group(1), key, mail) for key, mail in before.items())

    return [difference for difference in found if not explained(*difference)]


# A frame of the driver's clock, which runs at 60 Hz.
FRAME = 1 / 60


def clock_run_on(found, held, started):
    """A timed level's clock (an area's 10, the time left) runs down with the clock of play, and its time in play (5/0,
    left out) counts up with it from the frame after the clock's first (`ChallengeLevelController::RunClock`,
    `Level::Update_Playing`), at every load of the level: a start that loads the level runs its clock on by the frames
    that it plays before it is checked, one more than its time in play. A time left lower than the moment's (`held`, as
    recorded) by no more than the start's (`started`) time in play added since the moment and that frame is what
    play's next frames would hold; a time left higher, or lower by more, is the kill's. The differences not so
    explained."""
    def number(value):
        return isinstance(value, (int, float)) and not isinstance(value, bool)

    def played(record, area):
        return value_at({**record["stored"], **record["files"]}, f"/{area}/5/0")

    def ran(path, before, after):
        area = re.fullmatch(r"/files/(Level_[^/]+)/10", path)
        if not area or not all(number(value) for value in (before, after)):
            return False
        then, now = played(held, area.group(1)), played(started, area.group(1))
        if not all(number(value) for value in (then, now)) or now < then:
            return False
        return 0 <= before - after <= now - then + FRAME + 1e-4

    return [difference for difference in found if not ran(*difference)]


# Faults of the game that the oracle knows and names, each a test of one difference (its path, the value in play, the
# value at the start): a refusal whose differences all pass the tests of known faults is counted as refused and named
# by them, not listed difference by difference. None is known now.
def more_by(most):
    return lambda before, after: isinstance(before, int) and isinstance(after, int) and 0 < after - before <= most


KNOWN = {}


def known_fault(found):
    names = set()
    for difference in found:
        name = next((name for name, test in KNOWN.items() if test(*difference)), None)
        if name is None:
            return None
        names.add(name)
    return "; ".join(sorted(names))


def value_at(tree, path):
    for key in path.split("/")[1:]:
        tree = tree.get(key) if isinstance(tree, dict) else None
    return tree


def granted_orders(held):
    return set(re.findall(r"order_([0-9a-fA-F-]{36})", json.dumps([held["files"], held["stored"]])))


def open_orders(held):
    return {row[2] for row in held["parties"].get("device.db/orders", []) if row[2]}


def copies_of(held):
    """The copies of the whole game that a restore can take, as a record holds them: the cloud's backup (the document
    "player_backup") and the games of the platform's saved-games service (`saved_games`), each with the number of the
    save of the set that it holds, its files as they read and the orders that its saves hold as granted. A copy of
    which a file does not read is left out."""
    parties = held.get("parties") or {}
    texts = [row[2] for row in parties.get("backend.db/documents", []) if row[0] == "player_backup"]
    texts += [row[3] for row in parties.get("backend.db/saved_games", [])]
    return [copy for copy in map(copy_of, texts) if copy]


@functools.lru_cache(maxsize=64)
def copy_of(text):
    """A copy of the whole game from its text (a map of the files, or a document with the map under "files", each
    file packed), or None."""
    try:
        files = decoded(text)
        files = files.get("files", files)
        files = {name: json.loads(gzip.decompress(base64.b64decode(body))) for name, body in files.items()}
        return {"stamp": int(files.pop("_saveStamp")["saveSetStamp"]), "files": files,
                "granted": granted_orders({"files": files, "stored": {}})}
    except (AttributeError, KeyError, TypeError, ValueError, OSError, EOFError):
        return None


def on_disk(held):
    """The number of the save of the set that the store holds, as a record has it."""
    try:
        return int(held["stamp_stored"]["saveSetStamp"])
    except (KeyError, TypeError, ValueError):
        return held["stamp"]


def restores(recorded):
    """The restores of a copy of the whole game in the records of one run, each as the record that first holds it
    on disk, the copy, and the orders granted in a record before it since the last restore. The player's restore (of
    the cloud's backup, Settings and the account's Retrieve; of a saved game of the platform's service, the cloud
    settings' Load) replaces the saves whole with the copy: its record is one whose store holds the save of the set
    that a copy held (as the record before it had the copies), lower than a save that an earlier record had, as a
    save's number only rises but for a replacement of the saves."""
    found, copies, highest, granted = [], [], None, set()
    for held in recorded:
        stamp = on_disk(held)
        copy = next((copy for copy in copies if copy["stamp"] == stamp), None)
        if copy and highest is not None and stamp < highest:
            found.append((held, copy, granted))
            highest, granted = stamp, set()
        granted = granted | granted_orders(held)
        highest = max(stamp, held["stamp"], highest if highest is not None else stamp)
        copies = copies_of(held) or copies
    return found


def taken_back_by_a_restore(recorded):
    """The orders whose goods a restore of a copy of the whole game took back, in the records of one run: the store's
    record of an order delivered and consumed since the copy was made stays, so that the order is consumed and its
    goods and its mark are in no save. An order granted before the restore and not in its copy is taken back."""
    return set().union(*(granted - copy["granted"] for _, copy, granted in restores(recorded)))


def restored_moments(recorded):
    """For each restore, by its record's id, the moment that its record stands for as well: what the store holds
    once the copy replaced the saves whole, the set's files as the copy holds them and the store's other files as they
    were, though what the game shows is the replaced game's until the reload has read them. A kill between the two
    starts the copy."""
    moments = {}
    for held, copy, _ in restores(recorded):
        moment = dict(held, files=copy["files"], restored=True)
        moment["stored"] = {name: body for name, body in held["stored"].items() if name not in copy["files"]}
        moments[id(held)] = moment
    return moments


def held_twice(held, taken_back=()):
    """What the start holds twice or pays for without holding: an order of the store still open whose goods the
    saves hold as granted, or one that the store consumed and the saves do not hold, but for one whose goods the
    player's restore of an older copy of the game took back (`taken_back_by_a_restore`)."""
    found = []
    granted = granted_orders(held)
    # An order open in the store and granted in the saves is followed by its id (`Chain.follow_orders`): the game asks
    # the store for its orders a second after the camp's first entry, and consumes those that the saves hold granted
    # only once the store has answered, so a start after a kill between the grant's save and the consumption holds it
    # so for a second or two.
    # A list of what waits for the camp, while the camp is played: a start drops it into the camp as it builds it.
    files = {**held["stored"], **held["files"]}
    if "Level_Home" in held["files"]:
        for name in ("_BringHome", "_HomeRewardList"):
            if decoded(files.get(name)) not in (None, {}, [], ""):
                found.append(f"{name} waits for the camp while the camp is played: {shown(decoded(files[name]))}")
    # The balance mirror that names the set's last save holds that save's balances, which the start took.
    mirror, player = held.get("mirror", {}), held["files"].get("_playerData", {})
    if player and mirror.get("play_base_set") == str(held["stamp"]):
        for key, index in (("play_base_emblems", "8"), ("play_base_stone", "9"), ("play_base_premium", "10"),
                           ("play_base_energy", "11")):
            if key in mirror and str(max(int(player.get(index, 0)), 0)) != mirror[key]:
                found.append(f"the balance mirror's {key} is {mirror[key]}, the player record's {player.get(index)}")
    for collection_id, body in [(f"{row[0]}/{row[1]}", row[2]) for row in
                                held["parties"].get("backend.db/documents", []) if row[0] == "billings"]:
        for token, bill in decoded(body).items():
            if isinstance(bill, dict) and bill.get("consumeDate") and token not in granted | set(taken_back):
                found.append(f"the order {token} is consumed ({collection_id}) and its goods are not in the saves")
    return found


def parties_of(folder):
    """The other parties' records of the player as a data folder holds them, as the driver's `held` takes them: every
    table of the device's file, and every row of the stand-in server's that names the player."""
    parties = {}

    def add(file, name, who):
        if not os.path.exists(file):
            return
        database = sqlite3.connect(f"file:{file}?mode=ro", uri=True)
        try:
            for (table,) in database.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                             "'sqlite_%' ORDER BY name").fetchall():
                columns = [f'"{column}"' for (column,) in
                           database.execute(f"SELECT name FROM pragma_table_info('{table}')").fetchall()]
                sql = "SELECT " + ", ".join(f"CAST({column} AS TEXT)" for column in columns) + f' FROM "{table}"'
                if who:
                    sql += " WHERE " + " OR ".join(f"instr(CAST({column} AS TEXT), ?1) > 0" for column in columns)
                rows = database.execute(sql + " ORDER BY " + ", ".join(columns), (who,) if who else ()).fetchall()
                if rows:
                    parties[f"{name}/{table}"] = [list(row) for row in rows]
        finally:
            database.close()

    device = os.path.join(folder, "device.db")
    add(device, "device.db", "")
    if os.path.exists(device):
        database = sqlite3.connect(f"file:{device}?mode=ro", uri=True)
        found = database.execute("SELECT account FROM identity").fetchone()
        database.close()
        if found and found[0]:
            add(os.path.join(folder, "backend.db"), "backend.db", found[0])
    return parties


# What a start draws afresh by its clock, and so by the day's too: the trade ship's orders.
DRAWN_BY_THE_CLOCK = "/files/_campKeys/farm_data/"


def written_time(value):
    """A moment as the saves write it: in ticks (tenths of a microsecond from the year 1), as a day (20261228), as
    "12/28/2026 12:00:00 AM" with or without its offset, or as ISO 8601; None for anything else. The driver's device is
    at UTC, so the offset is left aside."""
    text = str(value)
    try:
        if re.fullmatch(r"[0-9]{15,}", text):
            return datetime.datetime(1, 1, 1) + datetime.timedelta(microseconds=int(text) // 10)
        if re.fullmatch(r"[0-9]{8}", text):
            return datetime.datetime.strptime(text, "%Y%m%d")
        match = re.fullmatch(r"([0-9]+/[0-9]+/[0-9]{4} [0-9]+:[0-9]{2}:[0-9]{2} [AP]M)( [+-][0-9]{2}:[0-9]{2})?", text)
        if match:
            return datetime.datetime.strptime(match.group(1), "%m/%d/%Y %I:%M:%S %p")
        if re.fullmatch(r"[0-9]{4}-[0-9]{2}-[0-9]{2}T.*", text):
            return parse_clock(text).replace(tzinfo=None)
    except (ValueError, AttributeError, OverflowError):
        return None
    return None


def moved_on(before, after):
    """A moment written anew, later than the one held (or where none was)."""
    then, now = written_time(before), written_time(after)
    return now is not None and (before is None or (then is not None and now > then))


def daily_goals(value):
    """The day's goals as their stream (`DailyGoalsManager::WriteStream`, base 64) holds them: the step of the circle
    of lasting rewards and the claims of the steps up to it, the day's stamp (seconds since 1970), and each goal's id,
    count and claim; None for a stream that does not read so."""
    try:
        data = base64.b64decode(str(value), validate=True)
    except (TypeError, ValueError):
        return None
    at = 0

    def take(size):
        nonlocal at
        if at + size > len(data):
            raise ValueError("the stream ends early")
        at += size
        return data[at - size:at]

    def number(form):
        return struct.unpack("<" + form, take(struct.calcsize(form)))[0]

    def text():
        length, shift = 0, 0
        while True:
            byte = take(1)[0]
            length, shift = length | (byte & 0x7F) << shift, shift + 7
            if byte < 0x80:
                return take(length).decode("utf-8")

    try:
        number("B")
        index = number("i")
        steps = [number("B") for _ in range(index + 1)]
        stamp = number("Q")
        goals = []
        for _ in range(number("i")):
            if number("B") == 0:
                continue
            goals.append((text(), number("i"), number("?")))
            # The goal's definition, which the check does not need: its kind, target and category, its count, its
            # reward and the reward's count, its two texts and its group.
            for read in (text, text, text, "i", text, "i", text, text, "i"):
                number(read) if isinstance(read, str) else read()
        return None if at != len(data) else {"index": index, "steps": steps, "stamp": stamp, "goals": goals}
    except (ValueError, struct.error, UnicodeDecodeError):
        return None


# The circle of the day's goals' lasting rewards has five steps (`DailyGoalsManager::PermanentCircle`).
CIRCLE_STEPS = 5


def goals_drawn(before, after, won):
    """The day's goals drawn anew (`DailyGoalsManager::StartNewDay`): a stamp of a later day; every goal of the new
    draw at nothing and unclaimed (but the goal of levels won at one where the start locks in a win); the circle's
    step moved on by one when the step held was claimed, else kept; the claims of the steps before it as held, and of
    it and those after it none."""
    old, new = daily_goals(before) if before is not None else None, daily_goals(after)
    if new is None or (before is not None and old is None):
        return False
    index, steps = (old["index"], old["steps"]) if old else (0, [0])
    if old and datetime.datetime.utcfromtimestamp(new["stamp"]).date() <= datetime.datetime.utcfromtimestamp(
            old["stamp"]).date():
        return False
    step = (index + 1) % CIRCLE_STEPS if old and steps[index] != 0 else index
    return new["index"] == step and new["steps"] == steps[:step] + [0] and all(
        not claimed and (count == 0 or (won and goal == "Daily_Level" and count == 1))
        for goal, count, claimed in new["goals"])


def logins_counted(found):
    """The days of the first week logged in as a day's first start counts them (`SeventDayTaskSave_Other`, its third
    part), where the start counted one more; None where it counted none."""
    for path, before, after in found:
        if path == "/files/_campKeys/SeventDayTaskSave_Other" and first_week_day_counted(before, after):
            return int(str(after).split(";")[2])
    return None


def first_week_day_counted(before, after):
    """The first week's day (`SevenDayTaskManager::TryInit`, `SeventDayTaskSave_Other`: the score, the progress
    rewards claimed, the days logged in and the day last counted): one more day logged in (the first where none was),
    on a later day, with the score and the claims as held."""
    old, new = (str(value).split(";") for value in (before, after))
    if len(old) != 4 or len(new) != 4 or old[:2] != new[:2] or not all(
            re.fullmatch(r"-?[0-9]+", part) for part in (old[2], new[2])):
        return False
    days = int(old[2])
    return int(new[2]) == (1 if days < 0 else days + 1) and moved_on(old[3], new[3])


# The first week's tasks by their id, with the kind of action that each counts (content/remote/values/seven_day.json).
with open(os.path.join(os.environ["CONTENT"], "remote", "values", "seven_day.json")) as remote:
    WEEK_CONFIG = json.load(remote)["seven_day_task_config_v2"]
    WEEK_TASKS = {task["taskId"]: task for task in
                  (json.loads(WEEK_CONFIG) if isinstance(WEEK_CONFIG, str) else WEEK_CONFIG)["taskList"]}


def week_day(have, now):
    """The day of the first week that the start's clock is in, the first being 1 (`Task_GetContinueDay`); None where
    the week has not begun or the clock is not known."""
    begun = written_time(value_at(have, "/files/_campKeys/SeventDayTaskSave_StartTime"))
    if begun is None or now is None:
        return None
    return (now.date() - begun.date()).days + 1


def counts_on(task, today):
    """Whether a task of the first week counts what is done today (`SevenDayTaskManager::TakesPart`): a task of
    today's day or an earlier one, or one that counts the whole week."""
    return today is not None and (task.get("day", 0) <= today or bool(task.get("isAccumulate")))


def first_week_logged_in(before, after, made=0, logins=None, today=None):
    """The first week's tasks (`SeventDayTaskSave_Task`: each task's id, count and claim), which a day's first start
    counts for its login (`SevenDayTaskManager::SatisfyAction_Login`): the same tasks with the same claims, and no
    count changed but the login tasks' where `logins` days are logged in, each then holding exactly those days up to
    its goal, and the tasks of objects made, each that counts on the day (`today`) counting the `made` stars that the
    start's tally dropped up to its goal (`SevenDayTaskManager::OnGameAction`)."""
    def tasks(value):
        pieces = str(value).split(";")
        found = {}
        for name, count in zip(pieces[0::2], pieces[1::2]):
            match = re.fullmatch(r"([0-9]+),([yn])", count)
            if not match:
                return None
            found[name] = (int(match.group(1)), match.group(2))
        return found

    old, new = tasks(before), tasks(after)
    if old is None or new is None or set(old) != set(new):
        return False
    for name, (count, claimed) in new.items():
        task = WEEK_TASKS.get(name, {})
        goal = task.get("timesToComplete", 0)
        if claimed != old[name][1] or (count != old[name][0] and not (
                logins and task.get("taskType") == "Login" and old[name][0] < count == min(goal, logins))
                and not (made > 0 and task.get("taskType") == "Create" and counts_on(task, today) and
                         count == min(goal, old[name][0] + made))):
            return False
    return True


def timed_shop_drawn(path, before, after):
    """The timed shop's offers of the day (`_playerData` 55/8: each its offer, object, limit and count bought), drawn
    anew with its refresh: an offer gone, or come with nothing bought, or with another object or limit, or its count
    bought back to 0."""
    if path == "/files/_playerData/55/8":
        return isinstance(after, dict) and all(json.loads(item).get("3") == 0 for item in after.get("objects", []))
    if path == "/files/_playerData/55/8/objects":
        return after is None or json.loads(after).get("3") == 0
    part = path.rsplit("/", 1)[1]
    return part in ("1", "2") or (part == "3" and after == 0)


def league_week_moved_on(before, after):
    """The league event's week, named by its Monday (`event_salon_YYMMDDhhmm`): a later week's."""
    ids = [re.fullmatch(r"event_salon_([0-9]{10})", str(value)) for value in (before, after)]
    return all(ids) and ids[1].group(1) > ids[0].group(1)


# The ship pass's rows that carry a gold reward, in order (its built-in configuration, which the remote one copies),
# each with its gold reward and the day's form of it, where "Tumlin1" and "Tumlin2" stand for the day's two Tumlins,
# drawn from the remote values' list.
with open(os.path.join(os.environ["CONTENT"], "data", "Data", "new_daily_deals.json")) as remote:
    SHIP_GOLDS = [row for row in json.load(remote)["rewards"] if row.get("point") and row.get("buy_item")]
with open(os.path.join(os.environ["CONTENT"], "remote", "values", "versus.json")) as remote:
    SHIP_TUMLINS = json.load(remote)["dailydeals_tumlin"]


def ship_gold_drawn(path, after, found, ship):
    """A gold row of the ship's pass (`DivoShipBattlePassManager::TryRefrehTumlinReward`), drawn for the day's Tumlins
    as the day's event moves on, or begun anew with the pass's window: the row's own reward or the day's form of it
    with one of the Tumlins, and the count that goes with it, only with the day's event or the window moved on."""
    if not (moved(found, "/files/_campKeys/LastDailyEventID") or moved(found, ship + "_startTime")):
        return False
    row, field = path.rsplit("/", 2)[1:]
    if int(row) >= len(SHIP_GOLDS):
        return False
    gold = SHIP_GOLDS[int(row)]
    if field == "num":
        return after in (gold.get("buy_num"), gold.get("buy_num_v2"))
    day_form = str(gold.get("buy_item_v2", ""))
    return after == gold.get("buy_item") or any(
        after == day_form.replace("Tumlin1", tumlin).replace("Tumlin2", tumlin) for tumlin in SHIP_TUMLINS)


def nothing(value):
    return value in (None, 0, False, "", [], {}) or value == "0001-01-01T00:00:00.0000000+00:00"


# The league event's record of a week (`leagueEventSaveData`) that says what the week is and how it shows; every other
# field is what the player did in it.
LEAGUE_WEEK_SHOWN = {"dataVersion", "eventID", "isOpenLeagueBattlePass"}


def moved(found, path, test=moved_on):
    return any(difference[0] == path and test(difference[1], difference[2]) for difference in found)


# What the first start of a day writes, as every first start of a day does and play never does: a difference that the
# start on a later day holds and the start just before the day does not is the day's only where it is one of these,
# each a file and key with a test of its values (that of the moment, the start's) and of the other differences
# (`found`) where it goes with another. Every other such difference (a currency, an object, a reward held, a claim's
# mark) is a fault of the day's start.
def day_begun(difference, found, won, made=0, today=None):
    path, before, after = difference
    keys = "/files/_campKeys/"
    ship = keys + "divo_data/"
    league = keys + "leagueEventSaveData"
    tests = [
        # The trade ship's orders, drawn afresh by the clock.
        (re.escape(DRAWN_BY_THE_CLOCK) + ".*", lambda: True),
        # The day's goals drawn.
        (keys + "mk_dailytask", lambda: goals_drawn(before, after, won)),
        # The day's quest of the camp's quest giver drawn (`_playerData` 20: its time, the quest, its request, reward
        # and bonus), with nothing collected toward it; the quests done stay.
        (r"/files/_playerData/20/5", lambda: re.fullmatch(r"[0-9]+", str(after)) and (
            before is None or (re.fullmatch(r"[0-9]+", str(before)) and int(after) > int(before)))),
        (r"/files/_playerData/20/(6|7|8|9|10|11|13|14|15|16|17)", lambda: moved(found, "/files/_playerData/20/5",
                                                                                   lambda one, other: True)),
        (r"/files/_playerData/20/12", lambda: after == 0),
        # The holiday party's tasks of the day drawn, at nothing and none claimed, on the day written
        # (`ChristmasPartyActivity::Refresh`); its score stays.
        (keys + "ChristmasParty_currentTask/[^/]+", lambda: after in (0, None)),
        (keys + "ChristmasParty_claimTask/[^/]+", lambda: after is None),
        (keys + "ChristmasParty_refreshDate", lambda: moved_on(before, after)),
        # The first week's day and its login tasks.
        (keys + "SeventDayTaskSave_Other", lambda: first_week_day_counted(before, after)),
        (keys + "SeventDayTaskSave_Task", lambda: first_week_logged_in(before, after, made, logins_counted(found),
                                                                        today)),
        # The day of the last login, by which the come-back event tells a player's absence.
        (keys + "RT_LastLoginTime", lambda: moved_on(before, after)),
        # The sales packs' windows of the day, each begun anew with its purchase forgotten (`SalesPackData`).
        (keys + "sales_pack_save/[^/]+/lastdate", lambda: moved_on(before, after)),
        (keys + "sales_pack_save/[^/]+/bought", lambda: after == 0),
        # The timed shop's day: its next refresh, and its offers drawn.
        (keys + "timeshop_refreshtime", lambda: moved_on(before, after)),
        (r"/files/_playerData/55/8(/objects(/[^/]+/[^/]+)?)?", lambda: timed_shop_drawn(path, before, after)),
        # The saving pot's window, which begins each day where the remote values give no start
        # (`SavingPotManager::ChickOpenState`): the pot emptied, bought and shown in no window.
        (keys + "Pot_gemsValue", lambda: str(after) == "0"),
        (keys + "Pot_(GemBuy|ShowPop|ShowPop_canbuy)", lambda: after in (False, "False", "false", 0)),
        # The ship's pass: its Tumlins of the day drawn for the gold row (`DivoShipBattlePassManager`), and at a new
        # window its rows, its count and its purchase begun anew.
        (keys + "LastDailyEventID", lambda: moved_on(before, after)),
        (keys + "DailyEventReplaceTimes", lambda: str(after) == "0"),
        (ship + "golds/[0-9]+/(name|num)", lambda: ship_gold_drawn(path, after, found, ship)),
        (ship + "(_startTime|_endTime|startId)", lambda: moved_on(before, after)),
        (ship + "(normals|gems|allData|dataById|cycle|payID)(/.*)?", lambda: moved(found, ship + "_startTime")),
        (ship + "[^/]+", lambda: moved(found, ship + "_startTime") and (nothing(after) or after is True)),
        # The windows of the offers that turn with the day or the week: the three-pack's end, the mystery box's and
        # the two gift packs' weeks, the cycle gifts' rounds begun.
        (keys + "(SuperThreeBuyEndDate|MysteryBox_LastEndTime|TFTGift_LastOpenTime|TIOGift_LastOpenTime|"
         r"Cycle(Gift[23]|Special)_EndDate)", lambda: moved_on(before, after)),
        (keys + "Cycle(Gift[23]|Special)_Index", lambda: before is None and str(after) == "0"),
        (keys + "CycleGift2_Version", lambda: before is None and re.fullmatch(r"[0-9]+", str(after))),
        # The league event's week: its record begun from nothing, or its week moved on with all that the player did in
        # the week before at nothing.
        (league, lambda: before is None and isinstance(after, dict) and league_week_moved_on(
            "event_salon_0000000000", after.get("eventID")) and all(
                nothing(value) for key, value in after.items() if key not in LEAGUE_WEEK_SHOWN)),
        (league + "/eventID", lambda: league_week_moved_on(before, after)),
        (league + "/[^/]+", lambda: moved(found, league + "/eventID", league_week_moved_on) and nothing(after)),
    ]
    return any(re.fullmatch(pattern, path) and test() for pattern, test in tests)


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

    def make(self):
        command = [drive, "--data-dir", self.folder, "--now", iso(self.date), "--seed", str(self.seed)]
        steps = CAMPS[self.kind]
        if isinstance(steps, str):
            subprocess.run(command, input=steps, text=True, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
        else:
            for run_steps in steps:
                self.make_in_steps(run_steps, first=run_steps is steps[0])
        self.now = parse_clock(open(os.path.join(self.folder, "driver-clock")).read())
        self.logged = os.path.getsize(os.path.join(self.folder, "game.log"))

    def make_in_steps(self, steps, first):
        command = [drive, "--data-dir", self.folder, "--seed", str(self.seed)] + (
            ["--now", iso(self.date)] if first else [])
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

        for step in ["wait 2\n"] + steps:
            state = run(step)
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

    def start(self):
        shutil.rmtree(self.records, ignore_errors=True)
        game = subprocess.Popen([drive, "--data-dir", self.folder, "--now", iso(self.now), "--seed",
                                 str(self.chance.randrange(1 << 30))], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        game.stdin.write(f"held\nrecord-held {self.records}\nmonkey 100000\n")
        game.stdin.flush()
        return game

    def play_to_a_kill(self, game):
        """Kills the game at a random moment of its play; the holdings recorded, and the moment of the kill."""
        first = game.stdout.readline()
        if not first.endswith("\n"):
            game.wait()
            raise RuntimeError(f"the start failed: {game.stderr.read()[-2000:]}")
        started = json.loads(first)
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
        recorded = []
        for file in sorted(glob.glob(os.path.join(self.records, "held-*.json"))):
            text = open(file).read()
            if text.endswith("\n"):
                held = json.loads(text)
                # A record made before a call to the server, which the kill came before the call's own record: the
                # other parties' records of its moment are those that the kill left, as nothing of the game ran
                # between.
                if held["parties"] is None:
                    held["parties"] = parties_of(self.folder)
                recorded.append(held)
        return started, recorded, killed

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
        other = holdings(before_day) if before_day else None
        self.taken_back |= taken_back_by_a_restore(recorded)
        faults = held_twice(started, self.taken_back) + self.follow_orders(started, recorded)
        if os.environ.get("KILL_MONKEY_SHOW"):
            for held in window + [started]:
                print(held["clock"], held["stamp"], *(shown(value_at(holdings(held), path))
                      for path in os.environ["KILL_MONKEY_SHOW"].split()), file=sys.stderr)
        have = holdings(started)
        # An order bought before the kill and delivered by the start: its goods are in the start and in no moment of
        # play. That it is granted once and consumed is checked (held_twice, follow_orders); its goods are not.
        if window and granted_orders(started) - set().union(*map(granted_orders, window)):
            self.delivered += 1
            return faults
        # The moment that the start equals, else the nearest one whose differences are all a known fault's, else the
        # nearest.
        best = None
        deleted = deleted_in(window)
        for held in reversed(window):
            whole = holdings(held)
            found = mails_deleted_after(clock_run_on(unexplained(paired(differences(whole, have)), whole, have,
                                                                 parse_clock(started["clock"]), areas_entered(started)),
                                                     held, started), deleted)
            if found and other is not None:
                won = bool(victories_locked_in(paired(differences(whole, have)), whole))
                # The objects that the start made (its tally's stars, a lucky draw's orb), which the first week's
                # tasks count.
                made = len(stars_owed(paired(differences(whole, have)))) + \
                    lucky_draw_granted(paired(differences(whole, have)), whole)[1]
                theirs = mails_deleted_after(clock_run_on(unexplained(paired(differences(whole, other)), whole, other,
                                                                      parse_clock(before_day["clock"]),
                                                                      areas_entered(before_day)),
                                                          held, before_day), deleted)
                both = {json.dumps(difference, sort_keys=True) for difference in theirs}
                keys = {difference[0] for difference in theirs if not difference[0].endswith("/objects")
                        and not difference[0].startswith(DRAWN_BY_THE_CLOCK)}
                found = [difference for difference in found
                         if json.dumps(difference, sort_keys=True) in both or difference[0] in keys
                         or not day_begun(difference, found, won, made,
                                          week_day(have, parse_clock(started["clock"])))]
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
        return json.loads(game.stdout.splitlines()[0])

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
                    before_day = self.start_before_day(started)
                except RuntimeError as error:
                    self.failed.append(f"{self.kind} {iso(self.date)} kill {kill}: {error}")
                    return self
                faults = self.check(started, *previous, before_day, earlier)
                self.kills += 1
                self.later_days += before_day is not None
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
                        with open(os.path.join(kept, "killed"), "w") as out:
                            out.write(iso(previous[1]) + "\n")
                        if os.path.isdir(self.folder + ".at-kill.previous"):
                            shutil.copytree(self.folder + ".at-kill.previous", os.path.join(kept, "data"))
            for held in recorded:
                self.pressed.update(held.get("pressed", []))
            earlier = previous[0] if previous else []
            previous = (recorded, killed)
            if options.keep:
                shutil.rmtree(self.folder + ".at-kill.previous", ignore_errors=True)
                os.rename(self.folder + ".at-kill", self.folder + ".at-kill.previous")
            self.now = killed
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
        started = json.load(open(os.path.join(kept, "start.json")))
        killed = parse_clock(open(os.path.join(kept, "killed")).read())
        before_day = os.path.join(kept, "start-before-day.json")
        before_day = json.load(open(before_day)) if os.path.exists(before_day) else None
        chain = Chain("kept", None, 0, kept)
        chain.taken_back = taken_back[kept_chain(kept)[0]]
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
        for leftover in (folder, folder + ".at-kill", folder + ".at-kill.previous", folder + ".day"):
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
PYTHON
