#!/usr/bin/env bash
# Fails when game code changes a file beside its store gate (docs/saving.md): only StoreGate::Files writes, deletes,
# moves or copies one. The check reads the calls as they can be spelled: through a namespace alias or a using
# declaration, with a space before the parenthesis, taken as a function's address, in the C library's names (also those
# that make a file of their own or run a command), through the file streams, in the system's calls or through its
# headers of files, or through the engine's helper that writes a picture of the screen. It fails too when game code reaches the SDK's key/value store beside its wrappers (MMUtils,
# SaveUtils), which name each write to the gate, and when game code opens the gate's scope for tests' writes
# (StoreGate::Unwatched) or sets its hook between a check and an act, and when game code opens an SQLite database beside
# SqliteDatabase, whose path the gate gives, and when the engine's code of stores changes a store's file beside the
# walker that the gate and the check of damaged stores share, and when the engine or the platform opens an SQLite store
# that may follow a link at its name.
# Usage: check_file_writes.sh [source root]
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2
mutators='remove|remove_all|rename|copy|copy_file|copy_symlink|create_directory|create_directories|create_directory_symlink|create_symlink|create_hard_link|resize_file|permissions|last_write_time'
patterns=(
    # The engine's whole-file calls, other than through the gate's own Files.
    '(?<!StoreGate::)(?<![\w])Files::(WriteAtomic|Append|Delete|CreateFolder)\b'
    # The standard library's changes of files, however qualified.
    "\\b(std::)?filesystem::($mutators)\\b"
    # Names that would let the above be spelled without their namespace.
    '\bnamespace\s+\w+\s*=\s*(::)?(std::filesystem|Files)\s*;'
    '\busing\s+namespace\s+(::)?(std|std::filesystem|Files)\s*;'
    # The C library's and the system's.
    '(?<![\w.>:])(::)?(std::)?(fopen|freopen|tmpfile|rename|unlink|mkdir|rmdir|creat|truncate|symlink|utimes?)\s*\('
    # Those that make a file of their own, or run a command that can change any.
    '(?<![\w.>:])(::)?(std::)?(mkstemps?|mkostemps?|mkdtemp|system|popen)\s*\('
    '(?<![\w.>:])(::)?std::remove\s*\((?:[^,()]|\([^()]*\))*\)'
    '(?<![\w.>:])::remove\s*\('
    '\b(std::)?(w?ofstream|w?fstream|basic_ofstream|basic_fstream|w?filebuf|basic_filebuf)\b'
    '\bstd::FILE\b'
    # The system's calls by their global names.
    '(?<![\w.>])::(open|openat|creat|write|pwrite|ftruncate|truncate|renameat2?|unlinkat|link|linkat|symlinkat|mkdirat|chmod|fchmod|fchmodat|mkfifo|mknod)\s*\('
    # The engine's helpers that write a file themselves.
    '\bWriteScreenshotPng\b'
)
status=0
for pattern in "${patterns[@]}"; do
    if grep -rnP "$pattern" src/game --include='*.cpp' --include='*.h' |
        grep -vE '^src/game/persistence/stores/StoreGate\.cpp:|^[^:]+:[0-9]+:\s*(#include|//)'; then
        status=1
    fi
done
# The system's headers of files, through which the calls above can be made unqualified (`open`, `write`).
if grep -rnP '^\s*#\s*include\s*[<"](sys/)?(fcntl|unistd|stat|mman|file|dirent|utime)\.h[>"]' src/game --include='*.cpp' \
    --include='*.h' | grep -v '^src/game/persistence/stores/StoreGate\.cpp:'; then
    status=1
fi
((status == 0)) || echo "The lines above change a file beside the store gate: use StoreGate::Files." >&2
# The SDK's key/value calls, by any spelling of their names: only the SDK's bridge and the store's wrappers name them.
if grep -rnP '\bMM(Set|Get|Remove|Contains|DeleteAll|WriteTogether|KVWithId)\w*' src/game --include='*.cpp' --include='*.h' |
    grep -vE '^src/game/sdk/bridge/|^src/game/persistence/stores/(MMUtils|SaveUtils)\.cpp:|^[^:]+:[0-9]+:\s*(#include|//)'; then
    echo "The lines above reach the key/value store beside the gate: use MMUtils." >&2
    status=1
fi
# SQLite writes the file of a database that it opens: only the game's databases open one, by the path that the gate
# gives them. SQL reads its words in any case.
if grep -rnP '\bsqlite3_open(_v2|16)?\b|\bATTACH\b|(?i:\battach\s+(database\b|[\x27"?:@$(])|\bvacuum\s+(\w+\s+)?into\b)' src/game --include='*.cpp' --include='*.h' |
    grep -vE '^src/game/persistence/sqlite/SqliteDatabase\.cpp:|^[^:]+:[0-9]+:\s*(#include|//)'; then
    echo "The lines above open a database beside the gate: use SqliteDatabase." >&2
    status=1
fi
# The hook that runs between the gate's check of a path and its act: only tests set it.
if grep -rnP '\bSetBetweenCheckAndAct\b' src/game --include='*.cpp' --include='*.h' |
    grep -vE '^src/game/persistence/stores/StoreGate\.(h|cpp):|^[^:]+:[0-9]+:\s*(#include|//)'; then
    echo "The lines above set the gate's hook for tests in game code." >&2
    status=1
fi
# The gate's scope for a test's writes that no game makes: only tests and the driver open it.
if grep -rnP '\bUnwatched\b' src/game --include='*.cpp' --include='*.h' |
    grep -vE '^src/game/persistence/stores/StoreGate\.(h|cpp):|^[^:]+:[0-9]+:\s*(#include|//)'; then
    echo "The lines above open the gate's scope for tests in game code: name the set's own writes in a BySet." >&2
    status=1
fi
# The engine's code of stores (each file that includes SQLite or the walker's header) changes a store's files only
# through the walker (engine/app/FileWalk), which follows no link: no move, copy, deletion, folder or open by the path's
# text beside it, nor base's file helpers, which go by the path's text too.
store_code=$(grep -rlP '^\s*#\s*include\s*[<"](sqlite3\.h|engine/app/FileWalk\.h)[>"]' src/engine \
    --include='*.cpp' --include='*.h' 2>/dev/null | grep -v '^src/engine/app/FileWalk\.')
engine_patterns=(
    "\\b(std::)?filesystem::($mutators)\\b"
    '\bnamespace\s+\w+\s*=\s*(::)?std::filesystem\s*;'
    '\busing\s+namespace\s+(::)?(std|std::filesystem)\s*;'
    '(?<![\w.>:])(::)?(std::)?(fopen|freopen|rename|unlink|mkdir|rmdir|creat|truncate|link|symlink)\s*\('
    '(?<![\w.>:])(::)?std::remove\s*\((?:[^,()]|\([^()]*\))*\)'
    '(?<![\w.>])(::)?(open|openat|renameat2?|unlinkat|mkdirat|linkat|symlinkat|ftruncate|fchmod|fchmodat|chmod)\s*\('
    '\b(std::)?(w?ofstream|w?fstream|basic_ofstream|basic_fstream|w?filebuf|basic_filebuf)\b'
    '(?<![\w.>]|\w::)(::)?Files::(WriteAtomic|Append|CreateFolder|Delete)\s*\('
)
if [[ -n $store_code ]]; then
    engine_status=0
    for pattern in "${engine_patterns[@]}"; do
        # shellcheck disable=SC2086
        if grep -nHP "$pattern" $store_code | grep -vE '^[^:]+:[0-9]+:\s*(#include|//)'; then
            engine_status=1
        fi
    done
    if ((engine_status != 0)); then
        echo "The lines above change a store's file beside the walker: use FileWalk." >&2
        status=1
    fi
fi
# SQLite writes the file that it opens and follows a link at its name unless told not to: the engine's and the
# platform's stores open theirs with SQLITE_OPEN_NOFOLLOW in the call itself, which sqlite3_open and sqlite3_open16
# cannot take; a comment does not count as the flag, nor does a mask that takes it away, nor a call by address.
if grep -rlP '\bsqlite3_open' src/engine src/platform --include='*.cpp' --include='*.h' 2>/dev/null |
    xargs -r perl -0777 -ne 's{/\*.*?\*/}{}gs; s{//[^\n]*}{}g; while (/\bsqlite3_open\w*\b(\s*\(([^;]*);)?/g) {
        my ($call, $arguments) = ($&, $2 // "");
        print "$ARGV: $call\n" unless $call =~ /^sqlite3_open_v2\s*\(/ && $arguments =~ /\bSQLITE_OPEN_NOFOLLOW\b/ && $arguments !~ /~\s*\(?\s*SQLITE_OPEN_NOFOLLOW/ }' |
    grep .; then
    echo "The lines above open a store that a link at its name leads elsewhere: use sqlite3_open_v2 with" \
        "SQLITE_OPEN_NOFOLLOW." >&2
    status=1
fi
exit $status
