# A survey whose gift the player claimed and whose mail the player deleted is not mailed and paid again to the same
# camp: not on another device that takes up the cloud's game, nor on the device once its key/value store is lost (a
# new device id and account, the saves kept), where the box no longer holds the mail. The camp's saves tell that it
# went.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../first_level.bash"
. "$(dirname "$0")/../cloud.bash"
play() { "$drive" --data-dir "$work/$1" --backend "$work/backend.db"; }
box=$'press Settings\nsettle\npress Mail\nsettle\nwait 2'
# The survey's mails in the player's box on the backend that are not deleted (a deleted one expires at 0).
surveys() {
    sqlite3 "$work/backend.db" "SELECT COUNT(*) FROM documents, json_each(json_extract(body, '$.users'))
        WHERE collection = 'user_mails' AND json_extract(value, '$.type') = 'questionnaire'
        AND json_extract(value, '$.expired_time') != '0'"
}

play first <<<"$saved_camp_with_a_tumlin" >/dev/null
play first <<<$'wait 5\n'"$close_seven_day" >/dev/null
[[ $(surveys) == 1 ]] || { echo "FAIL: the camp of a Tumlin was mailed $(surveys) surveys, not 1"; exit 1; }
claimed=$(play first <<PLAY
wait 5
$close_seven_day
$box
shot ${SHOTS:-$work}/survey_mailed.png
press "Tell us what you think!"
wait 1
press Claim
wait 3
settle
press "Tell us what you think!"
wait 1
press Delete
wait 1
settle
shot ${SHOTS:-$work}/survey_deleted.png
show /balances/gems
back
settle
back
settle
$sign_in
press Upload
wait 2
PLAY
)
[[ $claimed == 110 ]] || { echo "FAIL: the survey's gift left $claimed gems, not 110"; exit 1; }
[[ $(surveys) == 0 ]] || { echo "FAIL: the box holds $(surveys) surveys after the delete"; exit 1; }

play second >/dev/null <<PLAY
skip-tutorial
$sign_in
$retrieve
wait 5
PLAY
restored=$(play second <<PLAY
wait 5
$close_seven_day
wait 10
$box
shot ${SHOTS:-$work}/survey_restored.png
show /balances/gems
show /pressable
PLAY
)
# The box that a start shows, after its camp's gems: the welcome mail alone, and the gems of one survey's gift.
shows_one_survey_paid() {
    listed=$(grep -o 'MailList/Content/Mail_[0-9]*' <<<"$2" | sed 's/.*Content.//' | xargs)
    [[ $listed == Mail_1735689600000 ]] || { echo "FAIL: $1: the box lists '$listed', not the welcome mail alone"; exit 1; }
    [[ $(head -1 <<<"$2") == 110 ]] || { echo "FAIL: $1: the camp holds $(head -1 <<<"$2") gems"; exit 1; }
    [[ $(surveys) == 0 ]] || { echo "FAIL: $1: the survey was mailed again"; exit 1; }
}
shows_one_survey_paid "the cloud's game on another device" "$restored"

rm "$work/first/device.db"
play first >/dev/null <<<'wait 5'
shows_one_survey_paid "the device with its key/value store lost" "$(play first <<PLAY
wait 5
$close_seven_day
wait 10
$box
shot ${SHOTS:-$work}/survey_store_lost.png
show /balances/gems
show /pressable
PLAY
)"
