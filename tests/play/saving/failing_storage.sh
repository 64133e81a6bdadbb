# A save that cannot be written shows the error and leaves the last good one. A damaged database is reported and kept
# aside.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the run printed and logged. A run with errors exits non-zero, but never by a signal.
play() { "$drive" --data-dir "$work/$1" 2>&1 || (($? == 1)); }
says() { grep -qF -- "$1" <<<"$2" || { echo "expected '$1' in: $2"; exit 1; }; }
copy() { cp -r "$work/good" "$work/$1"; }
poke() { printf "$3" | dd of="$work/$1/md_db.db" bs=1 seek="$2" conv=notrunc status=none; }
keeps_the_good_save() { "$drive" --data-dir "$work/$1" <<<'expect /counts/Wood_3 1'; }
save_more=$'put Wood_3 7 25\nsave\nwait 1\nshow /pressable'

"$drive" --data-dir "$work/good" <<<$'skip-tutorial\nput Wood_3 8 25'

# A write version from the future, in the file's header, makes it read-only even for the superuser.
copy read_only
poke read_only 18 '\x03'
says FatalFailurePopup "$(play read_only <<<"$save_more")"
poke read_only 18 '\x01'
keeps_the_good_save read_only

# The disk fills up in play: with room for the start of a save, and with none for any file.
for room in 40000 0; do
    copy "full$room"
    coproc game { trap '' XFSZ && exec "$drive" --data-dir "$work/full$room" 2>&1; }
    running=$game_PID
    exec {output}<&"${game[0]}"
    echo 'show /area' >&"${game[1]}"
    read -r -u "$output"
    prlimit --pid "$running" --fsize="$room"
    echo "$save_more" >&"${game[1]}"
    exec {game[1]}>&-
    says FatalFailurePopup "$(cat <&"$output")"
    wait "$running" || (($? == 1))
    keeps_the_good_save "full$room"
done

# No database at all, one cut short, and one whose table of rows has been emptied: each is kept aside as it was found,
# the game goes on from the store's copy, and the player is told.
for damage in garbage cut hollow; do
    copy $damage
    case $damage in
    garbage) poke $damage 0 'not a database' ;;
    cut) truncate -s 20000 "$work/$damage/md_db.db" ;;
    hollow) poke $damage 4096 '\x0d\x00\x00\x00\x00\x10\x00\x00' ;;
    esac
    cp "$work/$damage/md_db.db" "$work/as_found"
    "$drive" --data-dir "$work/$damage" <<'PLAY'
expect-error "The store md_db.db is damaged"
expect /counts/Wood_3 1
wait 2
expect /panels/0 Kivo/UIPanel_CommonPopupSmall
PLAY
    cmp "$work/as_found" "$work/$damage"/damaged/md_db.*.db
done

# Where the game can go on, the player is told what was lost.
copy emptied
truncate -s 0 "$work/emptied/md_db.db"
copy bad_row
sqlite3 "$work/bad_row/md_db.db" "UPDATE storage SET data = substr(data, 1, 400) WHERE file = 'Level_Home'"
for folder in emptied bad_row; do
    "$drive" --data-dir "$work/$folder" <<'PLAY'
expect-error "is damaged"
wait 2
expect /panels/0 Kivo/UIPanel_CommonPopupSmall
PLAY
done
[[ -s $(echo "$work"/bad_row/damaged/Level_Home.*) ]]
