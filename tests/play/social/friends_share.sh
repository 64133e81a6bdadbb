# Sharing through the stand-in's sheet counts an invite each time, and the fourth brings a Friendly Tumlin.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }

play <<<"$win_first_level
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
wait 2
save" >/dev/null

share=$'press ShareButton\nwait 1\npress SdkShare\nwait 2'
out=$(play <<<"wait 5
$close_seven_day
press Friends
settle
press ShareButton
wait 1
shot ${SHOTS:-$work}/friends_share_sheet.png
press SdkShare
wait 2
$share
$share
show /counts/Dragon_Friend_0
$share
wait 2
settle
shot ${SHOTS:-$work}/friends_share_reward.png
show /counts/Dragon_Friend_0")
echo "$out"
[[ $(sqlite3 "$work/backend.db" "SELECT confirmed FROM social_invites") == 4 ]]
[[ $(sed -n 1p <<<"$out") != 1 ]]
[[ $(sed -n 2p <<<"$out") == 1 ]]
