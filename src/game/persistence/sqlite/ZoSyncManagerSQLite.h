#pragma once

#include "game/persistence/sync/ZoSyncAction.h"
#include "game/persistence/sync/ZoSyncManager.h"

class SqliteDatabase;
class StoreWriter;
struct SyncCommand;

// The store behind the sync manager: one enciphered row for each save file in an SQLite database. It answers every
// command before it returns, once it has checked it; the rows are enciphered and written behind, on the thread of a
// `StoreWriter`, one transaction for all the commands that wait. A write that fails stops the store on the next
// frame, as a failed command does. Whatever reads or replaces the database first waits for the writer.
class ZoSyncManagerSQLite : public ZoSyncManager {
public:
    ZoSyncManagerSQLite();
    ~ZoSyncManagerSQLite() override;

    static constexpr const char* DB_NAME = "md_db";
    // A copy of the rows, a few saves behind at most, kept in a file of its own so that a file that is damaged,
    // emptied or removed leaves the other.
    static constexpr const char* DB_COPY_NAME = "md_db_copy";
    static constexpr const char* DB_TABLE_NAME = "storage";
    static constexpr const char* DB_PRIMARY_KEY = "file";
    static constexpr const char* DB_DATA_FIELD = "data";
    // Beside each row, the check of the text that it was made from (`RowDigest`), by which a row whose bytes changed
    // is found though it still deciphers. A row written before it has none, and reads as it did.
    static constexpr const char* DB_DIGEST_FIELD = "digest";
    static std::string RowDigest(std::string_view text);

    // A row that cannot be read is kept apart and reported, and its file is loaded from the copy, or empty when the
    // copy has none that can be read. A store that was damaged, emptied or removed takes every file of the copy that it
    // lacks. A row without text is skipped.
    void LoadGameState(Action<bool> done) override;
    void LoadNewUserGameState(Action<bool> done) { done(true); }
    void QueryAllData() override;
    void ClearAllData() override;
    bool IsEmpty() const;
    // Closes and deletes the database, for a game that goes on with legacy files.
    void Discard();

    bool AwaitWrites() override;
    void AfterWritten(Action<> action) override;

    // Whether this device held a game in the store, whether the store can be opened or not: its file, or where no
    // legacy files hold the game, the mirror of the balances or a copy that holds rows says so.
    static bool HeldAGame();
    static void DEBUG_QueryPlayerDatabase();
    // Keeps the text of a file that cannot be read in the folder "damaged", before a save replaces it, and reports it;
    // the loss is noted unless the file was restored from elsewhere.
    static bool KeepDamagedRow(const std::string& fileId, const std::string& rowText, bool restored = false);
    // Where that text is kept.
    static Files::Path DamagedRowPath(const std::string& fileId, const std::string& rowText);

protected:
    void DoStart() override;
    void DoReconnect() override;
    void ExecuteSyncCommand(const SyncCommand& command, const Answer& answer) override;
    bool DoReplaceAll(const std::vector<ZoKeyValuePair>& files) override;
    void Poll() override;

private:
    using Failure = std::optional<ErrorStatus>;

    Failure Execute(const SyncCommand& command);
    Failure DoActionSave(const SyncCommand& command);
    Failure DoActionClearFile(const SyncCommand& command);
    Failure DoActionSequence(const SyncCommand& command);
    // Opens the writer of the database, after it is opened.
    void StartWriter();
    // Waits for the writer and closes it, before the database is used here.
    void StopWriter();
    // Runs the actions whose writes are done, and reports a failed write.
    void TakeWritten();

    Shared<SqliteDatabase> _database;
    Shared<SqliteDatabase> _copy;
    std::unique_ptr<StoreWriter> _writer;
    // The file was damaged, emptied or removed since the last start.
    bool _storeLost = false;
    // ... by holding an earlier save than its copy or the balance mirror, whose number this is: the files that the copy
    // holds later are taken from it.
    std::optional<int64_t> _newerStamp;
    // ... and the copy is the newer of the two, not only the mirror: else the store's files are later than the copy's.
    bool _copyNewer = false;
    // ... and every row of it was read back, as from a file that could be read but not written.
    bool _storeReadWhole = false;
    // The files were deleted on purpose, and the next start finds none.
    bool _discarded = false;
    // Actions waiting for a batch of the writer, in the order of their batches.
    std::deque<std::pair<uint64_t, Action<>>> _afterWritten;
};
