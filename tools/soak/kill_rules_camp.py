# The oracle's rules (kill_oracle.py) of what a start does at once in the camp and its areas that play does at its
# next step: the goals' stars tallied and dropped, a won level locked in, what waits for the camp brought down onto
# it, the homes' relaxers and sleepers, the land's counts, the book of kinds found and the task pass's count of objects
# made.

import base64, collections, copy, csv, json, os, re
from kill_holdings import AREA, DEVICE_OPTION_DEFAULTS, DEVICE_OPTIONS, FRAME, HOME, MONSTER, RECHARGE, canonical_object, more_by, parse_clock, value_at


# What a start does at once that play does at its next step, each a test of a difference (its path, the value in play,
# the value at the start): a start that differs from a moment of play only by these equals it.
# The star that a goal met drops: a fallen star, or by chance a purple star in its place (`Goal::DropReward`).
STAR = r'"1": "(Fallen_Star_[^"]*|Purple_Star_1)"'


def star_dropped(path, before, after):
    return bool(re.fullmatch(r"/files/Level_[^/]+/2/objects", path) and before is None and isinstance(after, str)
                and re.match(r"\{" + STAR, after))


# A goal's record (`SaveData_Level`'s goals): its id, the times done so far, whether it is complete and whether it was
# ever viewed.
GOAL_ID, GOAL_DONE, GOAL_COMPLETE, GOAL_VIEWED = "0", "1", "2", "3"


# The goals of each area, by the area's id and the goal's: its kind and what it counts (`content/tables/Goals_v3`).
GOALS = {}
for _name in sorted(os.listdir(os.path.join(os.environ["CONTENT"], "tables", "Goals_v3"))):
    with open(os.path.join(os.environ["CONTENT"], "tables", "Goals_v3", _name), newline="") as table:
        for row in csv.DictReader(table):
            GOALS[(row["Level ID"], row["Goal ID"])] = (row["Objective Type"], row.get("Object Target Prefab Name") or "",
                                                        row.get("Object Target Category") or "")
# The kinds whose count follows the camp's power (`GoalManager::DragonPowerChanged`).
FOLLOWS_POWER = {"DragonPower", "PremiumLand", "PremiumLand2", "PremiumLand3", "PremiumLand4", "PremiumLand5"}


def recounted(area, goal_id):
    """Whether a start counts the goal afresh: a goal of objects held counts them on the board at the camp's load, and
    one that follows the power takes the camp's power. Any other goal's count a start keeps as it was saved."""
    kind = GOALS.get((area, goal_id), ("",))[0]
    return kind == "Have" or kind in FOLLOWS_POWER


def goal_met(before, after, area=""):
    """A goal's record as a tally that finds it met leaves it: the same goal, marked complete where it was not, its
    times done so far kept (or, for a goal that the start counts afresh, raised) and seen as it was; or a goal that
    comes, met or never viewed."""
    if before is None:
        # A goal that comes: one that the tally finds met, or one of a chain that it counts from the board, never
        # viewed.
        return isinstance(after, dict) and isinstance(after.get(GOAL_DONE), int) and (
            after.get(GOAL_COMPLETE) is True or after.get(GOAL_VIEWED) is False)
    if not isinstance(after, dict) or after.get(GOAL_COMPLETE) is not True:
        return False
    return isinstance(before, dict) and before.get(GOAL_COMPLETE) is not True and \
        before.get(GOAL_ID) == after.get(GOAL_ID) and before.get(GOAL_VIEWED) == after.get(GOAL_VIEWED) and \
        isinstance(before.get(GOAL_DONE), int) and isinstance(after.get(GOAL_DONE), int) and \
        (after[GOAL_DONE] == before[GOAL_DONE] or
         (after[GOAL_DONE] > before[GOAL_DONE] and recounted(area, after.get(GOAL_ID)))) and set(before) == set(after)


def star_tally(path, before, after):
    """A start tallies the stars of the camp's goals afresh, play only at some steps (a panel closed): the goals met,
    each marked complete (`goal_met`), and the stars earned, never fewer; the stars that they drop are counted apart
    (stars_owed), and the rewards owed too (rewards_owed); a goal's count that the start counts afresh, apart too
    (`goals_recounted`). A goal whose count or flags changed otherwise, a goal gone, or one marked complete no longer
    is the kill's."""
    goal = re.fullmatch(r"/files/(Level_[^/]+)/4/[^/]+", path)
    if goal:
        return goal_met(before, after, goal.group(1))
    field = re.fullmatch(r"/files/Level_[^/]+/4/[^/]+/([^/]+)", path)
    if field:
        # The complete flag set: the goal's id and whether it was viewed stay, and a complete goal is never undone.
        return field.group(1) == GOAL_COMPLETE and before is False and after is True
    return (path == "/files/_homeStats/8" and isinstance(before, int) and isinstance(after, int)
            and after > before)


def goals_recounted(found, held, have):
    """A goal's count that the start counts afresh (`recounted`): a goal of objects held, at most as many objects of its
    kind (or, for a goal of a category, objects in all) as the start holds; a goal that follows the power, the start's
    power (`_homeStats` 0). The differences so explained."""
    def objects(tree):
        # Every object that the start holds, wherever it is held (the board, the creatures' records).
        if isinstance(tree, dict):
            for key, value in tree.items():
                if key == "objects" and isinstance(value, list):
                    yield from (json.loads(item).get("1") for item in value if isinstance(item, str))
                else:
                    yield from objects(value)

    def board(area):
        return list(objects(have["files"]))

    def explained(path, before, after):
        field = re.fullmatch(r"/files/(Level_[^/]+)/4/([^/]+)/" + GOAL_DONE, path)
        if not field or not isinstance(before, int) or not isinstance(after, int) or after < 0:
            return False
        area = field.group(1)
        kind, prefab, category = GOALS.get((area, value_at(have, f"/files/{area}/4/{field.group(2)}/{GOAL_ID}")),
                                           ("", "", ""))
        if kind in FOLLOWS_POWER:
            return after == value_at(have, "/files/_homeStats/0")
        if kind == "Have":
            objects = board(area)
            return after <= (len(objects) if category else objects.count(prefab))
        return False

    return [difference for difference in found if explained(*difference)]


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


# The two ends of the card album's window, and the minimum date-time as the game writes it.
ALBUM_WINDOW = ("/files/_campKeys/CollectCardStartTime", "/files/_campKeys/CollectCardEndTime")
NO_TIME = "1/1/0001 12:00:00 AM +00:00"


def album_closed_below(found, held, have):
    """The card album opens in play once the camp's creature power reaches its threshold (`CollectCardStartLv`) and
    runs on to the end of the run when the power falls again, while a start below the threshold finds it closed and
    writes the minimum date-time as both ends of its window (`CollectCardSystem::InitSystem`,
    `CollectCardSystem_Tumlins::WriteKeys`). So a start whose camp's power is below the threshold may hold the window
    so, both of its ends, where play held the season's; its power is compared apart."""
    mine = [difference for difference in found if difference[0] in ALBUM_WINDOW]
    power = value_at(have, "/files/_homeStats/0")
    level = value_at(have, "/files/_campKeys/CollectCardStartLv")
    ends = [value_at(have, path) for path in ALBUM_WINDOW]
    if not mine or ends != [NO_TIME, NO_TIME] or not isinstance(power, int) or not str(level).isdigit():
        return []
    return mine if power < int(level) else []


def device_option_written(path, before, after):
    """A start writes the device's options as their defaults where the preferences hold none
    (`DEVICE_OPTION_DEFAULTS`): the settings' record gives the notifications and the decorations at its load, as the
    player left them, and an option that the player changed was written at the change, which the moment holds."""
    option = re.fullmatch(DEVICE_OPTIONS, path)
    return bool(option) and before is None and DEVICE_OPTION_DEFAULTS.get(option.group(1)) == after


AT_ONCE = [device_option_written, star_tally, objects_living, profile_made, guide_left, tip_of_the_day, offers_counted, season_read]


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


def sleepers_woken(found, held, started):
    """A home's first sleeper wakes as its appointment ends (`Component_MonsterHome::UpdateSleepers`), and a start
    wakes at once every sleeper whose time has passed by its clock, moving the appointment on by as many of the home's
    sleeps (`CheckForAppointmentProgress`): a kill at or just after an appointment's end leaves that to the start. So a
    home's count of sleepers may be lower at the start by the sleeps that the start's clock (`started`) passed since
    the appointment that the moment (`held`, as recorded) holds, its appointment moved on by exactly those sleeps and
    still to come, or gone with the last sleeper woken by its first sleep; its relaxers the same. The Tumlins themselves
    are compared apart. The differences not so explained."""
    now = parse_clock(started["clock"]).timestamp()

    def homes(record, kind):
        board = value_at({**record["stored"], **record["files"]}, "/Level_Home/2")
        return {key: item[HOME] for key, item in (board or {}).items() if isinstance(item, dict)
                and item.get("1") == kind and isinstance(item.get(HOME), dict)} if isinstance(board, dict) else {}

    def due(home):
        stamp = (home.get("2") or {}).get("0") if isinstance(home.get("2"), dict) else None
        return int(stamp) if str(stamp).isdigit() else None

    def woken(path, before, after):
        kind = re.fullmatch(r"/files/Level_Home/2/objects/(MonsterHouse_[^/]*)/" + HOME, path)
        if not (kind and isinstance(before, dict) and isinstance(after, dict) and
                all(isinstance(record.get(key), int) for record in (before, after) for key in ("0", "1")) and
                before["1"] == after["1"] and after["0"] < before["0"]):
            return False
        sleeps = before["0"] - after["0"]
        then, now_held = homes(held, kind.group(1)), homes(started, kind.group(1))
        for key, home in then.items():
            start, home_now = due(home), now_held.get(key)
            if start is None or not isinstance(home_now, dict) or start > now:
                continue
            if after["0"] == 0:
                if sleeps == 1 and due(home_now) is None:
                    return True
                continue
            moved = due(home_now)
            if moved is None or (moved - start) % sleeps:
                continue
            length = (moved - start) // sleeps
            if length > 0 and start + (sleeps - 1) * length <= now < moved:
                return True
        return False

    return [difference for difference in found if not woken(*difference)]


# In an object's record: the charges (taps) that it holds, and the most that it holds.
CHARGES, MOST_CHARGES = "3", "4"


def charges_recharged(held, started):
    """An object whose taps recharge counts its recharge down by the frame time and, as it runs out, takes a charge
    back, up to its most, and restarts it (`DrawnObject::UpdateLifetimeAndTimers`); a start restores the time left and
    counts on from it, so a recharge that ran out between the moment (`held`, as recorded) and the start's clock
    (`started`) has given its charge at the start, as play's next frames would have. An object of a place whose
    recharge had at most that time left (and a frame) holds at the start up to one charge more for each run-out, at
    most its most, its recharge restarted with no more than that time gone since; the objects are matched by their
    ids, so that one's charge explains no other's. The start with those charges taken back to the moment's, for the
    comparison; a start with none such is the start itself."""
    def number(value):
        return isinstance(value, (int, float)) and not isinstance(value, bool)

    def boards(record):
        files = {**record["stored"], **record["files"]}
        return {area: body["2"] for area, body in files.items() if re.fullmatch(r"Level_[^/]+", area)
                and isinstance(body, dict) and isinstance(body.get("2"), dict)}

    budget = (parse_clock(started["clock"]) - parse_clock(held["clock"])).total_seconds() + FRAME + 1e-4
    then, now = boards(held), boards(started)

    def recharged(before, after):
        if not (isinstance(before, dict) and isinstance(after, dict) and before.get("1") == after.get("1")):
            return False
        charges, most = [before.get(CHARGES), after.get(CHARGES)], [before.get(MOST_CHARGES), after.get(MOST_CHARGES)]
        timers = [before.get(RECHARGE), after.get(RECHARGE)]
        if not (all(isinstance(value, int) for value in charges + most) and most[0] == most[1]
                and all(isinstance(timer, dict) and number(timer.get("0")) for timer in timers)
                and number(timers[1].get("1")) and timers[1]["1"] > 0):
            return False
        left, period, restarted = timers[0]["0"], timers[1]["1"], timers[1]["0"]
        if not 0 < charges[1] - charges[0] or charges[1] > most[1] or left > budget:
            return False
        run_outs = 1 + int((budget - left) // period)
        return charges[1] - charges[0] <= run_outs and period - (budget - left) <= restarted <= period

    changed = {(area, key) for area, board in now.items() for key, item in board.items()
               if recharged((then.get(area) or {}).get(key), item)}
    if not changed:
        return started
    start = copy.deepcopy(started)
    for area, key in changed:
        files = start["files"] if area in start["files"] else start["stored"]
        files[area]["2"][key][CHARGES] = then[area][key][CHARGES]
    return start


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


# The bundles whose chest the camp is given once its stars reach the bundle's (`content/tables/Catalog_Bundles.csv`),
# those of no timer: their chest's name and the names of what the chest holds.
with open(os.path.join(os.environ["CONTENT"], "tables", "Catalog_Bundles.csv"), newline="") as table:
    BUNDLE_CHESTS = {row["ID"]: (int(row["Home Stars"]), row["Chest"], sorted(
        item.split(",")[0] for item in row["Items"].split(";") if item)) for row in csv.DictReader(table)
        if row["Chest"] and not float(row["Hours"] or 0)}


def bundle_chests_offered(found, held, have):
    """The camp is given a bundle's chest once its stars (`_homeStats` 8) reach the bundle's and no chest of it was
    given (`BundleService::OnHomeStars`, at the stars' count at a start as in play): the chest put on a free cell, filled
    with the bundle's objects, and the bundle marked given (its `bundlestatus/` key at 1). Where the moment (`held`)
    marked the bundle not given and the start (`have`) holds the stars, the mark set and exactly one such chest come in
    the camp are so explained. Those differences, and the chests so made, which the task pass counts."""
    stars = value_at(have, "/files/_homeStats/8")
    explained = []
    for bundle, (most, chest, contents) in BUNDLE_CHESTS.items():
        mark = f"/files/_campKeys/bundlestatus/{bundle}"
        marked = [difference for difference in found if difference[0] == mark]
        if not isinstance(stars, int) or stars < most or len(marked) != 1 or \
                str(marked[0][1] or 0) != "0" or str(marked[0][2]) != "1":
            continue

        def given(path, before, after):
            body = json.loads(after) if isinstance(after, str) and after[:1] == "{" else after
            inside = body.get("11", {}).get("0") if isinstance(body, dict) and isinstance(body.get("11"), dict) else None
            return path == "/files/Level_Home/2/objects" and before is None and isinstance(body, dict) and \
                body.get("1") == chest and isinstance(inside, dict) and sorted(inside.values()) == contents

        chests = [difference for difference in found if given(*difference)]
        if len(chests) == 1:
            explained += marked + chests
    return explained, len(explained) // 2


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


def pack_handed_out(found, entered, held_record, have_record):
    """What is no currency waits in the reward pack of the area that it names, the camp's when it names none
    (`RewardPackSave_` and the area's id), and is handed out when the player is in that area, as a grant there or the
    area's set-up runs (`RewardPackSystem::TryGiveRewardInCurrentScene`): its board objects come out in one orb, and the
    jigsaw counts its puzzle pieces (`JIGSAW_Count`) while it runs, and refuses them, left in the pack, while it does
    not. So a reward claimed in a level (a pass's row) waits in the camp's pack until the player goes back, and a start
    that enters the camp hands it out, as play's next entry into it does. The differences of the packs of the areas
    that the start entered (`entered`), of the jigsaw's count and of the objects come, when each pack went whole, its
    objects came on that area's board in one orb (an orb of one object is that object) and the count rose by exactly
    as many pieces as the packs held, never more; and the orbs dropped, which the task pass counts as objects made (an
    orb's contents count nothing). A card pack of the album's season is no board object: the pack's panel opens at its
    handing out and draws the cards of one pack at once, saved (`UIPanel_OpenCollectPackage::DoCardOpen`), so its
    cards are `cards_opened`'s. Else none, and no orb."""
    def entries(value):
        return [entry.split(":")[0].partition(",")[::2] for entry in str(value or "").split(";") if entry]

    packs = [difference for difference in found
             if re.fullmatch(r"/files/_campKeys/RewardPackSave_(.+)", difference[0])]
    count = [difference for difference in found if difference[0] == "/files/_campKeys/JIGSAW_Count"]
    if not packs or any(after is not None for _, _, after in packs):
        return [], 0
    explained, pieces, orbs, packages = list(packs), 0, 0, []
    for path, before, _ in packs:
        area = path.split("RewardPackSave_", 1)[1]
        held = entries(before)
        if area not in entered or not all(re.fullmatch(r"[1-9][0-9]*", number) for _, number in held):
            return [], 0
        pieces += sum(int(number) for name, number in held if name == "Puzzle_pieces")
        packages += [name for name, _ in held if name in CARD_PACKS]
        names = sorted(name for name, number in held if name != "Puzzle_pieces" and name not in CARD_PACKS
                       for _ in range(int(number)))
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
    if packages:
        opened = cards_opened(found, held_record, have_record, packages)
        if not opened:
            return [], 0
        explained += opened
    return explained, orbs


# The cards that one card pack draws (`content/tables/CollectCards.csv`: CreateCount of each pack, its Type "pond").
with open(os.path.join(os.environ["CONTENT"], "tables", "CollectCards.csv"), newline="") as table:
    CARD_PACKS = {row["Prefab"]: int(row["CreateCount"] or 0) for row in csv.DictReader(table) if row["Type"] == "pond"}
ALBUM = "/files/_campKeys/SaveKey_CollectCard"


def cards_opened(found, held, have, packages):
    """A card pack handed out from a reward pack (`packages`, each entry's pack) opens the album's panel of a pack,
    which draws the cards of one pack of the entry at once (CreateCount of it, `CARD_PACKS`) and saves them in the
    album's record (`SaveKey_CollectCard`), the panel drawing the entry's next pack only as the player goes on. The
    cards are drawn at random: the album's counts of cards (`totalCards`) and its jokers (`jokeyCard`) rise by exactly
    the packs' cards in all, each card's count never falls, the new cards (`newCard`) gain exactly the cards newly
    held, and nothing else of the record changes; a record that the moment did not hold is written whole as the
    season's first, with nothing claimed, sent or scored. The album's differences, or none where they do not match."""
    differ = [difference for difference in found if difference[0] == ALBUM or difference[0].startswith(ALBUM + "/")]
    before, after = value_at(held, ALBUM), value_at(have, ALBUM)
    if not differ or not isinstance(after, dict):
        return []
    if before is None:
        if after.get("claimProgress") not in ({}, None) or after.get("claimFinal") is not False or \
                after.get("score") != 0 or after.get("sendCountToday") != 0:
            return []
        before = {key: value for key, value in after.items() if key not in ("totalCards", "newCard", "jokeyCard")}
    if not isinstance(before, dict):
        return []
    cards = before.get("totalCards") or {}, after.get("totalCards") or {}
    jokers = [len(record.get("jokeyCard") or []) for record in (before, after)]
    if not all(isinstance(record, dict) for record in cards) or \
            not all(isinstance(count, int) for record in cards for count in record.values()):
        return []
    held_cards, have_cards = cards
    if any(have_cards.get(name, 0) < count for name, count in held_cards.items()):
        return []
    gained = sum(have_cards.values()) - sum(held_cards.values()) + jokers[1] - jokers[0]
    new = set(have_cards) - set(held_cards)
    rest = {key for key in set(before) | set(after) if key not in ("totalCards", "newCard", "jokeyCard")}
    if gained != sum(CARD_PACKS[name] for name in packages) or \
            set(after.get("newCard") or []) != set(before.get("newCard") or []) | new or \
            any(before.get(key) != after.get(key) for key in rest):
        return []
    return differ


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
