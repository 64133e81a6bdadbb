#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"

// A new player's week of sign-ins in place of the sign-in calendar: seven rewards of "starter_sign_in", one a server
// day, and on two days a gift of energy without end. Its marks are kept under "FM_*" in the save set, with what each
// day gave, and copied to the cloud collection "freshman" once saved.
class FreshmanRewardSystem : public SingletonClass<FreshmanRewardSystem> {
public:
    // Raised as the sign-in days change what the HUD's pip of the daily activities shows.
    static inline Event<> OnPipChanged;

    static constexpr int kSignInDays = 7;
    static constexpr int kEnergyDays = 2;
    static constexpr const char* infinityEnergyRewardPrefabName = "Tumlin_Energy_0";
    static constexpr const char* CloudCollection = "freshman";
    static constexpr const char* Key_SignInDays = "FM_SignInDays";
    static constexpr const char* Key_SignInDate = "FM_SignInDate";
    static constexpr const char* Key_CollectDays = "FM_CollectIFEDays";
    static constexpr const char* Key_CollectDate = "FM_CollectIFEDate";

    void InitSystem();
    bool IsFreshman();
    // Whether a first session at that time makes a new player, given whether the regular calendar ever started.
    static bool IsNewPlayer(DateTime firstSession, DateTime calendarStart, int signInDays, bool signedInToday);
    bool isOldPlayer() const { return m_isOldPlayer; }
    bool GetConfigSuccess();
    bool IsSignInToday() const;
    bool HasSignInReward() const { return _signInDays < kSignInDays; }
    int CurrentShowDayIndex() const { return IsSignInToday() ? _signInDays - 1 : _signInDays; }
    bool IsCollectInfinityEnergyToday() const;
    bool HasInfinityEnergyReward() const { return _collectEnergyDays < kEnergyDays; }
    int CurrentShowInfinityEnergyIndex() const {
        return IsCollectInfinityEnergyToday() ? _collectEnergyDays - 1 : _collectEnergyDays;
    }
    void SignInNow();
    bool CollectedNow();

    std::optional<std::array<GiftReward, kSignInDays>> giftRewardsArray;
    int _signInDays = 0;
    DateTime _lastSignInDate;
    int _collectEnergyDays = 0;
    DateTime _lastCollectedInfinityEnergyDate;
    bool isInit = false;

private:
    void ReadMarks();
    void Store(const char* daysKey, int days, const char* dateKey, DateTime date) const;
    static void RefreshHudPip();

    bool m_isOldPlayer = false;
    bool m_followsReload = false;
};
