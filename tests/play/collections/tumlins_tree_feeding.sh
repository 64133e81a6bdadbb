# The Tumlins tree fed by hand in a camp of 450 Tumlin Power: each object dragged onto it flies in and fills the bar,
# the tier and score are kept across restarts, and the object that ends the first tier, fed after a restart, opens
# the upgrade panel and starts the second tier.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${TREE_SHOTS:-$work}

# The first tier needs 100; a grown tree is worth 30. The one kept for after the restart stands where the HUD's
# right-hand buttons cover it once the view has come back.
"$drive" --data-dir "$work/camp" <<END
skip-tutorial
fill Dragon_Grass_4_Root 12
wait 3
clear
fill Green_Tree_4 3
# The camp's creatures, which crowd round the trees, are given a moment to walk off them.
wait 3
bring-onto Green_Tree_4 TumlinsTree
wait 0.55
shot $shots/tree_feed_flying.png
wait 1.5
expect /collections/tree/score 30
bring-onto Green_Tree_4 TumlinsTree
wait 2
bring-onto Green_Tree_4 TumlinsTree
wait 2
shot $shots/tree_fed_90.png
expect /collections/tree/score 90
expect /collections/tree/tier 1
expect /counts/Green_Tree_4 0
put Green_Tree_4 8 26
wait 1
END

state=$("$drive" --data-dir "$work/camp" <<END
wait 4
$close_seven_day
expect /collections/tree/score 90
expect /collections/tree/tier 1
bring-onto Green_Tree_4 TumlinsTree
wait 2
shot $shots/tree_upgrade.png
expect /collections/tree/tier 2
expect /collections/tree/in_tier 20
expect /counts/Green_Tree_4 0
state
touch 640 600
wait 1.5
shot $shots/tree_tier_2.png
END
)
if [[ $(grep -o '"panels": *\[[^]]*\]' <<<"$state") != *Kivo/UIPanel_TumlinsTreeUpgrade* ]]; then
    echo "The tier's end opened no upgrade panel."
    exit 1
fi

"$drive" --data-dir "$work/camp" <<END
wait 4
$close_seven_day
expect /collections/tree/tier 2
expect /collections/tree/score 120
tap-object TumlinsTree
wait 2
shot $shots/tree_panel_tier_2.png
expect /panels/1 Kivo/UIPanel_TumlinsTree
END
