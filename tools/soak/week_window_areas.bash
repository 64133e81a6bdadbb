# The week in a window: the club, the garden, the club event and the live event's island played by mouse, and a
# day's window.
# Sourced by tools/soak/week_in_window.sh, whose variables and helpers it uses.

# A club of the camp's own, founded from the club button, with a first word in its chat.
window_club() {
    back_to_camp w19-late-popup
    click $hud_league 2.5
    picture w30-league
    click $finder_create
    click $create_name
    write "$club_name"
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
    local at step board move claim_board level open taken='' claims=0 idle=0 before='' selected='' in_level=0 waits=0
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
        wait)
            # A bubble that a merge brought floats over the producer to tap: it drifts on in a moment, and the wait
            # is no move.
            ((waits++ < 30)) || break
            ((waits % 10 == 1)) && picture "w51-garden-bubble$step"
            step=$((step - 1))
            sleep 2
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
        buy)
            # The question whether to buy comes over the vault, which its Confirm answers.
            click "$x" "$y" 2
            picture "${tag}62-island-vault-buy"
            continue
            ;;
        confirm)
            click "$x" "$y" 3
            picture "${tag}62-island-vault-bought"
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
# first by a drag of the island from free ground, where the camera then stays for the window. With the vault's free
# card taken and no moonstone left to score, "vault X Y", "buy X Y" and "confirm X Y" buy its next card for gems.
# Nothing but the two places is written when the island holds nothing to do; it prints the event's points, read on
# the island.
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
        elif [[ $(jq '([.objects[] | select(.name | test("^(Moon_Geode|Moon_Vault_[0-9]+|Event_Moonstone_3)$"))] |
            length) == 0 and ([.objects | group_by(.name)[] | select(.[0].name | test("^Event_Moonstone(_2)?$")) |
            length] | max // 0) < 3 and .balances.gems >= 600' <<<"$state") == true ]] &&
            can_press '/ColorBubble$' >/dev/null; then
            # An island that holds no moonstone to tap, none to merge and nothing that drops more, with its free card
            # taken, brings no more points: the vault's next card is bought for gems, as a player who wants the next
            # tier buys one, and its chest opened by the next round. The driver only finds the buttons; the window
            # presses them.
            echo "vault $(ask 'where ColorBubble')" >>"$file"
            send 'press ColorBubble'
            send 'wait 2'
            send 'settle'
            if can_press '/Card1/Card/buyBtn$' >/dev/null; then
                echo "buy $(ask 'where Card1/Card/buyBtn')" >>"$file"
                send 'press Card1/Card/buyBtn'
                send 'wait 2'
                send 'settle'
                can_press 'UIPanel_ConfirmPurchase/.*/Confirm$' >/dev/null &&
                    echo "confirm $(ask 'where UIPanel_ConfirmPurchase/Container/Sheet/Body/Buttons/Confirm')" >>"$file"
            fi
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
    grep -q -E '^(drag|wiggle|tap|card|confirm) ' "$3" 2>/dev/null || return 0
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
    [[ ,$(social_steps "$day_number"), == *,club,* ]] && window_club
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
