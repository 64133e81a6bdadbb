#!/usr/bin/env bash
# The packs of "remote_push_pack" in the desktop's values (a forest pack sold once, a lagoon pack twice) page one at a
# time behind their HUD entry. A cancelled purchase changes nothing; a pack bought to its limit loses its page, and the
# entry goes with the last one. The panel opens by itself at the camp's first HUD of a run on a UTC day that does not
# count as seen (the skipped tutorial counts its own), and a run keeps no memory of having shown it.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${PUSH_SHOTS:-$work}
. "$(dirname "$0")/../camp_popups.bash"
panel='["Kivo/RemotePushPack/UIPanel_RemotePushPack"]'

# The skipped tutorial's day is seen: the entry opens the panel.
"$1" --data-dir "$work/game" <<END
skip-tutorial
wait 3
settle
expect /panels []
press RemotePushPack
settle
expect /panels $panel
shot $shots/push_pack_forest.png
press Right
wait 1
shot $shots/push_pack_lagoon.png
press Left
wait 1
sdk payment cancel
press Tab1/Foot/Buy
wait 3
settle
expect /balances/gems 100
expect /panels $panel
sdk payment buy
press Tab1/Foot/Buy
wait 3
settle
shot $shots/push_pack_forest_paid.png
expect /balances/gems 220
touch 640 600
wait 2
settle
expect /panels $panel
shot $shots/push_pack_lagoon_alone.png
press UIPanel_RemotePushPack/Container/Pages/TabGrid/Close
wait 1
settle
expect /panels []
tap-object Loot_Orb_1_Root
wait 3
settle
expect /counts/Mystery_Egg_2 1
expect /counts/Treasure_Chest_3 1
away 86400
wait 3
settle
expect /panels []
END

# A day later the restart opens the panel at once, with the forest pack's page gone; the lagoon pack sells twice, and
# the panel and the entry go with its last purchase.
"$1" --data-dir "$work/game" <<END
wait 3
settle
expect /panels $panel
shot $shots/push_pack_restart.png
sdk payment buy
press Tab1/Foot/Buy
wait 3
settle
expect /balances/gems 520
touch 640 600
wait 2
settle
expect /panels $panel
press Tab1/Foot/Buy
wait 3
settle
touch 640 600
wait 2
settle
expect /balances/gems 820
expect /counts/Loot_Orb_1_Root 2
tap-object Loot_Orb_1_Root
wait 3
settle
tap-object Loot_Orb_1_Root
wait 3
settle
expect /counts/Dragon_Ray_Nest 2
expect /panels []
shot $shots/push_pack_sold_out.png
END

# Sold out, the packs have neither a panel nor an entry after a restart.
"$1" --data-dir "$work/game" <<END >"$work/state"
wait 3
settle
expect /panels []
state
END
if grep -q 'RemotePushPack' "$work/state"; then
    echo "the sold-out packs still show" >&2
    exit 1
fi

# A run does not remember that it showed the panel: a second start on the same day shows it again. This camp's
# tutorial was skipped a day before.
"$1" --data-dir "$work/show" <<END
skip-tutorial
away 86400
wait 3
settle
END
for run in 1 2; do
    "$1" --data-dir "$work/show" <<END
wait 3
settle
expect /panels $panel
$close_push_packs
settle
expect /panels []
END
done

# A purchase whose answer from the store is lost is delivered by the next start, and counts there: the forest pack,
# sold once, is no longer offered, and the first page sells the lagoon pack.
"$1" --data-dir "$work/unheard" <<END
skip-tutorial
wait 3
settle
press RemotePushPack
settle
sdk payment unheard
press Tab1/Foot/Buy
wait 3
settle
expect /balances/gems 100
END
"$1" --data-dir "$work/unheard" <<END
wait 3
settle
expect /panels ["Kivo/UIPanel_RewardsPanel"]
touch 640 600
wait 2
settle
expect /panels []
expect /balances/gems 220
press RemotePushPack
settle
expect /panels $panel
sdk payment buy
press Tab1/Foot/Buy
wait 3
settle
expect /balances/gems 520
END
