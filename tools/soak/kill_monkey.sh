#!/usr/bin/env bash
# Random play killed at random frames, each start checked against what the player held (docs/safety.md, "The kill
# monkey" in docs/kill-checks.md).
#   tools/soak/kill_monkey.sh DRIVER [-k KILLS] [-d DATES] [-c KINDS] [-j JOBS] [-s SEED] [-p SECONDS] [-m N]
#                             [--keep DIR]
#   tools/soak/kill_monkey.sh --check KEPT...
# KILLS (300) in all, spread over DATES (14) moments across the calendar's events and the KINDS of camp given with
# commas (new,rich,live), JOBS (4) chains at once. A chain is one data folder on one date and kind: its camp is made,
# then played by the driver's monkey, which records what is held each second and after every save; the game is killed
# at a random frame within SECONDS (20) of game time, started again at the moment of the kill, and the start's
# holdings are checked against those recorded in the 10 s before the kill (a start on a later day than its run's,
# which begins the day, beside a second start of the same folder made just before that day, with what only it holds
# taken as the day's where a day's first start is known to write it); the start then plays on to the next kill. With
# -m, the last N chains begin their play some 10 s before a midnight and have their first run killed after it.
# It prints a table (kills, dates, camp kinds, panels and widgets pressed, refused, of them known faults of the game,
# failed runs) and each refusal with the files and keys that differ; a refusal whose differences are all those of a
# known fault (KNOWN in kill_oracle.py) is counted and named by the fault. The exit status is 1 when a start is refused
# for anything else, or a run fails. With --keep, what was recorded before each refused kill, the start's holdings and
# the data folder as the kill left it (and that second start's holdings) are kept there. With --check, no game runs:
# each folder that --keep kept is checked again as it was at its kill, by the oracle as it stands now (the folders of
# one chain in the order of their kills), and the exit status is 1 when one is still refused. The save set's watch stops
# the game on a held change that no save asked for, as in every test (TUMLINS_CHECK_SAVES=1 unless it is set), and such
# a stop fails the run.
# The runs are kill_runner.py's, beside this file; the oracle is kill_oracle.py's, with its rules of what a start does
# at once in kill_rules_camp.py and kill_rules_service.py, of what a day's first start writes in kill_rules_day.py, what
# it compares in kill_holdings.py and the other parties' records in kill_parties.py.
. "$(dirname "$0")/../../tests/play/second_level.bash"
export TUMLINS_CHECK_SAVES="${TUMLINS_CHECK_SAVES:-1}"
# The watch knows three modes; any other would leave the runs unwatched, or stopped for nothing.
case "$TUMLINS_CHECK_SAVES" in
1 | log | 0) ;;
*) echo "kill_monkey.sh: TUMLINS_CHECK_SAVES is '$TUMLINS_CHECK_SAVES'; it is 1 (stop), log or 0" >&2; exit 2 ;;
esac
CONTENT="$(cd "$(dirname "$0")/../../content" && pwd)" STRONG_CAMP=$strong_camp_lines PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 "$(dirname "$0")/kill_runner.py" "$@"
