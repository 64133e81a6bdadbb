#include "engine/app/DamagedStore.h"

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
#include <sys/file.h>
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

// Held for the life of the object; nothing when the lock file cannot be made, as on a folder the game may not write.
class FileLock {
public:
    explicit FileLock(const Path& file) : m_descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_descriptor >= 0)
            flock(m_descriptor, LOCK_EX);
    }
    ~FileLock() {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_descriptor;
};

// Whether the system refused SQLite's last write for want of room: the disk, the user's quota or the process's cap
// on the size of a file is full. The file is then as sound as it was.
bool NoRoom(sqlite3* connection) {
    const int error = connection ? sqlite3_system_errno(connection) : 0;
    return error == ENOSPC || error == EDQUOT || error == EFBIG ||
           (connection && sqlite3_errcode(connection) == SQLITE_FULL);
}

Connection Open(const Path& file, int flags, std::string& fault, bool* noRoom = nullptr) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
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
    if (access(file.c_str(), R_OK) != 0) {
        unreadable = true;
        return Format("it cannot be opened: {0}", std::strerror(errno));
    }
    // Its rows can still be read into a file that can be written.
    if (access(file.c_str(), W_OK) != 0)
        return Format("it cannot be written: {0}", std::strerror(errno));
    std::error_code failed;
    if (std::filesystem::file_size(file, failed) == 0 && !failed && !options.emptyIsNew)
        return "its file is empty";
    std::string fault;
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
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    std::filesystem::remove(making, failed);
    {
        std::string fault;
        const Connection connection = Open(making, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fault);
        if (!connection ||
            sqlite3_exec(connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::filesystem::remove(making, failed);
            return;
        }
    }
    std::filesystem::rename(making, file, failed);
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
size_t PageSizeOf(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 18> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return 0;
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0)
        return 0;
    const size_t size = static_cast<size_t>(header[16]) << 8 | header[17];
    return size == 1 ? 65536 : size;
}

// SQLite reads the last page of a file cut inside it as if its missing bytes were zeros, and takes the rows on it for
// sound. Rows are read from a copy of the whole pages only, so that a row on the cut page cannot be read at all; a
// file of whole pages is read where it lies. Empty when no copy is needed, or it could not be made.
Path WholePages(const Path& damaged) {
    std::error_code failed;
    const size_t page = PageSizeOf(damaged);
    const uintmax_t size = std::filesystem::file_size(damaged, failed);
    if (failed || page == 0 || size % page == 0)
        return {};
    const Path whole = WithSuffix(damaged, "-whole");
    std::filesystem::remove(whole, failed);
    if (!std::filesystem::copy_file(damaged, whole, failed) || failed)
        return {};
    std::filesystem::resize_file(whole, size / page * page, failed);
    for (const char* suffix : kCompanions)
        if (std::filesystem::exists(WithSuffix(damaged, suffix)))
            std::filesystem::copy_file(WithSuffix(damaged, suffix), WithSuffix(whole, suffix), failed);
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
    for (int more = 2; std::filesystem::exists(name) || std::filesystem::exists(WithSuffix(name, "-wal")); ++more)
        name = folder / Format("{0}.{1}-{2}{3}", file.stem().string(), stamp, more, file.extension().string());
    return name;
}

// What stands in a store's place that is no file of its own, as its entry tells without following or opening it (a FIFO
// that is opened waits for a writer); empty for a file, or nothing at all.
std::string KindOf(const Path& file) {
    std::error_code failed;
    switch (std::filesystem::symlink_status(file, failed).type()) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::symlink: return "a link";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none: return "";
    default: return "something else";
    }
}

// Moves the file, or whatever stands in its place, into the folder "damaged" with the files that belong to it.
void KeepAside(const Path& file, Finding& finding) {
    std::error_code failed;
    const Path folder = FolderBeside(file.parent_path());
    finding.kept = FreeName(folder, file);
    std::filesystem::rename(file, finding.kept, failed);
    if (failed)
        throw Error(Format("The store {0} is damaged ({1}) and cannot be kept aside: {2}", file.string(), finding.fault,
                           failed.message()));
    for (const char* suffix : kCompanions)
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(file, suffix), failed)))
            std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(finding.kept, suffix), failed);
}

// A journal is kept aside under the name of the store kept beside it, with its own ending.
Path KeepJournalAside(const Path& journal, const Path& store, const std::string& suffix) {
    const Path kept = WithSuffix(FreeName(FolderBeside(store.parent_path()), store), suffix);
    std::error_code failed;
    std::filesystem::rename(journal, kept, failed);
    if (failed)
        throw Error(Format("The journal {0} of the store {1} is damaged and cannot be kept aside: {2}",
                           journal.filename().string(), store.filename().string(), failed.message()));
    return kept;
}

// A file that may be read but not written is copied into one that may, which takes its place whole; the copy keeps
// every byte, so that no transaction that it holds is lost. Empty when it was replaced, or why it could not be.
std::string ReplaceUnwritable(const Path& journal) {
    const Path making = WithSuffix(journal, "-mending");
    std::error_code failed;
    std::filesystem::remove(making, failed);
    if (!std::filesystem::copy_file(journal, making, failed) || failed)
        return failed ? failed.message() : "it could not be copied";
    std::filesystem::permissions(making, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, failed);
    if (!failed)
        std::filesystem::rename(making, journal, failed);
    if (failed) {
        std::error_code ignored;
        std::filesystem::remove(making, ignored);
        return failed.message();
    }
    return "";
}

// Every file that SQLite opens beside a store is part of it, and is checked before SQLite opens the store: what stands
// in a journal's place that is no file (a FIFO would hold the start waiting for a writer, a link would have SQLite
// write into another file) and a journal that cannot be read are kept aside, and the store keeps its own rows, which
// its check then finds whole or not; a journal that may be read but not written is replaced by a copy that may.
void CheckJournals(const Path& file) {
    for (const std::string suffix : kCompanions) {
        const Path journal = WithSuffix(file, suffix);
        std::string fault;
        if (const std::string kind = KindOf(journal); !kind.empty())
            fault = Format("it is {0}, not a file", kind);
        else if (!std::filesystem::exists(std::filesystem::symlink_status(journal)))
            continue;
        else if (access(journal.c_str(), R_OK) != 0)
            fault = Format("it cannot be read: {0}", std::strerror(errno));
        else if (access(journal.c_str(), W_OK) != 0) {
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
    std::error_code failed;
    const std::filesystem::file_type type = std::filesystem::symlink_status(damaged, failed).type();
    if (type == std::filesystem::file_type::directory) {
        if (access(damaged.c_str(), W_OK | X_OK) == 0)
            return damaged;
        const std::string reason = std::strerror(errno);
        std::filesystem::permissions(damaged, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     failed);
        if (failed || access(damaged.c_str(), W_OK | X_OK) != 0)
            throw Error(Format("The folder {0} cannot be written ({1}), and its rights cannot be given back: {2}",
                               damaged.string(), reason, failed ? failed.message() : std::strerror(errno)));
        Log::Warning(Format("The folder {0} could not be written ({1}); its owner may write it again", damaged.string(),
                            reason));
        return damaged;
    }
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none) {
        std::filesystem::create_directories(damaged, failed);
        return damaged;
    }
    // Moved aside under a name of its own and then into the new folder, so that nothing that stood there is lost.
    const std::string kind = type == std::filesystem::file_type::regular ? "a file" : KindOf(damaged);
    const Path moving = folder / Format("damaged.{0}", NowStamp());
    std::filesystem::rename(damaged, moving, failed);
    if (!failed)
        std::filesystem::create_directory(damaged, failed);
    if (failed)
        throw Error(Format("The folder {0} is {1}, not a folder, and cannot be made one: {2}", damaged.string(), kind,
                           failed.message()));
    std::filesystem::rename(moving, damaged / moving.filename(), failed);
    Log::Warning(Format("The folder {0} was {1}, not a folder; it is made again, and what stood there is kept as {2}",
                        damaged.string(), kind, (failed ? moving : damaged / moving.filename()).string()));
    return damaged;
}

Path KeepCopy(const Path& file) {
    const Path kept = FreeName(FolderBeside(file.parent_path()), file);
    std::error_code failed;
    if (!std::filesystem::copy_file(file, kept, failed) || failed)
        throw Error(Format("The store {0} cannot be copied aside: {1}", file.filename().string(),
                           failed ? failed.message() : "nothing was copied"));
    return kept;
}

std::optional<Finding> Mend(const Path& file, const Options& options) {
    std::optional<FileLock> lock;
    if (options.shared)
        lock.emplace(WithSuffix(file, "-check"));
    std::error_code failed;
    // A folder, a link or a FIFO in the file's place is kept aside as it is, never opened, and the store starts again.
    if (const std::string kind = KindOf(file); !kind.empty()) {
        Finding finding{.fault = Format("it is {0}, not a file", kind)};
        KeepAside(file, finding);
        if (options.shared)
            MakeNew(file);
        return finding;
    }
    CheckJournals(file);
    if (options.shared && !std::filesystem::exists(file, failed))
        MakeNew(file);
    if (!std::filesystem::is_regular_file(file, failed))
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
    std::filesystem::remove(mending, failed);
    finding.allRead = !unreadable;
    if (!unreadable) {
        const Path whole = WholePages(finding.kept);
        finding.rowsSaved = Salvage(whole.empty() ? finding.kept : whole, mending, finding.allRead);
        if (!whole.empty()) {
            finding.allRead = false;
            std::filesystem::remove(whole, failed);
            for (const char* suffix : kCompanions)
                std::filesystem::remove(WithSuffix(whole, suffix), failed);
        }
    }
    if (std::filesystem::exists(mending))
        std::filesystem::rename(mending, file, failed);
    if (!std::filesystem::exists(file))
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
