# The profile editor from the HUD's portrait, in a camp that is in a club: a name with a symbol is refused with the
# not-valid dialog and changes nothing; a valid name with another picture is saved, and the HUD's portrait, the cloud
# summary ("play_baseinfo") and the player's entry in the club show them.
. "$(dirname "$0")/clubs.bash"
cloud() { sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.$1') FROM documents WHERE collection = 'play_baseinfo'"; }
erase=$(printf 'key backspace\n%.0s' {1..16})

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 22\nput Dragon_Grass_1_Root 8 23\nwait 2\nsave' >/dev/null

out=$(play <<PLAY
wait 5
$close_seven_day
expect /power 76
press League
settle
$join_first_club
back
settle
show /profile
press Profile
settle
shot ${SHOTS:-$work}/profile_editor.png
press CampNameInput
$erase
type "Camp \$ale"
press Save
wait 1
shot ${SHOTS:-$work}/profile_not_valid.png
show /panels
show /profile
press Okay
settle
press CampNameInput
$erase
type "Night Garden"
press Profile_picture_5
wait 1
press Save
wait 2
settle
shot ${SHOTS:-$work}/profile_saved.png
show /panels
press Okay
wait 3
settle
show /profile
PLAY
)
echo "$out"
before=$(sed -n 1p <<<"$out")
old_name=$(jq -r .camp_name <<<"$before")
old_picture=$(jq -r .picture <<<"$before")
[[ $(jq -r .club_entry.name <<<"$before") == "$old_name" ]]
# The refused name: the one-button dialog over the editor, and the profile as it was.
[[ $(sed -n 2p <<<"$out") == *UIPanel_CommonPopupSmall*UIPanel_EditProfile* || $(sed -n 2p <<<"$out") == *UIPanel_EditProfile*UIPanel_CommonPopupSmall* ]]
[[ $(jq -r .camp_name <<<"$(sed -n 3p <<<"$out")") == "$old_name" ]]
# The saved one: the confirmation takes the editor's place.
[[ $(sed -n 4p <<<"$out") == *UIPanel_CommonPopupSmall* && $(sed -n 4p <<<"$out") != *UIPanel_EditProfile* ]]
after=$(sed -n 5p <<<"$out")
[[ $old_picture != Profile_picture_5 ]]
[[ $(jq -r .camp_name <<<"$after") == "Night Garden" ]]
[[ $(jq -r .picture <<<"$after") == Profile_picture_5 ]]
[[ $(jq -r .avatar <<<"$after") == Profile_picture_5 ]]
[[ $(jq -r .club_entry.name <<<"$after") == "Night Garden" ]]
[[ $(jq -r .club_entry.picture <<<"$after") == Profile_picture_5 ]]
[[ $(cloud camp_name) == "Night Garden" ]]
[[ $(cloud profile) == Profile_picture_5 ]]
