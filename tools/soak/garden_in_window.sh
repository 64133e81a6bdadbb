#!/usr/bin/env bash
# The merge garden played by mouse in a real window, level after level, over several sessions on one camp: each
# session starts the game (under Xvfb, driven by xdotool with slow real drags), closes its popups with the back key,
# opens the garden from its HUD entry and plays it by what pictures of the window show (tools/soak/garden_board.py
# reads the board and tells the next move): tasks claimed when their cards offer it, the rewards taken out of the reward
# box, two of a kind merged, the producers tapped. After the play it opens the pass and the pack from the board's top
# bar, buys each once through the test store's sheet, and leaves by the board's home button. Between sessions the
# driver is started twice on the same files, a restart each time, and reads the garden's progress, energy, the gems and
# the board: both reads must agree, and the next session's first picture of the board must show what they read. Not one
# of the tests: it runs for many minutes and leaves its pictures to be looked at.
#   tools/soak/garden_in_window.sh [FOLDER] [SESSIONS=2] [LEVEL=3]
# plays until the task level LEVEL is finished or each session's moves run out. GARDEN_NOW (an ISO date and time,
# 2026-12-31T09:00:00Z without it) is the first session's morning; GARDEN_DISPLAY the first display number tried.
# FOLDER (a new one under /tmp without it) keeps the pictures (s*/), the game's files and report.txt: the logged
# errors, the driver's failures, the moves and claims, the figures after each restart, the pass's rows paid for the
# levels finished and what did not come back. A FOLDER played before is played on, from its last session and clock.
# The exit status is 1 when this run's lines of the report list a fault.
set -uo pipefail
trap '' PIPE
[[ -n ${IN_XVFB:-} ]] ||
    IN_XVFB=1 exec xvfb-run -a -n "${GARDEN_DISPLAY:-99}" -s '-screen 0 1280x720x24' bash "$0" "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/soak/window.bash"
out=${1:-$(mktemp -d)}
sessions=${2:-2}
last_level=${3:-3}
mkdir -p "$out"
out=$(realpath "$out")
drive=$root/build/release/bin/tumlins-drive game=$root/build/release/bin/tumlins
camp=$out/camp backend=$out/backend.db report=$out/report.txt
# A folder played before keeps its report: this run's lines follow a line of its own, and only they are counted.
echo "--- run at $(date -u +%FT%TZ)" >>"$report"
report_mark=$(wc -l <"$report")
CMAKE_BUILD_PARALLEL_LEVEL=4 "$root/tools/build.sh" release tumlins tumlins-drive >/dev/null || exit 1

note() { echo "$*" | tee -a "$report"; }
fault() { echo "FAULT: $*" | tee -a "$report"; }
at() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%SZ; }
lines_of() { wc -l <"$camp/game.log" 2>/dev/null || echo 0; }
# The errors logged since the mark, a count of lines.
new_errors() { tail -n +"$(($1 + 1))" "$camp/game.log" 2>/dev/null | grep ' error ' || true; }
# A folder played before goes on from the latest time of its last run, which a restart must not see go back: where the
# clock of its last driver stood, or that of its window's game at its last move (in clock), one stopped in the middle too.
clock=$(date -u -d "${GARDEN_NOW:-2026-12-31T09:00:00Z}" +%s)
if [[ -z ${GARDEN_NOW:-} ]]; then
    for last in "$(cat "$camp/driver-clock" 2>/dev/null)" "$(cat "$out/clock" 2>/dev/null)"; do
        last=$(date -u -d "$last" +%s 2>/dev/null) && ((last > clock)) && clock=$last
    done
fi

# --- The window ------------------------------------------------------------------------------------------------------

picture() { import -window "$window" "$dir/$1.png"; }
click() {
    (($# >= 2)) || { fault "$session: a click at no place"; return 1; }
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1
    sleep "${3:-1.5}"
}
# Whether that picture asks whether to leave the game.
leaving() { asks_to_leave "$dir/$1.png"; }
# The back key until it asks whether to leave, which it then declines; each thing it closes pictured first.
back_to_camp() {
    local tries
    for ((tries = 0; tries < 10; ++tries)); do
        picture probe
        leaving probe && break
        picture "$1-$tries"
        xdotool key Escape
        sleep 2
    done
    xdotool key Escape
    sleep 1.5
}
cell_at() { awk -v c="$1" -v r="$2" 'BEGIN { printf "%d %d", 464.3 + (c - 1) * 58.33 + 0.5, 197.5 + (r - 1) * 58.33 + 0.5 }'; }

# The board read from the picture, the items only, as "COLUMN ROW KIND" lines in order.
board_of() { "$root/tools/soak/garden_board.py" "$dir/$1.png" | grep '^[0-9]' | sort; }

# The garden played from its entry until the task level $last_level is finished or the moves run out. The task level
# and the claims already made in it come from the driver's reading before the session.
play_garden() {
    local at move step board selected='' idle=0 before='' tap_box waits=0
    at=$(find_entry) || { fault "$session: the garden's entry does not show on the HUD"; return 1; }
    click $at 5
    picture b00-board
    board_of b00-board >"$dir/board-at-start"
    for ((step = 1; step <= ${GARDEN_MOVES:-260} && level <= last_level; ++step)); do
        picture probe
        board=$("$root/tools/soak/garden_board.py" "$dir/probe.png" "$level" "$taken")
        move=$(tail -n 1 <<<"$board")
        echo "$step L$level: $move" >>"$dir/moves"
        at $((clock + $(date +%s) - started)) >"$out/clock"
        case $move in
        claim*)
            claims=$((claims + 1)) in_level=$((in_level + 1))
            click ${move#claim } 1
            picture "c$(printf %02d $claims)-claiming"
            sleep 5
            picture "c$(printf %02d $claims)-claimed"
            # What the claim took off the board tells which task it was, whose items the next moves no longer seek.
            taken+=$(diff <(grep -v '^[a-z]' <<<"$board" | sort) <(board_of "c$(printf %02d $claims)-claimed") |
                sed -n 's/^< [0-9]* [0-9]* //p' | tr '\n' ',')
            note "$session: claim $claims (level $level, task $in_level of $(tasks_of "$level")) at move $step"
            if ((in_level == $(tasks_of "$level"))); then
                # The level's last claim shows what its pass pays, which a tap closes.
                picture "l$level-pass-pays"
                click 640 660 2.5
                note "$session: level $level finished at move $step"
                level=$((level + 1)) in_level=0 taken=''
            fi
            # What the claim paid waits in the reward box: each tap lays its first item on the board.
            for ((tap_box = 0; tap_box < 4; ++tap_box)); do
                click ${reward_box:-1211 148} 1.2
            done
            picture "c$(printf %02d $claims)-rewards-taken"
            selected='' idle=0 before=''
            ;;
        merge*)
            # The same merge again on the same board went wrong: the reader mistook one of the two. Another item
            # selected, the pot's first tap, which makes nothing, changes how the board shows them.
            if [[ $board == "$before" ]]; then
                note "$session: the merge of move $step was planned again on the same board"
                picture "again-$step"
                click $(cell_at 4 5) 1
                selected='4 5' before=''
                continue
            fi
            read -r _ c1 r1 c2 r2 <<<"$move"
            slow_drag $(cell_at "$c1" "$r1") $(cell_at "$c2" "$r2")
            merges=$((merges + 1))
            sleep 1
            selected='' idle=0 before=$board
            ;;
        tap*)
            read -r _ c r <<<"$move"
            # The first tap on a producer selects it, each next one makes an item.
            [[ $selected == "$c $r" ]] || click $(cell_at "$c" "$r") 0.8
            selected="$c $r"
            click $(cell_at "$c" "$r") 1.2
            taps=$((taps + 1))
            # A board that taps do not change: the producer is resting or the energy is spent.
            if [[ $board == "$before" ]]; then
                idle=$((idle + 1))
                if ((idle % 8 == 0)); then
                    picture "idle-$step"
                    note "$session: $idle taps in a row changed nothing at move $step"
                    ((idle < 24)) || break
                    sleep 20
                fi
            else
                idle=0
            fi
            before=$board
            ;;
        wait)
            # A bubble that a merge brought floats over the producer to tap: it drifts on in a moment, and the wait
            # is no move.
            ((waits++ < 30)) || break
            ((waits % 10 == 1)) && picture "bubble-$step"
            step=$((step - 1))
            sleep 2
            ;;
        esac
        # A picture now and then, to look at how the play goes.
        ((step % 20 == 0)) && picture "p$(printf %03d $step)"
    done
    picture b90-played
    board_of b90-played >"$dir/board-at-end"
}

# The pass and the pack from the board's top bar, each pictured and bought once through the store's sheet, and what
# they pay pictured before it is closed.
shop_garden() {
    local what place buy
    for what in pass pack; do
        [[ -e $out/bought-$what ]] && continue
        picture probe
        place=$("$root/tools/soak/garden_board.py" --top "$dir/probe.png" | sed -n "s/^$what //p")
        buy=${places[$what-buy]:-640 560}
        [[ -n $place ]] || { fault "$session: the board's $what button does not show"; continue; }
        click $place 2.5
        picture "$what-0-open"
        click $buy 2.5
        picture "$what-1-sheet"
        click ${places[sheet-buy]:-553 435} 3
        picture "$what-2-paid"
        touch "$out/bought-$what"
        note "$session: the $what bought"
        # The rewards shown are closed by a tap, which may close the panel as well; one still open, which dims the
        # board's top bar, is closed by the back key.
        click 640 660 2
        picture "$what-3-after"
        if [[ -z $("$root/tools/soak/garden_board.py" --top "$dir/$what-3-after.png" | grep '^home ') ]]; then
            xdotool key Escape
            sleep 2
        fi
    done
}

find_entry() {
    local at
    picture probe
    at=$("$root/tools/soak/find_entry.py" "$dir/probe.png" "$root/tools/soak/icons/VorivTwo.png")
    [[ $at != '- -' ]] && echo "$at"
}

window_session() {
    local now=$1 mark pid popup home
    mark=$(lines_of)
    "$game" --data-dir "$camp" --backend "$backend" --now "$now" --size 1280x720 --developer >>"$dir/window.out" 2>&1 &
    pid=$!
    window=$(timeout 300 xdotool search --sync --onlyvisible --name 'Voriv Tumlins' | head -1)
    if [[ -z $window ]]; then
        fault "$session: the game showed no window"
        kill "$pid" 2>/dev/null
        wait "$pid"
        return
    fi
    timeout 180 bash -c "until tail -n +$((mark + 1)) '$camp/game.log' 2>/dev/null | grep -q 'Entered Level_Home'; do sleep 0.5; done" ||
        fault "$session: the game did not reach the camp"
    xdotool windowfocus --sync "$window"
    sleep 10
    picture a00-arrival
    for ((popup = 0; popup < 12; ++popup)); do
        xdotool key Escape
        sleep 2.5
        picture "a0$((popup % 10))-back"
        leaving "a0$((popup % 10))-back" && break
    done
    xdotool key Escape
    sleep 1.5
    picture a10-camp
    play_garden
    shop_garden
    picture b95-before-home
    # Home by the board's own button, which saves; by the back key, which does as well, when it does not show.
    picture probe
    home=$("$root/tools/soak/garden_board.py" --top "$dir/probe.png" | sed -n 's/^home //p')
    if [[ -n $home ]]; then
        click $home 4
    else
        fault "$session: the board's home button does not show"
        xdotool key Escape
        sleep 4
    fi
    picture b99-home
    back_to_camp z0-close
    ask_window_to_close "$window"
    timeout 60 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.5; done" || {
        fault "$session: the window did not close"
        kill -9 "$pid"
    }
    new_errors "$mark" | sed "s/^/$session: window: logged error: /" | tee -a "$report"
}

# --- The driver --------------------------------------------------------------------------------------------------------

tasks_of() { jq --arg l "$1" '[.VorivTwo_Tasks_1[] | select(.Level == $l)] | length' "$root/content/data/VorivTwo_Tasks_1.json"; }

# A driver on the camp's files, asked one line at a time: start_driver NOW [OPTION...].
start_driver() {
    local now=$1
    shift
    coproc DRIVER { "$drive" --data-dir "$camp" --backend "$backend" --now "$now" "$@" 2>>"$out/driver.err"; }
}
# A driver that failed a line has quit, and what is sent to it goes nowhere.
send() { [[ -n ${DRIVER[1]:-} ]] && { echo "$1" >&"${DRIVER[1]}"; } 2>/dev/null; }
ask() {
    local answer=''
    send "$1" || return 1
    read -r -t 300 answer <&"${DRIVER[0]}" || return 1
    echo "$answer"
}
stop_driver() {
    local pid=${DRIVER_PID:-}
    [[ -n ${DRIVER[1]:-} ]] && exec {DRIVER[1]}>&-
    [[ -n $pid ]] && { wait "$pid" || fault "the driver failed: $(tail -n 3 "$out/driver.err" | tr '\n' ' ')"; }
}
# The popups that a start opens closed by the back key, then the garden opened from its entry.
open_garden() {
    local tries panels quiet=0
    send 'settle'
    send 'wait 3'
    # Some come a moment after the others are closed: three times nothing open in a row is taken for none left.
    for ((tries = 0; tries < 18 && quiet < 3; ++tries)); do
        panels=$(ask 'show /panels') || return 1
        echo "$panels" >>"$out/panels.log"
        if [[ $(jq -r '[.[] | select(. != "Kivo/FollowArrow")] | length' <<<"$panels") == 0 ]]; then
            quiet=$((quiet + 1))
        else
            quiet=0
            send 'back'
        fi
        send 'wait 1.5'
    done
    # A tip that stands over the camp, such as the one that tells of an event begun, is read on.
    local pressable tip
    for ((tries = 0; tries < 12; ++tries)); do
        pressable=$(ask 'show /pressable') || return 1
        [[ $pressable == *'RightActiveGrid/VorivTwo"'* ]] && break
        tip=$(grep -oE '[^"]*/(TipNext|TipMask|TutorMask)"' <<<"$pressable" | head -n 1)
        [[ -n $tip ]] && send "press ${tip%\"}"
        send 'wait 1.5'
    done
    send 'press RightActiveGrid/VorivTwo'
    send 'wait 3'
    send 'settle'
}

tasks_of() { jq --arg l "$1" '[.VorivTwo_Tasks_1[] | select(.Level == $l)] | length' "$root/content/data/VorivTwo_Tasks_1.json"; }

# The garden's figures and board as a driver started on the files reads them: a restart. Writes one line of figures,
# then the board's items as "COLUMN ROW KIND" lines in order (a "*" after one that is locked or boxed), into FILE.
read_garden() {
    local now=$1 file=$2 mark host energy gems board
    mark=$(lines_of)
    start_driver "$now"
    send 'wait 2'
    host=$(ask 'show /minigame/host') energy=$(ask 'show /minigame/energy') gems=$(ask 'show /balances/gems')
    open_garden
    board=$(ask 'show /minigame/board')
    send 'back'
    send 'wait 2'
    stop_driver
    {
        jq -r --arg e "$energy" --arg g "$gems" '"level=\(.task_level) finished=\(.finished_levels) tasks=\(.open_tasks | join(",")) pass=\(.pass | tojson) energy=\($e) gems=\($g)"' <<<"$host"
        jq -r '.items // {} | to_entries[] | (.key | split(",") | join(" ")) + " " + .value.name + (if .value.lock or .value.box then " *" else "" end)' <<<"$board" | sort
    } >"$file"
    new_errors "$mark" | sed "s/^/driver at $now: logged error: /" | tee -a "$report"
}

# Where the window's clicks go, as the driver's `where` gives them at 1280x720: the reward box, the pass's and the
# pack's buy buttons, and the store's sheet. The top bar's buttons move with its width, and are found in pictures.
declare -A places
read_places() {
    local name
    start_driver "$1" --size 1280x720
    open_garden
    places[box]=$(ask 'where RewardBoxButton')
    # What is bought offers nothing more to buy.
    if [[ ! -e $out/bought-pack ]]; then
        send 'press TopBar/Pack/PackButton'
        send 'wait 2'
        places[pack-buy]=$(ask 'where UIPanel_VorivTwo_Pack/MainGroup/Body/Buy')
        send 'press UIPanel_VorivTwo_Pack/MainGroup/Body/Buy'
        send 'wait 2'
        places[sheet-buy]=$(ask 'where SdkBuy')
        send 'press SdkCancel'
        send 'wait 1'
        send 'back'
        send 'wait 1'
    fi
    if [[ ! -e $out/bought-pass ]]; then
        send 'press TopBar/Pass'
        send 'wait 2'
        places[pass-buy]=$(ask 'where UIPanel_NewYearPass/MainGroup/Body/Buy')
        send 'back'
        send 'wait 1'
    fi
    send 'back'
    send 'wait 2'
    stop_driver
    reward_box=${places[box]}
}

# --- The sessions ------------------------------------------------------------------------------------------------------

if [[ ! -d $camp ]]; then
    set_up_rich_camp "$drive" "$camp" "$backend" "$(at "$clock")" "$out/setup.out" ||
        fault "the camp could not be set up: $(tail -n 3 "$out/setup.out")"
fi
# Whether a later reading of the garden (FILE2) gives what an earlier one (FILE) gave: the same figures and board, but
# for what the acorn tree, which drops acorns by itself as its clock runs, dropped in the game time between them.
same_garden() {
    local grown
    cmp -s "$1" "$2" && return 0
    grown=$(diff "$1" "$2" | grep -v '^[0-9]' || true)
    if ! grep -qv '^> [0-9]* [0-9]* Acorn_1$' <<<"$grown"; then
        note "$3 reads the same but for acorns dropped meanwhile: $(tr '\n' ' ' <<<"$grown")"
    else
        fault "$3 read otherwise: $(diff "$1" "$2" | tr '\n' ' ')"
    fi
}
# The sessions of a folder played before are numbered on from its last, whose restart's reading this one must give. It
# reads at the clock where the last driver stopped: later, the board's trees would have grown what their timers make.
first=$(($(ls "$out" | sed -n 's/^garden-\([0-9]*\)$/\1/p' | sort -n | tail -n 1) + 1))
if [[ -s $out/playing ]]; then
    # What the session stopped in the middle had played is read afresh; its pictures are kept beside.
    note "the last run stopped in the middle of $(cat "$out/playing"): its play is read afresh"
    rm -rf "$out/$(cat "$out/playing")-stopped"
    mv "$out/$(cat "$out/playing")" "$out/$(cat "$out/playing")-stopped" 2>/dev/null
elif ((first > 1)); then
    last=$out/garden-$((first - 1))-again
    read_garden "$(at "$clock")" "$out/garden-$((first - 1))-resumed"
    note "resumed after s$((first - 1)): $(head -n 1 "$out/garden-$((first - 1))-resumed")"
    same_garden "$last" "$out/garden-$((first - 1))-resumed" "the restart of the resumed camp after s$((first - 1))"
fi
clock=$((clock + 600))
read_places "$(at "$clock")"
note "places: $(declare -p places)"
[[ ${#places[box]} -gt 2 && (-e $out/bought-pack || ${#places[sheet-buy]} -gt 2) &&
    (-e $out/bought-pass || ${#places[pass-buy]} -gt 2) ]] ||
    fault "the places could not all be read: $(declare -p places)"
clock=$((clock + 120))
read_garden "$(at "$clock")" "$out/garden-$((first - 1))"
note "before: $(head -n 1 "$out/garden-$((first - 1))")"
# Each task level finished pays its row of the pass, and the gold row beside it once the gold track is bought: the
# pass counts the rows paid, and the gems of the rows paid between two readings are told beside the gems' change.
figure() { sed -E "s/.* $1=([^ ]*).*/\1/" <<<" $2"; }
pass_gems() {
    jq --argjson from "$1" --argjson to "$2" --argjson paid "$3" '[.rewards[$from:$to][] |
        (if .item == "gems" then .num else 0 end) + (if .item2 == "gems" then .num2 else 0 end) +
        (if $paid then (if .buy_item == "gems" then .buy_num else 0 end) + (if .buy_item2 == "gems" then .buy_num2 else 0 end)
         else 0 end)] | add // 0' "$root/content/remote/documents/configs/mergetwo2_event1.json"
}
check_pass() {
    local before=$1 after=$2 finished pass paid from
    finished=$(figure finished "$after") pass=$(figure pass "$after") from=$(figure finished "$before")
    paid=$(jq .paid <<<"$pass")
    [[ $(jq .free <<<"$pass") == "$finished" ]] || fault "$session: $finished levels finished, the pass's free rows paid: $pass"
    if [[ $paid == true && $(jq .gold <<<"$pass") != "$finished" ]]; then
        fault "$session: $finished levels finished, the pass's gold rows paid: $pass"
    fi
    ((finished > from)) &&
        note "$session: levels $((from + 1)) to $finished finished: their pass rows pay $(pass_gems "$from" "$finished" "$paid") gems; gems $(figure gems "$before") to $(figure gems "$after"), energy $(figure energy "$before") to $(figure energy "$after")"
}
# The tasks of a task level that are claimed, by the task table and the open tasks that a reading gives: those not open
# that were opened, from the start ("x") or by a claimed task that names them next, once the task that they wait for
# (StartUnlock) is claimed. The tasks of the levels before are all claimed. Prints their count, and what they asked for
# with commas.
claimed_in() { "$root/tools/soak/garden_board.py" --claimed "$1" "$2"; }
claims=0 merges=0 taps=0
for ((s = first; s < first + sessions; ++s)); do
    session=s$s dir=$out/s$s
    mkdir -p "$dir"
    figures=$(head -n 1 "$out/garden-$((s - 1))")
    level=$(sed -E 's/.*level=([0-9]+).*/\1/' <<<"$figures")
    finished=$(sed -E 's/.*finished=([0-9]+).*/\1/' <<<"$figures")
    # The claims made in the task level that is played, as the restart reads them, beside those that the last session
    # counted on these files, which a run stopped in the middle of a session did not write down.
    read -r in_level taken < <(claimed_in "$level" "$(figure tasks "$figures")")
    read -r counted_level counted taken_seen 2>/dev/null <"$out/progress" || counted_level=$level counted=0
    ((counted_level == level && counted == in_level)) ||
        note "$session: the restart reads $in_level of task level $level's tasks claimed, where the claims counted give $counted of level $counted_level"
    ((level == finished + 1)) || fault "$session: task level $level beside $finished finished levels"
    clock=$((clock + 120))
    started=$(date +%s)
    note "$session: window at $(at "$clock"), task level $level, $in_level of its tasks claimed"
    echo "$session" >"$out/playing"
    window_session "$(at "$clock")"
    echo "$level $in_level $taken" >"$out/progress"
    clock=$((clock + $(date +%s) - started + 60))
    note "$session: $claims claims, $merges merges, $taps taps so far"
    # Two restarts on the same files: each reads the same progress, balances and board.
    read_garden "$(at "$clock")" "$out/garden-$s"
    read_garden "$(at $((clock + 30)))" "$out/garden-$s-again"
    note "$session: after: $(head -n 1 "$out/garden-$s")"
    check_pass "$figures" "$(head -n 1 "$out/garden-$s")"
    rm -f "$out/playing"
    same_garden "$out/garden-$s" "$out/garden-$s-again" "$session: the second restart"
    # What the window's last picture of the board showed is what the restart reads, for the kinds the reader knows.
    if [[ -s $dir/board-at-end ]]; then
        known=$(ls "$root/tools/soak/icons/garden" | sed -n 's/^\([^_].*\)\.png$/\1/p' | paste -sd '|')
        grep -v ' \*$' "$out/garden-$s" | tail -n +2 | grep -E " ($known)\$" | sort >"$dir/board-restarted"
        diff "$dir/board-at-end" "$dir/board-restarted" >"$dir/board-diff" ||
            note "$session: the board read from the window's last picture and after the restart differ: $(tr '\n' ' ' <"$dir/board-diff")"
    fi
    clock=$((clock + 90))
done
faults=$(tail -n +"$((report_mark + 1))" "$report" | grep -c '^FAULT\|logged error')
echo "pictures and report in $out; $faults lines of faults"
((faults == 0))
