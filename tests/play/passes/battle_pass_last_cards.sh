# The battle pass's end: with both gold passes the skips reach level 30, where no card has a task any more; the
# end-of-track card then sells its two last cards once each, the free side's for gems and the gold side's through the
# store, and its daily box fills with merges.
. "$(dirname "$0")/battle_pass.bash"

# Each level from 11 on is skipped at the whole 120 gems, the skip of each card in its turn.
skips=''
for ((level = 11; level <= 30; ++level)); do
    skips+="press Level$level/Buy/Skip
wait 1
press UIPanel_CommonPopupSmall/Container/Sheet/Body/Main
wait 2
"
done

"$drive" --data-dir "$work/pass" <<END
$win_first_level
give gems 2700
press BattlePass
wait 2
# Below level 30 both last cards are locked and the box waits for the last level.
press LastCards/Cards/Offers/NormalCard/Slot
wait 1
back
wait 1
shot $shots/battle_pass_last_cards_locked.png
$buy_gold_pass
expect /balances/gems 3000
touch 640 600
wait 2
$skips
expect /balances/gems 600
shot $shots/battle_pass_level_30.png
# The end-of-track card: both last cards for sale now, the free side's for 300 gems, the gold side's through the store.
press LastCards/Cards/Offers/NormalCard/Slot
wait 1
back
wait 1
shot $shots/battle_pass_last_cards_open.png
press NormalCard/Texts/Buy
wait 3
expect /balances/gems 300
expect /counts/Life_Orb_5_Root 2
sdk payment fail
press PayCard/Texts/Buy
wait 3
sdk payment buy
press PayCard/Texts/Buy
wait 3
shot $shots/battle_pass_last_cards_bought.png
expect /balances/gems 300
expect /panels/2 Kivo/UIPanel_RewardsPanel
touch 640 600
wait 2
press UIPanel_BattlePass/Container/Sheet/Close
wait 2
# June's gold side is two nests, which come in an orb.
tap-object Loot_Orb_1_Root
wait 3
settle
expect /counts/Dragon_Ray_Nest 2
END

# Each sells once a season: after a restart both show their check marks and neither can be bought again. With the
# gold pass at level 30, merges fill the daily box.
state=$("$drive" --data-dir "$work/pass" <<END
wait 3
$close_seven_day
fill PlainGrass 6
merge-all PlainGrass 3
wait 2
press BattlePass
wait 2
press LastCards/Cards/Offers/NormalCard/Slot
wait 1
back
wait 1
swipe 900 450 300 450
wait 2
shot $shots/battle_pass_box_filling.png
state
END
)
for bought in NormalCard/Texts/Buy PayCard/Texts/Buy; do
    if [[ $state == *$bought* ]]; then
        echo "The last card $bought can be bought again after a restart."
        exit 1
    fi
done
