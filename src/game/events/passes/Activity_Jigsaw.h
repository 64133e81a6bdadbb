#pragma once

#include "game/core/data/RewardPack.h"
#include "game/core/patterns/Singleton.h"
#include "game/events/passes/CycledActivity.h"

// The jigsaw's rules as its remote configuration gives them.
class ActivityConfig_Jigsaw : public ActivityConfigBase {
public:
    explicit ActivityConfig_Jigsaw(const std::string& text);

    // No configuration names it: the panel shows the look of the task pass.
    std::string Picture;
    DateTimeOffset NoticeDate = DateTimeOffset::MinValue();
    DateTimeOffset StartDate = DateTimeOffset::MinValue();
    DateTimeOffset EndDate = DateTimeOffset::MinValue();
    int Cycle = 0;
    int TotalJigsaw = 0;
    // The boxes by the number of revealed positions that opens them, in the configuration's order.
    Shared<OrderedMap<int, RewardPackContainer>> Rewards = MakeShared<OrderedMap<int, RewardPackContainer>>();
};

// The player's puzzle in the current cycle, kept with the camp.
class ActivityData_Jigsaw : public ActivityDataBase {
public:
    static constexpr int kDataVersion = 2;
    static constexpr const char* Key_Version = "JIGSAW_Version";
    static constexpr const char* Key_EndDate = "JIGSAW_EndDate";
    static constexpr const char* Key_Count = "JIGSAW_Count";
    static constexpr const char* Key_UnlockPos = "JIGSAW_UnlockPos";
    static constexpr const char* Key_Claimed = "JIGSAW_Claimed";

    int DataVersion() const override { return kDataVersion; }
    void LoadFromLocal() override;
    void SaveToLocal() override;
    static Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const Json& data);

    DateTimeOffset EndDate = DateTimeOffset::MinValue();
    int JigsawCount = 0;
    std::set<int> UnlockPos;
    std::set<int> ClaimedReward;
};

// The current cycle of the puzzle as the game sees it; it changes in place.
struct JigsawInfo {
    DateTimeOffset noticeDate, startDate, endDate;
    std::string picture;
    int jigsawCount = 0;
    int totalJigsawCount = 0;
    std::set<int> unlockJigsaw;
    std::set<int> claimedRewards;
    Shared<OrderedMap<int, RewardPackContainer>> rewards = MakeShared<OrderedMap<int, RewardPackContainer>>();
};

// A picture of numbered positions revealed one by one by the pieces earned in the task pass, with boxes that open at
// numbers of revealed positions. It grants nothing itself.
class Activity_Jigsaw : public CycledActivity, public SingletonClass<Activity_Jigsaw> {
public:
    Shared<JigsawInfo> GetCurrentInfo() const { return _jigsawInfo; }
    bool TryAddJigsawCount(int count);
    // Reveals a hidden position, drawn at random, for a piece that waits; false when none waits or none is hidden.
    bool TryUnlockJigsaw(int& position);
    bool TryClaimReward(int threshold);

    Shared<ActivityConfig_Jigsaw> ActivityConfig;
    Shared<ActivityData_Jigsaw> ActivityData;

protected:
    ActivityModuleState ReadConfig(const std::string& remoteConfig) override;
    bool LoadData() override;
    bool FindWindow(DateTimeOffset now) override;
    DateTimeOffset WindowEnd() const override { return _jigsawInfo->endDate; }
    DateTimeOffset& StoredEnd() override { return ActivityData->EndDate; }
    void ClearCycle() override;
    void SaveData() override { ActivityData->SaveToLocal(); }
    void BuildView() override { RefreshJigsawInfo(); }

private:
    void RefreshJigsawInfo();

    Shared<JigsawInfo> _jigsawInfo;
};
