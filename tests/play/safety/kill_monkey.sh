# A short run of the kill monkey (tools/soak/kill_monkey.sh): random play on a new player's camp, a rich camp and a
# camp in the live service, on two dates, killed at random frames; each start holds what the player held at one moment
# of the 10 s before its kill, and nothing twice. The live camp of the second date plays across a midnight, so that one
# start begins a new day and holds nothing but what a day's first start writes.
exec "$(dirname "$0")/../../../tools/soak/kill_monkey.sh" "$1" -k 12 -d 2 -j 2 -m 1 -s "${KILL_MONKEY_SEED:-1}"
