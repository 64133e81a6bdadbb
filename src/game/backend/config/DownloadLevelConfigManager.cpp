#include "game/backend/config/DownloadLevelConfigManager.h"

#include "game/app/assets/AssetLoaderService.h"
#include "game/persistence/service/ZoFileHandler.h"

void DownloadLevelConfigManager::InitLocalConfigVersion() {
    const Files::Path folder = Application::DataFolder() / "levelconfigs";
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
    IsDownloadVersionSuccess = true;
    success();
}

bool DownloadLevelConfigManager::GetLevelConfig(const std::string& levelID, std::string& levelXml) const {
    const auto level = m_levels.find(levelID);
    if (level == m_levels.end())
        return false;
    levelXml = level->second;
    return true;
}

void DownloadLevelConfigManager::DownloadRemoteOrLocalLevelConfigAsync(bool /*isTumlinsTower*/,
                                                                       const std::string& levelID,
                                                                       const std::string& eventID, Action<> success,
                                                                       Action<> fail) {
    const bool known = !levelID.empty() && (m_levels.contains(levelID) || AssetLoaderService::IsDefined(levelID));
    if (!known)
        return fail();
    // The backdrop of the event type comes with the game; a missing one leaves the plain backdrop.
    if (!eventID.empty() && !AssetLoaderService::IsDefined(eventID + "_bg"))
        Log::Warning("The event type " + eventID + " has no backdrop " + eventID + "_bg");
    success();
}
