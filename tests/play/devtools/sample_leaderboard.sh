# The weekend leaderboard sample from the console: it joins a group of 50 filled with the population, whose scores
# have risen two days later, and claims the group's reward once.
set -eu
drive=$1

output=$("$drive" --developer <<'SCRIPT'
skip-tutorial
key backquote
wait 1.2
type "print SampleLeaderboard join"
key return
wait 2
away 172800
type "print SampleLeaderboard group"
key return
wait 2
type "print SampleLeaderboard claim"
key return
wait 2
type "print SampleLeaderboard claim"
key return
wait 2
show /console/output
SCRIPT
)
grep -q 'Success, claimed no, group weekend_activity_weekend_activity_230412_0, you 1 of 50: 1 player1 50;' <<<"$output"
# Two days on, rivals lead; the second claim finds the reward claimed.
grep -Eq 'Success, claimed yes, group [^,]+, you ([2-9]|[1-4][0-9]|50) of 50: 1 [A-Za-z]+ [1-9][0-9]*;' <<<"$output"
grep -q '\\"claim\\":\\"claimed\\"' <<<"$output"
