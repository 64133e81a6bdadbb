# What the clubs refuse: at power 75 the league tree shows the warm-up and the HUD has no league button; a club that
# the player cannot pay for is not founded, nor one whose name is taken (in other letters' case), and neither charges;
# a gift whose claim the server settled while its answer was lost is told as collected when claimed again.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/me" --backend "$work/backend.db"; }
clubs() { sqlite3 "$work/backend.db" "SELECT count(*) FROM clubs WHERE name LIKE '$1'"; }

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 22\nwait 2\nsave' >/dev/null
weak=$(play <<SCRIPT
wait 5
expect /power 75
tap-object Gold_Tree_4
wait 1
settle
show /panels
shot ${SHOTS:-$work}/club_warmup.png
show /pressable
SCRIPT
)
[[ $(sed -n 1p <<<"$weak") == *Kivo/UIPanel_LeagueWarmup* ]]
[[ $(sed -n 2p <<<"$weak") != *RightPin/SettingGroup/League* ]]

play <<<$'put Dragon_Grass_1_Root 8 23\nwait 2\nsave' >/dev/null
# 95 emblems do not found a club of 500: nothing is sent.
play <<SCRIPT >/dev/null
wait 5
expect /power 76
press League
settle
press Tab2
press CreateName
type "Quiet Owls"
press CreateButton
wait 0.5
shot ${SHOTS:-$work}/club_too_poor.png
expect /balances/emblems 95
SCRIPT
[[ $(clubs 'Quiet Owls') == 0 ]]

# A simulated club's name in capitals is taken: the notice strip tells it and nothing is charged.
taken=$(play <<SCRIPT
wait 5
give emblems 600
press League
settle
press Tab2
press CreateName
type "MOSSY LANTERNS"
press CreateButton
wait 1
shot ${SHOTS:-$work}/club_name_taken.png
show /pressable
expect /balances/emblems 695
SCRIPT
)
[[ $taken == *TopTip/TipClose* ]]
[[ $(clubs 'Mossy Lanterns') == 1 ]]

# A member's gift, claimed while the answer is lost: the gift still offers its claim, and the next claim is told that
# it was collected, with the gift grey.
gift=$(play <<SCRIPT
wait 5
press League
settle
press Tab0
settle
press View
settle
press Join
wait 2
settle
press Okay
settle
sdk club gift
wait 6
sdk lose club-claim_reward
press Claim
wait 3
settle
expect-error "[League][ClaimReward]result is not ok!"
show /pressable
press Claim
wait 2
shot ${SHOTS:-$work}/club_gift_collected.png
show /pressable
SCRIPT
)
[[ $(sed -n 1p <<<"$gift") == *btn_Claim* ]]
[[ $(sed -n 2p <<<"$gift") == *TopTip/TipClose* && $(sed -n 2p <<<"$gift") != *btn_Claim* ]]
