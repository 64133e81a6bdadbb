#pragma once

#include "base/Format.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/UEncryptionUtil.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "platform/DesktopSdk.h"

#include <sqlite3.h>

// The text of a file's row in the save store as the disk holds it now, as a start after a kill now would read it:
// what is still being written behind play is not in it. Empty for a row that is not there.
inline std::string RowOnDiskNow(const std::string& fileId) {
    sqlite3* connection = nullptr;
    sqlite3_open(SqliteUtilities::GetPathToDatabaseFile("md_db").c_str(), &connection);
    // The store's writer may be in a transaction of its own.
    sqlite3_busy_timeout(connection, 5000);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(connection,
                       Format("SELECT {0} FROM {1} WHERE {2} = ?", ZoSyncManagerSQLite::DB_DATA_FIELD,
                              ZoSyncManagerSQLite::DB_TABLE_NAME, ZoSyncManagerSQLite::DB_PRIMARY_KEY)
                           .c_str(),
                       -1, &read, nullptr);
    sqlite3_bind_text(read, 1, fileId.c_str(), -1, SQLITE_TRANSIENT);
    std::string text;
    if (sqlite3_step(read) == SQLITE_ROW)
        text = UEncryptionUtil::Decrypt(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    sqlite3_finalize(read);
    sqlite3_close(connection);
    return text;
}

// A small value of the set (`CampKeys`) in the text of its row; none for a key that the row lacks or holds deleted.
inline std::optional<std::string> SmallValueIn(const std::string& row, const std::string& key) {
    const std::optional<Json> values = Json::TryParse(row);
    if (!values || !values->IsObject() || !values->Has(key) || (*values)[key].IsNull())
        return std::nullopt;
    return (*values)[key].ToString();
}

// While it lives, passes every call of the game on to the desktop's native side and, each time a server function is
// called (or, with a method given, each time that native method is called with the name as its first argument, such
// as "updateFirestore" with a document's collection), takes the row of a file as the disk holds it at that moment.
class DiskAtCall : public NativeBridge {
public:
    DiskAtCall(Platform::DesktopSdk& sdk, std::string function, std::string fileId, std::string method)
        : m_sdk(sdk), m_function(std::move(function)), m_fileId(std::move(fileId)), m_method(std::move(method)) {}

    // Puts a bridge in place of the desktop's own for as long as it lives.
    static std::shared_ptr<DiskAtCall> Install(Platform::DesktopSdk& sdk, std::string function, std::string fileId,
                                               std::string method = "cloudfunction") {
        const auto bridge = std::shared_ptr<DiskAtCall>(
            new DiskAtCall(sdk, std::move(function), std::move(fileId), std::move(method)), [&sdk](DiskAtCall* ended) {
                NativeBridge::Install(std::shared_ptr<NativeBridge>(&sdk, [](NativeBridge*) {}));
                delete ended;
            });
        NativeBridge::Install(std::shared_ptr<NativeBridge>(bridge.get(), [](NativeBridge*) {}));
        return bridge;
    }

    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (method == m_method && !arguments.empty() && arguments[0].ToString() == m_function)
            rows.push_back(RowOnDiskNow(m_fileId));
        return m_sdk.Call(method, arguments);
    }
    void Update() override { m_sdk.Update(); }

    // The file's row on disk at each call of the function.
    std::vector<std::string> rows;

private:
    Platform::DesktopSdk& m_sdk;
    std::string m_function;
    std::string m_fileId;
    std::string m_method;
};
