# A new player's own profile: once the first level is won the camp's banner reads its camp name, the garden's name and
# five digits, and the settings show its id. A restart brings back the same id and name; a cloud restore on another
# device brings the account's camp name and picture there, and that device keeps them over its own restart.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
. "$(dirname "$0")/../cloud.bash"
profile=$'show /profile/id\nshow /profile/camp_name\nshow /profile/picture'

out=$(play first <<PLAY
$win_first_level
$profile
show /profile/banner
press Settings
settle
press CopyId
wait 1
shot ${SHOTS:-$work}/own_profile_settings.png
back
settle
$sign_in
press Upload
wait 2
settle
PLAY
)
out=$(tr -d '"' <<<"$out")
echo "$out"
mapfile -t first <<<"$out"
[[ ${first[1]} =~ ^.+#[0-9]{5}$ ]]
[[ ${first[3]} == "${first[1]}" ]]
[[ ${first[0]} =~ ^[0-9a-f-]{36}$ ]]
cloud() { sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.$1') FROM documents WHERE collection = 'play_baseinfo'"; }
[[ $(cloud camp_name) == "${first[1]}" ]]

# The same device after a restart.
again=$(play first <<<"wait 3
$profile" | tr -d '"')
[[ $again == "$(printf '%s\n' "${first[@]:0:3}")" ]]

# Another device, new, with a profile of its own until it restores the account's cloud save, which is ahead of it.
out=$(play second <<PLAY
skip-tutorial
$profile
$sign_in
$retrieve
$profile
PLAY
)
out=$(tr -d '"' <<<"$out")
echo "$out"
mapfile -t second <<<"$out"
[[ ${second[1]} != "${first[1]}" ]]
[[ ${second[4]} == "${first[1]}" && ${second[5]} == "${first[2]}" ]]
restarted=$(play second <<<"wait 3
$profile" | tr -d '"')
[[ $restarted == "$(printf '%s\n' "${second[@]:3:3}")" ]]
