#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sync/ZoSyncAction.h"

// Writes the save store's rows on a thread of its own, so that a save costs the frame that makes it only the text of
// its files: enciphering them and SQLite's transaction with its syncs happen here.
//
// Changes are queued in batches. Batches that wait while the thread writes an earlier one are merged, file by file,
// the newer text replacing the older, and the merge is written as one transaction: a kill at any instant leaves the
// rows of the last batch written and never a part of one. Each batch gets a number, in the order queued.
//
// With a second database, the rows written are copied there too, once the batch is done and nothing else waits, one
// transaction for all the batches since the last copy: a copy of the store at most a few saves behind it, which a
// damaged row or file is restored from. Each row is checked first, on a thread of its own: of the generations of a file
// written since the last check, the copy takes the newest that reads as the file would at a start, so that for each
// file it holds the last generation that did, and one saved damaged leaves the one before it there. A newest row that
// is the one the copy holds already is neither checked nor written again: a camp saved unchanged costs the copy
// nothing. The checks and the copy's writes count in no wait for a batch.
class StoreWriter {
public:
    // A file's new text, or none to delete its row. A text that is still being written behind play stands in its
    // place, and is waited for before the transaction that holds it.
    struct FileText {
        std::optional<std::string> text;
        Shared<const SyncText> unwritten;
    };
    using Change = std::pair<std::string, FileText>;

    // Turns a file's id and text into its row, on the writer's thread; a row of the key alone deletes the file.
    using RowMaker = std::function<SqliteRow(const std::string& fileId, const std::optional<std::string>& text)>;
    // Whether the row of a file's text reads as that file would at a start, on the thread of the checks.
    using RowCheck = std::function<bool(const std::string& text)>;

    StoreWriter(Shared<SqliteDatabase> database, std::string tableName, RowMaker rowOf,
                Shared<SqliteDatabase> copy = nullptr, RowCheck reads = nullptr);
    // Writes whatever is queued, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues a batch and gives its number.
    uint64_t Queue(std::vector<Change> changes);
    // The number of the last batch queued; 0 before any.
    uint64_t Queued() const;
    // The number of the last batch written or failed.
    uint64_t Done() const;
    // Waits until that batch is written or has failed, and tells whether it was written.
    bool Wait(uint64_t batch);
    // Whether a batch that is done failed, without waiting.
    bool Failed(uint64_t batch) const;
    // Waits for every batch queued so far.
    bool WaitAll() { return Wait(Queued()); }
    // The first failure not yet taken, with the number of the last batch that it lost.
    std::optional<uint64_t> TakeFailure();
    // Waits until the copy holds every batch written, before another hand uses the copy's database.
    void WaitForCopy();
    // Tells that another hand has replaced the copy's rows, so that none of them is known to be held.
    void ForgetCopied();

private:
    void Run();
    void RunChecks();
    bool Write(const OrderedMap<std::string, FileText>& changes, std::vector<SqliteRow>& rows);
    void WriteCopy(std::unique_lock<std::mutex>& hold);
    // A file's row as written, with the text it was made from.
    struct Generation {
        SqliteRow row;
        FileText file;
    };
    // Tells one row from another without keeping its text, which for a camp takes megabytes: its length and a 64-bit
    // hash of its stored text, or none for a row that deletes the file.
    using RowPrint = std::optional<std::pair<size_t, size_t>>;
    static RowPrint PrintOf(const SqliteRow& row);
    // A row checked for the copy, with its print.
    struct Checked {
        SqliteRow row;
        RowPrint print;
    };

    // Of a file's generations, oldest first, the row that the copy is to take; none to keep the copy's own.
    std::optional<SqliteRow> CopyOf(std::vector<Generation>& generations) const;
    bool FailedLocked(uint64_t batch) const;

    Shared<SqliteDatabase> _database;
    Shared<SqliteDatabase> _copy;
    const std::string _tableName;
    const RowMaker _rowOf;
    const RowCheck _reads;
    mutable std::mutex _lock;
    std::condition_variable _changed;
    OrderedMap<std::string, FileText> _waiting;
    // Rows written to the store and not yet checked, by file, oldest first.
    OrderedMap<std::string, std::vector<Generation>> _unchecked;
    bool _checking = false;
    // Rows checked and not yet written to the copy, by file.
    OrderedMap<std::string, Checked> _uncopied;
    // The prints of the rows that the copy holds, by file, as far as this writer has written them.
    std::unordered_map<std::string, RowPrint> _copied;
    bool _copying = false;
    // Set once the writer's thread has ended, which ends the checks.
    bool _written = false;
    uint64_t _queued = 0;
    uint64_t _done = 0;
    // The first and last batch of each write that failed, oldest first.
    std::deque<std::pair<uint64_t, uint64_t>> _failed;
    std::optional<uint64_t> _untakenFailure;
    bool _stopping = false;
    std::thread _thread;
    std::thread _checker;
};
