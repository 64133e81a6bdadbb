#pragma once

#include "game/backend/documents/ServerMessage.h"

// Why the cloud's summary was asked for.
NAMED_ENUM(RestoreShowID, ShowNone = 0, ShowButton = 1, ShowDialog = 2, Reload = 3, AutoSave = 4, CheckAccount = 5);

// The summary of the game in the cloud, by which it is compared with the local one.
class Player_BaseInfo : public CloudDocument<Player_BaseInfo> {
public:
    // The local game's progress and the boards that show the player's profile, which the features above answer;
    // registered at start-up. Before that the local game has no progress and no board is told of a new profile.
    struct Profile {
        std::string campName;
        std::string picture;
    };
    struct Hooks {
        int (*totalStars)();
        int (*campStars)();
        int (*campPower)();
        int (*campHighScore)();
        int (*maxUnlockedLevel)();
        // The camp's name and picture are stored: the events' boards show them too.
        void (*profileStored)();
        // The player's own profile, while the friend service knows it.
        std::optional<Profile> (*ownProfile)();
        // Gives the friend service the profile that a restore brought back.
        void (*restoreProfile)(const Profile& profile);
    };
    static void SetHooks(const Hooks& hooks);

    static inline RestoreShowID showRestoreButton = RestoreShowID::ShowNone;

    std::string GetMessageName() const override { return "play_baseinfo"; }
    void ParseCloudData(const std::string& json) override;

    // Reads the summary again and lets ServerManager act on it.
    void RequestOverride(RestoreShowID showID);
    void SendFinishReload();
    // Sends the camp name and picture of the player's profile as the update "campname_profile"; once it is stored,
    // the club refreshes the player's entry.
    void SendCampNameAndProfile();
    // A restore brings the profile back to the friend service.
    void SaveCloudDataToLocal() override;

    bool HasCloudSave() const { return !uid.empty(); }
    // More stars, or as many and more creature power.
    bool IsAheadOfLocalSave() const;
    // The installed version is at or above `version`, compared number by number; "1.2" is below "1.2.0".
    static bool CompareLargeOrEqualLocalVersion(const std::string& version);
    static bool CompareVersions(const std::string& installed, const std::string& required);
    // The app version as a number: 180 when there is none, 0 when it does not read as one ("1.6.5"). With
    // `is_SyncData` set, the dots are taken out first, and stay out: "1.6.5" reads 165.
    int GetAppVersionInt();

    std::string uid;
    int total_stars = 0;
    int camp_power = 0;
    int score = 0;
    int max_unLock_level = 0;
    std::string last_time;
    std::string app_version;
    std::string camp_name;
    std::string profile;
    std::string first_session;
    bool need_download = false;

protected:
    Json GetLocalData() override;

private:
    Json m_lastSent;
};
