#pragma once

#include "game/core/data/RewardLine.h"
#include "game/core/patterns/Singleton.h"

// Decides when a balloon ad may drift across an area, and counts the day's watches of each area: the home camp, event
// levels and normal levels. The counters are kept in the preference storage.
class FlyADSystem : public SingletonClass<FlyADSystem> {
public:
    // One area's remote settings.
    class FlyADData {
    public:
        using Rewards = std::vector<RewardLine>;

        int intervalSecond = 0;
        int limitCountOneDay = 0;
        int limitGemCountOneDay = 0;
        int gemProbability = 0; // Percent.
        // Each entry is one offer of up to three items.
        std::optional<std::vector<Rewards>> rewardItemsList;
        std::optional<std::vector<Rewards>> rewardGemList;

        // The remote value's form; none when the text is no JSON object. Without `hasGems` the gem members are not
        // read, as the normal levels' value has none.
        static Shared<FlyADData> Parse(const std::string& text, bool hasGems);
    };

    // What the balloon asks of the area, which the features answer at start-up. Until they have, no level is being
    // played and no balloon stands on the board.
    static inline std::function<int()> PlayedLevelIndex; // -1 while none
    static inline std::function<bool()> BalloonOnBoard;

    static constexpr const char* FlyAD_Root = "FlyAD_Root";
    static constexpr const char* kTodayWatchCountInGarden = "FlyADData_TodayWatchCountInGarden";
    static constexpr const char* kTodayWatchGemCountInGarden = "FlyADData_TodayWatchGemCountInGarden";
    static constexpr const char* kLastRefreshDateTimeInGarden = "FlyADData_LastRefreshDateTimeInGarden";
    static constexpr const char* kTodayWatchCountInEvent = "FlyADData_TodayWatchCountInEvent";
    static constexpr const char* kTodayWatchGemCountInEvent = "FlyADData_TodayWatchGemCountInEvent";
    static constexpr const char* kLastRefreshDateTimeInEvent = "FlyADData_LastRefreshDateTimeInEvent";
    static constexpr const char* kWatchDataInNormalLevel = "FlyADData_WatchDataInNormalLevel";
    static constexpr int kSecondsBetweenReleases = 80;
    static constexpr int kMinutesAfterFirstSession = 30;

    void RefreshGardenData();
    void RefreshEventData();
    void RefreshNormalLevelData();

    // Whether the wind may release a balloon now. A level index below 0 stands for the current level's.
    bool CanShowFlyADNow(int levelIndex);

    // Each reads the stored counters first: the notice bar may pay a balloon before the gate has asked about the area.
    void OnWatchGardenADCB();
    void OnWatchGardenGemADCB();
    void OnWatchEventLevelADCB();
    void OnWatchEventLevelGemADCB();
    void OnWatchNormalLevelADCB();

    void LoadFlyADData_Garden();
    void LoadFlyADData_Event();
    void LoadFlyADData_NormalLevel(int levelIndex);
    void SaveFlyADData_Garden() const;
    void SaveFlyADData_Event() const;
    static void SaveFlyADData_NormalLevel(int levelIndex, int count, DateTime date);

    // Forgets what was read, so that the next question reads the stored counters again.
    void ResetForTests();

    Shared<FlyADData> flyADData_InGarden;
    Shared<FlyADData> flyADData_InEvent;
    Shared<FlyADData> flyADData_InNormalLevel;
    DateTime lastFlyDateTime = DateTime::MinValue();

    int TodayWatchCountInGarden = 0;
    int TodayWatchGemCountInGarden = 0;
    DateTime LastRefreshDateTimeInGarden = DateTime::MinValue();
    int TodayWatchCountInEvent = 0;
    int TodayWatchGemCountInEvent = 0;
    DateTime LastRefreshDateTimeInEvent = DateTime::MinValue();
    int CurrentDataLevelIndex = -1;
    int TodayWatchCount_InCurrentNormalLevel = 0;
    DateTime LastRefreshDateTime_InCurrentNormalLevel = DateTime::MinValue();
    bool hasLoadFlyADData_Garden = false;
    bool hasLoadFlyADData_Event = false;

private:
    static bool HasRewards(const Shared<FlyADData>& data) { return data && data->rewardItemsList.has_value(); }
    static int CurrentLevelIndex();
};
