# A match's result left by the back key is answered as its Rest button answers it: no search for the next match goes
# on by itself, so that no rival is found minutes later and no versus panel opens over whatever the player does then.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-29T10:00:00Z

drive "$1" 2026-12-29T10:05:00Z <<END
$(to_versus)
press tipMaskBtn
press tipMaskBtn
press btn_StartSearch
wait 40
press Close
wait 1
END

tasks=$(sqlite3 "$work/backend.db" "SELECT tasks FROM versus_matches WHERE ended = 0")
script="wait 8
$close_seven_day
$close_step_packs
press TipNext
wait 1
expect /panels [\"Kivo/GeneralPackPanel\"]
back
settle
press Settings
wait 1
press CampAutonomy
wait 0.5
back
settle
clear
heal"
for task in $(grep -o '"[^"]*"' <<<"$tasks" | tr -d '"'); do
    name=${task%,*}
    count=${task#*,}
    source=$(grep -m1 ",$name," "$repo/content/tables/Combos.csv" | cut -d, -f1)
    script+="
fill $source $((count * 3))
merge-all $source 3
wait 4"
done
script+="
wait 10
expect /panels/0 Kivo/Competition/UIPanel_CompetitionVictory
back
wait 2
back
wait 300
show /panels"
panels=$(drive "$1" 2026-12-29T10:07:00Z <<<"$script" | tail -1)
matches=$(sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM versus_matches")
if [[ $matches != 1 || $panels == *CompetitionPanel* ]]; then
    echo "After the result was left by the back key, $matches matches were played and these panels open: $panels"
    exit 1
fi
