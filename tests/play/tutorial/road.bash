# Sourced by the scripts of a new player's road: the moves of a player who does what the game shows, with playing
# commands only. The script sets drive (the driver), work (a scratch folder) and may set drive_options (such as the
# device's language), and defines new_turn TURN, which is called the first time the road comes to each of its turns (the turns seen are
# listed in $work/seen).
state=
drive_options=()
start() { coproc game { "$drive" ${drive_options[@]+"${drive_options[@]}"} --data-dir "$1"; }; running=$game_PID; }
play() { printf '%s\n' "$@" >&"${game[1]}"; }
look() { play state; read -r state <&"${game[0]}" || fail "the game stopped"; }
stop() {
    exec {game[1]}>&-
    wait "$running" || { running= && fail "the game reported errors"; }
    running=
}
# For the script's exit: a game left running when the script fails is let go of before its folder is removed, which it
# would otherwise go on saving into, and fail to.
end_game() {
    [[ ${running:-} ]] || return 0
    [[ ${game[1]:-} ]] && exec {game[1]}>&-
    wait "$running"
    running=
} 2>/dev/null
fail() { echo "$1 (from ${origin:-the start}): ${state%%\"fogged*}"; exit 1; }
has() { [[ $state == *"$1"* ]]; }
# Whether a panel is up other than the follow arrow, which points the way and which the back key leaves standing.
panels_up() {
    local panels=${state#*\"panels\":\[}
    panels=${panels%%\]*} panels=${panels//\"Kivo\/FollowArrow\"/} panels=${panels//,/}
    [[ $panels ]]
}
tutorial() { [[ $state =~ \"tutorial\":\"([A-Za-z_0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }
power() { [[ $state =~ \"power\":([0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }
gems() { [[ $state =~ \"gems\":([0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }
# The cells of the living (false) or withered (true) objects of a name, one "X Y" a line.
cells() { grep -oE "\"name\":\"$1\",\"cell\":\[[0-9]+,[0-9]+\],\"dead\":$2" <<<"$state" | sed -E 's/.*\[(.*),(.*)\].*/\1 \2/'; }
first() { cells "$1" false | head -1; }

# Drags one egg onto another. Two on one cell push each other aside, and so the heap grows until it merges.
gather() {
    local eggs
    mapfile -t eggs < <(cells "$1" false)
    ((${#eggs[@]} >= 3)) || return 1
    play "drag ${eggs[RANDOM % ${#eggs[@]}]} ${eggs[0]}"
}

follow_tutorial() {
    case $1 in
    SD_DragonEggs) play 'drag 6 25 7 25' ;;
    Tip_EvilFog) play 'tap 5 28' ;;
    SD_VorivStep1) play 'drag 6 26 6 27' ;;
    SD_VorivStep2) play 'drag 6 27 6 28' ;;
    SD_VorivStep3) play 'drag 4 28 4 29' ;;
    Tome_Essence) play "doubletap $(first Dreamflower_2)" ;;
    SD_TapBall) [[ $(first Life_Orb_1_Root) ]] && play "tap $(first Life_Orb_1_Root)" ;;
    Tip_TapCoin) [[ $(first Magic_Coin_1_Root) ]] && play "tap $(first Magic_Coin_1_Root)" ;;
    Tome_TapEggNests) play "tap $(first '[A-Za-z_]*Nest_Tutorial')" ;;
    esac
}

play_freely() {
    local fog tappable
    for fog in 'A0 1 5 28' 'A 2 9 28' 'B 3 5 31' 'C 6 14 23'; do
        set -- $fog
        has "\"$1\":true" && (($(power) >= $2)) && play "tap $3 $4" 'wait 2' && return
    done
    tappable=$(first '(Life_Essence_Root|Life_Orb_[0-9]_Root|[A-Za-z_]*Nest_Tutorial)')
    [[ $tappable ]] && play "tap $tappable" 'wait 2' && return
    gather Dragon_Grass_0 || gather Dragon_Crimson_0 || gather Dragon_Treant_0 || gather PlainGrass ||
        gather Dreamflower_1 || play 'wait 5'
}

move() {
    if has '/TipNext"'; then
        play 'press TipNext'
    elif [[ $state =~ TutorUIPanel/([A-Za-z]+) ]]; then
        play "press TutorUIPanel/${BASH_REMATCH[1]}"
    elif [[ $(tutorial) ]]; then
        follow_tutorial "$(tutorial)"
    elif panels_up; then
        play back
    elif has '/ChooseLevel"'; then
        play 'press ChooseLevel'
    else
        play_freely
    fi
    play 'wait 1.5'
}

# The first run marks each new turn of the road. A restarted one ends at the next fog cleared. The tips seen on the
# way are listed in $work/tips.
follow_the_road() {
    local turn moves fog tips
    look
    fog=${state#*\"fogged\"} fog=${fog%%\}*}
    for ((moves = 0; moves < 400; ++moves)); do
        look
        tips=${state#*\"tips\":\[} tips=${tips%%\]*}
        grep -oE '"[^"]+"' <<<"$tips" | tr -d '"' >>"$work/tips"
        has UIPanel_ChooseLevel && return
        [[ ${origin:-} ]] && ! has "$fog" && return
        turn=$(tutorial)$(has '/TipNext"' && echo -tip)
        if [[ ! ${origin:-} && $(tutorial) ]] && ! grep -qxF "$turn" "$work/seen" 2>/dev/null; then
            echo "$turn" >>"$work/seen"
            new_turn "$turn"
        fi
        move
    done
    fail "the levels never opened"
}

read_tips() {
    look
    while has '/TipNext"'; do
        play 'press TipNext' 'wait 0.5'
        look
    done
}

enter_level() {
    play 'wait 4'
    look
    # The first camp after the rewards open points at the chest room, over the map of the levels.
    # The day's pushed packs, held back by the map and the lessons until then, open as the chest room closes.
    if has '/TutorUIPanel/VictoryChests"'; then
        play 'press TutorUIPanel/VictoryChests' 'wait 1' back 'wait 1'
        close_panels
        play 'press ChooseLevel' 'wait 2'
    fi
    play "press Level$1" 'wait 1' 'press Play' 'wait 3' "expect /area $2"
    look
    # The day's double-reward tip, where no area of the day has shown it yet, opens as the level does, before its tip.
    if has UIPanel_DoublePackTip; then
        play "$close_double_tip" 'wait 1'
        look
    fi
    if [[ $2 == *Challenge ]]; then
        play 'press Start' 'wait 6'
    elif [[ $(level_column $2 'Level Start Tip') ]] && ! has '/TipNext"'; then
        fail "level $1 did not open with its tip"
    fi
    read_tips
}

# A column of a level's row in the table of levels.
level_column() {
    awk -F, -v level="$1" -v name="$2" 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == name) column = i }
        $1 == level { print $column }' "$(dirname "$0")/../../../content/tables/Levels/chapters.csv"
}
energy_cost() { level_column "$1" 'Energy Cost'; }

# Backs out of whatever the game has opened by itself, such as a new day's offers.
close_panels() {
    local tries
    for ((tries = 0; tries < 12; ++tries)); do
        look
        panels_up || return
        if has '/TipNext"'; then play 'press TipNext'; else play back; fi
        play 'wait 1'
    done
    fail "the camp's panels never closed"
}

wait_for_energy() {
    local hours
    for ((hours = 0; hours < 12; ++hours)); do
        look
        [[ $state =~ \"energy\":([0-9]+) ]] && ((BASH_REMATCH[1] >= $1)) && return
        play 'away 1800' 'wait 2'
        close_panels
    done
    fail "the energy for $1 never came back"
}

# Makes the moves of the level's own script.
solve_level() {
    local move
    while read -r move; do
        read_tips
        ((number > 10)) && close_panels
        play "$move"
    done < <(grep -E '^(merge-all|tap-each|doubletap-each|bring|wait) ' "$(dirname "$0")/../levels/$1.play")
}

# A level's own script makes the moves of its own run; where the drops fell otherwise, the player goes on merging
# what can be merged, each kind in turn from the lower ones, and tapping Glimmers, until the level is won.
finish_level() {
    local rounds counts kind kinds
    for ((rounds = 0; rounds < 30; ++rounds)); do
        play 'wait 2'
        read_tips
        close_panels
        has '"level_state":"Playing"' || return 0
        counts=${state#*\"counts\":\{} counts=${counts%%\}*}
        mapfile -t kinds < <(grep -oE '"[A-Za-z_0-9]+":([3-9]|[1-9][0-9]+)' <<<"$counts" | cut -d'"' -f2 | sort -t_ -k2n)
        kind=${kinds[rounds % (${#kinds[@]} + 1)]:-}
        [[ $kind == Fallen_Star_* ]] && kind=
        [[ $(first 'Life_(Essence|Orb_[0-9])_Root') ]] && play "tap $(first 'Life_(Essence|Orb_[0-9])_Root')" 'wait 2'
        # Five make two: the player merges five where there are five.
        [[ $kind ]] && play "merge-all $kind $(($(grep -oE "\"$kind\":[0-9]+" <<<"$counts" | cut -d: -f2) >= 5 ? 5 : 3))"
        play 'wait 3'
    done
}

# The texts of the buttons that close a won level's loot and its win panel, in the game's language; a script that
# takes pictures of the two redefines loot_shown and won_shown.
done_text=Done continue_text=Continue
loot_shown() { :; }
won_shown() { :; }
leave_won_level() {
    local taps
    for ((taps = 0; taps < 40; ++taps)); do
        play 'wait 1'
        read_tips
        if has '"area":"Level_Home"'; then
            return
        elif has '/Footer/Done"'; then
            loot_shown
            # The first item of the first levels' loot is free; later ones may cost gems, and the player takes none.
            ((number <= 10)) && play 'press Item0' 'wait 1'
            play "press $done_text"
        elif has '/Continue"'; then
            won_shown
            play "press $continue_text"
        elif has '"tally":"WaitForContinueTap"'; then
            play 'touch 640 600'
        fi
    done
    fail "level $number did not end"
}

# The third level: its broken statue's three pieces are gathered, and the flowers give what the level asks for.
win_the_statue_level() {
    local moves
    play 'drag 0 3 3 2' 'wait 3'
    for ((moves = 0; moves < 60; ++moves)); do
        read_tips
        has '"level_state":"Playing"' || break
        if (($(cells ElderStatue_Broken_Root false | wc -l) == 3)); then
            gather ElderStatue_Broken_Root
        elif [[ $(first 'Life_(Essence|Orb_[0-9])_Root') ]]; then
            play "tap $(first 'Life_(Essence|Orb_[0-9])_Root')"
        else
            play "doubletap $(first Dreamflower_3)" 'wait 6'
        fi
        play 'wait 3'
    done
}
