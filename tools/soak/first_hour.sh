#!/usr/bin/env bash
# A new player's first hour in a real window: ./play.sh under Xvfb at 1280x720 on a fresh data folder, driven with
# xdotool by slow real drags, clicks, double clicks and the Escape key, as a player who does what the game shows.
# The camp's lessons from the welcome to the map of the levels (the eggs, the fog, sprouts, buds, the dreamflower,
# withered land and its glimmers, the Ember egg, the second fog, the coin, the shop with a double click on a buy,
# the nest, the Tumlin Book and its Merge 5, the daily chest, the fourth fog, the camp goals, nap time); levels 1 to 6
# chosen on the map and won with the moves of their own scripts, first made by the driver on a copy of the camp (and
# again from the window's own save wherever what a merge dropped lies elsewhere in the window); back in the camp the
# first week's gift, the shop (another double click), the settings scrolled; then a close and a restart, and the HUD
# at 4:3, 16:9, 21:9 and the smallest window; then the next mornings on the game's clock, each with what opens by
# itself, the HUD's entries and the day's chest. The window is closed and opened again after each stage of the road, and
# what it saved must come back the same. Each lesson is waited for by what the game shows (its note, its hand) and says
# (the lesson's end and the fog opened, in its analytics.log), so that a busy machine's slow frames do not leave the
# script ahead of the game. Every step leaves a picture.
# Not one of the tests: it takes some forty minutes, and the lessons set the camera where the moves are made, but what
# Tumlins drop and where they walk differ from run to run, so a move of the free play between lessons may miss and
# leave the next lesson to come later. Look at the pictures.
#   tools/soak/first_hour.sh [FOLDER]
# FOLDER (a new one under /tmp without it) keeps the pictures (NN-name.png), the game's files and report.txt: the
# lessons not reached, the levels not won and the logged errors. The exit status is 1 when the report lists a fault.
# FIRST_HOUR_DISPLAY (such as :78) is the X display to use, a free one without it. FIRST_HOUR_FROM=STAGE (one of the
# stages listed at the end) plays on from that stage with the data folder that an earlier run kept before it
# (FOLDER/before-STAGE, or FIRST_HOUR_CAMP), on a clock that goes on from when that folder was kept. A stop of the run
# closes the window first, as its close button does, so that the game saves. FIRST_HOUR_EVERY_MOVE=1 pictures the
# window after each move of a level; FIRST_HOUR_LEVEL=N, with FIRST_HOUR_FROM=levels, starts at the Nth level. For
# tests of this script only:
# FIRST_HOUR_LOSE="N[:SECONDS]..." loses those levels on purpose the first time (no moves after the first drag in it,
# SECONDS later), which are then left and played again; FIRST_HOUR_REPLAN="N..." has those levels played again from
# their save at the second drag; FIRST_HOUR_DROP_REPLAN=N drops level N's first play from its save, for the window to
# play on with its own moves.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/soak/window.bash"
if [[ -z ${IN_XVFB:-} ]]; then
    display=${FIRST_HOUR_DISPLAY:-}
    IN_XVFB=1 in_x_server "${display#:}" 1680x1050x24 bash "$0" "$@"
    exit
fi
out=${1:-$(mktemp -d)}
mkdir -p "$out"
out=$(realpath "$out")
data=$out/data report=$out/report.txt
rm -rf "$data"
mkdir -p "$out/finding"
: >"$report"
: >"$out/figures.txt"
"$root/tools/build.sh" release tumlins tumlins-drive >/dev/null || exit 1
note() { echo "$*" | tee -a "$report"; }
# The clock of the window's game and of the driver: the computer's, or, for a run that plays on from a stage that an
# earlier run kept, that clock moved back to when the camp was kept, so that the camp goes on as it was left, as a
# player's does who comes back at once: the Tumlins of nap time still asleep, whose lesson leads to the map.
clock_shift=0
clock() { date -u -d "@$(($(date +%s) + clock_shift))" +%FT%TZ; }

# --- The window -----------------------------------------------------------------------------------------------------

shot_number=0
picture() {
    printf -v name '%03d-%s' $((++shot_number)) "$1"
    import -window "$window" "$out/$name.png"
}
# Whether a lesson's note stands at the bottom of the window: the white strip along its lower edge.
note_showing() {
    local mean
    mean=$(import -window "$window" -crop 240x14+700+678 +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
    awk -v mean="${mean:-0}" 'BEGIN { exit !(mean > 0.99) }'
}
# The words of the note that shows, as a signature of their pixels: another page has others.
note_words() { import -window "$window" -crop 600x110+470+515 +repage -format '%#' info: 2>/dev/null; }
# Waits until a lesson's note shows, for up to SECONDS: the one that comes once what the lesson asked for is done,
# such as a harvest, which takes longer when the Tumlin walks from farther away, or the game's frames come slowly on a
# busy machine. False when none showed.
await_note() {
    local until=$((SECONDS + $1))
    until note_showing; do
        ((SECONDS < until)) || return 1
        sleep 0.5
    done
    # A note slides in: its words are read once they stand still.
    local words last= tries
    for ((tries = 0; tries < 10; ++tries)); do
        words=$(note_words)
        [[ $words == "$last" ]] && break
        last=$words
        sleep 0.4
    done
    return 0
}
# The round button at the lower right of a lesson's note: its next page, or its end. It waits until the page has
# turned or the note has gone, however slowly the frames come, and presses once more if the first press was lost.
next_page() {
    note_showing || return 0
    local before tries
    before=$(note_words)
    xdotool mousemove --window "$window" 1058 669 sleep 0.15 click 1
    for ((tries = 0; tries < 60; ++tries)); do
        sleep 0.5
        if ! note_showing; then
            sleep 0.5
            return 0
        fi
        [[ $(note_words) != "$before" ]] && await_note 1 && return 0
        ((tries == 24)) && xdotool mousemove --window "$window" 1058 669 sleep 0.15 click 1
    done
    note "the note's page did not turn by $((shot_number + 1))"
}
# What the window's game says: each lesson of the camp's road that it ends it reports to its analytics, written to
# analytics.log in the data folder as they come, by which the script knows how far the game has got, whatever the load.
lesson_done() {
    grep -sqE "trackRetentionStep \[[0-9]+,\"$1\"\]" "$data/analytics.log" "$data/analytics.log.old"
}
# Waits until the lesson has ended, for up to SECONDS (60 without them), reading the notes that come up meanwhile;
# false when it has not, noted in the report when QUIET is not given.
await_lesson() {
    local until=$((SECONDS + ${2:-60}))
    until lesson_done "$1"; do
        if ((SECONDS >= until)); then
            [[ ${3:-} ]] || note "the lesson $1 had not ended by $((shot_number + 1))"
            return 1
        fi
        sleep 0.5
    done
}
# The patches of fog that the window's game has opened, as it reports them.
fogs_opened() { cat "$data/analytics.log.old" "$data/analytics.log" 2>/dev/null | grep -c '"unlock_land","label,' || true; }
await_fog() {
    local until=$((SECONDS + ${2:-60}))
    while (($(fogs_opened) < $1)); do
        ((SECONDS < until)) || return 1
        sleep 0.5
    done
}
# Waits for a lesson's hand, or what a lesson points at, to show (within SECONDS); false when none did.
await_hand() {
    local until=$((SECONDS + $1))
    until [[ $(finder "${2:-hand}" "$(now)") ]]; do
        ((SECONDS < until)) || return 1
        sleep 0.5
    done
}
# Whether a red round close button stands at X Y, such as an offer's.
close_button_at() {
    local red
    red=$(import -window "$window" -crop 40x40+$(($1 - 20))+$(($2 - 20)) +repage png:- 2>/dev/null |
        convert - -fx 'r > 0.75 && g < 0.45 && b < 0.45' -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
    awk -v red="${red:-0}" 'BEGIN { exit !(red > 0.25) }'
}
# A player reads what comes up before going on: the notes that a lesson, or the game, opened meanwhile.
read_notes() {
    local pages
    for ((pages = 0; pages < 6; ++pages)); do
        note_showing || return 0
        picture note
        next_page
    done
}
click() {
    read_notes
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.15 click 1
}
double_click() {
    read_notes
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.15 click --repeat 2 --delay 120 1
}
back() { xdotool key --window "$window" Escape; }
# A drag as a hand makes it: pressed, moved in small steps over about a second, held still, let go.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4
    read_notes
    xdotool mousemove --window "$window" "$x1" "$y1" sleep 0.2 mousedown 1
    glide "$window" "$x1" "$y1" "$x2" "$y2"
    sleep 0.4
    xdotool mouseup 1
}
# An object taken up, carried off and set down again where it stood, which makes it merge with its like beside it.
nudge() {
    local step
    read_notes
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousedown 1
    for step in 1 2 3 4 5 6 7 8 7 6 5 4 3 2 1 0; do
        xdotool mousemove --window "$window" $(($1 + 10 * step)) "$2" sleep 0.05
    done
    sleep 0.4
    xdotool mouseup 1
}
taps() {
    local point
    for point; do
        click $point
        sleep 1.2
    done
}

# --- Finding things in the window's pictures (tools/soak/find_on_screen.py) -----------------------------------------

finder() { python3 "$root/tools/soak/find_on_screen.py" "$@"; }
# The window as it is now, to look for things in.
now() {
    import -window "$window" "$out/finding/now.png"
    echo "$out/finding/now.png"
}
press_at() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.15 click 1; }
# Taps what the lesson points at, with its hand or its arrow, once one shows (within SECONDS); when none did, the
# place X Y where it stands when the lesson leaves the camera as it usually does, or nothing (false).
tap_pointer() {
    local tries point
    read_notes
    for ((tries = 0; tries < ${1:-8}; ++tries)); do
        point=$(finder pointer "$(now)")
        if [[ $point ]]; then
            press_at ${point% *}
            return 0
        fi
        sleep 1
    done
    if (($# == 3)); then
        press_at "$2" "$3"
        return 0
    fi
    note "nothing was pointed at by $((shot_number + 1))"
    return 1
}
# The drag that a lesson's hand shows as it travels from what to move to where, seen in pictures over two seconds, its
# start told by what lies there (a kind of find_on_screen.py, or none); nothing when no hand shows one.
hand_travel() {
    local shot
    for shot in 0 1 2 3 4 5 6 7 8 9; do
        import -window "$window" "$out/finding/travel-$shot.png"
        sleep 0.15
    done
    finder "travel${1:+:$1}" "$out"/finding/travel-?.png
}
# Makes the drag that a lesson's hand shows; where the hand still shows it after, it was made the wrong way round and
# is made the other way. False when no hand showed one.
drag_pointer() {
    local tries path again
    read_notes
    for ((tries = 0; tries < 5; ++tries)); do
        path=$(hand_travel "${1:-}")
        if [[ $path && $path != "${path% * *} ${path% * *}" ]]; then
            drag $path
            sleep 3
            again=$(hand_travel "${1:-}")
            if [[ $again && $again != "${again% * *} ${again% * *}" ]] && near "$again" "$path"; then
                set -- $path
                drag "$3" "$4" "$1" "$2"
            fi
            return 0
        fi
        sleep 1
    done
    note "no hand showed a drag by $((shot_number + 1))"
    return 1
}
# Whether two drags "X Y X2 Y2" join the same two places, either way round, within a few pixels.
near() {
    awk -v a="$1" -v b="$2" 'BEGIN {
        split(a, p); split(b, q)
        same = 1; swapped = 1
        for (i = 1; i <= 4; ++i) {
            d = p[i] - q[i]; if (d * d > 400) same = 0
            j = i <= 2 ? i + 2 : i - 2
            d = p[i] - q[j]; if (d * d > 400) swapped = 0
        }
        exit !(same || swapped)
    }'
}
# Taps each glimmer drop and orb in view, and again those that the taps bring, for up to ROUNDS rounds.
tap_drops() {
    local rounds drop drops
    for ((rounds = 0; rounds < ${1:-4}; ++rounds)); do
        read_notes
        mapfile -t drops < <(finder drops "$(now)")
        ((${#drops[@]})) || return 0
        for drop in "${drops[@]}"; do
            press_at ${drop% *}
            sleep 1.2
        done
        sleep 1.5
    done
}
# Brings the eggs of a kind in view (find_on_screen.py's eggs, acorns) together, each onto the first, until they merge.
gather() {
    local eggs egg
    read_notes
    mapfile -t eggs < <(finder "$1" "$(now)")
    ((${#eggs[@]} >= 2)) || {
        note "fewer than two $1 were seen by $((shot_number + 1))"
        return 1
    }
    for egg in "${eggs[@]:1}"; do
        drag ${egg% *} ${eggs[0]% *}
        sleep 2
    done
}

close_window() {
    ask_window_to_close "$window"
    timeout 60 bash -c "while kill -0 $game 2>/dev/null; do sleep 0.5; done" || {
        note "the window did not close"
        kill -9 "$game"
    }
}
# A stop of the run, sent to the script alone or to its whole process group (which the window's game stands in too,
# and the X server does not): the window is closed as its close button closes it, so that the game quits and saves
# before the X server ends.
stop_run() {
    # A second stop, such as the one that the X server's shell passes on, waits for the first.
    trap '' TERM INT HUP
    if [[ ${game:-} ]] && kill -0 "$game" 2>/dev/null; then
        note "the run was stopped: its window is closed"
        # A game stopped with the script is closing its window already.
        close_window 2>/dev/null
    fi
    exit 143
}
trap stop_run TERM INT HUP

# open_window [AREA]: the game started in its window, until it shows the camp (or AREA, such as the level it saved in).
open_window() {
    local entered area=${1:-Level_Home}
    entered=$(grep -c "Entered $area" "$data/game.log" 2>/dev/null)
    local clock_set=()
    ((clock_shift)) && clock_set=(--now "$(clock)")
    SDL_AUDIODRIVER=dummy "$root/play.sh" --data-dir "$data" --size 1280x720 "${clock_set[@]}" >>"$out/window.out" 2>&1 &
    game=$!
    # ./play.sh first builds what changed, which can take minutes on a busy machine.
    window=$(timeout 900 xdotool search --sync --onlyvisible --name 'Voriv Tumlins' | head -1)
    [[ $window ]] || {
        note "no window opened"
        exit 1
    }
    timeout 180 bash -c "until (( \$(cat '$data/game.log' 2>/dev/null | grep -c 'Entered $area') > ${entered:-0} )); do sleep 0.5; done" ||
        note "the window's game did not reach $area"
    xdotool windowfocus --sync "$window"
}

. "$root/tools/soak/first_hour_road.bash"

# --- Levels 1 to 6, from the map ------------------------------------------------------------------------------------

# Each level is first played by the driver, on a copy of the window's camp as it stands, from the map with the moves
# of its own script (tests/play/levels), which are playing moves only; its hand's moves (the driver's trace) are then
# made in the window by the mouse, at the same pixels and in about the same time. What a merge drops falls where it
# will: where a drag's thing lies elsewhere in the window than in the driver's view as the drag took hold
# (NN-LEVEL.views/FRAME.png), the driver plays the rest of the level again on a copy of the window's camp as it saved
# it when the window was hidden a moment, in the level (rehearse NUMBER LEVEL AGAIN), and the window makes those moves;
# in a level against the clock, which a restart begins anew, the drag is made from where its thing lies. A lesson's
# level played from its save starts its lesson over, with its own look at the board: there the window is closed and
# opened again in the level too, and follows the driver's play from that save from its start (restart_in_level).
# rehearse NUMBER LEVEL leaves in $out/levels the trace NN-LEVEL.moves, from the camp, once what the restart opened by
# itself is closed, through the map and the level to the return to the camp, and NN-LEVEL-again-AGAIN.moves from the
# level (with NN-LEVEL-again-AGAIN.start, the driver's first frame, where it restarted with the window).
# The level in which a replay from its save cannot be followed by the window, where no more are planned.
replans_futile=
drive=$root/build/release/bin/tumlins-drive
levels_played=$root/tests/play/levels
rehearse() {
    local number=$1 level=$2 again=${3:-} restart=${4:-} work=$out/levels/$2$try_tag${3:+-again-$3} state move rounds moves
    rm -rf "$work"
    mkdir -p "$work"
    cp -r "$data" "$work/data"
    rm -f "$work/data/game.log"
    coproc rehearsal { "$drive" --data-dir "$work/data" --now "$(clock)" 2>"$work/driver.err"; }
    # A driver that stopped on a failure takes nothing more, and the moves traced until then are what is left.
    tell() { [[ ${rehearsal[1]:-} ]] && printf '%s\n' "$@" >&"${rehearsal[1]}"; }
    look() { tell state && read -r state <&"${rehearsal[0]}"; }
    has() { [[ $state == *"$1"* ]]; }
    # The tips that came up are read, and the count before a timed level starts is waited out: the board takes no
    # hand under it, and a camera that the driver moved meanwhile would be one that no player could move.
    read_tips() {
        look
        while has '/TipNext"' || has 'UIPanel_ChallengeCountdown"'; do
            if has '/TipNext"'; then tell 'press TipNext'; fi
            tell 'wait 0.5'
            look
        done
    }
    # In a level, what the back key opens is the way out of it.
    close_panels() {
        for ((rounds = 0; rounds < 12; ++rounds)); do
            look
            { has '"panels":[]' || has '"panels":["Kivo/FollowArrow"]'; } && return
            if [[ $again && ! $restart ]]; then
                has '/ToWinPanel/Card"' && tell 'press ToWinPanel/Card' 'wait 1' && continue
                has '/TipNext"' || return
            fi
            if has '/TipNext"'; then tell 'press TipNext'; else tell back; fi
            tell 'wait 1'
        done
    }
    printf -v moves '%s/%02d-%s%s%s.moves' "$out/levels" "$number" "$level" "$try_tag" "${again:+-again-$again}"
    rm -f "$moves" "${moves%.moves}.start"
    rm -rf "${moves%.moves}.views"
    # Where the window restarts in the level as well (RESTART), all that the driver does from its own start is
    # written down, and the frame it starts at kept beside it (NN-LEVEL-again-AGAIN.start): the window, restarted,
    # has what a start opens by itself too, and the lesson that starts over.
    if [[ $restart ]]; then
        look
        [[ $state =~ \"frame\":([0-9]+) ]] && echo "${BASH_REMATCH[1]}" >"${moves%.moves}.start"
        tell "trace $moves ${moves%.moves}.views"
    fi
    # What a start opens by itself is closed before the moves are written down: the window, which has not restarted,
    # has none of it.
    tell 'wait 3'
    close_panels
    {
        # The window closes what opened meanwhile by itself (clear_view), which may not be what opened here.
        close_panels
        [[ $restart ]] || tell "trace $moves ${moves%.moves}.views"
        if [[ ! $again ]]; then
            has '/TutorUIPanel/VictoryChests"' && tell 'press TutorUIPanel/VictoryChests' 'wait 1' back 'wait 1'
            tell 'press ChooseLevel' 'wait 3' "press Level$number" 'wait 1' 'press Play' 'wait 3'
            [[ $level == *Challenge ]] || read_tips
        fi
        # Played again from where the window has got to, the merges that are done have none left to make, and the
        # cards that the script pressed are closed; after a restart, the lesson that starts over asks for its presses
        # again, and what it shows to press is pressed.
        while read -r move; do
            read_tips
            if [[ $again && $move == press* ]]; then
                [[ $restart ]] && has "/${move#press }\"" && tell "$move"
            else
                tell "$move"
            fi
        done < <(sed '/^expect \/level_state Complete/,$d' "$levels_played/$level.play" | grep -vE '^(#|$|expect)')
        look
        has '"level_state":"Complete"' || note "the driver did not win $level with its script"
        for ((rounds = 0; rounds < 40; ++rounds)); do
            tell 'wait 1'
            read_tips
            if has '"area":"Level_Home"'; then
                break
            elif has '/Footer/Done"'; then
                tell 'press Item0' 'wait 1' 'press Done'
            elif has '/Continue"'; then
                tell 'press Continue'
            elif has '"tally":"WaitForContinueTap"'; then
                tell 'touch 640 600'
            fi
        done
        tell 'wait 3'
    }
    tell trace
    [[ ${rehearsal[1]:-} ]] && exec {rehearsal[1]}>&-
    wait "${rehearsal_PID:-}" 2>/dev/null
    sed 's/^/rehearsal: /' "$work/driver.err" | grep . >>"$report"
}
# Makes the moves of a trace in the window, each after as long as the driver waited before it, and a little longer.
# Where the driver waited a minute or more, for Tumlins to harvest, what they drop falls elsewhere in the window than it
# did for the driver: from there the window plays as a player does (free_play, with the points that were double
# tapped before) until the wait is over, and makes only the trace's last drag and the taps after it.
replay() {
    local frame kind rest last= wait moves=$1 skip= flowers=() previous= views=${1%.moves}.views where found
    local number=${2:-} level=${3:-} again=${4:-0}
    local final restarted= drags_made=0
    # The trace of a driver that started in the level as the window just did is followed from that start.
    [[ -s ${moves%.moves}.start ]] && restarted=1 && last=$(<"${moves%.moves}.start")
    final=$(grep -n ' drag ' "$moves" | tail -1 | cut -d: -f1)
    local line=0
    while read -r frame kind rest; do
        ((++line))
        wait=$(awk -v now="$frame" -v last="${last:-$frame}" 'BEGIN { s = (now - last) / 60; printf "%.2f", s < 0.25 ? s : s * 1.15 + 0.3 }')
        if [[ ! $skip ]] && awk -v wait="$wait" 'BEGIN { exit !(wait > 60) }'; then
            free_play "$wait" "${flowers[@]}"
            skip=1
        fi
        last=$frame
        [[ $skip && $line -lt ${final:-0} ]] && continue
        [[ $skip ]] || sleep "$wait"
        # What the driver waited long for, such as the result of a level, is pictured before the move.
        awk -v wait="$wait" 'BEGIN { exit !(wait > 4) }' && picture "$(basename "$moves" .moves)"
        set -- $rest
        case $kind in
        tap)
            press_at "$1" "$2"
            [[ $previous == "$1 $2" ]] && flowers+=("$1 $2")
            ;;
        hold) xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep "$(awk -v f="$3" 'BEGIN { print f / 60 }')" mouseup 1 ;;
        drag)
            # What the level's merges dropped where they will, and the driver's drag took, may lie elsewhere here.
            set -- "$1" "$2" "${@: -2:1}" "${@: -1}"
            # A level against the clock played again after its clock ran low shows the shop's hint as its new round
            # begins, the clock stopped and the board dimmed under an arrow on the shop button, which the driver,
            # started afresh from the save, does not: the shop is opened and closed as the hint asks, and the round
            # goes on.
            if [[ $level == *Challenge ]] && ((drags_made == 0)); then
                read_notes
                local hint hint_x hint_y
                hint=$(finder pointer "$(now)" | head -n 1)
                if [[ $hint ]]; then
                    read -r hint_x hint_y _ <<<"$hint"
                    picture "$(basename "$moves" .moves)-shop-hint"
                    press_at "$hint_x" $((hint_y + 50)) && sleep 2.5
                    picture "$(basename "$moves" .moves)-shop-opened"
                    back && sleep 2
                    read_notes
                    # The count before the round, held back by the hint, runs once the shop is closed; the board
                    # takes no hand under it, and a drag begun there is taken up halfway, if at all.
                    sleep 4
                    note_line "$(basename "$moves"): the shop's hint at the round's start was followed"
                fi
            fi
            if [[ -f $views/$frame.png ]]; then
                cp "$(now)" "$out/finding/$(basename "$moves" .moves)-$frame.png"
                where=$(finder moved "$views/$frame.png" "$out/finding/$(basename "$moves" .moves)-$frame.png" "$@")
                found=$?
                # In a level against the clock, what a merge dropped may still be on its way down: a drag from where
                # it is not would move the camera instead, and every later drag with it. It is looked for once more.
                if ((found == 4)) && [[ $level == *Challenge ]]; then
                    sleep 1
                    cp "$(now)" "$out/finding/$(basename "$moves" .moves)-$frame-later.png"
                    where=$(finder moved "$views/$frame.png" "$out/finding/$(basename "$moves" .moves)-$frame-later.png" "$@")
                    found=$?
                    ((found == 4)) && note_line "$(basename "$moves"): what the drag at frame $frame takes was not found"
                fi
                # Where the level lies otherwise than for the driver, it plays on from the window's own camp, as
                # the window saved it, but for a level against the clock, where what the drag takes is sought: what
                # the drag takes lies elsewhere, or something else lies otherwise where the drag sets it down, by
                # which it would merge otherwise than for the driver. The lesson's hand and arrows, which move on
                # their own, are no part of the board.
                ((found)) || finder differs "$views/$frame.png" "$out/finding/$(basename "$moves" .moves)-$frame.png" \
                    "$3" "$4" >/dev/null || found=5
                # FIRST_HOUR_REPLAN (for tests of this script) has the level played again from its save at the second
                # drag that the window makes in it, as though its thing lay elsewhere.
                ((++drags_made == 2 && ! again)) && [[ ! $try_tag && " ${FIRST_HOUR_REPLAN:-} " == *" $number "* ]] &&
                    ((!found)) && found=6 && note_line "$(basename "$moves"): the drag at frame $frame is taken to find its thing elsewhere"
                # Where the window played on freely while the driver waited, for Tumlins to harvest, its board lies
                # otherwise by then as a matter of course, and a level played again from there would wait as long
                # again: its last drag is made from where its thing lies.
                if ((found)) && [[ ! $skip && ! $losing && $level && $level != *Challenge && $level != "$replans_futile" ]] &&
                    ((again < 12)); then
                    note_line "$(basename "$moves"): the drag at frame $frame found its thing elsewhere; played again"
                    if ((restarts_in_level)) && ((restarts_in_level < 3)); then
                        restart_in_level "$number" "$level" $((again + 1))
                        return
                    fi
                    away_and_back
                    rehearse "$number" "$level" $((again + 1))
                    local played_again
                    printf -v played_again '%s/levels/%02d-%s%s-again-%d.moves' "$out" "$number" "$level" "$try_tag" \
                        $((again + 1))
                    # A level played on from its save can begin by moving the camera itself (a lesson's own look at
                    # the board), which the window, playing on, does not: its drags would all miss. The window then
                    # plays on with its own moves, each drag from where its thing lies, and plans no more in the level.
                    if [[ ${FIRST_HOUR_DROP_REPLAN:-} == "$number" ]]; then
                        note_line "$(basename "$played_again"): dropped on purpose; the level's own moves go on"
                    elif ! awk 'NF == 2 && $2 == "view" { found = 1 } END { exit !found }' "$played_again"; then
                        replay "$played_again" "$number" "$level" $((again + 1))
                        return
                    elif ((restarts_in_level < 3)); then
                        # The window is closed and opened again in the level, as the driver was, and the lesson
                        # starts over in both with the same look at the board.
                        note_line "$(basename "$played_again"): the level played on from its save moved the camera itself; the window restarts in it too"
                        restart_in_level "$number" "$level" $((again + 2))
                        return
                    else
                        note_line "$(basename "$played_again"): the level played on from its save moved the camera itself; its own moves go on"
                    fi
                    replans_futile=$level
                fi
                [[ $where && $where != "$*" ]] && note_line "$(basename "$moves"): the drag at frame $frame made as $where" &&
                    set -- $where
            fi
            drag "$@"
            # A level lost on purpose: no more moves after its first drag.
            if [[ $losing ]]; then
                sleep "$losing"
                picture "$(basename "$moves" .moves)-given-up"
                return
            fi
            ;;
        back) back ;;
        wheel) xdotool mousemove --window "$window" "$1" "$2" click --repeat "${3#-}" --delay 100 $(($3 > 0 ? 4 : 5)) ;;
        view)
            if (($# >= 5)); then
                pan "$@"
            elif [[ $restarted ]]; then
                # The lesson's own look at the board, which the restarted window makes as well.
                :
            else
                note "the driver moved the camera itself in $moves, before its move at frame $frame"
            fi
            ;;
        esac
        previous="$kind $rest" previous=${previous#tap }
        [[ ${FIRST_HOUR_EVERY_MOVE:-} ]] && picture "$kind"
    done <"$moves"
}
# restart_in_level NUMBER LEVEL AGAIN: the window closed, which saves the level as it stands, the rest of the level
# played by the driver from that save (a restart, which brings the level back and starts its lesson over with its own
# look at the board), and the window opened again to make those moves from its own start in the level. A level whose
# play from its save moved the camera itself is played again this way from then on.
restarts_in_level=0
restart_in_level() {
    local number=$1 level=$2 again=$3 played_again
    ((++restarts_in_level))
    close_window
    rehearse "$number" "$level" "$again" restart
    open_window "$level"
    sleep 2
    picture "restarted-in-$level"
    printf -v played_again '%s/levels/%02d-%s%s-again-%d.moves' "$out" "$number" "$level" "$try_tag" "$again"
    replay "$played_again" "$number" "$level" "$again"
}
# The camera moved as the driver moved it (its trace's "view X Y X2 Y2 NOTCHES"): the wheel's notches at the middle of
# the window, one a frame even at a low frame rate, then a drag taken from the free ground at X Y that brings it to X2 Y2.
# The game takes a drag as one of the view only once the hand has gone some way, and what it went until then is not
# counted: the hand first goes the driver's take-up and holds still, then goes on by as much as the world is to move,
# and holds still again before letting go, so that the view neither falls short nor glides on.
pan() {
    local x1=$1 y1=$2 x2=$3 y2=$4 notches=$5 step ux uy
    for ((step = 0; step < ${notches#-}; ++step)); do
        xdotool mousemove --window "$window" 640 360 click $((notches > 0 ? 4 : 5))
        sleep 0.3
    done
    read -r ux uy < <(awk -v dx=$((x2 - x1)) -v dy=$((y2 - y1)) \
        'BEGIN { l = sqrt(dx * dx + dy * dy); if (l < 1) l = 1; printf "%d %d\n", 40 * dx / l, 40 * dy / l }')
    xdotool mousemove --window "$window" "$x1" "$y1" sleep 0.2 mousedown 1 sleep 0.2
    xdotool mousemove --window "$window" $((x1 + ux)) $((y1 + uy)) sleep 0.8
    glide "$window" $((x1 + ux)) $((y1 + uy)) $((x2 + ux)) $((y2 + uy))
    sleep 0.8
    xdotool mouseup 1
    sleep 0.5
}
# The window hidden for a while and shown again, as a player who looks at another app: the game pauses, and saves the
# level as it stands, which it otherwise does only every few minutes.
away_and_back() {
    xdotool windowunmap --sync "$window"
    sleep 3
    xdotool windowmap --sync "$window"
    sleep 2
}
# free_play SECONDS X,Y...: for as long, and half a minute more, taps what glimmers in view (the healing drops and orbs that
# Tumlins harvest) and double taps the points given (the flowers they harvest), as a player does while they work.
free_play() {
    local seconds=$1 until point
    shift
    until=$((SECONDS + ${seconds%.*} + 30))
    picture free-play
    while ((SECONDS < until)); do
        tap_drops 2
        for point; do
            double_click $point && sleep 4
        done
        sleep 5
    done
    picture free-play-done
}

# Whether the camp's HUD shows undimmed: its settings button stands bright at the top right, under no panel, dialog,
# lesson or map.
hud_clear() {
    local seen
    seen=$(import -window "$window" -crop 40x40+1210+22 +repage -colorspace gray \
        -format '%[fx:mean] %[fx:standard_deviation]' info: 2>/dev/null)
    awk -v seen="${seen:-0 0}" 'BEGIN { split(seen, s); exit !(s[1] > 0.55 && s[2] > 0.12) }'
}
# Whether the map of the levels shows: plain sky where the camp has its settings button.
map_showing() {
    local seen
    seen=$(import -window "$window" -crop 40x40+1210+22 +repage -colorspace gray \
        -format '%[fx:mean] %[fx:standard_deviation]' info: 2>/dev/null)
    awk -v seen="${seen:-0 1}" 'BEGIN { split(seen, s); exit !(s[1] > 0.55 && s[2] < 0.03) }'
}
# Reads the notes that came up and backs out of what the game opened by itself, such as an offer, until the camp shows
# clear.
clear_view() {
    local tries
    for ((tries = 0; tries < 6; ++tries)); do
        read_notes
        hud_clear && return 0
        picture "opened-by-itself"
        back && sleep 2
    done
    note "the camp's view never cleared by $shot_number"
}

# Whether the level's "Take It Home" shows, which a level with rewards to choose from opens after its result: its green
# Done button at the foot, where it stands at 1280x720, beside the count of what was chosen.
take_home_showing() {
    local green
    green=$(import -window "$window" -crop 120x30+685+555 +repage -format '%[fx:mean.g - mean.b]' info: 2>/dev/null)
    awk -v g="${green:-0}" 'BEGIN { exit !(g > 0.3) }'
}
# The free things of "Take It Home" taken, as a player takes them, and its Done pressed: each card whose price reads
# Free in green (the others cost gems) is tapped, the four cards standing where they stand at 1280x720.
take_home() {
    local x free
    picture take-it-home
    for x in 334 538 742 946; do
        free=$(import -window "$window" -crop 60x22+$((x - 30))+470 +repage -format '%[fx:mean.g - mean.r]' info: 2>/dev/null)
        awk -v f="${free:-0}" 'BEGIN { exit !(f > 0.08) }' || continue
        press_at "$x" 400 && sleep 1.2
    done
    picture take-it-home-chosen
    press_at 745 570 && sleep 3
}
# A result that came later than the driver's taps on it is tapped on, until the map or the camp shows; a "Take It
# Home" that the driver's taps missed is answered.
leave_result() {
    local tries
    for ((tries = 0; tries < 10; ++tries)); do
        hud_clear || map_showing && return 0
        if take_home_showing; then
            take_home
            continue
        fi
        press_at 640 600
        sleep 2.5
    done
    picture "result-left"
}

levels() {
    local level number=0 moves
    # The first look at the map, which the lesson's arrow on the Levels button leads to, ends the camp's lessons; back
    # in the camp, the levels are played from there.
    # The lesson's arrow on the Levels button dims the rest of the view until it is pressed; nap time's notes, which
    # lead to it, may come a little later.
    local tries
    for ((tries = 0; tries < 8; ++tries)); do
        read_notes
        click 1215 660 && sleep 4
        map_showing && break
        sleep 4
    done
    picture the-map
    map_showing || note "the Levels button did not open the map by $shot_number"
    click 1210 648 && sleep 7
    picture back-from-the-map
    for level in Level_1_1 Level_1_2 Level_1_3 Level_1_4_Challenge Level_2_1 Level_2_2; do
        ((++number < ${FIRST_HOUR_LEVEL:-1})) && continue
        try_tag=
        play_level "$number" "$level" && continue
        # A level not won is left for the camp and played once more from the map, as a player who gives up on it
        # for now and comes back to it does; the first level, a lesson, has no exit.
        leave_level "$level" || continue
        try_tag=-retry
        play_level "$number" "$level" || leave_level "$level"
    done
    try_tag=
}
# The level's trace and driver's folder for a level played once more after it was left (-retry), or none.
try_tag=
# play_level NUMBER LEVEL: the level rehearsed by the driver on a copy of the window's camp and played in the window,
# from the camp (without what opened by itself there) to the level's result; false when it was not won. The one of
# FIRST_HOUR_LOSE=NUMBER[:SECONDS] (for tests of this script) is lost on purpose the first time: the window makes its
# moves up to the first drag in the level and then, SECONDS later (such as beyond a level's clock), no more; a list
# of them, such as "2 4:150", loses each. In the one of FIRST_HOUR_DROP_REPLAN=NUMBER, the first time the level is
# played again from its save is dropped as though that play had moved the camera itself, for the window to play on.
play_level() {
    local number=$1 level=$2 stars before moves lose
    replans_futile= restarts_in_level=0
    clear_view
    before=$(saved_state | grep -oE '"stars": [0-9]+' | grep -oE '[0-9]+$')
    rehearse "$number" "$level"
    printf -v moves '%s/levels/%02d-%s%s.moves' "$out" "$number" "$level" "$try_tag"
    [[ -s $moves ]] || note "the driver made no moves in $level"
    losing=
    for lose in ${FIRST_HOUR_LOSE:-}; do
        [[ ! $try_tag && ${lose%%:*} == "$number" ]] && losing=0 && [[ $lose == *:* ]] && losing=${lose#*:}
    done
    replay "$moves" "$number" "$level"
    [[ ! $try_tag && ${FIRST_HOUR_DROP_REPLAN:-} == "$number" && $replans_futile != "$level" ]] &&
        note_line "level $number ($level) was not played again from its save: no replan to drop"
    sleep 3
    picture "level-$number$try_tag-done"
    leave_result
    grep -q "Entered $level" "$data/game.log" || note "level $number ($level) was not entered"
    # A level won, whose result the driver's moves tapped through, adds its stars to the camp's.
    sleep 3
    stars=$(saved_state | grep -oE '"stars": [0-9]+' | grep -oE '[0-9]+$')
    if ((${stars:-0} > ${before:-0})); then
        note_line "level $number ($level) won in the window${try_tag:+ when played again}: stars ${before:-?} to $stars"
        return 0
    fi
    if [[ $losing ]]; then
        note_line "level $number ($level) lost on purpose in the window: stars ${before:-?} to ${stars:-?}"
    else
        note "level $number ($level) was not won in the window${try_tag:+ when played again}: stars ${before:-?} to ${stars:-?}"
    fi
    losing=
    return 1
}
# The level whose first try is being lost on purpose: how many seconds the window waits after its first drag, or none.
losing=
# Whether the window's game went back to the camp (within SECONDS): the last area it entered.
in_camp() {
    local until=$((SECONDS + ${1:-0}))
    while true; do
        [[ $(grep -o 'Entered [A-Za-z0-9_]*' "$data/game.log" | tail -1) == "Entered Level_Home" ]] && return 0
        ((SECONDS < until)) || return 1
        sleep 1
    done
}
# A level that was not won is left for the camp, as a player who gives up on it for now does, by its Camp button at the
# lower right and the pause dialog's Start Over and Reset, which takes the level back to how it began and leads to the
# map: left by the pause dialog's Back to Camp, it would wait as it is, with what was merged wrongly, such as too little
# rubble left for the merges of five that its goal needs, or a level against the clock with the time that was left. In
# a level against the clock the exit dialog's Leave anyway comes before the pause dialog; with its clock run out, the
# Camp button's press falls outside the offer of more time, which closes it for the notice that the time is up, and
# the press on Leave anyway falls on that notice's Try Again, which begins the level anew and leads to the camp and the
# level's card on the map. The places are those that the driver's where gives at 1280x720. The first level, a lesson,
# has no exit: false, and the window stays in it.
leave_level() {
    local tries
    if [[ $1 == Level_1_1 ]]; then
        in_camp && return 0
        note "level 1 ($1), a lesson, has no exit: the window stays in it"
        return 1
    fi
    for ((tries = 0; tries < 3; ++tries)); do
        in_camp && return 0
        read_notes
        press_at 1216 660 && sleep 2
        picture "leaving-$1"
        if [[ $1 == *Challenge ]]; then
            press_at 640 447 && sleep 2
            picture "leaving-$1-anyway"
            in_camp 8 && return 0
        fi
        press_at 640 563 && sleep 2
        picture "starting-$1-over"
        press_at 640 422
        in_camp 10 && sleep 2 && picture "left-$1" && return 0
    done
    note "the window did not leave $1 for the camp"
    return 1
}

# --- Back in the camp -----------------------------------------------------------------------------------------------

# The saved camp as a restart reads it, in the figures that play in the window must not change by itself: the
# balances but energy, which comes back with time, the stars, the power, the lessons done and the fog opened. The driver
# reads a copy of the data folder, as the window left it.
saved_state() {
    local copy=$out/saved-copy
    rm -rf "$copy"
    cp -r "$data" "$copy"
    rm -f "$copy/game.log"
    echo state | "$drive" --data-dir "$copy" --now "$(clock)" 2>/dev/null | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())
b = s["balances"]
g, party, hunt = s["gifts"], s["holiday_party"], s["score_event"]
# The chests, the welcome week and the events: what a restart must bring back as it was, neither lost nor paid again.
chests = {k: v for k, v in s["counts"].items() if "Chest" in k or "Gift" in k}
print(json.dumps({"coins": b["emblems"], "stone": b["stone"], "gems": b["gems"], "stars": s["stars"], "power": s["power"],
                  "lessons": sorted(s["lessons_done"]), "guide": s["guide"],
                  "open": sorted(k for k, v in s["fogged"].items() if not v),
                  "chests": chests, "welcome_week": g["freshman"], "lucky_draw": g["lucky_draw"]["tickets"],
                  "party": [party.get("score"), [[x["id"], x["progress"], x["claimed"]] for x in party.get("goals") or []],
                            party.get("bought")],
                  "hunt": [hunt["points"], hunt["tiers_claimed"]], "live_event": s["live_event"]["records"],
                  "three_day": g["three_day"], "newcomer": g["newcomer"],
                  "task_pass": [s["task_pass"]["points"], s["task_pass"]["tiers_to_claim"]],
                  "tree": s["collections"]["tree"]["score"]}, sort_keys=True))'
    rm -rf "$copy"
}
# Closes the window, and keeps what it saved in $out/saved-NAME.json.
close_and_keep() {
    close_window
    saved_state >"$out/saved-$1.json"
    note_line "saved at $1: $(cat "$out/saved-$1.json")"
}
# What the report tells without counting it as a fault.
note_line() { echo "$*" >>"$out/figures.txt"; }
# The same camp after a restart: what a close saved, and what the next close saved, having only looked around.
# What the clock brings while the window stands open is no change of the camp: the Tumlins go on harvesting by
# themselves, which the holiday party's harvest goal counts (it may only have grown, unclaimed), and the 3-day pack's
# next gift comes due a whole day after its purchase (it may have become claimable, nothing claimed). All else must be
# the same.
same_camp() {
    local grown
    [[ -s $out/saved-$1.json ]] || return 0
    cmp -s "$out/saved-$1.json" "$out/saved-$2.json" && note_line "$2 came back as $1 was left" && return 0
    if grown=$(python3 - "$out/saved-$1.json" "$out/saved-$2.json" <<'PYTHON'
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:3])
grown = []
for was, now in zip(before["party"][1] or [], after["party"][1] or []):
    if was[0] == now[0] and was[0].endswith("_Harvest") and now[1] > was[1] and not was[2] and not now[2]:
        grown.append(f"the Tumlins' harvests counted, {was[0]} {was[1]} to {now[1]}")
        was[1] = now[1]
was, now = before["three_day"], after["three_day"]
if was.get("bought") and not was.get("can_receive") and now.get("can_receive"):
    grown.append("the 3-day pack's next gift come due")
    was["can_receive"] = True
print(", ".join(grown))
sys.exit(0 if grown and before == after else 1)
PYTHON
    ); then
        note_line "$2 came back as $1 was left, with $grown meanwhile"
        return 0
    fi
    note "the camp saved at $2 differs from that at $1: $(diff "$out/saved-$1.json" "$out/saved-$2.json" | tr '\n' ' ')"
}

back_in_camp() {
    clear_view
    picture the-camp-after-the-levels
    # The first week's sign-in, which opened by itself after the first level, and its first day's gift collected.
    hud_entries "$out/day0-entries.txt"
    note_line "day 0: the HUD's entries: $(cut -d' ' -f1 "$out/day0-entries.txt" | xargs)"
    welcome_week day0 "$out/day0-entries.txt"
    # The shop: a careless double click on a buy button buys once.
    click 1108 660 && sleep 2.5
    picture the-shop-again
    double_click 133 657 && sleep 2.5
    picture one-more-egg-bought
    back && sleep 1.5
    picture the-shop-closed
    # The two books: the Tumlin Book, opened by a careless double click, and the book of each item's chain on the
    # right.
    double_click 1012 662 && sleep 2.5
    picture the-tumlin-book-again
    back && sleep 1.5
    click 1222 488 && sleep 2.5
    picture the-chain-book
    # The chain's first card, which shows what it holds or is unlocked by the tap; the back key closes the book, and
    # a second one, with nothing open, would ask whether to leave the game.
    click 358 370 && sleep 1.5
    picture a-chain-card
    back && sleep 1.5
    picture the-chain-book-closed
    clear_view
    # The settings, scrolled, and closed.
    click 1230 42 && sleep 2.5
    picture settings
    xdotool mousemove --window "$window" 640 450 click --repeat 4 --delay 120 5
    sleep 1.5
    picture settings-scrolled
    back && sleep 1.5
    # Escape with nothing open asks whether to leave; Escape again stays.
    back && sleep 1.5
    picture leaving-already
    back && sleep 1.5
    picture stayed
    clear_view
    picture before-the-close
    close_and_keep first-close
}

. "$root/tools/soak/first_hour_days.bash"

# --- The stages, and what the camp kept -----------------------------------------------------------------------------

# FIRST_HOUR_FROM=STAGE plays on from the start of that stage, with the data folder that an earlier run kept in its
# FOLDER/before-STAGE (or FIRST_HOUR_CAMP), for the work on a later stage without the time of those before it.
stages=(camp_lessons daily_chest fourth_fog levels back_in_camp restarts days_after)
# The stages after which the window is closed and opened again, and what it saved compared before and after
# (FIRST_HOUR_RESTARTS, such as "daily_chest levels", in place of these).
read -ra restart_after <<<"${FIRST_HOUR_RESTARTS:-camp_lessons daily_chest fourth_fog levels}"
from=${FIRST_HOUR_FROM:-camp_lessons}
started=
for stage in "${stages[@]}"; do
    if [[ ! $started ]]; then
        [[ $stage == "$from" ]] || continue
        started=1
        if [[ $stage != camp_lessons ]]; then
            camp=${FIRST_HOUR_CAMP:-$out/before-$stage}
            # The camp goes on from when it was kept: the time of its newest file.
            kept=$(find "$camp" -type f -printf '%T@\n' 2>/dev/null | sort -n | tail -1)
            [[ $kept ]] && clock_shift=$((${kept%.*} - $(date +%s)))
            note_line "played on from the camp kept at $(clock) in $camp"
            cp -r "$camp" "$data" || exit 1
        fi
        # The restarts and the days after open the window themselves: a second game on the same folder would not start.
        errors_before=$(grep -c ' error ' "$data/game.log" 2>/dev/null)
        if [[ $stage != camp_lessons && $stage != restarts && $stage != days_after ]]; then
            open_window
            sleep 8
            # What a restart opens by itself, such as an offer, is closed first.
            back && sleep 2
            picture resumed
        fi
    else
        # What the game saved within the last seconds, for a later run to start this stage from.
        kill -0 "$game" 2>/dev/null && sleep 3
        rm -rf "$out/before-$stage"
        cp -r "$data" "$out/before-$stage"
    fi
    began=$SECONDS
    "$stage"
    # The game's own error list, the log that the window's game writes, read after each stage.
    errors=$(grep -c ' error ' "$data/game.log" 2>/dev/null)
    note_line "$stage: $((SECONDS - began)) s, $((${errors:-0} - ${errors_before:-0})) errors logged"
    grep ' error ' "$data/game.log" 2>/dev/null | tail -n +$((${errors_before:-0} + 1)) | sed "s/^/logged error in $stage: /" >>"$report"
    errors_before=${errors:-0}
    # The game is quit and started again after each stage of the road, as a player who comes back later does.
    [[ " ${restart_after[*]} " == *" $stage "* ]] && restart_check "$stage"
done

# --- What the camp kept ---------------------------------------------------------------------------------------------

state=$(echo state | "$root/build/release/bin/tumlins-drive" --data-dir "$data" --now "$(clock)" 2>>"$report")
for lesson in SD_MysteryIsland SD_DragonEggs Tip_EvilFog SD_VorivStep1 SD_VorivStep2 Tome_Essence Tome_DeadLand \
    SD_TapBall SD_VorivStep3 Tip_TapCoin Tip_ItemStore Tome_TapEggNests Tip_DragonBook Tip_HomeLevelGoal Tip_AllAsleep; do
    [[ $state == *"\"$lesson\""* ]] || note "the lesson $lesson was not reached"
done
[[ $state =~ \"stars\":([0-9]+) ]] && ((BASH_REMATCH[1] >= 6)) || note "the six levels did not earn a star each"
cat "$out/figures.txt" "$report"
echo "pictures, figures.txt and report.txt in $out"
[[ ! -s $report ]]
