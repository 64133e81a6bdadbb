# A new player's first ten minutes on a phone set to Korean: the game starts in Korean, and the player goes through the
# camp's lessons to the levels and through the first seven of them, pressing the buttons of the levels by their Korean
# texts: the challenge's win and the loot that the seventh level opens are left by theirs too. A picture is taken at
# each turn of the road and at each step of a level; TUMLINS_PICTURES keeps them.
set -u
drive=$1
work=$(mktemp -d)
trap 'end_game; rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}
mkdir -p "$pictures"
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/road.bash"
drive_options=(--locale ko_KR)

shots=0
picture() {
    ((++shots))
    play "shot $pictures/korean_$(printf %02d $shots)_$1.png"
}
new_turn() { picture "$1"; }

# As the shared entry, but the level's buttons are pressed by their Korean texts: an English text would not be found.
enter_level_in_korean() {
    play 'wait 4'
    look
    if has '/TutorUIPanel/VictoryChests"'; then
        play 'press TutorUIPanel/VictoryChests' 'wait 1' back 'wait 1' 'press ChooseLevel' 'wait 2'
    fi
    picture "map_$1"
    play "press Level$1" 'wait 1'
    picture "start_$1"
    if [[ $2 == *Challenge ]]; then
        play 'press 도전하기' 'wait 3' "expect /area $2" 'press 시작!' 'wait 6'
    else
        play 'press 플레이' 'wait 3' "expect /area $2"
    fi
    look
    # The day's double-reward tip, where no area of the day has shown it yet, opens as the level does, before its tip.
    if has UIPanel_DoublePackTip; then
        picture "double_tip_$1"
        play "$close_double_tip" 'wait 1'
        look
    fi
    picture "tip_$1"
    read_tips
    picture "board_$1"
}

# The shared exit presses the loot's and the win's buttons by their Korean texts.
done_text=완료 continue_text=받기
loot_shown() { picture "loot_$number" && loots=$((${loots:-0} + 1)); }
won_shown() { picture "won_$number" && wins=$((${wins:-0} + 1)); }

RANDOM=1
start "$work/data"
follow_the_road
picture levels_open
for lesson in SD_MysteryIsland SD_DragonEggs Tip_EvilFog SD_VorivStep1 SD_VorivStep2 Tome_Essence Tome_DeadLand \
    SD_TapBall SD_VorivStep3 Tip_TapCoin Tip_ItemStore Tome_TapEggNests Tip_DragonBook Tip_HomeLevelGoal Tip_AllAsleep; do
    grep -q "^$lesson" "$work/seen" || fail "$lesson was not taught, only $(xargs <"$work/seen")"
done

number=1
enter_level_in_korean 1 Level_1_1
play 'wait 0.5' 'press GuidedControl' 'wait 0.5' 'drag 0 2 2 2' 'wait 1' 'drag 5 3 4 2'
leave_won_level
number=2
enter_level_in_korean 2 Level_1_2
play 'drag 1 3 3 2' 'wait 2' 'drag 3 4 5 3' 'wait 1' 'drag 1 0 4 3'
leave_won_level
number=3
enter_level_in_korean 3 Level_1_3
win_the_statue_level
leave_won_level
# The challenge ends on a win panel of its own, and the seventh level is the first to open the loot.
for level in Level_1_4_Challenge Level_2_{1,2,3}; do
    enter_level_in_korean $((++number)) $level
    solve_level $level
    leave_won_level
done
((${wins:-0} == 1)) || fail "the challenge's win panel was shown ${wins:-0} times"
((${loots:-0} == 1)) || fail "the loot was shown ${loots:-0} times"
play 'wait 4'
picture map_after_levels
# The first loot brings the chest room's lesson over the map, which leads the player to the chest room in the camp.
look
has '/TutorUIPanel/VictoryChests"' || fail "the chest room's lesson did not follow the first loot"
play 'press TutorUIPanel/VictoryChests' 'wait 2'
picture chest_room
close_panels
picture camp
play 'press Settings' 'wait 1'
picture settings
play back 'wait 1'
stop
