# The SDK's own league module, which nothing in the game opens, from the developer console: its name check answers at
# once, and its calls go to "league-" functions that the local backend does not serve, so each reports the failure.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$("$drive" --developer --data-dir "$work/me" --backend "$work/backend.db" <<SCRIPT
wait 3
key backquote
type "print SdkLeagueCheckName \"Night Owls, 2!\""
key return
type "print SdkLeagueCheckName www.owls"
key return
type "SdkLeagueCreate owls.com"
key return
type "SdkLeagueInit Ann 5"
key return
wait 2
type "SdkLeagueSearch owls"
key return
wait 2
type "SdkLeagueLeave"
key return
wait 2
shot ${SHOTS:-$work}/sdk_league_console.png
show /console/output
SCRIPT
)
output=$(tail -1 <<<"$out")
for line in valid refused 'SDK social: the name \"owls.com\" is refused'; do
    [[ $output == *"$line"* ]] || { echo "missing: $line in $output"; exit 1; }
done
# Three calls went out and each came back as a failure of the road.
(($(grep -o 'code\\":\\"NOT_FOUND' <<<"$output" | wc -l) == 3)) || { echo "$output"; exit 1; }
