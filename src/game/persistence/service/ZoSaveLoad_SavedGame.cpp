/*
 * Turns the saved game into a map for the cloud and back, and holds the text helpers and id
 * filters around that. On the way out the current area is saved first, then each file's JSON text
 * is compressed and stored under its file id. On the way in the map is read into files, which
 * replace the local ones only if they hold a player and a camp. Results of the restore reach the
 * caller through the completion.
 */
#include "game/persistence/service/ZoSaveLoad.h"

#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoCloudSaveManager.h"
#include "game/persistence/service/ZoFileHandler.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/text/GuiManager.h"

namespace {

// Far above any honest save file, and far below what a crafted stream could unpack to.
constexpr size_t kMaxUnpackedFile = 64 << 20;

// Lists each file of a cloud save. `AddUnique` guards the parts that can overlap with what is
// already listed.
std::vector<std::string> SavedGameFileIds(const std::vector<std::string>& playedLevels) {
    std::vector<std::string> ids(ZoSaveLoad::coreFiles.begin(), ZoSaveLoad::coreFiles.end());
    ids.push_back(ZoSaveLoad::CAMP);
    ids.push_back(ZoSaveLoad::GetLevelStatsFileName(ZoSaveLoad::CAMP));
    // The rest of the save set travels with the camp it belongs to.
    ids.push_back(CampKeys::FILE);
    ids.push_back(CampKeys::STAMP_FILE);
    for (const std::string& fileId : SaveSet::AddedFiles())
        Lists::AddUnique(ids, fileId);
    // Of a played level only the statistics travel, not its board. If the camp is among the played
    // levels, its statistics are not listed twice.
    for (const std::string& levelId : playedLevels)
        Lists::AddUnique(ids, ZoSaveLoad::GetLevelStatsFileName(levelId));
    return ids;
}

// Works on its own copy of the list and keeps the order of the ids that remain.
ZoSaveLoad::FileIds FilterIds(ZoSaveLoad::FileIds ids, const std::function<bool(const std::string&)>& keep) {
    std::erase_if(ids, std::not_fn(keep));
    return ids;
}

} // namespace

Json ZoSaveLoad::GetGoogleSaveJsonData() {
    // Comes before the files are gathered, so that the save includes the present state of play.
    SaveCurrentArea();
    Json map = Json::Object();
    for (const std::string& fileId :
         SavedGameFileIds(s_hooks.playedLevels ? s_hooks.playedLevels() : std::vector<std::string>())) {
        // The camp's tree would take some five times the memory of its text.
        const std::string text = GetFileJson(fileId);
        // An empty object means that there is nothing to carry, so the file gets no entry in the
        // map.
        if (text == "{}")
            continue;
        if (const std::optional<std::string> packed = Compress(text))
            map.Set(fileId, *packed);
        else
            GuiManager::ErrorMessage("Cloud save failed to compress file: " + fileId);
    }
    return map;
}

// The return value is true even when the restore fails; only `completion` tells the two apart.
// Text that cannot be parsed leaves `files` empty and so ends as a failure.
bool ZoSaveLoad::ReplaceLocalBinarySaveFilesWithCloudData(const std::string& cloudJson, Action<bool> completion) {
    SyncFiles files;
    if (const auto saveMap = ZoCloudSaveManager::DeserializeSaveString(cloudJson))
        files = ZoCloudSaveManager::ReadFiles(*saveMap);
    // Without these two it is no game, and must not replace one.
    const bool replaced = files.ContainsKey(PLAYER) && files.ContainsKey(CAMP) && ReplaceAllSaveFiles(files);
    if (!replaced)
        GuiManager::ErrorMessage("Failed to save remote cloud data! Deactivating cloud saves...");
    completion(replaced);
    return true;
}

// Answers nothing if compressing throws, which lets the caller leave out one file and go on.
std::optional<std::string> ZoSaveLoad::Compress(const std::string& text) {
    std::optional<std::string> packed;
    Log::Guard("compressing a save file", [&] { packed = Base64::Encode(Gzip::Compress(text)); });
    return packed;
}

// Takes the raw gzip bytes, not the Base64 text that `Compress` gives. Output beyond 64 << 20 =
// 67,108,864 bytes counts as a failure.
std::optional<std::string> ZoSaveLoad::Decompress(const SaveBytes& bytes) {
    std::optional<std::string> text = Gzip::Decompress(BytesToText(bytes), Gzip::Wrapping::Gzip, kMaxUnpackedFile);
    if (!text)
        Log::Error("A compressed save file is damaged or too large");
    return text;
}

bool ZoSaveLoad::IsGZipped(const SaveBytes& bytes) {
    // These two bytes open every gzip stream. The size is tested first, so that empty or one-byte
    // input is not indexed past its end.
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

std::string ZoSaveLoad::ConvertJsonString(const std::string& json) {
    constexpr int kIndent = 4;
    // Blank text is not parsed, and like a JSON null it is returned unchanged.
    const Json value = Text::IsBlank(json) ? Json() : Json::Parse(json);
    return value.IsNull() ? json : value.Dump(kIndent);
}

// A folder of its own keeps the copy from being taken for a legacy save.
void ZoSaveLoad::PrintSaveDataToFile(const std::string& key, const std::string& json) {
    // The key becomes part of a path, so this has to throw before the path is built.
    if (!ZoFileUtilities::IsPlainName(key))
        throw Error("Not a file name: " + key);
    const Files::Path path = Application::DataFolder() / "readable" / (key + ".txt");
    StoreGate::Files::Write(path, ConvertJsonString(json));
}

// Without the hook no level counts as old: this answers an empty list and `DiscardOldEvents` the
// full one. Together the two split the ids without loss.
ZoSaveLoad::FileIds ZoSaveLoad::ExtractOldEvents(const FileIds& ids) {
    const auto isOld = s_hooks.isOldEventLevel;
    return FilterIds(ids, [isOld](const std::string& id) { return isOld && isOld(id); });
}

ZoSaveLoad::FileIds ZoSaveLoad::DiscardOldEvents(const FileIds& ids) {
    const auto isOld = s_hooks.isOldEventLevel;
    return FilterIds(ids, [isOld](const std::string& id) { return !isOld || !isOld(id); });
}

ZoSaveLoad::FileIds ZoSaveLoad::ExtractCoreFiles(const FileIds& ids) {
    return FilterIds(ids, [](const std::string& id) { return Lists::Contains(coreFiles, id); });
}
