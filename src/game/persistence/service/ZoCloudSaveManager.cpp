/*
 * Turns the text of a saved game into sync objects keyed by file id. The text is parsed into a map
 * of base64 strings, which can then be handed to ReadFiles; that splits the entries by format and
 * converts the legacy ones. No state is kept between calls.
 */
#include "game/persistence/service/ZoCloudSaveManager.h"

#include "game/persistence/stores/ZoJson.h"

std::optional<ZoCloudSaveManager::SaveMap> ZoCloudSaveManager::DeserializeSaveString(const std::string& text) {
    const Json json = ZoJson::Deserialize(text);
    if (!json.IsObject())
        return std::nullopt;
    SaveMap map;
    for (const auto& [fileId, value] : json.Members())
        map.Set(fileId, value.AsString());
    return map;
}

ZoCloudSaveManager::CloudSaveSplitData ZoCloudSaveManager::SplitMigratedData(const SaveMap& saveData) {
    CloudSaveSplitData split;
    for (const auto& [fileId, text] : saveData) {
        const std::optional<SaveBytes> bytes = TryConvertFromBase64(text);
        if (!bytes || bytes->empty())
            continue;
        // Compression alone decides the form: gzipped bytes are read as JSON, all others are
        // passed on unparsed as a legacy file.
        if (!ZoSaveLoad::IsGZipped(*bytes)) {
            split.dataBinary.Set(fileId, bytes);
            continue;
        }
        std::optional<ZoSyncObject> file = TryConvertFromJson(ZoSaveLoad::Decompress(*bytes).value_or(""));
        if (file && !file->IsEmpty())
            split.dataSyncObject.Set(fileId, std::move(*file));
    }
    return split;
}

SyncFiles ZoCloudSaveManager::ReadFiles(const SaveMap& saveData) {
    CloudSaveSplitData split = SplitMigratedData(saveData);
    // Legacy entries come second and through TryAdd, so one that converts to an id already present
    // does not replace the newer form.
    for (const auto& [fileId, file] : ZoSaveLoad::DeserializeSaveDataIntoSyncObjects(split.dataBinary))
        split.dataSyncObject.TryAdd(fileId, file);
    // A member of a local is not moved implicitly on return; without std::move the map would be
    // copied.
    return std::move(split.dataSyncObject);
}

std::optional<SaveBytes> ZoCloudSaveManager::TryConvertFromBase64(const std::string& text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    return bytes ? std::optional(TextToBytes(*bytes)) : std::nullopt;
}

std::optional<ZoSyncObject> ZoCloudSaveManager::TryConvertFromJson(const std::string& json) {
    ZoSyncObject file;
    if (!file.ReadFromJson(json))
        return std::nullopt;
    return file;
}
