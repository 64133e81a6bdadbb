# The mail box: the welcome broadcast arrives at camp entry and its 20 gems come once the claim is stored; after a
# restart it is listed once, as claimed. The survey mail arrives once, a script's mail shows while the box is open, a
# mail with unclaimed gifts is not deleted, and an offline claim grants nothing and can be made again later.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db"; }
mails() {
    sqlite3 "$work/backend.db" "SELECT json_extract(value, '$.id') || ':' || json_extract(value, '$.received')
        FROM documents, json_each(json_extract(body, '$.$1')) WHERE collection = '$2' ORDER BY 1"
}

play <<<"$saved_camp_with_a_tumlin" >/dev/null

out=$(play <<<'wait 5
'"$close_seven_day"'
show /balances/gems
press Settings
settle
press Mail
settle
wait 2
shot '"${SHOTS:-$work}"'/mail_box.png
press Open
wait 1
shot '"${SHOTS:-$work}"'/mail_survey_link.png
press SdkCancel
press Mail_1735689600000
wait 1
press Claim
wait 3
settle
show /balances/gems
sdk mail "{\"id\":5000,\"title\":\"A note\",\"content\":\"Hello\",\"gift\":[{\"name\":\"gems\",\"num\":3,\"target\":\"\"}]}"
wait 8
shot '"${SHOTS:-$work}"'/mail_pushed.png
press Mail_5000
wait 1
press Delete
wait 1
settle
show /panels')
echo "$out"
[[ $(sed -n 1p <<<"$out") == 100 ]]
[[ $(sed -n 2p <<<"$out") == 120 ]]
[[ $out == *UIPanel_GenericPopup2* ]]
[[ $(mails systems system_mails) == *"1735689600000:1"* ]]
# The box keeps the system mails by id beside their list, and the claim is in both.
[[ $(sqlite3 "$work/backend.db" "SELECT json_extract(body, '$.\"1735689600000\".is_read') || json_extract(body,
    '$.\"1735689600000\".received') FROM documents WHERE collection = 'system_mails'") == 11 ]]
[[ $(mails users user_mails) == *"5000:0"* ]]
survey() { sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM documents, json_each(json_extract(body, '$.users'))
    WHERE collection = 'user_mails' AND json_extract(value, '$.link') = 'https://voriv-tumlins.example/survey'"; }
[[ $(survey) == 1 ]]

# Offline, a claim is not stored and grants nothing; at the next load the mail is claimable again.
out=$(play <<<'wait 5
'"$close_seven_day"'
press Settings
settle
press Mail
settle
wait 2
sdk offline
press Mail_5000
wait 1
press Claim
wait 3
settle
show /balances/gems
sdk online')
[[ $(tail -1 <<<"$out") == 120 ]]
[[ $(mails users user_mails) == *"5000:0"* ]]
[[ $(mails systems system_mails | grep -c 1735689600000) == 1 ]]
[[ $(survey) == 1 ]]
