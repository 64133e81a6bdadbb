#include "game/persistence/records/player/SaveData_PlayerData.h"

#include "game/app/Game.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/TimeStamp.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/buffs/BuffRecords.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/FileTime.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/world/objects/DrawnObject.h"

namespace {

struct SavedCurrency {
    CurrencyID id;
    int SaveData_PlayerData::* cap;
    int SaveData_PlayerData::* balance;
};

constexpr SavedCurrency kSavedCurrencies[] = {
    {CurrencyID::Emblems, &SaveData_PlayerData::m_cap_emblems, &SaveData_PlayerData::m_emblems},
    {CurrencyID::Stone, &SaveData_PlayerData::m_cap_stone, &SaveData_PlayerData::m_stone},
    {CurrencyID::Premium, &SaveData_PlayerData::m_cap_premium, &SaveData_PlayerData::m_premium},
    {CurrencyID::Energy, &SaveData_PlayerData::m_cap_energy, &SaveData_PlayerData::m_energy},
};

template <class T>
void CreateIfAbsent(Shared<T>& part) {
    if (!part)
        part = MakeShared<T>();
}

// What formats 12 and 13 added for features that are gone.
void VisitRetiredSlots(ByteArchive& bytes) {
    int number = 0;
    auto stamp = MakeShared<SaveData_TimeStamp>();
    std::vector<Shared<SaveData_Event_Challenge>> challenges;
    bytes.ValuesSince(12, number, number, stamp, number, number, challenges);
    bytes.ValuesSince(13, number, number, number);
}

} // namespace

void SaveData_PlayerData::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_Player;
    sync.Run(Key::ShowingInfoBar, m_showingInfoBar, m_scrollLockActive, m_optOutFromAnalytics, m_guidCounter);
    sync.Run(Key::CapEmblems, m_cap_emblems, m_cap_stone, m_cap_premium, m_cap_energy);
    sync.Run(Key::Emblems, m_emblems, m_stone, m_premium, m_energy, m_saveDataNextEnergyTimestamp);
    sync.Value(Key::EarnedAdditionalConcurrentHarvesters, m_earnedAdditionalConcurrentHarvesters);
    sync.Run(Key::MostRecentHomeId, m_mostRecentHomeID, m_unlockedAnyCamps, m_wasSavedInLevel, m_savedInLevelID);
    sync.Value(Key::PermaCostIncs, m_permaCostIncs);
    sync.Value(Key::ShopSaveData, m_shopSaveData);
    sync.Run(Key::PurpleStarManagerData, m_purpleStarManagerData, m_dailyQuestData);
    sync.Run(Key::NotificationsPermissionAsked1, m_notificationsPermission_asked_1, m_notificationsPermission_asked_2);
    sync.Run(Key::SpawnedStarGoals, spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    sync.Run(Key::EventCurrencyValue, eventCurrencyValue, timeOfLastFreeGacha, startedEvents, timeOfEventEnd);
    sync.Run(Key::TimeOfLastDailyChest, timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp);
    sync.Value(Key::VictoryChestsInventory, victoryChestsInventory);
    if (sync.IsReading() || !eventsData.empty())
        sync.KeyedList(Key::EventsData, eventsData, &SaveData_Event::m_eventId);
    sync.Value(Key::HasReceivedFreeTimeBoost, HasReceivedFreeTimeBoost);
    sync.Run(Key::CampVorivRequiresOverlap, m_campVorivRequiresOverlap, m_campAllowChainReactions);
    sync.Run(Key::DragonWakingTimestamp, m_dragonWakingTimestamp, m_totalDragonActions, m_socialDragonClaimed);
    sync.Run(Key::InvitesSent, m_invitesSent, m_inviteResetTimestamp, m_giftsSent, m_giftResetTimestamp);
    sync.Run(Key::FindFriendsResetTimestamp, m_findFriendsResetTimestamp, m_cachedFindFriendsIds);
    sync.Value(Key::BuffSaveData, m_buffAdditive);
}

// The byte forms have no way to say that one of these is absent.
void SaveData_PlayerData::FillRequiredParts() {
    if (!m_dailyQuestData && Game::Instance() && Game::Instance()->DailyQuestManager)
        m_dailyQuestData = Game::Instance()->DailyQuestManager->GetSaveDataObject();
    if (!m_saveDataNextEnergyTimestamp)
        m_saveDataNextEnergyTimestamp = MakeShared<SaveData_TimeStamp>(TimeStamp().GetTime());
    CreateIfAbsent(m_dailyQuestData);
    CreateIfAbsent(m_permaCostIncs);
    CreateIfAbsent(m_shopSaveData);
    CreateIfAbsent(m_dragonWakingTimestamp);
    CreateIfAbsent(m_inviteResetTimestamp);
    CreateIfAbsent(m_giftResetTimestamp);
    CreateIfAbsent(m_findFriendsResetTimestamp);
    CreateIfAbsent(m_buffAdditive);
}

void SaveData_PlayerData::VisitByteHead(ByteArchive& bytes) {
    const int format = bytes.Version(Format);
    if (bytes.IsReading())
        getFormat = format;
    else
        FillRequiredParts();
    bytes.Values(m_guidCounter, m_cap_emblems, m_cap_stone, m_cap_premium, m_cap_energy);
    bytes.Values(m_emblems, m_stone, m_premium, m_energy, m_saveDataNextEnergyTimestamp);
    bytes.Values(m_earnedAdditionalConcurrentHarvesters, m_mostRecentHomeID, m_unlockedAnyCamps);
    if (bytes.IsBinary())
        bytes.Value(m_optOutFromAnalytics);
    bytes.Optional(m_wasSavedInLevel, m_savedInLevelID);
    bytes.Values(m_showingInfoBar, m_scrollLockActive, m_permaCostIncs, m_shopSaveData);
}

void SaveData_PlayerData::VisitBinary(ByteArchive& bytes) {
    VisitByteHead(bytes);
    if (!bytes.Since(2))
        bytes.Value(m_purpleStarManagerData);
    bytes.ValuesSince(3, m_notificationsPermission_asked_1, m_notificationsPermission_asked_2);
    bytes.ValuesSince(4, spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    bytes.ValuesSince(5, eventCurrencyValue);
    bytes.ValuesSince(6, timeOfLastFreeGacha);
    bytes.ValuesSince(7, startedEvents);
    bytes.ValuesSince(8, timeOfEventEnd);
    bytes.ValuesSince(9, timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp,
                      victoryChestsInventory, m_dailyQuestData);
    bytes.ValuesSince(10, eventsData);
    bytes.ValuesSince(11, HasReceivedFreeTimeBoost);
    VisitRetiredSlots(bytes);
    bytes.ValuesSince(14, m_campVorivRequiresOverlap, m_campAllowChainReactions);
    bytes.ValuesSince(15, m_dragonWakingTimestamp);
    bytes.ValuesSince(16, m_totalDragonActions);
    bytes.ValuesSince(17, m_socialDragonClaimed, m_invitesSent, m_inviteResetTimestamp, m_giftsSent,
                      m_giftResetTimestamp);
    bytes.ValuesSince(18, m_findFriendsResetTimestamp, m_cachedFindFriendsIds);
    bytes.ValuesSince(19, m_buffAdditive);
}

void SaveData_PlayerData::VisitStream(ByteArchive& bytes) {
    VisitByteHead(bytes);
    bytes.Values(spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    bytes.Values(timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp, victoryChestsInventory,
                 m_dailyQuestData);
    bytes.Values(HasReceivedFreeTimeBoost, m_campVorivRequiresOverlap, m_campAllowChainReactions);
}

void SaveData_PlayerData::UpgradeTimes() {
    if (getFormat >= Format)
        return;
    const auto toUnixSeconds = [](int64_t& time) {
        time = std::max<int64_t>(FileTime::ToUtc(time).ToUnixTimeSeconds(), 0);
    };
    toUnixSeconds(timeOfLastDailyChest);
    for (const auto& chest : victoryChestsInventory)
        toUnixSeconds(chest->m_timeUnlockStarted);
    if (m_dailyQuestData)
        toUnixSeconds(m_dailyQuestData->lastRefreshTime);
    getFormat = Format;
}

Shared<SaveData_PlayerData> SaveData_PlayerData::GetSaveDataObject() {
    const auto data = MakeShared<SaveData_PlayerData>();
    data->m_guidCounter = DrawnObject::s_guidCounter;
    data->CaptureCurrencies();
    data->m_earnedAdditionalConcurrentHarvesters = Monster::s_earnedAdditionalConcurrentHarvesters;
    data->m_unlockedAnyCamps = Level::UnlockedAnyCamps;
    data->CaptureGame();
    data->m_permaCostIncs = PermaCostIncManager::GetSaveDataObject();
    data->m_shopSaveData = ShopSaveManager::GetSaveDataObject();
    CreateIfAbsent(data->m_inviteResetTimestamp);
    CreateIfAbsent(data->m_giftResetTimestamp);
    CreateIfAbsent(data->m_findFriendsResetTimestamp);
    data->m_buffAdditive = BuffImproveManager::Instance()->GetSaveDataObject();
    ZoAlarmClockManager::OnSave(*data);
    ZoEventManager::OnSave(*data);
    ZoDailyChestsManager::OnSave(*data);
    VictoryChestManager::OnSave(*data);
    ChallengeLevelController::OnSave(*data);
    return data;
}

void SaveData_PlayerData::CaptureCurrencies() {
    for (const SavedCurrency& currency : kSavedCurrencies) {
        this->*currency.cap = Currencies::GetBaseCurrencyCaps(currency.id);
        this->*currency.balance = Currencies::GetCurrencyAmount(currency.id);
    }
    if (Currencies::s_nextEnergyTime)
        m_saveDataNextEnergyTimestamp = MakeShared<SaveData_TimeStamp>(Currencies::s_nextEnergyTime->GetTime());
}

void SaveData_PlayerData::CaptureGame() {
    m_campVorivRequiresOverlap = Game::CampVorivRequiresOverlapToInitiate;
    m_campAllowChainReactions = Game::CampAllowChainReactions;
    const Ref<Game> game = Game::Instance();
    if (!game)
        return;
    m_mostRecentHomeID = game->m_mostRecentHomeID;
    // A level that is won or lost is left for home, also by a start after a kill.
    const Shared<LevelData> level = Game::CurrentLevelDataExists() ? Game::CurrentLevelData() : nullptr;
    m_wasSavedInLevel = Game::InLevelOrHome() && !Game::IsChangingScenes &&
                        !ActivitySystem_PKLevel::Instance()->InPKLevel() && !(level && level->IsDeleteCurrentLevel);
    m_savedInLevelID = m_wasSavedInLevel ? Game::CurrentLevelID() : "";
    m_showingInfoBar = game->ShowingObjectInfoBar;
    m_scrollLockActive = game->ScrollLock_SavedState;
    m_notificationsPermission_asked_1 = game->NotificationPermissionPromptShown_1;
    m_notificationsPermission_asked_2 = game->NotificationPermissionPromptShown_2;
    if (game->DailyQuestManager)
        m_dailyQuestData = game->DailyQuestManager->GetSaveDataObject();
}

void SaveData_PlayerData::InitGameWithLoadedPlayerData(int /*subType*/) {
    DrawnObject::s_guidCounter = m_guidCounter;
    RestoreCurrencies();
    Monster::s_earnedAdditionalConcurrentHarvesters = m_earnedAdditionalConcurrentHarvesters;
    Level::UnlockedAnyCamps = m_unlockedAnyCamps;
    RestoreGame();
    if (m_permaCostIncs)
        PermaCostIncManager::InitFromSaveData(m_permaCostIncs);
    if (m_shopSaveData)
        ShopSaveManager::InitFromSaveData(m_shopSaveData);
    if (m_buffAdditive)
        BuffImproveManager::Instance()->InitFromSaveData(m_buffAdditive);
    ZoAlarmClockManager::OnLoad(*this);
    ZoEventManager::OnLoad(*this);
    ZoDailyChestsManager::OnLoad(*this, getFormat);
    VictoryChestManager::OnLoad(*this, getFormat);
    ChallengeLevelController::OnLoad(*this);
}

void SaveData_PlayerData::RestoreCurrencies() {
    for (const SavedCurrency& currency : kSavedCurrencies)
        Currencies::SetBaseCurrencyCaps(currency.id, this->*currency.cap);
    for (const SavedCurrency& currency : kSavedCurrencies)
        Currencies::SetCurrencyAmount(currency.id, this->*currency.balance, true);
    // A direct set gives energy up to its overfill only; what rewards brought past it was earned and comes back.
    Currencies::RestoreOverfilledEnergy(m_energy);
    for (const SavedCurrency& currency : kSavedCurrencies)
        Currencies::currentShowCountDict.Set(currency.id, this->*currency.balance);
    if (m_saveDataNextEnergyTimestamp)
        Currencies::s_nextEnergyTime = TimeStamp(m_saveDataNextEnergyTimestamp->m_timestamp);
    else if (Currencies::s_nextEnergyTime)
        m_saveDataNextEnergyTimestamp = MakeShared<SaveData_TimeStamp>(Currencies::s_nextEnergyTime->GetTime());
}

void SaveData_PlayerData::RestoreGame() const {
    Game::CampVorivRequiresOverlapToInitiate = m_campVorivRequiresOverlap;
    Game::CampAllowChainReactions = m_campAllowChainReactions;
    const Ref<Game> game = Game::Instance();
    game->m_mostRecentHomeID = m_mostRecentHomeID;
    if (m_wasSavedInLevel)
        game->GamePreviouslyExitedOnLevelID = m_savedInLevelID.value_or("");
    game->ShowingObjectInfoBar = m_showingInfoBar;
    game->ScrollLock_SavedState = m_scrollLockActive;
    game->NotificationPermissionPromptShown_1 = m_notificationsPermission_asked_1;
    game->NotificationPermissionPromptShown_2 = m_notificationsPermission_asked_2;
    game->player = MakeShared<ZoPlayer>();
}
