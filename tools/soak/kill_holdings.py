# What the kill monkey compares (kill_monkey.sh): a record of what the player held, the save set's files and the
# other parties' tables as the driver's `held` writes them, read into holdings, with what is left out of the
# comparison and why; the differences between two holdings; and the driver's clock as the records write it.

import collections, datetime, functools, json, re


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
# The tables of the device's stores that are compared, as `holdings` reads them.
STORES = {"device.db/orders", "device.db/entries", "preferences.db/preferences"}
# The keys of the key/value store ("collection|key" where a collection is named) and of the preferences that describe
# the device and not what the player holds, each a pattern with its reason: every other key is compared. The list is
# the comparison's own and not the gate's (`StoreGate::DeviceKeys`): a held value that the game moved out of the set
# and named a device key there is still compared here.
DEVICE_KEYS = [
    # The balance mirror, which follows the disk and names the save that it belongs to: checked apart (held_twice).
    r"play_base_(emblems|stone|premium|energy|set)",
    # Which collection each key of the key/value store is kept in, as an index of the store's own.
    r"playerKeyIndex\|.*",
    # The ids under which this device reaches the services, and their lists of keys.
    r"userService_UserId", r"sttg/id/idmap", r"database_(string|bool|int|float)_Keys",
    # What this device found of its own stores and of the cloud's (a damaged save, a restore's choice and its mark):
    # the restore's mark is followed apart (`restore_taken_up`).
    r"LOCAL_DATA_.*",
    # What the friend service and the cloud last sent this device, and the summary last sent to the cloud.
    r"__player_cache", r"__friends_cache(_timestamp)?", r"baseinfo_last_sent", r"FriendSystem_.*List",
    r"ACTIVITY_FIRESTORE_.*", r"net_config_.*", r"nakama_cloud_dirty",
    # The drawing quality set once on this device.
    r"PerformanceResetDone",
    # What this device has reported to the platform's achievements, which it reports again.
    r"googleachievement_.*",
    # Panels that open by themselves, and when or how often they last did: a start opens them as play would (the
    # sign-in calendar, an event's start announced, the rating's popup, which marks itself shown once).
    # The first week's tasks' panel marks its first opening by itself at once, before the save that holds the week
    # begun: a kill in between leaves the mark beside a week that the start begins again.
    r"MMKey_LoginInAutoShow", r"EventStartedBeenShown.*", r"hasFirstTimeShowSetting", r"ShowedPanel_SevenDayTask",
    r"HasAutoShowEvaluatePopup",
    # The month card's badge, which its tab marks seen at once as it shows; it grants nothing.
    r"monthPipStr_2",
    # When this device last reported the first level won of a day, which the report of a win writes at once, before
    # the save that holds the win.
    r"dailyfirst_time",
    # The level last entered, where the map opens on this device.
    r"LastEnterLevel_.*",
    # What the screen last showed: the newest line of the club's chat, mail and friends' message shown, which the
    # server moves on as its clock reaches them and a start shows, and the live event's pass as last offered, which the
    # level's bar keeps to show and a start in the level writes.
    r"LeagueChatMessage", r"MM_Mail_Message", r"MM_FriendSystem_Message",
    r"data_event_(priceInfo|goldpass_num|goldpass_name)",
]
# The device's own options, kept in the preferences, which a start writes as their defaults where none are held: one
# that comes is as none, one that changed is compared.
DEVICE_OPTIONS = r"/parties/preferences\.db/preferences/(local_notif_toggle|isSettingShakeOn|Setting_Hide[A-Za-z]*|language)"
# The value that a start writes for each of them where none is held, its default: the notifications on, the
# decorations shown (1) as the remote values' "display_decorativie" gives them, the white outline hidden (0), as a
# restore of the cloud's options writes it. One that comes at another value is compared; the language and the
# vibration are written only by the player's choice, which the moment holds.
DEVICE_OPTION_DEFAULTS = {"local_notif_toggle": "1", "Setting_HideDecoration": "1", "Setting_HideWhiteHighLight": "0"}
# Values of the key/value store that the game reads with a default where none is held, each at that default: the
# entry and none are one to the game, and the settings' answer that keeps the option as it was writes it, with the
# save of the set that follows it. An entry at its default is as none; any other is compared.
STORE_DEFAULTS = {"EnableWatchRewardedADForPaidPlayer": "1"}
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
# A frame of the driver's clock, which runs at 60 Hz.
FRAME = 1 / 60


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


# The holdings of the records last read, by the record itself: a check reads each record of the window several times.
_READ = collections.OrderedDict()


def holdings(held):
    """What the player holds, as the comparison takes it (not to be changed: it may be read again)."""
    known = _READ.get(id(held))
    if known and known[0] is held:
        return known[1]
    read = read_holdings(held)
    _READ[id(held)] = (held, read)
    while len(_READ) > 256:
        _READ.popitem(last=False)
    return read


def read_holdings(held):
    # A file that holds nothing is as none.
    whole = {"files": {name: body for name, body in {**held["stored"], **held["files"]}.items()
                       if body not in ({}, [], None, "")}}
    # The store's orders, the key/value store (the ledger of orders among its values), the preferences (the settings
    # database's backing store), and every row of the server's that names the player; the device's own tables (its
    # identity, the apps installed, the in-game messages delivered) are the device's.
    whole["parties"] = {table: rows for table, rows in held["parties"].items()
                        if not table.startswith(("device.db/", "preferences.db/")) or table in STORES}
    # The store's orders by their tokens. An order that a start consumed is one whose goods its saves hold
    # (`orders_consumed`); one that the saves do not hold as granted is one that the game is yet to deliver, at this
    # start or later, which the check follows by its id (`Chain.follow_orders`) as well.
    orders = whole["parties"].pop("device.db/orders", [])
    whole["parties"]["device.db/orders"] = {row[2]: row[:2] + row[3:] for row in orders}
    # The key/value store and the preferences by their keys, less those that describe the device (`DEVICE_KEYS`); the
    # balance mirror, whose values the set's last save names, is checked apart (`held_twice`).
    for table in ("device.db/entries", "preferences.db/preferences"):
        rows = whole["parties"].pop(table, [])
        values = {}
        for row in rows:
            key = row[1] if table == "device.db/entries" else row[0]
            name = f"{row[0]}|{key}" if table == "device.db/entries" and row[0] else key
            value = row[2] if table == "device.db/entries" else row[1]
            if table == "device.db/entries" and STORE_DEFAULTS.get(name) == value:
                continue
            if not any(re.fullmatch(pattern, name) for pattern in DEVICE_KEYS):
                values[name] = value
        whole["parties"][table] = values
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


@functools.lru_cache(maxsize=1)
def excluded_rules():
    """`EXCLUDED`, compiled and by the length of their paths."""
    rules = collections.defaultdict(list)
    for rule in EXCLUDED:
        rules[len(rule)].append([re.compile(part) for part in rule])
    return rules


def canonical(tree, path):
    if is_objects(tree):
        return {"objects": sorted(canonical_object(item) for item in tree.values())}
    if isinstance(tree, dict):
        kept = {}
        for key, value in tree.items():
            where = path + (key,)
            if not any(all(part.fullmatch(str(step)) for part, step in zip(rule, where))
                       for rule in excluded_rules().get(len(where), ())):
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


# A test of two counts: the second higher than the first by at least one and at most `most`.
def more_by(most):
    return lambda before, after: isinstance(before, int) and isinstance(after, int) and 0 < after - before <= most


def value_at(tree, path):
    for key in path.split("/")[1:]:
        tree = tree.get(key) if isinstance(tree, dict) else None
    return tree
