# Sourced by the event play scripts: a folder that goes when the script ends, the driver on it, and a camp strong
# enough for the versus and score events.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

# play DRIVER GAME NOW: one run of the game kept in $work/GAME, on the shared backend, at that time.
play() { "$1" --data-dir "$work/$2" --backend "$work/backend.db" --now "$3"; }
# drive DRIVER NOW: the same for the one game of a single-player script.
drive() { play "$1" game "$2"; }

# strong_camp DRIVER GAME NOW: wins the first level, then fills the camp with creatures.
strong_camp() {
    play "$1" "$2" "$3" <<'END'
skip-tutorial
enter Level_1_2
press ToWinPanel/Card
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30
settle
enter Level_Home
unfog
fill Dragon_Grass_3_Root 12
wait 10
END
}

# to_versus: the lines that take the strong camp's first visit of a run, once its first level is won, past the popups
# that open by themselves (the first week's tasks, then the live event's island is announced, then the camp's welcome
# sale) to the versus panel.
to_versus() {
    printf '%s\n' "wait 8" "$close_seven_day" "$close_double_tip" "$close_christmas_tip" "$close_cycle_gift" "$close_step_packs" \
        "press TipNext" "wait 2" 'expect /panels ["Kivo/GeneralPackPanel"]' "back" "settle" \
        "press RightTopGrid/Competition" "wait 2"
}

# buy_vault_cards: the lines that open the score event's vault, take its free first card, pass the newbie event's
# lesson that waited behind the popups and comes up after the reward, and buy the second card for 60 gems.
buy_vault_cards() {
    printf '%s\n' "open Kivo/UIPanel_ScoreActivity" "wait 2" "press Card0/Card/buyBtn" "wait 2" \
        "press UIPanel_RewardsPanel/BgMaskContainer/BgMask" "wait 2" "press TipNext" "wait 1" \
        "open Kivo/UIPanel_ScoreActivity" "wait 2" "press Card1/Card/buyBtn" "wait 1" "press Confirm" "wait 2" \
        "press UIPanel_RewardsPanel/BgMaskContainer/BgMask" "wait 2"
}
