# Sourced by the club scripts, which get the driver's path as $1: a folder that goes when the script ends, play
# [FOLDER], which runs the driver on that data folder in it (me when none is named) against the one backend file there,
# the lines of camp_popups.bash, and the lines that make a camp for clubs, open its clubs and join one.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../camp_popups.bash"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS:-$work}

play() { "$drive" --data-dir "$work/${1:-me}" --backend "$work/backend.db"; }

# A new camp with the power that the clubs ask for, saved.
club_camp=$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Treant_1_Root 8 22\nwait 2\nsave'
# A later run of that camp: the first week's tasks close, and the league button opens the clubs' finder.
to_clubs="wait 5
$close_seven_day
press League
settle"
# The same, for a member of a club: the club's page opens on its members' tab.
to_members="$to_clubs
press MemberTabs/Tab1
wait 2
settle"
# From the finder: join the first club it lists and close the greeting.
join_first_club="press View
settle
press Join
wait 2
settle
press Okay
settle"
