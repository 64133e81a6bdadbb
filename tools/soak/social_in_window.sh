#!/usr/bin/env bash
# Two games on one backend file, each in a real window of its own (./play.sh under Xvfb at 1280x720, side by side,
# driven with xdotool by slow real drags, clicks, typed text and the back key), as two players who meet: the friend's
# game founds a club and writes in its chat, the camp finds and joins it and answers, and each window shows the other's
# messages; the friend asks the camp to be friends by its tag, the camp accepts its friends' requests, sends the friend a
# gift, visits the friend's camp and comes home, and the friend sends a gift back; the camp looks at the club's weekly
# chest, whose ranking lists both, and reads and claims its mail. The next day the camp collects the friend's gift, sends
# one back and claims the friend's mail, and the friend collects the camp's gifts; a week later the camp collects the
# weekly chest of the level its points reached. Each game is quit and started again between days.
# Not one of the tests: it runs for some minutes and leaves its pictures to be looked at.
#   tools/soak/social_in_window.sh [FOLDER]
# FOLDER (a new one under /tmp without it) keeps the pictures (NN-name.png), the game's files and report.txt: the
# logged errors of each window and the server's records that did not come out as the play meant. The exit status is 1
# when the report lists a fault. The places clicked are those that the driver's `where` gives at 1280x720.
set -uo pipefail
trap '' PIPE
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 2560x720x24' bash "$0" "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/soak/window.bash"
out=${1:-$(mktemp -d)}
mkdir -p "$out"
out=$(realpath "$out")
drive=$root/build/release/bin/tumlins-drive
camp=$out/camp friend=$out/friend backend=$out/backend.db report=$out/report.txt
rm -rf "$camp" "$friend" "$backend"
: >"$report"
"$root/tools/build.sh" release tumlins tumlins-drive >/dev/null || exit 1

note() { echo "$*" | tee -a "$report"; }
db() { sqlite3 -cmd '.timeout 5000' "$backend" "$1"; }
lines_of() { wc -l <"$1/game.log" 2>/dev/null || echo 0; }
# The log lines written since the mark, which is a count of lines.
new_errors() { tail -n +"$(($2 + 1))" "$1/game.log" 2>/dev/null | grep ' error ' || true; }

# --- The windows -----------------------------------------------------------------------------------------------------

declare -A window game mark data
data[camp]=$camp data[friend]=$friend
shot_number=0
# The window that the next clicks, keys and pictures go to; keys go to the window that has the focus, as a player's do.
use() {
    who=$1
    focus
}
# The pointer rests over the window, which has the focus.
focus() {
    xdotool mousemove --window "${window[$who]}" 640 360 windowfocus --sync "${window[$who]}" 2>/dev/null
}
picture() {
    printf -v name '%02d-%s-%s' $((++shot_number)) "$who" "$1"
    timeout 30 import -window "${window[$who]}" "$out/$name.png"
}
click() {
    xdotool mousemove --window "${window[$who]}" "$1" "$2" sleep 0.2 click 1
    sleep "${3:-1.5}"
}
# Typed as a hand types, into the field that has the focus.
write() {
    focus
    xdotool type --window "${window[$who]}" --delay 90 "$1"
    sleep 0.5
}
back() {
    focus
    xdotool key --window "${window[$who]}" Escape
    sleep "${1:-1.5}"
}
# A drag as a hand makes it: pressed, moved in small steps over about a second, held still, let go.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4
    xdotool mousemove --window "${window[$who]}" "$x1" "$y1" sleep 0.2 mousedown 1
    glide "${window[$who]}" "$x1" "$y1" "$x2" "$y2"
    sleep 0.4
    xdotool mouseup 1
    sleep 1.5
}
# Whether the player's window asks whether to leave the game.
leaving() {
    timeout 30 import -window "${window[$who]}" "$out/probe-$who.png"
    asks_to_leave "$out/probe-$who.png"
}
# Whether a lesson's note stands at the bottom of the window: the white strip along its lower edge.
note_showing() {
    local mean
    mean=$(timeout 30 import -window "${window[$who]}" -crop 240x14+700+678 +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
    awk -v mean="${mean:-0}" 'BEGIN { exit !(mean > 0.99) }'
}
# The back key closes what is open, one at a time, and a lesson's note is read on by its round button at the lower
# right, until the back key asks whether to leave the game, which it then declines.
close_all() {
    local tries
    for ((tries = 0; tries < 30; ++tries)); do
        if note_showing; then
            picture "${1:-popup}-note"
            click 1058 669 2
            continue
        fi
        leaving && break
        picture "${1:-popup}"
        back 2
    done
    back
}

# open WHO NOW LEFT: that game's window at LEFT on the screen, once its camp is entered and its popups closed; the next
# clicks, keys and pictures go to it.
open() {
    local now=$2 left=$3 id known
    who=$1
    mark[$who]=$(lines_of "${data[$who]}")
    SDL_AUDIODRIVER=dummy "$root/play.sh" --data-dir "${data[$who]}" --backend "$backend" --now "$now" --size 1280x720 \
        >>"$out/$who.window.out" 2>&1 &
    game[$who]=$!
    known=" ${window[*]} "
    window[$who]=
    for ((tries = 0; tries < 240; ++tries)); do
        [[ -n ${window[$who]} ]] && break
        for id in $(xdotool search --onlyvisible --name 'Voriv Tumlins' 2>/dev/null); do
            [[ $known == *" $id "* ]] || window[$who]=$id
        done
        sleep 0.5
    done
    [[ -n ${window[$who]} ]] || { note "$who: no window opened"; return 1; }
    xdotool windowmove "${window[$who]}" "$left" 0
    timeout 180 bash -c "until tail -n +$((mark[$who] + 1)) '${data[$who]}/game.log' 2>/dev/null | grep -q 'Entered Level_Home'; do sleep 0.5; done" ||
        note "$who: the window's game did not reach the camp"
    use "$who"
    sleep 8
    picture arrival
    close_all arrival-popup
}

close_window() {
    ask_window_to_close "${window[$1]}"
    timeout 60 bash -c "while kill -0 ${game[$1]} 2>/dev/null; do sleep 0.5; done" || {
        note "$1: the window did not close"
        kill -9 "${game[$1]}"
    }
    new_errors "${data[$1]}" "${mark[$1]}" | sed "s/^/$1: $day: logged error: /" | tee -a "$report"
    window[$1]=
}

# --- Where things are at 1280x720 ------------------------------------------------------------------------------------

# The HUD: the club, the friends and the settings.
hud_league='1224 212' hud_friends='1224 124' hud_settings='1224 43'
# The club's window: the finder's tabs, its search and its founding; the joined club's tabs and chat.
finder_search='831 138' finder_create='1000 138' search_key='452 254' search_button='759 254' view='980 383'
join='640 586' create_name='753 333' create_button='640 572' founded_okay='640 503' joined_okay='640 472'
chat_tab='690 138' chat_text='555 608' send='979 608' chest_tab='946 138'
# The friends' window: its list, requests and search tabs, the top request's accept, the search by tag, the second
# row's gift and visit (the first is the player's own), and the visited camp's exit.
friends_list='439 121' friends_requests='640 121' friends_search='841 121' accept='820 309' accept_last='820 503'
search_input='557 230' friends_search_button='872 230' add_friend='980 436'
gift='820 398' visit='989 398' camp_exit='1217 657'
# The mail box from the settings: its mails, newest first, and the open mail's claim.
mail='906 579' mails=('377 163' '377 250' '377 337') claim='970 575'
# The messages' collect all, once gifts wait, and the weekly chest's collect button.
collect_all='980 232' chest_get='409 266'

# --- The play --------------------------------------------------------------------------------------------------------

at() { date -u -d "$1" +%Y-%m-%dT%H:%M:%SZ; }
set_up="$second_level_first
put Dragon_Rock_4_Root 7 25
put Dragon_Cosmos_3_Root 8 25
put Dragon_Treant_1_Root 8 22
give emblems 600
wait 2
save"
"$drive" --data-dir "$camp" --backend "$backend" --now 2026-12-28T10:00:00Z <<<"$set_up" >"$out/setup.out" 2>&1 ||
    note "the camp could not be set up: $(tail -n 2 "$out/setup.out")"
"$drive" --data-dir "$friend" --backend "$backend" --now 2026-12-28T10:05:00Z <<<"$set_up" >>"$out/setup.out" 2>&1 ||
    note "the friend's camp could not be set up: $(tail -n 2 "$out/setup.out")"
player() { db "SELECT $1 FROM player_tags WHERE player NOT LIKE 'npc_%' ORDER BY rowid LIMIT 1 OFFSET $2"; }
id_camp=$(player player 0) id_friend=$(player player 1) tag_camp=$(player tag 0) tag_friend=$(player tag 1)

read_mails() {
    local row
    # The first time the settings open on a device their list moves down to show what lies below and springs back,
    # which is over in about three seconds.
    click $hud_settings 4
    click $mail 2.5
    picture mail
    for row in "${mails[@]}"; do
        click $row
        picture mail-read
        click $claim 3
        picture mail-claimed
    done
    close_all
}

day=day1
open friend 2026-12-29T10:00:00Z 1280
open camp 2026-12-29T10:01:00Z 0

# The friend founds the club and greets it.
use friend
click $hud_league 2.5
picture league
click $finder_create
click $create_name
write "Holly Hollow"
picture founding
click $create_button 3
picture founded
click $founded_okay
click $chat_tab
click $chat_text
write "Welcome, neighbours"
click $send 2
picture greeted

# The camp finds it by name, joins and answers.
use camp
click $hud_league 2.5
picture league
click $finder_search
click $search_key
write holly
click $search_button 2.5
picture found
click $view 2
click $join 3
picture joined
click $joined_okay
click $chat_text
write "Hello from the camp by the sea"
click $send 2
picture answered

# Each window shows the other's words: the friend's game hears the camp's through the stand-in's poll.
use friend
sleep 12
picture chat-heard
click $chat_text
write "Glad you came"
click $send 2
use camp
sleep 12
picture chat-heard
close_all

# The club's weekly chest, with both members in its ranking.
click $hud_league 2.5
click $chest_tab 2
picture chest
close_all

# The friend asks the camp to be friends by its tag.
use friend
close_all
click $hud_friends 2.5
click $friends_search 2
click $search_input
write "$tag_camp"
click $friends_search_button 2.5
picture friend-found
click $add_friend 2
picture asked
close_all

# The camp accepts the requests that wait, its friend's among them, sends the friend a gift and visits its camp.
use camp
click $hud_friends 2.5
click $friends_requests 2
picture requests
# The friend's request, the last, is accepted first, so that the friend is the first in the list after the camp's own row.
click $accept_last 2
for ((request = 0; request < 3; ++request)); do
    click $accept 2
done
picture accepted
click $friends_list 2
picture friends
click $gift 2.5
picture gift-sent
click $visit 6
picture visit
drag 760 420 520 300
picture visit-looked-round
click $camp_exit 6
picture home-again
close_all

# The friend sends a gift back.
use friend
click $hud_friends 2.5
picture friends
click $gift 2.5
picture gift-sent-back
close_all

# The camp's mail, each read and its gift claimed.
use camp
read_mails
close_window camp
close_window friend

# The rest of the week's Tumlins, from the driver, for the chest's first level; and the friend's mail to the camp,
# written as the live service's tools write one.
"$drive" --data-dir "$camp" --backend "$backend" --now 2026-12-29T18:00:00Z >>"$out/setup.out" 2>&1 <<END ||
wait 5
clear
fill Dragon_Cosmos_4_Root 18
wait 70
END
    note "the camp's Tumlins of the week were not made"
"$drive" --data-dir "$friend" --backend "$backend" --now 2026-12-29T18:30:00Z >>"$out/setup.out" 2>&1 <<END ||
wait 3
sdk mail to $tag_camp "{\"title\":\"A gift back\",\"content\":\"For the camp\",\"gift\":[{\"name\":\"gems\",\"num\":5,\"target\":\"\"}]}"
wait 2
END
    note "the friend's mail was not sent"

day=day2
open camp 2026-12-30T10:00:00Z 0
click $hud_friends 2.5
click $friends_requests 2
picture friend-gift
click $collect_all 4
picture friend-gift-taken
# A gift back to the friend whose gift it was.
click $friends_list 2
picture friends
click $gift 2.5
picture gift-sent-back
close_all
read_mails
close_window camp

# The friend collects the camp's gifts of both days.
open friend 2026-12-30T10:30:00Z 1280
click $hud_friends 2.5
click $friends_requests 2
picture camp-gifts
click $collect_all 4
picture camp-gifts-taken
close_all
close_window friend

day=day8
open camp 2027-01-05T10:00:00Z 0
click $hud_league 2.5
click $chest_tab 2
picture chest
click $chest_get 4
picture chest-collected
close_all
close_window camp

# What the server holds of it.
expect() { [[ $2 == "$3" ]] || note "$1: $2, not $3"; }
expect "members of the club" "$(db "SELECT COUNT(*) FROM club_members m JOIN clubs c ON c.id = m.club WHERE c.name = 'Holly Hollow'")" 2
expect "texts in the club's chat" "$(db "SELECT COUNT(*) FROM chat WHERE json_extract(body, '$.content') IN ('Welcome, neighbours', 'Hello from the camp by the sea', 'Glad you came')")" 3
expect "friendships between the two" "$(db "SELECT COUNT(*) FROM social_friends WHERE player IN ('$id_camp', '$id_friend') AND friend IN ('$id_camp', '$id_friend')")" 2
expect "gifts between the two" "$(db "SELECT COUNT(*) FROM social_sends WHERE sender IN ('$id_camp', '$id_friend') AND receiver IN ('$id_camp', '$id_friend')")" 3
expect "the friend's gifts waiting for the camp" "$(db "SELECT COUNT(*) FROM social_inbox WHERE kind = 'gift' AND receiver = '$id_camp' AND sender = '$id_friend'")" 0
expect "the camp's gifts waiting for the friend" "$(db "SELECT COUNT(*) FROM social_inbox WHERE kind = 'gift' AND receiver = '$id_friend' AND sender = '$id_camp'")" 0
# The mails of a box claimed: the system box keeps each mail under its id, the player's own box in a list.
claimed() {
    db "SELECT COUNT(*) FROM documents, json_each(documents.body$1) AS mail WHERE documents.collection = '$2'
        AND documents.id = '$id_camp' AND mail.type = 'object' AND json_extract(mail.value, '$.received') = 1 ${3:-}"
}
expect "the welcome mails claimed" "$(claimed '' system_mails)" 1
expect "the friend's mails claimed" "$(claimed ", '\$.users'" user_mails "AND json_extract(mail.value, '$.title') = 'A gift back'")" 1
expect "weekly chests collected" "$(db "SELECT COUNT(*) FROM club_chest_collected WHERE uid = '$id_camp'")" 1

faults=$(grep -c . "$report")
echo "pictures and report in $out; $faults lines of faults"
((faults == 0))
