# A friend whose camp was last saved by a game from before the premium lands, when the camp was 28 rows high: the
# visit moves it up by the 17 rows that the camp grew at its foot, so that its objects stand on their ground, its
# fog over the rows it covered, and the bottom rows and the premium lands come from the camp map. The camp plays as
# any other: its owner's card, its objects, and the exit back home.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
db() { sqlite3 "$work/backend.db" "$1"; }
shots=${SHOTS:-$work}

play b <<<"$visit_camp" >/dev/null
tag_b=$(db "SELECT tag FROM player_tags WHERE player NOT LIKE 'npc_%'")
id_b=$(db "SELECT player FROM player_tags WHERE tag = '$tag_b'")
play a <<<"$visit_camp" >/dev/null

# B's camp as the old game kept it: a fog map without a version over 36 by 28 cells, open on the old rows and columns
# 3 to 12 only, and eight plants on that open ground; its summary names an old version. Moved whole, the plants stand
# on the open ground of the visit.
python3 - "$work/backend.db" "$id_b" <<'PY'
import json, sqlite3, sys
A, B, C, D = 1.202107, -0.49975, 0.261094, 0.60745
def world(x, y):
    return {"x": "%.2f" % (A * x + B * y), "y": "%.2f" % (C * x + D * y)}
fogged = {"%d_%d" % (x, y): "B" for x in range(36) for y in range(28) if not (3 <= x <= 12 and 3 <= y <= 12)}
fog = {"mapdata": 1, "mapversion": 0, "mapv2": json.dumps(fogged)}
board = {"cell": [{"x": 7, "y": 6}], "fogs": json.dumps(fog)}
objects = [{"guid": str(900 + i), "name": ["Dreamflower_3", "Green_Tree_4", "Meadow_3", "Bush_2"][i % 4], "placement": True,
            "pos": json.dumps(world(6 + i % 4 + 0.5, 5 + i // 4 * 3 + 0.5))} for i in range(8)]
home = {"points": 0, "version": 1, "board": json.dumps(board), "objs": json.dumps(objects), "goals": "[]"}
db = sqlite3.connect(sys.argv[1])
updated = db.execute("UPDATE documents SET body = ? WHERE collection = 'level_home' AND id = ?",
                     (json.dumps(home), sys.argv[2])).rowcount
db.execute("UPDATE documents SET body = json_set(body, '$.app_version', '1.5.0') "
           "WHERE collection = 'play_baseinfo' AND id = ?", (sys.argv[2],))
db.commit()
assert updated == 1, "B has no camp document"
PY

out=$(play a <<<"$(find_by_tag "$tag_b")
press Visit
wait 3
settle
wait 3
shot $shots/camp_visit_old.png
show /visit/objects
show /camera/cell/1
press FriendCampExit
wait 3
settle
show /visit
show /area")
echo "$out"
[[ $(sed -n 1p <<<"$out") == 8 ]]
# The view opens on the middle of the open land, which the move has put on the rows 20 to 29.
row=$(sed -n 2p <<<"$out")
((row >= 20 && row <= 29))
[[ $(sed -n 3p <<<"$out") == null ]]
[[ $(sed -n 4p <<<"$out") == '"Level_Home"' ]]
