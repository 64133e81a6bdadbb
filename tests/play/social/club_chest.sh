# The weekly club chest: a member's merges at home fill it, the next week it is collected as a chest on the board,
# and tapping that chest opens it for free or, with every reward twice, for gems.
. "$(dirname "$0")/clubs.bash"
points() { sqlite3 "$work/backend.db" "SELECT max(points) FROM club_chest_points WHERE uid NOT LIKE 'npc_%'"; }

# The club's league event, whose club rewards would come home too, is not scheduled here.
play me <<<$'sdk document configs event_salon_config {"salon_event":[]}\n'"$club_camp"
play me <<<"$to_clubs"$'\n'"$join_first_club"
# A pip marks the chest's tab until it is seen. Before any merge the own picture stands beside the locked first chest, with no button to collect; the help tells how
# the chest fills.
out=$(play me <<SCRIPT
$to_members
shot ${SHOTS:-$work}/chest_pip.png
press Tab2
wait 2
settle
shot ${SHOTS:-$work}/chest_locked.png
show /pressable
press HelpButton
wait 2
settle
shot ${SHOTS:-$work}/chest_help.png
show /panels
SCRIPT
)
[[ $(sed -n 1p <<<"$out") == *HelpButton* && $(sed -n 1p <<<"$out") != *GetButton* ]]
[[ $(sed -n 2p <<<"$out") == *UIPanel_LeagueChestHelp* ]]

play me <<<$'wait 5\nfill Dragon_Cosmos_3_Root 9\nwait 70\nsave' >/dev/null
(($(points) >= 50))
play me <<SCRIPT >/dev/null
$to_clubs
press Tab2
wait 2
settle
shot ${SHOTS:-$work}/chest_progress.png
SCRIPT

chest=$(play me <<<$'away 604800
wait 10\n'"$close_seven_day"$'
press League
settle
press Tab2
wait 2
settle
shot '"${SHOTS:-$work}"$'/chest_to_collect.png
press GetButton
wait 3
settle
touch 640 600
wait 2
settle
press Close
settle
tap-object Loot_Orb_1_Root
wait 3
settle
save
state' | tail -1 | python3 -c 'import json, sys; print(" ".join(o["name"] for o in json.load(sys.stdin)["objects"] if o["name"].startswith("Salon_Box_")))')
[[ $chest =~ ^Salon_Box_[1-5]$ ]]
cp -r "$work/me" "$work/saved"

opened=$(play me <<<$'wait 3\ntap-object '"$chest"$'\nwait 1\nsettle\nshow /panels\npress Open\nwait 2\nsettle\nshow /counts')
[[ $opened == *UIPanel_LeagueChestReward* ]]
[[ $(tail -1 <<<"$opened") != *Salon_Box_* ]]

rm -rf "$work/me" && cp -r "$work/saved" "$work/me"
level=${chest##*_}
prices=(0 40 120 200 290 400)
gems=$(play me <<<$'wait 3\ngive gems 500\ntap-object '"$chest"$'\nwait 1\nsettle\npress Buy\nwait 2\nsettle\nshow /balances/gems')
[[ $gems == $((600 - prices[level])) ]]
