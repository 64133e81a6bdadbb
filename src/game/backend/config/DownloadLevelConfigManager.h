#pragma once

#include "game/core/patterns/Singleton.h"

// The map texts of event levels, which come with the game or were downloaded into the data folder.
class DownloadLevelConfigManager : public SingletonClass<DownloadLevelConfigManager> {
public:
    // Loads the downloaded maps that the version file in the data folder lists.
    void InitLocalConfigVersion();
    void DownloadConfigVersionAsync(Action<> success = {}, Action<> fail = {});
    // Makes sure an event level's map is at hand, downloaded or built in, and the pictures of its event type.
    void DownloadRemoteOrLocalLevelConfigAsync(bool isTumlinsTower, const std::string& levelID,
                                               const std::string& eventID, Action<> success, Action<> fail);
    bool GetLevelConfig(const std::string& levelID, std::string& levelXml) const;
    void RemoveLevelConfig(const std::string& levelID) { m_levels.erase(levelID); }

    bool IsDownloadVersionSuccess = false;

private:
    std::map<std::string, std::string> m_levels;
};
