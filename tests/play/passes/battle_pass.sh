# The monthly battle pass: it appears once the first level is won in a strong camp, counts merges into its levels,
# pays its free rewards, sells the gold passes through the store and keeps all of it across a restart. A new month
# starts the track afresh.
. "$(dirname "$0")/battle_pass.bash"

merge_grass='fill PlainGrass 12
merge-all PlainGrass 3
wait 3
fill PlainGrass 12
merge-all PlainGrass 3
wait 3'

# A failed or cancelled purchase grants nothing.
"$drive" --data-dir "$work/gold" <<END
$win_first_level
shot $shots/battle_pass_entry.png
$merge_grass
press BattlePass
wait 2
press Level1/Card/Free/Claim
wait 2
shot $shots/battle_pass_track.png
press GoldPass
wait 2
sdk payment cancel
press BottomBuy
wait 3
sdk payment fail
press BottomBuy
wait 3
shot $shots/battle_pass_gold_offer.png
sdk payment buy
press BottomBuy
wait 3
settle
press Level1/Card/Gold/Claim
wait 2
shot $shots/battle_pass_gold.png
END

# The claims and the pass are still there after a restart.
state=$("$drive" --data-dir "$work/gold" <<<$'wait 4\n'"$close_seven_day"$'\npress BattlePass\nwait 2\nstate')
for claimed in Level1/Card/Free/Claim Level1/Card/Gold/Claim; do
    if [[ $state == *$claimed* ]]; then
        echo "The claim $claimed is offered again after a restart."
        exit 1
    fi
done

# The premium pass jumps ten levels and pays 200 gems.
"$drive" --data-dir "$work/premium" <<END
$win_first_level
expect /balances/gems 100
press BattlePass
wait 2
$buy_gold_pass
expect /balances/gems 300
shot $shots/battle_pass_premium.png
touch 640 600
wait 2
# Both passes hold their buffs, shown beside the track.
shot $shots/battle_pass_buffs.png
# Level 11 is the one in progress, none of its task done: its skip asks the whole 120 gems, and charges them.
press Level11/Buy/Skip
wait 1
shot $shots/battle_pass_skip.png
press UIPanel_CommonPopupSmall/Container/Sheet/Body/Main
wait 2
expect /balances/gems 180
END

# In the next month the track starts again without the passes, and its gold pass can be bought again. The ship pass's
# fortnights ended meanwhile too: its end-of-cycle screen comes first.
state=$("$drive" --data-dir "$work/premium" --now 2027-01-03T12:00:00Z <<<"wait 4
$close_ship_pass_end
press BattlePass
wait 2
state")
if [[ $state == *Level1/Card/Free/Claim* ]]; then
    echo "A new month keeps the levels of the last one."
    exit 1
fi
"$drive" --data-dir "$work/premium" --now 2027-01-03T12:00:00Z <<END
wait 2
expect /balances/gems 180
press BattlePass
wait 2
press GoldPass
wait 2
sdk payment buy
press BottomBuy
wait 3
settle
shot $shots/battle_pass_new_month.png
END
