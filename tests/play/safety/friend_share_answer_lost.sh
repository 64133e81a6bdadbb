# A share that the server counts, whose answer never comes back (as when the game is killed in between), pays the
# reward of the count it reached once: at once when the call times out and is asked again, or at the next start when
# that answer is lost too. Two devices of one account share the count, and the reward of a count is paid on one only.
set -euo pipefail
drive=$1
source "$(dirname "$0")/../camp_visit.bash"
device=game
play() { "$drive" --data-dir "$work/$device" --backend "$work/backend.db"; }
invites() { sqlite3 "$work/backend.db" "SELECT confirmed FROM social_invites"; }

ready_for_visit

share=$'press ShareButton\nwait 1\npress SdkShare\nwait 2'
friendly() {
    play <<<"$to_friends
$1
wait 2
settle
show /counts/Dragon_Friend_0" | sed 's/^null$/0/'
}
# The fourth share's answer is lost: the count read on the timeout pays its reward.
[[ $(friendly "$share
$share
$share
show /counts/Dragon_Friend_0
sdk lose social-confirm_invite
$share" | tr '\n' ' ') == "0 1 " ]]
(($(invites) == 4))

# The eighth's is lost and the count cannot be read either: the next start pays it, once.
[[ $(friendly "$share
$share
$share
sdk lose social-confirm_invite
sdk lose social-confirm_invite
sdk fail social-init
$share") == 1 ]]
(($(invites) == 8))
for count in 2 2; do
    [[ $(play <<<$'wait 10\nshow /counts/Dragon_Friend_0') == "$count" ]]
done

# A second device of the account (its data folder copied) asks for the 12th share, which never reaches the server,
# while the first device's share is counted 12th and paid there: the second's ask, sent again at its next start, is
# counted 13th and pays nothing.
cp -r "$work/game" "$work/other"
device=other
[[ $(friendly "$share
$share
$share
sdk fail social-confirm_invite
sdk fail social-confirm_invite
sdk fail social-init
$share") == 2 ]]
(($(invites) == 11))
device=game
[[ $(friendly "$share") == 3 ]]
(($(invites) == 12))
device=other
[[ $(play <<<$'wait 10\nshow /counts/Dragon_Friend_0') == 2 ]]
(($(invites) == 13))
