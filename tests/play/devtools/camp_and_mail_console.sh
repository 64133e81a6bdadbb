# The console's ways into what no panel reaches: the visited camp's own way home leaves a friend's camp for the home
# camp, and the developers' test mail lands in the mail box, where its 20 gems can be claimed.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
play() { "$drive" --developer --data-dir "$work/game" --backend "$work/backend.db"; }

ready_for_visit

out=$(play <<<"$visit_suggested_camp"'wait 3
show /visit/creatures
key backquote
wait 1.2
type "QuitCamp"
key return
wait 0.5
key backquote
wait 3
settle
show /visit
show /area
show /balances/gems
key backquote
wait 1.2
type "Debug_TestSendMail"
key return
wait 0.5
key backquote
wait 1
press Settings
settle
press Mail
settle
wait 2
press Mail_1640827123293
wait 1
shot '"${SHOTS:-$work}"'/test_mail.png
press Claim
wait 3
settle
show /balances/gems')
echo "$out"
(($(sed -n 1p <<<"$out") > 0))
[[ $(sed -n 2p <<<"$out") == null ]]
[[ $(sed -n 3p <<<"$out") == '"Level_Home"' ]]
before=$(sed -n 4p <<<"$out")
[[ $(sed -n 5p <<<"$out") == $((before + 20)) ]]
[[ $(sqlite3 "$work/backend.db" "SELECT json_extract(value, '$.id') || ':' || json_extract(value, '$.received')
    FROM documents, json_each(json_extract(body, '$.users')) WHERE collection = 'user_mails'") == *"1640827123293:1"* ]]
