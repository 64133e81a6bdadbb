#!/bin/bash
# Plants a change of a file beside the store gate in a small tree, one spelling at a time, and expects the check to
# fail on each; the gate's own calls, reads and the look of a file pass. The same for the SDK's key/value store, which
# only its wrappers reach.
# Usage: planted_file_writes.sh <source root>
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/src/game/persistence/stores"
cp "$1/tools/check_file_writes.sh" "$work/tools/"
planted=$work/src/game/Planted.cpp
status=0
check() {
    local expected=$1 text=$2
    printf '%b\n' "$text" >"$planted"
    if bash "$work/tools/check_file_writes.sh" "$work" >/dev/null 2>&1; then result=pass; else result=fail; fi
    if [[ $result != "$expected" ]]; then
        echo "Expected the check to $expected on: $text"
        status=1
    fi
}
while IFS= read -r text; do
    [[ -n $text ]] && check fail "$text"
done <<'BESIDE'
void F(const Path& p) { Files::WriteAtomic(p, ""); }
void F(const Path& p) { ::Files::Delete(p); }
void F(const Path& p) { Files::Append (p, ""); }
auto write = &Files::CreateFolder;
using Files::WriteAtomic;
void F(const Path& p) { std::filesystem::remove_all(p); }
void F(const Path& p) { std::filesystem::rename (p, p); }
namespace fs = std::filesystem;\nvoid F(const fs::path& p) { fs::remove(p); }
namespace fs = ::std::filesystem;
using namespace std::filesystem;\nvoid F(const path& p) { remove(p); }
using namespace std;\nvoid F(const filesystem::path& p) { filesystem::copy_file(p, p); }
using std::filesystem::create_directories;
void F(const Path& p) { std::filesystem::copy_symlink(p, p); }
void F(const Path& p) { std::filesystem::last_write_time(p, {}); }
void F(const Path& p) { std::remove(p.c_str()); }
void F(const Path& p) { std::rename(p.c_str(), "kept"); }
void F(const Path& p) { ::unlink(p.c_str()); }
void F(const Path& p) { FILE* f = fopen(p.c_str(), "w"); }
void F() { std::FILE* f = std::tmpfile(); }
void F(const Path& p) { std::ofstream out(p); }
void F(const Path& p) { std::wofstream out(p); }
void F(const Path& p) { std::basic_fstream<char> out(p); }
void F(const Path& p) { std::filebuf b; b.open(p, std::ios::out); }
void F(const Path& p) { WriteScreenshotPng(p); }
void F() { ZentaSdk::Instance()->MMSetStringValue("resetData_tower2", "all"); }
void F() { ZentaSdk::Instance()->MMRemoveKey ("resetData_tower2"); }
void F() { const StoreGate::Unwatched scope("a reason"); MMUtils::DeleteKey("key"); }
void F(ZentaSdkBase& sdk) { sdk.MMSetIntValue2("collection", "key", 1); }
auto write = &ZentaSdkBase::MMSetBoolValue;
void F() { ZentaSdk::Instance()->MMDeleteAll(); }
void F() { int kept = ZentaSdk::Instance()->MMGetIntValue("key", 0); }
void F(const Path& p) { int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644); }
void F(int fd) { ::ftruncate(fd, 0); }
void F(int fd) { ::write(fd, "x", 1); }
void F(const Path& p) { ::renameat(AT_FDCWD, p.c_str(), AT_FDCWD, "kept"); }
void F(const Path& p) { ::chmod(p.c_str(), 0); }
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
# include <sys/mman.h>
#include <sys/fcntl.h>
#include "unistd.h"
void F() { std::system("rm -rf kept"); }
void F() { FILE* f = popen("touch kept", "r"); }
void F(char* name) { int fd = mkstemp(name); }
void F(const Path& p) { ::utime(p.c_str(), nullptr); }
void F(const Path& p) { sqlite3* db = nullptr; sqlite3_open(p.c_str(), &db); }
void F(const Path& p) { sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); }
void F(SqliteDatabase& d) { d.Run("ATTACH DATABASE 'elsewhere.db' AS other"); }
void F(SqliteDatabase& d) { d.Run("VACUUM INTO '/tmp/copy.db'"); }
void F(SqliteDatabase& d) { d.Run("attach database 'elsewhere.db' as other"); }
void F(SqliteDatabase& d) { d.Run("Attach 'elsewhere.db' As other"); }
void F(SqliteDatabase& d) { d.Run("vacuum  into '/tmp/copy.db'"); }
void F() { StoreGate::Files::SetBetweenCheckAndAct([](const Path&) {}); }
BESIDE
while IFS= read -r text; do
    [[ -n $text ]] && check pass "$text"
done <<'THROUGH'
void F(const Path& p) { StoreGate::Files::Write(p, ""); StoreGate::Files::Delete(p); }
void F(const Path& p) { auto text = Files::Read(p); bool there = std::filesystem::exists(p); }
void F(std::vector<int>& v) { v.erase(std::remove(v.begin(), v.end(), 3), v.end()); list.remove(3); }
#include <fstream>\n// std::ofstream is named here only in a comment.
void F(const Path& p) { std::ifstream in(p); std::string text = TakeScreenshotPng(); }
void F() { MMUtils::SetString("resetData_tower2", "all"); MMUtils::DeleteKey("key"); MMHelper::Get(); }
void F() { Show("MMKey_LoginInAutoShow"); }
void F() { const auto open = [] { return true; }; if (open()) Panel::open(); }
#include <cstdio>
void F() { Game::system(); board.system(); OpenSystem(); }
void F() { const auto attach = [] {}; attach(); Panel::Attach(); UIVisibleType::Attach; }
THROUGH
# The gate itself makes the changes.
rm "$planted"
printf 'void F(const Path& p) { ::Files::WriteAtomic(p, ""); std::filesystem::rename(p, p); }\n' \
    >"$work/src/game/persistence/stores/StoreGate.cpp"
if ! bash "$work/tools/check_file_writes.sh" "$work" >/dev/null 2>&1; then
    echo "The check failed on the gate's own calls"
    status=1
fi
# The game's databases open their files by the path that the gate gives them.
mkdir -p "$work/src/game/persistence/sqlite"
printf 'void F(const char* p) { sqlite3_open_v2(p, &db, SQLITE_OPEN_NOFOLLOW, nullptr); }\n' \
    >"$work/src/game/persistence/sqlite/SqliteDatabase.cpp"
if ! bash "$work/tools/check_file_writes.sh" "$work" >/dev/null 2>&1; then
    echo "The check failed on the game's databases"
    status=1
fi
# The key/value store's wrappers and the SDK's bridge reach the store themselves.
mkdir -p "$work/src/game/sdk/bridge"
for wrapper in persistence/stores/MMUtils.cpp persistence/stores/SaveUtils.cpp sdk/bridge/ZentaSdkBase.cpp; do
    printf 'void F() { ZentaSdk::Instance()->MMSetStringValue("key", "value"); }\n' >"$work/src/game/$wrapper"
done
if ! bash "$work/tools/check_file_writes.sh" "$work" >/dev/null 2>&1; then
    echo "The check failed on the key/value store's wrappers"
    status=1
fi
# The engine's code of stores changes a store's file only through the walker; other engine code, and the walker
# itself, may.
mkdir -p "$work/src/engine/app"
rm -f "$work"/src/game/persistence/stores/*.cpp "$work"/src/game/persistence/sqlite/*.cpp "$work"/src/game/sdk/bridge/*.cpp
engine_check() {
    local expected=$1 file=$2 text=$3
    printf '%b\n' "$text" >"$work/src/engine/app/$file"
    if bash "$work/tools/check_file_writes.sh" "$work" >/dev/null 2>&1; then result=pass; else result=fail; fi
    rm -f "$work/src/engine/app/$file"
    if [[ $result != "$expected" ]]; then
        echo "Expected the check to $expected on the engine's $file: $text"
        status=1
    fi
}
while IFS= read -r text; do
    [[ -n $text ]] && engine_check fail Store.cpp "#include <sqlite3.h>\n$text"
done <<'BESIDE'
void F(const Path& p) { std::filesystem::rename(p, p / "damaged" / "kept.db", failed); }
void F(const Path& p) { std::filesystem::copy_file(p, p / "damaged" / "kept.db"); }
void F(const Path& p) { std::filesystem::create_directory(p / "damaged"); }
void F(const Path& p) { std::filesystem::create_directories(p / "damaged", failed); }
void F(const Path& p) { std::filesystem::remove(p); }
namespace fs = std::filesystem;\nvoid F(const fs::path& p) { fs::remove(p); }
void F(const Path& p) { int fd = open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }
void F(const Path& p) { int fd = ::openat(AT_FDCWD, p.c_str(), O_WRONLY); }
void F(const Path& p) { FILE* f = fopen(p.c_str(), "a"); }
void F(const Path& p) { std::rename(p.c_str(), "kept.db"); }
void F(const Path& p) { std::ofstream out(p); }
void F(const Path& p) { Files::Delete(p); }
void F(const Path& p) { ::Files::WriteAtomic(p / "damaged" / "kept.db", bytes); }
void F(const Path& p) { Files::CreateFolder(p / "damaged"); }
BESIDE
# Code of stores that walks a store's files and does not include SQLite itself.
engine_check fail StoreFiles.cpp '#include "engine/app/FileWalk.h"\nvoid F(const Path& p) { std::filesystem::rename(p, p / "damaged"); }'
while IFS= read -r text; do
    [[ -n $text ]] && engine_check pass Store.cpp "#include <sqlite3.h>\n$text"
done <<'THROUGH'
void F(const Path& p) { auto walk = FileWalk::To(p, false); FileWalk::MoveAt(walk.place, walk.place); }
void F(const Path& p) { sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_NOFOLLOW, nullptr); std::ifstream in(p); }
void F(const Path& p) { bool there = std::filesystem::exists(p); auto size = std::filesystem::file_size(p); }
THROUGH
engine_check pass FileWalk.cpp '#include <sqlite3.h>\nvoid F(const Path& p) { std::filesystem::create_directories(p); ::openat(0, "x", O_CREAT); }'
engine_check pass Log.cpp 'void F(const Path& p) { std::filesystem::rename(p, p.string() + ".old"); }'
# The engine's and the platform's stores are opened by SQLite with no link followed at their names.
mkdir -p "$work/src/platform"
open_check() {
    local expected=$1 file=$2 text=$3
    printf '%b\n' "$text" >"$work/src/$file"
    if bash "$work/tools/check_file_writes.sh" "$work" >/dev/null 2>&1; then result=pass; else result=fail; fi
    rm -f "$work/src/$file"
    if [[ $result != "$expected" ]]; then
        echo "Expected the check to $expected on $file: $text"
        status=1
    fi
}
for file in engine/app/Prefs.cpp platform/Store.cpp; do
    while IFS= read -r text; do
        [[ -n $text ]] && open_check fail "$file" "$text"
    done <<'FOLLOWS'
void F(const Path& p) { sqlite3_open(p.c_str(), &db); }
void F(const char* p) { sqlite3_open16(p, &db); }
void F(const Path& p) { sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }
void F(const Path& p) {\n    sqlite3_open_v2(p.c_str(), &db,\n                    SQLITE_OPEN_READWRITE, nullptr); // SQLITE_OPEN_NOFOLLOW\n}
void F(const Path& p) { sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); }\n// SQLITE_OPEN_NOFOLLOW;
void F(const Path& p) {\n    sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE, // SQLITE_OPEN_NOFOLLOW\n                    nullptr);\n}
void F(const Path& p) { sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr /* SQLITE_OPEN_NOFOLLOW */); }
void F(const Path& p, int flags) { sqlite3_open_v2(p.c_str(), &db, flags & ~SQLITE_OPEN_NOFOLLOW, nullptr); }
const auto open = &sqlite3_open;
FOLLOWS
    while IFS= read -r text; do
        [[ -n $text ]] && open_check pass "$file" "$text"
    done <<'REFUSES'
void F(const Path& p) {\n    sqlite3_open_v2(p.c_str(), &db,\n                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);\n}
// sqlite3_open(p.c_str(), &db) is named here only in a comment.
/* sqlite3_open(p.c_str(), &db) */ void F(const Path& p) { sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_NOFOLLOW, nullptr); }
REFUSES
done
exit $status
