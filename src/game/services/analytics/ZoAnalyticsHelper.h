/*
 * Offers the game's analytics calls as static methods of one class. Callers pass plain values,
 * which AnalyticsValue turns into text on the spot; the private senders collect them into
 * parameters and hand them on to Sdk_TrackEvent. Figures about the player come through a single
 * provider pointer, installed with SetFigures, so this code need not include the features that
 * answer them. The counters, the one-time flag and user_layer are public static state that lasts
 * as long as the process.
 */
#pragma once

#include "game/core/data/BundleItem.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/play/GameStateID.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/analytics/EconomyReasons.h"

// A forward declaration is enough here, because the type is only passed by reference.
class TimeStamp;

// The value of an event's parameter: a text, or anything that prints as one.
struct AnalyticsValue {
    // Left implicit on purpose of use: a braced list of fields can mix numbers, bools and strings
    // without a conversion at each call. Copying an AnalyticsValue still uses the ordinary copy
    // constructor, which wins over the template. A type for which ToText has no overload fails to
    // compile.
    template <class T>
    AnalyticsValue(const T& value) : text(ToText(value)) {}

    // Fixed at construction, so later changes to the source value do not reach the event.
    std::string text;
};

// The steps of the progression-dupe offer.
struct ZoAnalyticsProgressionDupe {
    static constexpr const char* VISIBLE = "visible";
    static constexpr const char* CLICK = "click";
    static constexpr const char* PURCHASE_SUCCESS = "purchase_success";
    static constexpr const char* EXPIRED = "expired";
    static constexpr const char* PURCHASE_FAIL = "purchase_fail";
};

// Builds and sends every analytics event of the game. Most events end with the common fields, a fixed set of figures
// about the player. Nothing is queued, and no failure reaches the caller.
class ZoAnalyticsHelper {
public:
    // The names and places by which the events tell an object's kind, as its definition gives them.
    struct ItemFacts {
        std::string englishName;
        // Starts at -1 and not 0, so a level that was never filled in can be told from a level of
        // 0.
        int level = -1;
        std::string englishChainName;
        std::string prefabName;
        int chainPosition = -1;
    };
    // What the purchase events tell of a real-money product, as its definition gives it.
    struct PackFacts {
        std::string SaveID;
        std::string VantelID;
        float Cost = 0; // US dollars.
        int NumberOfGems = 0;
        std::vector<BundleItem> BundleItems;
        std::string DebugAnalyticsStoreItemName;
    };

    using Name = const std::string&;
    using Value = const AnalyticsValue&;
    using Pack = const Shared<PackFacts>&;
    using Item = const std::optional<ItemFacts>&;

    // What the events tell of the player and the area, which the features answer at start-up. Until they have, every
    // figure is 0, there is no camp, event, level or scene, and the player pays nothing.
    class Figures {
    public:
        // Virtual, so that an implementation can be destroyed through this base. This class itself
        // never deletes the figures it was given.
        virtual ~Figures() = default;
        // Asked again whenever an amount is reported, since nothing is cached here; an
        // implementation can expect calls in the middle of play.
        virtual int CurrencyAmount(CurrencyID currency) const = 0;
        virtual int CampDragonPower() const = 0;
        // The dragon power of the area being played.
        virtual int AreaDragonPower() const = 0;
        virtual int TotalStars() const = 0;
        // Decides whether the common fields include homeScore and maxUnLockLv at all.
        virtual bool CampExists() const = 0;
        virtual int CampHighScore() const = 0;
        virtual int HighestUnlockedLevel() const = 0;
        // A false answer makes the average order price 0, whatever purchases InnerMetrics has
        // counted.
        virtual bool IsPayingUser() const = 0;
        // Identifies the player in the events, except where PlayerId uses the Firestore id
        // instead.
        virtual std::string OwnUserModelId() const = 0;
        virtual std::optional<SceneID> CurrentScene() const = 0;
        // Empty while no live event runs.
        virtual std::optional<std::string> LiveEventName() const = 0;
        // Empty while no level is being played.
        virtual std::optional<int> LevelGoalsComplete() const = 0;
        // The month of the battle pass being run, which names its purchases.
        virtual int BattlePassMonth() const = 0;
    };

    // The figures outlive every event. Answers the ones that they replace.
    static const Figures* SetFigures(const Figures* figures) { return std::exchange(s_figures, figures); }
    // These wrappers hide the null test, so code such as the fog event in Track.cpp can ask at any
    // time.
    static int AreaDragonPower() { return s_figures ? s_figures->AreaDragonPower() : 0; }
    // A 0 can mean that the player has none or that no figures are installed yet, so it is no
    // proof of an empty balance.
    static int CurrencyAmount(CurrencyID currency) { return s_figures ? s_figures->CurrencyAmount(currency) : 0; }
    static int BattlePassMonth() { return s_figures ? s_figures->BattlePassMonth() : 0; }

    static constexpr const char* Key_OpenChestOneDay = "OpenChestOneDay";
    // Prefix of the preference marks that FirebaseTrackEventOnlyOnce sets. With another prefix the
    // stored marks would no longer be found, and events already sent would go out once more.
    static constexpr const char* TRACK_OXA_EVENT_ONLY_ONCE_KEY = "OnlyOnceT.";

    // Filled by login_completed from the remote config; common fields added before that carry the
    // starting 0.
    static inline int user_layer = 0;
    // Turns true with the first Anonymous_login. It lives in memory only, so a new run of the game
    // reports the login again.
    static inline bool anonymous_state = false;
    // Counted by the features, and reported and reset when the game is paused or quits.
    static inline int TrackTotalVorivItemCountInHome = 0;
    static inline int TrackTotalVorivItemCountInLevel = 0;
    static inline int TrackTotalVorivItemCountInEvent = 0;
    static inline int TrackTotalVorivTumlinCountInHome = 0;
    static inline int TrackTotalVorivTumlinCountInLevel = 0;
    static inline int TrackTotalVorivTumlinCountInEvent = 0;
    static inline int TrackTotalDragonCollectCountInHome = 0;
    static inline int TrackTotalDragonCollectCountInLevel = 0;
    static inline int TrackTotalDragonCollectCountInEvent = 0;

    // The send path, and events that the caller names.
    static void Sdk_TrackEvent(Name type, const AnalyticsParams& parameters, bool ignore = false);
    // Adds to the caller's own set, in place. Code that wants the figures without sending an
    // event, such as save_user_attribute, can call it directly.
    static void addCommonFields(AnalyticsParams& parameters);
    // Sends the parameters exactly as given; use CustomSendEvent for the same event with the
    // common fields.
    static void ia_analysis_action(Name type, const AnalyticsParams& add = {});
    // Takes its parameters by value, because the common fields are added to them and the caller's
    // set must not change.
    static void CustomSendEvent(Name type, AnalyticsParams add = {});
    static void SendCustomEvent(Name name, const AnalyticsParams& add = {});
    // Carries the gem count and the home score and nothing else, not even the player's id.
    static void game_analysis_action(Name type);
    static void common_analysis(Name type);
    static void CGSendEvent(Name typeName);
    static void AdjustEventTrack(Name eventName);
    // The exception is turned into text during the call, so a reference to the one being handled
    // is enough.
    static void ExceptionEventTrack(Name eventName, const std::exception& e, Name source);
    static void Track_Event_OpenPanel(Name panelName);
    static void Track_Event_FirstOpenPanel(Name panelName);
    // The action name serves twice, as the event's name and as its actionName parameter.
    static void Track_EventAction(Name actionName, Value target);
    static void FirebaseTrackEvent(Name type, const AnalyticsParams& parameters = {});
    static void FirebaseTrackEventOnlyOnce(Name type, const AnalyticsParams& parameters = {});
    static void FirebaseTrackEventAutoSubKey(Name type, Name subKey, Value subValue);

    // The player.
    static void login_completed();
    // Reports user_layer among the other attributes, so it is best called after login_completed
    // has read that value.
    static void save_user_attribute();
    // Sets one user property for each figure and sends no event.
    static void OnEnterCampSetUserPropertys();
    static void FirebaseTrackEventUserSetting();

    // Start-up, saving and accounts.
    static void SendSaveEvent(Name type);
    // Usable before the play state is loaded, when the event goes out without the common fields.
    // The type is both the event's name and one of its parameters.
    static void SendLoadEvent(Name type, Value step);
    static void SendInitEvent(Name type);
    // Reads "result", "remoteVersion" and "error" from the info; only a missing "result" keeps the
    // event from being sent.
    static void ab_download(const OrderedMap<std::string, Json>& info, Value timeUse);
    static void LoadingCount(int scriptCount);
    static void Anonymous_login(Name source);
    static void SendCloudMigrateEvent(Name deviceId, Name facebookId);
    static void SendProfileEvent(Name name);
    static void SendFriendInviteEvent(Name type, const std::vector<std::string>& ids);
    static void SendFirstStepsEvent(Name levelId, Name tutorialId, Value step);
    static void SendZenShowcaseEvent();
    static void SendNoPurchaseModeEvent(bool noPurchaseModeOn);

    // Purchases.
    static void pay_fulfill_fail(Value payId, Name payload);
    // Pack is a reference to a shared pointer, so passing one takes no share in the ownership;
    // code that keeps the pack beyond the call must copy the pointer.
    static void SuperThreeDayPack_Pay(Pack pack);
    static void OfferPack_Pay(Pack pack, Value id);
    static void OfferPack_Expire(Value offerId, const TimeStamp& endTime);
    static void GiftPack_Pay(Name packName, Pack pack);
    static void SuperThreeBuyItemSuccess(DateTimeOffset endDate, Value payId);
    static void SuperThreeCollectedFree(DateTimeOffset endDate);
    static void SendHomepackUserPackageDisplay(Name saveID, Value payID);
    static void SendHomepackUserPackageClick(Name saveID, Value payID);
    static void SendEventMainPanelBuyTimedShop(Value index);
    static void BuyBattlePassGoldPass();
    static void BuyPremiumBattlePassGoldPass();
    static void BuyEventPremiumPass(Value eventId);
    static void BuyMonthlyCard();
    static void BuyMonthlyCard4();
    static void BuyMonthlyCard5();
    static void BuyMonthlyCard6();
    static void BuyAutoChooseShopPack(Pack pack);
    static void BuyTumlinsBookGiftPack(Pack pack);
    static void BuyGeneralPack(Pack pack);
    static void Track_Event_GoldPass(Name name, Pack pack);
    static void Track_Event_CycleGift(bool isCycle3, int index);
    static void Track_Event_CycleGift_Special(int index);
    static void Event_CumulativePaymentReceivedReward(Value phase);
    static void addPackFields(AnalyticsParams& parameters, Pack pack);

    // Live events.
    static void event_start();
    // The Value parameters take a number or a text alike, so callers need not convert.
    static void event_phase(Name eventName, Value level, Value tier);
    static void event_finish_task();
    static void SendEventQuestEvent(Name questId);
    // The item is an optional, so std::nullopt can be passed for a reward that has none.
    static void SendEventRewardEvent(Name eventName, Value tierId, Item item);
    static void SignInReward(Value day);
    static void FindTreasureEvent_BuyGoldPass();
    static void FindTreasureEvent_finishLevel(Value level);
    static void FindTreasureEvent_ClaimLeaderBoard(Value eventId);
    static void FindTreasureEvent_CollectedAllFreeReward();
    static void FindTreasureEvent_CollectedAllGoldPassReward();
    static void Event_FindTreasure_CompleteTask(Value taskIndex);
    static void Competition_Match_Shop(Value eventId, Name itemName, Value cost);
    static void Competition_Match_firstTask(Value eventId);
    static void Competition_Match_TaskFinish(Value eventId, bool isFinish);
    static void Competition_Match_Rank(Value eventId, Value rank);
    static void CrazyVoriv_BuyGoldPass(Value gems);
    static void CrazyVoriv_BuyChance(Value gems);
    static void BattlePassEvent_skipLevel(Value level);
    static void Freshman_Collected10TumlinEnergy();
    static void TumlinsTree_Upgrade(Value tier);
    static void TumlinsTree_FirstAddScore();
    static void SeasonIsland_BuyChest(Value chestId);
    static void SeasonIsland_FinishLevel(Value taskId);
    static void ClaimedLeagueChat_BattlePassReward(Name uid, Value leagueId, Value messageId, Name rewardName,
                                                   int rewardCount);
    static void TumlinsTower_GiveRewards(Value levelNumber, Value tier);
    static void TumlinsTower_BuyBubble(Value levelNumber, Value gemsCost);
    static void TumlinsTower_BuyPass(Value levelNumber);
    static void TumlinsTower_BuyPack(Value levelNumber, Value payId);
    static void TumlinsTower_UnlockLevel(Value levelNumber);
    static void TumlinsTower_FinishAllGoal(Value levelNumber);
    static void LeagueEvent_GiveRewards(Name levelName, Value tier);
    static void LeagueEvent_FinishAllGoal(Name levelName);
    static void LeagueEvent_BuyPack(Name levelName, Value payId);
    static void LeagueEvent_BuyPass(Name levelName);
    static void LeagueEvent_BuyBubble(Name levelName, Value gemsCost);
    static void LeagueChest_BuyGemsChest(Value level);
    static void Track_Event_LandCoin(Name name);
    static void Track_Event_LandGems(Name name, Value gems);
    static void Track_Event_LandRun(Value nowFloor, Value needGems);
    static void Track_Event_LandQuit();
    static void Track_Event_LandFreeEnter();
    static void Track_TumlinHouse_Buy(Value gems, Value position);
    static void Track_TumlinHouse_Enter();
    static void Track_Event_Farm_Unlock_ByGems(Value eventId, Value index);
    static void Track_Event_Farm_Trade(Value eventId, Value index);
    static void SendEvent_Rui_Display();
    static void SendEvent_Rui_Claim();
    static void SendEvent_Rui_Survey();
    static void FlyADEvent_OpenUIPanel();
    static void FlyADEvent_WatchAD(Value type);

    // Levels, the board and the economy.
    static void Level_Start(int levelIndex, Name levelName);
    static void Level_End(int levelIndex, Name levelName, Name result, int earnStarNum);
    static void Level_Complete(int levelIndex);
    // Six ints in three pairs, the old value before the new one. A swapped pair compiles without a
    // warning and reverses the reported change.
    static void Level_Up(int starOld, int starNew, int levelOld, int levelNew, int campOld, int campNew);
    static void Post_Score(Value score);
    // Six ints stand in a row between the bools, and the compiler cannot tell them apart, so check
    // the order at each call: won, played, total played, coins, gems, stone.
    static void SendStartLevelEvent(bool isHomeLevel, bool newGame, Name level, int levelWon, int levelPlayed,
                                    int totalLevelsPlayed, int coins, int gems, int stone, bool isSecret,
                                    bool isChallenge);
    static void SendLevelRewardEvent(Name levelId, Item item, int64_t itemId, bool takeHome, CurrencyID currency,
                                     int price);
    static void SendRewardClaimEvent(Name items, Name step);
    static void Unlock_land(Value fogGroup, int unlockCellCount, int lockCellCount);
    static void Fog_stay(Value fogGroup, Value stayMinutes, int unlockCellCount);
    static void Tutorial_Begin();
    static void Tutorial_Complete();
    static void buy_baby_clothes(CurrencyID currency, int gold, Name clothes);
    static void Update_Currency_Premium(int change, Name reason);
    static std::string ConvertEarnType(EnumEconEarnType earnType);
    static std::string ConvertSpendType(EnumEconSpendType spendType);
    static std::string getCurrencyStrValue(CurrencyID currency);
    // Writes into the caller's set. The last two names may be left out and are then empty texts.
    static void addItemFields(AnalyticsParams& parameters, Item item, int64_t itemId, Name objectName = "",
                              Name objectFID = "");
    static void UpdateEconSpend(CurrencyID currency, int count);
    static void UpdateGetChestCount(int addNum);
    static void OpenChestBoxOneDayTrackEvent(int addNum);

    // The SDK's structured tracking, without the common fields.
    static void trackMainLine(Name label, Value value);
    static void trackActivityStart(Name label);
    // The number of arguments picks the overload; this one takes a catalog as well.
    static void trackActivityStart(Name label, Name catalog);
    static void trackActivityStep(Name label, int step);
    static void trackActivityEnd(Name label);
    // A float and a bool convert into each other silently, so swapped last arguments would
    // compile.
    static void trackActivityEvent(Name label, Name catalog, float value, bool iap);
    static void trackDailyTask(Name goalId);
    static void trackCollectCardGetCard(Name cardName);
    static void trackCollectCardGetGroupReward(Name groupName);
    static void trackCollectCardGetAllReward();
    static void recordCoreAction(Name label, int increment);
    static void commitCoreAction(Name label);
    // The two ints are the amount of the change and then the balance, in the same order as in
    // earnVirtualCurrency.
    static void spendVirtualCurrency(Name currency, Name itemId, int value, int currentValue);
    static void earnVirtualCurrency(Name currency, Name itemId, int value, int currentValue);
    static void trackScreenStart(Name levelName);
    static void trackScreenEnd(Name levelName);
    static void RecordVirtualCurrency();
    static std::string GetCurrentScreenId();

    // Moments that the features mark but that are not reported. These take any arguments and send nothing.
    static void SendUIEvent(const auto&...) {}
    // The arguments are still evaluated before the empty call, so costly expressions and side
    // effects at the call site remain. Giving one of these a body means choosing real parameter
    // types, which every existing call must then fit.
    static void SendCloudSaveEvent(const auto&...) {}
    static void SendAssetBundleEvent(const auto&...) {}
    static void SendFriendsEvent(const auto&...) {}
    static void SendStoreFunnelEvent(const auto&...) {}
    static void SendStoreFunnelIAPEvent(const auto&...) {}
    static void SendTimedBundleEvent(const auto&...) {}
    static void SendProgressionDupeEvent(const auto&...) {}
    static void SendEventOverDoubleEvent(const auto&...) {}
    static void SendEventFunnelEvent(const auto&...) {}
    static void SendEventScoreEvent(const auto&...) {}
    static void SendDailyQuestEvent(const auto&...) {}
    static void SendEndLevelEvent(const auto&...) {}
    static void SendTutorialEvent(const auto&...) {}
    static void SendDiscoverEvent(const auto&...) {}
    static void SendChestEvent(const auto&...) {}
    static void SendRewardChestEvent(const auto&...) {}
    static void SendDragonBookEvent(const auto&...) {}
    static void SendChallengeFunnelEvent(const auto&...) {}
    static void SendManualWakeEvent(const auto&...) {}
    static void SendManualSleepEvent(const auto&...) {}
    static void SendAlarmFunnelEvent(const auto&...) {}
    static void SendRewardedFunnelEvent(const auto&...) {}

private:
    using Fields = std::initializer_list<std::pair<const char*, AnalyticsValue>>;

    // A Fields list does not own its elements, which live only until the end of the calling
    // expression; copying them into AnalyticsParams gives the event a set of its own.
    static AnalyticsParams Collect(Fields fields);
    // With the common fields, and without them.
    static void Send(Name event, Fields fields = {});
    // The fields have no default here, unlike in Send: an event without common fields has to state
    // what it carries.
    static void SendBare(Name event, Fields fields);
    static void SendWithItem(Name event, Fields fields, Item item, int64_t itemId);
    static void SendWithPack(Name event, Fields fields, Pack pack);
    // For events that can occur before and after loading; the choice is made anew at each call.
    static void SendEarly(Name event, Fields fields);
    // Catches what derives from std::exception. Values must be read inside the work to be covered,
    // as arguments evaluated outside it are not.
    static void Guard(Name message, const std::function<void()>& work);
    static std::string PlayerId();
    static int CampHighScore() { return s_figures ? s_figures->CampHighScore() : 0; }
    static int HighestUnlockedLevel() { return s_figures ? s_figures->HighestUnlockedLevel() : 0; }

    // Not owned, and null until SetFigures is called, so each use has to test it. The null is a
    // constant initialiser and is in place before s_figuresNeeded is set up.
    static inline const Figures* s_figures = nullptr;
    // Names the answers above as needed by every full start-up.
    static const bool s_figuresNeeded;
};
