# Each store of the data folder, and the logs beside them, one fault at a time: the start finds it and names it in the
# log, keeps the damaged file, or whatever stands in its place, aside, tells the player where part of the game was lost
# or restored, and the camp and the balances stay whole, at that start and at the next.
set -euo pipefail
drive=$1
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

# A small game with a level won, whose record lies outside the files that every save writes, and balances that the
# mirror holds: energy past its cap too.
coproc game { "$drive" --data-dir "$work/made"; }
play() { printf '%s\n' "$@" >&"${game[1]}"; }
tally() { play 'show /score/tally' && read -r answer <&"${game[0]}" && echo "$answer"; }
play skip-tutorial 'put Wood_3 8 25' 'give gems 77' 'give energy 100' 'enter Level_1_2' 'press ToWinPanel/Card' \
    'merge-all ElderStatue_Broken_Root 3'
for ((step = 0; step < 200; ++step)); do
    [[ $(tally) == '"WaitForContinueTap"' ]] && break
    play 'wait 0.1'
done
play 'wait 1.5' 'touch 640 600' 'wait 4' settle 'expect /area Level_Home' 'expect /stars 1' save
exec {game[1]}>&-
wait "$game_PID"
# What both starts find of the game, whatever the fault.
whole=$'expect /balances/gems 177\nexpect /balances/energy 115\nexpect /counts/Wood_3 1\nexpect /stars 4\nwait 2'

# A page of the store's own rows: the middle one of the leaves of its tables.
leaf_page() {
    sqlite3 "$1" "WITH leaves AS (SELECT pageno FROM dbstat WHERE pagetype = 'leaf' AND name NOT LIKE 'sqlite_%')
                  SELECT pageno FROM leaves ORDER BY pageno LIMIT 1 OFFSET (SELECT count(*) / 2 FROM leaves)"
}
# Where the middle of the camp's row lies in the file: on pages of its own, which only the row's text fills.
camp_text() {
    local middle
    middle=$(sqlite3 "$1" "SELECT substr(data, length(data) / 2, 48) FROM storage WHERE file = 'Level_Home'")
    grep -boaF -- "$middle" "$1" | head -1 | cut -d: -f1
}
garbage() { head -c "$1" < <(yes 'not what was written'); }
overwrite_page() { garbage 4096 | dd of="$1" bs=4096 seek=$(($2 - 1)) conv=notrunc status=none; }

spoil() {
    local file=$1/$2 name
    case $3 in
    cut) truncate -s $(($(stat -c %s "$file") / 8192 * 4096)) "$file" ;;
    page) overwrite_page "$file" "$(leaf_page "$file")" ;;
    header) overwrite_page "$file" 1 ;;
    player) for name in md_db md_db_copy; do
        sqlite3 "$1/$name.db" "UPDATE storage SET data = substr(data, 1, 400) WHERE file = '_playerData'"
    done ;;
    camp) garbage 1000 | dd of="$file" bs=1 seek="$(camp_text "$file")" conv=notrunc status=none ;;
    empty) truncate -s 0 "$file" ;;
    removed) rm "$file" ;;
    unreadable) chmod 000 "$file" && chown -R nobody "$1" ;;
    unwritable) chmod 444 "$file" && chown -R nobody "$1" ;;
    folder) rm "$file" && mkdir "$file" && touch "$file/inside" ;;
    fifo) rm "$file" && mkfifo "$file" ;;
    link) mv "$file" "$1.target" && ln -s "$1.target" "$file" ;;
    esac
}

# Whether the panels that a run showed last tell the player of a loss or a restore, or offer the cloud's game.
tells() { tail -1 "$1" | grep -qE "Kivo/UIPanel_(CommonPopupSmall|CloudDataSave)"; }

# Every row is played, and each that fails is named.
failures=0
fail() {
    echo "$store $fault: $1"
    failures=$((failures + 1))
}

# store, fault, whether the file is kept aside (a store, or a row of the save store that cannot be read), whether the
# player is told, and what the log says ("warning: ..." for a warning, the rest for an error).
while read -r store fault kept told said; do
    folder=$work/$store-$fault
    cp -r "$work/made" "$folder"
    [[ -e $folder/$store ]] || { fail "the game made no $store" && continue; }
    spoil "$folder" "$store" "$fault"
    as=()
    [[ $fault == un* ]] && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # A start that waits on what it opens fails rather than hangs.
    as=(timeout 120 "${as[@]}")
    script=$whole
    [[ $said == warning:* ]] || script="expect-error \"$said\""$'\n'"$script"
    "${as[@]}" "$drive" --data-dir "$folder" <<<"$script"$'\nshow /panels' >"$folder.out" 2>&1 ||
        fail "$(cat "$folder.out")"
    shown=quiet
    tells "$folder.out" && shown=told
    [[ $shown == "$told" ]] || fail "the player is to be $told: $(tail -1 "$folder.out")"
    [[ $said != warning:* ]] || grep -qF "${said#warning: }" "$folder/game.log" || fail "the log does not say '$said'"
    found=$(ls "$folder/damaged" 2>/dev/null || true)
    if [[ $kept == kept && -z $found ]] || [[ $kept == none && -n $found ]]; then
        fail "expected $kept in damaged/, found '$found'"
    fi
    # The second start finds the game whole and nothing more to name; the cloud's game stays offered until the player
    # has answered, and a store that the player was not told of stays quiet.
    "${as[@]}" "$drive" --data-dir "$folder" <<<"$whole"$'\nshow /panels' >"$folder.again" 2>&1 ||
        fail "at the second start: $(cat "$folder.again")"
    [[ $told == told ]] || ! tells "$folder.again" || fail "the player is told at the second start"
done <<'TABLE'
md_db.db       cut        kept told  The store md_db.db is damaged
md_db.db       page       kept told  The store md_db.db is damaged
md_db.db       header     kept told  The store md_db.db is damaged
md_db.db       camp       kept told  The save file Level_Home is damaged
md_db.db       player     kept told  The save file _playerData is damaged
md_db.db       empty      none told  its file is empty
md_db.db       removed    none told  The save database is missing
md_db.db       folder     kept told  md_db.db is damaged (it is a folder, not a file)
md_db.db       fifo       kept told  md_db.db is damaged (it is a FIFO, not a file)
md_db.db       link       kept told  md_db.db is damaged (it is a link, not a file)
md_db.db       unwritable kept quiet md_db.db is damaged (it cannot be written
md_db_copy.db  cut        kept quiet The store md_db_copy.db is damaged
md_db_copy.db  page       kept quiet The store md_db_copy.db is damaged
md_db_copy.db  empty      kept quiet The store md_db_copy.db is damaged
md_db_copy.db  removed    none quiet warning: The save store's copy
md_db_copy.db  unreadable kept quiet The store md_db_copy.db is damaged
md_db_copy.db  folder     kept quiet md_db_copy.db is damaged (it is a folder, not a file)
md_db_copy.db  fifo       kept quiet md_db_copy.db is damaged (it is a FIFO, not a file)
md_db_copy.db  link       kept quiet md_db_copy.db is damaged (it is a link, not a file)
md_db_copy.db  unwritable kept quiet md_db_copy.db is damaged (it cannot be written
device.db      cut        kept quiet The store device.db is damaged
device.db      page       kept quiet The store device.db is damaged
device.db      empty      kept quiet The store device.db is damaged
device.db      removed    none quiet The store device.db is missing
device.db      unreadable kept quiet The store device.db is damaged
device.db      folder     kept quiet device.db is damaged (it is a folder, not a file)
device.db      fifo       kept quiet device.db is damaged (it is a FIFO, not a file)
device.db      link       kept quiet device.db is damaged (it is a link, not a file)
device.db      unwritable kept quiet device.db is damaged (it cannot be written
backend.db     cut        kept quiet The store backend.db is damaged
backend.db     page       kept quiet The store backend.db is damaged
backend.db     empty      kept quiet The store backend.db is damaged
backend.db     removed    none quiet The store backend.db is missing
backend.db     unreadable kept quiet The store backend.db is damaged
backend.db     folder     kept quiet backend.db is damaged (it is a folder, not a file)
backend.db     fifo       kept quiet backend.db is damaged (it is a FIFO, not a file)
backend.db     link       kept quiet backend.db is damaged (it is a link, not a file)
backend.db     unwritable kept quiet backend.db is damaged (it cannot be written
preferences.db cut        kept quiet The store preferences.db is damaged
preferences.db page       kept quiet The store preferences.db is damaged
preferences.db empty      kept quiet The store preferences.db is damaged
preferences.db removed    none quiet warning: The store preferences.db is missing
preferences.db unreadable kept quiet The store preferences.db is damaged
preferences.db folder     kept quiet preferences.db is damaged (it is a folder, not a file)
preferences.db fifo       kept quiet preferences.db is damaged (it is a FIFO, not a file)
preferences.db link       kept quiet preferences.db is damaged (it is a link, not a file)
preferences.db unwritable kept quiet preferences.db is damaged (it cannot be written
game.log       folder     kept quiet warning: The file game.log was a folder, not a file
game.log       fifo       kept quiet warning: The file game.log was a FIFO, not a file
game.log       link       kept quiet warning: The file game.log was a link, not a file
analytics.log  folder     kept quiet warning: The file analytics.log was a folder, not a file
analytics.log  fifo       kept quiet warning: The file analytics.log was a FIFO, not a file
TABLE

# A save database that the game may not read is its whole game: the start stops and leaves it as it is.
cp -r "$work/made" "$work/locked"
cp "$work/locked/md_db.db" "$work/as_found"
spoil "$work/locked" md_db.db unreadable
said=$(setpriv --reuid=nobody --regid=nogroup --clear-groups "$drive" --data-dir "$work/locked" </dev/null 2>&1 || true)
store=md_db.db fault=locked
grep -qF 'Your saved game could not be read' <<<"$said" || fail "$said"
cmp -s "$work/as_found" "$work/locked/md_db.db" || fail "the file was changed"
# A folder in its place that cannot be kept aside, as a file stands where the folder for it would be, leaves the save
# store unopened: the start stops, rather than begin a new game over the one that the copy and the mirror hold.
cp -r "$work/made" "$work/stuck"
rm "$work/stuck/md_db.db" && mkdir "$work/stuck/md_db.db" && : >"$work/stuck/damaged"
said=$(timeout 120 "$drive" --data-dir "$work/stuck" </dev/null 2>&1 || true)
fault=stuck
grep -qF 'Your saved game could not be read' <<<"$said" || fail "$said"
[[ -d $work/stuck/md_db.db && -s $work/stuck/md_db_copy.db ]] || fail "the folder or the copy was changed"
((failures == 0))
