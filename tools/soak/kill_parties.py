# The other parties' records of the player as the kill monkey reads them: the store's orders and the saves' grants
# of them, the copies of the whole game that a restore can take and the restores in one run's records, what a start
# holds twice or pays for without holding, and the tables of a data folder.

import base64, functools, gzip, json, os, re, sqlite3
from kill_holdings import decoded, shown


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
