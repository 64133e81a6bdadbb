# Quitting in the middle of a level brings the same board back.
set -eu
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
look='show /area
show /objects
show /dead_cells
show /balances'

before=$("$drive" --data-dir "$data" <<END
skip-tutorial
enter Level_1_2
wait 1
drag 1 3 3 2
settle
wait 5
$look
END
)
after=$("$drive" --data-dir "$data" <<<"$look")
[[ $before == *Dreamflower_2* && $before == "$after" ]] || { printf '%s\n--- became ---\n%s\n' "$before" "$after"; exit 1; }
