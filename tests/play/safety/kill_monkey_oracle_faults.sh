#!/usr/bin/env bash
# The kill monkey's oracle on the faults that it exists for, each planted as the moments of play and the start that
# the fault leaves, beside the sound case that it must still take as equal: a write that tore a step of play (goods
# saved before their charge, the holiday party's points spent with no item for them) is no moment; the store's orders, the ledger of orders, the key/value store and the
# preferences are compared; a start that delivered an order is compared beside a start without it; the cloud's backup
# holds what its save wrote; and the rules of what a start does at once are exact (the goals' tally, the loyalty events'
# rounds, the trade ship's orders on a new day, the day that a start begins after a start-up across midnight). Each
# case is checked with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" <<'PYTHON'
import base64, copy, datetime, gzip, json, os, sqlite3, sys
from kept_folders import write_kept_folder

work = sys.argv[1]
TOKEN, OTHER = "0f8fad5b-d9cb-469f-a165-70867728950e", "7c9e6679-7425-40de-944b-e07fc1f90ae7"
MOMENT, KILLED, START = "2026-12-29T04:17:25.1508683Z", "2026-12-29T04:17:26.100870Z", "2026-12-29T04:17:27.7008732Z"
EARLIER = "2026-12-29T04:17:24.1508683Z"
# A frame past the clock that the kill left in its file, as the records of the frame that it cut short hold it.
PAST_KILL = "2026-12-29T04:17:26.1175372Z"
ARROW = "SHOW_TUTOR_DAILY_CHEST"
NEXT_DAY = "2026-12-30T00:00:01.0000000Z"
LEDGER = json.dumps({TOKEN: {"payID": 11, "orderID": "TEST.1", "purchaseToken": TOKEN, "payload": "gems_1",
                             "purchaseDate": "2026-12-29T04:17:25Z", "consumeDate": "2026-12-29T04:17:27Z"}})
SHIP = {"startId": "12/29/2026 12:00:00 AM +00:00", "isTradeFirst_1": False, "tradeFirst_1_leftRefreshTimes": 10,
        "tradeFirst_1_nextCanRefreshTime": 0, "isGetFirstReward": False, "array_top6": [{"Quest_ID": "Goods_1"}]}


def held(clock=MOMENT, gems=100, emblems=50, keys=None, goals=None, orders=(), entries=(), preferences=(),
         board=("Bush_1",), writing=False, tumlin=None, product=("11", "gems_1"), land=None, chests=()):
    """A record of what the player holds: the balances, the camp's keys, its goals and board (with the bundle chests
    `chests`, each by its name and what it holds), the camp's figures (`land`: the land not healed, healed, the fog
    left and the stars) and the device's stores."""
    parties = {}
    if orders:
        parties["device.db/orders"] = [[product[0], "TEST.1", token, product[1]] for token in orders]
    if entries:
        parties["device.db/entries"] = [["", key, value, "0"] for key, value in entries]
    if preferences:
        parties["preferences.db/preferences"] = [list(row) for row in preferences]
    things = {str(6001 + i): {"0": str(6001 + i), "1": name, "2": {"x": i, "y": 0, "z": 0}, "5": True}
              for i, name in enumerate(board)}
    for i, (name, inside) in enumerate(chests):
        things[str(6101 + i)] = {"0": str(6101 + i), "1": name, "2": {"x": 9, "y": i, "z": 0}, "5": False,
                                 "11": {"0": {str(n): item for n, item in enumerate(inside)}, "1": {}}}
    record = {"pressed": [], "clock": clock, "stamp": 191, "stamp_stored": {"saveSetStamp": "191"}, "mirror": {},
              "parties": parties, "stored": {},
              "files": {"_campKeys": {"Pot_gemsValue": "3", **(keys or {})},
                        "_playerData": {"3": "6430", "8": emblems, "10": gems},
                        "Level_Home": {"2": things, "4": goals or {}}}}
    if tumlin is not None:
        # A Tumlin in the camp, carrying the object named (or nothing, "").
        load = {"0": "7001", "1": tumlin, "2": {"x": 0, "y": 0, "z": 0}, "5": False} if tumlin else {}
        record["files"]["_ownedMonsters"] = {"0": {"2490": {"0": "2490", "1": "Dragon_Grass_3_Root", "2": {
            "x": 0, "y": 0, "z": 0}, "5": False, "15": {"0": "Level_Home", "1": "Level_Home", "2": load}}}}
    if land is not None:
        record["files"]["_homeStats"] = {"0": 286, "1": land[0], "2": land[1], "3": land[2], "8": land[3]}
    if writing:
        record["writing"] = True
    return record


def event_pass(record, bought, told=None):
    """The record with the live event's premium pass bought or not in the event's record, and the server's document
    of the player's events holding `told`, where given."""
    files = dict(record["files"], _playerData=dict(record["files"]["_playerData"], **{
        "34": {"Level_Event_Newbie": {"0": "Level_Event_Newbie", "23": bought}}}))
    parties = dict(record["parties"])
    if told is not None:
        parties["backend.db/documents"] = [["player_event", PLAYER, json.dumps({"events": told})]]
    return dict(record, files=files, parties=parties)


def made(record, count):
    """The record with the task pass's count of objects made."""
    return dict(record, files=dict(record["files"], _campKeys=dict(record["files"]["_campKeys"], **{
        "A_TaskPass_TaskDatas": json.dumps([{"id": "create", "progress": count, "star": 0}])})))


def started(record, clock=START):
    return {key: value for key, value in dict(record, clock=clock).items() if key not in ("pressed", "writing")}


def goal(done, complete, viewed=True, name="g1"):
    return {name: {"0": name, "1": done, "2": complete, "3": viewed}}


def party(points, bought, board=("Bush_1",), waiting=None):
    """A record of the holiday party's points and its store's exchanges, with the camp's board and its list of
    rewards that wait for it."""
    keys = {"ChristmasParty_score": str(points), "ChristmasParty_storeExchange": json.dumps(bought)}
    if waiting:
        keys["RewardPackSave_Level_Home"] = waiting
    return held(keys=keys, board=board)


def round_(end, count):
    return {"CumulativeByDay_LastEndTime": end, "CumulativeByDay_Count": count}


def backed_up(record, gems):
    """The record with the cloud's backup of its save, whose player holds `gems`."""
    files = dict(record["files"], _playerData=dict(record["files"]["_playerData"], **{"10": gems}),
                 _saveStamp={"saveSetStamp": "191"})
    packed = {name: base64.b64encode(gzip.compress(json.dumps(body).encode())).decode() for name, body in files.items()}
    return dict(record, parties=dict(record["parties"], **{
        "backend.db/documents": [["player_backup", "player", json.dumps({"files": packed})]]}))


def wrote(record):
    return dict(record, wrote=True)


def before_a_call(record):
    """The record made before a call that the kill came before: its other parties' records are those of the data folder
    that the kill left."""
    return dict(record, parties=None)


def beside_copy(record, backed):
    """The record with the cloud's backup that `backed` holds."""
    return dict(record, parties=backed["parties"])


def alone(record, name="_playerData"):
    """The record of a write of its file `name` alone, beside the store's other files."""
    return dict(record, wrote=True, writing=True, files={name: record["files"][name]},
                stored={other: body for other, body in record["files"].items() if other != name})


# The tree's tier as a restore writes it from the cloud's other documents, beside the backup's files.
TREE = {"SK_Tree_CurrentTier": "1", "SK_Tree_TotalScoreCurrentTier": "0"}
granted = {"SaveSet_Grants": f"order_{TOKEN}"}
other_granted = {"SaveSet_Grants_Other": f"order_{OTHER}"}
# The device's ledger's line of the other order, consumed in play.
OTHER_LINE = json.dumps({OTHER: {"payID": 11, "orderID": "TEST.1", "purchaseToken": OTHER, "payload": "gems_1",
                                 "purchaseDate": "12/29/2026 4:17:25 AM +00:00",
                                 "consumeDate": "12/29/2026 4:17:20 AM +00:00"}})


def billed(record, pay_id=11, consumed=True, token=TOKEN):
    """The record with the stand-in server's bill of the order, as its check of a purchase writes it (with the time of
    its consumption, where `consumed`)."""
    bill = {"payID": pay_id, "orderID": "TEST.1", "purchaseToken": token, "payload": "gems_1",
            "purchaseDate": "12/29/2026 4:17:25 AM +00:00"}
    if consumed:
        bill["consumeDate"] = "12/29/2026 4:17:27 AM +00:00"
    return dict(record, parties=dict(record["parties"], **{
        "backend.db/documents": [["billings", PLAYER, json.dumps({token: bill})]]}))


PLAYER, CLUB = "c82a0af467c4cc8baf4ad63cf9e0", "club_6"
# The merge garden's board as the saves hold it, and as the server's copy held it before the two blooms' merge.
AHEAD = [{"name": "Bloom_2", "x": 4, "y": 8}, {"name": "Acorn_1", "x": 5, "y": 8, "remainTotal": 1}]
BEHIND = [{"name": "Bloom_1", "x": 3, "y": 8}, {"name": "Bloom_1", "x": 4, "y": 8}]


def gardened(record, sent, saved=AHEAD):
    """The record with the garden's board `saved` in the saves and `sent` in the server's copy of it."""
    document = {"levelName": "VorivTwo_Garden_1", "mapData": {"map": sent, "store": [], "rewardBox": []}}
    files = dict(record["files"], _campKeys=dict(record["files"]["_campKeys"],
                                                 MMT_LevelData_VorivTwo_Garden_1=json.dumps(saved)))
    return dict(record, files=files, parties=dict(record["parties"], **{
        "backend.db/documents": [["mergetwo_a1", PLAYER, json.dumps(document)]]}))


GARDEN_TASKS = {"MMT_Act1_StartTime_VorivTwo_Garden_1": "1/4/2027 1:00:00 AM +00:00",
                "MMT_Act1_EndTime_VorivTwo_Garden_1": "1/18/2027 12:00:00 AM +00:00",
                "MMT_Act1_LevelName_VorivTwo_Garden_1": "VorivTwo_Garden_1",
                "MMT_Act1_CurrentList_VorivTwo_Garden_1": json.dumps(["T1_1", "T1_2"]),
                "MMT_Act1_FinishList_VorivTwo_Garden_1": "[]", "MMT_Act1_CurrentLevel_VorivTwo_Garden_1": "1",
                "MMT_Act1_FinishAll_VorivTwo_Garden_1": "0"}


def garden_begun(record, sent=None, **copied):
    """The record with a garden begun afresh in the saves (its board `AHEAD` and its tasks' records) and, where `sent`
    is given, the server's first copy of it with that board and the tasks' records as the copy writes them, changed by
    `copied` (a record's value, the reward box's list as "rewardBox", or a member of the copy beside the three that the
    garden writes as "beside")."""
    files = dict(record["files"], _campKeys=dict(record["files"]["_campKeys"], **GARDEN_TASKS,
                                                 MMT_LevelData_VorivTwo_Garden_1=json.dumps(AHEAD)))
    if sent is None:
        return dict(record, files=files)
    tasks = dict(GARDEN_TASKS, MMT_Act1_CurrentLevel_VorivTwo_Garden_1=1, MMT_Act1_FinishAll_VorivTwo_Garden_1=False)
    tasks.update({key: value for key, value in copied.items() if key not in ("rewardBox", "beside")})
    document = {"levelName": "VorivTwo_Garden_1", "taskData": tasks,
                "mapData": {"map": sent, "store": [], "rewardBox": copied.get("rewardBox", [])},
                **copied.get("beside", {})}
    return dict(record, files=files, parties=dict(record["parties"], **{
        "backend.db/documents": [["mergetwo_a1", PLAYER, json.dumps(document)]]}))


def in_club(record, told=(), pass_order=False):
    """The record of a player in a club, with the lines `told` (each a type and a time) posted to its chat, and its
    order (if any) one of the battle pass's."""
    lines = [[str(number), f"chats/{CLUB}", json.dumps({"timestamp": at, "uid": PLAYER, "name": "My Camp#1",
             "profile": "Profile_picture_16", "type": kind, "claim_max_count": 10, "reward": "gold,50", "monthly": 12})]
             for number, (kind, at) in enumerate(told, 1)]
    parties = dict(record["parties"], **{"device.db/identity": [["1", "device", PLAYER]],
                                         "backend.db/club_members": [[CLUB, PLAYER, "1798500000000"]],
                                         "backend.db/chat": lines})
    if pass_order:
        parties["device.db/orders"] = [["702", "TEST.1", token, "premium_battlepass"]
                                       for _, _, token, _ in parties.get("device.db/orders", [])]
    return dict(record, parties=parties)


AT_START = 1798517847000


def club_claim(asked, emblems=50, granted_gift=False, claimed=False, posted=False, others=None):
    """A record of a player in a club whose claims of the chat's gifts `asked` wait for the server's answer, with a
    made-up member's gift of 50 gold, line 8, in the chat where `posted`, `claimed` or `others`: claimed by the player
    on the server where `claimed`, and by the members `others` (their ids to the times of their claims)."""
    keys = {"league_unanswered_claims": json.dumps(asked), **({"granted:club_gift_8": "1"} if granted_gift else {})}
    record = in_club(held(keys=keys, emblems=emblems))
    if claimed or posted or others:
        line = {"timestamp": "1798517840000", "uid": "npc_1320", "name": "Yusuf", "type": "reward",
                "claim_max_count": 10, "reward": "gold,50", "monthly": 12}
        takers = dict(others or {}, **({PLAYER: 639361729233033566} if claimed else {}))
        if takers:
            line["claimed"] = takers
        record["parties"]["backend.db/chat"] = [["8", f"chats/{CLUB}", json.dumps(line)]]
    return record


def bought(record, ticks):
    """The record with the time of the last purchase of the first gem pack."""
    files = dict(record["files"], _playerData=dict(record["files"]["_playerData"], **{
        "55": {"12": {"gems_1": {"0": "gems_1", "1": ticks}}}}))
    return dict(record, files=files)
def day_counted(record, purchases, ads):
    """The record with the player's purchases of the day (their count) and the app-open ads watched since the last
    load, as the file of the player's days holds them."""
    files = dict(record["files"], UserActions={"0": {"2190": {"0": 2190, "1": purchases, "2": 1.99 * purchases,
                                                              "3": {str(i): "11" for i in range(purchases)}}},
                                               "1": ads})
    return dict(record, files=files)


PREMIUM_PASS = ("702", '{"id":"premium_battlepass","gems":0,"cost":9.99,"double":false}')
GOLD_PASS = ("701", '{"id":"battlepass2","gems":0,"cost":4.99,"double":false}')


def battle_pass(record, level, count, premium=False):
    """The record with the battle pass at `level`, `count` actions toward the next, and its premium pass bought or
    not."""
    return dict(record, files=dict(record["files"], BattlePassActivity={"0": level, "5": False, "6": count,
                                                                        "12": premium}))


def pass_delivered(name, equal, product, before, level, count, premium=True, gems=300, lead=0, reached=False):
    """A case of a start that delivered an order of `product` with the pass as given, beside the start without it,
    whose pass stands at level `before` with 5 counted toward the next, and `lead` more that play in the lead
    counted; with `reached`, a moment before holds the level just reached, nothing counted toward the next."""
    waiting = battle_pass(held(orders=[TOKEN], product=product), before, 5)
    delivering, without = started(battle_pass(held(keys=granted, gems=gems), level, count, premium)), started(waiting)
    if lead:
        # Both starts at their load as the kill left the pass, before the lead.
        delivering = dict(delivering, at_load=started(waiting))
        without = dict(started(battle_pass(waiting, before, 5 + lead)), at_load=started(waiting))
    return (name, ([battle_pass(waiting, before, 0)] if reached else []) + [waiting], delivering, equal,
            {"start-undelivered.json": without})


# The first start past the end of the task pass's window, and the ends of that window and the next.
SEASON_DAY, SEASON_END, NEXT_END = "2027-01-04T00:00:01.0000000Z", "1/4/2027 12:00:00 AM +00:00", \
    "1/18/2027 12:00:00 AM +00:00"
OLD_TASKS = [{"id": "merge", "progress": 9, "star": 1}, {"id": "open", "progress": 14, "star": 2}]


def pass_season(end=SEASON_END, tasks=OLD_TASKS, points="30", paid="1", tiers="1,2", bought="2", pieces="3",
                positions="4,7", boxes="2", puzzle_end=None, look="12/21/2026 12:00:00 AM +00:00", number="1"):
    """The camp's keys of the task pass (its window's end, tasks, points, pass, tiers claimed and passes bought toward
    the free one), of its puzzle (end, pieces, positions, boxes opened) and of its look (the window's start noted and
    the look's number)."""
    return {"A_TaskPass_Version": "1", "A_TaskPass_EndDate": end, "A_TaskPass_TaskDatas": json.dumps(tasks),
            "A_TaskPass_Points": points, "A_TaskPass_IsPay": paid, "A_TaskPass_CollectedPass": tiers,
            "A_TaskPass_TotalPayCount": bought, "JIGSAW_Version": "2", "JIGSAW_EndDate": puzzle_end or end,
            "JIGSAW_Count": pieces, "JIGSAW_UnlockPos": positions, "JIGSAW_Claimed": boxes,
            "taskpass_laststarttime": look, "taskpass_laststartindex": number}


# The state as a new window of the task pass leaves it: what outlives a window (the passes bought) kept.
NEW_SEASON = dict(end=NEXT_END, tasks=[], points="0", paid="0", tiers="", pieces="0", positions="", boxes="",
                  look="1/4/2027 12:00:00 AM +00:00", number="2")


def season_case(name, start, equal, clock=SEASON_DAY, held_keys=None, star=False):
    """A start on a later day whose camp's keys of the task pass are `start`, beside the moment's and the start's
    before the day, which hold the old window's (`held_keys`); with `star`, the start's tally meets a goal and drops
    its star."""
    before = held(keys=pass_season(**(held_keys or {})), goals=goal(3, False))
    camp = dict(goals=goal(3, True), board=("Bush_1", "Fallen_Star_1")) if star else dict(goals=goal(3, False))
    return (name, [before], started(held(clock=clock, keys=pass_season(**start), **camp), clock), equal,
            {"start-before-day.json": started(before)})


# The newbie event's first window, which ended before the kill, and the second, which the start opens at its clock.
NEWBIE_FIRST_END, NEWBIE_OPENED = "2026-12-29T04:17:20.0000000Z", "2026-12-29T04:17:26.9000000Z"


def in_ticks(clock, days=0):
    """A clock in UTC ticks (tenths of a microsecond from the year 1), `days` on."""
    moment = datetime.datetime.strptime(clock[:26], "%Y-%m-%dT%H:%M:%S.%f") + datetime.timedelta(days=days)
    return (moment - datetime.datetime(1, 1, 1)) // datetime.timedelta(microseconds=1) * 10


def unix_seconds(ticks):
    return (ticks - in_ticks("1970-01-01T00:00:00.0000000Z")) // 10_000_000


def newbie(record, end=NEWBIE_FIRST_END, points=0, second=None, document=None):
    """The record with the newbie event's first window ending at `end` and its record of the live event (its points;
    the marks of what it showed set), turned to the second event with the second window's notice, start and end
    (`second`, in ticks) and the player's cloud document of them (`document`, the same where not given)."""
    keys = {"freshmanEvent_Notice": str(in_ticks(end, -1)), "freshmanEvent_Start": str(in_ticks(end, -1)),
            "freshmanEvent_End": str(in_ticks(end))}
    event = {"0": "Level_Event_Newbie", "1": points, "4": str(unix_seconds(in_ticks(end))),
             "7": "Script/Event_Newbie_Name", "10": True, "11": True, "21": "event_newbie"}
    parties = dict(record["parties"])
    if second is not None:
        notice, start, ends = second
        keys.update(freshmanEvent_Notice2=str(notice), freshmanEvent_Start2=str(start), freshmanEvent_End2=str(ends))
        event.update({"4": str(unix_seconds(ends)),
                      "7": "Script/Event_Newbie2_Name", "10": False, "11": False, "21": "event_newbie2"})
        parties["backend.db/documents"] = [["freshmanEvent2_Time", PLAYER, json.dumps(
            document or {"Notice": notice, "Start": start, "End": ends})]]
    files = dict(record["files"], _campKeys=dict(record["files"]["_campKeys"], **keys),
                 _playerData=dict(record["files"]["_playerData"], **{"34": {"Level_Event_Newbie": event}}))
    return dict(record, files=files, parties=parties)


def newbie_case(name, equal, first_end=NEWBIE_FIRST_END, opened=NEWBIE_OPENED, days=2, points=0, kept=None,
                document=None):
    """A start that opens the newbie event's second window at `opened`, `days` long, after a moment whose first window
    ends at `first_end` with the record's `points`; the start's record keeps `kept` of them (all where not given)."""
    second = (in_ticks(opened), in_ticks(opened), in_ticks(opened, days))
    start = newbie(held(), first_end, points if kept is None else kept, second, document)
    return (name, [newbie(held(), first_end, points)], started(start), equal, {})


def first_week(days, day, logins, merged=5, shown="2026-12-28T16:15:27.3550000+00:00", pack=None):
    """A record whose first week counted `days` days logged in, the last on `day`, its login tasks at `logins` and
    its task of merges at `merged`, whose crawl tower's panel last opened by itself at `shown`, and whose sales pack
    (`pack`: its window's day and whether it was bought) is held where given."""
    keys = {"SeventDayTaskSave_Other": f"0;-1;{days};{day}",
            "SeventDayTaskSave_Task": f"d1_merge;{merged},n;d1_login;1,n;d3_login;{logins},n;"}
    if pack:
        keys.update({"sales_pack_save/pack_1/lastdate": pack[0], "sales_pack_save/pack_1/bought": pack[1]})
    return held(keys=keys, entries=[("WonderLand_UIPanelShow", shown)])


def tower(shown):
    """A record whose crawl tower's panel last opened by itself at `shown`."""
    return held(entries=[("WonderLand_UIPanelShow", shown)])


# A run whose start-up crossed midnight holds the first week's day and the tower panel's show of the day before in
# every moment after it; the next start, with no start before the day beside it, begins that day.
THE_DAY = "2026-12-29T04:17:27.0000000+00:00"
MIDNIGHT_PACK = "12/29/2026 12:00:05 AM +00:00"
crossed = [
    ("the first week's day and the tower panel's show begun by a start after a start-up across midnight",
     [first_week(1, 20261228, 1)], started(first_week(2, 20261229, 2, shown=THE_DAY)), True, {}),
    ("a sales pack's window begun again by a start whose moment had begun that day",
     [first_week(1, 20261228, 1, pack=(MIDNIGHT_PACK, 1))],
     started(first_week(2, 20261229, 2, shown=THE_DAY, pack=("12/29/2026 4:17:27 AM +00:00", 0))), False, {}),
    ("the tower panel's show begun again on the day that it showed",
     [first_week(1, 20261228, 1, shown="2026-12-29T00:00:05.0000000+00:00")],
     started(first_week(2, 20261229, 2, shown=THE_DAY)), False, {}),
    ("a task of the first week losing its count with the day",
     [first_week(1, 20261228, 1)], started(first_week(2, 20261229, 2, merged=0, shown=THE_DAY)), False, {}),
    ("the tower panel's show of a new day beside a start before it",
     [tower(MOMENT)], started(tower("2026-12-30T00:00:01.0000000+00:00"), NEXT_DAY), True,
     {"start-before-day.json": started(tower(MOMENT))}),
    ("the tower panel's show on a new day written with a time of the day before",
     [tower(MOMENT)], started(tower("2026-12-29T23:59:59.0000000+00:00"), NEXT_DAY), False,
     {"start-before-day.json": started(tower(MOMENT))}),
]


# Each case: its name, the moments of play, the start, whether the start is equal, and the other starts kept beside
# it (a start without the orders that it delivered, a start just before the day that it began).
cases = [
    ("a save that held the step whole",
     [held(), held(gems=80, board=("Bush_1", "Nest_1"), writing=True), held(gems=80, board=("Bush_1", "Nest_1"))],
     started(held(gems=80, board=("Bush_1", "Nest_1"))), True, {}),
    ("a save of the goods before their charge, then the charge",
     [held(), held(board=("Bush_1", "Nest_1"), writing=True), held(gems=80, board=("Bush_1", "Nest_1"))],
     started(held(board=("Bush_1", "Nest_1"))), False, {}),
    ("a save of the charge before its goods, then the goods",
     [held(), held(gems=80, writing=True), held(gems=80, board=("Bush_1", "Nest_1"))],
     started(held(gems=80)), False, {}),
    ("a save whose frame the kill cut short",
     [held(), held(board=("Bush_1", "Nest_1"), writing=True)],
     started(held(board=("Bush_1", "Nest_1"))), True, {}),
    ("the party's points spent on an item, saved with the item",
     [party(10, {}), party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_1")),
      party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_1"))],
     started(party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_1"))), True, {}),
    ("the party's points spent on an item waiting in the camp's rewards",
     [party(10, {}), party(6, {"Nest_1,1": 1}, waiting="Nest_1,1:,ChristmasParty")],
     started(party(6, {"Nest_1,1": 1}, waiting="Nest_1,1:,ChristmasParty")), True, {}),
    ("the party's item given, then merged into the next",
     [party(10, {}), party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_1")),
      party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_2"))],
     started(party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_2"))), True, {}),
    ("the party's points spent and the exchange counted in a save, the item given after it",
     [party(10, {}), party(6, {"Nest_1,1": 1}), party(6, {"Nest_1,1": 1}),
      party(6, {"Nest_1,1": 1}, board=("Bush_1", "Nest_1"))],
     started(party(6, {"Nest_1,1": 1})), False, {}),
    ("an order consumed by the start, its goods saved",
     [held(orders=[TOKEN]), held(keys=granted, gems=140, orders=[TOKEN])],
     started(held(keys=granted, gems=140, entries=[("billings_purchase_token", LEDGER)])), True, {}),
    ("an order consumed by the start, its line in the set's ledger",
     [held(keys=granted, gems=140, orders=[TOKEN])],
     started(held(keys=dict(granted, ordersLedger=LEDGER), gems=140)), True, {}),
    ("an order consumed by the start, its bill on the server",
     [held(keys=granted, gems=140, orders=[TOKEN])], started(billed(held(keys=granted, gems=140))), True, {}),
    ("a bill on the server for an order that no save holds",
     [held(orders=[TOKEN])], started(billed(held(orders=[TOKEN]), consumed=False)), False, {}),
    ("a bill on the server for another product than the order's",
     [held(keys=granted, gems=140, orders=[TOKEN])], started(billed(held(keys=granted, gems=140), pay_id=12)), False,
     {}),
    ("an order consumed and its goods in no save",
     [held(orders=[TOKEN])], started(held()), False, {}),
    ("a line of the ledger for an order that no save holds",
     [held()], started(held(entries=[("billings_purchase_token", LEDGER)])), False, {}),
    ("a held mark moved to the key/value store",
     [held(entries=[("DailyChest_Claimed", "0")])], started(held(entries=[("DailyChest_Claimed", "1")])), False, {}),
    ("the summary last sent to the cloud, the device's",
     [held(entries=[("baseinfo_last_sent", "{}")])], started(held(entries=[("baseinfo_last_sent", '{"a":1}')])),
     True, {}),
    ("the newest line of the club's chat and mail shown, the screen's",
     [held(entries=[("LeagueChatMessage", "639361454429330000")])],
     started(held(entries=[("LeagueChatMessage", "639361562429330000"), ("MM_Mail_Message", "639339428068740000")])),
     True, {}),
    ("the device's ads for a paying player offered, as the game takes none",
     [held()], started(held(entries=[("EnableWatchRewardedADForPaidPlayer", "1")])), True, {}),
    ("the device's ads for a paying player turned off where none was held",
     [held()], started(held(entries=[("EnableWatchRewardedADForPaidPlayer", "0")])), False, {}),
    ("the device's ads for a paying player turned off and lost",
     [held(entries=[("EnableWatchRewardedADForPaidPlayer", "0")])], started(held()), False, {}),
    ("the friends' message shown and the live event's pass as its bar showed it, the screen's",
     [held(entries=[("MM_FriendSystem_Message", "639361454429330000"), ("data_event_goldpass_num", "1")])],
     started(held(entries=[("MM_FriendSystem_Message", "639361562429330000"), ("data_event_goldpass_num", "2"),
                           ("data_event_priceInfo", "4.99"), ("data_event_goldpass_name", "gold")])), True, {}),
    ("the device's options written by the start at their defaults where none was held",
     [held()], started(held(preferences=[("local_notif_toggle", "1"), ("Setting_HideDecoration", "1"),
                                         ("Setting_HideWhiteHighLight", "0")])), True, {}),
    ("the device's decorations hidden by the start where none was held",
     [held()], started(held(preferences=[("Setting_HideDecoration", "0")])), False, {}),
    ("the device's notifications turned off by the start where none was held",
     [held()], started(held(preferences=[("local_notif_toggle", "0")])), False, {}),
    ("the device's language written by the start where none was held",
     [held()], started(held(preferences=[("language", "English")])), False, {}),
    ("a held value of the preferences changed",
     [held(preferences=[("Rating_AnsweredVersion", "0")])], started(held(preferences=[("Rating_AnsweredVersion", "3")])),
     False, {}),
    ("an order delivered by the start: its gems",
     [held(orders=[TOKEN])], started(held(keys=granted, gems=140)), True, {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("an order delivered, the purchase counted with the app-open ads that the load reported reset",
     [day_counted(held(orders=[TOKEN]), 1, 1)], started(day_counted(held(keys=granted, gems=140), 2, 0)), True,
     {"start-undelivered.json": started(day_counted(held(orders=[TOKEN]), 1, 1))}),
    ("an order delivered, the app-open ads reset with no purchase counted",
     [day_counted(held(orders=[TOKEN]), 1, 1)], started(day_counted(held(keys=granted, gems=140), 1, 0)), False,
     {"start-undelivered.json": started(day_counted(held(orders=[TOKEN]), 1, 1))}),
    ("an order delivered, its bill on the server",
     [held(orders=[TOKEN])], started(billed(held(keys=granted, gems=140))), True,
     {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("an order delivered, a bill on the server for another order",
     [held(orders=[TOKEN])], started(billed(held(keys=granted, gems=140), consumed=False, token=OTHER)), False,
     {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("an order delivered, the server's copy of the ledger taking up another order's line of the device's ledger",
     [held(keys=other_granted, orders=[TOKEN], entries=[("billings_purchase_token", OTHER_LINE)])],
     started(billed(held(keys=dict(granted, **other_granted), gems=140, entries=[("billings_purchase_token",
                                                                                   OTHER_LINE)]), token=OTHER)), True,
     {"start-undelivered.json": started(held(keys=other_granted, orders=[TOKEN], entries=[(
         "billings_purchase_token", OTHER_LINE)]))}),
    ("an order delivered, the server's copy of the garden taking up the board that the saves hold",
     [gardened(held(orders=[TOKEN]), BEHIND)], started(gardened(held(keys=granted, gems=140), AHEAD)), True,
     {"start-undelivered.json": started(gardened(held(orders=[TOKEN]), BEHIND))}),
    ("an order delivered, its save bringing up the first copy of a garden begun afresh, as the saves hold it",
     [garden_begun(held(orders=[TOKEN]))], started(garden_begun(held(keys=granted, gems=140), AHEAD)), True,
     {"start-undelivered.json": started(garden_begun(held(orders=[TOKEN])))}),
    ("an order delivered, a first copy of the garden with a board that no save holds",
     [garden_begun(held(orders=[TOKEN]))], started(garden_begun(held(keys=granted, gems=140), BEHIND)), False,
     {"start-undelivered.json": started(garden_begun(held(orders=[TOKEN])))}),
    ("an order delivered, a first copy of the garden a level further than the saves",
     [garden_begun(held(orders=[TOKEN]))], started(garden_begun(held(keys=granted, gems=140), AHEAD, **{
         "MMT_Act1_CurrentLevel_VorivTwo_Garden_1": 2})), False,
     {"start-undelivered.json": started(garden_begun(held(orders=[TOKEN])))}),
    ("an order delivered, a first copy of the garden with a reward in its box that no save holds",
     [garden_begun(held(orders=[TOKEN]))], started(garden_begun(held(keys=granted, gems=140), AHEAD, rewardBox=["Bloom_3"])),
     False, {"start-undelivered.json": started(garden_begun(held(orders=[TOKEN])))}),
    ("an order delivered, a first copy of the garden with a member that the garden does not write",
     [garden_begun(held(orders=[TOKEN]))], started(garden_begun(held(keys=granted, gems=140), AHEAD, beside={
         "energy": 500})), False, {"start-undelivered.json": started(garden_begun(held(orders=[TOKEN])))}),
    ("an order delivered, the server's copy of the garden changed to a board that no save holds",
     [gardened(held(orders=[TOKEN]), BEHIND)],
     started(gardened(held(keys=granted, gems=140), AHEAD + [{"name": "Bloom_3", "x": 1, "y": 1}])), False,
     {"start-undelivered.json": started(gardened(held(orders=[TOKEN]), BEHIND))}),
    ("an order delivered, a bill of another order that differs from the device's ledger",
     [held(keys=other_granted, orders=[TOKEN], entries=[("billings_purchase_token", OTHER_LINE)])],
     started(billed(held(keys=dict(granted, **other_granted), gems=140, entries=[("billings_purchase_token",
                                                                                   OTHER_LINE)]), pay_id=12,
                    token=OTHER)), False,
     {"start-undelivered.json": started(held(keys=other_granted, orders=[TOKEN], entries=[(
         "billings_purchase_token", OTHER_LINE)]))}),
    ("an order delivered, a bill of another order of the device's ledger that no save holds",
     [held(orders=[TOKEN], entries=[("billings_purchase_token", OTHER_LINE)])],
     started(billed(held(keys=granted, gems=140, entries=[("billings_purchase_token", OTHER_LINE)]), token=OTHER)),
     False, {"start-undelivered.json": started(held(orders=[TOKEN], entries=[("billings_purchase_token",
                                                                             OTHER_LINE)]))}),
    ("an order delivered with 5,000 gems more and no emblems",
     [held(orders=[TOKEN])], started(held(keys=granted, gems=5140, emblems=0)), False,
     {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("an order delivered with 5,000 gems more than its product holds",
     [held(orders=[TOKEN])], started(held(keys=granted, gems=5140)), False,
     {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("an order delivered with fewer gems than its product holds",
     [held(orders=[TOKEN])], started(held(keys=granted, gems=120)), False,
     {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("a start without the delivered order that differs from the moments",
     [held(orders=[TOKEN])], started(held(keys=granted, gems=140)), False,
     {"start-undelivered.json": started(held(emblems=0, orders=[TOKEN]))}),
    ("an offer of the remote values under a gem pack's pay id, delivered with gems of its own",
     [held(orders=[TOKEN], product=("14", '{"id":"newComerGift_remote","gems":0}'))],
     started(held(keys=granted, gems=300)), True,
     {"start-undelivered.json": started(held(orders=[TOKEN], product=("14", '{"id":"newComerGift_remote","gems":0}')))}),
    ("a gem pack delivered with fewer gems than it holds, its id in the order's payload",
     [held(orders=[TOKEN], product=("14", '{"id":"gems_4","gems":520}'))],
     started(held(keys=granted, gems=300)), False,
     {"start-undelivered.json": started(held(orders=[TOKEN], product=("14", '{"id":"gems_4","gems":520}')))}),
    ("a pack bought again delivered, its time of the last purchase moved on",
     [bought(held(orders=[TOKEN]), "639364320255510000")],
     started(bought(held(keys=granted, gems=140), "639364320351440000")), True,
     {"start-undelivered.json": started(bought(held(orders=[TOKEN]), "639364320255510000"))}),
    ("a pack delivered, its time of the last purchase set back",
     [bought(held(orders=[TOKEN]), "639364320255510000")],
     started(bought(held(keys=granted, gems=140), "639364320155510000")), False,
     {"start-undelivered.json": started(bought(held(orders=[TOKEN]), "639364320255510000"))}),
    ("a lifetime card delivered, its gems to come day by day",
     [held(orders=[TOKEN], product=("161", '{"id":"lt_card_2","gems":45}'))],
     started(held(keys=granted)), True,
     {"start-undelivered.json": started(held(orders=[TOKEN], product=("161", '{"id":"lt_card_2","gems":45}')))}),
    ("a pass delivered, its gift told in the club's chat",
     [in_club(held(orders=[TOKEN]), pass_order=True)],
     started(in_club(held(keys=granted, gems=300), told=[("reward", AT_START)])), True,
     {"start-undelivered.json": started(in_club(held(orders=[TOKEN]), pass_order=True))}),
    ("a pass delivered, its gift told twice in the club's chat",
     [in_club(held(orders=[TOKEN]), pass_order=True)],
     started(in_club(held(keys=granted, gems=300), told=[("reward", AT_START), ("reward", AT_START)])), False,
     {"start-undelivered.json": started(in_club(held(orders=[TOKEN]), pass_order=True))}),
    ("a gem pack delivered, a gift told in the club's chat",
     [in_club(held(orders=[TOKEN]))], started(in_club(held(keys=granted, gems=140), told=[("reward", AT_START)])),
     False, {"start-undelivered.json": started(in_club(held(orders=[TOKEN])))}),
    ("a pass delivered, a line of another kind in the club's chat",
     [in_club(held(orders=[TOKEN]), pass_order=True)],
     started(in_club(held(keys=granted, gems=300), told=[("join", AT_START)])), False,
     {"start-undelivered.json": started(in_club(held(orders=[TOKEN]), pass_order=True))}),
    pass_delivered("the battle pass's premium pass delivered, ten levels ahead and counting from 0", True,
                   PREMIUM_PASS, 2, 12, 0),
    pass_delivered("the battle pass's premium pass delivered near its last level, at the last and counting from 0",
                   True, PREMIUM_PASS, 25, 30, 0),
    pass_delivered("the battle pass's premium pass delivered, twenty levels ahead", False, PREMIUM_PASS, 2, 22, 0),
    pass_delivered("the battle pass's premium pass delivered, ten levels ahead with no mark of it", False,
                   PREMIUM_PASS, 2, 12, 0, premium=False),
    pass_delivered("the battle pass's premium pass delivered, its count lowered and no level jumped", False,
                   PREMIUM_PASS, 2, 2, 0),
    pass_delivered("the battle pass's premium pass delivered, counting toward the level after the last", False,
                   PREMIUM_PASS, 25, 30, 3),
    pass_delivered("the battle pass's premium pass delivered, ten levels ahead, counting what play in the lead counted",
                   True, PREMIUM_PASS, 2, 12, 2, lead=2),
    pass_delivered("the battle pass's premium pass delivered, ten levels ahead, counting play in the lead twice",
                   False, PREMIUM_PASS, 2, 12, 4, lead=2),
    pass_delivered("the battle pass's premium pass delivered, ten levels ahead, counting what play in the lead counted "
                   "since the level was reached", True, PREMIUM_PASS, 2, 12, 2, lead=2, reached=True),
    pass_delivered("the battle pass's premium pass delivered, ten levels ahead, its count kept through the jump",
                   False, PREMIUM_PASS, 2, 12, 7, lead=2, reached=True),
    pass_delivered("the battle pass's gold pass delivered, ten levels ahead and counting from 0 as the premium one",
                   False, GOLD_PASS, 2, 12, 0, gems=100),
    ("an order delivered after the lead, in which play made an object",
     [held(orders=[TOKEN])],
     dict(started(held(keys=granted, gems=140, board=("Bush_1", "Nest_1"))), delivered=[TOKEN],
          at_load=started(held(orders=[TOKEN]))), True,
     {"start-undelivered.json": dict(started(held(orders=[TOKEN], board=("Bush_1", "Nest_1"))),
                                     at_load=started(held(orders=[TOKEN])))}),
    ("an order delivered after the lead, in which a Tumlin lifted something else",
     [held(orders=[TOKEN], tumlin="")],
     dict(started(held(keys=granted, gems=140, tumlin="")), delivered=[TOKEN],
          at_load=started(held(orders=[TOKEN], tumlin=""))), True,
     {"start-undelivered.json": dict(started(held(orders=[TOKEN], tumlin="Stone_1_Root")),
                                     at_load=started(held(orders=[TOKEN], tumlin="")))}),
    ("an order delivered after the lead, a Tumlin gone",
     [held(orders=[TOKEN], tumlin="")],
     dict(started(held(keys=granted, gems=140)), delivered=[TOKEN], at_load=started(held(orders=[TOKEN], tumlin=""))),
     False, {"start-undelivered.json": dict(started(held(orders=[TOKEN], tumlin="Stone_1_Root")),
                                            at_load=started(held(orders=[TOKEN], tumlin="")))}),
    ("an order delivered after the lead, the start without it differing at its load",
     [held(orders=[TOKEN])],
     dict(started(held(keys=granted, gems=140)), delivered=[TOKEN], at_load=started(held(emblems=0, orders=[TOKEN]))),
     False, {"start-undelivered.json": dict(started(held(orders=[TOKEN])),
                                            at_load=started(held(emblems=0, orders=[TOKEN])))}),
    ("an order delivered after the lead, the delivering start differing at its load",
     [held(orders=[TOKEN])],
     dict(started(held(keys=granted, gems=140)), delivered=[TOKEN], at_load=started(held(emblems=0, orders=[TOKEN]))),
     False, {"start-undelivered.json": dict(started(held(orders=[TOKEN])), at_load=started(held(orders=[TOKEN])))}),
    ("an order delivered at the load, whose goods a moment held unsaved",
     [held(orders=[TOKEN]), held(keys=granted, gems=140, orders=[TOKEN], board=("Bush_1", "Nest_1"))],
     dict(started(held(keys=granted, gems=140)), delivered=[TOKEN]), True,
     {"start-undelivered.json": started(held(orders=[TOKEN]))}),
    ("an order granted and saved in play, which no file of the folder names as plain text, consumed by the start",
     [held(orders=[TOKEN]), held(keys=granted, gems=140, orders=[TOKEN], writing=True)],
     dict(started(held(keys=granted, gems=140, entries=[("billings_purchase_token", LEDGER)])), delivered=[TOKEN],
          at_load=started(held(keys=granted, gems=140, orders=[TOKEN]))), True,
     {"start-undelivered.json": dict(started(held(keys=granted, gems=140, orders=[TOKEN])),
                                     at_load=started(held(keys=granted, gems=140, orders=[TOKEN])))}),
    ("an order delivered beside one granted and saved in play, which only the delivering start could consume",
     [held(orders=[TOKEN, OTHER]), held(keys=granted, gems=140, orders=[TOKEN, OTHER], writing=True)],
     dict(started(held(keys=dict(granted, **other_granted), gems=180, orders=[OTHER],
                       entries=[("billings_purchase_token", LEDGER)])), delivered=[TOKEN, OTHER],
          at_load=started(held(keys=granted, gems=140, orders=[TOKEN, OTHER]))), True,
     {"start-undelivered.json": dict(started(held(keys=granted, gems=140, orders=[TOKEN, OTHER])),
                                     at_load=started(held(keys=granted, gems=140, orders=[TOKEN, OTHER])))}),
    ("an order delivered beside one granted and saved in play, whose line in the ledger is another product's",
     [held(orders=[TOKEN, OTHER]), held(keys=granted, gems=140, orders=[TOKEN, OTHER], writing=True)],
     dict(started(held(keys=dict(granted, **other_granted), gems=180, orders=[OTHER],
                       entries=[("billings_purchase_token", LEDGER.replace('"payID": 11', '"payID": 12'))])),
          delivered=[TOKEN, OTHER], at_load=started(held(keys=granted, gems=140, orders=[TOKEN, OTHER]))), False,
     {"start-undelivered.json": dict(started(held(keys=granted, gems=140, orders=[TOKEN, OTHER])),
                                     at_load=started(held(keys=granted, gems=140, orders=[TOKEN, OTHER])))}),
    ("a paid order that brings nothing, which the start without it holds not granted",
     [held(orders=[TOKEN])],
     dict(started(held(keys=granted)), delivered=[TOKEN], at_load=started(held(keys=granted, orders=[TOKEN]))), False,
     {"start-undelivered.json": dict(started(held(orders=[TOKEN])), at_load=started(held(orders=[TOKEN])))}),
    ("a premium land delivered, its fog lifted and its land healed",
     [held(orders=[TOKEN], product=("34", "premium_land_4"), land=(313, 362, 40, 6))],
     started(held(keys=granted, land=(289, 386, 16, 6))), True,
     {"start-undelivered.json": started(held(orders=[TOKEN], product=("34", "premium_land_4"),
                                             land=(313, 362, 40, 6)))}),
    ("a premium land delivered, less land healed than the land not healed lost",
     [held(orders=[TOKEN], product=("34", "premium_land_4"), land=(313, 362, 40, 6))],
     started(held(keys=granted, land=(289, 380, 16, 6))), False,
     {"start-undelivered.json": started(held(orders=[TOKEN], product=("34", "premium_land_4"),
                                             land=(313, 362, 40, 6)))}),
    ("a premium land delivered, land healed with its fog as it was",
     [held(orders=[TOKEN], product=("34", "premium_land_4"), land=(313, 362, 40, 6))],
     started(held(keys=granted, land=(289, 386, 40, 6))), False,
     {"start-undelivered.json": started(held(orders=[TOKEN], product=("34", "premium_land_4"),
                                             land=(313, 362, 40, 6)))}),
    ("a gem pack delivered with the fog lifted",
     [held(orders=[TOKEN], land=(313, 362, 40, 6))], started(held(keys=granted, gems=140, land=(289, 386, 16, 6))),
     False, {"start-undelivered.json": started(held(orders=[TOKEN], land=(313, 362, 40, 6)))}),
    ("the live event's pass delivered, told to the server's document of the player's events",
     [event_pass(held(orders=[TOKEN], product=("59", '{"id":"event_premium_pass","gems":0}')), False)],
     started(event_pass(held(keys=granted), True, told={"Level_Event_Newbie": {"has_Pay_PremiumPass": True}})), True,
     {"start-undelivered.json": started(event_pass(held(orders=[TOKEN], product=(
         "59", '{"id":"event_premium_pass","gems":0}')), False))}),
    ("the live event's pass told to the server where the event's record holds it not bought",
     [event_pass(held(orders=[TOKEN]), False)],
     started(event_pass(held(keys=granted, gems=140), False, told={"Level_Event_Newbie": {
         "has_Pay_PremiumPass": True}})), False, {"start-undelivered.json": started(event_pass(held(orders=[TOKEN]),
                                                                                             False))}),
    ("the live event's pass delivered, told with the event's progress raised on the server",
     [event_pass(held(orders=[TOKEN], product=("59", '{"id":"event_premium_pass","gems":0}')), False)],
     started(event_pass(held(keys=granted), True, told={"Level_Event_Newbie": {"has_Pay_PremiumPass": True,
                                                                                "progress": 900}})), False,
     {"start-undelivered.json": started(event_pass(held(orders=[TOKEN], product=(
         "59", '{"id":"event_premium_pass","gems":0}')), False))}),
    ("the live event's pass delivered, told with another flag of the event set on the server",
     [event_pass(held(orders=[TOKEN], product=("59", '{"id":"event_premium_pass","gems":0}')), False)],
     started(event_pass(held(keys=granted), True, told={"Level_Event_Newbie": {"has_Pay_PremiumPass": True,
                                                                                "has_Claimed_Final": True}})), False,
     {"start-undelivered.json": started(event_pass(held(orders=[TOKEN], product=(
         "59", '{"id":"event_premium_pass","gems":0}')), False))}),
    ("an order delivered after the lead, a Tumlin's load put down only in the start without it",
     [held(orders=[TOKEN], tumlin="Stone_1_Root")],
     dict(started(held(keys=granted, gems=140, tumlin="Stone_1_Root")), delivered=[TOKEN],
          at_load=started(held(orders=[TOKEN], tumlin="Stone_1_Root"))), True,
     {"start-undelivered.json": dict(started(held(orders=[TOKEN], tumlin="Stone_1_Root",
                                                  board=("Bush_1", "Stone_1_Root"))),
                                     at_load=started(held(orders=[TOKEN], tumlin="Stone_1_Root")))}),
    ("an order delivered after the lead, an object gone of another kind than a Tumlin's load",
     [held(orders=[TOKEN], tumlin="Stone_1_Root")],
     dict(started(held(keys=granted, gems=140, tumlin="Stone_1_Root")), delivered=[TOKEN],
          at_load=started(held(orders=[TOKEN], tumlin="Stone_1_Root"))), False,
     {"start-undelivered.json": dict(started(held(orders=[TOKEN], tumlin="Stone_1_Root",
                                                  board=("Bush_1", "Nest_1"))),
                                     at_load=started(held(orders=[TOKEN], tumlin="Stone_1_Root")))}),
    ("an order delivered after the lead, two objects of a Tumlin's load gone where it carries one",
     [held(orders=[TOKEN], tumlin="Stone_1_Root")],
     dict(started(held(keys=granted, gems=140, tumlin="Stone_1_Root")), delivered=[TOKEN],
          at_load=started(held(orders=[TOKEN], tumlin="Stone_1_Root"))), False,
     {"start-undelivered.json": dict(started(held(orders=[TOKEN], tumlin="Stone_1_Root",
                                                  board=("Bush_1", "Stone_1_Root", "Stone_1_Root"))),
                                     at_load=started(held(orders=[TOKEN], tumlin="Stone_1_Root")))}),
    ("the first week's panel and the rating's popup opened by themselves, the month card's tab seen, the day's first "
     "win reported",
     [held()], started(held(entries=[("ShowedPanel_SevenDayTask", "True"), ("HasAutoShowEvaluatePopup", "True"),
                                      ("monthPipStr_2", "True"), ("dailyfirst_time", "639341281755670203")])),
     True, {}),
    ("a bundle's chest given as the camp's stars reach the bundle's",
     [made(held(land=(233, 442, 40, 14)), 217)],
     started(made(held(land=(233, 442, 40, 14), keys={"bundlestatus/starter_pack_goldchest_bundle": "1"},
                       chests=[("StarterPack_GoldChest", ("StarterPack_Vault", "Magic_Coin_3_Root"))]), 218)), True, {}),
    ("a bundle's chest given below the bundle's stars",
     [made(held(land=(233, 442, 40, 13)), 217)],
     started(made(held(land=(233, 442, 40, 13), keys={"bundlestatus/starter_pack_goldchest_bundle": "1"},
                       chests=[("StarterPack_GoldChest", ("StarterPack_Vault", "Magic_Coin_3_Root"))]), 218)), False, {}),
    ("a bundle's chest given twice",
     [made(held(land=(233, 442, 40, 14)), 217)],
     started(made(held(land=(233, 442, 40, 14), keys={"bundlestatus/starter_pack_goldchest_bundle": "1"},
                       chests=[("StarterPack_GoldChest", ("StarterPack_Vault", "Magic_Coin_3_Root"))] * 2), 218)),
     False, {}),
    ("a device's option written at once after an option that waited for the set's save",
     [held(clock=EARLIER, preferences=[("Setting_HideWhiteHighLight", "1")]),
      held(clock=EARLIER, emblems=40, preferences=[("Setting_HideWhiteHighLight", "1")]),
      held(emblems=40, preferences=[("Setting_HideWhiteHighLight", "0")])],
     started(held(preferences=[("Setting_HideWhiteHighLight", "0")])), True, {}),
    ("a device's option at a value that no moment held",
     [held(clock=EARLIER, preferences=[("Setting_HideWhiteHighLight", "1")]),
      held(emblems=40, preferences=[("Setting_HideWhiteHighLight", "1")])],
     started(held(preferences=[("Setting_HideWhiteHighLight", "0")])), False, {}),
    ("a device's option as a moment before the one that the start equals held it",
     [held(clock=EARLIER, preferences=[("Setting_HideWhiteHighLight", "0")]),
      held(emblems=40, preferences=[("Setting_HideWhiteHighLight", "1")])],
     started(held(emblems=40, preferences=[("Setting_HideWhiteHighLight", "0")])), False, {}),
    ("the daily chest's arrow shown as a step brought the chest due, its mark written at once, the step unsaved",
     [held(clock=EARLIER), held(emblems=40), held(clock=PAST_KILL, emblems=40, entries=[(ARROW, "True")])],
     started(held(entries=[(ARROW, "True")])), True, {}),
    ("the daily chest's arrow marked shown where no moment held the mark",
     [held(clock=EARLIER), held(emblems=40)], started(held(entries=[(ARROW, "True")])), False, {}),
    ("the daily chest's arrow marked shown as only a moment before the one that the start equals held it",
     [held(clock=EARLIER, entries=[(ARROW, "True")]), held(emblems=40)],
     started(held(emblems=40, entries=[(ARROW, "True")])), False, {}),
    ("the daily chest's arrow at a value that no later moment held",
     [held(clock=EARLIER), held(emblems=40), held(clock=PAST_KILL, emblems=40, entries=[(ARROW, "True")])],
     started(held(entries=[(ARROW, "False")])), False, {}),
    ("a start that lost the daily chest's arrow that the moment it equals held, a later moment without it",
     [held(clock=EARLIER, entries=[(ARROW, "True")]), held(emblems=40)], started(held()), False, {}),
    ("a claim's mark of the key/value store written at once after a step that waited for the set's save",
     [held(clock=EARLIER), held(emblems=40), held(clock=PAST_KILL, emblems=40, entries=[("DailyChest_Claimed", "1")])],
     started(held(entries=[("DailyChest_Claimed", "1")])), False, {}),
    ("a device's option written at once, as the data folder that a kill before a call holds it",
     [held(clock=EARLIER, preferences=[("Setting_HideWhiteHighLight", "0")]), before_a_call(held())],
     started(held(preferences=[("Setting_HideWhiteHighLight", "1")])), True,
     {"data/preferences.db": [("Setting_HideWhiteHighLight", 1)]}),
    ("a device's option that the data folder of a kill before a call holds, lost by the start",
     [before_a_call(held())], started(held()), False, {"data/preferences.db": [("Setting_HideDecoration", 0)]}),
    ("the device's language written at once, the moment after its frame holding it beside a step that waited for the "
     "set's save",
     [held(clock=EARLIER, preferences=[("language", "Korean")]), held(emblems=40, preferences=[("language", "Russian")])],
     started(held(preferences=[("language", "Russian")])), True, {}),
    ("a held mark written to the preferences at once, its reward left to the set's save that the kill cut off",
     [held(clock=EARLIER), held(gems=120, preferences=[("DailyChest_Claimed", "1")])],
     started(held(preferences=[("DailyChest_Claimed", "1")])), False, {}),
    ("a held mark written to the preferences at once, the data folder of a kill before a call holding it",
     [held(clock=EARLIER), before_a_call(held())], started(held(preferences=[("DailyChest_Claimed", "1")])), False,
     {"data/preferences.db": [("DailyChest_Claimed", "1")]}),
    ("a claim of the club chat's gift asked again by the start, granted once with its gold",
     [club_claim(["8"])], started(club_claim([], emblems=100, granted_gift=True, claimed=True)), True, {}),
    ("a claim of the club chat's gift asked again by the start, its line held unclaimed before",
     [club_claim(["8"], posted=True)], started(club_claim([], emblems=100, granted_gift=True, claimed=True)), True, {}),
    ("a claim of the club chat's gift asked again, another member's claim of it gone",
     [club_claim(["8"], others={"npc_4202": 639361729000000000})],
     started(club_claim([], emblems=100, granted_gift=True, claimed=True)), False, {}),
    ("a claim of the club chat's gift that the server recorded before the kill, a member's claim of it come too",
     [club_claim(["8"], claimed=True)],
     started(club_claim([], emblems=100, granted_gift=True, claimed=True, others={"npc_4202": 639361729000000000})),
     False, {}),
    ("a claim of the club chat's gift asked again, its gold credited twice",
     [club_claim(["8"])], started(club_claim([], emblems=150, granted_gift=True, claimed=True)), False, {}),
    ("a claim of the club chat's gift that the server recorded before the kill, granted once by the start",
     [club_claim(["8"], claimed=True)], started(club_claim([], emblems=100, granted_gift=True, claimed=True)), True,
     {}),
    ("a claim of the club chat's gift that the server recorded before the kill, its gold credited twice",
     [club_claim(["8"], claimed=True)], started(club_claim([], emblems=150, granted_gift=True, claimed=True)), False,
     {}),
    ("a claim of the club chat's gift that the moment held granted, its gold credited again",
     [club_claim(["8"], granted_gift=True, claimed=True)],
     started(club_claim([], emblems=100, granted_gift=True, claimed=True)), False, {}),
    ("a claim of the club chat's gift granted where the server holds no claim",
     [club_claim(["8"])], started(club_claim([], emblems=100, granted_gift=True)), False, {}),
    ("a claim of the club chat's gift that the server refused, its ask dropped",
     [club_claim(["8"])], started(club_claim([])), True, {}),
    ("a claim of the club chat's gift dropped where the server holds it claimed",
     [club_claim(["8"], claimed=True)], started(club_claim([], claimed=True)), False, {}),
    ("a claim of the club chat's gift whose gold the start credits with no mark of its grant",
     [club_claim(["8"])], started(club_claim([], emblems=100, claimed=True)), False, {}),
    ("the cloud's backup of the save that it names",
     [wrote(held()), backed_up(held(), 100)], started(backed_up(held(), 100)), True, {}),
    ("the cloud's backup with gems that no save wrote",
     [wrote(held()), backed_up(held(), 100)], started(backed_up(held(), 900)), False, {}),
    ("the cloud's backup of a save whose number its restore wrote again with the tree's tier",
     [wrote(held()), backed_up(held(), 100), beside_copy(wrote(held(keys=TREE)), backed_up(held(), 100))],
     started(beside_copy(held(keys=TREE), backed_up(held(), 100))), True, {}),
    ("the cloud's backup with gems that only a later write of its save's number held",
     [wrote(held()), backed_up(held(), 900), wrote(backed_up(held(gems=900), 900))],
     started(backed_up(held(gems=900), 900)), False, {}),
    ("the cloud's backup with gems that play held after its save and no save wrote",
     [wrote(held()), held(gems=900), backed_up(held(gems=900), 900)], started(backed_up(held(gems=900), 900)), False,
     {}),
    ("the cloud's backup of a save and a file written alone after it",
     [wrote(held()), alone(held(gems=120)), backed_up(held(gems=120), 120)],
     started(backed_up(held(gems=120), 120)), True, {}),
    ("a goal met by the tally",
     [held(goals=goal(3, False))], started(held(goals=goal(3, True))), True, {}),
    ("every goal 7 further and its flags flipped",
     [held(goals=goal(3, False))], started(held(goals=goal(10, True, viewed=False))), False, {}),
    ("a goal 7 further with nothing else changed",
     [held(goals=goal(3, False))], started(held(goals=goal(10, False))), False, {}),
    ("a goal of objects held counted afresh from the board",
     [held(goals=goal(0, False, name="C4"), board=("Bush_1", "CoinStorage_1"))],
     started(held(goals=goal(1, False, name="C4"), board=("Bush_1", "CoinStorage_1"))), True, {}),
    ("a goal of objects held counted beyond what the board holds",
     [held(goals=goal(0, False, name="C4"), board=("Bush_1", "CoinStorage_1"))],
     started(held(goals=goal(2, False, name="C4"), board=("Bush_1", "CoinStorage_1"))), False, {}),
    ("a goal no longer complete",
     [held(goals=goal(3, True))], started(held(goals=goal(3, False))), False, {}),
    ("a loyalty round begun after its end",
     [held(keys=round_("2026-12-28 00:00:00", "4"))], started(held(keys=round_("2027-01-04 00:00:00", "0"))), True,
     {}),
    ("a loyalty round begun anew while it runs",
     [held(keys=round_("2026-12-31 00:00:00", "4"))], started(held(keys=round_("2027-01-04 00:00:00", "0"))), False,
     {}),
    ("the trade ship's orders drawn for a new day",
     [held(keys={"farm_data": json.dumps(SHIP)})],
     started(held(clock=NEXT_DAY, keys={"farm_data": json.dumps(dict(
         SHIP, startId="12/30/2026 12:00:00 AM +00:00", array_top6=[{"Quest_ID": "Goods_4"}]))}), NEXT_DAY), True,
     {"start-before-day.json": started(held(keys={"farm_data": json.dumps(SHIP)}))}),
    ("the trade ship's orders drawn by both clocks alike, its window moved in play",
     [held(keys={"farm_data": json.dumps(dict(SHIP, startId="12/30/2026 12:00:00 AM +00:00"))})],
     started(held(clock=NEXT_DAY, keys={"farm_data": json.dumps(dict(
         SHIP, startId="12/30/2026 12:00:00 AM +00:00", array_top6=[{"Quest_ID": "Goods_4"}],
         data_ads={"Quest_ID": "Ads_2"}))}), NEXT_DAY), True,
     {"start-before-day.json": started(held(keys={"farm_data": json.dumps(dict(
         SHIP, array_top6=[{"Quest_ID": "Goods_4"}], data_ads={"Quest_ID": "Ads_1"}))}))}),
    ("the trade ship's orders drawn anew on a new day in the same window",
     [held(keys={"farm_data": json.dumps(SHIP)})],
     started(held(clock=NEXT_DAY, keys={"farm_data": json.dumps(dict(SHIP, array_top6=[{"Quest_ID": "Goods_4"}]))}),
             NEXT_DAY), False,
     {"start-before-day.json": started(held(keys={"farm_data": json.dumps(SHIP)}))}),
    ("the ship's new window, a trade and the power's mark set back",
     [held(keys={"farm_data": json.dumps(dict(SHIP, isTradeFirst_1=True, isUpdatedPower=True))})],
     started(held(clock=NEXT_DAY, keys={"farm_data": json.dumps(dict(
         SHIP, startId="12/30/2026 12:00:00 AM +00:00", isUpdatedPower=False))}), NEXT_DAY), True,
     {"start-before-day.json": started(held(keys={"farm_data": json.dumps(dict(SHIP, isTradeFirst_1=True,
                                                                                 isUpdatedPower=True))}))}),
    ("a trade of the ship set back on a new day in the same window",
     [held(keys={"farm_data": json.dumps(dict(SHIP, isTradeFirst_1=True))})],
     started(held(clock=NEXT_DAY, keys={"farm_data": json.dumps(SHIP)}), NEXT_DAY), False,
     {"start-before-day.json": started(held(keys={"farm_data": json.dumps(dict(SHIP, isTradeFirst_1=True))}))}),
    ("a trade of the ship made by a new day",
     [held(keys={"farm_data": json.dumps(SHIP)})],
     started(held(clock=NEXT_DAY, keys={"farm_data": json.dumps(dict(SHIP, isTradeFirst_1=True))}), NEXT_DAY), False,
     {"start-before-day.json": started(held(keys={"farm_data": json.dumps(SHIP)}))}),
    season_case("the task pass's new window begun past its end", NEW_SEASON, True),
    season_case("the task pass's new window begun, the start's tally counting its star as an object made",
                dict(NEW_SEASON, tasks=[{"id": "create", "progress": 1, "star": 0}]), True, star=True),
    season_case("the task pass's window begun again where the start's clock had not passed its end",
                NEW_SEASON, False, held_keys=dict(end=NEXT_END, look="1/4/2027 12:00:00 AM +00:00", number="2")),
    season_case("the task pass emptied where its stored end lies past the start's window",
                dict(NEW_SEASON, end=SEASON_END, look="12/21/2026 12:00:00 AM +00:00", number="1"), False,
                NEXT_DAY, held_keys=dict(end=NEXT_END)),
    season_case("the task pass's new window with a task of the old one kept",
                dict(NEW_SEASON, tasks=OLD_TASKS[1:]), False),
    season_case("the task pass's new window with an object made that the start did not make",
                dict(NEW_SEASON, tasks=[{"id": "create", "progress": 1, "star": 0}]), False),
    season_case("the task pass's new window with the passes bought toward the free one lost",
                dict(NEW_SEASON, bought="0"), False),
    season_case("the task pass's new window with the points kept", dict(NEW_SEASON, points="30"), False),
    season_case("the task pass's new window with its end past the window in force",
                dict(NEW_SEASON, end="2/1/2027 12:00:00 AM +00:00", puzzle_end=NEXT_END), False),
    season_case("the task pass's new window with the look's number raised by two", dict(NEW_SEASON, number="3"),
                False),
    season_case("the puzzle emptied with the task pass, its own window not begun",
                dict(NEW_SEASON, puzzle_end=SEASON_END), False),
    season_case("the puzzle's new window begun with its pieces, positions and boxes kept",
                dict(NEW_SEASON, pieces="3", positions="4,7", boxes="2"), False),
    season_case("the task pass's new window with the look's start noted other than the window's",
                dict(NEW_SEASON, look="1/5/2027 12:00:00 AM +00:00"), False),
    newbie_case("the newbie event's second window opened past the first's end", True),
    newbie_case("the newbie event's second window opened, the first's points kept", True, points=40),
    newbie_case("the newbie event's second window opened before the first ended", False,
                first_end="2026-12-29T04:17:27.5000000Z"),
    newbie_case("the newbie event's second window opened one day long", False, days=1),
    newbie_case("the newbie event's second window opened with the first's points lost", False, points=40, kept=0),
    newbie_case("the newbie event's second window opened before the kill", False,
                opened="2026-12-29T04:17:24.0000000Z"),
    newbie_case("the newbie event's second window opened, its cloud document a day short", False,
                document={"Notice": in_ticks(NEWBIE_OPENED), "Start": in_ticks(NEWBIE_OPENED),
                          "End": in_ticks(NEWBIE_OPENED, 1)}),
]
cases += crossed
for index, (name, moments, start, equal, beside) in enumerate(cases):
    write_kept_folder(work, index, name, moments, start, equal, KILLED)
    for file, record in beside.items():
        path = os.path.join(work, f"{index}-{'equal' if equal else 'refused'}", file)
        # The preferences of the data folder that the kill left, as rows of keys and values.
        if file.endswith(".db"):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            database = sqlite3.connect(path)
            database.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)")
            database.executemany("INSERT INTO preferences VALUES (?, ?)", record)
            database.commit()
            database.close()
            continue
        with open(path, "w") as out:
            json.dump(record, out)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"

# A save watch's mode that the watch does not know is refused before anything runs, not taken as no watch.
status=0
TUMLINS_CHECK_SAVES=stop "$oracle" --check "$work"/0-equal 2>/dev/null || status=$?
if ((status != 2)); then
    echo "the monkey ran with TUMLINS_CHECK_SAVES=stop (status $status)" >&2
    exit 1
fi
