#!/usr/bin/env bash
# Several games share one backend file for some minutes, each playing at random in a rich camp while the calendar's
# events run, restarting a game day later after each run. It passes when no run crashes or logs an error and no write
# is refused by a busy database; the files of a failing soak are kept. Not one of the tests, as it runs for minutes:
#   tools/soak/shared_backend.sh DRIVER [GAMES=8] [MINUTES=3] [GAME_SECONDS_A_RUN=120] [AT_ONCE=GAMES]
# With AT_ONCE below GAMES, the games play in rounds of that many, each round for MINUTES on the same backend file, and
# a round's games start on the day after the last that the round before reached, as players who join later.
set -uo pipefail
drive=$(realpath "$1")
games=${2:-8}
minutes=${3:-3}
seconds=${4:-120}
at_once=${5:-$games}
work=$(mktemp -d)
first_day=$(date -u -d 2026-12-28T12:00:00Z +%s)

rich_camp=$'skip-tutorial\nunfog\ngive gems 5000\ngive emblems 5000\ngive stone 5000\nfill Dragon_Crimson_1_Root 6\nfill Dreamflower_2 15'

# One game: runs until the deadline, each a day after the one before, from the first day of the calendar's events. Each
# is a player of its own: the stand-in store of sign-in providers names the account after the user of the machine.
play() {
    local game=$1 run=0
    while ((SECONDS < deadline)); do
        local day
        day=$(date -u -d "@$((first_day + run * 86400 + game * 420))" +%Y-%m-%dT%H:%M:%SZ)
        {
            ((run == 0)) && echo "$rich_camp"
            echo "monkey $seconds"
        } | USER=player$game "$drive" --data-dir "$work/game$game" --backend "$work/backend.db" --seed $((game * 1000 + run)) \
            --now "$day" >"$work/game$game.run$run.out" 2>"$work/game$game.run$run.err"
        echo $? >"$work/game$game.run$run.status"
        run=$((run + 1))
    done
}

for ((round = 1; round <= games; round += at_once)); do
    deadline=$((SECONDS + minutes * 60))
    for ((game = round; game < round + at_once && game <= games; ++game)); do
        play "$game" &
    done
    wait
    # The next round begins the day after the last run of this one.
    last=0
    for ((game = round; game < round + at_once && game <= games; ++game)); do
        for status in "$work"/game$game.run*.status; do
            status=${status##*.run}
            ((${status%.status} > last)) && last=${status%.status}
        done
    done
    first_day=$((first_day + (last + 1) * 86400))
done

runs=0
failed=0
for status in "$work"/*.status; do
    runs=$((runs + 1))
    run=${status%.status}
    if [[ $(cat "$status") != 0 ]] || grep -q . "$run.err"; then
        failed=$((failed + 1))
        echo "${run##*/}: exit status $(cat "$status")"
        head -n 20 "$run.err"
    fi
done
passed=$((runs - failed))
# A write that met a busy database throws, and the game logs it; the driver lists it as a logged error above.
if grep -il "database is locked\|database is busy" "$work"/game*/game.log "$work"/*.err 2>/dev/null; then
    echo "A write met a busy database."
    failed=$((failed + 1))
fi
integrity=$(sqlite3 "$work/backend.db" 'PRAGMA integrity_check')
[[ $integrity == ok ]] || {
    echo "The backend file is damaged: $integrity"
    failed=$((failed + 1))
}
players=$(sqlite3 "$work/backend.db" 'SELECT COUNT(*) FROM players')
# A failed run may have stopped at any moment of its game time: only the passed runs are counted as played whole.
hours=$(awk "BEGIN { printf \"%.1f\", $passed * $seconds / 3600 }")
echo "$games games, $runs runs, $hours hours of game time in the passed runs, $players players on the backend," \
    "$passed passed, $((runs - passed)) failed"
if ((failed == 0)); then
    rm -rf "$work"
else
    # Each game's data folder and each run's output, to replay a failure.
    echo "kept in $work"
    exit 1
fi
