# The week in a window: the events played by mouse, the camp race's match and merges.
# Sourced by tools/soak/week_in_window.sh, whose variables and helpers it uses.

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
# The camp's own kinds that stand three times or more in view are merged, each by a drag that brings a third beside two
# or a second beside one (tools/soak/plan_merges.py): merges that score for the hunt. Their places in the window are
# asked before it opens (hunt_places).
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
# The treasure hunt, from its entry at the lower left: looked at first, which starts a new run of it, then the camp's
# own pieces merged where the driver found them, then opened again and the rewards of the tiers reached taken. The track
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

# The player of a game's data folder on the backend: the account that its device signs in with.
player_of() { sqlite3 "$1/device.db" "SELECT account FROM identity"; }
# The camp's player on the backend, which other players may share.
camp_player() { player_of "$camp"; }
# The camp's latest match of the race: "ID|TASKS|STARTED|ENDED|WINNER", nothing before the first.
race_match() {
    sqlite3 "$backend" "SELECT id, tasks, started, ended, winner FROM versus_matches WHERE family = 'pk'
        AND players LIKE '%$(camp_player)%' ORDER BY started DESC LIMIT 1"
}
window_race() {
    local at row page number=0 match searching
    # The level race takes the same entry on the other weeks, and its panel, once the camp has won the levels it asks
    # for, looks as the camp race's does: a red title ribbon and a rival's search. The calendar tells the two apart;
    # the driver plays the level race.
    running_now pk_dates "$(at "$window_time")" || return 0
    back_to_camp w19-late-popup
    at=$(entry_at Competition) || return 0
    searching=$(level_searches)
    click $at 3
    picture w60-race
    # Below the race's gate its panel shows the gate alone, without the title ribbon, and no search.
    if ! convert "$day_dir/w60-race.png" -crop 100x16+590+40 +repage -format '%[fx:mean.r - mean.g]' info: |
        awk '{ exit !($1 > 0.08) }'; then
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
    [[ $(level_searches) == "$searching" ]] || note "$day: the camp race's step started a search of the level race"
    echo race >>"$day_dir/window-played"
}
# The camp's searches for a rival of the level race, as the server keeps them: "EVENT|SEARCHING|MATCHES" a line.
level_searches() {
    sqlite3 "$backend" "SELECT event_key, is_match, total_match FROM versus_records WHERE family = 'level'
        AND player = '$(camp_player)' ORDER BY event_key"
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
