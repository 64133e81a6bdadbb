#pragma once

// TODO(live-events): not built yet.

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/world/fog/FogGroupID.h"

class SaveData_Event;
class SaveData_PlayerData;

// Reads the live-event schedule and keeps the player's record of each event.
class ZoEventManager : public SingletonClass<ZoEventManager> {
public:
    static void LoadEvent() {}
    static bool ShouldTryFetchNewEvent() { return false; }
    static void LoadFireStoreFreshmanTime() {}
    static void LoadNetLeveEvent(const std::string&, Action<> finish) { finish(); }
    static void ResetEventFetchStatusByReloadData() {}
    static Routine WaitAndFetchEventData() { co_return; }
    // The loaded progress of every event is written back as it came.
    static void OnSave(SaveData_PlayerData& playerData);
    static void OnLoad(const SaveData_PlayerData& playerData);

    static bool IsEventLoaded() { return false; }
    static bool IsEventLoadedBundleFailed() { return false; }
    static bool AreAnyEventsUnderway() { return false; }
    static bool AreEventsUnlockedForPlayer() { return false; }
    static bool CanFreshmanEventsShowIcon() { return false; }
    static bool IsPlayerInEventLevelAndEventIsPlayable(const std::string&) { return false; }
    static bool HasEventBeenStarted(const Shared<ZoEventDefinition>&) { return false; }
    static void AddLevelToStartedList(const Shared<ZoEventDefinition>&) {}
    static Shared<SaveData_Event> GetEventUnderWay() { return {}; }
    static Shared<SaveData_Event> GetEventSaveDataForCurrentEvent() { return {}; }

    static Shared<SaveData_Event> ShouldShowUpSellPopup() { return {}; }
    static Shared<SaveData_Event> ShouldShowEventDoublePopup() { return {}; }
    static Shared<SaveData_Event> ShouldReceiveRankRewardPopup() { return {}; }
    static bool ShouldShowEventTeaser() { return false; }
    static bool ShouldShowEventPromo() { return false; }

    static void RefreshEventUI() {}
    static void OnDragonPowerChanged(int, int) {}
    static void RecieveEventCurrency(int, Vec3) {}
    static void HighlightReceivedRewards() {}
    static int GetCurrentEventCurrency() { return 0; }
    static void EnterEvent() {}
    static inline bool IsPushPanel = false;
    static std::string AutoChangeEventReward(const std::string& name) { return name; }

    static inline Shared<ZoEventDefinition> eventDefinition;
    static inline bool NeedReloadEventMapData = false;
    static inline bool NeedReloadEventMapConfig = false;
    static inline bool NeedShowNewbieGuide = false;

private:
    static inline std::vector<Shared<SaveData_Event>> s_savedEvents;
};
