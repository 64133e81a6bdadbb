# The seasonal card album: it appears in a strong camp once its pictures have arrived, a daily goal pays card packs
# that open card by card into the album, a complete group pays its reward once, and all of it is kept across a
# restart. Without its pictures the album stays hidden and the same goal pays coins.
. "$(dirname "$0")/cards.bash"
drive=$1
shots=${CARD_SHOTS:-$work}

"$drive" --data-dir "$work/album" <<END
$win_first_level
$(pack_goal Season_Pack3 40)
$strong_camp
shot $shots/card_entry.png
press CollectCard
wait 2
shot $shots/card_album_empty.png
press Close
wait 1
$claim_goal
shot $shots/card_pack.png
press BgMask
wait 1
shot $shots/card_pack_face_down.png
press Card0/Tap
wait 0.3
shot $shots/card_pack_flipping.png
press Card1/Tap
press Card2/Tap
wait 1.5
shot $shots/card_pack_open.png
press Continue
wait 1
$(open_packs 39 3)
press Close
wait 1
$(pack_goal Season_Pack5 25)
$merge_for_goal
$(open_packs 25 4)
press Close
wait 1
press CollectCard
wait 2
shot $shots/card_album_filled.png
END

# The first group that is complete pays its reward; each try is a restart.
claimed=""
for group in 1 2 3 4 5 6; do
    state=$("$drive" --data-dir "$work/album" <<<$"wait 4
$close_seven_day
press CollectCard
wait 2
press Group$group/Tile
wait 2
shot $shots/card_group_$group.png
press GetReward
wait 2
state")
    if [[ $(panels "$state") == *UIPanel_RewardsPanel* ]]; then
        claimed=$group
        break
    fi
done
if [[ -z $claimed ]]; then
    echo "No group was complete after 65 packs."
    exit 1
fi

# After a restart the claimed group shows its mark and pays nothing more.
state=$("$drive" --data-dir "$work/album" <<<$"wait 4
$close_seven_day
press CollectCard
wait 2
press Group$claimed/Tile
wait 2
shot $shots/card_group_claimed.png
press GetReward
wait 2
state")
if [[ $(panels "$state") == *UIPanel_RewardsPanel* ]]; then
    echo "The reward of group $claimed was paid again after a restart."
    exit 1
fi

# Offline, the pictures never arrive: the album stays hidden and the packs of the goal are paid as coins.
state=$("$drive" --data-dir "$work/offline" <<END
$win_first_level
$(pack_goal Season_Pack1 1)
sdk offline
$strong_camp
shot $shots/card_offline.png
$claim_goal
state
END
)
if [[ $state == *CollectCard\"* || $state == *UIPanel_OpenCollectPackage* ]]; then
    echo "The album or a pack showed without its pictures."
    exit 1
fi
