# The Tumlins tree in a weak camp: a tap shows the power it needs and how it works; in a camp of 450 Tumlin Power the
# tap opens the tree with the chains that it takes.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${TREE_SHOTS:-$work}

"$drive" --data-dir "$work/camp" <<END
skip-tutorial
tap-object TumlinsTree
wait 2
shot $shots/tree_locked.png
press Question
wait 2
shot $shots/tree_tip.png
press Confirm
wait 1
press Close
wait 1
fill Dragon_Grass_4_Root 12
wait 3
skip-tutorial
wait 2
tap-object TumlinsTree
wait 2
shot $shots/tree_panel.png
expect /panels/1 Kivo/UIPanel_TumlinsTree
END
