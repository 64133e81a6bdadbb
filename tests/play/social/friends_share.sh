# Sharing through the stand-in's sheet counts an invite each time, and the fourth brings a Friendly Tumlin.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }

ready_for_visit

share=$'press ShareButton\nwait 1\npress SdkShare\nwait 2'
out=$(play <<<"$to_friends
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
