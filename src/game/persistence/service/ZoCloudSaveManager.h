#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncAction.h"
#include "game/persistence/sync/ZoSyncObject.h"

// Takes a saved-game map apart.
class ZoCloudSaveManager {
public:
    struct CloudSaveSplitData {
        LegacyFiles dataBinary;
        SyncFiles dataSyncObject;
    };
    using SaveMap = OrderedMap<std::string, std::string>;

    static std::optional<SaveMap> DeserializeSaveString(const std::string& text);
    // Entries that cannot be decoded are skipped.
    static CloudSaveSplitData SplitMigratedData(const SaveMap& saveData);
    // Every entry that can be read, legacy ones converted.
    static SyncFiles ReadFiles(const SaveMap& saveData);
    static std::optional<SaveBytes> TryConvertFromBase64(const std::string& text);
    static std::optional<ZoSyncObject> TryConvertFromJson(const std::string& json);
};
