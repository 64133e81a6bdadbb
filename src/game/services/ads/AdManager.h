#pragma once

#include "game/core/data/RewardLine.h"
#include "game/sdk/bridge/SdkEnums.h"

// Where an ad is shown. The member's name is the placement that the SDK gets.
NAMED_ENUM(ADTag, Default = 0, BabyTask, Chest, ChestRoom, Energy, WakeUpTumlin, AddChallengeTime, HomeADIcon,
           DailyPackAD, FinishLevel, SkipAD, BringHomeRewardCard, BoatAD, BottleAD, HomeVorivRandomPack,
           ChestRoomFreeChest, SignInAD, ADShop, FlyAD_Garden, FlyAD_Level, FlyAD_Event, EventFreeCard, InAppMessage,
           AutoEnergy, AutoInterstitial, EventDoubleReward, DupeAD, TowerEventFreeCard, CycleGift, dailydeals_needle,
           VorivTwoEnergy, FarmTrade);

// The game's only gate to ads. Under a key of the caller's choice it records when and how often an ad was watched, so
// that features can enforce cool-downs and daily limits. Owners of a no-ads product get the reward without the ad.
class AdManager {
public:
    using ADTag = ::ADTag;
    using Key = const std::string&;

    // An offer that was refused because no ad was ready.
    struct ADFailLoadEvent {
        std::string reward;
        std::string para;
        ADTag tag{};
    };

    static constexpr int BoatRewardTimes = 10;
    // The term of the rewards panel's title after an ad pays, and its text in the player's language.
    static constexpr const char* kAdRewardTipTerm = "Script/RV_Progess";
    static std::string AdRewardTip();
    static inline bool AdIsPlaying = false;
    static inline bool EnableUserLayer = true;

    // What the gate asks of the player's purchases, which the shop answers at start-up. Until it has, the player owns
    // no no-ads product and pays nothing.
    static inline std::function<bool()> OwnsNoAdsProduct;
    static inline std::function<bool()> IsPayingUser;
    // What offers again, once an ad has loaded, what was refused for want of one: the notice bar, which gives it as
    // the program starts.
    static inline std::function<void(const ADFailLoadEvent& offer)> OpenNoticeBar;
    // A rewarded ad was watched to its end, or skipped by a no-ads product; the goals and events count it.
    static inline Event<> OnRewardedAdWatched;

    // The callback runs once, when the ad has been watched to its end. A later call replaces an unfinished one.
    static void PlayAd(ADTag adTag, Action<> completedCB, bool useInterval = false, Key adKey = "",
                       bool recordWatchTimes = false);
    // The same, but an offer that finds no ad is remembered and made again once one has loaded.
    static void PlayAd(ADTag adTag, const std::string& reward, const std::string& para, Action<> completedCB,
                       bool useInterval = false, Key adKey = "", bool recordWatchTimes = false, Action<> endCB = {});
    static void PlayFullAd(ADTag adTag);
    static bool HasRewardAd();
    static bool CanShowAD_Normal() { return HasRewardAd(); }

    // Rewarded interstitials and the HUD's ad button are switched off.
    static void PlayInterstitial(ADTag, Action<> /*completedCB*/, bool /*useInterval*/ = false, Key = "",
                                 bool /*recordWatchTimes*/ = false) {}
    static bool CanShowAD_RewardedInterstitial() { return false; }
    static bool HasRewardedInterstitial() { return false; }
    static bool EnableAllWatchAD() { return true; }
    static bool Ready() { return false; }
    static bool MeetsCriteriaForShowingAd() { return false; }
    static void TryShowRewardedAd(const auto&, const auto&) {}

    static bool TryGetLastWatchDateTime(Key adKey, DateTime& lastTime);
    static int TryGetDayWatchTimes(Key adKey);
    static int TryGetTotalWatchTimes(Key adKey);
    static bool JustifyCanWatchADNow(Key adKey, TimeSpan interval);
    static bool JustifyCanWatchADNow(Key adKey, TimeSpan interval, int dayMaxTimes);
    static bool JustifyCanWatchADNow_ByServerTime(Key adKey, TimeSpan interval, DateTime serverUtc);
    static void SaveAD_DateTime(Key adKey);
    static void SaveAD_DateTime_ByServerTime(Key adKey, DateTime serverTime);
    static void SaveAD_DateTimeAndWatchTimes(Key adKey);

    static void AddFailEvent(const ADFailLoadEvent& offer);
    static void ClearFailEvent();
    static bool IsAvailable(const ADFailLoadEvent& offer);
    static std::vector<RewardLine> GetPlayAdReward(const ADFailLoadEvent& offer);
    static void OnHandleAdLoad(const std::string& result);

    static int BoatADProgressCount();
    static void SetBoatADProgressCount(int count);
    static DateTime LastDateTimeEnterHomeShowGiftPack();
    static void SetLastDateTimeEnterHomeShowGiftPack(DateTime time);
    static bool EnableWatchRewardedAD_ForPaidPlayer();
    static void SetEnableWatchRewardedAD_ForPaidPlayer(bool enabled);

private:
    static void OnAdEvent(AdEventType type, int rewardId);
    static void OnPlayAdRewardEvent(int rewardId);
    static void AddNumADWatch(int rewardId);

    static inline bool s_listening = false;
    static std::optional<ADFailLoadEvent> adFailEvent;
};
