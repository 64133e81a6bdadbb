/*
 * Holds level maps as text by level id and fills that table from disk: the maps named in the data
 * folder's version file in one pass, and tower maps one at a time on request. The calls with
 * callbacks do their work before they return, so a callback runs inside the call. A caller first
 * requests a level, then takes its text with GetLevelConfig.
 */
#include "game/backend/config/DownloadLevelConfigManager.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/persistence/service/ZoFileHandler.h"

namespace {

constexpr const char* kTowerFolder = "levelconfigs/tower";

} // namespace

void DownloadLevelConfigManager::InitLocalConfigVersion() {
    const Files::Path folder = Application::DataFolder() / "levelconfigs";
    // A missing or unparsable version file becomes a blank Json value here instead of an error. An
    // entry "lv5": "12" is read from levelconfigs/12/lv5; a listed map that can't be read is
    // skipped without a log line.
    const Json versions = Json::TryParse(Files::Read(folder / "versions.json").value_or("")).value_or(Json());
    for (const auto& [levelId, version] : versions.Members()) {
        // Both names came from the server.
        if (!ZoFileUtilities::IsPlainName(levelId) || !ZoFileUtilities::IsPlainName(version.ToString())) {
            Log::Error("Refusing the downloaded level " + levelId + ": its name or version would leave the folder");
        } else if (std::optional<std::string> map = Files::Read(folder / version.ToString() / levelId)) {
            m_levels[levelId] = std::move(*map);
        }
    }
}

void DownloadLevelConfigManager::DownloadConfigVersionAsync(Action<> success, Action<> /*fail*/) {
    // Set before the callback runs, so the callback already sees it as true.
    IsDownloadVersionSuccess = true;
    success();
}

bool DownloadLevelConfigManager::GetLevelConfig(const std::string& levelID, std::string& levelXml) const {
    const auto level = m_levels.find(levelID);
    // On an unknown id the caller's text is left as it was.
    if (level == m_levels.end())
        return false;
    levelXml = level->second;
    return true;
}

std::string DownloadLevelConfigManager::TowerConfigVersion(DateTimeOffset seasonStart) {
    // The name is built from the UTC day: a season that starts at 01:00 with an offset of +03:00
    // gets the date of the day before.
    const std::string wanted = seasonStart.ToUniversalTime().ToString("yyMMdd");
    std::string newest;
    const Files::Path root = Assets::Folder() / kTowerFolder;
    std::error_code error;
    // With the error code passed in, a missing folder gives an empty walk instead of an exception,
    // and the result is the empty string.
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || !ZoFileUtilities::IsPlainName(name))
            continue;
        if (name == wanted)
            return name;
        // Names of the form yyMMdd sort as text in date order ("240901" is below "241001"), so the
        // greatest text is the newest. This holds only while the folders keep that form.
        newest = std::max(newest, name);
    }
    return newest;
}

bool DownloadLevelConfigManager::LoadTowerLevel(const std::string& levelID) {
    if (!ZoFileUtilities::IsPlainName(levelID)) {
        Log::Error("Refusing the tower level " + levelID + ": its name would leave the folder");
        return false;
    }
    const std::string version = TowerConfigVersion(s_tower.seasonStart());
    if (version.empty())
        return false;
    const std::string path = Concat(kTowerFolder, "/", version, "/", levelID);
    // The version was picked from the app's own folders alone, so the data folder serves only for
    // a map that is absent from that same version.
    std::optional<std::string> map = Assets::TryRead(path);
    if (!map)
        map = Files::Read(Application::DataFolder() / path);
    if (!map)
        return false;
    m_levels[levelID] = std::move(*map);
    return true;
}

void DownloadLevelConfigManager::DownloadRemoteOrLocalLevelConfigAsync(bool isTumlinsTower, const std::string& levelID,
                                                                       const std::string& eventID, Action<> success,
                                                                       Action<> fail) {
    if (isTumlinsTower) {
        // The order matters: s_tower starts with null pointers, and LoadTowerLevel calls
        // seasonStart, so ready is tested for null and then asked before anything is loaded.
        const bool loaded = s_tower.ready && s_tower.ready() && !levelID.empty() && LoadTowerLevel(levelID);
        if (!loaded)
            return fail ? fail() : void();
        return success ? success() : void();
    }
    // A built-in level passes without being put into m_levels, so GetLevelConfig still returns
    // false for it after success.
    const bool known = !levelID.empty() && (m_levels.contains(levelID) || AssetLoaderService::IsDefined(levelID));
    if (!known)
        return fail();
    // The backdrop of the event type comes with the game; a missing one leaves the plain backdrop.
    if (!eventID.empty() && !AssetLoaderService::IsDefined(eventID + "_bg"))
        Log::Warning("The event type " + eventID + " has no backdrop " + eventID + "_bg");
    success();
}
