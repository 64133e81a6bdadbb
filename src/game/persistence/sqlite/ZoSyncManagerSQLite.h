#pragma once

#include "game/persistence/sync/ZoSyncAction.h"
#include "game/persistence/sync/ZoSyncManager.h"

class SqliteDatabase;
struct SyncCommand;

// The store behind the sync manager: one enciphered row for each save file in an SQLite database. It answers every
// command before it returns.
class ZoSyncManagerSQLite : public ZoSyncManager {
public:
    static constexpr const char* DB_NAME = "md_db";
    static constexpr const char* DB_TABLE_NAME = "storage";
    static constexpr const char* DB_PRIMARY_KEY = "file";
    static constexpr const char* DB_DATA_FIELD = "data";

    // A row that cannot be read is kept apart and reported, and its file is loaded empty. A row without text is
    // skipped.
    void LoadGameState(Action<bool> done) override;
    void LoadNewUserGameState(Action<bool> done) { done(true); }
    void QueryAllData() override;
    void ClearAllData() override;
    bool IsEmpty() const;
    // Closes and deletes the database, for a game that goes on with legacy files.
    void Discard();

    static void DEBUG_QueryPlayerDatabase();
    // Keeps the text of a file that cannot be read in the folder "damaged", before a save replaces it, and reports it.
    static bool KeepDamagedRow(const std::string& fileId, const std::string& rowText);

protected:
    void DoStart() override;
    void DoReconnect() override;
    void ExecuteSyncCommand(const SyncCommand& command, const Answer& answer) override;
    bool DoReplaceAll(const std::vector<ZoKeyValuePair>& files) override;

private:
    using Failure = std::optional<ErrorStatus>;

    Failure Execute(const SyncCommand& command);
    Failure DoActionSave(const SyncCommand& command);
    Failure DoActionClearFile(const SyncCommand& command);
    Failure DoActionSequence(const SyncCommand& command);

    Shared<SqliteDatabase> _database;
};
