#pragma once

#include "game/core/data/RewardPack.h"
#include "game/core/patterns/Singleton.h"
#include "game/sdk/social/ActivityBases.h"

namespace Oxa {
class Timer_DeadTime;
}

// One app that may be promoted.
struct CrossPromotionInfo {
    std::string Android_ID;
    std::string IOS_ID;
    std::string name;
    std::string promotion_url;
    std::string bg;
    std::string icon;
    std::string banner;
    // Which of the fields the configuration gave; an id that it does not give matches nothing.
    bool hasAndroid = false;
    bool hasIOS = false;
};

// The promotion's rules: how long one runs, what installing the app pays, where the pictures are, and the apps.
class ActivityConfig_CrossPromotion : public ActivityConfigBase {
public:
    void Parse(const std::string& text);

    int Duration = 0; // Seconds.
    RewardPackContainer InstalledRewards{"CrossPromotion", ""};
    std::optional<std::string> Texture_url;
    std::vector<CrossPromotionInfo> CrossPromotionInfos;
};

// The running promotion, kept under the "IAMA_CrossPromotion_" keys.
class ActivityData_CrossPromotion : public ActivityDataBase {
public:
    static constexpr int kDataVersion = 1;
    static constexpr const char* SaveKey_DataVersion = "IAMA_CrossPromotion_Version";
    static constexpr const char* SaveKey_EndData = "IAMA_CrossPromotion_EndDate";
    static constexpr const char* SaveKey_PackageID = "IAMA_CrossPromotion_PackageID";
    static constexpr const char* SaveKey_Claimed = "IAMA_CrossPromotion_Claimed";

    int DataVersion() const override { return kDataVersion; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const Json& cloudData);
    // The stored form of the end date, which the same parser reads back.
    static std::string DateText(DateTimeOffset date) { return date.ToString(); }

    DateTimeOffset EndDate = DateTimeOffset::MinValue();
    std::string PackageID;
    bool Claimed = false;
};

// The timed promotion of another app: started by the in-app message queue, it pays once when that app is installed.
class Activity_CrossPromotion : public ActivityBase, public SingletonClass<Activity_CrossPromotion> {
public:
    // The running promotion has reached its end, so that the registry reads the activities' configuration again.
    static inline Event<> OnPromotionEnded;

    void InitActivity(const std::string& config) override;

    static bool HasPromotion();
    bool IsPromotionAppID(const std::string& packageID) const;
    // Starts a promotion of the in-app message pack's package.
    void SaveNewPromotion(const std::string& packageID);
    bool CheckInstalled() const;
    // Marks the reward claimed, once; the caller pays it.
    bool TryClaimRewards();
    static std::string GetCrossPromoteBgUrl(const std::string& package);
    static std::string GetCrossPromoteIconUrl(const std::string& package);
    static std::string GetCrossPromoteBannerUrl(const std::string& package);
    static std::string GetCrossPromoteTextureUrl(const std::string& package) { return GetCrossPromoteBgUrl(package); }
    std::string GetPackageName() const;
    void OpenCrossPromoteUrl();
    void OpenCrossPromoteUrl(const std::string& package);
    // A null label is sent as "unknow".
    void GetMoreGameApp(const std::string& package, const std::optional<std::string>& trackLabel);

    const ActivityConfig_CrossPromotion& Config() const { return ActivityConfig; }
    const ActivityData_CrossPromotion& Data() const { return ActivityData; }
    // The app that a package names: the first whose Android or iOS id is that text.
    const CrossPromotionInfo* FindApp(const std::string& package) const;

    // Kept in step with the data, for the callers that read them.
    std::string PackageID;
    DateTimeOffset EndDate = DateTimeOffset::MinValue();

private:
    void RefreshTimer();
    void SyncFields();
    // The promotion's values are the camp's, in the save set: they are read again when the saves are read.
    void ReadLocal();
    static std::string PictureUrl(const std::string& package, std::string CrossPromotionInfo::* field);

    ActivityConfig_CrossPromotion ActivityConfig;
    ActivityData_CrossPromotion ActivityData;
    Shared<Oxa::Timer_DeadTime> nextRefreshTimer;
    bool m_followsReload = false;
};
