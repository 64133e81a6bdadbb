# The club's small dialogs: joining greets with the club's kind, leaving asks first and a leader who still has members
# is refused without a call, the lead is handed over only after its confirmation, and only the leader edits the message
# of the day.
. "$(dirname "$0")/clubs.bash"
db() { sqlite3 "$work/backend.db" "$1"; }
me() { db "SELECT uid FROM club_members WHERE uid NOT LIKE 'npc_%'"; }

play <<<"$club_camp" >/dev/null

# Join, and the welcome names the club; the emblem opens the club's details; the member's menu has no daily message, and leaving waits for the confirmation.
out=$(play <<SCRIPT
$to_clubs
press View
settle
press Join
wait 2
settle
show /panels
press Okay
settle
press Head/Flag
settle
show /panels
press Close
settle
press MemberTabs/Tab1
wait 2
settle
press Btn_More
show /pressable
press Leave
settle
show /panels
SCRIPT
)
[[ $(sed -n 1p <<<"$out") == *UIPanel_LeagueJoined* ]]
# The club's emblem over the tabs opens the club's details.
[[ $(sed -n 2p <<<"$out") == *UIPanel_LeagueInfo* ]]
[[ $(sed -n 3p <<<"$out") == *MembersMoreContainer/Table/Leave* && $(sed -n 3p <<<"$out") != *DailyMessage* ]]
[[ $(sed -n 4p <<<"$out") == *UIPanel_LeagueJoined* ]]
club=$(db "SELECT club FROM club_members WHERE uid = '$(me)'")
[[ -n $club ]]

# Made leader of a club with members while its members show: the window stays on them, and its top tip tells of the
# promotion for a few seconds. Leaving is refused and nothing is sent; the hand-over needs its OK.
polls=40
out=$(play <<SCRIPT
$to_members
sdk club promote
$(for _ in $(seq $polls); do printf 'wait 0.25\nshow /pressable\n'; done)
wait 5
settle
show /pressable
press Btn_More
press Leave
settle
show /pressable
press Close
settle
press Info
settle
press More
press Promote
settle
show /panels
press ChangeLeaderButton
wait 3
settle
show /panels
SCRIPT
)
[[ $(head -n $polls <<<"$out" | grep -c 'TopTip/TipClose') -gt 0 ]]
out=$(tail -n +$((polls + 1)) <<<"$out")
[[ $(sed -n 1p <<<"$out") == *MembersPage/Buttons/Btn_More* && $(sed -n 1p <<<"$out") != *ChatPage/* ]]
[[ $(sed -n 2p <<<"$out") != *LeaveBox/LeaveButton* ]]
[[ $(sed -n 3p <<<"$out") == *UIPanel_LeagueMemberInfo*UIPanel_LeagueJoined* ]]
[[ $(sed -n 4p <<<"$out") != *UIPanel_LeagueMemberInfo* ]]
[[ $(db "SELECT count(*) FROM club_members WHERE uid = '$(me)' AND club = '$club'") == 1 ]]
[[ $(db "SELECT leader FROM clubs WHERE id = '$club'") != "$(me)" ]]

# No longer the leader, the player leaves after confirming, and the window slides out (the newcomers' event tip, which
# waited for it, then shows); opened again, it shows the list of clubs, and its league button closes it.
out=$(play <<SCRIPT
$to_members
press Btn_More
press Leave
settle
press LeaveButton
wait 2
settle
show /panels
press TipNext
wait 2
settle
press League
settle
show /pressable
press btn_League
settle
show /panels
SCRIPT
)
[[ -z $(me) ]]
[[ $(sed -n 1p <<<"$out") != *UIPanel_League\"* && $(sed -n 1p <<<"$out") != *UIPanel_LeagueJoined* ]]
[[ $(sed -n 2p <<<"$out") == *FinderTabs/Tab1* && $(sed -n 2p <<<"$out") == *SearchButton* ]]
# The league button, lit over the window's shade, closes the window again.
[[ $(sed -n 2p <<<"$out") == *btn_League* ]]
[[ $(sed -n 3p <<<"$out") != *UIPanel_League\"* ]]
