# The kill monkey's live camps in the holiday party's days: each holds the points to buy every row of the party's
# store, a share of their starts opens the store, and random play buys there; each start holds what the player held
# at one moment of the 10 s before its kill, so that a purchase torn by a kill is refused. The seed's two dates lie in
# the party's days.
set -uo pipefail
table=$("$(dirname "$0")/../../../tools/soak/kill_monkey.sh" "$1" -k 30 -d 2 -c live -j 2 -s 1)
status=$?
echo "$table"
((status == 0)) || exit $status
bought=$(sed -n "s/^\([0-9]*\) purchases in the holiday party's store.*/\1/p" <<<"$table")
if ((${bought:-0} == 0)); then
    echo "the live camps bought nothing in the holiday party's store" >&2
    exit 1
fi
