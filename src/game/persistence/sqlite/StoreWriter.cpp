/*
 * Carries queued texts through a chain of maps that share one mutex and one condition variable:
 * `_waiting`, `_unchecked`, `_uncopied`, and last the prints in `_copied`. The writer thread runs
 * the transactions of both databases, and the checker thread moves rows from `_unchecked` to
 * `_uncopied`. Each stage swaps its whole map out under the lock, works with the lock released,
 * and takes it again to hand on the result, so queuing never waits for a transaction.
 */
#include "game/persistence/sqlite/StoreWriter.h"

namespace {

// Enough to answer any wait: a caller waits for the batch that it has just queued.
constexpr size_t kFailuresKept = 64;

} // namespace

// `_thread` starts inside the initialiser list, so it must stay declared after the lock, the maps
// and the flags that `Run` uses at once.
StoreWriter::StoreWriter(Shared<SqliteDatabase> database, std::string tableName, RowMaker rowOf,
                         Shared<SqliteDatabase> copy, RowCheck reads)
    : _database(std::move(database)),
      _copy(std::move(copy)),
      _tableName(std::move(tableName)),
      _rowOf(std::move(rowOf)),
      _reads(std::move(reads)),
      _thread([this] { Run(); }) {
    if (_copy)
        _checker = std::thread([this] { RunChecks(); });
}

// The writer is joined first because it may still need the checker: it stays until `_unchecked`
// and `_uncopied` are drained. Setting `_written` before that join could end the checker while
// rows are still to come.
StoreWriter::~StoreWriter() {
    {
        const std::scoped_lock hold(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
    {
        const std::scoped_lock hold(_lock);
        _written = true;
    }
    _changed.notify_all();
    if (_checker.joinable())
        _checker.join();
}

uint64_t StoreWriter::Queue(std::vector<Change> changes) {
    uint64_t batch = 0;
    {
        const std::scoped_lock hold(_lock);
        for (auto& [fileId, text] : changes)
            _waiting.Set(fileId, std::move(text));
        batch = ++_queued;
    }
    _changed.notify_all();
    return batch;
}

uint64_t StoreWriter::Queued() const {
    const std::scoped_lock hold(_lock);
    return _queued;
}

uint64_t StoreWriter::Done() const {
    const std::scoped_lock hold(_lock);
    return _done;
}

// Batch 0 returns true at once, since failed ranges start at 1.
bool StoreWriter::Wait(uint64_t batch) {
    std::unique_lock hold(_lock);
    _changed.wait(hold, [&] { return _done >= batch; });
    return !FailedLocked(batch);
}

bool StoreWriter::Failed(uint64_t batch) const {
    const std::scoped_lock hold(_lock);
    return FailedLocked(batch);
}

// The caller holds `_lock`, which is not recursive. Both ends of a range count: if batches 5 to 7
// were merged and failed, 6 has failed too.
bool StoreWriter::FailedLocked(uint64_t batch) const {
    return Lists::Any(_failed, [&](const auto& lost) { return lost.first <= batch && batch <= lost.second; });
}

std::optional<uint64_t> StoreWriter::TakeFailure() {
    const std::scoped_lock hold(_lock);
    return std::exchange(_untakenFailure, std::nullopt);
}

void StoreWriter::WaitForCopy() {
    std::unique_lock hold(_lock);
    _changed.wait(hold, [&] {
        // Work changes stage within one hold of the lock, so at least one of these terms is false
        // while a row is on its way.
        return _done >= _queued && _unchecked.IsEmpty() && !_checking && _uncopied.IsEmpty() && !_copying;
    });
}

void StoreWriter::ForgetCopied() {
    const std::scoped_lock hold(_lock);
    _copied.clear();
}

StoreWriter::RowPrint StoreWriter::PrintOf(const SqliteRow& row) {
    // The stored text is taken to be the row's last column.
    const auto* text = row.size() > 1 ? std::get_if<std::string>(&row.back().value) : nullptr;
    if (!text)
        return std::nullopt;
    return std::pair(text->size(), std::hash<std::string>()(*text));
}

void StoreWriter::Run() {
    std::unique_lock hold(_lock);
    while (true) {
        const auto copyWaits = [&] { return !_unchecked.IsEmpty() || _checking || !_uncopied.IsEmpty(); };
        _changed.wait(hold, [&] { return (_stopping && !copyWaits()) || !_waiting.IsEmpty() || !_uncopied.IsEmpty(); });
        // Waiting batches go before the copy, which gets its turn only when `_waiting` is empty.
        if (_waiting.IsEmpty() && !_uncopied.IsEmpty()) {
            WriteCopy(hold);
            continue;
        }
        if (_waiting.IsEmpty())
            return;
        OrderedMap<std::string, FileText> changes = std::exchange(_waiting, {});
        // Read in the same hold as the swap, so the range is exactly the batches merged: with
        // `_done` 4 and `_queued` 7, it is 5 to 7.
        const uint64_t first = _done + 1;
        const uint64_t last = _queued;
        hold.unlock();
        std::vector<SqliteRow> rows;
        const bool written = Write(changes, rows);
        hold.lock();
        if (written && _copy) {
            // `Write` makes the rows in the order of `changes`, so counting along pairs each row
            // with its file.
            size_t made = 0;
            for (auto& [fileId, file] : changes)
                _unchecked[fileId].push_back({std::move(rows[made++]), std::move(file)});
        }
        if (!written) {
            _failed.emplace_back(first, last);
            if (_failed.size() > kFailuresKept)
                _failed.pop_front();
            if (!_untakenFailure)
                _untakenFailure = last;
        }
        // Moves on after a failure too, or `Wait` would never return. The failed texts are not
        // queued again.
        _done = last;
        _changed.notify_all();
    }
}

void StoreWriter::RunChecks() {
    std::unique_lock hold(_lock);
    while (true) {
        _changed.wait(hold, [&] { return _written || !_unchecked.IsEmpty(); });
        if (_unchecked.IsEmpty())
            return;
        OrderedMap<std::string, std::vector<Generation>> generations = std::exchange(_unchecked, {});
        _checking = true;
        // Prints are copied out under the lock, because the writer thread changes `_copied` while
        // the checks run.
        std::unordered_map<std::string, RowPrint> held;
        for (const auto& [fileId, rows] : generations)
            if (const auto found = _copied.find(fileId); found != _copied.end())
                held.emplace(fileId, found->second);
        hold.unlock();
        std::vector<Checked> checked;
        for (auto& [fileId, rows] : generations) {
            const auto found = held.find(fileId);
            // Two empty prints are equal, so deleting a file whose deletion the copy already holds
            // is skipped as well.
            if (found != held.end() && found->second == PrintOf(rows.back().row))
                continue;
            if (std::optional<SqliteRow> copied = CopyOf(rows)) {
                const RowPrint print = PrintOf(*copied);
                checked.push_back({std::move(*copied), print});
            }
        }
        hold.lock();
        for (Checked& row : checked) {
            // The key is read before the row is moved from.
            const std::string fileId = row.row.front().GetStringValue();
            _uncopied.Set(fileId, std::move(row));
        }
        _checking = false;
        _changed.notify_all();
    }
}

// A copy that fails is only logged: the store itself holds the rows.
void StoreWriter::WriteCopy(std::unique_lock<std::mutex>& hold) {
    OrderedMap<std::string, Checked> rows = std::exchange(_uncopied, {});
    _copying = true;
    hold.unlock();
    std::vector<SqliteRow> changes;
    changes.reserve(rows.size());
    // Only the row is moved out; the key and the print stay for the loop below.
    for (auto& [fileId, row] : rows)
        changes.push_back(std::move(row.row));
    // Zero rows changed is still a success; only -1 is a failure.
    const bool written = _copy->ChangeRowsInTable(_tableName, changes) >= 0;
    hold.lock();
    // A row counts as held once its transaction has committed, so that a check while it is being written takes the
    // row again. What a failed transaction left in the copy is not known: the next save of these files writes them.
    for (const auto& [fileId, row] : rows)
        if (written)
            _copied[fileId] = row.print;
        else
            _copied.erase(fileId);
    _copying = false;
    _changed.notify_all();
}

// A text is checked in place of its row, which is the text enciphered.
std::optional<SqliteRow> StoreWriter::CopyOf(std::vector<Generation>& generations) const {
    // Goes from newest to oldest and stops at the first that reads: of A, B and a damaged C, C is
    // logged, B is returned and A is not looked at. Without `_reads` the newest is taken
    // unchecked.
    for (auto generation = generations.rbegin(); generation != generations.rend(); ++generation) {
        const FileText& file = generation->file;
        // A row of the key alone clears the file.
        if (!_reads || !(file.text || file.unwritten) || _reads(file.unwritten ? file.unwritten->Json() : *file.text))
            return std::move(generation->row);
        Log::Error("The save file " + generation->row.front().GetStringValue() +
                   " was saved damaged: the store's copy keeps the save of it before");
    }
    return std::nullopt;
}

bool StoreWriter::Write(const OrderedMap<std::string, FileText>& changes, std::vector<SqliteRow>& rows) {
    rows.reserve(changes.size());
    bool made = Log::Guard("enciphering the save", [&] {
        for (const auto& [fileId, file] : changes)
            rows.push_back(_rowOf(fileId, file.unwritten ? std::optional(file.unwritten->Json()) : file.text));
    });
    // The database is not touched unless every row was made.
    return made && _database->ChangeRowsInTable(_tableName, rows) >= 0;
}
