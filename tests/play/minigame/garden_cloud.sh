# The merge garden comes back from the cloud on a second install. The first device plays the garden signed in, saves
# the camp to the cloud, then plays on: the home button uploads the garden's document "mergetwo_a1" alone. A second
# install of the same account restores the cloud's camp; its reload reads that document and the board, the bag, the
# reward box and the task ladder are those of the last upload, not those of the camp's save.
set -euo pipefail
. "$(dirname "$0")/pot.bash"
play() { "$2" --data-dir "$work/$1" --backend "$work/backend.db" --now "$3"; }
. "$(dirname "$0")/../cloud.bash"
garden=$'show /minigame/board/items\nshow /minigame/board/bag\nshow /minigame/board/reward_box\nshow /minigame/host/task_level\nshow /minigame/host/open_tasks'

play first "$1" 2026-12-22T10:00:00Z >"$work/played" <<END
$garden_camp_24
fill Dragon_Grass_1_Root 2
wait 1
$sign_in
press UIPanel_AccountLogin/Container/Sheet/Close
settle
press RightActiveGrid/VorivTwo
settle
mg-drag 3 8 6 8
wait 1
mg-drag 4 8 6 8
wait 1
press Claim
wait 5
expect /minigame/host/open_tasks ["T1_2","T1_3"]
press TopBar/Home
settle
# The camp with its garden at that point goes to the cloud.
open Kivo/UIPanel_AccountLogin
settle
press Upload
wait 1
settle
press UIPanel_AccountLogin/Container/Sheet/Close
settle
# Played on: the reward box's drop to the board, two outputs of the pot, a seed into the bag.
press RightActiveGrid/VorivTwo
settle
press RewardBoxButton
wait 1
$(pot_outputs 2)
mg-tap 2 4
wait 0.5
mg-to-bag 2 4
wait 1
expect /minigame/board/bag ["Berry_1"]
$garden
shot $shots/garden_cloud_first.png
press TopBar/Home
settle
END

uploaded=$(sqlite3 "$work/backend.db" "select body from documents where collection = 'mergetwo_a1'")
if ! grep -q 'Berry_1' <<<"$uploaded"; then
    echo "The home button uploaded no garden with its bag: $uploaded"
    exit 1
fi

# The camp's own cloud copy carries the garden's stored keys too; they are taken out of it, so that only the garden's
# document can bring the board, the bag, the reward box and the task ladder back.
python3 - "$work/backend.db" <<'EOF'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
[(body,)] = db.execute("select body from documents where collection = 'otherdata'").fetchall()
copy = json.loads(body)
garden = ("MMT_LevelData_", "MMT_LevelStorePackData_", "MMT_LevelBubbleData_", "MMT_RewardBox_", "MMT_Act1_")
copy["keys"] = {key: value for key, value in copy["keys"].items() if not key.startswith(garden)}
db.execute("update documents set body = ? where collection = 'otherdata'", (json.dumps(copy),))
db.commit()
EOF

play second "$1" 2026-12-22T10:10:00Z >"$work/restored" <<END
skip-tutorial
$sign_in
$retrieve
expect /minigame/host/state Success
press RightActiveGrid/VorivTwo
settle
expect /panels/0 Vgui/UIPanel_VorivTwo
$garden
shot $shots/garden_cloud_second.png
END

# The second install shows the garden as the first left it.
garden() { tail -5 "$1" | sed 's/,"pulse":true//g'; }
if ! diff <(garden "$work/played") <(garden "$work/restored"); then
    echo "The second install's garden is not the one the first uploaded."
    exit 1
fi
