# What the clubs refuse: at power 75 the league tree shows the warm-up and the HUD has no league button; a club that
# the player cannot pay for is not founded, nor one whose name is taken (in other letters' case), and neither charges;
# a gift whose claim the server settled while its answer was lost is paid by the next start, once.
. "$(dirname "$0")/clubs.bash"
clubs() { sqlite3 "$work/backend.db" "SELECT count(*) FROM clubs WHERE name LIKE '$1'"; }

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 22\nwait 2\nsave' >/dev/null
weak=$(play <<SCRIPT
wait 5
$close_seven_day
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
# 95 emblems do not found a club of 500: the tip says so and nothing is sent.
play <<SCRIPT >/dev/null
wait 5
$close_seven_day
expect /power 76
press League
settle
press FinderTabs/Tab1
press CreateName
type "Quiet Owls"
press CreateButton
wait 0.5
shot ${SHOTS:-$work}/club_too_poor.png
expect /toast "You do not have enough emblems."
expect /balances/emblems 95
SCRIPT
[[ $(clubs 'Quiet Owls') == 0 ]]

# A simulated club's name in capitals is taken: the notice strip tells it and nothing is charged.
taken=$(play <<SCRIPT
wait 5
$close_seven_day
give emblems 600
press League
settle
press FinderTabs/Tab1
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

# A member's gift, claimed while the answer is lost: the server settled the claim, and the gift stays offered. The
# next start asks the claim again once the club is known and pays it once, with no press; the start after pays nothing.
lost=$(play <<SCRIPT
$to_clubs
press FinderTabs/Tab0
settle
$join_first_club
sdk club gift
wait 6
sdk lose club-claim_reward
press Claim
wait 3
settle
expect /balances/emblems 695
show /pressable
SCRIPT
)
[[ $lost == *btn_Claim* ]]
[[ $(sqlite3 "$work/backend.db" "SELECT count(*) FROM chat WHERE json_extract(body, '$.type') = 'reward' AND json_extract(body, '$.claimed') LIKE '%\"%'") == 1 ]]
paid=$(play <<SCRIPT
wait 10
settle
shot ${SHOTS:-$work}/club_gift_paid_late.png
touch 640 600
wait 2
settle
expect /balances/emblems 745
$to_clubs
show /pressable
SCRIPT
)
[[ $paid != *btn_Claim* ]]
play <<<$'wait 10\nsettle\nexpect /balances/emblems 745' >/dev/null
