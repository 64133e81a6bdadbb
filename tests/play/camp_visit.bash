# Sourced by the scripts that visit a camp: what first_level.bash gives, a player past the first level with two
# creatures in the camp, and the lines that close the first week's tasks that open then, open the friends panel and
# visit the first suggested player's camp.
# The script defines play() before it calls ready_for_visit.
. "$(dirname "${BASH_SOURCE[0]}")/first_level.bash"

ready_for_visit() {
    play <<<"$win_first_level
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
wait 2
save" >/dev/null
}

visit_suggested_camp="wait 5
$close_seven_day
press Friends
settle
press Tab2
wait 2
press Visit
wait 3
settle
"
