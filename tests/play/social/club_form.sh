# The club form: a name in the form of a web address and a description with a blocked word are refused; founding a club
# with a chosen emblem, a language, a power limit of one's own and closed doors; the leader's edit of it from the club's
# info, where saving nothing changed sends nothing and a change sends only what changed; a chat text with a blocked word
# is refused and stays in the box.
. "$(dirname "$0")/clubs.bash"
club() { sqlite3 "$work/backend.db" "SELECT $1 FROM clubs WHERE name = 'Quiet Owls'"; }

play <<<"$club_camp" >/dev/null

# Refused before anything is charged or sent: the name, then the description.
play <<SCRIPT >/dev/null
$to_clubs
press FinderTabs/Tab1
press CreateName
type "www.owls.com"
press CreateButton
wait 1
shot ${SHOTS:-$work}/club_name_refused.png
expect /balances/emblems 95
SCRIPT
play <<SCRIPT >/dev/null
$to_clubs
press FinderTabs/Tab1
press CreateName
type "Quiet Owls"
press CreateDesc
type "aeolus owls"
press CreateButton
wait 1
shot ${SHOTS:-$work}/club_desc_refused.png
expect /balances/emblems 95
SCRIPT
[[ -z $(club id) ]]

# The seventh emblem is chosen; English to German, no limit to 50, 100, 500, 1000 and a number of one's own, typed with a space; anyone to nobody.
play <<SCRIPT >/dev/null
wait 5
$close_seven_day
give emblems 600
press League
settle
press FinderTabs/Tab1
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
press ChangeFlag
settle
press Flag7
shot ${SHOTS:-$work}/club_emblems.png
press SaveFlag
settle
shot ${SHOTS:-$work}/club_form.png
press CreateButton
wait 2
settle
expect /balances/emblems 195
press Okay
settle
SCRIPT
[[ $(club "language || ',' || min_power || ',' || visible || ',' || flag") == "de,120,0,7" ]]
changed=$(club changed)

# The leader opens the form from the club's info; saving it unchanged goes back to the members without a call.
out=$(play <<SCRIPT
$to_members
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
press ChangeFlag
settle
press Flag3
press SaveFlag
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
[[ $(club "visible || ',' || min_power || ',' || flag") == "1,120,3" ]]
(($(club changed) > changed))

# A chat text with a blocked word is not sent and stays in the box.
play <<SCRIPT >/dev/null
$to_clubs
press MemberTabs/Tab0
wait 2
settle
press ChatText
type "hello aeolus"
press Send
wait 2
shot ${SHOTS:-$work}/club_chat_refused.png
SCRIPT
[[ $(sqlite3 "$work/backend.db" "SELECT count(*) FROM chat WHERE body LIKE '%aeolus%'") == 0 ]]
