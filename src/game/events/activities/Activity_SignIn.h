#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/sdk/social/ActivityBases.h"

NAMED_ENUM(DailySignInType, None = 0, Consecutive = 1, Cumulative = 2)

// The sign-in calendar's rules: a daily cycle of rewards, either consecutive (a few missed days allowed) or
// cumulative, and milestone rewards for the number of days signed in overall.
class ActivityConfig_SignIn : public ActivityConfigBase {
public:
    using Rewards = std::vector<RewardPackItem>;

    void Parse(const std::string& text);

    DailySignInType SignInType = DailySignInType::None;
    int MaxMissDay = 0;
    int DailyCycle = 0;
    OrderedMap<int, RewardPackItem> DailyRewardDic;
    OrderedMap<int, Rewards> DailyRewardsDic;
    int CumulativeCycle = 0;
    OrderedMap<int, RewardPackItem> CumulativeRewardDic;
    OrderedMap<int, Rewards> CumulativeRewardsDic;
};

// The player's sign-ins, kept under the "SIGNIN_" keys. A date that is not set is the minimum value.
class ActivityData_SignIn : public ActivityDataBase {
public:
    static constexpr int kDataVersion = 1;
    static constexpr const char* Key_DataVersion = "SIGNIN_DataVersion";
    static constexpr const char* Key_DailyCycle = "SIGNIN_DailyCycle";
    static constexpr const char* Key_ResetDate = "SIGNIN_ResetSignIn";
    static constexpr const char* Key_LastSignIn = "SIGNIN_LastSignIn";
    static constexpr const char* Key_SignInDates = "SIGNIN_SignInDates";
    static constexpr const char* Key_CumulativeDays = "SIGNIN_CumulativeDays";
    static constexpr const char* Key_Collected = "SIGNIN_CollectedCumulative";

    int DataVersion() const override { return kDataVersion; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const Json& data);
    // The stored form of a date, which reads back to the same instant and offset.
    static std::string DateText(DateTimeOffset date);
    static DateTimeOffset ParseDate(const std::string& text);

    int dailyCycle = 0;
    DateTimeOffset resetDate;
    DateTimeOffset lastSignInDate;
    std::vector<DateTimeOffset> signInDates;
    int cumulativeDays = 0;
    std::set<int> collectCumulativeReward;

private:
    void Clear();
};

// The sign-in calendar activity. The game's activity list does not register it, so it stays closed here.
class Activity_SignIn : public ActivityBase, public SingletonClass<Activity_SignIn> {
public:
    void InitActivity(const std::string& remoteConfig) override;

    const ActivityConfig_SignIn& GetCurrentInfo() const { return ActivityConfig; }
    int CurrentDay() const { return currentDay; }
    bool IsToday(int day) const { return day == currentDay; }
    bool HasSignedInToday() const;
    bool TrySignInNow();
    bool HasSignedInAtDay(int day) const;
    bool TrySignInAtMissDay(int day);
    bool HasCollcetedCumulativeRewardAtDay(int day) const;
    bool CanCollcetCumulativeRewardAtDay(int day) const;
    // Records the day as collected; the caller grants its rewards.
    bool TryCollectCumulativeReward(int day);

    int SignedInDaysInCurrentCycle() const { return signedInDaysInCurrentCycle; }
    int MissDaysInCurrentCycle() const { return missDaysInCurrentCycle; }
    const ActivityData_SignIn& Data() const { return ActivityData; }

private:
    void ProgressData(DateTimeOffset now);
    void RefreshDatesData(DateTimeOffset now);
    void ResetData_Daily(DateTimeOffset now);
    void ResetData_Cumulative();
    void OnNextDay();

    ActivityConfig_SignIn ActivityConfig;
    ActivityData_SignIn ActivityData;
    int currentDay = 0;
    int signedInDaysInCurrentCycle = 0;
    int missDaysInCurrentCycle = 0;
    bool addRefresh = false;
};
