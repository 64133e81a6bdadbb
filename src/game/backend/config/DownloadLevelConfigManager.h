#pragma once

#include "game/core/patterns/Singleton.h"

// The map texts of event levels, which come with the game or were downloaded into the data folder.
class DownloadLevelConfigManager : public SingletonClass<DownloadLevelConfigManager> {
public:
    // The tower's season, which the tower gives as the program starts. Without it no tower level is ready.
    struct Tower {
        // Whether the season's data is set up, so that its levels can be loaded.
        bool (*ready)();
        DateTimeOffset (*seasonStart)();
    };
    static void SetTower(const Tower& tower) { s_tower = tower; }

    // Loads the downloaded maps that the version file in the data folder lists.
    void InitLocalConfigVersion();
    void DownloadConfigVersionAsync(Action<> success = {}, Action<> fail = {});
    // Makes sure an event level's map is at hand, downloaded or built in, and the pictures of its event type.
    void DownloadRemoteOrLocalLevelConfigAsync(bool isTumlinsTower, const std::string& levelID,
                                               const std::string& eventID, Action<> success, Action<> fail);
    bool GetLevelConfig(const std::string& levelID, std::string& levelXml) const;
    // The tower maps' version for the season that starts then: "yyMMdd" when the app has that version, else the
    // newest one it has; empty when it has none.
    static std::string TowerConfigVersion(DateTimeOffset seasonStart);
    void RemoveLevelConfig(const std::string& levelID) { m_levels.erase(levelID); }

    bool IsDownloadVersionSuccess = false;

private:
    // A tower level's map from the app's resources, else from the data folder; both names come from the server.
    bool LoadTowerLevel(const std::string& levelID);

    static inline Tower s_tower{};

    std::map<std::string, std::string> m_levels;
};
