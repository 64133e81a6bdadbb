# The task pass and its puzzle: both appear once the second level is won in a camp above 47 Tumlin Power, with the
# cycle's banner from the picture host. Tasks count play, a claimed star flies its points into the track, tiers pay,
# the pass bought through the store opens the paid tiers, the puzzle places the pieces earned and pays its boxes, and
# all of it is kept across a restart. The end of the cycle closes the panel and starts an empty one with the next look.
. "$(dirname "$0")/../first_level.bash"
. "$(dirname "$0")/../second_level.bash"
drive=$1
shots=${PASS_SHOTS:-$work}

win_two_levels="$win_first_level
$then_level_1_2
fill Dragon_Grass_3_Root 6
wait 3"

fails() {
    echo "$1"
    exit 1
}

# When the pictures cannot be fetched the entries stay hidden, and nothing is logged as an error. The host has none to
# give here, since the camp asks for them as it loads, before a script can cut the network.
content=$(cd "$(dirname "$0")/../../../content" && pwd)
mkdir -p "$work/content/remote/pictures"
for entry in "$content"/*; do
    [[ ${entry##*/} == remote ]] || ln -s "$entry" "$work/content/"
done
for entry in "$content"/remote/*; do
    [[ ${entry##*/} == pictures ]] || ln -s "$entry" "$work/content/remote/"
done
state=$("$drive" --data-dir "$work/offline" --content "$work/content" <<END
sdk offline
$win_two_levels
wait 5
state
END
) || fails "the game did not run offline"
[[ $state != *'/NewPass"'* && $state != *'/Puzzle"'* ]] || fails "The task pass or its puzzle shows without pictures."

# The puzzle's way to the pass opens it with the tip of the first tier's reward, which stands under that tier and over
# the tasks: it answers a press in its middle, not only along its top edge above the first task.
places=$("$drive" --data-dir "$work/tip" <<END
$win_two_levels
press Puzzle
wait 3
press Go
wait 2
shot $shots/task_pass_tip.png
where RewardTip
where Tier1/Gift
END
) || fails "the puzzle's way to the pass did not play"
read -r tip_x tip_y tier_x tier_y <<<"$(tr '\n' ' ' <<<"$places")"
((tip_x - tier_x < 40 && tier_x - tip_x < 40)) || fails "The first tier's tip stands at $tip_x, away from the tier at $tier_x."
((tip_y - tier_y > 140)) || fails "The first tier's tip answers at $tip_y only, along its top edge under the tasks."

"$drive" --data-dir "$work/pass" <<END
$win_two_levels
shot $shots/task_pass_entry.png
expect /balances/gems 100
press NewPass
wait 2
shot $shots/task_pass.png
press Quest_create/Claim
wait 0.3
shot $shots/task_pass_points.png
wait 3
press Quest_heal/Claim
wait 3
shot $shots/task_pass_bar.png
press Tier1/Gift
wait 2
touch 640 600
wait 1
expect /balances/gems 105
sdk payment cancel
press Buy
wait 3
sdk payment fail
press Buy
wait 3
press Tier2/Gift
wait 1
expect /balances/gems 105
sdk payment buy
press Buy
wait 3
settle
press Tier2/Gift
wait 2
touch 640 600
wait 1
expect /balances/gems 125
shot $shots/task_pass_paid.png
press Close
wait 1
press Puzzle
wait 4
shot $shots/puzzle.png
press Box1/Box/Button
wait 2
touch 640 600
wait 1
expect /balances/gems 135
press Box1/Box/Button
wait 1
expect /balances/gems 135
shot $shots/puzzle_box.png
END

# After a restart the claimed tiers and the opened box pay nothing more and the pass is still active.
"$drive" --data-dir "$work/pass" <<END
wait 3
$close_seven_day
press NewPass
wait 2
press Tier1/Gift
press Tier2/Gift
wait 1
expect /balances/gems 135
shot $shots/task_pass_restart.png
press Close
wait 1
press Puzzle
wait 3
press Box1/Box/Button
wait 1
expect /balances/gems 135
END

# Past the end of the cycle the open panel closes, and the next cycle starts empty with the next look.
state=$("$drive" --data-dir "$work/pass" <<END
wait 3
$close_seven_day
press NewPass
wait 2
away 1296000
wait 3
state
END
) || fails "the cycle's end did not play"
[[ $state != *Kivo/NewPassPanel* ]] || fails "The task pass stayed open past the end of its cycle."
# A visit that lets the camp's notices of the new days come and go first.
"$drive" --data-dir "$work/pass" <<<$'wait 3' >/dev/null
"$drive" --data-dir "$work/pass" <<END
wait 3
press NewPass
wait 2
shot $shots/task_pass_next_cycle.png
press Tier1/Gift
wait 1
expect /balances/gems 135
END
