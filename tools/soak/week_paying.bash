# The week in a window: each running event played by the driver until it pays.
# Sourced by tools/soak/week_in_window.sh, whose variables and helpers it uses.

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
# The figures that tell what each event has paid, the balances and the count of the things that stand in the area, as
# the saves hold them: the same after a restart, or something was paid twice or lost.
paid_figures() {
    echo "live=$(figure /live_event '[.records[].tiers] | add // 0')" \
        "tower=$(figure /crawl_tower '.floor')/$(figure /crawl_tower "$banked_in_run")" \
        "score=$(figure /score_event '.progress')" "hunt_tiers=$(figure /score_event '.tiers_claimed')" \
        "club=$(figure /league_event '.tier')" \
        "garden=$(figure /minigame/host '.finished_levels // 0')" \
        "gems=$(figure /balances/gems '.')" "emblems=$(figure /balances/emblems '.')" \
        "items=$(figure /counts "$kept_things | map(.value) | add // 0")"
}
# The things that the saves keep, by kind: those that drift by, such as the ad's bottle, a floating life orb and the
# seeds from the wind, come and go by themselves and their object rows do not save them.
kept_things='to_entries | map(select((.key | IN("FlyAD_Root", "Dreamflower_Seed", "Tree_Seed") | not) and
    (.key | startswith("Floating_") | not)))'
# The kinds kept, with their counts, one "KIND COUNT" a line.
kept_kinds() { figure /counts "$kept_things | .[] | \"\\(.key) \\(.value)\""; }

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
        hunt_places "$2"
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
# The hunt's merges for the window, into FILE as "X Y X2 Y2" a line: of the camp's own kinds that stand three times or
# more in clear view, each a drag that brings a third beside two that touch, or a second beside one first, as a hand
# brings them together (tools/soak/plan_merges.py). The view is brought first over the ground where most of them lie,
# by a tap on a free cell there, which the camera comes to as a hand's drag of the view would bring it, at the middle
# zoom of the race's merges; the window opens where it stays.
hunt_kinds='Dragon|Tumlin|Egg|Nest|Loot_|Orb|Chest|Key_|Seed|Magic_Coin|Statue|House|Temple|Divo_|Plinth|Fallen_Star'
hunt_places() {
    local file=$1 state cell pixel kind drag from to shown=()
    : >"$file"
    state=$(standing) || return
    cell=$(jq -r --arg skip "$hunt_kinds" '(.objects | map(select((.dead | not) and (.name | test($skip) | not))) | group_by(.name) |
        map(select(length >= 3)) | flatten | map(.cell)) as $many | .free_cells | map(. as $f | {f: $f,
        n: ($many | map(select(((.[0] - $f[0]) | fabs) <= 5 and ((.[1] - $f[1]) | fabs) <= 5)) | length)}) |
        max_by(.n) // empty | "\(.f[0]) \(.f[1])"' <<<"$state")
    if [[ -n $cell ]]; then
        send "tap $cell"
        send 'wait 2'
        close_all r01-popup
        send 'settle'
    fi
    # At the race's middle zoom, where pieces are large enough to be carried.
    race_zoom
    state=$(standing) || return
    # What stands in clear view, where a hand takes hold of it without a HUD button in the way.
    while read -r cell; do
        [[ -z $cell ]] && continue
        pixel=$(ask "where $cell")
        in_window $pixel && shown+=("[${cell/ /,}]")
    done < <(jq -r '.camera.cell as [$x, $y] | .objects[] | select((.cell[0] - $x) | fabs <= 12) |
        select((.cell[1] - $y) | fabs <= 12) | "\(.cell[0]) \(.cell[1])"' <<<"$state" | sort -u)
    free_in_view "$state"
    state=$(jq -c --argjson shown "[$(IFS=,; echo "${shown[*]}")]" \
        --argjson free "[$(printf '[%s],' "${view_cells[@]/ /,}" | sed 's/,$//')]" \
        '.objects |= map(select(.cell as $c | $shown | index([$c]))) | .free_cells = $free' <<<"$state")
    while read -r kind; do
        [[ -z $kind ]] && continue
        while read -r drag; do
            read -r -a cells <<<"$drag"
            [[ ${#cells[@]} == 4 ]] || continue
            from=$(ask "where ${cells[0]} ${cells[1]}") to=$(ask "where ${cells[2]} ${cells[3]}")
            echo "$from $to" >>"$file"
            # The cell that a drag takes is no longer free for the next kind's.
            state=$(jq -c --argjson t "[${cells[2]},${cells[3]}]" '.free_cells -= [$t]' <<<"$state")
        done < <("$root/tools/soak/plan_merges.py" "$kind" 2 <<<"$state")
    done < <(jq -r --arg skip "$hunt_kinds" '.objects | map(select(.dead | not) | .name | select(test($skip) | not)) |
        group_by(.) | map(select(length >= 3) | .[0]) | .[]' <<<"$state")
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
# event, the club's and the treasure hunt), but for the kinds given, in a list with spaces.
merge_camp() {
    local counts kind merged=0 leave=" ${1:-} "
    counts=$(ask 'show /counts') || return
    while read -r kind; do
        [[ -z $kind || $leave == *" $kind "* ]] && continue
        send "merge-all $kind 3 12"
        merged=$((merged + 1))
        ((merged < 8)) || break
    done < <(jq -r 'to_entries | map(select(.value >= 3 and (.key | test("Dragon|Tumlin|Egg") | not))) | .[].key' <<<"$counts" 2>/dev/null)
    send 'wait 3'
    send 'settle'
}

# The treasure hunt's track, from its entry, when a tier's free reward waits: each reached tier's reward claimed, each
# pictured with the tag given; a tier not reached shows what it holds, which the back key closes.
claim_hunt_tiers() {
    local tag=$1 tier over open_now
    [[ $(figure /score_event '.tiers_claimable') =~ ^[1-9] ]] && can_press '/FindTreasure$' >/dev/null || return 0
    send 'press FindTreasure'
    send 'wait 2'
    send 'settle'
    shot "$tag-hunt"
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
        shot "$tag-hunt-tier$tier"
        [[ $(panels) == '["Kivo/UIPanel_FindTreasure"]' ]] || { send 'back'; send 'wait 1.5'; }
    done
    close_all "$tag-close"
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
    # is left unclaimed when the run ends.
    local claimed_before
    claimed_before=$(figure /score_event '.tiers_claimed')
    claim_hunt_tiers v09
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

    # The daily chest: a tap on its plinth brings the chest that waits there, and taps on the chest open it.
    local daily='[to_entries[] | select(.key | test("^Chest_Daily_[0-9]+$"))]' chest taps
    entered=no played=no
    if [[ $(figure /objects 'map(select(.name == "DailyChestPlinth_Root" and (.dead | not))) | length') == 1 ]]; then
        send 'tap-object DailyChestPlinth_Root'
        send 'wait 3'
        send 'settle'
        shot v15-plinth
        close_all v15-close
        entered=plinth
        for ((taps = 0; taps < 6; ++taps)); do
            # One on living land: a withered one takes no tap until the land heals.
            chest=$(figure /objects 'map(select((.name | test("^Chest_Daily_[0-9]+$")) and (.dead | not)))[0].name // ""')
            [[ -n $chest && $chest != '?' ]] || break
            send "tap-object $chest"
            send 'wait 3'
            send 'settle'
            played=yes
        done
        shot v16-daily-chest
        close_all v16-close
    fi
    event_row "daily chest" "$entered" "$played" "opened: $played" \
        "left $(figure /counts "$daily | map(.value) | add // 0")" v16-daily-chest.png

    level_race
    race_rows
    # The levels of the race score for the hunt as well: a tier that they reached is claimed before the day ends, as
    # the hunt may end before the next.
    claim_hunt_tiers v26

    local end_figures again end_kinds again_kinds
    end_figures=$(paid_figures) end_kinds=$(kept_kinds)
    stop_driver
    # Started again on the same files: what was paid is still there, once.
    start_driver "$camp" "$now"
    send 'wait 1'
    again=$(paid_figures) again_kinds=$(kept_kinds)
    stop_driver
    echo "$day: start: $start_figures" >>"$out/payouts.txt"
    echo "$day: end:   $end_figures" >>"$out/payouts.txt"
    echo "$day: again: $again" >>"$out/payouts.txt"
    [[ $again == "$end_figures" ]] || note "$day: a restart changed what was paid: $end_figures, then $again"
    # The kinds whose count the restart changed, as "KIND END>AGAIN".
    # The counts come in no set order: they are compared sorted.
    [[ $(sort <<<"$again_kinds") == "$(sort <<<"$end_kinds")" ]] || note "$day: a restart changed the things in the camp: $(join -a1 -a2 -e0 -o 0,1.2,2.2 \
        <(sort <<<"$end_kinds") <(sort <<<"$again_kinds") | awk '$2 != $3 { printf "%s %d>%d ", $1, $2, $3 }')"
}

# The camp's latest match of a race family ("pk", the camp race, or "level", the level race), with its own counts:
# "ID|TASKS|STARTED|WINNER|COUNTS", nothing before the first.
latest_match() {
    sqlite3 "$backend" "SELECT m.id, m.tasks, m.started, m.winner, s.counts FROM versus_matches m
        JOIN versus_sides s ON s.match = m.id AND s.player = '$(camp_player)' WHERE m.family = '$1'
        ORDER BY m.started DESC LIMIT 1"
}
# A row of the day's table for each race that the camp has a match in: the match's tasks, what the camp made of them,
# and who won, with the camp's tier, streak, score and matches in the race's record. A match that started before the
# day's morning was played on an earlier day and has its row there: on a day of the race a row tells that no match was
# played, on other days none is written.
race_rows() {
    local family match record name picture id tasks started winner counts dates
    for family in pk level; do
        name='camp race' picture=w61-race-match.png dates=pk_dates
        [[ $family == level ]] && name='level race' picture=v25-level-race-after.png dates=pklevel_dates
        match=$(latest_match $family)
        IFS='|' read -r id tasks started winner counts <<<"$match"
        if [[ -z $match ]] || ((started < morning * 1000)); then
            running_now "$dates" "$now" && event_row "$name" no "no match since $(at "$morning")" no no "$picture"
            continue
        fi
        record=$(sqlite3 "$backend" "SELECT tier, win_streak, score, total_match, claimed FROM versus_records
            WHERE family = '$family' AND player = '$(camp_player)' ORDER BY event_key DESC LIMIT 1")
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
