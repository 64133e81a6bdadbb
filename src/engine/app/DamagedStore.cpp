#include "engine/app/DamagedStore.h"
#include "engine/app/FileWalk.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sqlite3.h>
#include <unistd.h>

namespace DamagedStore {
namespace {

using Path = std::filesystem::path;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The files that SQLite keeps beside a database, which belong to it.
constexpr std::array kCompanions{"-wal", "-shm", "-journal"};

Path WithSuffix(const Path& file, const std::string& suffix) {
    return Path(file.string() + suffix);
}

// Every act on a store and the files beside it is the walker's, which follows no link and writes through no file of
// another name: a link swapped in beside the store, or into the folder "damaged", leads nowhere.
using FileWalk::Kind;
using FileWalk::Walk;
using FileWalk::Walked;

Walk Reach(const Path& file, bool make = false) {
    return FileWalk::To(file, make);
}

// What stands at the path, without following it: a link on the way counts as one at the path.
Kind KindAtPath(const Path& file) {
    const Walk walk = Reach(file);
    switch (walk.walked) {
    case Walked::Missing: return Kind::Missing;
    case Walked::AtALink:
    case Walked::ThroughALink: return Kind::Link;
    case Walked::Failed: return Kind::Other;
    case Walked::There:
    case Walked::HardLink: return FileWalk::KindAt(walk.place);
    }
    return Kind::Other;
}

bool Exists(const Path& file) {
    return KindAtPath(file) != Kind::Missing;
}

// Why the walk cannot be acted on; empty when it can.
std::string Refusal(const Walk& walk) {
    switch (walk.walked) {
    case Walked::There: return "";
    case Walked::Missing: return std::strerror(ENOENT);
    case Walked::AtALink:
    case Walked::ThroughALink: return "it leads through a link";
    case Walked::HardLink: return "it is a hard link, a file with another name";
    case Walked::Failed: return "it cannot be reached";
    }
    return "it cannot be reached";
}

// Whether a move takes a file that has another name too: its name alone goes, and the file is neither opened nor
// written. Only a journal is kept aside so; a store of another name is refused.
enum class OtherNames { Refused, NameMoved };

// Moves what stands at `from` (a link as it is) to `to`, which it replaces where `replace` says so, else fails when
// `to` is there. Empty when done, or why not.
std::string Move(const Path& from, const Path& to, bool replace = false, OtherNames otherNames = OtherNames::Refused) {
    FileWalk::BetweenCheckAndAct(to);
    Walk source = Reach(from);
    if (source.walked == Walked::AtALink || (source.walked == Walked::HardLink && otherNames == OtherNames::NameMoved))
        source.walked = Walked::There;
    const Walk target = Reach(to);
    for (const Walk* walk : {&std::as_const(source), &target})
        if (const std::string refused = Refusal(*walk); !refused.empty())
            return refused;
    errno = 0;
    if (replace ? FileWalk::ReplaceAt(source.place, target.place) : FileWalk::MoveAt(source.place, target.place))
        return "";
    return errno ? std::strerror(errno) : "it cannot be moved";
}

// Copies the file, or its first `bytes`, replacing `to`. Empty when done, or why not.
std::string Copy(const Path& from, const Path& to, std::optional<std::uintmax_t> bytes = std::nullopt) {
    FileWalk::BetweenCheckAndAct(to);
    const Walk source = Reach(from);
    const Walk target = Reach(to);
    for (const Walk* walk : {&source, &target})
        if (const std::string refused = Refusal(*walk); !refused.empty())
            return refused;
    errno = 0;
    if (FileWalk::CopyAt(source.place, target.place, bytes))
        return "";
    return errno ? std::strerror(errno) : "it cannot be copied";
}

// Deletes a file of the walker's own making (a draft); a link there goes itself.
void Remove(const Path& file) {
    Walk walk = Reach(file);
    if (walk.walked == Walked::AtALink || walk.walked == Walked::HardLink)
        walk.walked = Walked::There;
    if (walk.There())
        FileWalk::DeleteEmptyAt(walk.place);
}

// Whether the system refused SQLite's last write for want of room: the disk, the user's quota or the process's cap
// on the size of a file is full. The file is then as sound as it was.
bool NoRoom(sqlite3* connection) {
    const int error = connection ? sqlite3_system_errno(connection) : 0;
    return error == ENOSPC || error == EDQUOT || error == EFBIG ||
           (connection && sqlite3_errcode(connection) == SQLITE_FULL);
}

// SQLite opens a store by its path, never through a link at its name: one swapped in after the store's kind was checked
// is refused, as the walker refuses it.
Connection Open(const Path& file, int flags, std::string& fault, bool* noRoom = nullptr) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) {
        fault = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(status);
        if (noRoom)
            *noRoom = NoRoom(opened);
        return Connection(nullptr, sqlite3_close);
    }
    return connection;
}

// A game that has a shared store open writes to it only under its write lock, and once it holds that lock looks for
// another file in its place: taken before the damaged file is moved and let go of once the mended one is there, the
// lock keeps such a game from writing to the one kept aside. Nothing when the file cannot take the lock.
Connection HoldWrites(const Path& file) {
    constexpr int kWaitMilliseconds = 3000;
    std::string fault;
    FileWalk::BetweenCheckAndAct(file);
    Connection connection = Open(file, SQLITE_OPEN_READWRITE, fault);
    if (!connection)
        return connection;
    sqlite3_busy_timeout(connection.get(), kWaitMilliseconds);
    if (sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Connection(nullptr, sqlite3_close);
    return connection;
}

Statement Prepare(sqlite3* connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
    return Statement(statement, sqlite3_finalize);
}

// Empty for a sound file. Reading the header first tells a file that is not a database from a damaged one. `noRoom`
// tells a check that the disk cut short, as reading a store in its journal's mode makes files beside it.
std::string FaultOf(const Path& file, const Options& options, bool& unreadable, bool& noRoom) {
    // What is read of the file is read at its name, through no link.
    const Walk walk = Reach(file);
    if (!walk.There() && walk.walked != Walked::HardLink)
        return Format("it cannot be opened: {0}", Refusal(walk));
    if (!FileWalk::OpensAt(walk.place, false)) {
        unreadable = true;
        return Format("it cannot be opened: {0}", std::strerror(errno));
    }
    // Its rows can still be read into a file that can be written.
    if (!FileWalk::OpensAt(walk.place, true))
        return Format("it cannot be written: {0}", std::strerror(errno));
    if (FileWalk::SizeAt(walk.place) == 0u && !options.emptyIsNew)
        return "its file is empty";
    std::string fault;
    FileWalk::BetweenCheckAndAct(file);
    const Connection connection = Open(file, SQLITE_OPEN_READWRITE, fault, &noRoom);
    if (!connection)
        return fault;
    const Statement check = Prepare(connection.get(), "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        noRoom = NoRoom(connection.get());
        return sqlite3_errmsg(connection.get());
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return verdict && std::string_view(verdict) == "ok" ? "" : verdict ? verdict : "no verdict";
}

// Writes the header of a new store under another name and moves it into place whole. SQLite makes a file of no bytes
// and writes its header with the first change, so a game that opened the store meanwhile would meet a cut one.
void MakeNew(const Path& file) {
    const Path making = WithSuffix(file, "-making");
    if (const Walk folder = Reach(file.parent_path(), true); !folder.There() || !FileWalk::CreateFolderAt(folder.place))
        return;
    Remove(making);
    {
        std::string fault;
        const Connection connection = Open(making, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fault);
        if (!connection ||
            sqlite3_exec(connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Remove(making);
            return;
        }
    }
    Move(making, file, true);
}

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char letter : name)
        quoted += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    return quoted + '"';
}

// Copies rows in one direction until one cannot be read. A table with row ids is read with them, so that rows met
// from both ends are copied once.
int CopyRows(sqlite3* from, sqlite3* to, const std::string& table, bool withRowIds, const char* order,
             bool& reachedEnd) {
    reachedEnd = false;
    const Statement read =
        Prepare(from, Format("SELECT {0}* FROM {1}{2}", withRowIds ? "rowid, " : "", Quoted(table), order));
    if (!read)
        return 0;
    const int columns = sqlite3_column_count(read.get());
    std::vector<std::string> names;
    for (int column = 0; column < columns; ++column)
        names.push_back(Quoted(column == 0 && withRowIds ? "rowid" : sqlite3_column_name(read.get(), column)));
    std::string marks = "?";
    for (int column = 1; column < columns; ++column)
        marks += ", ?";
    const Statement write = Prepare(
        to, Format("INSERT OR IGNORE INTO {0} ({1}) VALUES ({2})", Quoted(table), JoinText(", ", names), marks));
    if (!write)
        return 0;
    int copied = 0;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(read.get())) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column)
            sqlite3_bind_value(write.get(), column + 1, sqlite3_column_value(read.get(), column));
        copied += sqlite3_step(write.get()) == SQLITE_DONE ? sqlite3_changes(to) : 0;
        sqlite3_reset(write.get());
    }
    reachedEnd = status == SQLITE_DONE;
    return copied;
}

// The page size that a database's header names, in bytes; 0 when the header is no database's.
size_t PageSizeOf(const FileWalk::Place& file) {
    constexpr size_t kHeader = 18;
    const std::optional<std::string> header = FileWalk::ReadAt(file, kHeader);
    if (!header || header->size() < kHeader || std::memcmp(header->data(), "SQLite format 3", 16) != 0)
        return 0;
    const auto byte = [&](size_t at) { return static_cast<size_t>(static_cast<unsigned char>((*header)[at])); };
    const size_t size = byte(16) << 8 | byte(17);
    return size == 1 ? 65536 : size;
}

// SQLite reads the last page of a file cut inside it as if its missing bytes were zeros, and takes the rows on it for
// sound. Rows are read from a copy of the whole pages only, so that a row on the cut page cannot be read at all; a
// file of whole pages is read where it lies. Empty when no copy is needed, or it could not be made.
Path WholePages(const Path& damaged) {
    const Walk walk = Reach(damaged);
    if (!walk.There())
        return {};
    const size_t page = PageSizeOf(walk.place);
    const std::optional<uintmax_t> size = FileWalk::SizeAt(walk.place);
    if (!size || page == 0 || *size % page == 0)
        return {};
    const Path whole = WithSuffix(damaged, "-whole");
    Remove(whole);
    if (!Copy(damaged, whole, *size / page * page).empty())
        return {};
    for (const char* suffix : kCompanions)
        if (Exists(WithSuffix(damaged, suffix)))
            Copy(WithSuffix(damaged, suffix), WithSuffix(whole, suffix));
    return whole;
}

// Makes a new file at `target` with the tables and indexes of the damaged one and every row of it that can be read.
// Nothing is made when not even its list of tables can be read.
int Salvage(const Path& damaged, const Path& target, bool& allRead) {
    std::string fault;
    const Connection from = Open(damaged, SQLITE_OPEN_READONLY, fault);
    if (!from)
        return 0;
    // Without it SQLite refuses every statement on a file whose list of tables names a page that is gone.
    sqlite3_exec(from.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    // The list of tables is a table too, and is read from both ends when a damaged page stops it.
    std::vector<std::pair<std::string, std::string>> tables;
    std::vector<std::string> made;
    std::set<int64_t> seen;
    for (const char* order : {"", " DESC"}) {
        const Statement schema =
            Prepare(from.get(), Format("SELECT rowid, type, name, sql FROM sqlite_master WHERE sql "
                                       "IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid{0}",
                                       order));
        int status = SQLITE_OK;
        while (schema && (status = sqlite3_step(schema.get())) == SQLITE_ROW) {
            const auto text = [&](int column) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), column));
                return std::string(value ? value : "");
            };
            if (!seen.insert(sqlite3_column_int64(schema.get(), 0)).second)
                continue;
            made.push_back(text(3));
            if (text(1) == "table")
                tables.emplace_back(text(2), text(3));
        }
        if (schema && status == SQLITE_DONE)
            break;
    }
    if (made.empty())
        return 0;
    // Tables before the indexes that refer to them.
    std::ranges::stable_partition(
        made, [](const std::string& sql) { return Text::ToUpper(sql).starts_with("CREATE TABLE"); });
    const Connection to = Open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fault);
    if (!to)
        return 0;
    sqlite3_exec(to.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (const std::string& sql : made)
        sqlite3_exec(to.get(), sql.c_str(), nullptr, nullptr, nullptr);
    int saved = 0;
    for (const auto& [table, sql] : tables) {
        const bool withRowIds = !Text::Contains(Text::ToUpper(sql), "WITHOUT ROWID");
        bool reachedEnd = false;
        saved += CopyRows(from.get(), to.get(), table, withRowIds, "", reachedEnd);
        if (reachedEnd)
            continue;
        allRead = false;
        if (withRowIds)
            saved += CopyRows(from.get(), to.get(), table, true, " ORDER BY rowid DESC", reachedEnd);
    }
    sqlite3_exec(to.get(), "COMMIT", nullptr, nullptr, nullptr);
    return saved;
}

std::string NowStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    return stamp;
}

Path FreeName(const Path& folder, const Path& file) {
    const std::string stamp = NowStamp();
    Path name = folder / Format("{0}.{1}{2}", file.stem().string(), stamp, file.extension().string());
    for (int more = 2; Exists(name) || Exists(WithSuffix(name, "-wal")); ++more)
        name = folder / Format("{0}.{1}-{2}{3}", file.stem().string(), stamp, more, file.extension().string());
    return name;
}

// What stands in a store's place that is no file of its own, as its entry tells without following or opening it (a FIFO
// that is opened waits for a writer); empty for a file, or nothing at all.
std::string KindOf(const Path& file) {
    switch (KindAtPath(file)) {
    case Kind::Folder: return "a folder";
    case Kind::Link: return "a link";
    case Kind::Fifo: return "a FIFO";
    case Kind::Socket: return "a socket";
    case Kind::Device: return "a device";
    case Kind::File:
    case Kind::Missing: return "";
    case Kind::Other: return "something else";
    }
    return "something else";
}

// Moves the file, or whatever stands in its place, into the folder "damaged" with the files that belong to it.
void KeepAside(const Path& file, Finding& finding) {
    const Path folder = FolderBeside(file.parent_path());
    finding.kept = FreeName(folder, file);
    if (const std::string failed = Move(file, finding.kept); !failed.empty())
        throw Error(Format("The store {0} is damaged ({1}) and cannot be kept aside: {2}", file.string(), finding.fault,
                           failed));
    for (const char* suffix : kCompanions)
        if (Exists(WithSuffix(file, suffix)))
            Move(WithSuffix(file, suffix), WithSuffix(finding.kept, suffix));
}

// A journal is kept aside under the name of the store kept beside it, with its own ending.
Path KeepJournalAside(const Path& journal, const Path& store, const std::string& suffix) {
    const Path kept = WithSuffix(FreeName(FolderBeside(store.parent_path()), store), suffix);
    if (const std::string failed = Move(journal, kept, false, OtherNames::NameMoved); !failed.empty())
        throw Error(Format("The journal {0} of the store {1} is damaged and cannot be kept aside: {2}",
                           journal.filename().string(), store.filename().string(), failed));
    return kept;
}

// A file that may be read but not written is copied into one that may, which takes its place whole; the copy keeps
// every byte, so that no transaction that it holds is lost. Empty when it was replaced, or why it could not be.
std::string ReplaceUnwritable(const Path& journal) {
    const Path making = WithSuffix(journal, "-mending");
    Remove(making);
    if (std::string failed = Copy(journal, making); !failed.empty())
        return failed;
    const Walk made = Reach(making);
    std::string failed = made.There() && FileWalk::GiveOwnerRightsAt(made.place) ? "" : std::strerror(errno);
    if (failed.empty())
        failed = Move(making, journal, true);
    if (!failed.empty())
        Remove(making);
    return failed;
}

// Every file that SQLite opens beside a store is part of it, and is checked before SQLite opens the store: what stands
// in a journal's place that is no file (a FIFO would hold the start waiting for a writer, a link would have SQLite
// write into another file), a journal that has another name too (which may be a file outside the data folder, read
// into the store and written through) and a journal that cannot be read are kept aside, and the store keeps its own
// rows, which its check then finds whole or not; a journal that may be read but not written is replaced by a copy that
// may.
void CheckJournals(const Path& file) {
    for (const std::string suffix : kCompanions) {
        const Path journal = WithSuffix(file, suffix);
        std::string fault;
        if (const std::string kind = KindOf(journal); !kind.empty())
            fault = Format("it is {0}, not a file", kind);
        else if (!Exists(journal))
            continue;
        else if (Reach(journal).walked == Walked::HardLink)
            fault = "it is a file with another name too";
        else if (const Walk walk = Reach(journal); !FileWalk::OpensAt(walk.place, false))
            fault = Format("it cannot be read: {0}", std::strerror(errno));
        else if (!FileWalk::OpensAt(walk.place, true)) {
            const std::string reason = std::strerror(errno);
            if (const std::string refused = ReplaceUnwritable(journal); !refused.empty())
                throw Error(Format("The journal {0} of the store {1} cannot be written ({2}), nor replaced: {3}",
                                   journal.filename().string(), file.filename().string(), reason, refused));
            Log::Warning(Format("The journal {0} could not be written ({1}); it is replaced by a copy that can",
                                journal.filename().string(), reason));
            continue;
        }
        if (fault.empty())
            continue;
        const Path kept = KeepJournalAside(journal, file, suffix);
        Log::Error(Format("The journal {0} is damaged ({1}); it is kept as {2}, and the store's own rows are kept",
                          journal.filename().string(), fault, kept.string()));
    }
}

} // namespace

Path FolderBeside(const Path& folder) {
    const Path damaged = folder / "damaged";
    const Kind kind = KindAtPath(damaged);
    if (kind == Kind::Folder) {
        const Walk walk = Reach(damaged);
        if (walk.There() && FileWalk::AllowsAt(walk.place, W_OK | X_OK))
            return damaged;
        const std::string reason = std::strerror(errno);
        const bool given = walk.There() && FileWalk::GiveOwnerRightsAt(walk.place);
        if (!given || !FileWalk::AllowsAt(walk.place, W_OK | X_OK))
            throw Error(Format("The folder {0} cannot be written ({1}), and its rights cannot be given back: {2}",
                               damaged.string(), reason, std::strerror(given ? errno : EPERM)));
        Log::Warning(Format("The folder {0} could not be written ({1}); its owner may write it again", damaged.string(),
                            reason));
        return damaged;
    }
    if (kind == Kind::Missing) {
        const Walk walk = Reach(damaged, true);
        if (walk.There())
            FileWalk::CreateFolderAt(walk.place);
        return damaged;
    }
    // Moved aside under a name of its own and then into the new folder, so that nothing that stood there is lost.
    const std::string what = kind == Kind::File ? "a file" : KindOf(damaged);
    const Path moving = folder / Format("damaged.{0}", NowStamp());
    std::string failed = Move(damaged, moving);
    if (failed.empty()) {
        const Walk walk = Reach(damaged);
        if (!walk.There() || !FileWalk::CreateFolderAt(walk.place))
            failed = walk.There() ? std::strerror(errno) : Refusal(walk);
    }
    if (!failed.empty())
        throw Error(
            Format("The folder {0} is {1}, not a folder, and cannot be made one: {2}", damaged.string(), what, failed));
    const bool keptInside = Move(moving, damaged / moving.filename()).empty();
    Log::Warning(Format("The folder {0} was {1}, not a folder; it is made again, and what stood there is kept as {2}",
                        damaged.string(), what, (keptInside ? damaged / moving.filename() : moving).string()));
    return damaged;
}

Path KeepCopy(const Path& file) {
    const Path kept = FreeName(FolderBeside(file.parent_path()), file);
    if (const std::string failed = Copy(file, kept); !failed.empty())
        throw Error(Format("The store {0} cannot be copied aside: {1}", file.filename().string(), failed));
    return kept;
}

std::optional<Finding> Mend(const Path& file, const Options& options) {
    std::optional<FileWalk::Lock> lock;
    if (options.shared)
        lock.emplace(WithSuffix(file, "-check"));
    // A folder, a link or a FIFO in the file's place is kept aside as it is, never opened, and the store starts again.
    if (const std::string kind = KindOf(file); !kind.empty()) {
        Finding finding{.fault = Format("it is {0}, not a file", kind)};
        KeepAside(file, finding);
        if (options.shared)
            MakeNew(file);
        return finding;
    }
    CheckJournals(file);
    if (options.shared && !Exists(file))
        MakeNew(file);
    if (KindAtPath(file) != Kind::File)
        return std::nullopt;
    bool unreadable = false;
    bool noRoom = false;
    Finding finding;
    finding.fault = FaultOf(file, options, unreadable, noRoom);
    if (finding.fault.empty())
        return std::nullopt;
    // Kept aside, a sound store would start again from nothing once the disk has room again.
    if (noRoom)
        throw Error(Format("The store {0} cannot be checked, for the disk is full: {1}", file.filename().string(),
                           finding.fault));
    if (unreadable && options.leaveUnreadable)
        throw Error(Format("The store {0} cannot be read: {1}", file.filename().string(), finding.fault));

    Connection holding = options.shared && !unreadable ? HoldWrites(file) : Connection(nullptr, sqlite3_close);
    KeepAside(file, finding);

    // Made under another name and moved into place whole, so that a game opening the store meanwhile never meets half
    // of it.
    const Path mending = WithSuffix(file, "-mending");
    Remove(mending);
    finding.allRead = !unreadable;
    if (!unreadable) {
        const Path whole = WholePages(finding.kept);
        finding.rowsSaved = Salvage(whole.empty() ? finding.kept : whole, mending, finding.allRead);
        if (!whole.empty()) {
            finding.allRead = false;
            Remove(whole);
            for (const char* suffix : kCompanions)
                Remove(WithSuffix(whole, suffix));
        }
    }
    if (Exists(mending))
        Move(mending, file, true);
    if (!Exists(file))
        finding.allRead = false;
    return finding;
}

std::optional<std::string> KeepAsideUnlessFile(const Path& file) {
    const std::string kind = KindOf(file);
    if (kind.empty())
        return std::nullopt;
    Finding finding{.fault = Format("it is {0}, not a file", kind)};
    try {
        KeepAside(file, finding);
    } catch (const std::exception&) {
        return Format("The file {0} is {1}, not a file, and cannot be kept aside: it is not written", file.string(),
                      kind);
    }
    return Format("The file {0} was {1}, not a file; it is kept as {2}, and starts again", file.filename().string(),
                  kind, finding.kept.string());
}

std::string Describe(const Path& file, const Finding& finding) {
    return Format("The store {0} is damaged ({1}); it is kept as {2}, and starts again from {3} rows that could be "
                  "read{4}",
                  file.filename().string(), finding.fault, finding.kept.string(), finding.rowsSaved,
                  finding.allRead ? "" : ", some rows could not be read");
}

} // namespace DamagedStore
