# A save store that cannot be opened, where there was none before, leaves the game on its save files: it starts, says
# why in its log, and keeps what the player did across a restart.
set -eu
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A folder in the store's place, which cannot be kept aside: a file stands where the folder for it would be.
mkdir "$data/md_db.db"
: >"$data/damaged"

"$drive" --data-dir "$data" <<'END'
skip-tutorial
put Boulder 6 23
wait 1
expect /area Level_Home
END
grep -q "save store cannot be opened" "$data/game.log"
"$drive" --data-dir "$data" <<<'expect /counts/Boulder 1'
