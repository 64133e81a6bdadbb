# Two members of one club play the club's league event on one backend: each earns points on the event island, the
# event tab of either adds both to the club's total, a wishing coin dropped into the healed well starts a wish, and
# the points and the wish are kept over a restart.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
sent() { sqlite3 "$work/backend.db" "SELECT ifnull(sum(point), 0) FROM club_event_points WHERE uid NOT LIKE 'npc_%'"; }
# A member of the JSON object that `show /league_event` prints.
field() { python3 -c 'import json, sys; print(json.load(sys.stdin)[sys.argv[1]])' "$2" <<<"$1"; }
members() { sqlite3 "$work/backend.db" "SELECT count(*) FROM club_event_points WHERE uid NOT LIKE 'npc_%' AND point > 0"; }

strong=$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Treant_1_Root 8 22\nwait 2\nsave'
play a <<<"$strong" >/dev/null
play b <<<"$strong" >/dev/null

play a <<<$'wait 5\ngive emblems 600\npress League\nsettle\npress Tab2\npress CreateName\ntype "Wish Makers"\npress CreateButton\nwait 2\nsettle\npress Okay\nsettle' >/dev/null
play b <<<$'wait 5\npress League\nsettle\npress Tab1\npress SearchKey\ntype wish\npress SearchButton\nwait 2\npress View\nsettle\npress Join\nwait 2\nsettle\npress Okay\nsettle' >/dev/null

# Into the event from the league window's event tab; the track shows first, and merges there earn points.
island='wait 5
press League
settle
press MemberTabs/Tab3
wait 2
settle
press ToEventLevelBtn
wait 3
settle
expect /area Level_Event_Salon
press Close
settle
merge-all Dreamflower_1 3
merge-all Meadow_1 3
wait 65
save
show /league_event'
a=$(play a <<<"$island" | tail -1)
[[ $(field "$a" state) == InProgress ]]
(($(field "$a" points) > 0))
# The second member goes in through the camp's own button for the event, which counts down to its end.
b=$(play b <<<"wait 5
press LeagueEvent
${island#*ToEventLevelBtn$'\n'}" | tail -1)
(($(field "$b" points) > 0))
# At most one send a minute, and each carries the total so far.
(($(members) == 2))
(($(sent) == $(field "$a" points) + $(field "$b" points)))

# The club's total on the event tab adds both members.
total=$(play a <<<$'wait 5\npress League\nsettle\npress MemberTabs/Tab3\nwait 3\nsettle\nshow /league_event/club_total' | tail -1)
((total == $(sent)))

# Healing the well offers the coin; the coin starts a wish on an unlocked chain.
wish=$(play a <<<$'wait 5
press League
settle
press MemberTabs/Tab3
wait 2
settle
press ToEventLevelBtn
wait 3
settle
press Close
settle
heal
wait 2
press Drop
wait 4
settle
save
show /league_event/wish' | tail -1)
[[ $wish == \"Obj/Chain/* ]]

after=$(play a <<<$'wait 5\nenter Level_Event_Salon\npress Close\nsettle\nwait 2\nshow /league_event' | tail -1)
[[ \"$(field "$after" wish)\" == "$wish" ]]
(($(field "$after" points) >= $(field "$a" points)))

# The panda brings candidates for the next wish, and the choice starts it.
chosen=$(play a <<<$'wait 5\nenter Level_Event_Salon\npress Close\nsettle\npress Change\nwait 3\nsettle\nshow /panels\npress OK\nwait 2\nsettle\nshow /panels\nshow /league_event/wish')
[[ $(sed -n 1p <<<"$chosen") == *UIPanel_TargetSelect* ]]
[[ $(sed -n 2p <<<"$chosen") != *UIPanel_TargetSelect* ]]
[[ $(sed -n 3p <<<"$chosen") == \"Obj/Chain/* ]]

# A refused send loses nothing: the next one carries the whole total.
mine=$(play a <<<$'wait 5
enter Level_Event_Salon
press Close
settle
sdk fail club-event_update
fill Meadow_1 3
merge-all Meadow_1 3
wait 65
fill Dreamflower_1 3
merge-all Dreamflower_1 3
wait 65
save
show /league_event/points' | tail -1)
((mine > $(field "$a" points)))
(($(sent) == mine + $(field "$b" points)))
