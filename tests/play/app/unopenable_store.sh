# A save store that cannot be opened, where there was none before, leaves the game on its save files: it starts, says
# why in its log, and keeps what the player did across a restart.
set -eu
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The game runs as an ordinary user, whom the rights of a folder bind.
chown nobody "$data"
as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
# A folder in the store's place, which cannot be kept aside: the folder for damaged files is another's, and the game may
# neither write it nor give itself that right.
mkdir "$data/md_db.db"
mkdir -m 555 "$data/damaged"

"${as_player[@]}" "$drive" --data-dir "$data" <<'END'
skip-tutorial
put Boulder 6 23
wait 1
expect /area Level_Home
END
grep -q "save store cannot be opened" "$data/game.log"
"${as_player[@]}" "$drive" --data-dir "$data" <<<'expect /counts/Boulder 1'
