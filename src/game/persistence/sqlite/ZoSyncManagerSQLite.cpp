#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"

#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveDamage.h"
#include "game/persistence/service/ZoLocalSaveManager.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/StoreWriter.h"
#include "game/persistence/sqlite/UEncryptionUtil.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncObject.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"

namespace {

using Store = ZoSyncManagerSQLite;

SqliteSchema StoreSchema(const char* name = Store::DB_NAME) {
    SqliteTable table(Store::DB_TABLE_NAME, Store::DB_PRIMARY_KEY, SqliteFieldType::String);
    table.AddOptionalField(Store::DB_DIGEST_FIELD, SqliteFieldType::String);
    table.AddField(Store::DB_DATA_FIELD, SqliteFieldType::String);
    return {name, {table}};
}

// The copy need not wait for the disk: a power cut that spoils it spoils a copy, and the store holds the rows. A commit
// is then an append to its journal, which costs the writer little beside the store's own syncs.
Shared<SqliteDatabase> OpenCopy() {
    Shared<SqliteDatabase> copy;
    Log::Guard("opening the save store's copy", [&] {
        copy = MakeShared<SqliteDatabase>(StoreSchema(Store::DB_COPY_NAME), DamagedStore::Options{});
        if (const auto& damage = copy->Damage())
            Log::Error(DamagedStore::Describe(SqliteUtilities::GetPathToDatabaseFile(Store::DB_COPY_NAME), *damage));
        copy->Configure("PRAGMA journal_mode = WAL");
        copy->Configure("PRAGMA synchronous = NORMAL");
    });
    return copy;
}

SqliteField FileKey(const std::string& fileId) {
    return {Store::DB_PRIMARY_KEY, SqliteFieldType::String, fileId};
}

// Runs on the writer's thread as well: it reads nothing but its arguments.
SqliteRow RowOfFile(const std::string& fileId, const std::optional<std::string>& text) {
    if (!text)
        return {FileKey(fileId)};
    const bool isObject = text->starts_with('{') && text->ends_with('}');
    // The text last: the writer tells one row from another by it.
    SqliteRow row{FileKey(fileId),
                  {Store::DB_DIGEST_FIELD, SqliteFieldType::String, Store::RowDigest(*text)},
                  {Store::DB_DATA_FIELD, SqliteFieldType::String}};
    // The enciphered text is moved in, not copied: a camp's row takes megabytes.
    if (isObject)
        row.back().value = UEncryptionUtil::Encrypt(*text);
    else
        row.back().value = *text;
    return row;
}

SqliteRow RowOfFile(const ZoKeyValuePair& file) {
    return RowOfFile(file.key, file.value);
}

StoreWriter::Change ChangeOf(const ZoKeyValuePair& file, bool clears) {
    if (clears)
        return {file.key, {}};
    return {file.key, {file.unwritten ? std::nullopt : std::optional(file.value), file.unwritten}};
}

// A text written behind play always has entries.
bool IsEmptyText(const ZoKeyValuePair& file) {
    return file.value.empty() && !file.unwritten;
}

// Made at each use, no static: a manager destroyed at exit after this file's statics still reports a failed write.
ZoSyncManager::ErrorStatus WriteFailed() {
    return {"SAVE_FAILED", "failed to save files!"};
}

std::string ColumnText(const SqliteRow& row, const std::string& name) {
    return Lists::Find(row, [&](const SqliteField& field) { return field.name == name; }).GetStringValue();
}

// A row as the store holds it: the file's id, the stored text and the check of the text it was made from, which is
// empty for a row written before rows had one.
struct StoredRow {
    std::string key;
    std::string value;
    std::string digest;
};

std::vector<StoredRow> ReadStoredRows(SqliteDatabase& database) {
    return Lists::Select(
        database.QueryTable({Store::DB_TABLE_NAME}).value_or(SqliteQueryResult()).rows, [](const SqliteRow& row) {
            return StoredRow{ColumnText(row, Store::DB_PRIMARY_KEY), ColumnText(row, Store::DB_DATA_FIELD),
                             ColumnText(row, Store::DB_DIGEST_FIELD)};
        });
}

// Base64 has no braces, which tells a row of plain JSON from an enciphered one. None for a row that is neither, and for
// one whose text is not the one its check was made from: RC4 deciphers changed bytes into a changed text, never into
// nothing.
std::optional<std::string> RowJson(const StoredRow& row) {
    std::optional<std::string> json;
    if (row.value.starts_with('{') || row.value.ends_with('}'))
        json = row.value;
    else
        try {
            json = UEncryptionUtil::Decrypt(row.value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    if (!row.digest.empty() && row.digest != Store::RowDigest(*json))
        return std::nullopt;
    return json;
}

// Whether the data folder holds files of the version before the store, which hold a game that no store was made for.
bool HoldsLegacyFiles() {
    // A path's extension is told with its dot.
    return !Files::List(Application::DataFolder(), std::string(".") + ZoLocalSaveManager::EXTENSION).empty();
}

// SQLite takes a file of no bytes, or none, for a new database. The mirror of the balances, or a copy that holds rows,
// tells that it once held a game; legacy files without a database are a game of an older version.
std::optional<std::string> LossOfTheFile(SqliteDatabase* copy) {
    const Files::Path file = SqliteUtilities::GetPathToDatabaseFile(Store::DB_NAME);
    std::error_code missing;
    // What stands in the file's place is named as it is kept aside.
    const std::filesystem::file_type kind = std::filesystem::symlink_status(file, missing).type();
    if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found)
        return std::nullopt;
    const auto size = std::filesystem::file_size(file, missing);
    if (!missing && size > 0)
        return std::nullopt;
    const bool heldAGame =
        MMHelper::ReadBalanceMirror() != MMHelper::BalanceMirror() || (copy && !ReadStoredRows(*copy).empty());
    if (!heldAGame || (missing && HoldsLegacyFiles()))
        return std::nullopt;
    return missing ? "The save database is missing, though this device held a game"
                   : "The save database is damaged: its file is empty";
}

// The number of the save that a store's rows come from: its file's, or where a save of an older version kept it, among
// the small values. None for a store of a version before the numbers, or whose row of it cannot be read.
std::optional<int64_t> StampOf(SqliteDatabase& database) {
    for (const char* fileId : {CampKeys::STAMP_FILE, CampKeys::FILE}) {
        const std::optional<SqliteQueryResult> found = database.QueryTable(
            {.tableName = Store::DB_TABLE_NAME, .limit = 1, .condition = Format("file = '{0}'", fileId)});
        if (!found || found->rows.empty())
            continue;
        const SqliteRow& row = found->rows.front();
        const std::optional<std::string> json =
            RowJson({fileId, ColumnText(row, Store::DB_DATA_FIELD), ColumnText(row, Store::DB_DIGEST_FIELD)});
        ZoSyncObject file;
        if (json && file.ReadFromJson(*json) && file.ContainsKey(CampKeys::STAMP_KEY))
            return file.GetLong(CampKeys::STAMP_KEY);
    }
    return std::nullopt;
}

// As a start reads the row of a text (`RowOfFile`, `RowJson`): one without text is skipped there, as a file without
// any, and any other is a tree or damaged.
bool RowReads(const std::string& text) {
    return text.empty() || ZoSyncObject::IsTreeText(text);
}

void DEBUG_PrintRow(const StoredRow& row) {
    if (row.key.empty() || row.value.empty())
        Log::Error("Found empty data in database??");
    else
        Log::Warning(Format("   [{0}] {1}", row.key, row.value));
}

} // namespace

ZoSyncManagerSQLite::ZoSyncManagerSQLite() = default;

ZoSyncManagerSQLite::~ZoSyncManagerSQLite() {
    StopWriter();
}

void ZoSyncManagerSQLite::StartWriter() {
    StopWriter();
    _writer = std::make_unique<StoreWriter>(
        _database, DB_TABLE_NAME,
        [](const std::string& fileId, const std::optional<std::string>& text) { return RowOfFile(fileId, text); },
        _copy, RowReads);
}

void ZoSyncManagerSQLite::StopWriter() {
    if (!_writer)
        return;
    _writer->WaitAll();
    TakeWritten();
    _writer.reset();
    _afterWritten.clear();
}

bool ZoSyncManagerSQLite::AwaitWrites() {
    if (_writer)
        _writer->WaitAll();
    TakeWritten();
    return IsConnected();
}

void ZoSyncManagerSQLite::AfterWritten(Action<> action) {
    if (!_writer)
        return action();
    const uint64_t batch = _writer->Queued();
    // The writer may be through with the batch already, and it may have failed: then nothing follows it.
    if (_writer->Done() < batch)
        _afterWritten.emplace_back(batch, std::move(action));
    else if (!_writer->Failed(batch))
        action();
}

void ZoSyncManagerSQLite::Poll() {
    TakeWritten();
    Log::DeliverWaiting();
}

void ZoSyncManagerSQLite::TakeWritten() {
    if (!_writer)
        return;
    // Read before the failures, so that a write which fails in between is not taken for done.
    const uint64_t done = _writer->Done();
    if (_writer->TakeFailure()) {
        Log::DeliverWaiting();
        _afterWritten.clear();
        MarkFailed(WriteFailed());
        return;
    }
    while (!_afterWritten.empty() && _afterWritten.front().first <= done) {
        const Action<> action = std::move(_afterWritten.front().second);
        _afterWritten.pop_front();
        Log::Guard("after a save", action);
    }
}

void ZoSyncManagerSQLite::DoStart() {
    std::error_code failed;
    const bool copyFound = std::filesystem::exists(
        std::filesystem::symlink_status(SqliteUtilities::GetPathToDatabaseFile(DB_COPY_NAME), failed));
    _copy = OpenCopy();
    const std::optional<std::string> loss =
        std::exchange(_discarded, false) ? std::nullopt : LossOfTheFile(_copy.Get());
    _database = MakeShared<SqliteDatabase>(StoreSchema());
    _storeLost = false;
    if (loss) {
        GuiManager::ErrorMessage(*loss);
        _storeLost = true;
    }
    _storeReadWhole = false;
    if (const auto& damage = _database->Damage()) {
        GuiManager::ErrorMessage(DamagedStore::Describe(SqliteUtilities::GetPathToDatabaseFile(DB_NAME), *damage));
        _storeLost = true;
        _storeReadWhole = damage->allRead;
    }
    // A store that holds an earlier save than its copy or the balance mirror was put back, or left behind: its rows
    // are not the player's last. It is kept aside as a damaged one is, and the start takes the copy's newer rows.
    _newerStamp.reset();
    _copyNewer = false;
    if (!_storeLost)
        if (const std::optional<int64_t> held = StampOf(*_database)) {
            const int64_t copied = (_copy ? StampOf(*_copy) : std::nullopt).value_or(*held);
            const int64_t mirrored = MMHelper::MirrorStamp().value_or(*held);
            if (std::max(copied, mirrored) > *held) {
                const Files::Path file = SqliteUtilities::GetPathToDatabaseFile(DB_NAME);
                GuiManager::ErrorMessage(
                    Format("The store md_db.db is older than its copy or the balance mirror (save {0}, beside {1} and "
                           "{2}); it is kept as {3}, and the newer files are taken from the copy",
                           *held, copied, mirrored, DamagedStore::KeepCopy(file).string()));
                _storeLost = true;
                _newerStamp = std::max(copied, mirrored);
                _copyNewer = copied > *held;
            }
        }
    // A store of an older version has none yet.
    if (!copyFound && !_database->QueryTable({.tableName = DB_TABLE_NAME, .limit = 1}).value().rows.empty())
        Log::Warning("The save store's copy md_db_copy.db is missing: it is made again from the next save");
    if (!_database->IsConnectionOpen()) {
        Log::Error("Failed to open database!");
        ThrowInternalError("DB_OPEN_FAILED", "Failed to open the database");
    }
    StartWriter();
}

void ZoSyncManagerSQLite::ExecuteSyncCommand(const SyncCommand& command, const Answer& answer) {
    if (const Failure failure = Execute(command))
        answer({ReturnCode::ERROR, ""}, *failure);
    else
        answer({ReturnCode::Success, "ok"}, {});
}

ZoSyncManagerSQLite::Failure ZoSyncManagerSQLite::Execute(const SyncCommand& command) {
    switch (command.ActionID) {
    case SyncCommandType::save: return DoActionSave(command);
    case SyncCommandType::clear_file: return DoActionClearFile(command);
    case SyncCommandType::sequence: return DoActionSequence(command);
    case SyncCommandType::patch:
        Log::Error("PATCH action not yet supported!");
        return ErrorStatus{"PATCH_UNSUPPORTED", "patch command is not yet supported"};
    case SyncCommandType::unsafe_patch:
        Log::Error("UNSAFE_PATCH action not yet supported!");
        return ErrorStatus{"UNSAFE_PATCH_UNSUPPORTED", "unsafe_patch command is not yet supported"};
    default: return ErrorStatus{"UNHANDLED_ACTION", "unhandled server action: " + EnumName(command.ActionID)};
    }
}

ZoSyncManagerSQLite::Failure ZoSyncManagerSQLite::DoActionSave(const SyncCommand& command) {
    if (command.Data.empty())
        return ErrorStatus{"SAVE_INVALID", "save command has an empty payload"};
    for (const ZoKeyValuePair& file : command.Data) {
        if (IsEmptyText(file) && IsFileProtected(file.key))
            return ErrorStatus{"SAVE_DENIED", "tried to save empty data to a protected file: " + file.key};
    }
    if (!_writer)
        return WriteFailed();
    _writer->Queue(Lists::Select(command.Data, [](const ZoKeyValuePair& file) { return ChangeOf(file, false); }));
    return std::nullopt;
}

ZoSyncManagerSQLite::Failure ZoSyncManagerSQLite::DoActionClearFile(const SyncCommand& command) {
    if (command.Data.empty())
        return ErrorStatus{"CLEARFILE_INVALID", "clear file command has an empty payload"};
    for (const ZoKeyValuePair& file : command.Data) {
        if (IsFileProtected(file.key))
            return ErrorStatus{"CLEARFILE_DENIED", "tried to clear a protected file: " + file.key};
    }
    if (!_writer)
        return ErrorStatus{"CLEARFILE_FAILED", "failed to clear files"};
    _writer->Queue(Lists::Select(command.Data, [](const ZoKeyValuePair& file) { return ChangeOf(file, true); }));
    return std::nullopt;
}

// A sequence is written in one transaction, so that a save that also clears files is whole or not at all.
ZoSyncManagerSQLite::Failure ZoSyncManagerSQLite::DoActionSequence(const SyncCommand& command) {
    if (command.Items.empty())
        return ErrorStatus{"SEQUENCE_INVALID", "sequence command has an empty payload"};
    std::vector<StoreWriter::Change> changes;
    for (const SyncCommand& item : command.Items) {
        if (item.ActionID != SyncCommandType::save && item.ActionID != SyncCommandType::clear_file)
            return ErrorStatus{"SEQUENCE_FAILED", "sequence command failed"};
        if (item.Data.empty())
            return ErrorStatus{"SEQUENCE_FAILED", "sequence command failed"};
        for (const ZoKeyValuePair& file : item.Data) {
            const bool clears = item.ActionID == SyncCommandType::clear_file;
            if (IsFileProtected(file.key) && (clears || IsEmptyText(file)))
                return ErrorStatus{"SEQUENCE_FAILED", "sequence command failed"};
            changes.push_back(ChangeOf(file, clears));
        }
    }
    if (!_writer)
        return ErrorStatus{"SEQUENCE_FAILED", "sequence command failed"};
    _writer->Queue(std::move(changes));
    return std::nullopt;
}

bool ZoSyncManagerSQLite::DoReplaceAll(const std::vector<ZoKeyValuePair>& files) {
    // A game that fell back to legacy files has no database yet.
    if (!_database && !Log::Guard("opening the save store", [this] { DoStart(); }))
        return false;
    if (!AwaitWrites())
        return false;
    const std::vector<SqliteRow> rows =
        Lists::Select(files, [](const ZoKeyValuePair& file) { return RowOfFile(file); });
    // The copy never holds rows of a game that has been replaced. It is emptied first: a kill before the store is
    // replaced leaves the store's game beside no copy, and one after it the new game beside none, never beside the
    // copy of a later save than its own, which a start would take for the newer generation.
    if (_copy) {
        if (_writer) {
            _writer->WaitForCopy();
            _writer->ForgetCopied();
        }
        Log::Guard("emptying the save store's copy",
                   [this] { _copy->Configure(Format("DELETE FROM {0}", DB_TABLE_NAME)); });
    }
    if (_database->ReplaceTableContent(DB_TABLE_NAME, rows) < 0)
        return false;
    if (_copy)
        _copy->ReplaceTableContent(DB_TABLE_NAME, rows);
    return true;
}

void ZoSyncManagerSQLite::LoadGameState(Action<bool> done) {
    CampKeys::Forget();
    AwaitWrites();
    const std::vector<StoredRow> rows = _database ? ReadStoredRows(*_database) : std::vector<StoredRow>();
    if (_writer && _copy)
        _writer->WaitForCopy();
    const std::vector<StoredRow> copied = _copy ? ReadStoredRows(*_copy) : std::vector<StoredRow>();
    // Only the first reading after a start finds the store as it was lost.
    const bool storeLost = std::exchange(_storeLost, false);
    const bool storeReadWhole = std::exchange(_storeReadWhole, false);
    const std::optional<int64_t> newerStamp = std::exchange(_newerStamp, std::nullopt);
    const bool storeOlder = newerStamp.has_value();
    // Where only the mirror is newer, the copy is older than the store, and none of its files replaces the store's.
    const bool copyNewer = std::exchange(_copyNewer, false);
    if (rows.empty() && !(storeLost && !copied.empty())) {
        if (storeLost)
            SaveDamage::NoteLoss();
        return done(true);
    }

    // The preferences hold no part of the game, but the device's ids and the settings.
    if (!rows.empty() && !Preferences::FoundAtOpen())
        Log::Warning("The store preferences.db is missing: the settings and the ids kept in it start again");
    ZoSyncAction action(SyncType::Offline);
    // What is restored is written back at once, every file of it, since a save of the set writes only its own: a
    // store restored whole would otherwise be found whole at the next start, and the files outside the set lost.
    ZoSyncAction writtenBack(SyncType::Asynchronous);
    std::vector<std::string> restored;
    bool lost = false;
    // A file that is never saved again is met damaged at every start, but restored or lost only once.
    const auto restore = [&](const std::string& fileId, ZoSyncObject& file, bool isNew) {
        const int kept = Lists::FindIndex(copied, [&](const StoredRow& row) { return row.key == fileId; });
        const std::optional<std::string> json = kept < 0 ? std::nullopt : RowJson(copied[static_cast<size_t>(kept)]);
        if (!json || !file.ReadFromJson(*json))
            return false;
        Log::Warning("The save file " + fileId + " is restored from the save store's copy");
        if (isNew)
            restored.push_back(fileId);
        return true;
    };
    for (const StoredRow& row : rows) {
        const std::string& fileId = row.key;
        const std::string& rowText = row.value;
        if (fileId.empty() || rowText.empty())
            continue;
        ZoSyncObject file;
        const std::optional<std::string> json = RowJson(row);
        // An older store's file is taken from the copy where the copy holds a later one that reads.
        if (storeOlder && copyNewer) {
            const int kept = Lists::FindIndex(copied, [&](const StoredRow& held) { return held.key == fileId; });
            if (kept >= 0 && RowJson(copied[static_cast<size_t>(kept)]) != json && restore(fileId, file, true)) {
                writtenBack.Add({SyncCommandType::save, fileId, std::move(file), nullptr});
                continue;
            }
            file = ZoSyncObject();
        }
        if (!(json && file.ReadFromJson(*json))) {
            file = ZoSyncObject();
            const bool isNew = !Files::Exists(DamagedRowPath(fileId, rowText));
            const bool taken = restore(fileId, file, isNew);
            // Going on without a copy would let the next save destroy what is left of the file.
            if (!KeepDamagedRow(fileId, rowText, taken))
                return done(false);
            lost |= !taken && isNew;
            if (taken) {
                writtenBack.Add({SyncCommandType::save, fileId, std::move(file), nullptr});
                continue;
            }
        }
        action.Add({SyncCommandType::save, fileId, std::move(file), nullptr});
    }
    // Rows that a sound store lacks were cleared after the copy was made; a lost store lacks them all. A store newer
    // than its copy cleared them after the copy's save.
    if (storeLost && (!storeOlder || copyNewer))
        for (const StoredRow& row : copied) {
            if (Lists::Any(rows, [&](const StoredRow& held) { return held.key == row.key; }))
                continue;
            ZoSyncObject file;
            if (restore(row.key, file, true))
                writtenBack.Add({SyncCommandType::save, row.key, std::move(file), nullptr});
        }
    // The number of the save goes on from the newest that the copy or the mirror named, so that no number is used
    // twice, and the mirror belongs to the saves that the start takes. The file of the number is the later one of the
    // store's and the copy's, whose other values stay: the latest moment of the clock that its saves have seen
    // (`SaveClock`) holds a clock put back as it would without the older store.
    if (storeOlder) {
        const auto stampFile = [](const std::vector<StoredRow>& from) {
            ZoSyncObject file;
            const int found =
                Lists::FindIndex(from, [](const StoredRow& row) { return row.key == CampKeys::STAMP_FILE; });
            const std::optional<std::string> json =
                found < 0 ? std::nullopt : RowJson(from[static_cast<size_t>(found)]);
            if (!(json && file.ReadFromJson(*json) && file.ContainsKey(CampKeys::STAMP_KEY)))
                file = ZoSyncObject();
            return file;
        };
        ZoSyncObject stamp = stampFile(rows);
        if (ZoSyncObject later = stampFile(copied);
            later.ContainsKey(CampKeys::STAMP_KEY) &&
            (!stamp.ContainsKey(CampKeys::STAMP_KEY) ||
             later.GetLong(CampKeys::STAMP_KEY) > stamp.GetLong(CampKeys::STAMP_KEY)))
            stamp = std::move(later);
        stamp.SetValue(CampKeys::STAMP_KEY, *newerStamp);
        writtenBack.Add({SyncCommandType::save, CampKeys::STAMP_FILE, std::move(stamp), nullptr});
    }
    if (!restored.empty())
        SaveDamage::NoteRestored(restored);
    if (lost || (storeLost && restored.empty() && !storeReadWhole))
        SaveDamage::NoteLoss();
    const bool anyRestored = !writtenBack.Payload().empty();
    if ((!action.Payload().empty() || !anyRestored) && !ApplyActionToGameState(std::move(action)))
        return done(false);
    if (anyRestored && !ApplyActionToGameState(std::move(writtenBack)))
        return done(false);
    for (const std::string fileId : ProtectedFiles) {
        if (!GameStateHasData(fileId))
            Log::Warning("Protected file is empty after loading the game state: " + fileId);
    }
    Flush(done);
}

std::string ZoSyncManagerSQLite::RowDigest(std::string_view text) {
    return Format("{0:X8}", Digest::Crc32(text));
}

Files::Path ZoSyncManagerSQLite::DamagedRowPath(const std::string& fileId, const std::string& rowText) {
    return Application::DataFolder() / "damaged" /
           Format("{0}.{1:X8}.row", Text::UrlEncode(fileId), Digest::Crc32(rowText));
}

bool ZoSyncManagerSQLite::KeepDamagedRow(const std::string& fileId, const std::string& rowText, bool restored) {
    const Files::Path copy = DamagedRowPath(fileId, rowText);
    // A row that is never saved again is met at every start, but was lost only once.
    if (!Files::Exists(copy) && !restored)
        SaveDamage::NoteLoss();
    // The folder is mended first where something else stands in its place.
    const bool kept =
        Log::Guard("keeping a damaged row aside", [] { DamagedStore::FolderBeside(Application::DataFolder()); }) &&
        StoreGate::Files::Write(copy, rowText, Files::Durability::Disk);
    GuiManager::ErrorMessage("The save file " + fileId + " is damaged. " +
                             (kept ? "Its text is kept in " : "Its text could not be kept in ") + copy.string());
    ZoAnalyticsHelper::SendSaveEvent("damaged_file");
    return kept;
}

bool ZoSyncManagerSQLite::IsEmpty() const {
    if (_writer)
        _writer->WaitAll();
    return _database->QueryTable({.tableName = DB_TABLE_NAME, .limit = 1}).value().rows.empty();
}

void ZoSyncManagerSQLite::Discard() {
    ZoSyncManager::ClearAllData();
    CampKeys::Forget();
    StopWriter();
    _database = nullptr;
    _copy = nullptr;
    SqliteUtilities::DeleteDatabaseFile(DB_NAME);
    SqliteUtilities::DeleteDatabaseFile(DB_COPY_NAME);
    _discarded = true;
}

void ZoSyncManagerSQLite::ClearAllData() {
    // The balances go with the saves, and the mirror's number with them: the new game's saves start from the first,
    // and a mirror of a later one would be taken for the newer generation.
    MMHelper::WriteBalanceMirror({});
    Discard();
    DoStart();
}

void ZoSyncManagerSQLite::DoReconnect() {
    AwaitWrites();
    Log::Warning("Closing database connection...");
    _database->CloseConnectionImmediately();
    Log::Warning("Database connection closed. Reconnecting...");
    if (Log::Guard("Failed to reconnect to database!", [this] { _database->OpenConnection(); }))
        MarkConnected();
    else
        ThrowInternalError("DB_CNX_FAILED", "Failed to reconnect to database");
}

void ZoSyncManagerSQLite::QueryAllData() {
    AwaitWrites();
    if (_database)
        std::ranges::for_each(ReadStoredRows(*_database), DEBUG_PrintRow);
}

bool ZoSyncManagerSQLite::HeldAGame() {
    if (Files::Exists(SqliteUtilities::GetPathToDatabaseFile(DB_NAME)))
        return true;
    // A game that no store could be made for lives in legacy files, and the mirror follows it there.
    if (HoldsLegacyFiles())
        return false;
    if (MMHelper::ReadBalanceMirror() != MMHelper::BalanceMirror())
        return true;
    if (!Files::Exists(SqliteUtilities::GetPathToDatabaseFile(DB_COPY_NAME)))
        return false;
    try {
        SqliteDatabase copy(StoreSchema(DB_COPY_NAME), DamagedStore::Options{});
        return !ReadStoredRows(copy).empty();
    } catch (const std::exception&) {
        return false;
    }
}

void ZoSyncManagerSQLite::DEBUG_QueryPlayerDatabase() {
    Log::Warning(" ====================== QUERY PLAYER DB:");
    if (Instance())
        return Instance()->QueryAllData();
    SqliteDatabase database(StoreSchema());
    const std::vector<StoredRow> rows = ReadStoredRows(database);
    Log::Warning(rows.empty() ? "Player database is empty!"
                              : Format("Query result: found {0} files in database", rows.size()));
    std::ranges::for_each(rows, DEBUG_PrintRow);
}
