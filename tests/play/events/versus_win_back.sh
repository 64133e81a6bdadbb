# A match's result left by the back key is answered as its Rest button answers it: no search for the next match goes
# on by itself, so that no rival is found minutes later and no versus panel opens over whatever the player does then.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"
strong_camp "$1" game 2026-12-29T10:00:00Z

start_match "$1"
script=$(make_match_objects)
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
