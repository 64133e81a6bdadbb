#!/usr/bin/env bash
# A week of game days from 28 December 2026, over the holiday events, played on one camp and one backend file. Each
# day the game runs in a real window (./play.sh under Xvfb, driven by xdotool with slow real drags): it arrives, has
# its popups closed with the back key, the ground dragged and zoomed, the developer console opened and the settings
# opened from the gear; it is then closed and started again by the driver on the same files, an hour later, which
# opens every entry of the HUD and presses what claims, collects, opens, buys (through the test store) or starts a
# match in it, plays the area an entry leads to and comes home, from a friend's camp by its exit. On its days a second
# game on the same backend founds a club that the camp joins, both chat, the two become friends, visit each other's
# camps and send gifts and mail; the mail is read and claimed and the mini-game played. Each day each running event is
# then played towards a payout (the live event's island by its goals, the camp's merges for the merge events, the
# tower's climb), into events.tsv, and what each has paid is read again after a restart, into payouts.txt. Not one of
# the tests: it runs for many minutes and leaves its pictures to be looked at.
#   tools/soak/week_in_window.sh [FOLDER] [DAYS=7]
# WEEK_START (an ISO date and time, 2026-12-28T09:00:00Z without it) is the first day's morning; WEEK_CAMP=new plays a
# new player's camp, past the lessons only, in place of the rich camp; WEEK_SINCE (an ISO date and time before the first
# day) sets the camp up on that day, for a player of some months; WEEK_SOCIAL=0 leaves out the social days; WEEK_FROM (a
# day's number) plays on from that day on the camp that an earlier run left in FOLDER.
# WEEK_DISPLAY (such as :74) is the X display to run on, a free one without it. WEEK_WINDOW_LOCK (a file) lets two
# weeks share one display: each holds it while its window is open, so that the keys of one never go to the other's
# window.
# FOLDER (a new one under /tmp without it) keeps the pictures (day*/), the game's files and report.txt: per day the
# logged errors, the driver's failures and each HUD entry whose press opened nothing. The exit status is 1 when the
# report lists a fault.
set -uo pipefail
trap '' PIPE
if [[ -z ${IN_XVFB:-} ]]; then
    # A display of its own when one is asked for (such as :74), else the first free one.
    server=(-a)
    [[ -n ${WEEK_DISPLAY:-} ]] && server=(-n "${WEEK_DISPLAY#:}")
    IN_XVFB=1 exec xvfb-run "${server[@]}" -s '-screen 0 1280x720x24' bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/soak/window.bash"
# The lines that close the popups that a new camp opens by itself.
. "$root/tests/play/camp_popups.bash"
out=${1:-$(mktemp -d)}
days=${2:-7}
mkdir -p "$out"
out=$(realpath "$out")
drive=$root/build/release/bin/tumlins-drive
camp=$out/camp friend=$out/friend backend=$out/backend.db
report=$out/report.txt
first_day=$(date -u -d "${WEEK_START:-2026-12-28T09:00:00Z}" +%s)
set_up_day=$(date -u -d "${WEEK_SINCE:-@$first_day}" +%s)
# WEEK_FROM plays on from that day on the camp, the friend's game and the backend that an earlier run left in FOLDER.
from_day=${WEEK_FROM:-0}
if ((from_day == 0)); then
    : >"$report"
    printf 'day\tevent\tentered\tplayed\tscored\tpaid\tpicture\n' >"$out/events.tsv"
elif [[ ! -d $camp ]]; then
    echo "no camp in $out to play on from day $from_day" >&2
    exit 1
fi
CMAKE_BUILD_PARALLEL_LEVEL=4 "$root/tools/build.sh" release tumlins tumlins-drive >/dev/null || exit 1

note() { echo "$*" | tee -a "$report"; }
at() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%SZ; }
# The log lines written since the mark, which is a count of lines.
# The console's self-tests report one finding of theirs as an error, which the play script of the self-tests expects.
new_errors() {
    tail -n +"$(($2 + 1))" "$1/game.log" 2>/dev/null | grep ' error ' |
        grep -vF 'invalid value: FAILED!  expected InvalidCastException, got nothing.' || true
}
lines_of() { wc -l <"$1/game.log" 2>/dev/null || echo 0; }

# --- The window -----------------------------------------------------------------------------------------------------

close_window() { ask_window_to_close "$1"; }

# A drag as a hand makes it: pressed, moved in small steps over about a second, held still, let go.
slow_drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 step
    xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1
    for ((step = 1; step <= 20; ++step)); do
        xdotool mousemove --window "$window" $((x1 + (x2 - x1) * step / 20)) $((y1 + (y2 - y1) * step / 20)) sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
}

# A piece lifted, carried a little way and back, and set down where it stood.
lift_and_set_down() {
    local x=$1 y=$2 step
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    for ((step = 1; step <= 16; ++step)); do
        xdotool mousemove --window "$window" $((x + (step <= 8 ? step : 16 - step) * 5)) "$y" sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
}

picture() { import -window "$window" "$day_dir/$1.png"; }
# The picture shows the question whether to leave the game, which the back key asks when nothing else is open: its
# red title ribbon and red button, where they stand at 1280x720.
leaving() {
    local ribbon button
    ribbon=$(convert "$day_dir/$1.png" -crop 40x14+475+228 +repage -format '%[fx:mean.r-mean.g]' info:)
    button=$(convert "$day_dir/$1.png" -crop 30x16+575+400 +repage -format '%[fx:mean.r-mean.g]' info:)
    awk -v r="$ribbon" -v b="$button" 'BEGIN { exit !(r > 0.3 && b > 0.3) }'
}

# --- The events, played in the window by mouse ------------------------------------------------------------------

click() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1
    sleep "${3:-2}"
}
# Typed as a hand types, into the field that has the focus.
write() {
    xdotool type --window "$window" --delay 90 "$1"
    sleep 0.5
}
# Where the HUD shows an entry now, found by its icon (tools/soak/icons/NAME.png) in a picture of the window: "X Y",
# or nothing when no entry shows it.
entry_at() {
    local at
    picture probe
    at=$("$root/tools/soak/find_entry.py" "$day_dir/probe.png" "$root/tools/soak/icons/$1.png")
    [[ $at != '- -' ]] && echo "$at"
}
# The back key, until it asks whether to leave the game, which it then declines: what was open is closed, pictured
# first.
back_to_camp() {
    local tries
    for ((tries = 0; tries < 8; ++tries)); do
        picture probe
        leaving probe && break
        picture "$1-$tries"
        xdotool key Escape
        sleep 2
    done
    xdotool key Escape
    sleep 1.5
}

# The places that the play clicks at 1280x720, as the driver's `where` gives them. The vault's cards (the same in the
# hunt's and the club event's vault): the first, free once a while.
vault_free='330 482'
# The set-up's tall flowers in the camp are merged where they stand now, each by a drag that brings a third beside two
# (tools/soak/plan_merges.py): merges that score for the hunt. Their places in the window are asked before it opens.
# The club's window, as tools/soak/social_in_window.sh clicks it: founding, its chat.
hud_league='1224 212' finder_create='1000 138' create_name='753 333' create_button='640 572' founded_okay='640 503'
chat_tab='690 138' chat_text='555 608' chat_send='979 608'
# The club event's panel: its play button. The vault's dearest card, and the button that confirms a purchase.
club_play='664 561' vault_dearest='950 482' buy_confirm='637 500'

# The hunt's vault, from the hunt's entry beside the others: its free card.
window_vault() {
    local at
    # A popup that came late is closed first.
    back_to_camp w19-late-popup
    at=$(entry_at ScoreActivity) || return 0
    click $at 2.5
    picture w20-vault
    click $vault_free 3
    picture w21-vault-free
    back_to_camp w22-vault-close
    echo vault >>"$day_dir/window-played"
}

# The hunt's entry, by its icon, else where the driver found it before the window.
hunt_entry() {
    entry_at FindTreasure && return
    [[ $(wc -w <"$day_dir/hunt-entry" 2>/dev/null) == 2 ]] && cat "$day_dir/hunt-entry"
}
# The treasure hunt, from its entry at the lower left: looked at first, which starts a new run of it, then the flowers
# that the set-up left merged where they stand, then opened again and the rewards of the tiers reached taken. The track
# scrolls with the tier reached: each tier in view is found in a picture of it (tools/soak/hunt_track.py), taken
# afresh before each tap, since a reward taken may move it.
window_hunt() {
    local at drag tier tiers
    # A popup that came late is closed first.
    back_to_camp w19-late-popup
    at=$(hunt_entry) || return 0
    click $at 2.5
    picture w23-hunt-first
    back_to_camp w23-hunt-first-close
    if [[ -s $day_dir/hunt-places ]]; then
        local move=0
        picture w23-hunt-before
        while read -r drag; do
            # A place that the driver could not give is left out.
            [[ $(wc -w <<<"$drag") == 4 ]] || continue
            slow_drag $drag
            sleep 3
            move=$((move + 1))
            close_popup w23-hunt-before "w23-hunt-move$move"
        done <"$day_dir/hunt-places"
        picture w23-hunt-merged
        back_to_camp w23-hunt-merged-close
    fi
    at=$(hunt_entry) || return 0
    click $at 2.5
    picture w24-hunt
    tiers=$("$root/tools/soak/hunt_track.py" "$day_dir/w24-hunt.png" | cut -d' ' -f1)
    [[ -n $tiers ]] || note "$day: the hunt's track shows no tier in the window"
    for tier in $tiers; do
        picture probe
        at=$("$root/tools/soak/hunt_track.py" "$day_dir/probe.png" | awk -v t="$tier" '$1 == t { print $2, $3 }')
        [[ -n $at ]] || continue
        click $at 2.5
        picture "w25-hunt-tier$tier"
        # A reward taken shows "Your Rewards", which a tap closes; a tier not reached shows what it holds.
        click 640 640 1.5
    done
    back_to_camp w26-hunt-close
    echo hunt >>"$day_dir/window-played"
}

# The camp race, from its entry: the pages of its first look turned, a rival searched for when no match is under way,
# and each task's object pressed on the panel, which names it in a window of its own.
race_rows=('638 313' '638 403' '638 490')
race_search='640 529'
# Whether the picture shows a panel dimmed by a first look's page over it: the race panel's top left corner.
dimmed() {
    convert "$day_dir/$1.png" -crop 40x20+230+100 +repage -format '%[fx:mean.r]' info: | awk '{ exit !($1 < 0.7) }'
}
# Whether the picture shows a match's victory: its golden title.
victory() {
    convert "$day_dir/$1.png" -crop 200x30+540+140 +repage -format '%[fx:mean.r - mean.b] %[fx:mean.g]' info: |
        awk '{ exit !($1 > 0.45 && $2 > 0.55) }'
}
# A popup that a move brings, such as a tier's or a chest's rewards over the view or a match's victory, dims the view,
# and the moves after it would only close it: after each move it is closed as a player closes it, the victory by
# resting a moment, a tier's "Event reward!" by its Okay, the rewards by a tap on their "Tap to continue", what stays by
# the back key, each pictured first with the tag given, and the play goes on. The view counts as dimmed when its left
# edge, where the HUD's goals stand on the sky, is far darker than in the picture named, taken before the moves.
left_edge() { convert "$day_dir/$1.png" -crop 100x420+0+120 +repage -format '%[fx:mean]' info:; }
# Whether the picture shows the green Okay of a message box in the middle, as a tier's reward shows it: green on both
# sides of its word.
okay_shown() {
    local x
    for x in 576 690; do
        convert "$day_dir/$1.png" -crop 20x14+$x+492 +repage -format '%[fx:mean.g - mean.r]' info: |
            awk '{ exit !($1 > 0.2) }' || return 1
    done
}
close_popup() {
    local base=$1 tag=$2 tries
    for ((tries = 0; tries < 4; ++tries)); do
        picture probe
        awk -v b="$(left_edge "$base")" -v n="$(left_edge probe)" 'BEGIN { exit !(n < 0.6 * b) }' || return 0
        picture "$tag-popup$tries"
        ((tries == 0)) && echo "$tag" >>"$day_dir/popups-closed"
        if victory probe; then
            click 522 577 3
        elif okay_shown probe; then
            click 640 498 2
        elif ((tries == 0)); then
            click 640 675 2
        else
            xdotool key Escape
            sleep 2
        fi
    done
}

# The camp's player on the backend, the first that came to it.
camp_player() {
    sqlite3 "$backend" "SELECT player FROM player_tags WHERE player NOT LIKE 'npc_%' ORDER BY rowid LIMIT 1"
}
# The camp's latest match of the race: "ID|TASKS|STARTED|ENDED|WINNER", nothing before the first.
race_match() {
    sqlite3 "$backend" "SELECT id, tasks, started, ended, winner FROM versus_matches WHERE family = 'pk'
        AND players LIKE '%$(camp_player)%' ORDER BY started DESC LIMIT 1"
}
window_race() {
    local at row page number=0 match
    back_to_camp w19-late-popup
    at=$(entry_at Competition) || return 0
    click $at 3
    picture w60-race
    # The level race takes the same place on other days; its panel, which waits for a level, has no red title ribbon,
    # and once its match runs, each row has a blue button that leads to the row's level where the camp race's row has
    # its bar: the driver plays it.
    if ! convert "$day_dir/w60-race.png" -crop 100x16+590+40 +repage -format '%[fx:mean.r - mean.g]' info: |
        awk '{ exit !($1 > 0.08) }' ||
        convert "$day_dir/w60-race.png" -crop 40x16+767+313 +repage -format '%[fx:mean.b - mean.r]' info: |
        awk '{ exit !($1 > 0.2) }'; then
        back_to_camp w63-race-close
        return 0
    fi
    for ((page = 0; page < 3; ++page)); do
        picture probe
        dimmed probe || break
        click 640 360 1.5
        picture "w60-race-page$page"
    done
    # A match lasts four hours: one started before this window's time is over.
    match=$(race_match)
    if [[ -z $match ]] || (($(cut -d'|' -f3 <<<"$match") < (window_time - 4 * 3600) * 1000)); then
        click $race_search 25
        picture w61-race-match
    fi
    for row in "${race_rows[@]}"; do
        number=$((number + 1))
        click $row 2
        picture "w62-race-task$number"
        xdotool key Escape
        sleep 1.5
    done
    back_to_camp w63-race-close
    echo race >>"$day_dir/window-played"
}

clamp() { echo $(($1 < $2 ? $2 : $1 > $3 ? $3 : $1)); }
# Whether the pixel stands in the window's view of the camp where no HUD button covers it, at 1280x720.
in_window() { [[ -n ${2:-} ]] && (($1 > 140 && $1 < 830 && $2 > 160 && $2 < 490)); }
# The state, with only the objects that stand in a cell of the board: one that is dropping or carried has a place
# from where it is drawn, which may be no cell, and a `where` of no cell stops the driver.
standing() {
    local raw
    raw=$(ask state) || return 1
    jq -c '. as $s | .objects |= map(select($s.at["\(.cell[0]),\(.cell[1])"] == .name))' <<<"$raw"
}
# The free cells of the state given that stand in clear view, where no HUD button covers them, into view_cells
# ("X Y" cells) and view_pixels ("X Y" pixels); with a second argument, those anywhere in the window but its edges. It
# runs in the script's own shell, which has the driver's pipes.
free_in_view() {
    local cell pixel near left=140 right=830 top=160 bottom=490
    [[ -n ${2:-} ]] && left=60 right=1220 top=90 bottom=640
    view_cells=() view_pixels=()
    near=$(jq -r '.camera.cell as [$x, $y] | .free_cells[] | select((.[0] - $x) | fabs <= 12) |
        select((.[1] - $y) | fabs <= 12) | "\(.[0]) \(.[1])"' <<<"$1")
    while read -r cell; do
        [[ -z $cell ]] && continue
        pixel=$(ask "where $cell")
        read -r px py <<<"$pixel"
        [[ -n $py ]] && ((px > left && px < right && py > top && py < bottom)) || continue
        view_cells+=("$cell") view_pixels+=("$pixel")
    done <<<"$near"
}
# The view for the race's merges, NEED free cells wanted: brought to a middle zoom a notch at a time, as a hand rolls
# the wheel (out from a close view, in from a far one, where pieces are too small to be carried to their cells), and
# unless it has room for all, brought over the camp's widest free ground by drags that start on free cells, as a hand
# moves it; where the view shows no free cell to take hold of, it is widened a notch first, and brought back to the
# middle zoom once over that ground. The window after opens where it stays. The free cells in view are left in
# view_cells and view_pixels.
race_zoom_low=6 race_zoom_high=7.5
race_zoom() {
    local notch zoom
    for ((notch = 0; notch < 12; ++notch)); do
        zoom=$(settled_zoom)
        if awk -v z="$zoom" -v l="$race_zoom_low" 'BEGIN { exit !(z < l) }'; then
            send 'wheel -1'
        elif awk -v z="$zoom" -v h="$race_zoom_high" 'BEGIN { exit !(z > h) }'; then
            send 'wheel 1'
        else
            break
        fi
        send 'wait 0.5'
    done
}
# The view's zoom once it has come to rest: a notch of the wheel eases the view in or out over some frames, and a
# zoom read before it rests would have the next notch go past the middle.
settled_zoom() {
    local zoom last='' tries
    for ((tries = 0; tries < 20; ++tries)); do
        zoom=$(ask 'show /camera/zoom')
        [[ $zoom == "$last" ]] && break
        last=$zoom
        send 'wait 0.25'
    done
    echo "$zoom"
}
race_view() {
    local need=$1 target pan sx sy state widened=0
    race_zoom
    state=$(ask state)
    free_in_view "$state"
    if ((${#view_cells[@]} < need)); then
        target=$(jq -r '.free_cells as $free | [$free[] | . as $c | {c: $c, n: ([$free[] |
            select(((.[0] - $c[0]) | fabs) <= 3 and ((.[1] - $c[1]) | fabs) <= 3)] | length)}] | max_by(.n) | .c |
            "\(.[0]) \(.[1])"' <<<"$state")
        for ((pan = 0; pan < 7 && ${#target} > 2; ++pan)); do
            read -r px py <<<"$(ask "where $target")"
            [[ -n $py ]] || break
            (((px - 485) ** 2 + (py - 325) ** 2 < 80 ** 2)) && break
            free_in_view "$(ask state)"
            ((${#view_pixels[@]})) || free_in_view "$(ask state)" wide
            if ((${#view_pixels[@]} == 0)); then
                ((widened < 3)) || break
                send 'wheel -1'
                send 'wait 1'
                widened=$((widened + 1))
                continue
            fi
            read -r sx sy <<<"${view_pixels[0]}"
            send "swipe $sx $sy $(clamp $((sx + 485 - px)) 140 830) $(clamp $((sy + 325 - py)) 160 490)"
            send 'wait 1.5'
        done
        ((widened == 0)) || race_zoom
        state=$(ask state)
        free_in_view "$state"
    fi
}
# The plainest things of the camp: the first levels of its plants, land and goods, each worth an emblem, which the game
# sells without asking whether. Gems, coins, energy, orbs, keys and portals are not among them.
plain_kinds='PlainGrass Dreamflower_1 Meadow_1 Meadow_2 Green_Tree_1 Green_Tree_2 Fruit_Tree_1 Fruit_Tree_2 Bush_1 Bush_2
    Mushroom_1 Dead_Plant_1 Dead_Plant_2 Living_Stone_1 Water_1 ElderStatue_Rubble_Root Hill_1 Wood_1 Wood_2 Fruit_1
    Fruit_2 Stone_1_Root Stone_2_Root'
# Room made as a player of a full camp makes it: up to COUNT of the plainest things in clear view sold, those nearest
# the middle of the view first (the view stays where it stands), so that the cells they leave lie together; each is tapped, which shows its info bar,
# sold from the bar's button, and the question that a sale may ask answered. The kinds in the list KEEP (with spaces;
# a task's "NAME,COUNT" counts as its name) are kept. The count sold is left in sold.
sell_in_view() {
    local count=$1 keep=" ${2//,/ } " state x y kind pixel camera
    sold=0
    state=$(standing) || return
    camera=$(ask 'show /camera/cell')
    while read -r kind x y; do
        # A tap near the view's edge brings the thing into view, which moves the view off the room made: the sales
        # stop there.
        ((sold < count)) && [[ $(ask 'show /camera/cell') == "$camera" ]] || break
        [[ -n $y && $keep != *" $kind "* ]] || continue
        pixel=$(ask "where $x $y")
        in_window $pixel || continue
        send "tap $x $y"
        send 'wait 0.5'
        if can_press '/(Sell|Trash)$' >/dev/null; then
            send "press $(can_press '/(Sell|Trash)$')"
            send 'wait 1'
            # A sale that asks first is confirmed by the question's own button.
            can_press '/Confirm$' >/dev/null && send "press $(can_press '/Confirm$')" && send 'wait 1'
        fi
        [[ $(ask "show /at/$x,$y") == null ]] && sold=$((sold + 1))
    done < <(jq -r --arg plain "$plain_kinds" '($plain | [splits("\\s+")] | map(select(length > 0))) as $kinds |
        .camera.cell as [$cx, $cy] | [.objects[] | select(.name as $n | $kinds | index($n))] |
        sort_by(((.cell[0] - $cx) | fabs) + ((.cell[1] - $cy) | fabs)) | .[] | "\(.name) \(.cell[0]) \(.cell[1])"' <<<"$state")
    send 'wait 1'
    send 'settle'
}
# The places of the race's merges, for the window after: each task's object is made by merging three of the one that
# merges into it (content/tables/Combos.csv). tools/soak/plan_race.py lays each merge's three pieces out on free cells in
# view, two side by side and the third nearby, which the window's drag sets down on the two: one short drag a merge.
# Each line of FILE is such a drag "X Y X2 Y2" in pixels at 1280x720. What the view has no room for is left to the next
# round, which counts what the match has made of each task since.
race_places() {
    local now=$1 file=$2 match tasks task name count source made index=0 left make='' sources=''
    : >"$file"
    match=$(race_match)
    [[ -n $match ]] && (($(cut -d'|' -f4 <<<"$match") == 0)) || return 0
    tasks=$(cut -d'|' -f2 <<<"$match" | jq -r '.[]' 2>/dev/null)
    [[ -n $tasks ]] || return 0
    made=$(sqlite3 "$backend" "SELECT counts FROM versus_sides WHERE match = '$(cut -d'|' -f1 <<<"$match")'
        AND player = '$(camp_player)'")
    echo "$day: the race's tasks: $(tr '\n' ' ' <<<"$tasks")made ${made:-[]}" >>"$out/payouts.txt"
    # What is left to make of each task, by the kind whose three pieces merge into it, and the free cells it wants.
    local need=0 objects=0 wants=()
    for task in $tasks; do
        name=${task%,*} count=${task#*,}
        left=$((count - $(jq -r ".[$index] // 0" <<<"${made:-[]}")))
        index=$((index + 1))
        ((left > 0)) || continue
        source=$(grep -m1 ",$name," "$root/content/tables/Combos.csv" | cut -d, -f1)
        [[ -n $source ]] || { note "$day: no object merges into the race's $name"; continue; }
        make+="[\"$source\", $left],"
        sources+=" $source" wants+=("$source $left")
        need=$((need + 3 * left)) objects=$((objects + left))
    done
    [[ -n $make ]] || return 0
    start_driver "$camp" "$now"
    send 'wait 1'
    close_all r10-popup
    send 'settle'
    send 'wait 2'
    race_view "$need"
    # A camp too full for the merges in view, or whose free cells stand too far apart for them: room is made as a
    # player makes it, by merging what stands three times or more, and the view is brought over the widest free ground
    # again.
    local plan line what kind x y x2 y2 still from to laid=0 merges=0 missing=0 tries
    for ((tries = 0; tries < 3; ++tries)); do
        # No free cell in view makes an empty list, not a list of one empty cell.
        plan=$(jq -nc --argjson make "[${make%,}]" \
            --argjson free "$(for cell in "${view_cells[@]}"; do echo "[${cell/ /,}]"; done | jq -sc .)" \
            '{free: $free, make: $make}' | "$root/tools/soak/plan_race.py")
        # Some merges a round are enough: the camp's merges move the view, which may hold fewer after them.
        merges=$(grep -c '^drag' <<<"$plan")
        ((merges < objects && merges < 4 && tries < 2)) || break
        if ((tries == 0)); then
            echo "$day: the race has ${#view_cells[@]} free cells in view for $merges merges, $need wanted: the camp's merges make room" >>"$out/payouts.txt"
            # What merges into the race's objects is left to the window's merges, which count for the race.
            merge_camp "$sources"
            close_all r11-popup
            race_view "$need"
        else
            # Merging made too little room: the plainest things in view are sold where the view stands, some more
            # than the free cells lack where those in view stand too far apart for the merges.
            sell_in_view $((need - ${#view_cells[@]} > 6 ? need - ${#view_cells[@]} : 6)) "$sources $(tr '\n' ' ' <<<"$tasks")"
            close_all r12-popup
            free_in_view "$(ask state)"
            echo "$day: the race has ${#view_cells[@]} free cells in view after $sold sold" >>"$out/payouts.txt"
        fi
    done
    merges=0
    while read -r what kind x y x2 y2; do
        case $what in
        put)
            # The camp lives on while the driver asks: a cell that a Tumlin or a drop took since is passed over, as a
            # piece put there would stop the driver, and its merge with it. The driver is asked outside a pipeline,
            # whose parts do not see its pipes.
            still=$(ask 'show /free_cells')
            if [[ $(jq --argjson cell "[$x,$y]" 'index([$cell]) != null' <<<"$still") == true ]]; then
                send "put $kind $x $y"
                laid=$((laid + 1))
            else
                missing=1
            fi
            ;;
        drag)
            # Here the kind's place holds the drag's first cell.
            read -r x y x2 y2 <<<"$kind $x $y $x2"
            from=$(ask "where $x $y") to=$(ask "where $x2 $y2")
            ((missing == 0)) && [[ -n $from && -n $to ]] && echo "$from $to" >>"$file" && merges=$((merges + 1))
            missing=0
            ;;
        esac
    done <<<"$plan"
    # A kind that found no room for pieces of its own is merged from the camp's pieces of it in view, as a player of a
    # full camp merges what stands: each a drag that brings a third beside two that touch (tools/soak/plan_merges.py),
    # whose both ends the window shows.
    local want own=0 state drag cells
    if ((merges < objects)); then
        state=$(standing)
        for want in "${wants[@]}"; do
            read -r kind left <<<"$want"
            grep -q "^put $kind " <<<"$plan" && continue
            while read -r drag; do
                read -r -a cells <<<"$drag"
                [[ ${#cells[@]} == 4 ]] || continue
                from=$(ask "where ${cells[0]} ${cells[1]}") to=$(ask "where ${cells[2]} ${cells[3]}")
                in_window $from && in_window $to || continue
                echo "$from $to" >>"$file"
                own=$((own + 1))
            done < <("$root/tools/soak/plan_merges.py" "$kind" "$left" <<<"$state")
        done
    fi
    echo "$day: the race's pieces: $laid laid on ${#view_cells[@]} free cells in view at zoom $(ask 'show /camera/zoom'), $merges merges planned, $own of the camp's own pieces" >>"$out/payouts.txt"
    send 'wait 1'
    send 'save'
    stop_driver
}

# The race's merges by mouse in a window of their own, as its places were read: the match then shows its victory by
# itself, whose rewards are taken by resting a moment, and the race's panel is looked at again.
window_race_merges() {
    local drag at x=$3
    [[ -s $2 ]] || return 0
    window_open "$1" "$x" || return
    local move=0
    while read -r drag; do
        [[ $(wc -w <<<"$drag") == 4 ]] || continue
        slow_drag $drag
        sleep 2.5
        move=$((move + 1))
        # The victory may come before the last drag, which it would take: it is rested on, as after the round.
        close_popup "${x}10-camp" "${x}15-race-move$move"
    done <"$2"
    sleep 8
    picture "${x}20-race-merged"
    if victory "${x}20-race-merged"; then
        click 522 577 3
        picture "${x}21-race-rested"
    fi
    back_to_camp "${x}22-race-popup"
    at=$(entry_at Competition) && click $at 3 && picture "${x}23-race-panel"
    back_to_camp "${x}24-race-close"
    echo race-merges >>"$day_dir/window-played"
    window_shut
}

# A club of the camp's own, founded from the club button, with a first word in its chat.
window_club() {
    back_to_camp w19-late-popup
    click $hud_league 2.5
    picture w30-league
    click $finder_create
    click $create_name
    write "Holly Hollow"
    picture w31-founding
    click $create_button 3
    picture w32-founded
    click $founded_okay
    click $chat_tab
    click $chat_text
    write "Welcome, neighbours"
    click $chat_send 2
    picture w33-greeted
    back_to_camp w34-league-close
    echo club >>"$day_dir/window-played"
}

# The mini-game, from its entry: the items on its board read from pictures of the window (tools/soak/garden_board.py),
# a task claimed whenever its card offers it, else two of a kind merged, else the pot in the board's corner tapped for
# more, until the three tasks of a level are claimed, which finishes it, and its pass pays.
garden_pot='639 431' garden_box='1211 148'
garden_cell() { awk -v c="$1" -v r="$2" 'BEGIN { printf "%d %d", 464.3 + (c - 1) * 58.33 + 0.5, 197.5 + (r - 1) * 58.33 + 0.5 }'; }
garden_items() { grep -v '^[a-z]' <<<"$1" | sort; }
garden_tasks() { jq --arg l "$1" '[.VorivTwo_Tasks_1[] | select(.Level == $l)] | length' "$root/content/data/VorivTwo_Tasks_1.json"; }
# The task level that the driver read before the window ("level TASK_LEVEL" in the day's garden file), played by the
# next move that tools/soak/garden_board.py tells from each picture: a claim, a merge of two of a kind, or a tap of
# what pays or makes what the tasks lack. The items that a claim took off the board are no longer sought, nor those
# of the level's tasks that an earlier day claimed, which the open tasks that the driver read ("open T1,T2") tell. The
# play ends with the level's last claim, or when taps have changed nothing for a while (the energy is spent).
window_garden() {
    local at step board move claim_board level open taken='' claims=0 idle=0 before='' selected='' in_level=0
    # A popup that came late is closed first.
    back_to_camp w19-late-popup
    at=$(entry_at VorivTwo) || return 0
    level=$(sed -n 's/^level //p' "$day_dir/garden" 2>/dev/null)
    [[ $level =~ ^[0-9]+$ ]] || level=1
    open=$(sed -n 's/^open //p' "$day_dir/garden" 2>/dev/null)
    [[ $open =~ ^T ]] && read -r in_level taken < <("$root/tools/soak/garden_board.py" --claimed "$level" "$open")
    click $at 4
    picture w50-garden
    # Each move waits for a picture read, some seconds on a busy machine. From the fourth task level on, a claim
    # takes some dozens of moves, which a day of a dozen never reached: each day plays forty.
    local moves=40
    for ((step = 0; step < moves; ++step)); do
        picture probe
        board=$("$root/tools/soak/garden_board.py" "$day_dir/probe.png" "$level" "$taken")
        move=$(tail -n 1 <<<"$board")
        echo "$step L$level: $move" >>"$day_dir/garden-moves"
        case $move in
        claim*)
            claims=$((claims + 1)) in_level=$((in_level + 1))
            click ${move#claim } 6
            picture "w51-garden-claim$claims"
            claim_board=$("$root/tools/soak/garden_board.py" "$day_dir/w51-garden-claim$claims.png")
            # What the claim took off the board tells which task it was.
            taken+=$(diff <(garden_items "$board") <(garden_items "$claim_board") | sed -n 's/^< [0-9]* [0-9]* //p' |
                tr '\n' ',')
            if ((in_level >= $(garden_tasks "$level"))); then
                # The level's last claim shows what its pass pays, which a tap closes.
                click 640 660 2
                picture "w51-garden-level$level"
                level=$((level + 1)) in_level=0 taken=''
            fi
            # What the claim paid waits in the reward box: each tap lays its first item on the board.
            click $garden_box 1.2
            click $garden_box 1.2
            selected='' idle=0 before=''
            ;;
        merge*)
            read -r _ c1 r1 c2 r2 <<<"$move"
            # The same merge planned again on the same board: another item selected changes how the board shows.
            if [[ $board == "$before" ]]; then
                click $(garden_cell 4 5) 1
                selected='4 5' before=''
                continue
            fi
            slow_drag $(garden_cell "$c1" "$r1") $(garden_cell "$c2" "$r2")
            sleep 1
            selected='' idle=0 before=$board
            ;;
        tap*)
            read -r _ c r <<<"$move"
            # The first tap on a producer selects it, each next one makes an item.
            [[ $selected == "$c $r" ]] || click $(garden_cell "$c" "$r") 0.8
            selected="$c $r"
            click $(garden_cell "$c" "$r") 1.2
            if [[ $board == "$before" ]]; then
                idle=$((idle + 1))
                ((idle < 10)) || break
            else
                idle=0
            fi
            before=$board
            ;;
        *) break ;;
        esac
    done
    picture w52-garden-played
    back_to_camp w53-garden-close
    echo "garden (level $level, $claims claims in $step moves)" >>"$day_dir/window-played"
}

# The club event: its panel from its entry, its area by the panel's play button, the vault's free card there, then
# what a driver found in the area before the window opened (club_places), done by mouse: the moonstones merged, the
# full ones (which score ten points each) tapped, the chests and geodes tapped for more; then home by the area's camp
# button. The pictures' names begin with the tag given.
window_club_event() {
    local tag=$1 places=$2 at what x y x2 y2
    # A popup that came late is closed first.
    back_to_camp "${tag}19-late-popup"
    at=$(entry_at LeagueEvent) || return 0
    click $at 3
    picture "${tag}40-club-event"
    click $club_play 6
    picture "${tag}41-club-area"
    # The entry may lead straight into the area, whose panel then comes up over it, its red title ribbon where the
    # event's bar stands (which the back key would leave the area by without it): the back key closes the panel.
    if convert "$day_dir/${tag}41-club-area.png" -crop 100x12+590+60 +repage -format '%[fx:mean.r - mean.g]' info: |
        awk '{ exit !($1 > 0.2) }'; then
        xdotool key Escape
        sleep 2
        picture "${tag}41-club-area-shown"
    fi
    # The vault's first card, when the driver found it free (it is bought for gems else).
    at=$(entry_at ColorBubble)
    if [[ -n $at ]] && grep -qx vault "$places" 2>/dev/null; then
        click $at 2.5
        picture "${tag}42-club-vault"
        # The card closes the vault and drops its chest into the area.
        click $vault_free 3
        picture "${tag}43-club-vault-free"
    fi
    if [[ -n $at ]] && grep -qx buy "$places" 2>/dev/null; then
        click $at 2.5
        click $vault_dearest 2
        picture "${tag}42-club-vault-buy"
        click $buy_confirm 3
        picture "${tag}43-club-vault-bought"
    fi
    if [[ -s $places ]]; then
        # The area as it stands before the moves; the vault's card may have brought its rewards over it.
        local base="${tag}41-club-area" move=0
        [[ -f $day_dir/${tag}41-club-area-shown.png ]] && base="${tag}41-club-area-shown"
        close_popup "$base" "${tag}43-club-vault"
        while read -r what x y x2 y2; do
            case $what in
            drag) slow_drag "$x" "$y" "$x2" "$y2" && sleep 2.5 ;;
            wiggle) lift_and_set_down "$x" "$y" && sleep 2.5 ;;
            tap) click "$x" "$y" 1.2 ;;
            *) continue ;;
            esac
            move=$((move + 1))
            close_popup "$base" "${tag}44-club-move$move"
        done <"$places"
    fi
    picture "${tag}44-club-merged"
    # A tier reached shows what it pays over the area, which a tap closes.
    click 640 640 2
    picture "${tag}44-club-played"
    click 1002 660 6
    picture "${tag}45-club-home"
    back_to_camp "${tag}46-club-close"
    echo club-event >>"$day_dir/window-played"
}

# What the club event's area holds where its camera stands on entering, read by a driver that enters it from the
# HUD and leaves it by its exit, into FILE for the window after it: "vault" when the vault's first card is free, "buy"
# when its dearest is to be bought, "drag X Y X2 Y2" for each merge of moonstones that tools/soak/plan_merges.py plans,
# "wiggle X Y" for each group of three that touch already, then "tap X Y" for each full moonstone, each chest, and
# three times for each geode.
# Nothing is written when the event is not open, and it prints the player's points in the event, read in its area.
club_places() {
    local now=$1 file=$2 state kind cell drag from to times
    : >"$file"
    start_driver "$camp" "$now"
    send 'wait 1'
    close_all k00-popup
    local points='?'
    if can_press '/LeagueEvent$' >/dev/null; then
        send 'press LeagueEvent'
        send 'wait 2'
        send 'settle'
        if can_press '/Foot/Play$' >/dev/null; then
            send 'press Foot/Play'
            send 'wait 6'
            send 'settle'
            close_all k01-area-popup
        fi
    fi
    if [[ $(ask 'show /area') == *Level_Event* ]]; then
        shot k02-club-area
        state=$(standing)
        # The club's points are read in its area, where they have come from the backend.
        points=$(jq -r '.league_event.points' <<<"$state")
        # The tiers reached, counted from the points.
        jq -r --arg day "$day" '"\($day): the club event in its area: points \(.league_event.points), club \(.league_event.club_total), tier \(.league_event.tier), coins \(.league_event.coins)"' <<<"$state" >>"$out/payouts.txt"
        [[ $(jq -r '.league_event.free_card' <<<"$state") == true ]] && echo vault >>"$file"
        # Short of the first tier, with no chest nor full moonstone left to tap, the vault's dearest chest is bought
        # for gems, as a player short of points buys one.
        if ((points < 60)) && [[ $(jq '[.objects[] | select(.name | test("^(Event_Moonstone_3|Moon_Vault_[0-9]+)$"))] |
            length' <<<"$state") == 0 ]] && (($(jq '.balances.gems' <<<"$state") >= 690)); then
            echo buy >>"$file"
        fi
        for kind in Event_Moonstone Event_Moonstone_2; do
            while read -r drag; do
                read -r -a cells <<<"$drag"
                [[ ${#cells[@]} == 4 ]] || continue
                from=$(ask "where ${cells[0]} ${cells[1]}") to=$(ask "where ${cells[2]} ${cells[3]}")
                area_clear $from && area_clear $to && echo "drag $from $to" >>"$file"
            done < <("$root/tools/soak/plan_merges.py" "$kind" 6 <<<"$state")
        done
        # Where the area is full, no piece can be brought beside two: a piece of three or more that touch is lifted and
        # set down where it stood, which merges them.
        while read -r cell; do
            [[ -z $cell ]] && continue
            from=$(ask "where $cell")
            area_clear $from && echo "wiggle $from" >>"$file"
        done < <(touching_threes Event_Moonstone Event_Moonstone_2 <<<"$state")
        while read -r kind cell; do
            [[ -z $cell ]] && continue
            times=1
            [[ $kind == Moon_Geode ]] && times=3
            from=$(ask "where $cell")
            area_clear $from || continue
            for ((n = 0; n < times; ++n)); do echo "tap $from" >>"$file"; done
        done < <(jq -r '.objects[] | select(.name | test("^(Event_Moonstone_3|Moon_Vault_[0-9]+|Moon_Geode)$")) |
            "\(.name) \(.cell[0]) \(.cell[1])"' <<<"$state")
        can_press '/EventExit$' >/dev/null && send 'press EventExit' && send 'wait 4' && send 'settle'
        close_all k03-home-popup
    fi
    stop_driver
    echo "$points"
}

# Whether the pixel stands in the event area's view where no HUD button or bar covers it, at 1280x720.
area_clear() {
    [[ -n ${2:-} ]] && (($1 > 120 && $1 < 990 && $2 > 170 && $2 < 600)) && ! (($1 > 410 && $1 < 870 && $2 < 180))
}

# One more visit of the club event's area by mouse in a window of its own, after a driver read what it holds.
window_club_round() {
    local tag=$1
    [[ -s $3 ]] || return 0
    window_open "$2" "$tag" || return
    window_club_event "$tag" "$3"
    window_shut
}

# The live event's island by mouse, after a driver read what it holds (island_places): the entry's panel from where the
# driver found the entry, its Go, then the moves that the driver gave, made as a player makes them: the moonstones, the
# life essences and the island's flowers merged by slow drags (its goals ask for the merged ones), the full moonstones
# tapped for points, the life essences and orbs tapped, whose particles heal the dead land that a goal asks to heal, and
# the geodes and moon vaults tapped for more moonstones; then home by the island's camp button. The moves are made only
# once the game has logged its arrival on the island, so that none of them lands in the camp.
window_island() {
    local tag=$1 places=$2 what x y x2 y2 move=0 mark
    [[ -s $places ]] || return 0
    back_to_camp "${tag}19-late-popup"
    read -r _ x y < <(grep -m1 '^entry ' "$places")
    read -r _ x2 y2 < <(grep -m1 '^go ' "$places")
    [[ -n ${y:-} && -n ${y2:-} ]] || return 0
    mark=$(lines_of "$camp")
    click "$x" "$y" 3
    picture "${tag}60-island-event"
    click "$x2" "$y2" 6
    if ! timeout 30 bash -c "until tail -n +$((mark + 1)) '$camp/game.log' | grep -q 'Entered Level_Event'; do sleep 0.5; done"; then
        note "$day: the live event's Go in the window led to no island"
        back_to_camp "${tag}61-island-none"
        return 0
    fi
    sleep 2
    picture "${tag}61-island"
    while read -r what x y x2 y2; do
        case $what in
        drag) slow_drag "$x" "$y" "$x2" "$y2" && sleep 2.5 ;;
        wiggle) lift_and_set_down "$x" "$y" && sleep 2.5 ;;
        tap) click "$x" "$y" 1.2 ;;
        vault)
            click "$x" "$y" 2.5
            picture "${tag}62-island-vault"
            continue
            ;;
        card)
            click "$x" "$y" 3
            picture "${tag}62-island-vault-free"
            ;;
        *) continue ;;
        esac
        move=$((move + 1))
        close_popup "${tag}61-island" "${tag}62-island-move$move"
    done <"$places"
    sleep 2
    picture "${tag}63-island-played"
    close_popup "${tag}61-island" "${tag}63-island-played"
    click 1002 660 6
    picture "${tag}64-island-home"
    back_to_camp "${tag}65-island-close"
    echo "island ($move moves)" >>"$day_dir/window-played"
}

# What the live event's island holds, read by a driver that enters it as the window does, from the entry's panel and its
# Go, and leaves it by its exit, into FILE for the window after it: "entry X Y" and "go X Y", the pixels of the entry and
# of the panel's Go; "drag X Y X2 Y2" for each merge that tools/soak/plan_merges.py plans of the moonstones, the life
# essences and the flowers, "wiggle X Y" for a group of three that touch already, then "tap X Y" for each full moonstone,
# each life essence or orb left unmerged, three times for each geode and once for each moon vault, and, once no geode
# nor vault is left to bring more, for the moonstones too few to merge. A piece under the HUD is brought into view
# first by a drag of the island from free ground, where the camera then stays for the window. Nothing but the two
# places is written when the island holds nothing to do; it prints the event's points, read on the island.
island_places() {
    local now=$1 file=$2 tag=${3:-i} state area points='?' entry='' go='' kind cell drag from to times
    : >"$file"
    start_driver "$camp" "$now"
    send 'wait 1'
    close_all "${tag}00-popup"
    if can_press '/RightTopGrid/Event$|/Event$' >/dev/null; then
        entry=$(ask 'where Event')
        send 'press Event'
        send 'wait 2'
        send 'settle'
        if can_press '/btn_Collect$' >/dev/null; then
            go=$(ask 'where btn_Collect')
            send 'press btn_Collect'
            send 'wait 3'
            send 'settle'
            close_all "${tag}01-island-popup"
        fi
    fi
    area=$(ask 'show /area')
    if [[ $area == *Level_Event* && -n $go ]]; then
        echo "entry $entry" >>"$file"
        echo "go $go" >>"$file"
        island_in_view
        shot "${tag}02-island"
        state=$(standing)
        points=$(jq -r --argjson area "$area" '[.live_event.records[] | select(.id == $area) | .points] | first // "?"' \
            <<<"$state")
        for kind in Event_Moonstone Event_Moonstone_2 Life_Essence_Root Dreamflower_1 Dreamflower_2; do
            while read -r drag; do
                read -r -a cells <<<"$drag"
                [[ ${#cells[@]} == 4 ]] || continue
                from=$(ask "where ${cells[0]} ${cells[1]}") to=$(ask "where ${cells[2]} ${cells[3]}")
                area_clear $from && area_clear $to && echo "drag $from $to" >>"$file"
            done < <("$root/tools/soak/plan_merges.py" "$kind" 6 <<<"$state")
        done
        while read -r cell; do
            [[ -z $cell ]] && continue
            from=$(ask "where $cell")
            area_clear $from && echo "wiggle $from" >>"$file"
        done < <(touching_threes Event_Moonstone Event_Moonstone_2 Life_Essence_Root Dreamflower_1 <<<"$state")
        # The taps of what scores or heals first, those of what drops more moonstones last, where they fall as they
        # will.
        while read -r kind cell; do
            [[ -z $cell ]] && continue
            times=1
            [[ $kind == Moon_Geode ]] && times=3
            from=$(ask "where $cell")
            area_clear $from || continue
            for ((n = 0; n < times; ++n)); do echo "tap $from" >>"$file"; done
        done < <(jq -r '
            (.objects | map(select(.name | test("^(Moon_Geode|Moon_Vault_[0-9]+)$"))) | length) as $sources
            | (.objects | group_by(.name) | map({key: .[0].name, value: length}) | from_entries) as $count
            | .objects
            | map(select((.name | test("^(Event_Moonstone_3|Life_Orb_[0-9]+_Root|Moon_Geode|Moon_Vault_[0-9]+)$"))
                or (.name == "Life_Essence_Root" and $count[.name] < 3)
                or ((.name | test("^Event_Moonstone(_2)?$")) and $sources == 0 and $count[.name] < 3)))
            | sort_by(.name | startswith("Moon_")) | .[]
            | "\(.name) \(.cell[0]) \(.cell[1])"' <<<"$state")
        # The vault's first card, when it is free, drops a moon vault on the island, which the next round opens.
        if [[ $(jq -r '.live_event.free_card' <<<"$state") == true ]] && can_press '/ColorBubble$' >/dev/null; then
            echo "vault $(ask 'where ColorBubble')" >>"$file"
            send 'press ColorBubble'
            send 'wait 2'
            send 'settle'
            can_press '/Card0/Card/buyBtn$' >/dev/null && echo "card $(ask 'where Card0/Card/buyBtn')" >>"$file"
            close_all "${tag}02-vault-close"
        fi
        can_press '/EventExit$' >/dev/null && send 'press EventExit' && send 'wait 4' && send 'settle'
        close_all "${tag}03-home-popup"
    fi
    stop_driver
    echo "$points"
}

# The cells, one a line, of a piece of each kind given that stands in a group of three or more that touch, a group
# apart from the others: lifted and set down where it stood, it merges them where no piece can be brought beside two.
touching_threes() {
    python3 -c '
import json, sys
state = json.load(sys.stdin)
near = lambda c: [(c[0] + 1, c[1]), (c[0] - 1, c[1]), (c[0], c[1] + 1), (c[0], c[1] - 1)]
for kind in sys.argv[1:]:
    pieces, used = {tuple(o["cell"]) for o in state["objects"] if o["name"] == kind}, set()
    for cell in sorted(pieces):
        group = {cell} | {n for n in near(cell) if n in pieces}
        if len(group) >= 3 and not group & used:
            used |= group | {n for g in group for n in near(g)}
            print(*cell)
' "$@"
}

# On an event's island, the pieces to play that the HUD covers where the camera stands, such as a geode under the
# entries at the top right, are brought into the clear middle by one drag of the island from a free cell, as a hand
# drags it, which centres them all there; the camera keeps the place, for the window after the driver.
island_in_view() {
    local state cell at hidden=no free dx dy x y before lock low_x=9999 low_y=9999 high_x=-9999 high_y=-9999
    state=$(standing) || return
    while read -r cell; do
        [[ -z $cell ]] && continue
        at=$(ask "where $cell")
        read -r x y <<<"$at"
        [[ -n ${y:-} ]] || continue
        area_clear $at || hidden=yes
        ((x < low_x)) && low_x=$x
        ((x > high_x)) && high_x=$x
        ((y < low_y)) && low_y=$y
        ((y > high_y)) && high_y=$y
    done < <(jq -r '.objects[] | select(.name | test("^(Moon_Geode|Moon_Vault_[0-9]+|Event_Moonstone(_[23])?|Life_Essence_Root|Life_Orb_[0-9]+_Root)$")) |
        "\(.cell[0]) \(.cell[1])"' <<<"$state")
    [[ $hidden == yes ]] || return 0
    dx=$((555 - (low_x + high_x) / 2)) dy=$((385 - (low_y + high_y) / 2))
    # The drag starts from a free cell in the clear part of the view and ends in the picture.
    while read -r free; do
        [[ -z $free ]] && continue
        at=$(ask "where $free")
        read -r x y <<<"$at"
        area_clear $at && ((x + dx > 60 && x + dx < 1220 && y + dy > 60 && y + dy < 660)) || continue
        before=$(ask 'show /camera')
        send "pan $x $y $((x + dx)) $((y + dy))"
        send 'wait 1'
        send 'settle'
        # A view that the HUD's lock keeps still, as a press on it in the camp leaves it, is unlocked by its lock
        # first, as a player unlocks it.
        [[ $(ask 'show /camera') == "$before" ]] || return 0
        lock=$(can_press '/ScrollLock(Away)?$') || return 0
        send "press $lock"
        send 'wait 1'
        send "pan $x $y $((x + dx)) $((y + dy))"
        send 'wait 1'
        send 'settle'
        return 0
    done < <(jq -r '.free_cells[] | "\(.[0]) \(.[1])"' <<<"$state" | head -40)
}

# One more visit of the live event's island by mouse in a window of its own, after a driver read what it holds.
window_island_round() {
    local tag=$1
    grep -q -E '^(drag|wiggle|tap|card) ' "$3" 2>/dev/null || return 0
    window_open "$2" "$tag" || return
    window_island "$tag" "$3"
    window_shut
}

# Opens the camp in a real window at that time, and closes the popups that come by themselves with the back key; the
# pictures are named after the tag given (w for the day's first window). It fails when no window shows.
window_open() {
    local now=$1 tag=$2 popup
    window_mark=$(lines_of "$camp") window_time=$(date -u -d "$now" +%s)
    CMAKE_BUILD_PARALLEL_LEVEL=4 "$root/play.sh" --data-dir "$camp" --backend "$backend" --now "$now" --size 1280x720 --developer \
        >>"$day_dir/window.out" 2>&1 &
    window_pid=$!
    # ./play.sh builds first, which takes minutes on a busy machine after a change.
    window=$(timeout 900 xdotool search --sync --onlyvisible --name 'Voriv Tumlins' | head -1)
    if [[ -z $window ]]; then
        # A picture of no window would wait for a click on one.
        note "$day: the window's game showed no window"
        kill "$window_pid" 2>/dev/null
        wait "$window_pid"
        return 1
    fi
    timeout 180 bash -c "until tail -n +$((window_mark + 1)) '$camp/game.log' 2>/dev/null | grep -q 'Entered Level_Home'; do sleep 0.5; done" ||
        note "$day: the window's game did not reach the camp"
    # Keys go to the window that has the focus, as a player's do.
    xdotool windowfocus --sync "$window"
    sleep 10
    picture "${tag}00-arrival"
    # The back key closes the popups that came by themselves, one at a time, until it asks whether to leave the game.
    for ((popup = 0; popup < 12; ++popup)); do
        xdotool key Escape
        sleep 2.5
        picture "${tag}0$((popup % 10))-back"
        leaving "${tag}0$((popup % 10))-back" && break
    done
    xdotool key Escape
    sleep 1.5
    picture "${tag}10-camp"
}

# Closes the window as its close button does, and reports what its game logged as errors.
window_shut() {
    close_window "$window"
    timeout 60 bash -c "while kill -0 $window_pid 2>/dev/null; do sleep 0.5; done" || {
        note "$day: the window did not close"
        kill -9 "$window_pid"
    }
    new_errors "$camp" "$window_mark" | sed "s/^/$day: window: logged error: /" | tee -a "$report"
}

window_day() {
    window_open "$1" w || return
    # The events that pay here, played by mouse: the vaults' free cards, the hunt's merges and tiers, a club of one's
    # own on the second day, the club event and a level of the mini-game.
    window_vault
    window_hunt
    window_race
    ((day_number == 1)) && [[ ${WEEK_SOCIAL:-1} != 0 ]] && window_club
    window_club_event w "$day_dir/club-places"
    window_garden
    # The places of the HUD's grid of live-service entries at this size, the column beside it and the row below, a
    # third of them each day in turn: what opens is pictured and closed by the back key, which asks whether to leave
    # once nothing is left open.
    local x y spot=0 tries
    for y in 140 218 296 374 452 550; do
        for x in 760 860 902 980 1058 1136 1224; do
            spot=$((spot + 1))
            ((spot % 3 == day_number % 3)) || continue
            xdotool mousemove --window "$window" $x $y click 1
            sleep 2.5
            picture "h$(printf %02d $spot)-${x}x$y"
            for ((tries = 0; tries < 4; ++tries)); do
                xdotool key Escape
                sleep 1.5
                picture probe
                leaving probe && break
            done
            xdotool key Escape
            sleep 1
        done
    done
    # The ground dragged both ways, and the view zoomed out and in.
    slow_drag 640 420 420 300
    slow_drag 420 300 640 420
    xdotool mousemove --window "$window" 640 360 click 5 click 5 click 5
    sleep 1
    picture w11-zoomed-out
    xdotool click 4 click 4 click 4
    sleep 1
    # The developer console, over the camp, with a command typed and run.
    xdotool key grave
    sleep 1.5
    xdotool type --delay 80 'RunSelfTests'
    xdotool key Return
    sleep 1.5
    picture w12-console
    xdotool key grave
    sleep 1
    # The settings from the gear at the top right.
    xdotool mousemove --window "$window" 1222 42 click 1
    sleep 2.5
    picture w13-settings
    xdotool key Escape
    sleep 2
    picture w14-back-in-camp
    window_shut
}

# --- The driver, asked one line at a time ----------------------------------------------------------------------------

# start_driver FOLDER NOW: a driver on that data folder, which answers `show` and `state` lines.
start_driver() {
    coproc DRIVER { "$drive" --data-dir "$1" --backend "$backend" --now "$2" 2>>"$day_dir/driver.err"; }
}
# A driver that failed a line has quit, and what is sent to it goes nowhere.
send() { [[ -n ${DRIVER[1]:-} ]] && { echo "$1" >&"${DRIVER[1]}"; } 2>/dev/null; }
ask() {
    local answer=''
    send "$1" || return 1
    read -r -t 600 answer <&"${DRIVER[0]}" || return 1
    echo "$answer"
}
stop_driver() {
    local pid=${DRIVER_PID:-}
    [[ -n ${DRIVER[1]:-} ]] && exec {DRIVER[1]}>&-
    [[ -n $pid ]] && { wait "$pid" || note "$day: the driver failed: $(tail -n 3 "$day_dir/driver.err" | tr '\n' ' ')"; }
}
panels() { ask 'show /panels'; }
# What can be pressed now, one a line, into $pressable_now. A pipeline's or substitution's subshell does not see the
# driver's pipes, so this runs in the script's own shell and the callers search the variable.
read_pressable() {
    local raw
    raw=$(ask 'show /pressable') || { pressable_now=''; return 1; }
    pressable_now=$(tr -d '[]"' <<<"$raw" | tr ',' '\n')
}
# Whether a button that matches the pattern can be pressed now; it prints the first.
can_press() {
    read_pressable
    grep -m1 -E "$1" <<<"$pressable_now"
}
shot() { send "shot $day_dir/$1.png"; }

# Closes what is open, pictured first, by the back key and else by a close or okay button, and reads on through the
# lessons that stand over the camp; after a few tries, gives up.
close_all() {
    local tag=$1 tries panel tip
    for ((tries = 0; tries < 16; ++tries)); do
        panel=$(panels) || return 1
        if [[ $panel == '[]' ]]; then
            read_pressable || return 1
            tip=$(grep -m1 -E '/(TipNext|TipMask|TutorMask)$' <<<"$pressable_now")
            [[ -z $tip ]] && return 0
            shot "$tag-$tries-lesson"
            send "press $tip"
            send 'wait 1.5'
            continue
        fi
        shot "$tag-$tries"
        # A race's result is answered as the window's player answers it, by resting a moment: the back key only hides
        # it, and the search for the next match goes on, whose panel then opens over whatever is played.
        if [[ $panel == *CompetitionVictory* ]] && can_press '/btn_cancel$' >/dev/null; then
            send 'press btn_cancel'
        elif ((tries < 6)); then
            send 'back'
        else
            local button
            read_pressable
            # A message's answer first, such as the one button of the note that an offer closed will not come back: the
            # close button under it would only bring the note again. A question's Confirm (a purchase's) is not pressed.
            # The tower's climb, whose back key asks what to take home, is left by its Leave and the question after.
            button=$(grep -m1 -E '/(Okay|OK|EndLeave)$' <<<"$pressable_now" ||
                { ! grep -q '/Decline$' <<<"$pressable_now" && grep -m1 '/Confirm$' <<<"$pressable_now"; } ||
                grep -m1 -E '/(Close|btn_Close|CloseButton|Back|Leave)$' <<<"$pressable_now")
            [[ -n $button ]] && send "press $button" || send 'touch 640 600'
        fi
        send 'wait 1.5'
    done
    note "$day: $tag: a panel stays open: $(panels)"
}

# The buttons of an open panel that take something: claims, collections, free gifts, chests, purchases. The camp
# race's search is not among them: its match is started in the window, where it is played, and one started here would
# run out unplayed.
takers='/(Claim|ClaimAll|Collect|btn_Collect|CollectAll|Free|Open|Buy|BuyButton|Purchase|Get|Play|Start|Go|Enter|Spin)$'
# Those that take something where it stands, pressed before those that lead elsewhere and close the panel.
leaders='/(Play|Start|Go|Enter)$'

# The buttons given, one a line, less those of the cards of a row that opens in order, the cycle gifts', which are all
# named Buy, into $open_now: the card at the front of the row is told from those behind it, locked until it is taken,
# by its picture, the green plate of its button where the others' are blue (a press on one of those only tells that
# the cards open in order). The picture, taken once for the panel, is kept under the name given. It runs in the
# script's own shell, which alone sees the driver's pipes.
open_cards() {
    local picture=$2 button at x y green
    open_now=''
    while read -r button; do
        [[ -z $button ]] && continue
        if [[ $button =~ ^UIPanel_CycleGift[^/]*/.*/Cards/Card[0-9]+/Place/Buy$ ]]; then
            if [[ ! -f $day_dir/$picture.png ]]; then
                shot "$picture"
                # Asked after the picture, so that it is written once the answer comes.
                ask 'show /frame' >/dev/null
            fi
            at=$(ask "where $button") || continue
            read -r x y <<<"$at"
            [[ -n ${y:-} ]] || continue
            # The plate's left end, clear of its word and of an ad's icon.
            green=$(convert "$day_dir/$picture.png" -crop 8x8+$((x - 50))+$((y - 4)) +repage \
                -format '%[fx:mean.g - mean.b]' info: 2>/dev/null)
            awk -v g="${green:-0}" 'BEGIN { exit !(g > 0.25) }' || continue
        fi
        open_now+=$button$'\n'
    done <<<"$1"
}

explore_hud() {
    local entries entry number=0 before after button area free_climb
    close_all d00-popup || return 1
    # The HUD's entries come one by one as their events' answers arrive: on a morning whose start brings no popup to
    # close, they were listed before half of them had come, and those were never pressed. They are listed once their
    # count has held for a few seconds.
    local count=-1 held
    for ((held = 0; held < 8; ++held)); do
        read_pressable || return 1
        (($(grep -c '^CommonUISystem/UIPanel_MainPanel/' <<<"$pressable_now") == count)) && break
        count=$(grep -c '^CommonUISystem/UIPanel_MainPanel/' <<<"$pressable_now")
        send 'wait 3'
        close_all d00-popup || return 1
    done
    # The tower's free climb is left to the tower's own turn.
    free_climb=$(figure /crawl_tower '.free')
    shot d01-camp
    # Asked here, not in a process substitution, which does not see the driver's pipes.
    local listed
    read_pressable
    listed=$(grep '^CommonUISystem/UIPanel_MainPanel/' <<<"$pressable_now" | grep -v '/Currencies/')
    mapfile -t entries <<<"$listed"
    for entry in "${entries[@]}"; do
        number=$((number + 1))
        read_pressable
        grep -qxF "$entry" <<<"$pressable_now" || continue
        before=$(ask 'show /area') || return 1
        send "press $entry"
        send 'wait 2'
        send 'settle'
        shot "e$(printf %02d $number)-${entry##*/}"
        after=$(panels) || return 1
        area=$(ask 'show /area') || return 1
        if [[ $after == '[]' && $area == "$before" ]]; then
            # These act where they stand: the chest shop's banners buy into the camp, the lock keeps the view still
            # and the goals show their tips; each is pictured.
            [[ ${entry##*/} =~ ^(Buy|ScrollLock|Goal[0-9])$ ]] || echo "$day: ${entry##*/} opened nothing" >>"$report"
            continue
        fi
        # The pages of a panel's first look, such as the camp race's, are read first.
        local taken=0 offered pages
        for ((pages = 0; pages < 4; ++pages)); do
            can_press '/tipMaskBtn$' >/dev/null || break
            send 'press tipMaskBtn'
            send 'wait 1'
        done
        # Once in each panel, the buttons that take something, each pictured.
        read_pressable
        open_cards "$(grep -E "$takers" <<<"$pressable_now")" "e$(printf %02d $number)-${entry##*/}-cards"
        offered=$open_now
        offered=$({ grep -vE "$leaders" <<<"$offered"; grep -E "$leaders" <<<"$offered"; } | head -4)
        while read -r button && ((taken < 3)); do
            [[ -z $button ]] && continue
            # The one pressed before may have closed the panel or changed it.
            read_pressable
            grep -qxF "$button" <<<"$pressable_now" || continue
            taken=$((taken + 1))
            send "press $button"
            send 'wait 2'
            send 'settle'
            shot "e$(printf %02d $number)-${entry##*/}-$taken-${button##*/}"
        done <<<"$offered"
        # A friend's camp visited from the friends' list is left by its exit, as a player leaves it.
        if [[ $(ask 'show /visit') != null ]]; then
            send 'wait 2'
            shot "e$(printf %02d $number)-${entry##*/}-visit"
            send 'press FriendCampExit'
            send 'wait 3'
            send 'settle'
        fi
        area=$(ask 'show /area') || return 1
        # The mini-game's board stands in no area of its own.
        if [[ $area != '"Level_Home"' && $area == *Level_* ]]; then
            # An event's own area: its goals played first, then free play a while, then left for the camp.
            play_island "e$(printf %02d $number)-${entry##*/}-island"
            # Then free play in spells of a second while the area lasts: play that led home went on among the camp's
            # entries, where it took the tower's free climb before the tower's own turn.
            local spell
            for ((spell = 0; spell < 40; ++spell)); do
                [[ $(ask 'show /area') == "$area" ]] || break
                send 'monkey 1'
            done
            shot "e$(printf %02d $number)-${entry##*/}-played"
            close_all "e$(printf %02d $number)-level-popup" || return 1
            send 'enter Level_Home'
        fi
        close_all "e$(printf %02d $number)-close" || return 1
        # The HUD comes back a moment after a board of its own, such as the mini-game's, is left, and the popups that
        # wait for the camp come with it: the entries after it are looked for once those are closed and it shows
        # again, or each would be passed over as gone.
        local waited
        for ((waited = 0; waited < 10; ++waited)); do
            send 'wait 1'
            close_all "e$(printf %02d $number)-after" || return 1
            read_pressable
            grep -q '^CommonUISystem/UIPanel_MainPanel/RightPin/' <<<"$pressable_now" && break
        done
        ((waited < 10)) || echo "$day: the HUD did not come back after ${entry##*/}" >>"$report"
        if [[ $free_climb == true && $(figure /crawl_tower '.free') != true ]]; then
            echo "$day: the tour of the HUD took the tower's free climb at ${entry##*/}" >>"$report"
            free_climb=false
        fi
    done
}

# --- Each running event played until it pays -------------------------------------------------------------------------

# One line of the day's table: the event, whether it was entered, played, scored and paid, and its picture.
event_row() { printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$day" "$@" >>"$out/events.tsv"; }
# A number out of the driver's state, by a jq filter over the part named.
figure() {
    local raw
    raw=$(ask "show $1") || { echo '?'; return; }
    jq -r "$2" <<<"$raw" 2>/dev/null || echo '?'
}
# The tower's picks that wait in a run: a run that ended leaves its last map in the store, which no flow pays, since each
# starts a new run first.
banked_in_run='if .floor > 0 then (.banked | length) else 0 end'
# The figures that tell what each event has paid, and the balances, as the saves hold them: the same after a restart,
# or something was paid twice or lost.
paid_figures() {
    echo "live=$(figure /live_event '[.records[].tiers] | add // 0')" \
        "tower=$(figure /crawl_tower '.floor')/$(figure /crawl_tower "$banked_in_run")" \
        "score=$(figure /score_event '.progress')" "hunt_tiers=$(figure /score_event '.tiers_claimed')" \
        "club=$(figure /league_event '.tier')" \
        "garden=$(figure /minigame/host '.finished_levels // 0')" \
        "gems=$(figure /balances/gems '.')" "emblems=$(figure /balances/emblems '.')"
}

# What the window's play paid: the figures above and the points of the hunt and the club event, read by a driver
# started on the same files, which is a restart as well.
# With a second argument, it also writes there the places of the hunt's merges where the camera stands now,
# which is where the window's camera stands when it arrives next: the camera moves with play and keeps its place.
window_figures() {
    start_driver "$camp" "$1"
    send 'wait 1'
    echo "$(paid_figures) hunt=$(figure /score_event '.points') club_points=$(figure /league_event '.points')" \
        "live_points=$(figure /live_event '[.records[] | select(.over | not) | .points] | add // 0')"
    if [[ -n ${2:-} ]]; then
        local drag from to
        # The popups of a new day and a discovery move the camera a while; the places are read once they are closed,
        # as the window's are, and the camera rests.
        close_all r00-popup
        send 'settle'
        send 'wait 2'
        : >"$2"
        local state
        state=$(standing)
        while read -r drag; do
            read -r -a cells <<<"$drag"
            [[ ${#cells[@]} == 4 ]] || continue
            from=$(ask "where ${cells[0]} ${cells[1]}") to=$(ask "where ${cells[2]} ${cells[3]}")
            echo "$from $to" >>"$2"
        done < <("$root/tools/soak/plan_merges.py" Dreamflower_7 2 <<<"$state")
        # Where the hunt's entry stands: its icon is the run's object, which each run of the hunt draws anew, so
        # that the window finds it by its icon only on the runs of that object.
        : >"$day_dir/hunt-entry"
        can_press '/FindTreasure$' >/dev/null && ask 'where FindTreasure' >"$day_dir/hunt-entry"
        # The mini-game's task level, which the window plays on, and its open tasks, which tell what an earlier
        # day's claims in it took.
        {
            echo "level $(figure /minigame/host '.task_level')"
            echo "open $(figure /minigame/host '.open_tasks | join(",")')"
        } >"$day_dir/garden"
    fi
    stop_driver
}
# A row of the day's table for each event that the window played, with the figures before and after.
window_rows() {
    local what
    while read -r what; do
        [[ -n $what ]] && event_row "window: $what" yes yes "$1" "$2" "w10-camp.png"
    done < <(sort -u "$day_dir/window-played" 2>/dev/null)
}

# In an event's island: its geodes cracked and its moon vaults opened by taps for moonstones, its full moonstones
# tapped for points and the others merged, as its goals ask, its flowers merged and its life essences merged and tapped,
# whose particles heal its dead land, between spells of free play. A tier's reward, or an offer that a tier brings,
# stands over the island until it is answered, and would take the taps and merges after it: it is answered after each
# step.
play_island() {
    local round kind crack
    for ((round = 0; round < 3; ++round)); do
        for ((crack = 0; crack < 3; ++crack)); do
            send 'tap-each Moon_Geode 0.4'
            island_popups
        done
        for kind in Moon_Vault_1 Moon_Vault_2 Moon_Vault_3 Moon_Vault_4; do
            send "tap-each $kind 0.4"
            island_popups
        done
        send 'merge-all Dreamflower_1 3 6'
        send 'merge-all Life_Essence_Root 3 6'
        island_popups
        for kind in Life_Orb_1_Root Life_Orb_2_Root Life_Orb_3_Root Life_Essence_Root; do
            send "tap-each $kind 0.4"
            island_popups
        done
        for kind in Event_Moonstone_3 Event_Moonstone Event_Moonstone_2 Event_Moonstone_3; do
            send "tap-each $kind 0.4"
            island_popups
            send "merge-all $kind 3 20"
            island_popups
        done
        send 'wait 3'
        send 'settle'
        shot "$1-$round"
        island_popups
    done
}
island_popups() {
    local tries button
    send 'wait 1'
    for ((tries = 0; tries < 3; ++tries)); do
        button=$(can_press '/(Okay|OK|Close)$')
        [[ -n $button ]] || break
        echo "$day: ${button%%/*} answered in the island" >>"$day_dir/popups-closed"
        send "press $button"
        send 'wait 1.5'
    done
}

# In the camp: every kind that stands three or more times merged, which scores for the camp's merge events (the score
# event, the club's and the treasure hunt), but for the tall flowers that the window merges and the kinds given, in a
# list with spaces.
merge_camp() {
    local counts kind merged=0 leave=" ${1:-} "
    counts=$(ask 'show /counts') || return
    while read -r kind; do
        [[ -z $kind || $leave == *" $kind "* ]] && continue
        send "merge-all $kind 3 12"
        merged=$((merged + 1))
        ((merged < 8)) || break
    done < <(jq -r 'to_entries | map(select(.value >= 3 and (.key | test("Dragon|Tumlin|Egg|^Dreamflower_7$") | not))) | .[].key' <<<"$counts" 2>/dev/null)
    send 'wait 3'
    send 'settle'
}

events_day() {
    local now=$1 before after area
    start_driver "$camp" "$now"
    close_all v00-popup || { stop_driver; return; }
    local start_figures
    start_figures=$(paid_figures)

    # The live event of the calendar (the newbie one first, then the season's): its progress panel's Go enters its
    # island, which is played, and its track's tiers are read before and after.
    before=$(figure /live_event '[.records[].tiers] | add // 0')
    local entered=no played=no
    if can_press '/RightTopGrid/Event$|/Event$' >/dev/null; then
        send 'press Event'
        send 'wait 2'
        send 'settle'
        shot v01-live-event
        entered=panel
        if can_press '/btn_Collect$' >/dev/null; then
            send 'press btn_Collect'
            send 'wait 3'
            send 'settle'
        fi
        area=$(ask 'show /area')
        if [[ $area == *Event* ]]; then
            entered=$area
            play_island v02-island
            played=yes
            close_all v03-island-close
            send 'enter Level_Home'
        fi
    fi
    after=$(figure /live_event '[.records[].tiers] | add // 0')
    event_row "live event $(figure /live_event '.event')" "$entered" "$played" "tiers $before>$after" \
        "$([[ $after != "$before" ]] && echo yes || echo no)" v02-island-2.png
    close_all v04-close

    # The camp's merge events: each merge scores.
    local score_before club_before
    score_before=$(figure /score_event '.points') club_before=$(figure /league_event '.points')
    merge_camp
    shot v05-camp-merged
    # A merge may bring an offer, such as the gem pot's, over the HUD.
    close_all v05-close
    event_row "score event" "$(figure /score_event '.open')" yes "points $score_before>$(figure /score_event '.points')" \
        "progress $(figure /score_event '.progress')" v05-camp-merged.png
    event_row "club event" "$(figure /league_event '.open')" yes "points $club_before>$(figure /league_event '.points')" \
        "tier $(figure /league_event '.tier')" v05-camp-merged.png
    # The score event's panel: what its rows pay is claimed there.
    if can_press '/ScoreActivity$' >/dev/null; then
        send 'press ScoreActivity'
        send 'wait 2'
        send 'settle'
        shot v06-score-panel
        local tries
        for ((tries = 0; tries < 4; ++tries)); do
            can_press '/(Claim|btn_Claim|Collect)$' >/dev/null || break
            send "press $(can_press '/(Claim|btn_Claim|Collect)$')"
            send 'wait 2'
            send 'settle'
        done
        shot v07-score-claimed
        close_all v08-close
    fi

    # The treasure hunt's track: the free reward of each tier that the merges reached is claimed on it, so that none
    # is left unclaimed when the run ends; a tier not reached shows what it holds, which the back key closes.
    local claimable claimed_before tier
    claimable=$(figure /score_event '.tiers_claimable') claimed_before=$(figure /score_event '.tiers_claimed')
    if [[ $claimable =~ ^[1-9] ]] && can_press '/FindTreasure$' >/dev/null; then
        send 'press FindTreasure'
        send 'wait 2'
        send 'settle'
        shot v09-hunt
        local over open_now
        for ((tier = 1; tier <= 10; ++tier)); do
            [[ $(figure /score_event '.tiers_claimable') =~ ^[1-9] ]] || break
            # An offer that a reward brings a moment later, such as a gem pack's, stands over the track and hides the
            # next tiers: it is closed first.
            for ((over = 0; over < 3; ++over)); do
                open_now=$(panels)
                [[ $open_now == *UIPanel_FindTreasure* && $open_now != '["Kivo/UIPanel_FindTreasure"]' ]] || break
                send 'back'
                send 'wait 1.5'
            done
            can_press "/Tier$tier/Tier/Up\$" >/dev/null || continue
            send "press Tier$tier/Tier/Up"
            send 'wait 2'
            shot "v09-hunt-tier$tier"
            [[ $(panels) == '["Kivo/UIPanel_FindTreasure"]' ]] || { send 'back'; send 'wait 1.5'; }
        done
        close_all v09-close
    fi
    local claimed_after
    claimed_after="$(figure /score_event '.tiers_claimed'), $(figure /score_event '.tiers_claimable') left"
    event_row "treasure hunt" "$(figure /score_event '.open')" yes "points $(figure /score_event '.points')" \
        "tiers claimed $claimed_before>$claimed_after" v09-hunt.png

    # The tower: its Go climbs, a chest is picked on each of the first floors, and leaving brings the picks home.
    local floor_before banked=0 reached
    floor_before=$(figure /crawl_tower '.floor') reached=$floor_before
    entered=no played=no
    if can_press '/Wonderland$' >/dev/null; then
        send 'press Wonderland'
        send 'wait 2'
        send 'settle'
        shot v10-tower
        entered=panel
        local go
        go=$(can_press '/(StartFree|Start|Go|Continue|StartBtn|btn_Start)$')
        if [[ -n $go ]]; then
            send "press $go"
            send 'wait 7'
            shot v11-tower-floor
            for chest in Chest0 Chest1; do
                can_press "/$chest\$" >/dev/null || break
                send "press $chest"
                send 'wait 11'
                played=yes
            done
            shot v12-tower-picked
        fi
        banked=$(figure /crawl_tower "$banked_in_run") reached=$(figure /crawl_tower '.floor')
        if can_press '/Rewards/Leave$' >/dev/null; then
            send 'press Rewards/Leave'
            send 'wait 1'
            can_press '/EndLeave$' >/dev/null && send 'press EndLeave'
            send 'wait 3'
            send 'settle'
            shot v13-tower-left
        fi
        close_all v14-close
    fi
    event_row "tower" "$entered" "$played" "floor $floor_before>$reached, then $(figure /crawl_tower '.floor')" \
        "banked $banked>$(figure /crawl_tower "$banked_in_run")" v12-tower-picked.png

    level_race
    race_rows

    local end_figures again
    end_figures=$(paid_figures)
    stop_driver
    # Started again on the same files: what was paid is still there, once.
    start_driver "$camp" "$now"
    send 'wait 1'
    again=$(paid_figures)
    stop_driver
    echo "$day: start: $start_figures" >>"$out/payouts.txt"
    echo "$day: end:   $end_figures" >>"$out/payouts.txt"
    echo "$day: again: $again" >>"$out/payouts.txt"
    [[ $again == "$end_figures" ]] || note "$day: a restart changed what was paid: $end_figures, then $again"
}

# The camp's latest match of a race family ("pk", the camp race, or "level", the level race), with its own counts:
# "ID|TASKS|STARTED|WINNER|COUNTS", nothing before the first.
latest_match() {
    sqlite3 "$backend" "SELECT m.id, m.tasks, m.started, m.winner, s.counts FROM versus_matches m
        JOIN versus_sides s ON s.match = m.id AND s.player = '$(camp_player)' WHERE m.family = '$1'
        ORDER BY m.started DESC LIMIT 1"
}
# A row of the day's table for each race that the camp has a match in: the match's tasks, what the camp made of them,
# and who won, with the camp's tier, streak, score and matches in the race's record.
race_rows() {
    local family match record name picture id tasks started winner counts
    for family in pk level; do
        match=$(latest_match $family)
        [[ -n $match ]] || continue
        IFS='|' read -r id tasks started winner counts <<<"$match"
        record=$(sqlite3 "$backend" "SELECT tier, win_streak, score, total_match, claimed FROM versus_records
            WHERE family = '$family' AND player = '$(camp_player)' ORDER BY event_key DESC LIMIT 1")
        name='camp race' picture=w61-race-match.png
        [[ $family == level ]] && name='level race' picture=v25-level-race-after.png
        event_row "$name ${id##*-}" yes "tasks $tasks from $(date -u -d "@$((started / 1000))" +%H:%M)" \
            "made $counts, winner ${winner:+$([[ $winner == "$(camp_player)" ]] && echo camp || echo rival)}" \
            "tier|streak|score|matches|claimed $record" "$picture"
    done
}

# Whether the calendar's (content/remote/calendar.csv) event of that id runs at the time given.
running_now() {
    local row anchor period live since
    row=$(grep -m1 "^$1," "$root/content/remote/calendar.csv") || return 1
    IFS=, read -r _ _ _ anchor period live _ <<<"$row"
    since=$(($(date -u -d "$2" +%s) - $(date -u -d "$anchor" +%s)))
    ((since >= 0)) && awk -v s="$since" -v p="$period" -v l="$live" 'BEGIN { d = s / 86400; exit !(d - int(d / p) * p < l) }'
}
# The level race's map level of a task's number: four levels in the first chapter, eight in the second, then the third.
race_level() { (($1 <= 4)) && echo "Level_1_$1" || { (($1 <= 12)) && echo "Level_2_$(($1 - 4))"; } || echo "Level_3_$(($1 - 12))"; }
# The level race, on its days: its panel from the HUD's race entry, a rival searched for when no match is under way,
# then each level of the match that is still to win entered from its task row and the level's panel, and won by the
# moves of the level's own script (tests/play/levels), which are playing moves only; the win counts once home.
level_race() {
    local match task tasks counts index level wins made tries area
    can_press '/Competition$' >/dev/null || return 0
    send 'press Competition'
    send 'wait 3'
    send 'settle'
    # The same entry shows the camp race on its days.
    running_now pklevel_dates "$now" || {
        shot v20-race-panel
        close_all v20-race-close
        return 0
    }
    for ((tries = 0; tries < 3; ++tries)); do
        can_press '/tipMaskBtn$' >/dev/null || break
        send 'press tipMaskBtn'
        send 'wait 1'
    done
    match=$(latest_match level)
    # A match lasts four hours: one started before that is over.
    if [[ -z $match ]] || (($(cut -d'|' -f3 <<<"$match") < ($(date -u -d "$now" +%s) - 4 * 3600) * 1000)) ||
        [[ -n $(cut -d'|' -f4 <<<"$match") ]]; then
        if can_press '/btn_StartSearch$' >/dev/null; then
            send 'press btn_StartSearch'
            # The search finds a rival after some seconds.
            for ((tries = 0; tries < 8; ++tries)); do
                send 'wait 10'
                ask 'show /area' >/dev/null
                match=$(latest_match level)
                [[ -n $match && -z $(cut -d'|' -f4 <<<"$match") ]] && break
            done
        fi
        match=$(latest_match level)
    fi
    shot v20-level-race
    [[ -n $match && -z $(cut -d'|' -f4 <<<"$match") ]] || { close_all v20-race-close; return 0; }
    tasks=$(cut -d'|' -f2 <<<"$match") counts=$(cut -d'|' -f5 <<<"$match")
    echo "$day: the level race's tasks: $tasks, made $counts" >>"$out/payouts.txt"
    for index in 0 1 2; do
        task=$(jq -r ".[$index]" <<<"$tasks")
        level=$(race_level "${task%,*}") wins=${task#*,}
        made=$(jq -r ".[$index] // 0" <<<"$counts")
        [[ -f $root/tests/play/levels/$level.play ]] || { note "$day: no moves for the level race's $level"; continue; }
        for ((; made < wins; ++made)); do
            # The panel is opened afresh for each level: the one that a search opens presents the rival first.
            close_all v21-race-close
            send 'press Competition'
            send 'wait 3'
            send 'settle'
            can_press "/Task$index/Task/btn_GoToLevel\$" >/dev/null || { note "$day: the level race shows no task $index"; break; }
            send "press Task$index/Task/btn_GoToLevel"
            send 'wait 2'
            send 'settle'
            can_press 'UIPanel_LevelInfo/Container/Sheet/Body/Play$' >/dev/null || {
                note "$day: the level race's $level shows no play button"
                shot "v21-race-$level-$made-no-play"
                break
            }
            send 'press UIPanel_LevelInfo/Container/Sheet/Body/Play'
            send 'wait 3'
            send 'settle'
            area=$(ask 'show /area')
            [[ $area == "\"$level\"" ]] || { note "$day: the level race's $level was not entered ($area)"; break; }
            shot "v21-race-$level-$made"
            while read -r line; do
                # The lessons of a level stand over it until they are read.
                can_press '/TipNext$' >/dev/null && send 'press TipNext' && send 'wait 0.5'
                # A lesson's own control, which the level shows only the first time it is played, is not there again.
                [[ $line == 'press '* ]] && ! can_press "/${line#press }\$" >/dev/null && continue
                send "$line"
            done < <(grep -vE '^(#|$|expect)' "$root/tests/play/levels/$level.play")
            [[ $(ask 'show /level_state') == '"Complete"' ]] || note "$day: the level race's $level was not won by its moves"
            shot "v22-race-$level-$made-won"
            # The win's screens, then home.
            for ((tries = 0; tries < 40; ++tries)); do
                send 'wait 1'
                [[ $(ask 'show /area') == '"Level_Home"' ]] && break
                read_pressable
                if grep -q '/Footer/Done$' <<<"$pressable_now"; then
                    send 'press Done'
                elif grep -q '/Continue$' <<<"$pressable_now"; then
                    send 'press Continue'
                elif grep -q '/TipNext$' <<<"$pressable_now"; then
                    send 'press TipNext'
                else
                    send 'touch 640 600'
                fi
            done
            send 'wait 5'
            send 'settle'
            close_all v23-race-home
        done
    done
    close_all v24-race-close
    send 'press Competition'
    send 'wait 3'
    send 'settle'
    shot v25-level-race-after
    close_all v25-race-close
}

# --- The social days -------------------------------------------------------------------------------------------------

# The second game, which wins a level first as the friends' panel asks, finds the club that the camp founded in its
# window, joins it and writes in its chat.
club_day() {
    local now=$1
    "$drive" --data-dir "$friend" --backend "$backend" --now "$now" >>"$day_dir/friend.out" 2>>"$day_dir/driver.err" <<END || note "$day: the friend's camp could not be set up"
skip-tutorial
enter Level_1_2
press ToWinPanel/Card
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30
settle
enter Level_Home
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
put Dragon_Treant_1_Root 8 22
wait 2
save
END
    "$drive" --data-dir "$friend" --backend "$backend" --now "$now" >>"$day_dir/friend.out" 2>>"$day_dir/driver.err" <<END || note "$day: the friend's club run failed"
wait 5
$close_seven_day
press League
settle
press FinderTabs/Tab0
press SearchKey
type holly
press SearchButton
wait 2
shot $day_dir/f01-friend-search.png
press View
settle
press Join
wait 2
settle
press Okay
settle
press ChatText
type "Hello from the camp by the sea"
press Send
wait 2
shot $day_dir/f02-friend-club.png
END
    local members
    members=$(sqlite3 "$backend" "SELECT COUNT(*) FROM club_members m JOIN clubs c ON c.id = m.club WHERE c.name = 'Holly Hollow'")
    [[ $members == 2 ]] || note "$day: the camp's club has $members members, not 2"
}

# The two games become friends by tag; each visits the other's camp, and gifts and mail go both ways.
friends_day() {
    local now=$1 tag_camp tag_friend id_camp id_friend
    # The camp came first to the backend, the friend's game second.
    player() { sqlite3 "$backend" "SELECT $1 FROM player_tags WHERE player NOT LIKE 'npc_%' ORDER BY rowid LIMIT 1 OFFSET $2"; }
    id_camp=$(player player 0) id_friend=$(player player 1)
    tag_camp=$(player tag 0) tag_friend=$(player tag 1)
    [[ -n $tag_camp && -n $tag_friend ]] || { note "$day: the two players' tags were not found"; return; }
    start_driver "$friend" "$now"
    close_all g00-friend-popup
    for line in 'press Friends' 'settle' 'press Tab2' 'wait 2' 'press SearchInput' "type $tag_camp" 'press SearchButton' \
        'wait 2' 'press AddFriend' 'wait 2'; do send "$line"; done
    shot g01-friend-asks
    close_all g02-friend-close
    stop_driver

    start_driver "$camp" "$now"
    close_all g10-popup
    for line in 'press Friends' 'settle' 'press Tab1' 'wait 2'; do send "$line"; done
    shot g11-requests
    local tries
    for ((tries = 0; tries < 4; ++tries)); do
        can_press '/Accept$' >/dev/null || break
        send 'press Accept'
        send 'wait 2'
    done
    for line in 'settle' 'press Tab0' 'wait 2'; do send "$line"; done
    shot g12-friends
    send_gift_and_visit "$id_friend" g13
    send "sdk mail to $tag_friend \"{\\\"title\\\":\\\"Thank you\\\",\\\"content\\\":\\\"Come again soon\\\"}\""
    close_all g14-close
    stop_driver

    start_driver "$friend" "$now"
    close_all g20-friend-popup
    for line in 'press Friends' 'settle' 'wait 2'; do send "$line"; done
    shot g21-friend-list
    send_gift_and_visit "$id_camp" g22
    send "sdk mail to $tag_camp \"{\\\"title\\\":\\\"A gift back\\\",\\\"content\\\":\\\"For the camp\\\",\\\"gift\\\":[{\\\"name\\\":\\\"gems\\\",\\\"num\\\":5,\\\"target\\\":\\\"\\\"}]}\""
    close_all g23-friend-close
    stop_driver
    local sent
    sent=$(sqlite3 "$backend" "SELECT COUNT(*) FROM social_sends WHERE sender IN ('$id_camp', '$id_friend') AND receiver IN ('$id_camp', '$id_friend')")
    ((sent == 2)) || note "$day: $sent of the two friends' gifts were sent"
}

# In the friends' list: the gift to the friend of that id, then a visit to the friend's camp and home again by its
# exit button, each pictured with the tag given.
send_gift_and_visit() {
    local id=$1 tag=$2 button area
    read_pressable
    button=$(grep -m1 -E "/$id/.*/Gift\$" <<<"$pressable_now")
    if [[ -n $button ]]; then
        send "press $button"
        send 'wait 2'
        send 'settle'
        shot "$tag-gift-sent"
    else
        note "$day: no gift button for $id"
    fi
    read_pressable
    button=$(grep -m1 -E "/$id/.*/Enter\$" <<<"$pressable_now")
    [[ -n $button ]] || { note "$day: no visit button for $id"; return; }
    send "press $button"
    send 'wait 4'
    send 'settle'
    shot "$tag-visit"
    area=$(ask 'show /visit') || return
    [[ $area != null ]] || note "$day: the visit to $id showed no camp"
    send 'press FriendCampExit'
    send 'wait 3'
    send 'settle'
    area=$(ask 'show /area') || return
    [[ $area == '"Level_Home"' ]] || note "$day: the visit to $id did not lead home ($area)"
    shot "$tag-home-again"
}

# The mail box, from the settings: every mail opened and its gifts claimed.
mail_day() {
    start_driver "$camp" "$1"
    close_all m00-popup
    # The gift that the friend sent back yesterday waits in the friends' messages.
    for line in 'press Friends' 'settle' 'press Tab1' 'wait 2'; do send "$line"; done
    shot m00-friend-gift
    if can_press '/CollectAll$' >/dev/null; then
        send 'press CollectAll'
        send 'wait 5'
        send 'settle'
        shot m00-friend-gift-taken
    fi
    close_all m00-friends-close
    # A gift taken leaves the receiver's inbox; the camp came first to the backend.
    local waiting
    waiting=$(sqlite3 "$backend" "SELECT COUNT(*) FROM social_inbox WHERE kind = 'gift' AND sender NOT LIKE 'npc_%'
        AND receiver = (SELECT player FROM player_tags WHERE player NOT LIKE 'npc_%' ORDER BY rowid LIMIT 1)")
    ((waiting == 0)) || note "$day: the friend's gift was not taken"
    for line in 'press Settings' 'settle' 'press Mail' 'settle' 'wait 2'; do send "$line"; done
    shot m01-mail
    local mail number=0 mails
    read_pressable
    mails=$(grep -oE 'Mail_[0-9]+$' <<<"$pressable_now" | sort -u)
    while read -r mail; do
        [[ -z $mail ]] && continue
        number=$((number + 1))
        send "press $mail"
        send 'wait 1'
        can_press '/Claim$' >/dev/null && send 'press Claim' && send 'wait 3' && send 'settle'
        shot "m0$((number % 10))-mail"
        ((number < 6)) || break
    done <<<"$mails"
    close_all m10-close
    stop_driver
}

# The mini-game's board, from its HUD entry when there is one: a few taps and drags.
minigame_day() {
    start_driver "$camp" "$1"
    close_all n00-popup
    local entry
    read_pressable
    entry=$(grep -m1 -iE 'garden|minigame|VorivTwo' <<<"$pressable_now")
    if [[ -z $entry ]]; then
        note "$day: no entry of the mini-game on the HUD"
    else
        send "press $entry"
        send 'wait 3'
        send 'settle'
        shot n01-entry
        local button
        read_pressable
        button=$(grep -m1 -E "$takers" <<<"$pressable_now")
        [[ -n $button ]] && send "press $button" && send 'wait 3' && send 'settle'
        shot n02-board
        for line in 'mg-tap 3 3' 'wait 1' 'mg-drag 2 2 3 2' 'wait 1' 'mg-drag 4 4 4 5' 'wait 2'; do send "$line"; done
        shot n03-played
        close_all n04-close
    fi
    stop_driver
}

# --- The week --------------------------------------------------------------------------------------------------------

# The rich camp, a player's of some months, has won the fifteenth level, which the level race asks for, by its moves.
win_fifteenth_level() {
    {
        echo 'enter Level_3_3'
        grep -vE '^(#|$|expect)' "$root/tests/play/levels/Level_3_3.play"
        printf '%s\n' 'expect /level_state Complete' 'enter Level_Home' 'wait 5'
    } | "$drive" --data-dir "$camp" --backend "$backend" --now "$1" >>"$out/setup.out" 2>&1 ||
        note "the fifteenth level could not be won: $(tail -n 3 "$out/setup.out")"
}
set_up_week() {
    if [[ ${WEEK_CAMP:-rich} == new ]]; then
        "$drive" --data-dir "$camp" --backend "$backend" --now "$(at "$set_up_day")" >"$out/setup.out" 2>&1 <<'END' || note "the camp could not be set up: $(tail -n 3 "$out/setup.out")"
skip-tutorial
wait 5
END
    else
        set_up_rich_camp "$drive" "$camp" "$backend" "$(at "$set_up_day")" "$out/setup.out" ||
            note "the camp could not be set up: $(tail -n 3 "$out/setup.out")"
        win_fifteenth_level "$(at $((set_up_day + 30)))"
    fi
    # Tall flowers, two and one apart twice, in free cells where the camera stands on arrival, for the window's merges.
    "$drive" --data-dir "$camp" --backend "$backend" --now "$(at $((set_up_day + 60)))" >>"$out/setup.out" 2>&1 <<'END' ||
put Dreamflower_7 -2 15
put Dreamflower_7 -2 16
put Dreamflower_7 0 16
put Dreamflower_7 0 19
put Dreamflower_7 -1 19
put Dreamflower_7 1 16
wait 2
END
        note "the flowers for the window's merges could not be laid out: $(tail -n 3 "$out/setup.out")"
}
((from_day > 0)) || set_up_week

# The day's windows: the first, then on a day of the race up to eight for its merges, whose places a driver reads
# before each, then the club event's area again in up to three more while its first tier (60 points) is not reached.
# Each starts a minute after the one before it ended, on the game's clock, which goes on as the real one does.
tick() {
    day_clock=$((day_clock + SECONDS - clock_real + 60)) clock_real=$SECONDS
}
window_days() {
    day_clock=$((morning + 180)) clock_real=$SECONDS
    window_day "$(at $day_clock)"
    local round points
    for round in 1 2 3 4 5 6 7 8; do
        tick
        race_places "$(at $day_clock)" "$day_dir/race-places-$round"
        [[ -s $day_dir/race-places-$round ]] || break
        tick
        window_race_merges "$(at $day_clock)" "$day_dir/race-places-$round" "x$round"
    done
    local last=-1 last_places=/dev/null
    for round in 1 2 3; do
        tick
        points=$(club_places "$(at $day_clock)" "$day_dir/club-places-$round")
        echo "$day: the club event's points before round $round: $points" >>"$out/payouts.txt"
        [[ $points =~ ^[0-9]+$ ]] && ((points < 60)) && [[ -s $day_dir/club-places-$round ]] || break
        # A round that brought no points and left the area as it found it is not tried again the same day. One that
        # only opened chests, such as the one the vault's bought card drops, brought moonstones that score once merged
        # and tapped, which the next round does.
        ((points != last)) || ! cmp -s "$last_places" "$day_dir/club-places-$round" || break
        last=$points last_places=$day_dir/club-places-$round
        tick
        window_club_round "c$round" "$(at $day_clock)" "$day_dir/club-places-$round"
    done
    # The live event's island in up to four windows, each after a driver read what it holds, until one finds nothing
    # to do or it stands as the one before left it: the moon vault that the vault's free card of one drops is opened in
    # the next, and the moonstones that its geodes and vaults drop are merged and tapped in the ones after.
    last=-1 last_places=/dev/null
    for round in 1 2 3 4; do
        tick
        points=$(island_places "$(at $day_clock)" "$day_dir/island-places-$round" "j$round")
        points=${points##*$'\n'}
        echo "$day: the live event's points before island round $round: $points" >>"$out/payouts.txt"
        grep -q -E '^(drag|wiggle|tap|card) ' "$day_dir/island-places-$round" || break
        ((points != last)) || ! cmp -s "$last_places" "$day_dir/island-places-$round" || break
        last=$points last_places=$day_dir/island-places-$round
        tick
        window_island_round "i$round" "$(at $day_clock)" "$day_dir/island-places-$round"
    done
    tick
}

for ((d = from_day; d < days; ++d)); do
    day=day$d day_number=$d
    day_dir=$out/$day
    mkdir -p "$day_dir"
    morning=$((first_day + d * 86400))
    note "$day: $(at "$morning")"
    # The club event's area is read first: the camp's camera, which its exit brings back, is where the hunt's places
    # are read after it.
    club_places "$(at $((morning + 60)))" "$day_dir/club-places" >/dev/null
    window_before=$(window_figures "$(at $((morning + 120)))" "$day_dir/hunt-places")
    if [[ -n ${WEEK_WINDOW_LOCK:-} ]]; then
        exec {window_lock}>"$WEEK_WINDOW_LOCK"
        flock "$window_lock"
        window_days
        exec {window_lock}>&-
    else
        window_days
    fi

    window_after=$(window_figures "$(at $((day_clock > morning + 2400 ? day_clock : morning + 2400)))")
    window_rows "$window_before" "$window_after"
    echo "$day: before the window: $window_before" >>"$out/payouts.txt"
    echo "$day: after the window:  $window_after" >>"$out/payouts.txt"

    mark=$(lines_of "$camp")
    start_driver "$camp" "$(at $((morning + 3600)))"
    send 'sdk payment buy'
    send 'sdk ad finish'
    explore_hud || note "$day: the driver stopped while the HUD was explored"
    stop_driver
    new_errors "$camp" "$mark" | sed "s/^/$day: driver: logged error: /" | tee -a "$report"

    mark=$(lines_of "$camp")
    events_day "$(at $((morning + 5400)))"
    new_errors "$camp" "$mark" | sed "s/^/$day: events: logged error: /" | tee -a "$report"

    mark=$(lines_of "$camp")
    [[ ${WEEK_SOCIAL:-1} == 0 ]] || case $d in
    1) club_day "$(at $((morning + 7200)))" ;;
    2) friends_day "$(at $((morning + 7200)))" ;;
    3) mail_day "$(at $((morning + 7200)))" ;;
    4) minigame_day "$(at $((morning + 7200)))" ;;
    esac
    new_errors "$camp" "$mark" | sed "s/^/$day: social: logged error: /" | tee -a "$report"
done

faults=$(grep -c -v -E '^day[0-9]+: [0-9-]+T' "$report")
echo "pictures and report in $out; $faults lines of faults"
((faults == 0))
