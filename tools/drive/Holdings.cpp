#include "Holdings.h"

#include "base/Format.h"
#include "engine/app/NativeBridge.h"
#include "engine/app/Preferences.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "platform/DesktopSdk.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

std::string Quoted(const std::string& text) {
    return Json(text).Dump();
}

// The rows of an SQLite file's tables, read without writing to it: every row of each table, or with `who` only the
// rows in which some column holds that text. Each table is "FILE/TABLE": [[column values as text or null], ...],
// sorted.
void AddTables(std::string& out, const Files::Path& file, const std::string& name, const std::string& who,
               bool& first) {
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + "?mode=ro";
    if (!Files::Exists(file) ||
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return;
    }
    sqlite3_busy_timeout(database, 5000);
    const auto rows = [&](const std::string& sql, const std::vector<std::string>& parameters) {
        std::vector<std::vector<std::optional<std::string>>> found;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return found;
        for (size_t i = 0; i < parameters.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = found.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.push_back(text ? std::optional<std::string>(text) : std::nullopt);
            }
        }
        sqlite3_finalize(statement);
        return found;
    };
    // One read transaction, so that the tables are taken as they stood at one moment.
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& table : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                  "ORDER BY name",
                                  {})) {
        const std::string tableName = *table[0];
        std::vector<std::string> columns;
        for (const auto& column : rows(Format("SELECT name FROM pragma_table_info('{0}')", tableName), {}))
            columns.push_back(Format("\"{0}\"", *column[0]));
        if (columns.empty())
            continue;
        std::string sql = Format("SELECT * FROM \"{0}\"", tableName);
        if (!who.empty()) {
            std::vector<std::string> tests;
            for (const std::string& column : columns)
                tests.push_back(Format("instr(CAST({0} AS TEXT), ?1) > 0", column));
            sql += " WHERE " + Text::Join(" OR ", tests);
        }
        sql += " ORDER BY " + Text::Join(", ", columns);
        const auto found = rows(sql, who.empty() ? std::vector<std::string>() : std::vector<std::string>{who});
        if (found.empty())
            continue;
        out += Format("{0}{1}:[", first ? "" : ",", Quoted(name + "/" + tableName));
        first = false;
        for (size_t r = 0; r < found.size(); ++r) {
            out += r ? ",[" : "[";
            for (size_t c = 0; c < found[r].size(); ++c)
                out += (c ? "," : "") + (found[r][c] ? Quoted(*found[r][c]) : std::string("null"));
            out += "]";
        }
        out += "]";
    }
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

// The player's id at the stand-in server, as the device knows it.
std::string PlayerId(const Files::Path& deviceFile) {
    sqlite3* database = nullptr;
    std::string id;
    const std::string uri = "file:" + deviceFile.string() + "?mode=ro";
    if (Files::Exists(deviceFile) &&
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(database, 5000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT account FROM identity", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            id = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return id;
}

// The other parties' records of the player: every table of the device's file (the store's orders, the key/value
// store with the ledger of orders), every row of the preferences (the settings database's backing store among them),
// and every row of the stand-in server's that names the player.
std::string DescribeParties(const Session& session) {
    std::string out = "{";
    bool first = true;
    const Files::Path device = session.DataFolder() / "device.db";
    AddTables(out, device, "device.db", "", first);
    AddTables(out, session.DataFolder() / "preferences.db", "preferences.db", "", first);
    if (const std::string player = PlayerId(device); !player.empty())
        AddTables(out, session.BackendFile(), "backend.db", player, first);
    return out + "}";
}

// A read-only connection that tells when another has written to the file, or null.
sqlite3* Watch(const Files::Path& file) {
    sqlite3* database = nullptr;
    const std::string uri = "file:" + file.string() + "?mode=ro";
    if (!Files::Exists(file) ||
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, 5000);
    return database;
}

// The count that SQLite moves on whenever another connection commits to the file.
int64_t DataVersion(sqlite3* database) {
    if (!database)
        return -1;
    sqlite3_stmt* statement = nullptr;
    int64_t version = -1;
    if (sqlite3_prepare_v2(database, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

// The native side as the game calls it, with a step after each call and each frame's poll: the stand-in server writes
// what it is asked within the call, and what its clock brings in the poll.
class WatchedBridge final : public NativeBridge {
public:
    WatchedBridge(NativeBridge& inner, std::function<void()> before, std::function<void()> after)
        : m_inner(inner), m_before(std::move(before)), m_after(std::move(after)) {}
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        // The calls that may write what the server or the store holds of the player.
        static const std::set<std::string> kWriting{"changeSku",
                                                    "cloudfunction",
                                                    "consumePurchase",
                                                    "deleteFirebaseDatabasePath",
                                                    "deleteFirestore",
                                                    "getPaymentData",
                                                    "getPaymentDataAsyn",
                                                    "getPaymentDatas",
                                                    "getPaymentDatasAsyn",
                                                    "listen",
                                                    "pay",
                                                    "query",
                                                    "readFirestore",
                                                    "sendChat",
                                                    "setFirestore",
                                                    "setSignInProvider",
                                                    "signIn",
                                                    "signInWith",
                                                    "signInWithEmailAndPassword",
                                                    "signInWithFacebook",
                                                    "signInWithPlayGames",
                                                    "signOutFirestore",
                                                    "snapshotFirestore",
                                                    "unlinkProvider",
                                                    "updateFirestore",
                                                    "vorivFirestore"};
        // And every write of the key/value store: a kill within one, after its commit and before the record that
        // follows it, would leave what no record holds.
        const bool writesTheStore = method.starts_with("mmSet") || method.starts_with("mmRemoveKey") ||
                                    method == "mmClearAll" || method == "mmWriteTogether";
        if (kWriting.contains(method) || writesTheStore)
            m_before();
        Json result = m_inner.Call(method, arguments);
        m_after();
        return result;
    }
    void Update() override {
        m_inner.Update();
        m_after();
    }

private:
    NativeBridge& m_inner;
    std::function<void()> m_before;
    std::function<void()> m_after;
};

std::string TextOf(const Shared<IBinarySerialization>& record) {
    if (record.As<ClearedFile>())
        return "null";
    const Shared<ISyncObject> syncRecord = record.As<ISyncObject>();
    return syncRecord ? syncRecord->ExportJson() : "null";
}

// The recorder told of each change of the preferences, and the watch that it replaced, which it calls in turn.
HoldingsRecorder* g_preferencesRecorder = nullptr;
Preferences::WriteWatch g_gameWatch = nullptr;

} // namespace

void HoldingsRecorder::BeforePreferencesChange(const std::string& key, Preferences::Change change) {
    if (g_preferencesRecorder && change != Preferences::Change::DeletedAll)
        g_preferencesRecorder->BeforePreferencesWrite();
    if (g_gameWatch)
        g_gameWatch(key, change);
}

std::string DescribeHoldings(const Session& session, const SaveFiles* writing, bool parties, bool inStep) {
    std::string out = "{\"clock\":" + Quoted(session.Now().ToString("o")) + ",\"stamp\":" + ToText(SaveSet::Stamp()) +
                      (writing ? ",\"wrote\":true" : "") + (writing && inStep ? ",\"writing\":true" : "") +
                      ",\"files\":{";
    SaveFiles set = SaveSet::Peek();
    // What a write gives the store: the set's files in the place of those of the look, the others in the place of the
    // store's.
    SaveFiles written;
    if (writing) {
        for (const auto& [fileId, record] : *writing) {
            if (set.ContainsKey(fileId) || SaveSet::Contains(fileId))
                set.Set(fileId, record);
            else
                written.Set(fileId, record);
        }
    }
    bool first = true;
    for (const auto& [fileId, record] : set) {
        if (fileId == CampKeys::STAMP_FILE)
            continue;
        out += Format("{0}{1}:{2}", first ? "" : ",", Quoted(fileId), TextOf(record));
        first = false;
    }
    // What the store holds of the files that this save would not write: the levels not being played, the lists that
    // wait for an area that is not loaded, and every file while the set is not live.
    out += "},\"stored\":{";
    first = true;
    const Ref<ZoSyncManager> store = ZoSyncManager::Instance();
    std::vector<std::string> storedIds = store ? store->GetFilenames() : std::vector<std::string>();
    for (const auto& [fileId, record] : written)
        Lists::AddUnique(storedIds, fileId);
    for (const std::string& fileId : storedIds) {
        if (set.ContainsKey(fileId) || fileId == CampKeys::STAMP_FILE)
            continue;
        const std::string text = written.ContainsKey(fileId)       ? TextOf(written.Get(fileId))
                                 : store->GameStateHasData(fileId) ? store->GameStateFile(fileId).Json()
                                                                   : std::string("null");
        out += Format("{0}{1}:{2}", first ? "" : ",", Quoted(fileId), text);
        first = false;
    }
    // The number of the save that the store holds, beside the number of the last save that this game made.
    out += "},\"stamp_stored\":";
    out += store && store->GameStateHasData(CampKeys::STAMP_FILE) ? store->GameStateFile(CampKeys::STAMP_FILE).Json()
                                                                  : std::string("null");
    out += ",\"mirror\":{";
    first = true;
    for (const char* key :
         {"play_base_emblems", "play_base_stone", "play_base_premium", "play_base_energy", "play_base_set"}) {
        if (MMUtils::HasKey(key)) {
            out += Format("{0}{1}:{2}", first ? "" : ",", Quoted(key), Quoted(MMUtils::GetString(key)));
            first = false;
        }
    }
    return out + "},\"parties\":" + (parties ? DescribeParties(session) : std::string("null")) + "}";
}

HoldingsRecorder::~HoldingsRecorder() {
    if (m_clock >= 0) {
        m_session.AfterEachFrame({});
        SaveSet::OnWriting.Clear();
        close(m_clock);
    }
    if (g_preferencesRecorder == this) {
        Preferences::WatchWrites(g_gameWatch);
        g_preferencesRecorder = nullptr;
        g_gameWatch = nullptr;
    }
    if (m_watchesCalls)
        NativeBridge::Install(std::shared_ptr<NativeBridge>(&m_session.Sdk(), [](NativeBridge*) {}));
    sqlite3_close(m_backend);
    sqlite3_close(m_device);
    sqlite3_close(m_preferences);
}

void HoldingsRecorder::Start(const Files::Path& folder, const std::set<std::string>& pressed) {
    m_folder = folder;
    m_pressed = &pressed;
    Files::CreateFolder(folder);
    if (m_clock < 0)
        m_clock = open((folder / "clock").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (m_clock < 0)
        throw Error("cannot write " + (folder / "clock").string());
    m_session.AfterEachFrame([this] { AfterFrame(); });
    SaveSet::OnWriting.Clear();
    SaveSet::OnWriting.Add([this](const SaveFiles& files) {
        // The save that requests asked for falls due between the steps of play; another write is made by a step.
        if (!Record(&files, true, !SaveSet::IsWritingWhenDue()).empty() && !SaveSet::IsWritingWhenDue())
            m_wroteInFrame = true;
    });
    if (!std::exchange(m_watchesCalls, true))
        NativeBridge::Install(std::make_shared<WatchedBridge>(
            m_session.Sdk(), [this] { BeforeServerCall(); }, [this] { AfterServerCall(); }));
    if (!g_preferencesRecorder) {
        g_gameWatch = Preferences::WatchWrites(&BeforePreferencesChange);
        g_preferencesRecorder = this;
    }
    Record();
}

void HoldingsRecorder::BeforeServerCall() {
    // Half a grant or a spend is no moment that the player held.
    if (!m_recording && !SaveSet::IsGranting() && m_pending.empty())
        m_pending = Record(nullptr, false);
}

void HoldingsRecorder::BeforePreferencesWrite() {
    // A write of the preferences is on disk once its call returns, with no call after it: the moment before it is kept
    // until the next record, which holds it.
    if (!m_recording && !SaveSet::IsGranting() && m_pending.empty()) {
        m_pending = Record(nullptr, false);
        m_pendingUntilRecord = !m_pending.empty();
    }
}

void HoldingsRecorder::AfterServerCall() {
    if (!m_recording && !SaveSet::IsGranting() && PartiesChanged())
        Record();
    if (!m_recording && !m_pending.empty() && !m_pendingUntilRecord) {
        Files::Delete(m_pending);
        m_pending.clear();
    }
}

bool HoldingsRecorder::PartiesChanged() {
    if (!m_backend)
        m_backend = Watch(m_session.BackendFile());
    if (!m_device)
        m_device = Watch(m_session.DataFolder() / "device.db");
    if (!m_preferences)
        m_preferences = Watch(m_session.DataFolder() / "preferences.db");
    const int64_t backend = DataVersion(m_backend);
    const int64_t device = DataVersion(m_device);
    const int64_t preferences = DataVersion(m_preferences);
    if (backend == m_backendVersion && device == m_deviceVersion && preferences == m_preferencesVersion)
        return false;
    m_backendVersion = backend;
    m_deviceVersion = device;
    m_preferencesVersion = preferences;
    return DescribeParties(m_session) != m_parties;
}

void HoldingsRecorder::AfterFrame() {
    // The clock is rewritten in place, a write and no file made, which a kill leaves whole in the system's cache.
    std::string clock = m_session.Now().ToString("o");
    clock.resize(40, ' ');
    if (pwrite(m_clock, clock.data(), clock.size(), 0) != static_cast<ssize_t>(clock.size()))
        throw Error("cannot write the clock");
    if (std::exchange(m_wroteInFrame, false) || PartiesChanged() ||
        (m_session.Now() - m_lastRecord).TotalSeconds() >= 1)
        Record();
}

Files::Path HoldingsRecorder::Record(const SaveFiles* writing, bool parties, bool inStep) {
    if (std::exchange(m_recording, true))
        return {};
    struct Unset {
        bool& flag;
        ~Unset() { flag = false; }
    } unset{m_recording};
    const Files::Path file = m_folder / Format("held-{0}.json", ToText(m_count++, "D8"));
    std::string pressed = "{\"pressed\":[";
    for (const std::string& path : *m_pressed)
        pressed += (pressed.ends_with("[") ? "" : ",") + Quoted(path);
    if (!Files::WriteAtomic(file,
                            pressed + "]," + DescribeHoldings(m_session, writing, parties, inStep).substr(1) + "\n"))
        throw Error("cannot write " + file.string());
    if (!parties)
        return file;
    if (std::exchange(m_pendingUntilRecord, false)) {
        Files::Delete(m_pending);
        m_pending.clear();
    }
    m_lastRecord = m_session.Now();
    m_parties = DescribeParties(m_session);
    m_kept.emplace_back(m_lastRecord, file);
    while (!m_kept.empty() && (m_lastRecord - m_kept.front().first).TotalSeconds() > kKeptSeconds) {
        Files::Delete(m_kept.front().second);
        m_kept.erase(m_kept.begin());
    }
    return file;
}
