# Sourced by the event play scripts: a folder that goes when the script ends, the driver on it, and a camp strong
# enough for the versus and score events.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "${BASH_SOURCE[0]}")/../second_level.bash"
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

# play DRIVER GAME NOW: one run of the game kept in $work/GAME, on the shared backend, at that time.
play() { "$1" --data-dir "$work/$2" --backend "$work/backend.db" --now "$3"; }
# drive DRIVER NOW: the same for the one game of a single-player script.
drive() { play "$1" game "$2"; }

# strong_camp DRIVER GAME NOW: wins the first level, then fills the camp with creatures.
strong_camp() {
    play "$1" "$2" "$3" <<<"$strong_camp_lines"
}

# to_versus: the lines that take the strong camp's first visit of a run, once its first level is won, past the popups
# that open by themselves (the first week's tasks, then the live event's island is announced, then the camp's welcome
# sale) to the versus panel.
to_versus() {
    printf '%s\n' "wait 8" "$close_seven_day" "$close_double_tip" "$close_christmas_tip" "$close_cycle_gift" "$close_step_packs" \
        "press TipNext" "wait 2" 'expect /panels ["Kivo/GeneralPackPanel"]' "back" "settle" \
        "press RightTopGrid/Competition" "wait 2"
}

# next_day_popups: the lines that close, on the strong camp's visit of the next day, the popups that open by themselves
# before the welcome sale: the first week's tasks, the day's tips and gifts, the crawl tower's entry and the packs.
next_day_popups() {
    printf '%s\n' "wait 8" "$close_seven_day" "$close_double_tip" "$close_christmas_tip" "$close_cycle_gift" \
        "$close_cycle_gift_special" "$close_crawl_tower" "$close_step_packs" "$close_push_packs"
}

# buy_vault_cards: the lines that open the score event's vault, take its free first card, pass the newbie event's
# lesson that waited behind the popups and comes up after the reward, and buy the second card for 60 gems.
buy_vault_cards() {
    printf '%s\n' "open Kivo/UIPanel_ScoreActivity" "wait 2" "press Card0/Card/buyBtn" "wait 2" \
        "press UIPanel_RewardsPanel/BgMaskContainer/BgMask" "wait 2" "press TipNext" "wait 1" \
        "open Kivo/UIPanel_ScoreActivity" "wait 2" "press Card1/Card/buyBtn" "wait 1" "press Confirm" "wait 2" \
        "press UIPanel_RewardsPanel/BgMaskContainer/BgMask" "wait 2"
}

# start_match DRIVER: the strong camp's first visit of the versus panel, past its two pages of explanation, searches
# until a rival is found, and closes the panel.
start_match() {
    drive "$1" 2026-12-29T10:05:00Z <<END
$(to_versus)
press tipMaskBtn
press tipMaskBtn
press btn_StartSearch
wait 40
press Close
wait 1
END
}

# make_match_objects [LINE...]: the lines of the next visit, which pass its popups (the welcome sale opens again),
# stop the Tumlins' own work (busy ones would harvest the match's objects while they are gathered), run the LINEs,
# and make each task's object of the open match by merging three of the object that merges into it, on land cleared
# for them, one more than the task asks: a Tumlin that was already on its way to one of them when the work stopped
# still harvests it.
make_match_objects() {
    local tasks task name count source
    printf '%s\n' "wait 8" "$close_seven_day" "$close_step_packs" "press TipNext" "wait 1" \
        'expect /panels ["Kivo/GeneralPackPanel"]' "back" "settle" "press Settings" "wait 1" "press CampAutonomy" \
        "wait 0.5" "back" "settle" "$@" "clear" "heal"
    tasks=$(sqlite3 "$work/backend.db" "SELECT tasks FROM versus_matches WHERE ended = 0")
    for task in $(grep -o '"[^"]*"' <<<"$tasks" | tr -d '"'); do
        name=${task%,*}
        count=${task#*,}
        source=$(grep -m1 ",$name," "$repo/content/tables/Combos.csv" | cut -d, -f1)
        printf '%s\n' "fill $source $(((count + 1) * 3))" "merge-all $source 3" "wait 4"
    done
}
