#include "game/persistence/service/ZoSaveLoad.h"

#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/helpers/SDKHelper.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

// Queues the action and hands it to the store at once. The store answers before the flush returns, and may write
// behind; with `toDisk` this waits until it has.
bool ApplyAndFlush(ZoSyncAction action, bool toDisk = true) {
    const bool applied = ZoSyncManager::Instance()->ApplyActionToGameState(std::move(action));
    const auto flushed = MakeShared<bool>(false);
    ZoSyncManager::Instance()->Flush([flushed](bool result) { *flushed = result; });
    return applied && *flushed && (!toDisk || ZoSyncManager::Instance()->AwaitWrites());
}

// Written straight to text: the tree of a crowded camp takes several times the memory of its text. The text of a
// level built from the live one, the largest of a save, is written behind play, as it shares nothing with it.
SyncText TextOf(const Shared<ISyncObject>& record) {
    if (auto level = record.As<SaveData_Level>(); level && level->m_isSnapshot)
        return SyncText::Behind(level->FilledTrees(), [level]() mutable {
            // The records are freed there too, once written.
            std::string text = level->ExportJson();
            level = nullptr;
            return text;
        });
    SyncJsonWriter text;
    record->ExportTo(text);
    std::vector<std::string> filledTrees = text.FilledTrees();
    return {std::move(filledTrees), text.TakeJson()};
}

bool IsWrittenBehind(const Shared<IBinarySerialization>& record) {
    const auto level = record.As<SaveData_Level>();
    return level && level->m_isSnapshot;
}

bool WriteToSyncStore(const SaveFiles& files, bool toDisk) {
    // The texts written behind play are begun first, so that they are written while this thread writes the others.
    std::vector<std::optional<SyncText>> texts(files.size());
    for (const bool behind : {true, false}) {
        size_t index = 0;
        for (const auto& [fileId, record] : files) {
            const Shared<ISyncObject> syncRecord = record.As<ISyncObject>();
            if (syncRecord && !record.As<ClearedFile>() && IsWrittenBehind(record) == behind)
                texts[index].emplace(TextOf(syncRecord));
            ++index;
        }
    }
    ZoSyncAction action(SyncType::Asynchronous);
    size_t index = 0;
    for (const auto& [fileId, record] : files) {
        if (record.As<ClearedFile>())
            action.Add(SyncAction_ClearFile(fileId));
        else if (std::optional<SyncText>& text = texts[index])
            action.Add(SyncAction_ReplaceFile(fileId, std::move(*text)));
        ++index;
    }
    return action.Payload().empty() || ApplyAndFlush(std::move(action), toDisk);
}

bool WriteToLegacyFiles(const SaveFiles& files) {
    bool allWritten = true;
    for (const auto& [fileId, record] : files) {
        if (!record)
            continue;
        if (record.As<ClearedFile>()) {
            ZoSaveLoad::localManager->DeleteBinaryFile(fileId);
            continue;
        }
        const std::optional<SaveBytes> bytes = ZoSaveLoad::Serialize(record);
        allWritten &= bytes && ZoSaveLoad::localManager->SaveBinaryData(*bytes, fileId);
    }
    return allWritten;
}

} // namespace

void ZoSaveLoad::Save(const SaveFiles& files) {
    WriteFiles(files);
}

void ZoSaveLoad::Save(const Shared<IBinarySerialization>& record, const std::string& fileId) {
    WriteFiles({{fileId, record}});
}

namespace {

// Writes files that are complete as they stand: the whole set, or files that are no member of it.
bool WriteComplete(const SaveFiles& files, bool wholeSet, bool toDisk) {
    SaveSet::OnWriting.Raise(files);
    const bool written = ZoSyncManager::IsEnabled ? WriteToSyncStore(files, toDisk) : [&] {
        const StoreGate::BySet bySet("the files of the set, kept as legacy files where the sync store is off");
        return WriteToLegacyFiles(files);
    }();
    if (!written && files.ContainsKey(CampKeys::FILE))
        CampKeys::NoteUnsaved();
    std::vector<Action<>> afterDisk;
    if (written && wholeSet) {
        SaveSet::NoteSaved(files);
        for (const SaveSet::SaveBegun& begun : SaveSet::TakeAfterNextSave()) {
            Action<> step = begun();
            afterDisk.push_back([step = std::move(step)] {
                const StoreGate::BySet bySet("a copy of what this save of the set holds, sent once it is on disk");
                if (step)
                    step();
            });
        }
    }
    // The mirror follows what is on disk, never ahead of it, and names the save of the set that it belongs to.
    if (written) {
        if (const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>()) {
            const int64_t stamp = SaveSet::Stamp();
            const auto mirror = [player, stamp] { MMHelper::VerifiySaveLocalData(player, stamp); };
            if (ZoSyncManager::IsEnabled && ZoSyncManager::Instance())
                ZoSyncManager::Instance()->AfterWritten(mirror);
            else
                mirror();
        }
    }
    for (Action<>& step : afterDisk) {
        if (ZoSyncManager::IsEnabled && ZoSyncManager::Instance())
            ZoSyncManager::Instance()->AfterWritten(std::move(step));
        else
            step();
    }
    SDKHelper::Instance()->TrackEngagementTime();
    return written;
}

} // namespace

bool ZoSaveLoad::WriteFiles(const SaveFiles& given, bool toDisk) {
    // A grant or a spend in progress is saved whole once it has been applied, with its mark (`SaveSet::GrantOnce`,
    // `SaveSet::Together`). What it writes beside the set waits for that save too: a file of its own that reached the
    // disk ahead of it (the payment history of an order) would count a grant that a kill then leaves ungranted, and
    // count it again as the next start grants it.
    if (SaveSet::IsLive() && SaveSet::IsGranting()) {
        SaveSet::HoldForGrant(given);
        return true;
    }
    // A member of the set is never written alone.
    const bool wholeSet =
        SaveSet::IsLive() && Lists::Any(given, [](const auto& file) { return SaveSet::Contains(file.first); });
    return WriteComplete(wholeSet ? SaveSet::Complete(given) : given, wholeSet, toDisk);
}

bool ZoSaveLoad::WriteSet(bool toDisk, const SaveFiles& given) {
    if (!SaveSet::IsLive())
        return false;
    if (SaveSet::IsGranting()) {
        SaveSet::HoldForGrant(given);
        return true;
    }
    return WriteComplete(SaveSet::Complete(given), true, toDisk);
}

std::optional<SaveBytes> ZoSaveLoad::Serialize(const Shared<IBinarySerialization>& record) {
    ZoBinaryWriter writer;
    if (!Log::Guard("writing a save record", [&] { record->Write(writer); }) || writer.HasFailed())
        return std::nullopt;
    return writer.Bytes();
}

bool ZoSaveLoad::DeserializeInto(IBinarySerialization& record, const SaveBytes& bytes) {
    ZoBinaryReader reader(bytes);
    return Log::Guard("reading a save record", [&] { record.Read(reader); });
}

bool ZoSaveLoad::LoadInto(IBinarySerialization& record, const std::string& fileId) {
    // A write that a grant or a spend holds to its end is the file for the steps that come after it, such as a second
    // reward that joins the list that the first was written into.
    if (const Shared<IBinarySerialization> held = SaveSet::Held(fileId)) {
        const Shared<ISyncObject> tree = held.As<ISyncObject>();
        auto* syncRecord = dynamic_cast<ISyncObject*>(&record);
        return tree && syncRecord && Log::Guard("loading " + fileId, [&] { syncRecord->Import(tree->Export()); });
    }
    if (!ZoSyncManager::IsEnabled) {
        const std::optional<SaveBytes> bytes = localManager ? localManager->LoadBinaryData(fileId) : std::nullopt;
        if (!bytes || bytes->empty())
            return false;
        // The next save replaces the file, so a copy of what could not be read is kept first. A record that read
        // around the damage keeps what it could.
        ZoBinaryReader reader(*bytes);
        const bool read = Log::Guard("reading " + fileId, [&] { record.Read(reader); });
        if (!read || reader.HasFailed())
            ZoSyncManagerSQLite::KeepDamagedRow(fileId, BytesToText(*bytes));
        return read;
    }
    auto* syncRecord = dynamic_cast<ISyncObject*>(&record);
    if (!syncRecord || !HasGameData(fileId))
        return false;
    const ZoSyncObject file = GetFileTree(fileId);
    if (Log::Guard("loading " + fileId, [&] { syncRecord->Import(file); }))
        return true;
    ZoSyncManagerSQLite::KeepDamagedRow(fileId, file.WriteToJson());
    return false;
}

ZoSyncObject ZoSaveLoad::GetFileTree(const std::string& fileId) {
    if (ZoSyncManager::IsEnabled)
        return ZoSyncManager::Instance() ? ZoSyncManager::Instance()->GetGameState(fileId) : ZoSyncObject();
    const Shared<IBinarySerialization> record = GetDataType(fileId);
    return LoadInto(*record, fileId) ? record.As<ISyncObject>()->Export() : ZoSyncObject();
}

std::string ZoSaveLoad::GetFileJson(const std::string& fileId) {
    if (ZoSyncManager::IsEnabled)
        return ZoSyncManager::Instance() ? ZoSyncManager::Instance()->GameStateFile(fileId).Json() : "{}";
    return GetFileTree(fileId).WriteToJson();
}

bool ZoSaveLoad::HasGameData(const std::string& levelId) {
    if (ZoSyncManager::IsEnabled)
        return ZoSyncManager::Instance() && !ZoSyncManager::Instance()->GameStateFile(levelId).IsEmpty();
    return localManager && localManager->HasBinaryFile(levelId);
}

bool ZoSaveLoad::WaitForDisk() {
    return !ZoSyncManager::IsEnabled || !ZoSyncManager::Instance() || ZoSyncManager::Instance()->AwaitWrites();
}

void ZoSaveLoad::ClearGameData(const std::string& fileId) {
    SaveSet::OnWriting.Raise(SaveFiles{{fileId, MakeShared<ClearedFile>()}});
    if (ZoSyncManager::IsEnabled)
        ApplyAndFlush(ZoSyncAction(SyncType::Asynchronous, SyncAction_ClearFile(fileId)));
    else
        localManager->DeleteBinaryFile(fileId);
}

void ZoSaveLoad::ForceDeleteCorruptedFile(const std::string& levelId) {
    if (ZoSyncManager::IsEnabled && HasGameData(levelId))
        ZoSyncManagerSQLite::KeepDamagedRow(levelId, GetFileTree(levelId).WriteToJson());
    ZoSyncManager::SetEnableFileProtection(false);
    ClearGameData(levelId);
    ZoSyncManager::SetEnableFileProtection(true);
}

void ZoSaveLoad::SaveAllSyncObjects(const SyncFiles& files, Action<bool> completion) {
    ZoSyncAction action(SyncType::Synchronous);
    for (const auto& [fileId, file] : files)
        action.Add(SyncAction_ReplaceFile(fileId, file));
    const Action<bool> onDisk = [completion](bool saved) {
        completion(saved && ZoSyncManager::Instance()->AwaitWrites());
    };
    if (!ZoSyncManager::Instance()->ApplyActionToGameState(std::move(action), onDisk)) {
        ZoAnalyticsHelper::SendSaveEvent("apply_fail");
        completion(false);
    }
}

void ZoSaveLoad::SaveAllSyncObjects(const SaveFiles& files, Action<bool> completion) {
    completion(WriteFiles(files));
}

bool ZoSaveLoad::ReplaceAllSaveFiles(const SyncFiles& files) {
    // The mirror is forgotten first: the files that replace the saves may hold an earlier number than it, and a kill
    // before it was forgotten would leave a mirror that a start takes for a newer generation than the saves. The
    // record's own balances stand meanwhile, as the mirror's do not differ from them.
    MMHelper::WriteBalanceMirror({});
    if (!ZoSyncManager::Instance()->ReplaceAllData(files))
        return false;
    CampKeys::Forget();
    SaveSet::ForgetWaitingWithArea();
    ZoSyncManager::SetEnabled(true);
    return true;
}

const bool ZoSaveLoad::s_hooksNeeded = NeededAnswers::Need("saved creatures, tips and levels", [] {
    return s_hooks.creatures != nullptr && s_hooks.tips != nullptr && s_hooks.activeLevel != nullptr &&
           s_hooks.inVersusLevel != nullptr && s_hooks.unlockedBy != nullptr && s_hooks.playedLevels != nullptr &&
           s_hooks.isOldEventLevel != nullptr && s_hooks.uploadEventLevel != nullptr;
});
