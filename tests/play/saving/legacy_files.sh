# Where no database can be made the game saves to legacy files, and it migrates them once one can.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The game runs as an ordinary user, whom the rights of a folder bind.
chown nobody "$data"
game=$'show /objects\nshow /balances\nshow /power'
play() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$drive" --data-dir "$data" | tr '{' '\n' | tr -d '],' | sort; }

# A folder in the store's place, which cannot be kept aside: the folder for damaged files is another's, and the game may
# neither write it nor give itself that right.
mkdir "$data/md_db.db"
mkdir -m 555 "$data/damaged"
played=$(play <<<$'skip-tutorial\nput Wood_3 8 25\ngive gems 5\n'"$game")
[[ -s $data/Level_Home.txt ]]
rmdir "$data/md_db.db"
rmdir "$data/damaged"
# Read whole first: a failing start, or an error that it logs, fails the test where a diff of its output alone would not.
again=$(play <<<"$game")
diff <(echo "$played") <(echo "$again")
[[ ! -e $data/Level_Home.txt ]]
