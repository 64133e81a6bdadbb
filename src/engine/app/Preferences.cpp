/*
 * Serves preferences from a map in memory that is filled from an SQLite table when the store
 * opens. Reads touch only the map; a setter tells the watch first, then changes the map, and runs
 * a statement only where the value differs. The free functions all reach the store through
 * Store(), which opens it at the first use, and after Close the next call opens it again. Without
 * a database the same calls work on the map alone.
 */
#include "engine/app/Preferences.h"

#include "engine/app/Application.h"
#include "engine/app/DamagedStore.h"
#include "engine/app/FileWalk.h"

#include <sqlite3.h>
#include <utility>

namespace {

// All values are held in memory, and each change is written through to a table whose columns keep their type.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    PreferenceStore() {
        const std::filesystem::path file = Application::DataFolder() / "preferences.db";
        // Asked before the open below, which creates the file and would make every store look as
        // if it had been there.
        m_found = std::filesystem::exists(file);
        // A store that cannot be kept aside is opened as it is, and each failed statement is logged.
        Log::Guard("checking the preferences", [&] {
            if (const auto finding = DamagedStore::Mend(file))
                Log::Error(DamagedStore::Describe(file, *finding));
        });
        // The file is opened as the walker reached it, through no link and by no second name, else not at all: the
        // preferences are then held for this run alone.
        const std::optional<std::filesystem::path> reached = FileWalk::ForDatabase(file);
        // Stays null when the file may not be reached or opened; Execute and FoldJournal then do
        // nothing.
        sqlite3* database = nullptr;
        if (!reached)
            Log::Error("The preferences are not written: " + file.string() +
                       " leads through a link or has a second name");
        else if (sqlite3_open_v2(reached->c_str(), &database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                 nullptr) != SQLITE_OK) {
            // SQLite can give back a handle even when the open fails. Its message is read first,
            // then the handle is closed.
            Log::Error("The preferences are not written: " + std::string(sqlite3_errmsg(database)));
            sqlite3_close(std::exchange(database, nullptr));
        }
        m_database.reset(database);
        // In this mode a commit is a plain append to the journal: only a checkpoint waits for the disk.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA wal_autocheckpoint=0");
        // The value column has no declared type, so SQLite keeps an integer, a real or a text just
        // as it was bound.
        Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
        // Execute hands each row of two columns to Remember, which is how this fills the map.
        Execute("SELECT key, value FROM preferences");
    }

    bool Has(const std::string& key) const { return m_values.contains(key); }
    bool Found() const { return m_found; }

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = m_values.find(key);
        // The type must match exactly: after SetInt("a", 3), GetFloat("a", 1) gives 1.
        const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, const Value& value) {
        // An existing entry is left alone here and replaced by the exchange below, which compares
        // the old value with the new one. Setting 5 over 5 runs no statement; setting 5.0f over 5
        // does, since the types differ.
        const auto [entry, isNew] = m_values.try_emplace(key, value);
        if (isNew || std::exchange(entry->second, value) != value)
            Execute("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
    }

    void Delete(const std::string& key) {
        if (m_values.erase(key) > 0)
            Execute("DELETE FROM preferences WHERE key = ?", {key});
    }

    void DeleteAll() {
        m_values.clear();
        Execute("DELETE FROM preferences");
    }

    // The game asks for this after most writes, so it only acts once the journal has grown.
    void FoldJournal() {
        constexpr int kChangesWorthFolding = 500;
        if (!m_database || sqlite3_total_changes(m_database.get()) - m_foldedChanges < kChangesWorthFolding)
            return;
        // The count covers the whole connection, so the mark left here makes the next difference
        // start from 0. With the mark at 800, a total of 1200 does nothing and 1300 folds.
        m_foldedChanges = sqlite3_total_changes(m_database.get());
        sqlite3_wal_checkpoint(m_database.get(), nullptr);
    }

private:
    void Execute(const char* sql, const std::vector<Value>& parameters = {}) {
        if (!m_database)
            return;
        // One result code carries the whole run: a failed prepare or bind skips the steps, and
        // anything but SQLITE_DONE at the end is logged, not thrown.
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr);
        for (int i = 0; result == SQLITE_OK && i < std::ssize(parameters); ++i)
            result = BindParameter(statement, i + 1, parameters[i]);
        while ((result == SQLITE_OK || result == SQLITE_ROW) && (result = sqlite3_step(statement)) == SQLITE_ROW)
            if (sqlite3_column_count(statement) == 2)
                Remember(statement);
        if (result != SQLITE_DONE)
            Log::Error(std::string("Preferences: ") + sqlite3_errmsg(m_database.get()));
        // Reached on failure too; finalizing the null statement of a failed prepare does nothing.
        sqlite3_finalize(statement);
    }

    static int BindParameter(sqlite3_stmt* statement, int index, const Value& value) {
        // SQLITE_STATIC means that the text is not copied. It lives in the caller's parameters,
        // which outlast the statement.
        if (const auto* text = std::get_if<std::string>(&value))
            return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        if (const auto* number = std::get_if<float>(&value))
            return sqlite3_bind_double(statement, index, *number);
        return sqlite3_bind_int(statement, index, std::get<int>(value));
    }

    void Remember(sqlite3_stmt* row) {
        const auto text = [&](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
        };
        Value& value = m_values[text(0)];
        // The type is asked before the value is read as text, because that reading may convert it.
        // Null and blob values end up as strings.
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: value = sqlite3_column_int(row, 1); break;
        case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row, 1)); break;
        default: value = text(1);
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_database{nullptr, sqlite3_close};
    std::unordered_map<std::string, Value> m_values;
    int m_foldedChanges = 0;
    bool m_found = false;
};

std::optional<PreferenceStore> g_preferences;
Preferences::WriteWatch g_watch = nullptr;

void Watch(const std::string& key, Preferences::Change change = Preferences::Change::Write) {
    if (g_watch)
        g_watch(key, change);
}

// Even a plain read opens the store, and may so create the file.
PreferenceStore& Store() {
    return g_preferences ? *g_preferences : g_preferences.emplace();
}

} // namespace

namespace Preferences {

bool HasKey(const std::string& key) {
    return Store().Has(key);
}
int GetInt(const std::string& key, int fallback) {
    return Store().Get(key, fallback);
}
float GetFloat(const std::string& key, float fallback) {
    return Store().Get(key, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback) {
    return Store().Get(key, fallback);
}
void SetInt(const std::string& key, int value) {
    // The watch comes before the store in each of these changes, so a watch that throws keeps the
    // change from being made.
    Watch(key);
    Store().Set(key, value);
}
void SetFloat(const std::string& key, float value) {
    Watch(key);
    Store().Set(key, value);
}
void SetString(const std::string& key, const std::string& value) {
    Watch(key);
    Store().Set(key, value);
}
void DeleteKey(const std::string& key) {
    Watch(key, Change::Delete);
    Store().Delete(key);
}
void DeleteAll() {
    Watch({}, Change::DeleteAll);
    // The destructor tells the watch on each way out, also when the deletion throws. It is set up
    // after the first call, so a watch that throws there hears nothing more.
    struct Done {
        Done() = default;
        Done(const Done&) = delete;
        Done& operator=(const Done&) = delete;
        ~Done() { Watch({}, Change::DeletedAll); }
    } const done;
    Store().DeleteAll();
}
WriteWatch WatchWrites(WriteWatch watch) {
    return std::exchange(g_watch, watch);
}
void Save() {
    Store().FoldJournal();
}
void Close() {
    g_preferences.reset();
}
bool FoundAtOpen() {
    return Store().Found();
}

} // namespace Preferences
