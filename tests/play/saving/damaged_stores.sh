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
# An older store to put back beside the newer copy and mirror: the game saved before the rest was played.
play skip-tutorial save
tally >/dev/null
cp "$work/made/md_db.db" "$work/older.db"
# A store of a save between the two, which holds the wood that the earlier lacks.
play 'put Wood_3 8 25' save
tally >/dev/null
cp "$work/made/md_db.db" "$work/middle.db"
play 'give gems 77' 'give energy 100' 'enter Level_1_2' 'press ToWinPanel/Card' \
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

# A fault in a file of the data folder, or in what stands beside it: a store's journal (`-journal`, `-wal`, `-shm`),
# which the game need not have made, the lock, and the folder `damaged/`, which is only used once a store is damaged.
spoil() {
    local file=$1/$2 name
    [[ $2 == *-journal || $2 == *-wal || $2 == *-shm ]] && [[ $3 == un* ]] && : >>"$file"
    case $3 in
    cut) truncate -s $(($(stat -c %s "$file") / 8192 * 4096)) "$file" ;;
    page) overwrite_page "$file" "$(leaf_page "$file")" ;;
    header) overwrite_page "$file" 1 ;;
    player) for name in md_db md_db_copy; do
        sqlite3 "$1/$name.db" "UPDATE storage SET data = substr(data, 1, 400) WHERE file = '_playerData'"
    done ;;
    camp) garbage 1000 | dd of="$file" bs=1 seek="$(camp_text "$file")" conv=notrunc status=none ;;
    # The store as an earlier save left it, beside the newer copy and balance mirror.
    older) cp "$work/older.db" "$file" ;;
    empty) truncate -s 0 "$file" ;;
    removed) rm "$file" ;;
    unreadable) chmod 000 "$file" ;;
    unwritable) chmod a-w "$file" ;;
    folder) rm -f "$file" && mkdir "$file" && touch "$file/inside" ;;
    fifo) rm -f "$file" && mkfifo "$file" ;;
    link) mv "$file" "$1.target" && ln -s "$1.target" "$file" ;;
    dangling) rm -f "$file" && ln -s "$1/nowhere/$2" "$file" ;;
    # A link to another store of the folder, which SQLite would write its pages into.
    linked) ln -s "$1/$([[ $2 == preferences* ]] && echo md_db_copy.db || echo preferences.db)" "$file" ;;
    # What stands in the place of the folder for damaged files, beside a damaged save store that needs it.
    file | pipe | elsewhere | closed)
        case $3 in
        file) echo 'not a folder' >"$file" ;;
        pipe) mkfifo "$file" ;;
        elsewhere) mkdir "$1.elsewhere" && ln -s "$1.elsewhere" "$file" ;;
        closed) mkdir "$file" && chmod 555 "$file" ;;
        esac
        overwrite_page "$1/md_db.db" 1 ;;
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
# Every row runs as an ordinary user, whom the rights of a file bind as they do a player.
as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
while read -r store fault kept told said; do
    folder=$work/$store-$fault
    cp -r "$work/made" "$folder"
    [[ $store != *.db && $store != *.log ]] || [[ -e $folder/$store ]] || { fail "the game made no $store" && continue; }
    spoil "$folder" "$store" "$fault"
    chown -R nobody "$folder"
    # A start that waits on what it opens fails rather than hangs.
    as=(timeout 120 "${as_player[@]}")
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
md_db.db       older      kept told  The store md_db.db is older than its copy
md_db.db-journal fifo     kept quiet The journal md_db.db-journal is damaged (it is a FIFO, not a file)
md_db.db-journal dangling kept quiet The journal md_db.db-journal is damaged (it is a link, not a file)
md_db.db-journal unreadable kept quiet The journal md_db.db-journal is damaged (it cannot be read
md_db.db-wal   folder     kept quiet The journal md_db.db-wal is damaged (it is a folder, not a file)
md_db_copy.db-wal unreadable kept quiet The journal md_db_copy.db-wal is damaged (it cannot be read
md_db_copy.db-shm fifo    kept quiet The journal md_db_copy.db-shm is damaged (it is a FIFO, not a file)
device.db-journal folder  kept quiet The journal device.db-journal is damaged (it is a folder, not a file)
device.db-wal  unwritable none quiet warning: The journal device.db-wal could not be written
device.db-wal  linked     kept quiet The journal device.db-wal is damaged (it is a link, not a file)
device.db-shm  folder     kept quiet The journal device.db-shm is damaged (it is a folder, not a file)
backend.db-wal dangling   kept quiet The journal backend.db-wal is damaged (it is a link, not a file)
backend.db-shm unreadable kept quiet The journal backend.db-shm is damaged (it cannot be read
preferences.db-wal linked kept quiet The journal preferences.db-wal is damaged (it is a link, not a file)
preferences.db-shm unwritable none quiet warning: The journal preferences.db-shm could not be written
lock           dangling   none quiet warning: The lock of the data folder could not be opened (it is a link); it is made again
lock           link       none quiet warning: The lock of the data folder could not be opened (it is a link); it is made again
lock           unreadable none quiet warning: The lock of the data folder could not be opened (Permission denied); its owner's rights are given back
lock           unwritable none quiet warning: The lock of the data folder could not be opened (Permission denied); its owner's rights are given back
damaged        file       kept told  The store md_db.db is damaged
damaged        pipe       kept told  The store md_db.db is damaged
damaged        elsewhere  kept told  The store md_db.db is damaged
damaged        closed     kept told  The store md_db.db is damaged
TABLE

# A store and a copy of an earlier save beside the balance mirror of a later one: what the saves fell behind of is lost,
# the player is told and the cloud's game offered, and the balances are the mirror's, the last that the player held, at
# both starts.
cp -r "$work/made" "$work/behind"
rm -f "$work/behind/md_db_copy.db-wal" "$work/behind/md_db_copy.db-shm"
cp "$work/older.db" "$work/behind/md_db.db" && cp "$work/older.db" "$work/behind/md_db_copy.db"
chown -R nobody "$work/behind"
store=md_db.db fault=behind
mirrored=$'expect /balances/gems 177\nexpect /balances/energy 115\nwait 2\nshow /panels'
"${as[@]}" "$drive" --data-dir "$work/behind" <<<"expect-error \"The store md_db.db is older\""$'\n'"$mirrored" \
    >"$work/behind.out" 2>&1 || fail "$(cat "$work/behind.out")"
tells "$work/behind.out" || fail "the player is not told: $(tail -1 "$work/behind.out")"
"${as[@]}" "$drive" --data-dir "$work/behind" <<<"$mirrored" >"$work/behind.again" 2>&1 ||
    fail "at the second start: $(cat "$work/behind.again")"

# A store of a middle save beside a copy of an earlier one and the mirror of a later one: the store is kept aside and
# the player told, but its files stay, since the copy holds none later than the store's.
cp -r "$work/made" "$work/between"
rm -f "$work/between/md_db_copy.db-wal" "$work/between/md_db_copy.db-shm"
cp "$work/middle.db" "$work/between/md_db.db" && cp "$work/older.db" "$work/between/md_db_copy.db"
chown -R nobody "$work/between"
store=md_db.db fault=between
kept=$'expect /counts/Wood_3 1\nexpect /balances/gems 177\nexpect /balances/energy 115\nwait 2\nshow /panels'
"${as[@]}" "$drive" --data-dir "$work/between" <<<"expect-error \"The store md_db.db is older\""$'\n'"$kept" \
    >"$work/between.out" 2>&1 || fail "$(cat "$work/between.out")"
tells "$work/between.out" || fail "the player is not told: $(tail -1 "$work/between.out")"
[[ -n $(ls "$work/between/damaged" 2>/dev/null) ]] || fail "the store is not kept in damaged/"
"${as[@]}" "$drive" --data-dir "$work/between" <<<"$kept" >"$work/between.again" 2>&1 ||
    fail "at the second start: $(cat "$work/between.again")"

# A save database that the game may not read is its whole game: the start stops and leaves it as it is.
cp -r "$work/made" "$work/locked"
cp "$work/locked/md_db.db" "$work/as_found"
spoil "$work/locked" md_db.db unreadable
chown -R nobody "$work/locked"
said=$("${as_player[@]}" "$drive" --data-dir "$work/locked" </dev/null 2>&1 || true)
store=md_db.db fault=locked
grep -qF 'Your saved game could not be read' <<<"$said" || fail "$said"
cmp -s "$work/as_found" "$work/locked/md_db.db" || fail "the file was changed"
# A data folder that the player may not write to is named as the cause, whatever the stores would meet, and nothing in
# it is changed: the start stops rather than begin a new game over the one that the copy and the mirror hold.
for fault in sound folder; do
    cp -r "$work/made" "$work/closed-$fault"
    [[ $fault == sound ]] || { rm "$work/closed-$fault/md_db.db" && mkdir "$work/closed-$fault/md_db.db"; }
    chown -R nobody "$work/closed-$fault" && chmod 555 "$work/closed-$fault"
    ls -lR "$work/closed-$fault" >"$work/closed.before"
    said=$(timeout 120 "${as_player[@]}" "$drive" --data-dir "$work/closed-$fault" </dev/null 2>&1 || true)
    store=closed
    grep -qF "cannot write to the data folder $work/closed-$fault: Permission denied" <<<"$said" || fail "$said"
    ls -lR "$work/closed-$fault" | cmp -s - "$work/closed.before" || fail "the folder was changed"
done
((failures == 0))
