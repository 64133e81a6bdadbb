# Sourced by the scripts that meet other players through the friends panel: what first_level.bash gives, a player past
# the first level with two creatures in the camp, and the lines that close the first week's tasks that open then, open
# the friends panel, accept the waiting requests, find a player by tag and visit the first suggested player's camp.
# The script defines play() before it calls ready_for_visit.
. "$(dirname "${BASH_SOURCE[0]}")/first_level.bash"

visit_camp="$win_first_level
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
wait 2
save"
ready_for_visit() {
    play <<<"$visit_camp" >/dev/null
}

to_friends="wait 5
$close_seven_day
press Friends
settle"
# From the friends panel: the waiting requests of the two simulated players accepted.
accept_two_requests='press Tab1
wait 2
press Accept
wait 2
settle
press Accept
wait 2
settle'
# find_by_tag TAG: from a later run of that camp, the friends panel's search for the player of that tag.
find_by_tag() {
    printf '%s\n' "$to_friends" "press Tab2" "wait 2" "press SearchInput" "type $1" "press SearchButton" "wait 2"
}
# From the friends panel's gift tab: every waiting gift collected, and the panel closed for the camp they drop into.
collect_all_gifts='press CollectAll
wait 5
settle
press Close
settle
wait 3'
visit_suggested_camp="$to_friends
press Tab2
wait 2
press Visit
wait 3
settle
"
