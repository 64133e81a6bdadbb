# The first week of a new player: the panel opens by itself once the camp reaches 20 Tumlin Power, tasks count play,
# claims pay and fill the score, the day's pack sells once through the store, everything is kept across a restart,
# and the week is over after eight days.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=$1
shots=${PASS_SHOTS:-$work}

fails() {
    echo "$1"
    exit 1
}

drive() { "$1" "${@:2}"; }

# The live event of the day announces itself with a tip at the same moment, and the egg storehouse's lesson follows:
# the panel waits until both are read.
state=$(drive "$drive" --data-dir "$work/week" <<END
skip-tutorial
unfog
fill Dragon_Grass_3_Root 3
wait 3
show /tutorial
show /panels
shot $shots/seven_day_event_tip.png
press TipNext
wait 2
show /panels
press TipNext
wait 2
shot $shots/seven_day.png
state
END
)
[[ $(sed -n 1p <<<"$state") == '"Tip_NewBieEventTutor"' ]] || fails "No tip announced the live event: $(sed -n 1p <<<"$state")"
[[ $(sed -n 2p <<<"$state") != *UIPanel_SevenDayTask* ]] || fails "The week's panel opened under the event's tip."
# The egg storehouse's lesson follows the event's tip, and the panel waits for it too.
[[ $(sed -n 3p <<<"$state") != *UIPanel_SevenDayTask* ]] || fails "The week's panel opened under the storehouse's tip."
[[ $state == *UIPanel_SevenDayTask* ]] || fails "The week's panel did not open by itself."
last=$(tail -1 <<<"$state")
[[ ($last == *'"tutorial": null'* || $last == *'"tutorial":null'*) && $last != *'/TipNext"'* ]] ||
    fails "A tip stands over the week's panel."

# A new run opens the panel again on the same day.
out=$(drive "$drive" --data-dir "$work/week" <<END
wait 3
expect /balances/gems 100
press Task_d1_login/Card/Buttons/Claim
wait 2
touch 640 600
wait 1
expect /balances/gems 105
press UIPanel_SevenDayTask/Container/Sheet/Close
wait 1
fill PlainGrass 12
merge-all PlainGrass 3
wait 2
fill PlainGrass 12
merge-all PlainGrass 3
wait 2
fill PlainGrass 12
merge-all PlainGrass 3
wait 2
press SevenDayTask
wait 1
press Task_d1_merge/Card/Buttons/Claim
wait 2
shot $shots/seven_day_claimed.png
touch 640 600
wait 1
expect /balances/gems 110
# The score of 15 has not reached the first step at 20, so its marker offers nothing to press.
show /pressable
press UIPanel_SevenDayTask/Container/Sheet/Close
wait 1
press SevenDayPack
wait 2
shot $shots/seven_day_pack.png
sdk payment fail
press Buy
wait 3
expect /balances/gems 110
sdk payment buy
press Buy
wait 3
settle
expect /balances/gems 160
shot $shots/seven_day_pack_bought.png
touch 640 600
wait 1
# Two eggs from the shop spend the day's 50 emblems; that claim takes the score to 25, past the first step.
press UberShopButton
wait 1
press Dragon_Grass_0
wait 1
press Dragon_Grass_0
wait 1
back
settle
press SevenDayTask
wait 1
press Task_d1_coins/Card/Buttons/Claim
wait 2
touch 640 600
wait 1
show /pressable
press Step1/Step/Reward/Receive
wait 2
shot $shots/seven_day_step_paid.png
touch 640 600
wait 1
expect /balances/gems 170
END
)
unreached=$(grep -m1 '^\[' <<<"$out")
reached=$(grep '^\[' <<<"$out" | tail -1)
[[ $unreached != *Step1/Step/Reward/Receive* ]] || fails "A step not reached yet can be pressed."
[[ $reached == *Step1/Step/Reward/Receive* ]] || fails "A reached step cannot be pressed."

# After a restart the claims stay claimed, and the day's pack is sold out.
state=$(drive "$drive" --data-dir "$work/week" <<END
wait 3
state
END
)
[[ $state != *Task_d1_login/Card/Buttons/Claim* ]] || fails "A claimed task can be claimed again after a restart."
[[ $state != */SevenDayPack\"* ]] || fails "The bought pack is offered again on the same day."

# Eight days on the week is over.
drive "$drive" --data-dir "$work/week" <<<$'wait 2\naway 777600\nwait 3' >/dev/null
state=$(drive "$drive" --data-dir "$work/week" <<<$'wait 3\nstate')
[[ $state != */SevenDayTask\"* ]] || fails "The week's entry stays after its eight days."
