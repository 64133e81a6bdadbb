# The club form: founding a club with a language, a power limit of one's own and closed doors, and the leader's edit of
# it from the club's info, where saving nothing changed sends nothing and a change sends only what changed.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$drive" --data-dir "$work/me" --backend "$work/backend.db"; }
club() { sqlite3 "$work/backend.db" "SELECT $1 FROM clubs WHERE name = 'Quiet Owls'"; }

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Treant_1_Root 8 22\nwait 2\nsave' >/dev/null

# English to German, no limit to 50, 100, 500, 1000 and a number of one's own, typed with a space; anyone to nobody.
play <<SCRIPT >/dev/null
wait 5
give emblems 600
press League
settle
press Tab2
press CreateName
type "Quiet Owls"
press CreateLanguage
press CreateLanguage
press CreateMinPower
press CreateMinPower
press CreateMinPower
press CreateMinPower
press CreateMinPower
press CreateMinPowerCount
type "1 20"
press CreateVisibility
shot ${SHOTS:-$work}/club_form.png
press CreateButton
wait 2
settle
expect /balances/emblems 195
press Okay
settle
SCRIPT
[[ $(club "language || ',' || min_power || ',' || visible") == "de,120,0" ]]
changed=$(club changed)

# The leader opens the form from the club's info; saving it unchanged goes back to the members without a call.
out=$(play <<SCRIPT
wait 5
press League
settle
press MemberTabs/Tab1
wait 2
settle
press Btn_More
press Setting
settle
press Join
settle
show /pressable
press SaveEdit
wait 2
settle
show /pressable
press Btn_More
press Setting
settle
press Join
settle
press CreateVisibility
shot ${SHOTS:-$work}/club_edit.png
press SaveEdit
wait 2
settle
show /pressable
SCRIPT
)
[[ $(sed -n 1p <<<"$out") == *CreatePage/FormButtons/SaveEdit* && $(sed -n 1p <<<"$out") != *CreateButton* ]]
[[ $(sed -n 2p <<<"$out") == *MembersPage* ]]
[[ $(sed -n 3p <<<"$out") == *MembersPage* ]]
[[ $(club "visible || ',' || min_power") == "1,120" ]]
(($(club changed) > changed))
