# What the first start of a day writes, as every first start of a day does and play never does (`day_begun`), and
# the readings of the day's records that it takes: the moments that the saves write, the day's goals, the first
# week's days and tasks, the timed shop's offers, the league event's week and the ship pass's gold rows.

import base64, datetime, json, os, re, struct
from kill_holdings import parse_clock, value_at


# What a start draws afresh by its clock, and so by the day's too: the trade ship's orders (`farm_data`, its lists of
# orders and the day they were drawn for). What the player did with them (a trade made, its refreshes left and when
# the next may come, a reward taken) is the player's.
DRAWN_BY_THE_CLOCK = "/files/_campKeys/farm_data/"
SHIP_DRAWN = re.escape(DRAWN_BY_THE_CLOCK) + r"(array_[^/]+|data_ads|data_eggs|startId)(/.*)?"
SHIP_WINDOW = DRAWN_BY_THE_CLOCK + "startId"


def ship_drawn(path, before, after, window_moved=True):
    """The trade ship's orders drawn afresh for a later day, with what the player did with them set back as a new
    window of the ship begins it (`FarmPanelManager::ResetData`): where the start holds the ship's window later than
    the start before the day (`window_moved`), the orders (the lists of the front slots, the ad's and the eggs' slot)
    anything, no trade made, bought nor reward taken, the power's mark, the counts and the times of the last refreshes
    at nothing, the refreshes left raised (or kept); whether the player was guided kept. The window's day itself
    later."""
    name = path[len(DRAWN_BY_THE_CLOCK):].split("/")[0] if path.startswith(DRAWN_BY_THE_CLOCK) else None
    if name is None:
        return False
    if name == "startId":
        then, now = written_time(before), written_time(after)
        return bool(now) and (then is None or now.date() > then.date())
    if not window_moved or name == "isGuided":
        return False
    if name.startswith("array_") or name in ("data_ads", "data_eggs"):
        return True
    if "leftRefreshTime" in name:
        return isinstance(before, int) and isinstance(after, int) and after >= before
    return after in (False, 0, None, "")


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


def later_day(before, after):
    """A moment written anew on a later day than the one held (or where none was)."""
    then, now = written_time(before), written_time(after)
    return now is not None and (before is None or (then is not None and now.date() > then.date()))


def moved(found, path, test=moved_on):
    return any(difference[0] == path and test(difference[1], difference[2]) for difference in found)


# What the first start of a day writes, as every first start of a day does and play never does: a difference that the
# start on a later day holds and the start just before the day does not is the day's only where it is one of these,
# each a file and key with a test of its values (that of the moment, the start's) and of the other differences
# (`found`) where it goes with another. Every other such difference (a currency, an object, a reward held, a claim's
# mark) is a fault of the day's start.
def ship_window_moved(start, before_day):
    """Whether the start (its holdings) holds the trade ship's window later than the start just before the day (its
    holdings): its orders are then drawn afresh."""
    now, then = (written_time(value_at(held, SHIP_WINDOW)) for held in (start, before_day))
    return bool(now) and (then is None or now > then)


def day_begun(difference, found, won, made=0, today=None, ship_moved=False, have=None, now=None):
    path, before, after = difference
    if path.startswith((TASK_PASS, PUZZLE, PASS_LOOK)) and pass_window_begun(path, found, have, now, made):
        return True
    keys = "/files/_campKeys/"
    ship = keys + "divo_data/"
    league = keys + "leagueEventSaveData"
    tests = [
        # The trade ship's orders, drawn afresh by the clock.
        (re.escape(DRAWN_BY_THE_CLOCK) + ".*", lambda: ship_drawn(
            path, before, after, ship_moved or moved(found, SHIP_WINDOW, lambda one, other: ship_drawn(
                SHIP_WINDOW, one, other)))),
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
        # The crawl tower's entry panel, opened by itself once a day as the entry shows (`WonderLandManager`): the
        # time of its last opening, on a later day.
        (r"/parties/device\.db/entries/WonderLand_UIPanelShow", lambda: later_day(before, after)),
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


# The task pass and the puzzle that it feeds run in windows that repeat (`content/remote/values/task_pass.json`:
# a first window and its cycle in days). A start whose clock has passed the end of the window that a pass's stored
# state belongs to begins the window in force (`CycledActivity::FitStoredCycle`) and empties that state, keeping what
# outlives a window (the passes bought toward the free one); the task pass's look follows its window's start
# (`NewPassManager::DownLoadSprite`: the start noted, the look's number one more).
with open(os.path.join(os.environ["CONTENT"], "remote", "values", "task_pass.json")) as remote:
    PASS_WINDOWS = {name: json.loads(value) if isinstance(value, str) else value for name, value in json.load(
        remote).items() if name in ("activity_task_pass", "activity_jigsaw")}

TASK_PASS = "/files/_campKeys/A_TaskPass_"
PUZZLE = "/files/_campKeys/JIGSAW_"
PASS_LOOK = "/files/_campKeys/taskpass_last"


def pass_window(name, now):
    """The window of a pass (its start and end) that holds the clock `now` (`ActivityUtils::TryCalculateActivityDate`:
    past its notice, before its end), None where none does."""
    config = PASS_WINDOWS.get(name) or {}
    try:
        start, end = (parse_clock(config[key]).replace(tzinfo=None) for key in ("start", "end"))
        notice = parse_clock(config.get("notice", config["start"])).replace(tzinfo=None)
        cycle = datetime.timedelta(days=int(config.get("cycle") or 0))
    except (KeyError, ValueError, AttributeError, TypeError):
        return None
    if start >= end or notice > start or now is None:
        return None
    for times in range(10000):
        shift = cycle * times
        if now <= notice + shift:
            return None
        if now < end + shift:
            return start + shift, end + shift
        if not cycle:
            return None
    return None


def read_value(value):
    """A stored value as the pass reads it: a list or record from its text."""
    if isinstance(value, str) and value[:1] in "[{":
        try:
            return json.loads(value)
        except ValueError:
            return value
    return value


def pass_window_begun(path, found, have, now, made=0):
    """Whether a difference of the task pass, its puzzle or its look (`path`) is the new window that a start begins:
    the stored end moved from one that the start's clock (`now`) has passed to exactly the end of the window in force,
    and the start (`have`) holding the whole state as a new window leaves it: for the task pass no pass held, no points,
    no tier claimed and no task but the one of objects made counting no more than the `made` stars that the start's
    tally dropped, none of its stars claimed; for the puzzle no piece, position or box; for the look, with the task
    pass's window, the window's start noted and the look's number one more than held. The count of passes bought, the
    versions and anything else are held as they were."""
    if now is None or have is None:
        return False
    now = now.replace(tzinfo=None)
    look = path.startswith(PASS_LOOK)
    store, name = (PUZZLE, "activity_jigsaw") if path.startswith(PUZZLE) else (TASK_PASS, "activity_task_pass")
    window = pass_window(name, now)
    ends = [difference for difference in found if difference[0] == store + "EndDate"]
    if window is None or len(ends) != 1:
        return False
    then = written_time(ends[0][1])
    if then is None or not now > then or written_time(ends[0][2]) != window[1]:
        return False

    def held(key):
        return read_value(value_at(have, store + key))

    def task_made(task_id, task):
        return task_id == "create" and isinstance(task, dict) and task.get("id") == "create" and \
            task.get("star") == 0 and isinstance(task.get("progress"), int) and 0 < task["progress"] <= made

    if store == TASK_PASS:
        tasks = held("TaskDatas")
        emptied = (tasks in ([], {}) or isinstance(tasks, dict) and all(
            task_made(task_id, task) for task_id, task in tasks.items())) and str(held("IsPay")) in (
                "0", "False", "false") and str(held("Points")) == "0" and held("CollectedPass") in ("", None)
    else:
        emptied = str(held("Count")) == "0" and held("UnlockPos") in ("", None) and held("Claimed") in ("", None)
    key = path[len(store):].split("/")[0]
    emptied_keys = ("TaskDatas", "IsPay", "Points", "CollectedPass") if store == TASK_PASS else (
        "Count", "UnlockPos", "Claimed")
    if not emptied or not look and key not in ("EndDate",) + emptied_keys:
        return False
    if not look:
        return True
    looks = {difference[0]: difference for difference in found if difference[0].startswith(PASS_LOOK)}
    noted, number = looks.get(PASS_LOOK + "starttime"), looks.get(PASS_LOOK + "startindex")
    if noted is None or number is None or written_time(noted[2]) != window[0] or written_time(noted[1]) == window[0]:
        return False
    try:
        return int(str(number[2])) == int(str(number[1] if number[1] is not None else 0)) + 1
    except ValueError:
        return False


def day_held(difference, found):
    """The day that a record of the moment (`difference`: its path and the moment's value) holds begun: the day last
    counted of the first week (`SeventDayTaskSave_Other`, also for its tasks, which that count goes with) or the day of
    the moment that the record holds; None where it holds none."""
    path, before = difference[:2]
    week = "/files/_campKeys/SeventDayTaskSave_Other"
    if path == "/files/_campKeys/SeventDayTaskSave_Task":
        return next((day_held(other, found) for other in found if other[0] == week), None)
    if path == week:
        parts = str(before).split(";")
        before = parts[3] if len(parts) == 4 else None
    held = written_time(before) if before is not None else None
    return held.date() if held else None


def day_begun_since_held(difference, found, won, made, have, now):
    """A start with no start just before the day beside it, whose clock (`now`) is on a later day than the day that a
    record of the moment held begun (`day_held`: a run whose own start-up crossed midnight began some of the day's
    records on the day before), begins that record's day as a day's first start does: the difference is the day's
    where it is one of the writes that `day_begun` knows, and that record held an earlier day."""
    held = day_held(difference, found)
    return held is not None and now is not None and now.date() > held and day_begun(
        difference, found, won, made, week_day(have, now), False, have, now)
