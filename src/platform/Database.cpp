#include "platform/Database.h"

#include "base/Format.h"
#include "engine/app/FileWalk.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace Platform {
namespace {

constexpr int kBusyTimeoutMilliseconds = 3000;
constexpr int kBusyRetryMilliseconds = 10;
// High enough that the journal is, in practice, only folded in by `Checkpoint`.
constexpr int kJournalPageLimit = 16'000;
// Pages are read once, at start, and written once a save: a cache of the default 2 MB would only keep them resident.
constexpr const char* kCacheSize = "PRAGMA cache_size = -128";
// Statements kept prepared: more than the backend's fixed texts, so that texts made with values in them stay few.
constexpr size_t kMostPrepared = 256;
// Each round SQLite prepares a statement again as many times as it allows itself; far more than a new file's tables.
constexpr int kSchemaRounds = 20;

} // namespace

namespace {

std::optional<std::pair<uint64_t, uint64_t>> IdentityOf(const Files::Path& file) {
    struct stat status{};
    if (lstat(file.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair<uint64_t, uint64_t>(status.st_dev, status.st_ino);
}

} // namespace

Database::Database(const Files::Path& file, Commit commit)
    : m_file(file), m_commit(commit), m_connection(nullptr, sqlite3_close) {
    Files::CreateFolder(file.parent_path());
    Open();
}

void Database::Open() {
    m_prepared.clear();
    m_connection.reset();
    // The store that players share is written only at its own name: SQLite opens the path that the walker reached, its
    // folder named as the system finds it (SQLITE_OPEN_NOFOLLOW refuses a link anywhere on the path it is given), so a
    // link at the name, there before or put there since, is refused, and a file that has a second name, which may be
    // one elsewhere, is not opened at all.
    const std::optional<Files::Path> reached = FileWalk::ForDatabase(m_file);
    if (!reached)
        throw Error(Format("Cannot open {0}: it is a link, has another name too, or its folder cannot be reached",
                           m_file.string()));
    sqlite3* connection = nullptr;
    int status = sqlite3_open_v2(reached->c_str(), &connection,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    m_connection.reset(connection);
    m_identity = IdentityOf(m_file).value_or(std::pair<uint64_t, uint64_t>());
    // Two games that open a new file together are told at once that it is busy, whatever the time-out.
    for (int waited = 0; waited < kBusyTimeoutMilliseconds && (status == SQLITE_OK || status == SQLITE_BUSY);) {
        status = sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (status != SQLITE_BUSY)
            break;
        waited += sqlite3_sleep(kBusyRetryMilliseconds);
    }
    if (status != SQLITE_OK)
        throw Error(Format("Cannot open {0}: {1}", m_file.string(), sqlite3_errstr(status)));
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    sqlite3_wal_autocheckpoint(connection, kJournalPageLimit);
    // Called with the write lock held: a commit to a file that another has taken the place of is rolled back.
    sqlite3_commit_hook(
        connection,
        [](void* open) {
            auto& database = *static_cast<Database*>(open);
            database.m_refusedCommit = database.PathNamesAnother();
            return database.m_refusedCommit ? 1 : 0;
        },
        this);
    Execute(kCacheSize, {});
    SetCommit(m_commit);
}

// In this journal mode, FULL writes each commit through to the disk, and NORMAL only each checkpoint. SQLite takes
// the setting only outside a transaction.
void Database::SetCommit(Commit commit) {
    Execute(commit == Commit::SurvivesAPowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL", {});
}

// A path that names nothing is left as it is: a file being mended is moved into place whole, under the write lock.
bool Database::FollowThePath() {
    if (!PathNamesAnother())
        return false;
    Log::Warning(Format("The store {0} was put in another file's place while it was open: the new file is opened",
                        m_file.filename().string()));
    Open();
    return true;
}

bool Database::PathNamesAnother() const {
    const auto identity = IdentityOf(m_file);
    return identity && *identity != m_identity;
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Json>& parameters) {
    if (m_transactionDepth > 0)
        return Execute(sql, parameters);
    FollowThePath();
    try {
        return Execute(sql, parameters);
    } catch (const Error&) {
        if (!std::exchange(m_refusedCommit, false))
            throw;
    }
    FollowThePath();
    return Execute(sql, parameters);
}

// Preparing a statement costs more than running most of them, so each text is prepared once and reset after each run,
// which also ends its reading. A run inside another of the same text prepares its own.
std::vector<Database::Row> Database::Execute(const char* sql, const std::vector<Json>& parameters) {
    Prepared* kept = nullptr;
    if (const auto found = m_prepared.find(sql); found != m_prepared.end())
        kept = &found->second;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> own(nullptr, sqlite3_finalize);
    sqlite3_stmt* statement = nullptr;
    if (kept && !kept->busy) {
        statement = kept->statement.get();
    } else {
        Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
        own.reset(statement);
        const bool keeps = !kept && statement && m_prepared.size() < kMostPrepared;
        kept = keeps ? &m_prepared.emplace(sql, Prepared{std::move(own), false}).first->second : nullptr;
    }
    if (kept)
        kept->busy = true;
    const auto release = [&](sqlite3_stmt*) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (kept)
            kept->busy = false;
    };
    const std::unique_ptr<sqlite3_stmt, decltype(release)> resetter(statement, release);
    int mark = 0;
    for (const Json& parameter : parameters) {
        const std::string text = parameter.ToString();
        Check(parameter.IsInteger()
                  ? sqlite3_bind_int64(statement, ++mark, parameter.AsInt64())
                  : sqlite3_bind_text64(statement, ++mark, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    for (int round = 1;; ++round) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(statement);
            Row& row = rows.emplace_back();
            row.reserve(static_cast<size_t>(columns));
            for (int column = 0; column < columns; ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
            }
        }
        // A statement meets a schema that other games changed since it was prepared before it has done anything, and
        // is prepared again; SQLite does so a few dozen times in a row, fewer than the tables that games opening a new
        // backend file together make while one of them falls behind.
        if (status != SQLITE_SCHEMA || !rows.empty() || round == kSchemaRounds)
            break;
        sqlite3_reset(statement);
    }
    Check(status);
    return rows;
}

std::optional<std::string> Database::Find(const char* sql, const std::vector<Json>& parameters) {
    const std::vector<Row> rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

std::vector<std::string> Database::Column(const char* sql, const std::vector<Json>& parameters) {
    std::vector<std::string> column;
    for (Row& row : Run(sql, parameters))
        column.push_back(std::move(row.front()));
    return column;
}

void Database::Transaction(const std::function<void()>& work) {
    if (m_transactionDepth > 0) {
        work();
        return;
    }
    Execute("BEGIN IMMEDIATE", {});
    if (FollowThePath())
        Execute("BEGIN IMMEDIATE", {});
    m_transactionDepth = 1;
    try {
        work();
        m_transactionDepth = 0;
        Execute("COMMIT", {});
    } catch (...) {
        m_transactionDepth = 0;
        m_refusedCommit = false;
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Committing(Commit commit, const std::function<void()>& work) {
    if (commit == m_commit || m_transactionDepth > 0) {
        work();
        return;
    }
    SetCommit(commit);
    try {
        work();
    } catch (...) {
        SetCommit(m_commit);
        throw;
    }
    SetCommit(m_commit);
}

void Database::Checkpoint() {
    FollowThePath();
    Execute("PRAGMA wal_checkpoint(PASSIVE)", {});
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw Error(sqlite3_errmsg(m_connection.get()));
}

} // namespace Platform
