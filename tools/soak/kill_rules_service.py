# The oracle's rules (kill_oracle.py) of what a start does at once for the live service and by the clock: the lucky
# draw's grant, the loyalty events' rounds, the treasure hunt's run, the lucky draw's and the first week's windows
# begun, mails deleted, surveys mailed and mails' claims settled, the battle pass's level, invites accepted, the race's
# first match heard, energy regenerated, the timed shop's refresh and the newbie event's second window.

import collections, csv, datetime, json, os, re, struct
from kill_holdings import more_by, parse_clock, value_at
from kill_rules_day import timed_shop_drawn, written_time


# The holiday party's points and its store's exchanges, each item (its name and count, "Life_Orb_2_Root,1") by how
# many times it was bought (`ChristmasPartyActivity::BuyStoreItem`).
PARTY_POINTS, PARTY_BOUGHT = "ChristmasParty_score", "ChristmasParty_storeExchange"
# The names of a reward that credit a balance or open a panel rather than give an object
# (`UIGlobal::JustifyRewardType`).
NOT_OBJECTS = {"Gems", "gems", "Gem", "gem", "Coin", "Coins", "coin", "coins", "Gold", "gold", "golds", "Stone",
               "Stones", "stone", "stones", "Energy", "energy", "TumlinEnergy", "tumlinenergy", "Puzzle_pieces",
               "Organize_Props", "Coin_Tower"}


def party_of(record):
    """The holiday party's points and its store's exchanges, as a record holds them; no points where it holds none."""
    keys = (record.get("files") or {}).get("_campKeys") or {}
    try:
        points = int(str(keys.get(PARTY_POINTS)))
        bought = json.loads(keys.get(PARTY_BOUGHT) or "{}")
    except ValueError:
        return None, {}
    return points, bought if isinstance(bought, dict) else {}


def party_item_missing(before, held):
    """Whether the record `held` holds the holiday party's points fewer than the record `before` and an exchange more
    of an item of its store, and the item's object no more times than `before` did (an item that is not an object, a
    balance or a card pack, is not judged)."""
    def objects_named(record, name):
        # The store's own count of exchanges names the item too.
        files = dict(record.get("files") or {})
        files["_campKeys"] = {key: value for key, value in (files.get("_campKeys") or {}).items()
                              if key != PARTY_BOUGHT}
        text = json.dumps([files, record.get("stored")])
        return len(re.findall(r"(?<![A-Za-z0-9_])" + re.escape(name) + r"(?![A-Za-z0-9_])", text))

    then, had = party_of(before)
    now, has = party_of(held)
    if then is None or now is None or now >= then:
        return False
    names = {str(item).split(",")[0] for item, count in has.items()
             if isinstance(count, int) and count > (had.get(item) if isinstance(had.get(item), int) else 0)}
    return any(name not in NOT_OBJECTS and objects_named(held, name) <= objects_named(before, name) for name in names)


def party_torn(recorded):
    """The records (their places in `recorded`) that tore a purchase of the holiday party's store. The store takes the
    points, counts the exchange and gives the item (an object, which goes to the camp's list of rewards that wait for
    it, or onto its board, or in an orb) in one step saved whole. From a record whose party differs from the one
    before it, the records that hold that party with the points spent and no item for them, up to the first that holds
    the item, are a step torn between the points and the item: no moment of play, though a kill may leave one on
    disk."""
    torn, before = set(), None
    for index in range(1, len(recorded)):
        if party_of(recorded[index]) != party_of(recorded[index - 1]):
            before = recorded[index - 1]
        if before is None:
            continue
        if party_item_missing(before, recorded[index]):
            torn.add(index)
        else:
            before = None
    return torn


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


def loyalty_rounds_begun(found, now=None):
    """The paying players' loyalty events (`CumulativeByDay_`, `CumulativePayment_`) begin a new round at each entry
    into the camp whose stored round has ended, or where none is stored (`LoyaltyEvent::RefreshIfEnded`): the round's
    end moves to the one of the calendar's window, and its count, pay day and phases start from nothing. A start enters
    the camp. The differences of an event whose stored round had ended by the start's clock `now` (or was none) and
    whose round's end moved past that clock, when all the others of it are nothing."""
    def moment(text):
        try:
            return parse_clock(str(text).replace(" ", "T"))
        except (AttributeError, ValueError):
            return None

    explained = []
    for prefix in ("CumulativeByDay_", "CumulativePayment_"):
        mine = [difference for difference in found if difference[0].startswith(f"/files/_campKeys/{prefix}")]
        end = [difference for difference in mine if difference[0] == f"/files/_campKeys/{prefix}LastEndTime"]
        if not end or now is None:
            continue
        then, later = moment(end[0][1]), moment(end[0][2])
        ended = end[0][1] is None or (then is not None and then <= now)
        if ended and later is not None and later > now and \
                all(difference in end or difference[2] in (0, "0", "", False) for difference in mine):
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


# The area whose win opens the first week's tasks below their power (`SevenDayTaskManager::kGateLevel`).
WEEK_GATE = "Level_2_4_Challenge"


def week_time(text):
    """The time at which the first week's window began, as the game writes it ("en", with its offset from UTC), or
    None."""
    match = re.fullmatch(r"(.*) \+00:00", str(text))
    return en_time(match.group(1)) if match else None


def week_begun(found, held, have, now, since=None):
    """The first week's tasks begin their window (`SeventDayTaskSave_StartTime`, the clock of the look) at the first
    look that finds the camp's creatures at their power or the gate level won, which a step of play's own count or the
    HUD's next second makes (`SevenDayTaskManager::IsOpen`); the HUD's next second sets them up (`TryInit`), as a
    start does at once: it counts the first login day, on the day of its clock, and what the camp holds for the tasks
    that count it, and writes both records. So where the moment held the window begun (as the start holds it) and
    neither record, the differences of the two records; and where the moment held none of the three and its camp met
    the power (`_homeStats` 0) or had won the gate level, so that the HUD's next second would begin the window, the
    differences of the three where the start began it at its own clock: within its run, from its start-up at the kill
    (`since`) to its clock `now`, to the second (a minute off, or before the kill, is not the start's). Either only
    with the start holding exactly the records of nothing done: no score, no score step paid, one login day on the
    day of the look, every task at 0 and unclaimed but the login tasks at 1 (a task that counts what the camp holds,
    of which the week has none, is not taken as equal); else none."""
    keys = [f"/files/_campKeys/SeventDayTaskSave_{name}" for name in ("Task", "Other")]
    start = "/files/_campKeys/SeventDayTaskSave_StartTime"
    begun = value_at(held, start)
    if now is None or any(value_at(held, key) is not None for key in keys):
        return []
    if begun is not None:
        if value_at(have, start) != begun:
            return []
        day = now
    else:
        day = week_time(value_at(have, start))
        power, won = value_at(held, "/files/_homeStats/0"), value_at(held, f"/files/{WEEK_GATE}_stats/0")
        if since is None or day is None or not since.replace(microsecond=0) <= day <= now or not (
                (isinstance(power, int) and power >= int(WEEK.get("limitPower") or 0)) or
                (isinstance(won, int) and won > 0)):
            return []
        keys.append(start)
    mine = [difference for difference in found if difference[0] in keys]
    tasks = "".join(
        f"{task['taskId']};{min(1, int(task.get('timesToComplete') or 0)) if login else 0},n;"
        for task, login in ((task, str(task.get("taskType")) in ("Login", "1")) for task in WEEK.get("taskList", []))
        if task.get("taskId"))
    return mine if mine and [value_at(have, key) for key in keys[:2]] == [tasks, f"0;-1;1;{day:%Y%m%d}"] else []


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


# The mail boxes whose claims the saves ask for before the server hears of them, by the box's collection and the
# member that lists its mails.
MAIL_BOXES = {"system_mails": "systems", "user_mails": "users"}
# The gifts of a mail that its claim credits as currencies (`GrantNamedGift`), by their names: the balance's place in
# `_playerData`, and the place of the cap that the balance raises, for the gems that may pass it; the others are
# added above their caps, which stay.
MAIL_CURRENCIES = {"gems": ("10", "6"), "Gems": ("10", "6"), "gold": ("8", None), "Gold": ("8", None),
                   "stone": ("9", None), "Stone": ("9", None), "energy": ("11", None), "Energy": ("11", None)}


CLUB_ASKED = "/files/_campKeys/league_unanswered_claims"


def club_claims_settled(found, held, have):
    """A claim of a gift in the club's chat is saved as asked (`league_unanswered_claims`, the lines' ids) before the
    server answers it, and a start asks again for each: the server records the claim in the line (`claimed`, by the
    player's id) and the game grants the gift once by its mark (`granted:club_gift_` and the line's id), its gold
    credited, or the server refuses it and the ask goes. Where the moment (`held`) holds the ask and the start (`have`)
    has cleared it of a line, that line claimed by the player in the start's chat (newly, or as the moment's chat held
    it where the server recorded the claim before the kill) with the mark set and its gold (`_playerData` 8)
    credited, or, where neither the moment's chat nor the start's holds the player's claim of it,
    nothing granted, is taken as equal. A line newly claimed comes with its form before the claim gone
    (`club_line_unclaimed`). The differences that this explains."""
    asked = [difference for difference in found if difference[0] == CLUB_ASKED]
    if len(asked) != 1 or not isinstance(asked[0][1], list) or not isinstance(asked[0][2], list):
        return []
    # The player, by the rows of the clubs' members that name the player, one a club.
    members = set()
    for row in (have.get("parties") or {}).get("backend.db/club_members") or {}:
        try:
            club, member = json.loads(row)[:2]
        except (TypeError, ValueError):
            continue
        members.add((f"chats/{club}", member))

    def claimed(record, line):
        for row in (record.get("parties") or {}).get("backend.db/chat") or {}:
            try:
                number, chat, body = json.loads(row)
                body = json.loads(body)
            except (TypeError, ValueError):
                continue
            if str(number) == line and isinstance(body, dict) and \
                    any((chat, member) in members for member in body.get("claimed") or {}):
                return body
        return None

    explained, gold = list(asked), 0
    for line in set(map(str, asked[0][1])) - set(map(str, asked[0][2])):
        mark = f"/files/_campKeys/granted:club_gift_{line}"
        marked = [difference for difference in found
                  if difference[0] == mark and difference[1] is None and str(difference[2]) == "1"]
        body = claimed(have, line)
        if body is None:
            if marked or claimed(held, line) is not None:
                return []
            continue
        reward = re.fullmatch(r"gold,([0-9]+)", str(body.get("reward")))
        told = [difference for difference in found if difference[0].startswith("/parties/backend.db/chat/") and
                difference[1] is None and claimed({"parties": {"backend.db/chat": {difference[0][len(
                    "/parties/backend.db/chat/"):]: True}}}, line) is not None]
        # The server may have recorded the claim before the kill, its answer unheard: the moment's chat holds it so.
        if not marked or not reward or len(told) != (claimed(held, line) is None) or value_at(held, mark) is not None:
            return []
        gold += int(reward.group(1))
        explained += marked + told + club_line_unclaimed(found, told, members)
    if gold:
        moved = [difference for difference in found if difference[0] == "/files/_playerData/8"]
        if len(moved) != 1 or not all(isinstance(value, int) for value in moved[0][1:]) or \
                moved[0][2] - moved[0][1] != gold:
            return []
        explained += moved
    return explained


def club_line_unclaimed(found, told, members):
    """The form that a line of the club's chat had before the player's claim: a claim writes the player's id and time
    into the line's `claimed` (`ClubFunctions::ClaimReward`), so the row of the line as the moment held it goes where
    the row that `told` names came. The row gone of the same line and chat whose body is the claimed one less the
    player's claim alone (the player by `members`, each a chat and the member's id), as a list of the difference that
    it is, or none."""
    if len(told) != 1:
        return []
    prefix = "/parties/backend.db/chat/"
    number, chat, body = json.loads(told[0][0][len(prefix):])
    claimed = json.loads(body)
    forms = []
    for member in claimed.get("claimed") or {}:
        if (chat, member) in members:
            form = {key: value for key, value in claimed.items() if key != "claimed"}
            takers = {key: value for key, value in claimed["claimed"].items() if key != member}
            forms.append(dict(form, claimed=takers) if takers else form)
    for difference in found:
        path, before, after = difference
        if not path.startswith(prefix) or before is not True or after is not None:
            continue
        try:
            other_number, other_chat, other_body = json.loads(path[len(prefix):])
            other = json.loads(other_body)
        except (TypeError, ValueError):
            continue
        if (str(other_number), other_chat) == (str(number), chat) and other in forms:
            return [difference]
    return []


def mail_claims_settled(found, held, have):
    """A mail's claim is saved as asked (`MailClaimsAsked_` and the box) before the box's document hears of it, and is
    granted once by its id (`granted:mail_`, the box and the id) when the server's answer comes
    (`MailDocument::MailReceived`, `GrantClaim`). A kill after the server recorded the claim (a `mail_claims` row, the
    mail "received" in the document) and before the answer leaves the ask to the next start, which settles it as it
    reads the box (`MailDocument::SettleAskedClaims`): a claim that the server holds and the saves never granted is
    granted, a claim that the server does not hold is dropped, and the ask is cleared. So where the moment holds the
    ask and the start has cleared it, each asked mail that the server holds as claimed at the moment granted once by
    its mark, with its gifts credited (each balance up by exactly the gifts of its currency, the gems' cap raised only
    to a new balance above it), and nothing granted of a mail that the server does not hold claimed, are taken as
    equal. A claim whose gifts are anything but currencies is not this rule's. The differences that this explains."""
    documents = (held.get("parties") or {}).get("backend.db/documents") or {}
    claims = {tuple(json.loads(row)) for row in (held.get("parties") or {}).get("backend.db/mail_claims") or {}}
    explained, credits = [], collections.Counter()
    for box, listed in MAIL_BOXES.items():
        asked = f"/files/_campKeys/MailClaimsAsked_{box}"
        cleared = [difference for difference in found
                   if difference[0] == asked and isinstance(difference[1], str) and difference[2] is None]
        if not cleared:
            continue
        explained += cleared
        for name, document in documents.items():
            if not name.startswith(f"{box}/") or not isinstance(document, dict):
                continue
            player = name.split("/", 1)[1]
            for key in filter(None, cleared[0][1].split(",")):
                mails = [mail for mail in (document.get(key), (document.get(listed) or {}).get(key))
                         if mail is not None]
                mark = f"/files/_campKeys/granted:mail_{box}_{key}"
                if not ((player, box, key) in claims and mails and
                        all(isinstance(mail, dict) and mail.get("received") is True for mail in mails)) or \
                        value_at(held, mark) is not None:
                    continue
                granted = [difference for difference in found if difference == (mark, None, "1")]
                if not granted:
                    return []
                for gift in mails[0].get("gift") or []:
                    if not (isinstance(gift, dict) and gift.get("name") in MAIL_CURRENCIES and
                            isinstance(gift.get("num"), int) and gift["num"] > 0):
                        return []
                    credits[MAIL_CURRENCIES[gift["name"]]] += gift["num"]
                explained += granted
    for (balance, cap), credited in credits.items():
        moved = [difference for difference in found if difference[0] == f"/files/_playerData/{balance}"]
        if not moved or not all(isinstance(value, int) for value in moved[0][1:]) or \
                moved[0][2] - moved[0][1] != credited:
            return []
        explained += moved
        if cap:
            path = f"/files/_playerData/{cap}"
            raised = [difference for difference in found if difference[0] == path]
            before = value_at(held, path)
            if raised != ([(path, before, moved[0][2])] if isinstance(before, int) and moved[0][2] > before else []):
                return []
            explained += raised
    return explained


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
# The surveys that the game mails, each by its kind of mail and its link, with its gifts by name and count, and the
# key of the camp's mark of each sent.
with open(os.path.join(os.environ["CONTENT"], "remote", "values", "mail.json")) as remote:
    CONFIGURED = json.load(remote).get("questionnaire_config", [])
    SURVEYS = {(survey.get("type"), survey.get("url")): sorted(
        (name.strip(), int(count)) for name, count in (pair.split(",") for pair in survey["gift"].split(";") if pair))
        for survey in CONFIGURED}
    SURVEY_MARKS = {f"/files/_campKeys/{survey['saveKey']}": (survey.get("type"), survey.get("url"))
                    for survey in CONFIGURED if survey.get("saveKey")}


def surveys_mailed(found, held, have):
    """The game mails the player the camp's survey, a user mail of type "questionnaire" with its gift, once the camp's
    creatures reach a power of 26: play looks each minute in the camp and at each load of the mail box, a start at its
    load (`QuestionnaireManager::CheckQuestionnaire`), and marks the survey sent in the camp's keys. A survey whose
    mail the box holds already counts as sent and is marked without a mail. So the start's user mails may hold, beside
    those of a moment of play whose power was at least that and which held no survey, survey mails, one of each survey
    at most, with its gifts, of surveys that the moment held no mark of; and the start may mark a survey that the
    moment held no mark of, where its box holds the survey's mail: the differences of the user mails and of the marks
    when that is all that they are; else none."""
    mine = [difference for difference in found
            if re.fullmatch(r"/parties/backend\.db/documents/user_mails/[^/]+(/.*)?", difference[0])]
    marks = [difference for difference in found if difference[0] in SURVEY_MARKS]
    power = value_at(held, "/files/_homeStats/0")
    if not (mine or marks) or not (isinstance(power, int) and power >= SURVEY_POWER):
        return []
    marked = {SURVEY_MARKS[path] for path in SURVEY_MARKS if value_at(held, path) in (1, True, "1")}
    documents = [tree.get("parties", {}).get("backend.db/documents", {}) for tree in (held, have)]
    boxed = set()
    for name in {name for name in documents[1] if name.startswith("user_mails/")} | {
            name for name in documents[0] if name.startswith("user_mails/")}:
        before, after = (part.get(name) or {"users": {}} for part in documents)
        mails = [box.get("users") if isinstance(box, dict) else None for box in (before, after)]
        if not all(isinstance(box, dict) for box in mails) or set(before) - {"users"} or set(after) - {"users"}:
            return []
        boxed |= {(mail.get("type"), mail.get("link")) for mail in mails[1].values() if isinstance(mail, dict)}
        if mails[0] == mails[1]:
            continue
        if any(isinstance(mail, dict) and mail.get("type") == "questionnaire" for mail in mails[0].values()):
            return []
        added = {key: mail for key, mail in mails[1].items() if key not in mails[0]}
        if {key: mail for key, mail in mails[1].items() if key in mails[0]} != mails[0] or not all(
                isinstance(mail, dict) and mail.get("type") == "questionnaire" for mail in added.values()):
            return []
        surveys = collections.Counter((mail.get("type"), mail.get("link")) for mail in added.values())
        if any(count > 1 or survey not in SURVEYS or survey in marked for survey, count in surveys.items()) or any(
                sorted((gift.get("name"), gift.get("num")) for gift in mail.get("gift") or [] if isinstance(gift, dict))
                != SURVEYS[(mail.get("type"), mail.get("link"))] for mail in added.values()):
            return []
    if any(before is not None or after not in (1, True, "1") or SURVEY_MARKS[path] not in boxed
           for path, before, after in marks):
        return []
    return mine + marks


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


def first_match_heard(found, held, have):
    """The race's server makes the player's match on its own record (`versus_matches`: its id, family, event, start in
    ms, ...), and the game hears of it only in the server's answer to its next ask for the player's record, at a start
    as in play: where the answer counts the event's first match, the game marks the event
    (`MM_CurrentMatchEventKey`), and marks the match's start in ticks (`MM_CurrentMatchTaskDate`) for the message
    that it began. A kill between the server's match and that answer leaves the marks to the start. So the marks where
    the moment held none are taken as equal when they name a match that the server holds at the start, by its event
    and by its start. The differences that this explains."""
    matches = [json.loads(row) for row in (have.get("parties") or {}).get("backend.db/versus_matches") or {}]
    events = {row[2] for row in matches if isinstance(row, list) and len(row) > 3}
    starts = {str(int(row[3]) * 10 ** 4 + TICKS_AT_1970) for row in matches
              if isinstance(row, list) and len(row) > 3 and str(row[3]).isdigit()}
    return [difference for difference in found if difference[1] is None and (
        (difference[0] == "/files/_campKeys/MM_CurrentMatchEventKey" and difference[2] in events) or
        (difference[0] == "/files/_campKeys/MM_CurrentMatchTaskDate" and str(difference[2]) in starts))]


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


# The most shares that the server counts for a player (`SocialFunctions::kMostInvites`), and the counts at which a
# share pays its reward (`FriendsSystem::GrantShareReward`: each fourth, up to 35).
MOST_INVITES = 40
REWARDED_SHARES = range(4, 36, 4)
ASKED_SHARES = "/files/_campKeys/FriendSystem_AskedShares"
SHARE_TABLES = ("/parties/backend.db/social_invites", "/parties/backend.db/social_share_requests")


def shares_settled(found, held, have):
    """A share's confirmation is saved as asked (`FriendSystem_AskedShares`, by the request's id) before the server
    hears of it (`social-confirm_invite`), and the ask is cleared when its answer comes. A kill between the ask's save
    and the answer leaves the ask to the next start, which asks the server again under the same id (`FriendsSystem`'s
    reading of its info): a request that the server has not counted is counted once (`social_invites`, up to its most)
    and recorded with the count it reached (`social_share_requests`); one that it counted is answered with its count.
    The start clears the ask. So where the moment holds the ask, the requests that the start's records hold and the
    moment's do not, each an asked one at most once, with the player's count raised by exactly their number and each
    with one of the counts that it passed, or none where the asked requests were counted already, and the ask cleared
    of them, are taken as equal. A count that pays the share's reward is not this rule's. The differences that this
    explains."""
    mine = [difference for difference in found
            if difference[0] == ASKED_SHARES or difference[0].startswith(SHARE_TABLES)]
    asked = str(value_at(held, ASKED_SHARES) or "").split()
    if not mine or not asked:
        return []

    def rows(tree, table):
        return {tuple(json.loads(row)) for row in ((tree.get("parties") or {}).get(f"backend.db/{table}") or {})}

    before, after = rows(held, "social_share_requests"), rows(have, "social_share_requests")
    came = after - before
    counted = {row for row in before if len(row) == 3 and row[1] in asked}
    if before - after or not (came or counted) or any(len(row) != 3 or row[1] not in asked for row in came) or \
            len({row[1] for row in came}) != len(came) or len({row[0] for row in came | counted}) != 1 or \
            {row[1] for row in came} & {row[1] for row in counted}:
        return []
    if any(not str(row[2]).isdigit() or int(row[2]) in REWARDED_SHARES for row in came | counted):
        return []
    if came:
        player = next(iter(came))[0]
        counts = [{row[1] for row in rows(tree, "social_invites") if row[0] == player} for tree in (held, have)]
        others = [{row for row in rows(tree, "social_invites") if row[0] != player} for tree in (held, have)]
        if others[0] != others[1] or len(counts[1]) != 1 or len(counts[0]) > 1:
            return []
        was = int(next(iter(counts[0]))) if counts[0] else 0
        now = next(iter(counts[1]))
        if not str(now).isdigit() or int(now) != min(MOST_INVITES, was + len(came)):
            return []
        if sorted(int(row[2]) for row in came) != [min(MOST_INVITES, was + step) for step in range(1, len(came) + 1)]:
            return []
    elif rows(held, "social_invites") != rows(have, "social_invites"):
        return []
    left = [request for request in asked if request not in {row[1] for row in came | counted}]
    if str(value_at(have, ASKED_SHARES) or "").split() != left:
        return []
    return mine


# The newbie events' two windows, each in the key/value store's three keys of UTC ticks and in a cloud document of the
# player's, and their live events' details (`content/remote/documents/configs`).
NEWBIE_KEYS = ("freshmanEvent_Notice", "freshmanEvent_Start", "freshmanEvent_End")
NEWBIE_SECOND_KEYS = tuple(f"/files/_campKeys/{key}2" for key in NEWBIE_KEYS)
NEWBIE_SECOND_DOCUMENT = "freshmanEvent2_Time/"
NEWBIE_SECOND_DAYS = 2


def newbie_details(name):
    with open(os.path.join(os.environ["CONTENT"], "remote", "documents", "configs", f"{name}.json")) as details:
        details = json.load(details)
    custom = details.get("custom_data")
    custom = json.loads(custom) if isinstance(custom, str) else custom or {}
    return {"name": details.get("name"), "type": custom.get("event_type"), "level": custom.get("level_name")}


NEWBIE_FIRST, NEWBIE_SECOND = newbie_details("event_newbie"), newbie_details("event_newbie2")
# The marks of what the event showed the player, which a new event's record begins unset (`ZoEventManager::
# SaveEventData`): the teaser and the start shown (5, 6), the upsell and the double offer seen (10, 11).
NEWBIE_SHOWN_MARKS = ("5", "6", "10", "11")


def newbie_second_documents(tree):
    """The player's cloud documents of the second window, by their paths."""
    documents = (tree.get("parties") or {}).get("backend.db/documents") or {}
    return {f"/parties/backend.db/documents/{name}": document for name, document in documents.items()
            if name.startswith(NEWBIE_SECOND_DOCUMENT)}


def ticks(value):
    return int(value) if re.fullmatch(r"[0-9]{15,}", str(value)) else None


def newbie_second_opened(found, held, have, now, since=None):
    """A start after the newbie event's first window ended opens the second (`ZoEventManager::OpenFreshmanWindow`) at
    the server's clock: its notice and start at that clock, its end two days on, the three keys and the player's
    cloud document of them; and the live event that it serves turns the newbie record (one per event level) to the
    second event: its type, its name, its end (Unix seconds of the window's) and the marks of what it showed unset.
    The differences of those, only where the moment held the first window ended before the second began and no trace
    of the second, and the start began it within its run, from its start-up at the kill (`since`) to its clock `now`;
    the record's points, claims and purchases are the first window's, which the turn keeps: a change of any of them
    stays the kill's. Else none."""
    if now is None or since is None:
        return []
    first_end = ticks(value_at(held, f"/files/_campKeys/{NEWBIE_KEYS[2]}"))
    opened = [ticks(value_at(have, key)) for key in NEWBIE_SECOND_KEYS]
    if first_end is None or None in opened or any(value_at(held, key) is not None for key in NEWBIE_SECOND_KEYS) \
            or newbie_second_documents(held):
        return []
    notice, start, end = opened
    begun = written_time(start)
    if not notice == start < end or end - start != NEWBIE_SECOND_DAYS * 864_000_000_000 or not first_end < start \
            or not since.replace(tzinfo=None, microsecond=0) <= begun <= now.replace(tzinfo=None):
        return []
    documents = newbie_second_documents(have)
    if len(documents) != 1 or \
            list(documents.values())[0] != {"Notice": notice, "Start": start, "End": end}:
        return []
    record = f"/files/_playerData/34/{NEWBIE_SECOND['level']}/"
    end_seconds = (written_time(end) - datetime.datetime(1970, 1, 1)) // datetime.timedelta(seconds=1)
    turned = {"21": (NEWBIE_FIRST["type"], NEWBIE_SECOND["type"]), "7": (NEWBIE_FIRST["name"], NEWBIE_SECOND["name"])}
    if [str(value_at(have, record + field)) for field in ("21", "7", "4")] != [
            NEWBIE_SECOND["type"], NEWBIE_SECOND["name"], str(end_seconds)]:
        return []
    mine = []
    for difference in found:
        path, before, after = difference
        field = path[len(record):] if path.startswith(record) else None
        if path in NEWBIE_SECOND_KEYS or path in documents or field == "4" \
                or field in turned and (before, after) == turned[field] \
                or field in NEWBIE_SHOWN_MARKS and after is False:
            mine.append(difference)
    return mine
