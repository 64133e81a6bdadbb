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
# An older store put back beside its newer copy, at a clock put back: the start takes the copy's later files, and with
# them the latest moment that the copy's saves have seen, so the next day's start does not offer the sign-in again.
coproc game { "$drive" --data-dir "$work/older" --now $made; }
making=$game_PID
printf '%s\n' skip-tutorial save 'show /balances/gems' >&"${game[1]}"
read -r _ <&"${game[0]}"
cp "$work/older/md_db.db" "$work/older.db"
printf '%s\n' unfog 'fill Dragon_Grass_3_Root 3' 'wait 3' 'press TipNext' 'wait 2' 'press TipNext' 'wait 2' \
    'press Task_d1_login/Card/Buttons/Claim' 'wait 2' 'touch 640 600' 'wait 1' 'expect /balances/gems 105' >&"${game[1]}"
exec {game[1]}>&-
wait "$making" || { echo "the game with an older store was not made" && failures=$((failures + 1)); }
cp "$work/older.db" "$work/older/md_db.db"
rm -f "$work/older/md_db.db-wal" "$work/older/md_db.db-shm" "$work/older/md_db.db-journal"
for now in 2026-12-22T09:00:00Z 2026-12-23T10:30:00Z; do
    script=$week
    # The first start tells the player and offers the cloud's game, which the player declines.
    [[ $now != *-22T* ]] ||
        script=$'expect-error "The store md_db.db is older"\nwait 3\npress Games/Local/Keep\nwait 2\n'$week
    if ! out=$("$drive" --data-dir "$work/older" --now "$now" <<<"$script" 2>&1); then
        echo "an older store put back: the start at $now: $out"
        failures=$((failures + 1))
    elif [[ $out == *Task_d1_login/Card/Buttons/Claim* ]]; then
        echo "an older store put back: the start at $now offers the day's sign-in claimed on 22 December again"
        failures=$((failures + 1))
    fi
done
grep -q 'stands before the latest moment that the saves have seen' "$work/older/game.log" || {
    echo "an older store put back: the log does not say that the clock stood behind the saves"
    failures=$((failures + 1))
}
((failures == 0)) || exit 1
echo "every start with its clock put back keeps what the game reached, and pays nothing again"
