# With no season in the remote values the album is closed: its entry never shows in a strong camp, and a daily goal
# that pays card packs shows and pays their coins instead, three packs as three magic coins.
. "$(dirname "$0")/cards.bash"
drive=$1
shots=${CARD_SHOTS:-$work}

state=$("$drive" --data-dir "$work/closed" <<END
sdk remote collectCard []
$win_first_level
$(pack_goal Season_Pack2 3)
$strong_camp
fill PlainGrass 9
merge-all PlainGrass 3
wait 3
clear
shot $shots/card_closed_camp.png
press DailyTask
wait 2
shot $shots/card_closed_goal.png
press Claim
wait 2
shot $shots/card_closed_paid.png
press Close
wait 3
shot $shots/card_closed_camp_paid.png
state
END
)
if [[ $state == *CollectCard\"* || $(panels "$state") == *UIPanel_OpenCollectPackage* ]]; then
    echo "The album or a pack showed while no season runs: $(panels "$state")"
    exit 1
fi
if [[ $(album_value "$state" 'album["state"]') == Success ]]; then
    echo "The album runs without a season."
    exit 1
fi
coins=$(tail -1 <<<"$state" | python3 -c 'import json, sys; print(json.load(sys.stdin)["counts"].get("Magic_Coin_3_Root", 0))')
if [[ $coins != 3 ]]; then
    echo "The goal paid $coins magic coins for three packs."
    exit 1
fi
