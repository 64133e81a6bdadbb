# A new player does what the game shows, with playing commands only: through the camp's tutorials to the levels, and
# through the first ten of those, whose loot must be in the camp after a restart, then through every other level. Then the game is started again from
# every point of the camp's road, as after a crash there: the lesson of that point comes back, and the same player must
# still get on: to the next patch of fog, or to the levels.
set -u
drive=$1
work=$(mktemp -d)
trap 'end_game; rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/road.bash"

# The first run keeps a copy of the saves at each new turn of the road, as a pause leaves them.
new_turn() {
    play save
    look
    cp -r "$work/data" "$work/turns/$1"
}

RANDOM=1
mkdir "$work/turns"
start "$work/data"
follow_the_road
for lesson in SD_MysteryIsland SD_DragonEggs Tip_EvilFog SD_VorivStep1 SD_VorivStep2 Tome_Essence Tome_DeadLand \
    SD_TapBall SD_VorivStep3 Tip_TapCoin Tip_ItemStore Tome_TapEggNests Tip_DragonBook Tip_HomeLevelGoal Tip_AllAsleep; do
    grep -q "^$lesson" "$work/seen" || fail "$lesson was not taught, only $(xargs <"$work/seen")"
done
# Discoveries held back by a lesson each show in turn, the Ember egg's among them.
for kind in 'Mossy' 'Glimmer Drop' 'Ember Egg' 'Acorn Sprout'; do
    grep -qxF "Discovered: $kind" "$work/tips" || fail "\"Discovered: $kind\" was not seen, only $(sort -u "$work/tips" | xargs -d '\n')"
done

enter_level 1 Level_1_1
play 'wait 0.5' 'press GuidedControl' 'wait 0.5' 'drag 0 2 2 2' 'wait 1' 'drag 5 3 4 2'
leave_won_level
enter_level 2 Level_1_2
play 'drag 1 3 3 2' 'wait 2' 'drag 3 4 5 3' 'wait 1' 'drag 1 0 4 3'
leave_won_level
enter_level 3 Level_1_3
win_the_statue_level
leave_won_level
number=3
for level in Level_1_4_Challenge Level_2_{1,2,3} Level_2_4_Challenge Level_2_{5,6}; do
    enter_level $((++number)) $level
    solve_level $level
    leave_won_level
done
play 'wait 4' back 'wait 3'
stop

start "$work/data"
play 'wait 3' "$close_seven_day" "$close_push_packs" 'expect /counts/Loot_Orb_1_Root 5' 'expect /balances/energy 5'
# The rest of the levels, each reached through the map and won with its own script's moves. The player waits for the
# energy that a level costs, as anyone without gems would.
number=10
look
gems_before=$(gems)
for level in Level_2_{7,8} Level_3_{1..9} Level_4_{1..9}; do
    close_panels
    wait_for_energy "$(energy_cost $level)"
    play 'press ChooseLevel' 'wait 3'
    enter_level $((++number)) $level
    has '/ToWinPanel/Card"' && play 'press ToWinPanel/Card' 'wait 1'
    solve_level $level
    finish_level
    leave_won_level
    (($(gems) >= gems_before)) || fail "gems were spent on $level"
done
play 'wait 4' back 'wait 3'
stop

# Each lesson comes back where the game was left in it, its note first.
for origin in "$work"/turns/*; do
    start "$origin"
    play 'wait 6'
    look
    lesson=$(basename "$origin")
    [[ $(tutorial) == "${lesson%-tip}" ]] || fail "the game left in ${lesson%-tip} came back with \"$(tutorial)\""
    follow_the_road
    stop
done
