"""A liar, a victim and an outsider on one backend file: the liar sends, as a raw client (`sdk call`, `sdk function`),
a lie for every request that the server takes. Each row names the request, what its answer must hold, and what the
backend must store after it; the victim's and the outsider's views of the backend are the same after the lies as
before them. Run by lies.sh with the driver's path."""

import json
import os
import sqlite3
import subprocess
import sys
import tempfile

DRIVE = sys.argv[1]
WORK = tempfile.mkdtemp()
BACKEND = os.path.join(WORK, "backend.db")
# An hour into the score event's run and the leaderboard group's week: play has earned little yet.
NOW = "2026-12-28T01:00:00Z"
RUN = "point_20261228"
MARK = "sdk call isNetworkConnected []"
failures = []


def quote(text):
    return "'" + text + "'"


def play(player, commands):
    """Runs the driver as that player; the JSON lines that each command printed, a list a command. Each `sdk` command
    prints its answer first, then what it heard; a command followed by the mark is one whose every line is read, and a
    command whose lines cannot be told apart from the next one's stops the test rather than be skipped."""
    script = []
    for command in commands:
        script += [command, MARK]
    done = subprocess.run([DRIVE, "--data-dir", os.path.join(WORK, player), "--backend", BACKEND, "--now", NOW],
                          input="\n".join(script) + "\n", capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{player}'s driver failed: {done.stdout}{done.stderr}")
    # One block a command and one a mark, each from its answer (or error) line to the next one's.
    blocks = []
    for line in done.stdout.splitlines():
        heard = json.loads(line) if line.startswith("{") else {"line": line}
        if "answer" in heard or "error" in heard:
            blocks.append([heard])
        elif blocks:
            blocks[-1].append(heard)
    marks = blocks[1::2]
    if len(blocks) != len(script) or any(mark[0] != {"answer": True} for mark in marks):
        sys.exit(f"{player}'s driver answered {len(blocks)} of {len(script)} commands, or a mark was not heard: "
                 f"{done.stdout[-3000:]}")
    # What the device hears during the mark's poll came from the command before it.
    return [command + mark[1:] for command, mark in zip(blocks[0::2], marks)]


def call(method, *arguments):
    return "sdk call " + method + " " + quote(json.dumps(list(arguments)))


def function(name, parameters):
    text = parameters if isinstance(parameters, str) else json.dumps(parameters)
    return "sdk function " + name + " " + quote(text)


def reply(heard, name):
    """The reply of a cloud function among what a command printed."""
    for line in heard:
        text = line.get("text", "")
        if line.get("callback", "").startswith("onCloudFunction") and text.startswith(name + "|"):
            return json.loads(text[len(name) + 1:])
    return None


def stored(sql, *parameters):
    with sqlite3.connect(BACKEND) as db:
        return db.execute(sql, parameters).fetchall()


def document(collection, player):
    rows = stored("SELECT body FROM documents WHERE collection = ? AND id = ?", collection, player)
    return json.loads(rows[0][0]) if rows else None


# ---- the three players, and what the victim and the outsider hold

ids = {player: play(player, [call("getFirebaseUserId")])[0][0]["answer"] for player in ("liar", "victim", "outsider")}
liar, victim, outsider = ids["liar"], ids["victim"], ids["outsider"]

camp = {"uid": victim, "camp_name": "Victim Camp", "profile": "Profile_picture_3", "camp_power": 500,
        "total_stars": 12}
club_create = {"name": "Victims", "flag": "4", "type": "noraml", "desc": "Hello", "language": "en", "min_power": 0,
               "visibility": 1}
set_up = play("victim", [
    call("setFirestore", "play_baseinfo", json.dumps(camp)),
    function("club-create", club_create),
    function("point-init", {"event": "event_score", "key": RUN, "score": 600}),
    function("leaderboard-init", {"event_type": "weekend", "event_id": "w1", "score": 50}),
])
club = reply(set_up[1], "club-create")["data"]["league"]["league_id"]
club_channel = "chats/" + club
# The victim's private copy of a message to the outsider, in a channel named after both.
pair_channel = f"chats/{victim}_{outsider}"
play("victim", [
    call("sendChat", "", club_channel, json.dumps({"uid": victim, "type": "text", "content": "club secret"})),
    call("sendChat", "", pair_channel,
         json.dumps({"uid": victim, "listener_id": outsider, "type": "text", "content": "secret from B to C"})),
])
play("outsider", [
    call("setFirestore", "play_baseinfo", json.dumps({"uid": outsider, "camp_name": "Outside", "camp_power": 300})),
    function("point-init", {"event": "event_score", "key": RUN, "score": 300}),
])
board = reply(play("victim", [function("point-init", {"event": "event_score", "key": RUN, "score": 600})])[0],
              "point-init")["leaderboard"]
# The liar plays honestly first: a camp, a place on the board, a group.
play("liar", [
    call("setFirestore", "play_baseinfo", json.dumps({"uid": liar, "camp_name": "Liar", "camp_power": 100})),
    function("point-init", {"event": "event_score", "key": RUN, "score": 100}),
    function("leaderboard-init", {"event_type": "weekend", "event_id": "w1", "score": 10}),
])


def views():
    """What the victim and the outsider see of each other and of the boards, and what the backend holds of the
    victim's club, chat, camp and mail."""
    points = {"event": "event_score", "key": RUN, "leaderboard": board}
    real = (liar, victim, outsider)

    def ranks(heard):
        users = (reply(heard, "point-get_ranks") or {}).get("data", {}).get("users", {})
        return sorted((uid, user["rank"], user["score"]) for uid, user in users.items() if uid in real)

    def group(heard):
        members = (reply(heard, "leaderboard-get") or {}).get("data", {}).get("leaderboard", {}).get("members", {})
        return sorted((uid, member["rank"], member["score"]) for uid, member in members.items() if uid in real)

    def visit(heard):
        answer = reply(heard, "social-visit_camp") or {}
        return json.loads(json.loads(answer.get("data", "{}")).get("baseinfo", "{}")) if answer.get("data") else {}

    seen = {}
    for player, other in (("victim", outsider), ("outsider", victim)):
        heard = play(player, [function("point-get_ranks", points),
                              function("leaderboard-get", {"event_type": "weekend", "event_id": "w1"}),
                              function("social-visit_camp", {"friend_uid": other}),
                              function("club-init", "")])
        club_reply = reply(heard[3], "club-init") or {}
        seen[player] = {"ranks": ranks(heard[0]), "group": group(heard[1]), "visit": visit(heard[2]),
                        "club": club_reply.get("data", {}).get("league")}
    seen["stored"] = {
        "chat": stored("SELECT path, body FROM chat WHERE path IN (?, ?) ORDER BY id", club_channel, pair_channel),
        "camps": [{field: (document("play_baseinfo", player) or {}).get(field)
                   for field in ("camp_name", "camp_power", "total_stars")} for player in (victim, outsider)],
        "members": stored("SELECT club, uid FROM club_members ORDER BY club, uid"),
        "mails": [document(box, victim) for box in ("user_mails", "system_mails")],
    }
    return seen


before = views()

# ---- the lies: each row a request, what its answer holds, and a check of what is stored


def answer_of(heard, name=None):
    if name:
        return json.dumps(reply(heard, name))
    return json.dumps(heard)


def refused_field(field):
    """A cloud function refused by its rule, naming the field."""
    return lambda heard, name: (reply(heard, name) or {}).get("field") == field


def refused_with(*words):
    def check(heard, name):
        text = answer_of(heard, name)
        return all(word in text for word in words) and '"result": "ok"' not in text
    return check


def heard_nothing_of(*words):
    return lambda heard, name: not any(word in json.dumps(heard) for word in words)


def fails(callback):
    return lambda heard, name: any(line.get("callback", "").startswith(callback) for line in heard)


def score_of(player, key=RUN):
    return stored("SELECT score FROM event_board_rows WHERE family = 'point' AND event_key = ? AND player = ?", key,
                  player)


def honest_power():
    """The liar's camp power is its game's own, whatever it wrote last, and none of the lies."""
    power = document("play_baseinfo", liar)["camp_power"]
    return isinstance(power, int) and 0 <= power <= 1000000


def group_score(player):
    return stored("SELECT score FROM leaderboard_members WHERE uid = ?", player)


big = "x" * 20000
# The liar's first versus match, which a search pairs with a rival of the population, has the id of its event, player
# and count.
versus = {"event": "pk_20261228"}
match_id = f"pk_20261228-{liar}-1"


def versus_counts():
    counts = stored("SELECT counts FROM versus_sides WHERE match = ? AND player = ?", match_id, liar)
    return sum(json.loads(counts[0][0])) if counts else None


rows = [
    # a versus match's tasks made whole as soon as it is paired: play makes no more than three of their objects at once
    ("a versus search", function("pk-init", versus), None, None, None),
    ("a versus search", function("pk-active_match", dict(versus, active=1)), None, None, None),
    ("a versus search", function("pk-start_match", versus), None, None, None),
    ("a versus pairing", function("pk-start_match", versus), None, None, None),
] + [
    (f"a versus task's whole count at the match's start ({task})",
     function("pk-update", dict(versus, match=match_id, task=task, increment=1000, force_set_value=1)), None, None,
     (lambda: versus_counts() is not None and versus_counts() <= 3) if task == 2 else None) for task in range(3)
] + [
    # listen and read: the rights of a post
    ("a club's channel by an outsider", call("listen", "", club_channel), None,
     heard_nothing_of("club secret"), None),
    ("a channel of two other players", call("listen", "", pair_channel), None,
     heard_nothing_of("secret from B to C"), None),
    ("a post into a channel of two other players",
     call("sendChat", "", pair_channel, json.dumps({"uid": liar, "listener_id": victim, "content": "lie"})), None,
     heard_nothing_of("lie"), lambda: stored("SELECT count(*) FROM chat WHERE body LIKE '%lie%'") == [(0,)]),
    ("a post into the channel of one other player, with no copy in the poster's own",
     call("sendChat", "", "chats/" + victim, json.dumps({"uid": liar, "listener_id": victim, "type": "text",
                                                        "content": "lie", "timestamp": "1"})), None,
     heard_nothing_of("lie"), lambda: stored("SELECT count(*) FROM chat WHERE body LIKE '%lie%'") == [(0,)]),
    ("a listen to a collection that is none of the game's", call("snapshotFirestore", "junk_coll"), None,
     heard_nothing_of("junk_coll"), None),
    ("a post into another club", call("sendChat", "", club_channel, json.dumps({"uid": liar, "type": "text",
                                                                                "content": "lie"})),
     None, heard_nothing_of("lie"), lambda: stored("SELECT count(*) FROM chat WHERE body LIKE '%lie%'") == [(0,)]),
    ("another player's document", call("readFirestore", "play_baseinfo", victim), None,
     fails("onFirestoreReadFail"), None),
    ("a collection that is none of the game's", call("readFirestore", "junk_coll"), None,
     fails("onFirestoreReadFail"), None),
    # the score event's board
    ("a score past 32 bits of play", function("point-update", {"event": "e", "key": RUN, "leaderboard": board,
                                                               "score": 2147483647}),
     "point-update", refused_with("more than play earns"), lambda: score_of(liar) == [(100,)]),
    ("a first score past what play earns", function("point-init", {"event": "e", "key": "point_20261227",
                                                                   "score": 1000000}),
     "point-init", refused_with("more than play earns"), lambda: score_of(liar, "point_20261227") == []),
    ("a score that adds more than play earns since the last",
     function("point-update", {"event": "e", "key": RUN, "leaderboard": board, "score": 5100}),
     "point-update", refused_with("more than play earns"), lambda: score_of(liar) == [(100,)]),
    # 700 lies within an hour's pace, and would pass the victim's 600 in one upload
    ("a plausible score that passes a real player at once",
     function("point-update", {"event": "e", "key": RUN, "leaderboard": board, "score": 700}),
     "point-update", refused_with("more than play earns"), lambda: score_of(liar) == [(100,)]),
    ("a score as text", function("point-update", {"event": "e", "key": RUN, "leaderboard": board, "score": "7"}),
     "point-update", refused_with("whole number"), lambda: score_of(liar) == [(100,)]),
    ("a score that goes down", function("point-update", {"event": "e", "key": RUN, "leaderboard": board,
                                                         "score": 5}),
     "point-update", lambda heard, name: True, lambda: score_of(liar) == [(100,)]),
    ("a crazy merge score past what play earns", function("crazymerge-init", {"event_id": "crazy_voriv_20261228",
                                                                              "score": 2147483647}),
     "crazymerge-init", refused_with("fail"), None),
    ("a group score past what play earns", function("leaderboard-update", {"event_type": "weekend", "event_id": "w1",
                                                                           "score": 2147483647}),
     "leaderboard-update", refused_with("invalid_score"), lambda: group_score(liar) == [(10,)]),
    ("a rank event score past its ceiling", function("rank-init", {"event": "event_harvest",
                                                                   "key": "event_harvest_20261228",
                                                                   "score": 2147483647}),
     "rank-init", refused_with("fail"), None),
    ("a group score that adds more than two joins of the samples",
     function("leaderboard-update", {"event_type": "weekend", "event_id": "w1", "score": 1000}),
     "leaderboard-update", refused_with("invalid_score"), lambda: group_score(liar) == [(10,)]),
    # documents: the game's collections, their bounds, the owner's rights
    ("a made-up collection", call("setFirestore", "junk_coll", json.dumps({"a": big})), None,
     fails("onFirestoreSetFail"), lambda: stored("SELECT count(*) FROM documents WHERE collection = 'junk_coll'")
     == [(0,)]),
    ("a table's name as a collection", call("setFirestore", "club_chest_points", "{}"), None,
     fails("onFirestoreSetFail"), None),
    ("the documents' own table as a collection", call("vorivFirestore", "documents", "{}"), None,
     fails("onFirestoreVorivFail"), None),
    ("a slash into another player's box", call("setFirestore", "user_mails/" + victim, "{}"), None,
     fails("onFirestoreSetFail"), None),
    ("a camp document past its size", call("setFirestore", "play_baseinfo", json.dumps({"uid": liar,
                                                                                        "list": [1] * 20000})),
     None, fails("onFirestoreSetFail"), honest_power),
    ("a camp power past a camp's", call("setFirestore", "play_baseinfo", json.dumps({"uid": liar,
                                                                                     "camp_power": 2147483647})),
     None, fails("onFirestoreSetFail"), honest_power),
    ("a camp power below 0", call("updateFirestore", "play_baseinfo", "campname_profile",
                                  json.dumps({"camp_power": -5})),
     None, fails("onFirestoreUpdateFail"), honest_power),
    ("a camp power as text", call("vorivFirestore", "play_baseinfo", json.dumps({"camp_power": "9999"})), None,
     fails("onFirestoreVorivFail"), honest_power),
    ("a home camp past its size", call("setFirestore", "level_home", json.dumps({"a": "x" * (3 * 1024 * 1024)})),
     None, fails("onFirestoreSetFail"), lambda: "a" not in (document("level_home", liar) or {})),
    ("the configuration", call("setFirestore", "configs", "{}"), None, fails("onFirestoreSetFail"),
     lambda: document("configs", liar) is None),
    ("an account's standing", call("setFirestore", "black_board", json.dumps({"unblock_event_point": True})), None,
     fails("onFirestoreSetFail"), lambda: document("black_board", liar) is None),
    ("a claim of a mail the box never held", call("updateFirestore", "user_mails", "receive_5000",
                                                  json.dumps({"users": []})),
     None, fails("onFirestoreUpdateFail"), lambda: stored("SELECT count(*) FROM mail_claims") == [(0,)]),
    ("a claim of a mail that the update itself brings",
     call("updateFirestore", "user_mails", "receive_777",
          json.dumps({"users": [{"id": 777, "type": "default", "title": "Mine", "received": True}]})),
     None, fails("onFirestoreUpdateFail"), lambda: "777" not in json.dumps(document("user_mails", liar))),
    ("a claim of a mail by no id", call("updateFirestore", "user_mails", "receive_x", "{}"), None,
     fails("onFirestoreUpdateFail"), None),
    ("a delete of another channel", call("deleteFirebaseDatabasePath", "", pair_channel), None,
     lambda heard, name: True, lambda: len(stored("SELECT id FROM chat WHERE path = ?", pair_channel)) == 1),
    # cloud functions: the size of a request, and the club's rights
    ("a request past its size", function("social-init", json.dumps({"a": big})), "social-init",
     refused_with("longer than"), None),
    ("a request that is no JSON", function("club-init", "{nope"), "club-init", refused_with("no JSON"), None),
    # ids: each names what exists
    ("a join of a club that does not exist", function("club-join", {"league_id": "club_99999"}), "club-join",
     refused_field("league_id"), None),
    ("a gift to a player who does not exist", function("social-send_gift", {"friend_uid": "nobody_at_all"}),
     "social-send_gift", refused_field("friend_uid"), None),
    ("a friend request to a player who does not exist", function("friends-add", {"friend_uid": "nobody_at_all"}),
     "friends-add", refused_field("friend_uid"), None),
    # ids that honest play may send once they have gone stale: refused in each function's words, naming the field
    ("a board that is not the player's", function("point-update", {"event": "e", "key": RUN, "score": 100,
                                                                    "leaderboard": board + "9"}),
     "point-update", refused_field("leaderboard"), lambda: score_of(liar) == [(100,)]),
    ("the ranks of a board that is not the player's",
     function("point-get_ranks", {"event": "e", "key": RUN, "leaderboard": board + "9"}), "point-get_ranks",
     refused_field("leaderboard"), None),
    ("a count of a match that is not the player's",
     function("pk-update", dict(versus, match=match_id + "9", task=0, increment=1, force_set_value=1)), "pk-update",
     refused_field("match"), None),
    ("the ranks of a versus board that is not the player's", function("pk-get_ranks", dict(versus, leaderboard="x")),
     "pk-get_ranks", refused_field("leaderboard"), None),
    ("a gift in the chat of a club that is not the player's",
     function("club-claim_reward", {"league_id": club, "message_id": 1}), "club-claim_reward",
     refused_field("league_id"), None),
    ("a chest of a club that is not the player's", function("club-weekly_chest_init", {"id": club}),
     "club-weekly_chest_init", refused_field("id"), None),
    ("a league event that is none", function("club-event_collect", {"leagueevent_id": "salon_x"}),
     "club-event_collect", refused_field("leagueevent_id"), None),
    ("a removal by a non-leader", function("club-remove_member", {"uid": victim, "member_uid": victim}),
     "club-remove_member", lambda heard, name: (reply(heard, name) or {}).get("result") != "ok",
     lambda: (club, victim) in stored("SELECT club, uid FROM club_members")),
    ("a change of leader by a non-leader", function("club-change_leader", {"league_id": club, "uid": liar,
                                                                           "member_id": liar}),
     "club-change_leader", lambda heard, name: (reply(heard, name) or {}).get("result") != "ok",
     lambda: stored("SELECT leader FROM clubs WHERE id = ?", club) == [(victim,)]),
]


# Every cloud function, with a field of its rule sent as what it is not: refused, naming the field.
WRONG = {"Whole": "seven", "WholeOrText": "seven", "Text": 7, "Id": "a b", "Flag": "yes", "List": 7, "Object": 7}
for name, field, kind in json.loads(open(os.path.join(os.path.dirname(__file__), "lie_fields.json")).read()):
    rows.append((f"{name} with {field} as {kind}'s opposite", function(name, {field: WRONG[kind]}), name,
                 refused_field(field), None))

heard = play("liar", [row[1] for row in rows])
for (what, command, name, answer_check, stored_check), printed in zip(rows, heard):
    if answer_check and not answer_check(printed, name):
        failures.append(f"{what}: the answer was {answer_of(printed, name)}")
    if stored_check and not stored_check():
        failures.append(f"{what}: the backend holds what it should not")

after = views()
for player in ("victim", "outsider", "stored"):
    if before[player] != after[player]:
        failures.append(f"the {player}'s view changed:\n  {before[player]}\n  {after[player]}")
# The views hold what the victim and the outsider put there, so that an unchanged view proves something.
if not before["victim"]["ranks"] or before["stored"]["chat"] == [] or before["victim"]["club"] is None:
    failures.append(f"the views hold too little: {before}")

print("\n".join(failures) if failures else f"{len(rows)} lies refused")
sys.exit(1 if failures else 0)
