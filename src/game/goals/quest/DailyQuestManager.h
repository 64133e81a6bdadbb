/*
 * Declares the object that holds the quest table, the player's quest state and the links to the
 * ship and its meter. Other code reaches it through Current, enters by OnEnterCamp or OnTap, and
 * reads the request through the getters. Several inline getters read the active request without
 * testing for it, so callers ask HasQuest first. The item queries that are not const choose a
 * request themselves when there is none.
 */
#pragma once

#include "game/goals/quest/DailyQuest.h"

class PowerGateMeter;
class Component_DailyQuest_Ship;
class DrawnObject;
class MatchObjectDefinition;
class SaveData_DailyQuest;
class SaveData_PlayerData;

// The ship moored in the home camp, which asks for a number of one item. This class chooses the request and takes
// the items; the ship pass pays for them and decides when the next request comes.
class DailyQuestManager : public Tracked {
public:
    // Serves as the remote configuration key in ReadJson and as the constructor's default key.
    static constexpr const char* DATA_FILE_NAME = "New_DailyQuests_v2";
    // The limit is inclusive: a camp with 70 opens the ship, one with 69 does not.
    static constexpr int k_powerToOpen = 70;

    // The manager of the running game: the application object registers at start-up how it is read, and until it has
    // there is none. Answers the reader that it replaces.
    using Reader = Shared<DailyQuestManager> (*)();
    // A caller that swaps the reader for a while can put the returned one back.
    static Reader SetReader(Reader reader) { return std::exchange(s_reader, reader); }
    static Shared<DailyQuestManager> Current() { return s_reader ? s_reader() : nullptr; }

    explicit DailyQuestManager(const std::string& key = DATA_FILE_NAME);
    DailyQuestManager(const std::string& key, const Shared<SaveData_PlayerData>& playerData);

    void ReadJson();
    const std::vector<Shared<DailyQuestData>>& GetAllData() const { return allData; }
    const OrderedMap<std::string, Shared<DailyQuestData>>& GetDataById() const { return dataById; }
    // Replaces the list alone. ChooseRow picks from the list but looks up the previous quest by id
    // in dataById, so SetDataById should be given the same rows.
    void SetAllData(std::vector<Shared<DailyQuestData>> rows) { allData = std::move(rows); }
    void SetDataById(OrderedMap<std::string, Shared<DailyQuestData>> rows) { dataById = std::move(rows); }
    Shared<DailyQuestData> GetQuestData(const std::string& dailyId) const;
    Shared<SaveData_DailyQuest> GetSaveDataObject() const { return quest->GetSaveDataObject(); }

    bool IsEnabled() const { return quest && quest->isEnabled; }
    // The feature flag alone is not enough; OnEnterCamp must have counted a visit first.
    bool CanEnable() const { return quest && quest->numOfTimesPlayerEnteredCamp > 0 && quest->hasFeature; }
    void Enable() { quest->isEnabled = true; }
    bool CanOpenEvent() const;
    void OnEnterCamp(bool forceSpawn = false);
    void UpdateQuestAction();
    void SpawnShip();
    Ref<DrawnObject> GetShip() const;
    void SpawnProgressMeter();
    void RefreshProgressMeter();
    void OnTap();
    void OnQuestPopupOpen();

    bool HasQuest() const { return quest && quest->activeQuestInfo; }
    // Needs an active request. Giving too much also completes it: 5 requested and 6 collected
    // leaves -1.
    bool IsCompleted() const { return GetRemainingItemCount() <= 0; }
    int GetRequestItemCount() const { return quest->activeQuestInfo->requestedItemCount; }
    int GetCollectedItemCount() const { return quest->activeQuestInfo->collectedItemCount; }
    int GetRemainingItemCount() const { return GetRequestItemCount() - GetCollectedItemCount(); }
    int GetNumOfHelp() const { return quest->numOfQuestsCompleted; }
    // Not const, because it may choose a request and also clears null entries from
    // m_itemsInFlight.
    int GetCountOfRequestedItemAvailableInCamp();
    bool ShouldShowCollectItemsButton();
    bool ShouldShowCompleteQuestButton() const { return HasQuest() && IsCompleted(); }
    // Together with the next getter this is an either-or: ChooseNewQuest resets the flag behind
    // both, and OnQuestPopupOpen sets it.
    bool ShouldShowNotLookedIndicator() const { return !quest->playerHasLookedAtQuest; }
    bool ShouldShowProgressIndicator() const { return quest->playerHasLookedAtQuest; }
    // Builds the full text key, such as Script/Daily_Quest_Giver_Intro_03.
    std::string GetQuestText() const { return "Script/" + quest->activeQuestInfo->questTextKey; }
    static Shared<MatchObjectDefinition> GetItemDefinition(const std::string& objId);
    Shared<MatchObjectDefinition> GetRequestedItemDefinition();
    std::string GetRequestedItemName();
    std::string GetRequestItemPrefab();

    Shared<DailyQuestActiveInfo> ChooseNewQuest();
    // Answers null for an empty pool, so the caller needs a fallback.
    static Shared<DailyQuestData> GetRandomQuest(const std::vector<Shared<DailyQuestData>>& pool);
    void CollectAvailableItemsFromCamp();
    void CollectItems(int count, Ref<DrawnObject> ship, const std::vector<Ref<DrawnObject>>& objects);
    void CompleteQuest();

    bool ShouldRefresh() const { return false; }
    DateTime GetNextRefreshTime() const;
    float GetFractionOfTimeLeft() const;

    // The same rows as in dataById, kept in table order; the first one is the last resort when no
    // row fits.
    std::vector<Shared<DailyQuestData>> allData;
    OrderedMap<std::string, Shared<DailyQuestData>> dataById;
    Shared<DailyQuest> quest;
    // Set by SpawnShip and tested there, so that a later update does not make a second ship.
    Ref<Component_DailyQuest_Ship> DivoShip;

private:
    const std::string& RequestedItemId();
    Shared<DailyQuestData> ChooseRow();
    void OnServerTime(bool isDirty);
    void AddCollected(int count);

    Ref<PowerGateMeter> DivoShipProgressMeter;
    // Objects sent to the ship and not yet counted off. Arrival does not remove an entry; it goes
    // when the next count finds it null.
    std::vector<Ref<DrawnObject>> m_itemsInFlight;

    static inline Reader s_reader = nullptr;
};
