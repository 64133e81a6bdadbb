# The other parties' records of the player as the kill monkey reads them: the store's orders and the saves' grants
# of them, the copies of the whole game that a restore can take and the restores in one run's records, what a start
# holds twice or pays for without holding, and the tables of a data folder.

import base64, collections, csv, datetime, functools, gzip, json, os, re, sqlite3
from kill_holdings import DEVICE_KEYS, DEVICE_OPTIONS, MONSTER, decoded, differences, holdings, paired, parse_clock, shown
from kill_holdings import value_at
from kill_rules_service import PASS_LEVELS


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
    goods and its mark are in no save. An order granted before the restore and not in its copy is taken back; so is
    one granted in the records and not in the game of a restore of the cloud's game that the next start takes up
    (`restore_taken_up`)."""
    taken_back = set().union(*(granted - copy["granted"] for _, copy, granted in restores(recorded)))
    taken_up = restore_taken_up(recorded)
    if taken_up:
        taken_back |= set().union(*map(granted_orders, recorded)) - granted_orders(taken_up)
    return taken_back


def restored_moments(recorded):
    """For each restore, by its record's id, the moment that its record stands for as well: what the store holds
    once the copy replaced the saves whole, the set's files as the copy holds them and the store's other files as they
    were, though what the game shows is the replaced game's until the reload has read them. A kill between the two
    starts the copy. A restore of the cloud's game that the last record holds begun and not finished is taken up by the
    next start (`restore_taken_up`), whatever the store held: its moment stands for that record."""
    moments = {}
    for held, copy, _ in restores(recorded):
        moment = dict(held, files=copy["files"], restored=True)
        moment["stored"] = {name: body for name, body in held["stored"].items() if name not in copy["files"]}
        moments[id(held)] = moment
    taken_up = restore_taken_up(recorded)
    if taken_up:
        moments[id(recorded[-1])] = taken_up
    return moments


# The device's mark of a restore of the cloud's game begun and not finished (`FirebaseSystem`): set as the restore
# asks for the cloud's documents, cleared once the reload has read the game that they hold, or once the restore failed.
NEED_DOWNLOAD = "LOCAL_DATA_NEED_DOWNLOAD"
# The login calendar's record as the reload writes it where the saves hold none (`LoginRewardSystem::LoadData`): the
# window's start at 1970-01-01 in ticks, and none of its 30 days collected, single or double.
CALENDAR_UNTOUCHED = {"0": "621355968000000000", "1": {str(day): False for day in range(30)},
                      "2": {str(day): False for day in range(30)}}
# What the ad shop's record stands as in a restore's moment where the reload draws the day's tasks afresh
# (`ad_shop_drawn`).
AD_SHOP_DRAWN = "the ad shop's day as the reload draws it"
# The player's options in the cloud's document "increament_data", by their places in the set's settings
# (`SaveData_Settings`).
OPTIONS = {"sound": "0", "music": "1", "tutorial": "2", "no_purchase": "3", "confirm": "5", "autonomy": "6",
           "notify": "14", "decorate": "15"}
TICKS_AT_1970 = 621355968000000000


def cloud_documents(held):
    """The stand-in server's documents of the player whom the device is signed in as (`device.db/identity`), by their
    collection, as a record holds them."""
    parties = held.get("parties") or {}
    identity = parties.get("device.db/identity") or []
    account = identity[0][2] if identity and len(identity[0]) > 2 else None
    return {row[0]: row[2] for row in parties.get("backend.db/documents", []) if account and row[1] == account}


def restore_taken_up(recorded):
    """The moment of a restore of the cloud's game (Settings and the account's Retrieve, confirmed) that a kill cut
    short, as the next start takes it up: the restore marks the device (`NEED_DOWNLOAD`) before it asks for the
    cloud's documents, and a start that finds the mark restores them again (`ResultOfSignIn`,
    `ServerManager::Restore`) and reloads the game from them (`Game::ReloadFromSave`), which clears it. Nothing is sent
    to the cloud in between, so the documents are those that the stand-in server held for the player at the last
    record before the kill, which holds the mark. The moment is the game that they hold: the set's files as the
    backup ("player_backup") holds them, with the lessons of the tutorial, the guide's step and the tree's tier and
    score of the activities' document ("otherdata"), and the options of "increament_data"; the store's other files as
    the record has them; the login calendar's record untouched where the copy has none, as the reload writes it; and
    the ad shop's day drawn afresh unless the record holds it drawn on the day of the last record. None where the last
    record holds no mark or the player's backup does not read."""
    held = recorded[-1] if recorded else None
    entries = ((held or {}).get("parties") or {}).get("device.db/entries", [])
    if not any(row[:3] == ["", NEED_DOWNLOAD, "True"] for row in entries):
        return None
    documents = cloud_documents(held)
    copy = copy_of(documents["player_backup"]) if "player_backup" in documents else None
    if not copy:
        return None
    files = json.loads(json.dumps(copy["files"]))
    camp = files.setdefault("_campKeys", {})
    other = decoded(documents.get("otherdata"))
    other = other if isinstance(other, dict) else {}
    tutorials = other.get("tutorials")
    if isinstance(tutorials, dict):
        # `UI_TutorManager::RestoreProgress`: each lesson pending (1) or played (0); the player's first play is kept
        # in the preferences.
        for lesson, pending in (tutorials.get("lessons") or {}).items():
            if lesson != "new_player":
                camp[f"Tutor_{lesson}"] = "1" if pending is True else "0"
        if isinstance(tutorials.get("guide_step"), int):
            camp.update(_game_guide_step=str(tutorials["guide_step"]), _game_guide_substep="0")
    for member, key in (("Tree_CurrentTier", "SK_Tree_CurrentTier"),
                        ("Tree_TotalScore", "SK_Tree_TotalScoreCurrentTier")):
        if isinstance(other.get(member), int) and not isinstance(other.get(member), bool):
            camp[key] = str(other[member])
    options = decoded(documents.get("increament_data"))
    if isinstance(options, dict) and "_Settings" in files:
        for option, place in OPTIONS.items():
            if isinstance(options.get(option), bool):
                files["_Settings"][place] = options[option]
    files.setdefault("SignInReward", CALENDAR_UNTOUCHED)
    stored = {name: body for name, body in held["stored"].items() if name not in files}
    shop = decoded(stored.get("ADShop"))
    drawn = shop.get("0") if isinstance(shop, dict) else None
    if not (isinstance(drawn, str) and drawn.isdigit() and
            moment_of_ticks(int(drawn)).date() == parse_clock(held["clock"]).date()):
        stored["ADShop"] = AD_SHOP_DRAWN
    return dict(held, files=files, stored=stored, restored=True)


def moment_of_ticks(ticks):
    return datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc) + \
        datetime.timedelta(microseconds=(ticks - TICKS_AT_1970) // 10)


@functools.lru_cache(maxsize=1)
def ad_shop_pool():
    with open(os.path.join(os.environ["CONTENT"], "remote", "values", "ads.json")) as values:
        return set(decoded(json.load(values)["ad_shop_random_list"]))


def ad_shop_drawn(found, now):
    """The reload of a restore draws the ad shop's tasks of the day where the saves hold none of the day
    (`ADShopSystem::CalculateDate`), as the moment of a restore taken up marks it (`AD_SHOP_DRAWN`): the record of
    five tasks of the remote values' pool at most, each with nothing collected or watched, drawn on the day of the
    start's clock and not after it. The differences so explained."""
    def drawn(path, before, after):
        if path != "/files/ADShop" or before != AD_SHOP_DRAWN or not isinstance(after, dict):
            return False
        ticks, tasks = str(after.get("0")), after.get("1")
        if not ticks.isdigit() or not isinstance(tasks, dict) or not 0 < len(tasks) <= 5 or set(after) != {"0", "1"}:
            return False
        moment = moment_of_ticks(int(ticks))
        keys = [task.get("0") if isinstance(task, dict) else None for task in tasks.values()]
        return moment.date() == now.date() and moment <= now and len(set(keys)) == len(keys) and \
            set(keys) <= ad_shop_pool() and all(task.get("1") == 0 and task.get("2") == 0 for task in tasks.values())

    return [difference for difference in found if now and drawn(*difference)]


# The ledger of orders, in the key/value store and in the set's keys.
LEDGERS = ("/parties/device.db/entries/billings_purchase_token", "/files/_campKeys/ordersLedger")
# The stand-in server's bills of the player's orders, by token, which its check of a purchase writes as the game
# consumes the order.
BILLS = r"/parties/backend\.db/documents/billings/[^/]+"


def orders_consumed(found, held, have):
    """The game consumes an order in the store once a save that holds its goods is on disk, and writes it then to the
    ledger of orders (the key/value store's `billings_purchase_token`, by token): a start after a kill in between
    consumes it (a second after its first entry into the camp) and writes the ledger, there and in the set's keys
    (`ordersLedger`), and the server's check of the purchase its bill (`BILLS`). An order of the moment's store
    (`held`) that the start's (`have`) lacks is so explained only where the start's saves hold it granted; a line of
    the ledger that the start wrote, only where the saves hold its order granted, and it is the moment's order as the
    store held it (its product, order id and payload), or that line with only the time of its consumption added. An
    order gone whose goods no save holds is the kill's: the player paid and holds nothing. The differences so
    explained."""
    granted = set(re.findall(r"order_([0-9a-fA-F-]{36})", json.dumps(have["files"])))
    orders = held.get("parties", {}).get("device.db/orders") or {}

    def explained(path, before, after):
        gone = re.fullmatch(r"/parties/device\.db/orders/([^/]+)", path)
        if gone:
            # An order that came, not granted, was placed in the last call of play before the kill: the check follows
            # it by its id (`Chain.follow_orders`), and it must be delivered.
            return (after is None and before is not None and gone.group(1) in granted) or (
                before is None and after is not None and gone.group(1) not in granted)
        if (path in LEDGERS or re.fullmatch(BILLS, path)) and isinstance(after, dict) and \
                isinstance(before, (dict, type(None))):
            return all(written(token, (before or {}).get(token), line) for token, line in after.items()
                       if (before or {}).get(token) != line) and all(token in after for token in before or {})
        line = re.fullmatch("(?:" + "|".join(map(re.escape, LEDGERS)) + "|" + BILLS + r")/([^/]+)(/consumeDate)?",
                            path)
        if not line:
            return False
        if line.group(2):
            return line.group(1) in granted and before is None and isinstance(after, str)
        return written(line.group(1), before, after)

    def written(token, before, after):
        order = orders.get(token)
        # The ledger writes the product's id as a number, the store as text.
        return token in granted and before is None and isinstance(after, dict) and isinstance(order, list) and \
            len(order) == 3 and [str(after.get("payID")), str(after.get("orderID")), after.get("payload")] == \
            [str(order[0]), str(order[1]), order[2]] and \
            after.get("purchaseToken") == token and set(after) <= {
                "payID", "orderID", "purchaseToken", "payload", "purchaseDate", "consumeDate"}

    return [difference for difference in found if explained(*difference)]


# The gems that each pack of the catalog credits as it is delivered, by its pay id and its id
# (`content/tables/Catalog_Gems.csv`). A product whose row gives none (a pass, a bundle) pays what its own rules give,
# which may be gems, and so does an offer of the remote values that shares a pack's pay id under an id of its own; a
# card or a pass of days ("card", or with days of subscription) pays its gems day by day: none is listed.
with open(os.path.join(os.environ["CONTENT"], "tables", "Catalog_Gems.csv"), newline="") as table:
    PRODUCT_GEMS = {(row["Pay ID"], row["Save ID"]): int(row["Gems"]) for row in csv.DictReader(table)
                    if row["Pay ID"] and row["Gems"] and row["Tag"] != "card" and not row["Subscription Days"]}
GEMS = "/files/_playerData/10"


def product_id(payload):
    """The id of the product that an order's payload names (its "id", or the payload itself where it is a bare id)."""
    read = decoded(payload)
    if isinstance(read, dict):
        return str(read.get("id", ""))
    return str(read) if isinstance(read, str) else ""


def products_of(tokens, records):
    """The pay id and the product's id of each order of `tokens`, as the store's orders or a ledger of orders in the
    records hold them."""
    found = {}
    for held in records:
        for row in held["parties"].get("device.db/orders", []):
            if row[2] in tokens:
                found[row[2]] = (str(row[0]), product_id(row[3]))
        for ledger in LEDGERS:
            for token, line in (decoded(value_at(holdings(held), ledger)) or {}).items():
                if token in tokens and isinstance(line, dict) and "payID" in line:
                    found.setdefault(token, (str(line["payID"]), product_id(line.get("payload"))))
    return found


# The passes whose delivery tells the player's club of it (`PurchaseDelivery::DeliverPass`, `LeagueSystem`'s
# `TrySendBattlePassMessage`): one line of the chat, a gift of gold for the club's members to claim.
with open(os.path.join(os.environ["CONTENT"], "tables", "Catalog_Gems.csv"), newline="") as table:
    PASSES_TOLD = {row["Pay ID"] for row in csv.DictReader(table)
                   if row["Save ID"] in ("battlepass", "battlepass2", "premium_battlepass")}
PASS_LINE = {"type": "reward", "claim_max_count": 10, "reward": "gold,50"}


def passes_told(found, tokens, products, start):
    """The lines of the club's chat that the delivery of the orders `tokens` (their products `products`) posts, among
    the differences `found` between the start without them and the start `start` (as recorded) that delivered them:
    one new line for each pass of the battle pass delivered, in the chat of the player's club (its row of
    `club_members`), from the player (the device's id on the server), a gift of 50 gold for ten claims of the month that
    the pass runs in, at a time in the 30 s before the start's clock. Any other line, or more of them, is not the
    delivery's."""
    player = next((row[2] for row in start["parties"].get("device.db/identity", [])), None)
    clubs = {row[0] for row in start["parties"].get("backend.db/club_members", []) if row[1] == player}
    now = parse_clock(start["clock"]).timestamp() * 1000
    allowed = sum(products.get(token, ("", ""))[0] in PASSES_TOLD for token in tokens)
    told = []
    for difference in found:
        path, before, after = difference
        row = re.fullmatch(r"/parties/backend\.db/chat/(.*)", path)
        try:
            _, chat, body = json.loads(row.group(1)) if row else (None, None, None)
            line = json.loads(body)
        except (TypeError, ValueError):
            continue
        if before is None and after is True and len(told) < allowed and chat.removeprefix("chats/") in clubs and \
                isinstance(line, dict) and line.get("uid") == player and \
                {key: line.get(key) for key in PASS_LINE} == PASS_LINE and isinstance(line.get("monthly"), int) and \
                re.fullmatch(r"[0-9]+", str(line.get("timestamp"))) and now - 30_000 <= int(line["timestamp"]) <= now:
            told.append(difference)
    return told


TUMLINS = "/files/_ownedMonsters/0/objects"


def unloaded(whole):
    """The holdings `whole` with each Tumlin's load (`MONSTER` 2, what it carries) left out: the Tumlins lift and carry
    by themselves, and two starts that play on alike but for a delivery (its rewards shown, its panel opened) may have
    them lift other things. What they carry stays on the board, which is compared."""
    tumlins = value_at(whole, TUMLINS)
    if not isinstance(tumlins, list):
        return whole

    def without_load(text):
        item = json.loads(text)
        if isinstance(item.get(MONSTER), dict):
            item[MONSTER] = {key: value for key, value in item[MONSTER].items() if key != "2"}
        return json.dumps(item, sort_keys=True)

    files = dict(whole["files"], _ownedMonsters=dict(whole["files"]["_ownedMonsters"], **{"0": dict(
        whole["files"]["_ownedMonsters"]["0"], objects=sorted(map(without_load, tumlins)))}))
    return dict(whole, files=files)


LAST_BOUGHT = "/files/_playerData/55/12/objects"


def bought_again(found):
    """The times of the last purchase of a product (`_playerData` 55/12, one record a product, compared without its
    id) that a delivery of a product bought before moves on: each record gone among the differences `found`, beside
    one come with a later time. Those gone, as differences."""
    def ticks(record):
        record = decoded(record)
        value = record.get("1") if isinstance(record, dict) else None
        return int(value) if re.fullmatch(r"[0-9]+", str(value)) else None

    came = sorted(ticks(after) for path, before, after in found
                  if path == LAST_BOUGHT and before is None and ticks(after) is not None)
    moved = []
    for difference in sorted((difference for difference in found if difference[0] == LAST_BOUGHT and
                              difference[2] is None and ticks(difference[1]) is not None),
                             key=lambda difference: ticks(difference[1])):
        later = next((time for time in came if time > ticks(difference[1])), None)
        if later is not None:
            came.remove(later)
            moved.append(difference)
    return moved


def delivery_differences(undelivered, delivered, tokens, records=(), consumed=()):
    """What a start that delivered the orders `tokens` holds beside a start of the same folder, seed and clock without
    them (both as compared), that no delivery explains: a delivery adds (goods on the board or in a list, a balance
    raised, a purchase counted, a mark set, the order consumed and its line in the ledger), and takes nothing away. A
    balance lowered, an object gone, a value that went, or a number lowered anywhere is the delivery's fault; so is
    any difference in the other parties' records but the orders' own (their bills among them) and the line of the club's chat that a pass's
    delivery posts (`passes_told`), but for a product's time of its last purchase moved on (`bought_again`). The gems are raised by exactly those that the
    orders' products of the gem catalog hold (each product's twice where the shop offered it doubled) (`records`, the moments and the start, name each order's product), where
    each order's product is known. The orders `consumed`, which the start without them lacked in its store though its
    saves held them granted, only the delivering start could consume (`consumed_without_them`). Each as a line."""
    lines = []
    products = products_of(tokens, records)
    if all(token in products for token in tokens) and all(products[token] in PRODUCT_GEMS for token in tokens):
        # A product that the shop offers doubled (its first purchase) credits its gems twice.
        sums = {0}
        for token in tokens:
            sums = {total + PRODUCT_GEMS[products[token]] * times for total in sums for times in (1, 2)}
        before, after = (value_at(undelivered, GEMS), value_at(delivered, GEMS))
        if re.fullmatch(r"-?[0-9]+", str(before)) and re.fullmatch(r"-?[0-9]+", str(after)) and \
                int(after) - int(before) not in sums:
            lines.append(f"{GEMS}: {shown(before)} -> {shown(after)}, where the orders' products "
                         f"{sorted(product for _, product in products.values())} hold {min(sums)} gems, or twice "
                         f"that where doubled")
    found = differences(unloaded(undelivered), unloaded(delivered))
    told = {id(difference) for difference in passes_told(found, tokens, products, records[-1])} if records else set()
    told |= {id(difference) for difference in bought_again(found)}
    told |= {id(difference) for difference in ads_reported_reset(found)}
    told |= {id(difference) for difference in lands_opened(found, tokens, products)}
    told |= {id(difference) for difference in event_pass_told(found)}
    told |= {id(difference) for difference in premium_pass_jumped(found, undelivered, delivered, tokens, products,
                                                                  records[:-1], records[-1].get("at_load") if records
                                                                  else None)}
    lines += premium_count_kept(found, undelivered, delivered, tokens, products, records[:-1],
                                records[-1].get("at_load") if records else None)
    told |= {id(difference) for difference in loads_carried(found, delivered)}
    told |= {id(difference) for difference in ledger_copied(found, undelivered, delivered, tokens)}
    told |= {id(difference) for difference in garden_copied(found, undelivered, delivered)}
    told |= {id(difference) for difference in garden_first_copy(found, undelivered, delivered)}
    told |= {id(difference) for difference in consumed_without_them(found, undelivered, delivered, consumed)}
    for path, before, after in (difference for difference in found if id(difference) not in told):
        named = any(token in path or token in json.dumps([before, after]) for token in tokens)
        if path.startswith("/parties/"):
            if named:
                continue
            lines.append(f"{path}: {shown(before)} -> {shown(after)}")
        elif before is not None and not added(before, after):
            lines.append(f"{path}: {shown(before)} -> {shown(after)}")
    return lines


def consumed_without_them(found, undelivered, delivered, consumed):
    """The start without the orders that a start delivered is made with every order taken out of the store that no
    other file of the data folder named at the kill, and the saves are not plain text: an order among them whose goods
    the saves held granted already (a kill between the grant's save and its consumption) is one that the start without
    them could not consume, and that the delivering start consumes as any start does. Of the orders `consumed` (those
    that the start without them held granted at its load), the differences that name one and that are its consumption
    as `orders_consumed` takes it (the order gone from the store where the delivering start's saves hold it granted, its
    line in the ledger and its bill the order as the store held it): those differences."""
    named = [difference for difference in found
             if any(token in difference[0] or token in json.dumps(difference[1:]) for token in consumed)]
    return orders_consumed(named, undelivered, delivered)


def ads_reported_reset(found):
    """A load reports the app-open ads watched since the load before (`UserActions` 1) and counts them from 0 again
    (`UserDayAction::SetLastAddNum`), which the file holds at its next write: a delivery that counts its purchase in the
    day's record writes the file, with that count at 0, where the start without it left the file as loaded. The count
    set to 0 beside a purchase counted in the same file is so explained; the count lowered alone is not."""
    counted = any(path.startswith("/files/UserActions/0/") and added(before, after) for path, before, after in found)
    return [difference for difference in found
            if counted and difference[0] == "/files/UserActions/1" and difference[2] == 0]


# The premium lands of the catalog, by their pay ids: a delivery lifts the land's fog (`PremiumLandPanel::Unlock`).
with open(os.path.join(os.environ["CONTENT"], "tables", "Catalog_Gems.csv"), newline="") as table:
    PREMIUM_LANDS = {row["Pay ID"] for row in csv.DictReader(table) if row["Save ID"].startswith("premium_land")}
HOME_STATS = "/files/_homeStats"


def lands_opened(found, tokens, products):
    """A premium land delivered lifts its fog, and the camp's figures count the cells anew (`Board::SetLandHealthStats`):
    a fogged cell counts as fog left (`_homeStats` 3) and, where it has ground, as land not healed (1); an open one as
    healed (2) or not healed. Where an order of `tokens` is a premium land, the fog left lowered, the land not healed
    lowered by no more than the fog, and the healed land raised by exactly as much, are the land's opening: those
    differences, where they all hold."""
    if not any(products.get(token, ("", ""))[0] in PREMIUM_LANDS for token in tokens):
        return []
    figures = {path: (before, after) for path, before, after in found if path.startswith(HOME_STATS + "/")}

    def moved(index):
        before, after = figures.get(f"{HOME_STATS}/{index}", (0, 0))
        return after - before if all(isinstance(value, int) and not isinstance(value, bool)
                                     for value in (before, after)) else None

    fog, unhealed, healed = moved(3), moved(1), moved(2)
    if None in (fog, unhealed, healed) or not fog < 0 or not fog <= unhealed <= 0 or healed != -unhealed:
        return []
    return [difference for difference in found if difference[0] in {f"{HOME_STATS}/{index}" for index in (1, 2, 3)}]


# The battle pass's premium pass, by its pay ids: a delivery jumps the pass ten levels ahead, up to its last, and the
# count toward the level after the new one starts from 0 (`BattlePassActivity::OnPayPremiumGoldPass`, `SetLevel`).
with open(os.path.join(os.environ["CONTENT"], "tables", "Catalog_Gems.csv"), newline="") as table:
    PREMIUM_PASSES = {row["Pay ID"] for row in csv.DictReader(table) if row["Save ID"] == "premium_battlepass"}
PASS = "/files/BattlePassActivity"
PASS_JUMP, PASS_LAST = 10, max(PASS_LEVELS)


def premium_pass_jumped(found, undelivered, delivered, tokens, products, moments=(), at_load=None):
    """Each premium pass of the battle pass among the orders `tokens` (their products `products`) jumps the pass ten
    levels ahead, up to the last, and starts the count toward the next level from 0, also where the pass stood at its
    last level already. Where the delivering start (`delivered`, as compared) holds the premium pass bought and its
    level exactly that many jumps above the level of the start without them (`undelivered`), its count is that of the
    new level: a count below that level's task, or 0 at the last level, which has no next, and no more than play in
    the lead counted: the start without them counts from the count that the kill left, which the delivering start
    held at its load (`at_load`, its record) or, where it was not recorded, is no less than the least that the
    `moments` at its level hold. A count kept through the jump is so told from one started from 0. That count,
    lowered, as a difference; nothing where any of that does not hold."""
    jumps = sum(products.get(token, ("", ""))[0] in PREMIUM_PASSES for token in tokens)
    before, level, count = value_at(undelivered, f"{PASS}/0"), value_at(delivered, f"{PASS}/0"), \
        value_at(delivered, f"{PASS}/6")
    if not jumps or not all(isinstance(value, int) and not isinstance(value, bool) for value in (before, level, count)) \
            or value_at(delivered, f"{PASS}/12") is not True or level != min(before + PASS_JUMP * jumps, PASS_LAST):
        return []
    needed = PASS_LEVELS[level + 1][2] if level + 1 in PASS_LEVELS else 1
    left = [value_at(holdings(moment), f"{PASS}/6") for moment in ([at_load] if at_load else moments)
            if value_at(holdings(moment), f"{PASS}/0") == before]
    counted = value_at(undelivered, f"{PASS}/6")
    lead = counted - min(left) if isinstance(counted, int) and left and all(isinstance(n, int) for n in left) else 0
    if not 0 <= count < needed or count > lead:
        return []
    return [difference for difference in found if difference[0] == f"{PASS}/6"]


def premium_count_kept(found, undelivered, delivered, tokens, products, moments=(), at_load=None):
    """A premium pass's jump that kept the count toward the next level where it starts from 0: the delivering start
    holds the pass bought and exactly the levels jumped (`premium_pass_jumped`), and its count the same as the start
    without them, where that count is not one that the new level may hold. A line; none where the count differs,
    which `premium_pass_jumped` judges, or the pass did not jump."""
    jumps = sum(products.get(token, ("", ""))[0] in PREMIUM_PASSES for token in tokens)
    before, level, count = (value_at(holding, f"{PASS}/{index}") for holding, index in (
        (undelivered, 0), (delivered, 0), (delivered, 6)))
    if not jumps or any(difference[0] == f"{PASS}/6" for difference in found) or not all(
            isinstance(value, int) and not isinstance(value, bool) for value in (before, level, count)) or \
            value_at(delivered, f"{PASS}/12") is not True or level != min(before + PASS_JUMP * jumps, PASS_LAST):
        return []
    if premium_pass_jumped([(f"{PASS}/6", count, count)], undelivered, delivered, tokens, products, moments, at_load):
        return []
    return [f"{PASS}/6: {count} kept through the premium pass's jump to level {level}, where it starts from 0"]


EVENT_PASS = r"/files/_playerData/34/([^/]+)/23"
PLAYER_EVENT = r"/parties/backend\.db/documents/player_event/[^/]+"


def event_pass_told(found):
    """The live event's premium pass, delivered, is marked in the event's record (`_playerData` 34, the event's 23) and
    told to the server's document of the player's events (`Player_Event::SendPayPremiumPack`): the document's member
    `events.EVENT.has_Pay_PremiumPass` set to true for each event so marked among the differences `found`, and nothing
    else of the document changed. Those differences of the document."""
    marked = {match.group(1) for path, before, after in found
              for match in [re.fullmatch(EVENT_PASS, path)] if match and before in (False, None) and after is True}

    def leaves(value, at=()):
        if isinstance(value, dict) and value:
            return {leaf: end for key, inner in value.items() for leaf, end in leaves(inner, at + (key,)).items()}
        return {at: value}

    def told(path, before, after):
        document = re.match(PLAYER_EVENT, path)
        if not document:
            return False
        at = tuple(path[document.end():].split("/")[1:])
        then, now = leaves(decoded(before), at) if before is not None else {}, leaves(decoded(after), at)
        changed = {leaf for leaf in set(then) | set(now) if then.get(leaf) != now.get(leaf)}
        return bool(changed) and set(then) <= set(now) and all(
            len(leaf) == 3 and leaf[0] == "events" and leaf[1] in marked and leaf[2] == "has_Pay_PremiumPass" and
            now[leaf] is True for leaf in changed)

    return [difference for difference in found if told(*difference)]


def loads_carried(found, delivered):
    """A delivery shows its rewards in a panel, which holds the board still while it shows: a Tumlin that was carrying
    an object to put down may put it down later than in the start without the orders. An object of an area's board
    that only that start holds, of a kind that a Tumlin of the delivering start (`delivered`, as compared) still
    carries, one for each such load, is that load: those differences."""
    carried = collections.Counter()
    for text in value_at(delivered, TUMLINS) or []:
        load = (json.loads(text).get(MONSTER) or {}).get("2") if isinstance(text, str) else None
        if isinstance(load, dict) and load.get("1"):
            carried[load["1"]] += 1
    put_down = []
    for difference in found:
        path, before, after = difference
        name = decoded(before).get("1") if isinstance(decoded(before), dict) else None
        if re.fullmatch(r"/files/Level_[^/]+/2/objects", path) and after is None and carried[name] > 0:
            carried[name] -= 1
            put_down.append(difference)
    return put_down


def ledger_copied(found, undelivered, delivered, tokens):
    """The server's bills are the cloud's copy of the ledger of orders, which the game sends whole as it records a
    consumption (`BillingSystemBase::SendCloudConsumePurchaseData`): a kill before a send left the copy without the
    lines that the device's ledger holds, and a delivery's send writes them. A bill of an order other than `tokens`
    that only the delivering start's server holds is so explained where it is, but for when the store consumed it,
    the line of the ledger of the start without the orders (`undelivered`), and the delivering start's saves hold that
    order granted: those differences."""
    ledger = decoded((undelivered["parties"].get("device.db/entries") or {}).get("billings_purchase_token"))
    ledger = ledger if isinstance(ledger, dict) else {}
    granted = granted_orders({"files": delivered["files"], "stored": {}})

    def line_copied(token, bill):
        line = decoded(ledger.get(token))
        return token not in tokens and token in granted and isinstance(line, dict) and \
            {key: value for key, value in line.items() if key != "consumeDate"} == bill

    def copied(path, before, after):
        bill = re.fullmatch(BILLS + r"/([0-9a-fA-F-]{36})", path)
        if bill:
            return before is None and line_copied(bill.group(1), after)
        # The document written where the server held none.
        return bool(re.fullmatch(BILLS, path)) and before is None and isinstance(after, dict) and bool(after) and \
            all(line_copied(token, line) for token, line in after.items())

    return [difference for difference in found if copied(*difference)]


GARDEN = r"/parties/backend\.db/documents/(mergetwo_a1/[^/]+)/mapData/map(/.*)?"


def garden_copied(found, undelivered, delivered):
    """The server's garden document is the cloud's copy of the merge garden's board, which the game sends whole with
    the garden's other records: a kill before a send left the copy behind the board that the saves hold, and a
    delivery's send writes it. A difference in the copy's board is so explained only where the delivering start's copy
    holds exactly the board of the garden that it names (`MMT_LevelData_` and its level) as both starts' saves hold
    it: those differences."""
    def board(start, name):
        document = decoded(start["parties"].get("backend.db/documents", {}).get(name))
        if not isinstance(document, dict) or not isinstance(document.get("mapData"), dict):
            return None, None
        key = f"MMT_LevelData_{document.get('levelName')}"
        return document["mapData"].get("map"), decoded(start["files"].get("_campKeys", {}).get(key))

    def copied(path):
        garden = re.fullmatch(GARDEN, path)
        if not garden:
            return False
        sent, saved = board(delivered, garden.group(1))
        _, saved_without = board(undelivered, garden.group(1))
        return isinstance(sent, list) and sent == saved and saved == saved_without

    return [difference for difference in found if copied(difference[0])]


GARDEN_COPY = r"/parties/backend\.db/documents/mergetwo_a1/[^/]+"
# The records of a garden's tasks that its copy holds, each the key's beginning before the garden's name.
GARDEN_TASKS = ("MMT_Act1_StartTime_", "MMT_Act1_EndTime_", "MMT_Act1_LevelName_", "MMT_Act1_CurrentLevel_",
                "MMT_Act1_CurrentList_", "MMT_Act1_FinishList_", "MMT_Act1_FinishAll_")


def garden_first_copy(found, undelivered, delivered):
    """The garden's first copy on the server: a garden begun afresh sends its copy after the next save
    (`Activity1System::StartFresh`, `FirebaseSystem::SetFirestoreAfterSave`), so a delivery's save may bring it up
    before the start without the orders saves. The document where the server held none is so explained only where it
    is exactly the garden that it names as both starts' saves hold it: the board, the store's packs and the reward box
    (none where the saves hold none) and the seven records of its tasks, and nothing else."""
    def plain(value):
        value = decoded(value)
        if isinstance(value, bool):
            return int(value)
        return int(value) if isinstance(value, str) and re.fullmatch(r"-?[0-9]+", value) else value

    def exact(document, start):
        keys = start["files"].get("_campKeys", {})
        level = document.get("levelName")
        garden = document.get("mapData")
        if not isinstance(level, str) or set(document) != {"levelName", "mapData", "taskData"} or \
                not isinstance(garden, dict) or set(garden) != {"map", "store", "rewardBox"}:
            return False
        board = decoded(keys.get(f"MMT_LevelData_{level}"))
        tasks = document["taskData"]
        return isinstance(board, list) and garden["map"] == board and all(
            decoded(garden[part]) == (decoded(keys.get(prefix + level)) or []) for part, prefix in (
                ("store", "MMT_LevelStorePackData_"), ("rewardBox", "MMT_RewardBox_"))) and \
            isinstance(tasks, dict) and set(tasks) == {prefix + level for prefix in GARDEN_TASKS} and all(
                plain(value) == plain(keys.get(key)) for key, value in tasks.items())

    return [difference for difference in found if re.fullmatch(GARDEN_COPY, difference[0]) and difference[1] is None
            and isinstance(difference[2], dict) and exact(difference[2], delivered) and
            exact(difference[2], undelivered)]


def added(before, after):
    """Whether a value changed as a delivery adds: a number (or the text of one) raised, a flag set, a text other
    than a number changed (a time, a name); not gone, nor lowered."""
    def number(value):
        if isinstance(value, bool):
            return None
        if isinstance(value, (int, float)):
            return value
        return int(value) if isinstance(value, str) and re.fullmatch(r"-?[0-9]+", value) else None

    if after is None:
        return False
    if isinstance(before, bool):
        return after is True
    if number(before) is not None:
        return number(after) is not None and number(after) > number(before)
    return isinstance(before, str) and isinstance(after, str)


def write_of_copy(records, last, copy):
    """The record of the write that a copy of the whole game, held by the record `last`, was read after: the last write
    of the number of the save that it names before the first record that holds the copy, or None where the records
    hold none (the copy was made before them). A number is written more than once: a file written alone keeps the
    set's number, and a restore writes the copy's number back with the copy's files and then what the other documents
    add (the tree, the lessons). A copy reads the disk as its save left it, not as a later write of the number does."""
    first = next(index for index in range(last + 1) if any(
        other["stamp"] == copy["stamp"] and other["files"] == copy["files"] for other in copies_of(records[index])))
    return next((held for held in reversed(records[:first]) if held.get("wrote") and held["stamp"] == copy["stamp"]),
                None)


def backup_differences(recorded, started):
    """A copy of the whole game (the cloud's backup, "player_backup", or a saved game of the platform's service) is
    made of a save of the set once it is on disk, and names that save's number: it holds the set's files as that save
    wrote them. The last copy that the records and the start hold, beside the record of the write of its save
    (`write_of_copy`) where the records hold it: each difference of the files as compared, as a line. A copy that
    holds what no save wrote would give it to the player at a restore."""
    records = list(recorded) + [started]
    for last in reversed(range(len(records))):
        found = ((copy, write_of_copy(records, last, copy)) for copy in copies_of(records[last]))
        copy, write = next(((copy, write) for copy, write in found if write), (None, None))
        if copy is None:
            continue
        copied = holdings({"files": copy["files"], "stored": {}, "parties": {}})["files"]
        # The set's files as the write gave them, and the store's other files as it left them.
        whole = {**write["stored"], **write["files"]}
        wrote = holdings({"files": {name: body for name, body in whole.items() if name in copy["files"]},
                          "stored": {}, "parties": {}})["files"]
        return [f"the cloud's backup of save {copy['stamp']}: {path}: {shown(before)} -> {shown(after)}"
                for path, before, after in paired(differences({"files": wrote}, {"files": copied}))]
    return []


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


def parties_before_call(folder, previous):
    """The other parties' records of a record made before a call that the kill came before: those that the kill left
    in the data folder (`parties_of`), but for the preferences' held values, as the record before it (`previous`, None
    where there is none) held them. No call writes the preferences: a held value there that changed since is one that
    the step of the call wrote at once, before its save, and the kill leaves it on disk torn from what it belongs with.
    A device's option, written at once as it is set, and the keys that describe the device are the data folder's."""
    parties = parties_of(folder)
    if previous is None:
        return parties

    def at_once(row):
        return re.fullmatch(DEVICE_OPTIONS, f"/parties/{PREFERENCES}/{row[0]}") or \
            any(re.fullmatch(pattern, row[0]) for pattern in DEVICE_KEYS)

    rows = [row for row in parties.get(PREFERENCES, []) if at_once(row)] + \
        [row for row in previous.get(PREFERENCES, []) if not at_once(row)]
    if rows or PREFERENCES in parties:
        parties[PREFERENCES] = rows
    return parties


PREFERENCES = "preferences.db/preferences"


def parties_of(folder):
    """The other parties' records of the player as a data folder holds them, as the driver's `held` takes them: every
    table of the device's file and of the preferences, and every row of the stand-in server's that names the
    player."""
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
    add(os.path.join(folder, "preferences.db"), "preferences.db", "")
    if os.path.exists(device):
        database = sqlite3.connect(f"file:{device}?mode=ro", uri=True)
        found = database.execute("SELECT account FROM identity").fetchone()
        database.close()
        if found and found[0]:
            add(os.path.join(folder, "backend.db"), "backend.db", found[0])
    return parties
