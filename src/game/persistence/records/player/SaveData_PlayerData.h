#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_DailyQuest;
class SaveData_Event;
class SaveData_EventList;
class SaveData_PermaCostIncs;
class SaveData_PurpleStarManager;
class SaveData_Shop;
class SaveData_VictoryChest;
class SyncArchive;
class SaveData_BuffImproveManager;

SYNC_KEYS(Player, ShowingInfoBar, ScrollLockActive, OptOutFromAnalytics, GuidCounter, CapEmblems, CapStone, CapPremium,
          CapEnergy, Emblems, Stone, Premium, Energy, SaveDataNextEnergyTimestamp, EarnedAdditionalConcurrentHarvesters,
          MostRecentHomeId, UnlockedAnyCamps, WasSavedInLevel, SavedInLevelId, PermaCostIncs, PurpleStarManagerData,
          DailyQuestData, NotificationsPermissionAsked1, NotificationsPermissionAsked2, SpawnedStarGoals,
          PurchasedAlarmIds, TotalSleepReduction, EventCurrencyValue, TimeOfLastFreeGacha, StartedEvents,
          TimeOfEventEnd, TimeOfLastDailyChest, TotalDailyChestsReceived, numOfTimesPlayerEnteredCamp,
          VictoryChestsInventory, EventsData, HasReceivedFreeTimeBoost, CapLife, Life, SaveDataNextLifeTimestamp,
          CampVorivRequiresOverlap = 44, CampAllowChainReactions, DragonWakingTimestamp, TotalDragonActions,
          SocialDragonClaimed, InvitesSent, InviteResetTimestamp, GiftsSent, GiftResetTimestamp,
          FindFriendsResetTimestamp, CachedFindFriendsIds, ShopSaveData, BuffSaveData);

// The player-wide state that lives outside any level. Exporting it, or writing its binary form, also mirrors the
// balances into the key/value store.
class SaveData_PlayerData : public SyncForm, public BinaryForm, public StreamForm {
    friend class SaveData_EventList;
    // Applies a record that the saves loaded. Only the saves' applying of what they read reaches it, as it hands the
    // live event the record's events with their points.
    friend class SavedState;
    friend struct LoadedRecordTestDoor;
    void InitGameWithLoadedPlayerData(int subType = 1);

public:
    static constexpr int Format = 19;

    // What the features above write into a new record and take back from a loaded one, and the daily quests' state
    // that the byte forms cannot be without; registered at start-up. Before that a new record keeps its defaults, a
    // loaded one is applied to nothing, and the byte forms write empty daily quests.
    struct Hooks {
        void (*capture)(SaveData_PlayerData& record);
        void (*restore)(SaveData_PlayerData& record);
        Shared<SaveData_DailyQuest> (*dailyQuests)();
    };
    static void SetHooks(const Hooks& hooks) { s_hooks = hooks; }

    // Captures the live state.
    static Shared<SaveData_PlayerData> GetSaveDataObject();
    // Turns the file times of an older format into seconds. The sync form has no format number to tell them by.
    void UpgradeTimes();
    bool DataError() const { return m_premium == 0 && m_stone == 0 && m_emblems == 0; }

    bool m_showingInfoBar = false;
    bool m_scrollLockActive = false;
    bool m_optOutFromAnalytics = false;
    uint64_t m_guidCounter = 0;
    int m_cap_emblems = 0;
    int m_cap_stone = 0;
    int m_cap_premium = 0;
    int m_cap_energy = 0;
    int m_emblems = 0;
    int m_stone = 0;
    int m_premium = 0;
    int m_energy = 0;
    Shared<SaveData_TimeStamp> m_saveDataNextEnergyTimestamp;
    int m_earnedAdditionalConcurrentHarvesters = 0;
    std::string m_mostRecentHomeID;
    bool m_unlockedAnyCamps = false;
    bool m_wasSavedInLevel = false;
    std::optional<std::string> m_savedInLevelID;
    Shared<SaveData_PermaCostIncs> m_permaCostIncs;
    Shared<SaveData_Shop> m_shopSaveData;
    Shared<SaveData_PurpleStarManager> m_purpleStarManagerData;
    Shared<SaveData_DailyQuest> m_dailyQuestData;
    bool m_notificationsPermission_asked_1 = false;
    bool m_notificationsPermission_asked_2 = false;
    std::vector<int> spawnedStarGoals;
    std::vector<std::string> purchasedAlarmIds;
    int totalSleepReduction = 0; // Percent.
    int eventCurrencyValue = 0;
    int64_t timeOfLastFreeGacha = 0;
    std::vector<std::string> startedEvents;
    int64_t timeOfEventEnd = 0;
    int64_t timeOfLastDailyChest = 0; // Seconds since 1970 from format 19 on, a file time before.
    int totalDailyChestsReceived = 0;
    int numOfTimesPlayerEnteredCamp = 0;
    std::vector<Shared<SaveData_VictoryChest>> victoryChestsInventory;
    bool HasReceivedFreeTimeBoost = false;
    bool m_campVorivRequiresOverlap = false;
    bool m_campAllowChainReactions = true;
    Shared<SaveData_TimeStamp> m_dragonWakingTimestamp;
    int m_totalDragonActions = -1;
    int m_socialDragonClaimed = 0;
    int m_invitesSent = 0;
    Shared<SaveData_TimeStamp> m_inviteResetTimestamp;
    int m_giftsSent = 0;
    Shared<SaveData_TimeStamp> m_giftResetTimestamp;
    Shared<SaveData_TimeStamp> m_findFriendsResetTimestamp;
    std::vector<std::string> m_cachedFindFriendsIds;
    Shared<SaveData_BuffImproveManager> m_buffAdditive;
    int getFormat = Format; // The format of the form that filled the record.

    // The records of the live events. The list is handed in and taken back whole only by the live event's rules
    // (`SaveData_EventList`); these ways in set no points: a record found, a new event's record with none, and one
    // removed.
    const std::vector<Shared<SaveData_Event>>& eventsData() const { return m_events; }
    Shared<SaveData_Event> FindEvent(const std::string& eventId) const;
    // The record kept under the id, or a new one with no points.
    Shared<SaveData_Event> AddEvent(const std::string& eventId);
    void RemoveEvent(const std::string& eventId);

private:
    // An event's record as the player data's forms read and write it.
    class EventForm;

    std::vector<Shared<SaveData_Event>> m_events;

    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
    void VisitByteHead(ByteArchive& bytes);
    void FillRequiredParts();
    std::vector<Shared<EventForm>> EventForms() const;
    void TakeEventForms(const std::vector<Shared<EventForm>>& forms);

    static inline Hooks s_hooks{};
    // Names the answers above as needed by every full start-up.
    static const bool s_hooksNeeded;
};
