# Two games on one backend that search for a rival at the same time are matched with each other, not with the
# population.
. "$(dirname "$0")/strong_camp.bash"
. "$(dirname "$0")/../camp_popups.bash"

for game in ada bo; do
    strong_camp "$1" $game 2026-12-29T09:00:00Z
done

search() {
    play "$1" "$2" 2026-12-29T10:00:00Z <<END
$(to_versus)
press tipMaskBtn
press tipMaskBtn
press btn_StartSearch
wait $3
END
}
# The first asks once and stops before a second request would give it a simulated rival; the second finds it.
search "$1" ada 12
search "$1" bo 25
pairs=$(sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM versus_matches WHERE opponent NOT LIKE 'npc_%'")
if [[ $pairs != 1 ]]; then
    echo "The two searching games were not matched with each other ($pairs)."
    sqlite3 "$work/backend.db" "SELECT id, players, opponent FROM versus_matches"
    exit 1
fi
# Back in the game, the first finds the match that the other's request made.
play "$1" ada 2026-12-29T10:02:00Z <<END
wait 8
$close_seven_day
$close_step_packs
# The live event's island is announced first, then the camp's welcome sale opens by itself at the first visit after
# the first level.
$close_island_and_sale
press RightTopGrid/Competition
wait 2
press btn_Skip
END
