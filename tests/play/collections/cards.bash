# Sourced by the card album's play scripts: the first level won from a new camp (first_level.bash), and the lines that
# make the camp strong enough for the album, set tomorrow's daily goal to pay card packs and open them, and the lines
# that run a command of the developer console, which reaches the card module's own panels.
. "$(dirname "${BASH_SOURCE[0]}")/../first_level.bash"

# Tomorrow's only daily goal is three merges for that many packs of that name.
pack_goal() {
    echo "sdk remote daily_goals_v2 [{\"GoalID\":\"Daily_CardPack\",\"Difficulty\":1,\"Objective_Type\":\"Match\",\"Target_Category\":\"ANY\",\"Count\":3,\"Reward\":\"$1,$2\",\"Desc\":\"Daily/CardPack\",\"Icon\":\"$1\"}]
sdk remote daily_goals_override_v2 {\"Difficult_Count\":[1,0,0],\"Goals\":[]}
away 86400
wait 3"
}

strong_camp='fill Dragon_Grass_3_Root 6
wait 3
fill PlainGrass 12
merge-all PlainGrass 3
wait 3'

# Opens that many packs of that many cards, flipping each card.
open_packs() {
    for _ in $(seq "$1"); do
        echo "press BgMask"
        echo "wait 1"
        for card in $(seq 0 $(($2 - 1))); do echo "press Card$card/Tap"; done
        echo "wait 1.5"
        echo "press Continue"
        echo "wait 1"
    done
}

# The daily goal's claim from its HUD entry, and before it the merges that it asks for.
claim_goal='press DailyTask
wait 2
press Claim
wait 2'
merge_for_goal="fill PlainGrass 9
merge-all PlainGrass 3
wait 3
clear
$claim_goal"

# console LINE: the line run in the developer console, which opens and closes around it, with the time the card
# module's panels take to come and go.
console() {
    printf 'key backquote\nwait 1.2\ntype "%s"\nkey return\nwait 1\nkey backquote\nwait 1.5\n' "$1"
}

panels() { grep -o '"panels": *\[[^]]*\]' <<<"$1" || true; }

# A value of the last state line, by a Python expression over it, such as album["owned"].
album_value() {
    tail -1 <<<"$1" | python3 -c "import json, sys; s = json.load(sys.stdin); album = s['collections']['album']; print($2)"
}
