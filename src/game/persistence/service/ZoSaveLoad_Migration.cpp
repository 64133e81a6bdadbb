#include "game/persistence/service/ZoSaveLoad.h"

#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/records/files/CarriedRecords.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveDamage.h"
#include "game/persistence/service/ZoFileHandler.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"

namespace {

// An old build wrote the camp's statistics under this name too.
constexpr const char* kRetiredHomeStats = "Level_Home_homeStats";

struct ConvertedFiles {
    SyncFiles trees;
    // Read to the end without an error. Only these may be deleted: a level keeps what it could read of a damaged file.
    std::vector<std::string> intact;
    // Files of a known layout that could not be read whole.
    bool anyDamaged = false;
};

void ConvertLegacyFile(const std::string& fileId, const SaveBytes& bytes, ConvertedFiles& converted) {
    const Shared<IBinarySerialization> record = ZoSaveLoad::GetDataType(fileId);
    ZoBinaryReader reader(bytes);
    record->Read(reader);
    if (const auto level = record.As<SaveData_Level>();
        level && (!level->m_boardData || !level->m_boardData->m_fogMapData))
        throw Error("The file holds no board");
    if (const auto player = record.As<SaveData_PlayerData>())
        player->UpgradeTimes();
    converted.trees.Set(fileId, record.As<ISyncObject>()->Export());
    if (!reader.HasFailed())
        converted.intact.push_back(fileId);
    else
        converted.anyDamaged = true;
}

ConvertedFiles ConvertLegacyFiles(const LegacyFiles& files) {
    // Exporting a player record rewrites the mirror, which may be newer than the file.
    const MMHelper::BalanceMirror mirror = MMHelper::ReadBalanceMirror();
    ConvertedFiles converted;
    for (const auto& [fileId, bytes] : files) {
        if (fileId == kRetiredHomeStats)
            continue;
        try {
            ConvertLegacyFile(fileId, bytes.value(), converted);
        } catch (const std::exception& e) {
            GuiManager::ErrorMessage(e, "[MIGRATE] Failed to deserialize: " + fileId);
            converted.anyDamaged |= !ZoSaveLoad::GetDataType(fileId).As<CarriedRecord>();
        }
    }
    MMHelper::WriteBalanceMirror(mirror);
    return converted;
}

Ref<ZoSyncManagerSQLite> SqliteStore() {
    return ZoSyncManager::Instance().As<ZoSyncManagerSQLite>();
}

} // namespace

bool ZoSaveLoad::IsMigrated() {
    return !SqliteStore()->IsEmpty();
}

bool ZoSaveLoad::HasDbFile() {
    return Files::Exists(SqliteUtilities::GetPathToDatabaseFile(ZoSyncManagerSQLite::DB_NAME));
}

int ZoSaveLoad::GetBinaryFileCount() {
    int count = -1;
    Log::Guard("counting the save files", [&] { count = localManager->GetBinaryFileCount(); });
    return count;
}

SyncFiles ZoSaveLoad::DeserializeSaveDataIntoSyncObjects(const LegacyFiles& saveData) {
    return ConvertLegacyFiles(saveData).trees;
}

void ZoSaveLoad::MigrateAllSaveFilesToSyncManager(Action<bool> completion) {
    if (!ZoFileHandler::ExistsFolder(localManager->GetSavePath())) {
        ZoAnalyticsHelper::SendSaveEvent("no_directory");
        return completion(true);
    }
    const auto finish = [completion](bool migrated) {
        if (!migrated) {
            ZoAnalyticsHelper::SendSaveEvent("delete_db");
            GuiManager::ErrorMessage(
                "[MIGRATE] Failed to migrate save files! Local binary files will be preserved for now. Error=" +
                ZoSyncManager::Instance()->ErrorCode());
            SqliteStore()->Discard();
        }
        completion(migrated);
    };
    const std::optional<LegacyFiles> files = localManager->LoadAllBinaryData();
    if (!files || files->IsEmpty())
        finish(files.has_value());
    else
        MigrateSaveDataToSyncManager(*files, finish);
}

void ZoSaveLoad::MigrateSaveDataToSyncManager(const LegacyFiles& saveData, Action<bool> completion) {
    const ConvertedFiles converted = ConvertLegacyFiles(saveData);
    // What could not be read stays on disk, but the game goes on in the store without it.
    const auto noteDamage = [&] {
        if (converted.anyDamaged)
            SaveDamage::NoteLoss();
    };
    if (converted.trees.IsEmpty()) {
        ZoAnalyticsHelper::SendSaveEvent("syncdata_fail");
        GuiManager::ErrorMessage("[MIGRATE] We found binary save files but they all failed to deserialize. That's "
                                 "probably bad. Treat this as a new user.");
        noteDamage();
        return completion(true);
    }
    // Not through the queue: a failed write there is fatal, while after this one the game goes on with its legacy
    // files.
    const bool written = ZoSyncManager::Instance()->ReplaceAllData(converted.trees);
    CampKeys::Forget();
    if (written) {
        for (const std::string& fileId : converted.intact)
            localManager->DeleteBinaryFile(fileId);
        ZoAnalyticsHelper::SendSaveEvent("delete_binary");
        noteDamage();
    }
    completion(written);
}
