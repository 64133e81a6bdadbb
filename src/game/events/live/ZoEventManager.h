#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/events/live/ZoEventDefinition.h"

class DrawnObject;
class MatchObjectDefinition;
class SaveData_Event;
class SaveData_PlayerData;

NAMED_ENUM(EventFetchStatus, NotInitialized = 0, InProgress = 1, Success = 2, Error = 3, BundleFailed = 4)

// The live event's state in one game: the event loaded, its load's progress, the player's records of events and the
// newbie windows read from the device.
struct LiveEventGameState {
    Shared<ZoEventDefinition> eventDefinition;
    EventFetchStatus eventFetchStatus = EventFetchStatus::NotInitialized;
    int retry = 0;
    std::vector<Ref<DrawnObject>> _requiresHighlight;
    float _lastWaitAndFetchTime = 0;
    int ShowIconPower = 11;
    int UnlockPower = 26;
    bool NeedShowNewbieGuide = false;
    std::vector<GiftReward> popupRewardList;
    bool IsPushPanel = false;
    bool hasLoadFreshmanEventData = false;
    DateTimeOffset freshmanEvent_Notice;
    DateTimeOffset freshmanEvent_Start;
    DateTimeOffset freshmanEvent_End;
    DateTimeOffset freshmanEvent_Notice2;
    DateTimeOffset freshmanEvent_Start2;
    DateTimeOffset freshmanEvent_End2;
    bool HasCheckUnfinishOldEvent = false;
    DateTimeOffset UnfinishEventEndDate;
    bool NeedReloadEventMapConfig = false;
    int LevelHomeTumlinsPower = 0;
    std::optional<OrderedMap<std::string, Json>> dataDict;
    std::string curEventType;
    std::string Tumlin1;
    std::string Tumlin2;
    std::vector<Shared<SaveData_Event>> userEventData;
    bool hasGetNeedReloadEventMapData = false;
    bool _NeedReloadEventMapData = false;
};

// Owns the live event on the device: loads it from the schedule, keeps the player's record of each event, decides
// who may see and enter it, pays its reward tiers, decides which of its popups are due, and runs the two newbie
// events that open for a new player.
class ZoEventManager : public SingletonClass<ZoEventManager> {
    // The state of the game being played, as a new game's start finds it. Its records of events are the live event's
    // own: no other code puts one in place of another.
    static inline LiveEventGameState s_game;

public:
    static void StartNewGame() { s_game = {}; }

    // Raised as what the HUD's button of the event shows changes: whether it shows, and its picture.
    static inline Event<> OnButtonChanged;
    // Raised as the camp's power first comes near the event, when the HUD's button of it may show.
    static inline Event<> OnEventButtonDue;
    // What the HUD answers: whether the screen of a scene change covers the game.
    static inline std::function<bool()> LoadTransitionShowing;

    static constexpr int EVENT_AGAIN_GEMS_AD_REDUCE = 12;
    static constexpr const char* kNewbieEvent = "event_newbie";
    static constexpr const char* kNewbieEvent2 = "event_newbie2";
    static constexpr const char* kNewbieRecordId = "Script/Event_Newbie_Name";

    // Load chain and status.
    static void LoadEvent();
    static void LoadEventFromGameSparks();
    static void OnEventSuccess(const LiveEventRO& liveEventRO);
    static bool IsEventOver(const LiveEventRO& liveEventRO);
    static void FinalLoadEventABAndConfig(const Shared<ZoEventDefinition>& definition,
                                          const ZoEventCustomData& customData);
    static void LoadNetLeveEvent(const std::string& eventId, Action<> finishCB);
    static void ResetEventFetchStatusByReloadData() { eventFetchStatus = EventFetchStatus::NotInitialized; }
    static bool IsEventLoaded() { return eventFetchStatus == EventFetchStatus::Success; }
    static bool IsEventLoadedBundleFailed() { return eventFetchStatus == EventFetchStatus::BundleFailed; }
    static bool IsEventLoadedWithError();
    static bool IsEventLoadInProgress() { return eventFetchStatus == EventFetchStatus::InProgress; }
    static bool ShouldTryLoadEvent() { return eventFetchStatus == EventFetchStatus::NotInitialized; }
    static void OnEventError() { eventFetchStatus = EventFetchStatus::Error; }
    static void SetEventFetchStatus(EventFetchStatus status) { eventFetchStatus = status; }
    static Shared<ZoEventDefinition> GetCurrentEvent() { return eventDefinition; }
    static void LogEventState() {}
    static bool ShouldTryFetchNewEvent();
    static Routine WaitAndFetchEventData();

    // The persisted flag that the event level's save must come from the cloud before the event loads. Read from the
    // key/value store once a run.
    struct ReloadMapFlag {
        operator bool() const;
        ReloadMapFlag& operator=(bool value);
    };
    static inline ReloadMapFlag NeedReloadEventMapData;

    // Records.
    static void OnSave(SaveData_PlayerData& playerData);
    static Shared<SaveData_Event> GetEventSaveData(const Shared<ZoEventDefinition>& definition);
    static Shared<SaveData_Event> GetEventSaveDataForCurrentEvent();
    static Shared<SaveData_Event> GetEventNameSaveData(const std::string& eventType);
    static bool AreAnyEventsUnderway() { return static_cast<bool>(GetEventUnderWay()); }
    static Shared<SaveData_Event> GetEventUnderWay();
    static bool HasEventBeenStarted(const Shared<ZoEventDefinition>& definition);
    static void AddLevelToStartedList(const Shared<ZoEventDefinition>& definition);
    static void SaveEventData(const LiveEventRO& liveEventRO, const ZoEventCustomData& customData,
                              const Shared<ZoEventDefinition>& definition);
    static void ClearOutOfDataEventLevel(const std::string& levelEventID);
    static const std::vector<Shared<SaveData_Event>>& UserEventData() { return userEventData; }

    // Visibility and entry.
    static int GetHomeTumlinsPowerByServerData();
    static bool CanSeeEventPopup();
    static bool CanUnlockEvent();
    static bool AreEventsUnlockedForPlayer();
    static bool DoesCurrentAndActiveEventExist();
    static bool IsPlayerInEventLevelAndEventIsPlayable(const std::string& currentLevelID);
    static void EnterEvent();
    static bool HasUnfinishEvent_CheckOne();

    // Newbie events.
    static bool CanFreshmanEventsShowIcon();
    static bool CanFreshmanEventsShowing(bool& isFirst);
    static bool PlayerIsNewBie();
    static void LoadFreshmanData();
    static void ResetFreshmanDataNowOrLoad(DateTimeOffset serverUtc);
    static void ResetFreshmanData2NowOrLoad(DateTimeOffset serverUtc);
    static void SaveFreshmanData();
    static void SaveFreshman2Data();
    static void LoadFireStoreFreshmanTime();
    static void LoadHasUnfinishEventData();
    static void SaveHasUnfinishEventData();
    // Reads one newbie window from its cloud copy; false, and nothing changed, unless all three times parse.
    static bool ParseFreshmanWindow(const std::string& json, DateTimeOffset& notice, DateTimeOffset& start,
                                    DateTimeOffset& end);
    void OnDragonPowerChanged(int prevDragonPower, int currentDragonPower);

    // Event currency and tier rewards.
    static int GetCurrentEventCurrency();
    static std::vector<Shared<MatchObjectDefinition>> RecieveEventCurrency(int value, Vec3 position);
    static void PlayMeterGainedProgressAudio();
    static void RefreshEventUI(const std::optional<ZoEventProgress>& progress = std::nullopt);
    static void HighlightReceivedRewards();
    static void OpenPopup();
    static std::string AutoChangeEventReward(const std::string& rewardName);
    static OrderedMap<std::string, Json> GetAgainRewardInfo(int index);
    static void OnSeeAgainRewardAdTimes(int index);
    static void OnPayAgainRewardGems(int index);

    // Popup rules.
    static bool ShouldShowEventTeaser();
    static bool HasEventBeenTeased(const Shared<ZoEventDefinition>& definition);
    static void SetLevelToTeaserShown(const Shared<ZoEventDefinition>& definition);
    static bool ShouldShowEventPromo();
    static bool HasEventStartPromoBeenShown(const Shared<ZoEventDefinition>& definition);
    static void SetEventStartPromoShown(const Shared<ZoEventDefinition>& definition);
    static Shared<SaveData_Event> ShouldShowUpSellPopup();
    static Shared<SaveData_Event> ShouldShowEventDoublePopup();
    static Shared<SaveData_Event> GetCanRewardEvent();
    static Shared<SaveData_Event> ShouldReceiveRankRewardPopup();
    // The index of the first threshold above the record's points.
    static int ReachedTierIndex(const SaveData_Event& record);
    static bool IsNewbieEventId(const std::string& id);

    static inline Shared<ZoEventDefinition>& eventDefinition = s_game.eventDefinition;
    // Raised as the Tumlins that were summoned for an event's levels are to come home: as a new event is set up, and
    // as the schedule shows none under way.
    static inline Event<> OnEventTumlinsRecalled;
    static inline EventFetchStatus& eventFetchStatus = s_game.eventFetchStatus;
    static inline int& retry = s_game.retry;
    static inline std::vector<Ref<DrawnObject>>& _requiresHighlight = s_game._requiresHighlight;
    static inline float& _lastWaitAndFetchTime = s_game._lastWaitAndFetchTime;
    static inline int& ShowIconPower = s_game.ShowIconPower;
    static inline int& UnlockPower = s_game.UnlockPower;
    static inline bool& NeedShowNewbieGuide = s_game.NeedShowNewbieGuide;
    static inline std::vector<GiftReward>& popupRewardList = s_game.popupRewardList;
    static inline bool& IsPushPanel = s_game.IsPushPanel;
    static inline bool& hasLoadFreshmanEventData = s_game.hasLoadFreshmanEventData;
    static inline DateTimeOffset& freshmanEvent_Notice = s_game.freshmanEvent_Notice;
    static inline DateTimeOffset& freshmanEvent_Start = s_game.freshmanEvent_Start;
    static inline DateTimeOffset& freshmanEvent_End = s_game.freshmanEvent_End;
    static inline DateTimeOffset& freshmanEvent_Notice2 = s_game.freshmanEvent_Notice2;
    static inline DateTimeOffset& freshmanEvent_Start2 = s_game.freshmanEvent_Start2;
    static inline DateTimeOffset& freshmanEvent_End2 = s_game.freshmanEvent_End2;
    static inline bool& HasCheckUnfinishOldEvent = s_game.HasCheckUnfinishOldEvent;
    static inline DateTimeOffset& UnfinishEventEndDate = s_game.UnfinishEventEndDate;
    static inline bool& NeedReloadEventMapConfig = s_game.NeedReloadEventMapConfig;
    static inline int& LevelHomeTumlinsPower = s_game.LevelHomeTumlinsPower;
    static inline std::optional<OrderedMap<std::string, Json>>& dataDict = s_game.dataDict;
    static inline std::string& curEventType = s_game.curEventType;
    static inline std::string& Tumlin1 = s_game.Tumlin1;
    static inline std::string& Tumlin2 = s_game.Tumlin2;

private:
    // Takes the records of the player data that the saves loaded, as they restore it. Only the saves' restore reaches
    // it, so that no record read from text that other code builds sets the points.
    friend class SavingHooks;
    friend struct LoadedRecordTestDoor;
    static void OnLoad(const SaveData_PlayerData& playerData);

    static void OpenFreshmanWindow(bool isFirst);
    // Opens a newbie window of `days` at `serverUtc` once the times are loaded, unless the window has an end already
    // or the server's time is unknown; tells whether it opened.
    static bool OpenWindowAt(DateTimeOffset serverUtc, int days, DateTimeOffset& notice, DateTimeOffset& start,
                             DateTimeOffset& end);
    static void PayTier(const Shared<SaveData_Event>& record, int tier, Vec3 position,
                        std::vector<Shared<MatchObjectDefinition>>& paid);

    static inline std::vector<Shared<SaveData_Event>>& userEventData = s_game.userEventData;
    static inline bool& hasGetNeedReloadEventMapData = s_game.hasGetNeedReloadEventMapData;
    static inline bool& _NeedReloadEventMapData = s_game._NeedReloadEventMapData;
};
