# In the days of its window, both paid packs of the three-for-two gift unlock its free pack, and what was bought is
# kept over a restart; the next window starts it again.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1" --data-dir "$work" --now 2027-06-08T10:00:00Z <<'END'
skip-tutorial
open Kivo/UIPanel_ThreeForTwoGift
settle
# A purchase cancelled at the store changes nothing.
sdk payment cancel
press Pack1/Foot/Buy
wait 3
settle
expect /balances/gems 100
expect /panels ["Kivo/UIPanel_ThreeForTwoGift"]
sdk payment buy
press Pack1/Foot/Buy
wait 3
settle
expect /balances/gems 140
END

"$1" --data-dir "$work" <<'END'
sdk payment buy
open Kivo/UIPanel_ThreeForTwoGift
settle
press Pack2/Foot/Buy
wait 3
settle
expect /balances/gems 220
back
settle
press Free/Foot/Free
wait 2
settle
expect /panels ["Kivo/UIPanel_RewardsPanel"]
END

# A launch in the next week's window opens the gift afresh: the free pack is locked again and the first pack sells.
# The pushed packs open by themselves on the new day.
"$1" --data-dir "$work" --now 2027-06-15T10:00:00Z <<'END'
wait 2
expect /panels ["Kivo/RemotePushPack/UIPanel_RemotePushPack"]
press UIPanel_RemotePushPack/Container/Pages/TabGrid/Close
wait 1
settle
sdk payment buy
open Kivo/UIPanel_ThreeForTwoGift
settle
# The locked free pack gives nothing; its button closes the panel.
press Free/Foot/Free
wait 2
settle
expect /panels []
expect /balances/gems 220
open Kivo/UIPanel_ThreeForTwoGift
settle
press Pack1/Foot/Buy
wait 3
settle
expect /balances/gems 260
END
