# A clock put back, by an hour, a day or a month, pays nothing twice and loses nothing: a claim of a day, a week or a
# window is held against the latest moment that the saves have seen, and a window that the clock runs back into leaves
# the progress of the one that the game has reached. Each row starts a game made on 22 December at each of its clocks
# in turn, playing a little at each so that what it counts is saved then, and checks it at every one of them.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../camp_popups.bash"
. "$(dirname "$0")/../second_level.bash"

made=2026-12-22T10:00:00Z
# The first week of a new player, its day-one sign-in claimed (100 gems and its 5).
"$drive" --data-dir "$work/week" --now $made >/dev/null <<'END'
skip-tutorial
unfog
fill Dragon_Grass_3_Root 3
wait 3
press TipNext
wait 2
press TipNext
wait 2
press Task_d1_login/Card/Buttons/Claim
wait 2
touch 640 600
wait 1
expect /balances/gems 105
END
# A camp strong enough for the passes: the battle pass three merges into its first level, the task pass's tasks
# counted and one of them to claim.
"$drive" --data-dir "$work/passes" --now $made >/dev/null <<END
$strong_camp_lines
settle
expect /battle_pass/progress 3
expect /task_pass/tasks/merge 3
expect /task_pass/tasks_to_claim true
END

# What a start of each game finds and plays. The week's panel opens by itself; its first day's sign-in is not to claim
# again, and a merge counts on the first day's tasks.
week='wait 3
press UIPanel_SevenDayTask/Container/Sheet/Body/Days/Day1
wait 1
show /pressable
press UIPanel_SevenDayTask/Container/Sheet/Close
wait 1
fill PlainGrass 3
merge-all PlainGrass 3
wait 3
expect /balances/gems 105'
passes='wait 3
settle
expect /battle_pass/progress 3
expect /task_pass/tasks/merge 3
expect /task_pass/tasks_to_claim true
expect /task_pass/running true'

failures=0
row=0
# game, then the clocks of its starts in turn.
while read -r game clocks; do
    folder=$work/$game-$((++row))
    cp -r "$work/$game" "$folder"
    for now in $clocks; do
        if ! out=$("$drive" --data-dir "$folder" --now "$now" <<<"${!game}" 2>&1); then
            echo "$game at $clocks: the start at $now: $out"
            failures=$((failures + 1))
        elif [[ $out == *Task_d1_login/Card/Buttons/Claim* ]]; then
            echo "$game at $clocks: the start at $now offers the day's sign-in claimed on 22 December again"
            failures=$((failures + 1))
        fi
    done
    # The game says, once, that the clock stood behind its saves.
    behind=$(grep -c 'stands before the latest moment that the saves have seen' "$folder/game.log" || true)
    [[ $behind -ge 1 ]] || {
        echo "$game at $clocks: the log does not say that the clock stood behind the saves"
        failures=$((failures + 1))
    }
done <<'TABLE'
week   2026-12-22T09:00:00Z 2026-12-23T10:30:00Z
week   2026-12-22T09:00:00Z 2026-12-23T10:30:00Z 2026-11-22T09:00:00Z 2026-12-23T11:30:00Z
week   2026-11-22T09:00:00Z 2026-12-22T12:00:00Z
passes 2026-12-21T10:00:00Z 2026-12-22T12:00:00Z
passes 2026-11-22T10:00:00Z 2026-12-22T12:00:00Z
passes 2026-11-22T10:00:00Z 2026-11-23T10:00:00Z 2026-12-22T12:00:00Z
TABLE
((failures == 0)) || exit 1
echo "every start with its clock put back keeps what the game reached, and pays nothing again"
