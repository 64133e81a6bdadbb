# A data folder given to the benchmark again: the second run measures the same camp as the first, and a folder that
# holds files no run left is refused and left as it was.
set -euo pipefail
bench=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

crowd() {
    "$bench" --data-dir "$data/runs" | grep '^the camp holds' || { echo "no run measured the camp" >&2; exit 1; }
}
first=$(crowd)
second=$(crowd)
echo "first run: $first; second run: $second"
[[ $first == "$second" ]] || { echo "the second run measured another camp" >&2; exit 1; }

mkdir "$data/other"
echo 'kept' > "$data/other/notes.txt"
if "$bench" --data-dir "$data/other" > "$data/refused.txt" 2>&1; then
    echo "the benchmark played in a folder that no run of it left" >&2
    exit 1
fi
grep -q 'holds notes.txt and is not one that the benchmark played in' "$data/refused.txt" || { cat "$data/refused.txt" >&2; exit 1; }
# Refused before the game opened its stores or copied its content.
[[ $(cat "$data/other/notes.txt") == kept && ! -e $data/other/content && ! -e $data/other/md_db.db ]] ||
    { ls -la "$data/other" >&2; echo "the refused folder was changed" >&2; exit 1; }
