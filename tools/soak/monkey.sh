#!/usr/bin/env bash
# Random play over many seeds, each from a new player and from a rich camp, with the live service on and the calendar's
# events running: each seed plays a few runs on its own data folder and backend, and each run starts one to three days
# after the one before (the first on the first day of the calendar's events), so that events open, end and pay out
# between runs. It passes when no run crashes, fails a sanitizer or its leak check, or logs an error; the files of a
# failing run are kept. Meant for the build of the `asan` preset; not one of the tests, as it runs for a long time:
#   tools/soak/monkey.sh DRIVER [SEEDS=10] [RUNS=3] [GAME_SECONDS_A_RUN=600] [PARALLEL=3] [FIRST_SEED=1]
set -uo pipefail
drive=$(realpath "$1")
seeds=${2:-10}
runs=${3:-3}
seconds=${4:-600}
parallel=${5:-3}
first_seed=${6:-1}
work=$(mktemp -d)
first_day=$(date -u -d 2026-12-28T09:00:00Z +%s)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

rich_camp=$'skip-tutorial\nunfog\ngive gems 5000\ngive emblems 5000\ngive stone 5000\nfill Dragon_Crimson_1_Root 6\nfill Dreamflower_2 15'

# One seed and camp: its runs, each some days after the one before. The days between are chance of the seed.
play() {
    local seed=$1 camp=$2 day=$first_day
    RANDOM=$seed
    for run in $(seq 0 $((runs - 1))); do
        local out="$work/$camp.$seed.run$run"
        {
            ((run == 0)) && [[ $camp == rich ]] && echo "$rich_camp"
            echo "monkey $seconds"
        } | "$drive" --data-dir "$work/$camp.$seed" --seed $((seed * 100 + run)) \
            --now "$(date -u -d "@$day" +%Y-%m-%dT%H:%M:%SZ)" >"$out.out" 2>"$out.err"
        echo $? >"$out.status"
        day=$((day + (1 + RANDOM % 3) * 86400 + RANDOM % 7200))
    done
}
export -f play
export drive work runs seconds first_day rich_camp

for seed in $(seq "$first_seed" $((first_seed + seeds - 1))); do
    printf '%s new\n%s rich\n' "$seed" "$seed"
done | xargs -P "$parallel" -L 1 bash -c 'play "$0" "$1"'

total=0
failed=0
for status in "$work"/*.status; do
    total=$((total + 1))
    run=${status%.status}
    if [[ $(cat "$status") != 0 ]] || grep -q . "$run.err"; then
        failed=$((failed + 1))
        echo "${run##*/}: exit status $(cat "$status")"
        head -n 30 "$run.err"
    fi
done
hours=$(awk "BEGIN { printf \"%.1f\", $total * $seconds / 3600 }")
echo "$seeds seeds from a new player and a rich camp, $total runs, $hours hours of game time, $((total - failed)) passed," \
    "$failed failed"
if ((failed == 0)); then
    rm -rf "$work"
else
    echo "kept in $work"
    exit 1
fi
