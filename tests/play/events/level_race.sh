# A camp that has won the fifteenth level joins the level race from the HUD, finds a rival, goes to a level of the
# match from its task row and plays it from the level's panel: the level is entered as the race's, is won by its own
# script's moves, and back home the win counts for the match on the server.
set -u
drive=$1 number=99
work=$(mktemp -d)
trap 'end_game; rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../tutorial/road.bash"
levels=$(dirname "$0")/../levels
backend=$work/backend.db
moves() { grep -vE '^(#|$|expect)' "$levels/$1.play"; }
# The race's level of a task, by its number on the map: four levels in the first chapter, eight in the second.
level_of() { (($1 <= 4)) && echo "Level_1_$1" || { (($1 <= 12)) && echo "Level_2_$(($1 - 4))"; } || echo "Level_3_$(($1 - 12))"; }

"$drive" --data-dir "$work/data" --backend "$backend" --now 2027-01-04T09:00:00Z <<END || fail "the camp could not be set up"
skip-tutorial
enter Level_3_3
$(moves Level_3_3)
expect /level_state Complete
enter Level_Home
wait 5
END

drive_options=(--backend "$backend" --now 2027-01-04T09:10:00Z)
start "$work/data"
play 'wait 3'
close_panels
play 'press Competition' 'wait 3'
look
has '/tipMaskBtn"' && play 'press tipMaskBtn' 'wait 1' && look
has '/tipMaskBtn"' && play 'press tipMaskBtn' 'wait 1'
play 'press btn_StartSearch' 'wait 30'
look
match=$(sqlite3 "$backend" "SELECT tasks FROM versus_matches WHERE family = 'level'")
[[ -n $match ]] || fail "no rival was found"
# The task of the highest level, whose script is played from a camp past its lessons.
task=$(jq -r 'to_entries | max_by(.value | split(",")[0] | tonumber) | .key' <<<"$match")
level=$(level_of "$(jq -r ".[$task] | split(\",\")[0]" <<<"$match")")
play "press Task$task/Task/btn_GoToLevel" 'wait 2' 'press UIPanel_LevelInfo/Container/Sheet/Body/Play' 'wait 3' 'settle'
look
has "\"area\":\"$level\"" || fail "the race's $level was not entered"
while read -r move; do
    read_tips
    play "$move"
done < <(moves "$level")
look
has '"level_state":"Complete"' || fail "$level was not won"
leave_won_level
play 'wait 5' 'settle'
stop
counts=$(sqlite3 "$backend" "SELECT counts FROM versus_sides WHERE player NOT LIKE 'npc_%'")
[[ $(jq ".[$task]" <<<"$counts") == 1 ]] || fail "the win of $level did not count for the match: $match, $counts"
