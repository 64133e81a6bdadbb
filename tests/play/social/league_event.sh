# Two members of one club play the club's league event on one backend: each earns points on the event island, shown
# as "+N" over each merge, and the tiers they reach send rewards home; the event tab of either adds both to the club's
# total, a wishing coin dropped into the healed well starts a wish, and the points and the wish are kept over a
# restart. A wish makes its chain glow, multiplies the points of its merges and puts its item in the event shop; it
# ends after its minutes, also while the game is closed, with the time-up popup. The vault's first card is free again
# three hours after it was taken.
set -euo pipefail
. "$(dirname "$0")/../camp_popups.bash"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}
gifts=$(dirname "$0")/../../../content/tables/Event_Salon_Gift.csv

play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
sent() { sqlite3 "$work/backend.db" "SELECT ifnull(sum(point), 0) FROM club_event_points WHERE uid NOT LIKE 'npc_%'"; }
# A member of the JSON object that `show /league_event` prints.
field() { python3 -c 'import json, sys; print(json.load(sys.stdin)[sys.argv[1]])' "$2" <<<"$1"; }
members() { sqlite3 "$work/backend.db" "SELECT count(*) FROM club_event_points WHERE uid NOT LIKE 'npc_%' AND point > 0"; }

strong=$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Treant_1_Root 8 22\nwait 2\nsave'
play a <<<"$strong" >/dev/null
play b <<<"$strong" >/dev/null

play a <<<$'wait 5\n'"$close_seven_day"$'\ngive emblems 600\npress League\nsettle\npress FinderTabs/Tab1\npress CreateName\ntype "Wish Makers"\npress CreateButton\nwait 2\nsettle\npress Okay\nsettle' >/dev/null
play b <<<$'wait 5\n'"$close_seven_day"$'\npress League\nsettle\npress FinderTabs/Tab0\npress SearchKey\ntype wish\npress SearchButton\nwait 2\npress View\nsettle\npress Join\nwait 2\nsettle\npress Okay\nsettle' >/dev/null

# Into the event from the league window's event tab; the track shows first, and merges there earn points.
# From the camp's HUD: the league window's event tab, and its button into the event level.
to_event_level='press League
settle
press MemberTabs/Tab3
wait 2
settle
press ToEventLevelBtn
wait 3
settle'
island="wait 5
$close_seven_day
$to_event_level
expect /area Level_Event_Salon
press Close
settle
merge-all Dreamflower_1 3
merge-all Meadow_1 3
fill Dreamflower_6 3
merge-all Dreamflower_6 3
show /floating
shot $pictures/league_event_points.png
wait 65
save
show /league_event"
first=$(play a <<<"$island")
a=$(tail -1 <<<"$first")
[[ $(field "$a" state) == InProgress ]]
(($(field "$a" points) > 0))
# The merge of three flowers of level 7 floats their 125 points, and the first tier reached (60 points) sends its log home.
[[ $(tail -2 <<<"$first" | head -1) == *'"+125"'* ]]
(($(field "$a" tier) >= 1))
[[ $(field "$a" bring_home) == *Wood_2* ]]
# The second member goes in through the camp's own button for the event, which counts down to its end.
b=$(play b <<<"wait 5
$close_seven_day
press LeagueEvent
${island#*ToEventLevelBtn$'\n'}" | tail -1)
(($(field "$b" points) > 0))
# At most one send a minute, and each carries the total so far.
(($(members) == 2))
(($(sent) == $(field "$a" points) + $(field "$b" points)))

# The club's total on the event tab adds both members.
totals=$(play a <<<$'wait 5\n'"$close_seven_day"$'\nshow /league_event/bring_home\nshot '"$pictures"$'/league_event_home.png\ntap-object Loot_Orb_1_Root\nwait 3\nsettle\nshow /counts/Wood_2\nshow /league_event/tier\npress League\nsettle\npress MemberTabs/Tab3\nwait 3\nsettle\nshot '"$pictures"$'/league_event_tab.png\nshow /league_event/club_total')
(($(tail -1 <<<"$totals") == $(sent)))
# Back in the camp the rewards have come home, in the event's orb, and tapping it lets the log out.
[[ $(head -1 <<<"$totals") == "[]" ]]
(($(sed -n 2p <<<"$totals") >= 1))
# The tiers reached count from the points in the camp as well, after a restart that did not enter the event level.
(($(sed -n 3p <<<"$totals") == $(field "$a" tier)))

# Healing the well offers the coin; the coin starts a wish on an unlocked chain.
wish=$(play a <<<$'wait 5\n'"$close_seven_day"$'\n'"$to_event_level"$'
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

after=$(play a <<<$'wait 5\n'"$close_seven_day"$'\nenter Level_Event_Salon\npress Close\nsettle\nwait 2\nshow /league_event' | tail -1)
[[ \"$(field "$after" wish)\" == "$wish" ]]
(($(field "$after" points) >= $(field "$a" points)))

# The panda brings candidates for the next wish, and the choice starts it.
chosen=$(play a <<<$'wait 5\n'"$close_seven_day"$'\nenter Level_Event_Salon\npress Close\nsettle\npress Change\nwait 3\nsettle\nshow /panels\npress OK\nwait 2\nsettle\nshow /panels\nshow /league_event/wish')
[[ $(sed -n 1p <<<"$chosen") == *UIPanel_TargetSelect* ]]
[[ $(sed -n 2p <<<"$chosen") != *UIPanel_TargetSelect* ]]
[[ $(sed -n 3p <<<"$chosen") == \"Obj/Chain/* ]]

# A refused send loses nothing: the next one carries the whole total.
mine=$(play a <<<$'wait 5\n'"$close_seven_day"$'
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

# Points earned in the minute before the game is closed, whose send waits for that minute, are sent as it closes,
# where the club saw them only once the player earned more.
closed=$(play a <<<$'wait 5\n'"$close_seven_day"$'
enter Level_Event_Salon
press Close
settle
fill Meadow_1 3
merge-all Meadow_1 3
wait 2
fill Dreamflower_1 3
merge-all Dreamflower_1 3
wait 2
show /league_event/points' | tail -1)
((closed > mine))
(($(sent) == closed + $(field "$b" points)))

# The running wish: its switch makes the target's objects glow, and their merges earn the multiplied points, all of
# which count for the wish. The event shop offers the wish's item.
target=$(sed -n 3p <<<"$chosen")
target=${target//\"/}
case ${target#Obj/Chain/} in
"Fruit Trees") object=Fruit_Tree_1 ;;
Grass) object=Meadow_1 ;;
Water) object=Water_1 ;;
Hills) object=Hill_1 ;;
"Life Orbs") object=Life_Orb_1_Root ;;
"Stone Bricks") object=Stone_1_Root ;;
"Living Stones") object=Living_Stone_1 ;;
Mushrooms) object=Mushroom_1 ;;
"Life Flowers") object=PlainGrass ;;
*) echo "no object to merge for the wish $target" >&2; exit 1 ;;
esac
wished=$(play a <<END
wait 5
$close_seven_day
enter Level_Event_Salon
press Close
settle
press TipsBtn
wait 1
fill $object 3
wait 1
shot $pictures/league_event_glow.png
show /league_event
merge-all $object 3
show /floating
shot $pictures/league_event_wish.png
wait 3
show /league_event
END
)
before=$(sed -n 1p <<<"$wished")
after=$(sed -n 3p <<<"$wished")
(($(field "$before" glowing) >= 3))
[[ $(field "$before" wish) == "$target" ]]
gained=$(($(field "$after" points) - $(field "$before" points)))
((gained >= 5))
(($(field "$after" wish_points) - $(field "$before" wish_points) == gained))
[[ $(sed -n 2p <<<"$wished") == *"\"+$gained\""* ]]
[[ $(field "$after" shop) == $(grep "^$target," "$gifts" | cut -d, -f3) ]]

# The wish ends while the game is closed: the next entry shows the time-up popup, and the wish is gone.
ended=$(play a <<END
wait 5
$close_seven_day
away 2000
wait 2
enter Level_Event_Salon
show /panels
shot $pictures/league_event_wish_ended.png
show /league_event/wish
END
)
[[ $(head -1 <<<"$ended") == *Kivo/UIPanel_LeagueEvent_WishTimeup* ]]
[[ $(tail -1 <<<"$ended") == '""' ]]

# The vault's first card is free; once taken it is free again three hours later.
vault=$(play a <<END
wait 5
$close_seven_day
enter Level_Event_Salon
press Close
settle
expect /league_event/free_card true
show /balances/gems
press RightTopGrid/ColorBubble
wait 1
shot $pictures/league_event_vault.png
press Card0/Card/buyBtn
wait 2
expect /league_event/free_card false
show /counts/Moon_Vault_1
away 10800
wait 2
expect /league_event/free_card true
press RightTopGrid/ColorBubble
wait 1
shot $pictures/league_event_vault_again.png
press Card0/Card/buyBtn
wait 2
show /counts/Moon_Vault_1
show /balances/gems
END
)
(($(sed -n 1p <<<"$vault") == $(sed -n 4p <<<"$vault")))
(($(sed -n 3p <<<"$vault") > $(sed -n 2p <<<"$vault")))
