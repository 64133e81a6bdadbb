/*
 * Gives gameplay code one-line calls for reporting level loads, first wins, gem spending and
 * rating answers. Track chooses the event and its texts and passes them to the sender class
 * through its Sender alias, and the sender asks Track::Enabled in return, so the two classes
 * depend on each other. The callback and the request flag are static state shared by all callers,
 * while the switch itself is kept by InnerMetrics.
 */
#pragma once

#include "game/core/data/CurrencyID.h"

// Sends the few custom events of the engine's own analytics, while the player allows it.
class VantelCustomEventSender {
public:
    // The service's answer. Only TooManyRequests has an effect, as it sets the flag below; an Ok
    // does not clear a flag that is already set.
    enum class Result { Ok, TooManyRequests };
    using Service = std::function<Result(const std::string& eventName, const Json& parameters)>;

    // Where the events go. Without one they are dropped.
    static inline Service service;
    // Holds level-load events back until the game next resumes.
    static inline bool TooManyRequestsReached = false;

    // Until this runs, one TooManyRequests answer to any event, not just to a level load, keeps
    // the Level_Load events back.
    static void Application_UnSuspended() { TooManyRequestsReached = false; }
    static void Glimvane_LevelWon_FirstTime(const std::string& levelId);
    // Counts below 1 send nothing, so callers need not test for a free action.
    static void Glimvane_SpendGems(const std::string& category, int gems);
    static void Glimvane_ItemBoughtForGems(const std::string& itemId);
    static void Glimvane_LoadLevel(const std::string& levelId, bool success);
    static void Glimvane_RatingDialog(const std::string& response);
    static void Glimvane_Rating_PreDialog(const std::string& response);
    static void Glimvane_RatePromptError(const std::string& error);
    static void Glimvane_Home_Unfog(const std::string& fogId);
    static void Glimvane_GemPurchase(int purchaseNumberOfAllTime, int numGemsPurchasedThisTime);

private:
    static void SendCurrentEventData(const std::string& eventName, std::initializer_list<Json::Member> parameters);
};

// The player's analytics switch, and the moments of play that are reported to the engine's analytics.
class Track {
public:
    using Sender = VantelCustomEventSender;

    // Texts for a spending location. The SpendGems_ methods below pass their own literals, such as
    // "Speed Up - Build" where this one reads "Build Speed Up", so a change here does not alter
    // those events.
    static constexpr const char* k_SpendLocation_BuildSpeedUp = "Build Speed Up";
    static constexpr const char* k_SpendLocation_SleepSpeedUp = "Sleep Speed Up";
    static constexpr const char* k_SpendLocation_UnlockChest = "Unlock Chest";
    static constexpr const char* k_SpendLocation_BringHome = "Take Home";
    static constexpr const char* k_SpendLocation_RefillChalices = "Refill Chalices";

    static bool Enabled();
    static bool Disabled() { return !Enabled(); }
    // Passes false because the parameter says whether the player opted out, the reverse of the
    // switch.
    static void Enable() { OptInOutChanged(false); }
    static void Disable() { OptInOutChanged(true); }
    static void OptInOutChanged(bool optedOut);

    // The chain name, or the name without one, then "-" and the visible level where it is 1 or more.
    static std::string GetDrawnObjDisplayName(const std::string& name, const std::string& chainName, int visibleLevel);

    static void SettingChanged(const std::string& /*settingName*/, bool /*switchedItOn*/) {}
    static void SpendGems(const std::string& /*location*/, int /*amount*/, const std::string& /*item*/ = "") {}
    static void LevelWin_FirstTime(const std::string& levelId);
    static void SpendGems_UnlockChest(int amount) { Sender::Glimvane_SpendGems("Unlock Chest", amount); }
    static void SpendGems_RefillChalices(int amount) { Sender::Glimvane_SpendGems("Refill Chalices", amount); }
    static void SpendGems_SpeedUpSleep(int amount) { Sender::Glimvane_SpendGems("Speed Up - Sleep", amount); }
    static void SpendGems_SpeedUpBuild(int amount) { Sender::Glimvane_SpendGems("Speed Up - Build", amount); }
    static void SpendGems_TakeHome(int amount) { Sender::Glimvane_SpendGems("Take Home", amount); }
    static void PurchasedStoreOrBuildItem(const std::string& item, int amount, CurrencyID currency);
    // Both outcomes share the Level_Load event, and the bool becomes its "success" or "error"
    // result.
    static void LevelLoadSuccessful(const std::string& levelId) { Sender::Glimvane_LoadLevel(levelId, true); }
    static void ErrorLoadingLevel(const std::string& levelId) { Sender::Glimvane_LoadLevel(levelId, false); }
    // The three answers go out as one event and are told apart only by the response text.
    static void RatingPopUp_Okay() { Sender::Glimvane_RatingDialog("Rate"); }
    static void RatingPopUp_RemindMe() { Sender::Glimvane_RatingDialog("Remind"); }
    static void RatingPopUp_Never() { Sender::Glimvane_RatingDialog("Never"); }
    static void PreRatingPopup_Meh() { Sender::Glimvane_Rating_PreDialog("Meh"); }
    static void PreRatingPopup_LoveIt() { Sender::Glimvane_Rating_PreDialog("Love it!"); }
    static void RatePromptError(const std::string& errorType) { Sender::Glimvane_RatePromptError(errorType); }
};
