# A player who joins a club fills its weekly chest from the join on, in the same run: merges right after joining
# count, with no restart between.
. "$(dirname "$0")/clubs.bash"
points() { sqlite3 "$work/backend.db" "SELECT coalesce(max(points), 0) FROM club_chest_points WHERE uid NOT LIKE 'npc_%'"; }

play me <<<$'sdk document configs event_salon_config {"salon_event":[]}\n'"$club_camp"
# Join, then merge at once: the points reach the club before the run ends, and the window keeps its chest tab.
out=$(play me <<SCRIPT
$to_clubs
$join_first_club
fill Dragon_Cosmos_3_Root 9
wait 70
press MemberTabs/Tab2
wait 2
settle
shot ${SHOTS:-$work}/chest_after_join.png
show /pressable
save
SCRIPT
)
[[ $out == */MemberTabs/Tab3* && $out != *MemberTabsWithoutChest* ]]
(($(points) >= 50))

# Another player whose chest could not be read on joining gets the tabs without the chest; the members' tab counts
# the club.
play other <<<"$club_camp" >/dev/null
out=$(play other <<SCRIPT
wait 5
$close_seven_day
sdk fail club-weekly_chest_init
press League
settle
$join_first_club
press MemberTabsWithoutChest/Tab1
wait 2
settle
shot ${SHOTS:-$work}/tabs_without_chest.png
show /pressable
SCRIPT
)
[[ $out == *MemberTabsWithoutChest/Tab2* && $out != */MemberTabs/* && $out != *Tab3* ]]
