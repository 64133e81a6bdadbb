# The packs of "remote_push_pack" page one at a time behind their HUD entry. A cancelled purchase changes nothing; a
# pack bought to its limit loses its page, and the entry goes with the last one. The panel opens by itself at the
# first chance of a run on a day on which it has not shown. The desktop's values do not set the list, which the game
# reads once a run; the console reads it again.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

packs='[{\"saveId\":\"pushpack_forest\",\"payId\":\"350\",\"titleKey\":\"SceneUI/RemotePushPack/Pack_Forest\",\"rewards\":[{\"name\":\"gems\",\"num\":120,\"target\":\"Home\"},{\"name\":\"Mystery_Egg_2\",\"num\":1,\"target\":\"Home\"},{\"name\":\"Treasure_Chest_3\",\"num\":1,\"target\":\"Home\"}],\"limitBuyNum\":1,\"endTimeStr\":\"2030-12-31 00:00:00\",\"imageIndex\":0,\"discount\":\"-50%\"},{\"saveId\":\"pushpack_lagoon\",\"payId\":\"351\",\"titleKey\":\"SceneUI/RemotePushPack/Pack_Lagoon\",\"rewards\":[{\"name\":\"gems\",\"num\":300,\"target\":\"Home\"},{\"name\":\"Dragon_Ray_Nest\",\"num\":1,\"target\":\"Home\"},{\"name\":\"Life_Orb_3_Root\",\"num\":2,\"target\":\"Home\"}],\"limitBuyNum\":2,\"endTimeStr\":\"2030-12-31 00:00:00\",\"imageIndex\":0,\"discount\":\"-60%\"}]'
reload="sdk remote remote_push_pack \"$packs\"
key backquote
wait 1.2
type RemotePushPack_Reload
key return
key backquote
wait 1.2"

"$1" --developer --data-dir "$work/buy" <<END
skip-tutorial
$reload
wait 2
settle
expect /panels []
press RemotePushPack
settle
expect /panels ["Kivo/RemotePushPack/UIPanel_RemotePushPack"]
press Right
wait 1
press Left
wait 1
sdk payment cancel
press Tab1/Foot/Buy
wait 3
settle
expect /balances/gems 100
sdk payment buy
press Tab1/Foot/Buy
wait 3
settle
expect /balances/gems 220
touch 640 600
wait 2
settle
expect /panels ["Kivo/RemotePushPack/UIPanel_RemotePushPack"]
press Tab2/Foot/Buy
wait 3
settle
touch 640 600
wait 2
settle
press Tab2/Foot/Buy
wait 3
settle
touch 640 600
wait 2
settle
expect /balances/gems 820
expect /panels []
END

# Sold out, the packs have no entry any more, also after a restart.
! "$1" --developer --data-dir "$work/buy" 2>"$work/refusal" <<END
$reload
wait 2
settle
press RemotePushPack
END
grep -q 'RemotePushPack' "$work/refusal"

"$1" --developer --data-dir "$work/show" <<END
skip-tutorial
$reload
wait 2
settle
expect /panels []
away 86400
wait 2
settle
expect /panels []
END

"$1" --developer --data-dir "$work/show" <<END
$reload
wait 3
settle
expect /panels ["Kivo/RemotePushPack/UIPanel_RemotePushPack"]
press UIPanel_RemotePushPack/Container/Pages/TabGrid/Close
wait 1
settle
expect /panels []
END
