/*
 * Connects the saving code to the live game through tables of functions, so that saving can ask
 * for state without knowing the features. One group of functions copies the player's state into a
 * record and takes it back, and the two directions must cover the same fields. Another describes
 * the area being played and brings it to rest before it is written. The rest answer questions
 * about levels, tips, discoveries and objects, or act on a save's behalf. Install hands them all
 * over, and they look up the game when called, not when installed.
 */
#include "game/app/SavingHooks.h"

#include "game/app/Game.h"
#include "game/backend/ServerManager.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/TimeStamp.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyRestore.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerCloud.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/Cargo.h"
#include "game/hud/settings/Modal_Battery.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SaveWatch.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/social/league/LeagueSystem.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Ties a currency to the two record fields that hold its cap and its balance. Capture and restore
// walk the same table of these, so they cannot differ in which currencies they cover.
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

// Writes the base cap and not a cap raised by other means, because RestoreCurrencies gives this
// value back as the base cap.
void CaptureCurrencies(SaveData_PlayerData& record) {
    for (const SavedCurrency& currency : kSavedCurrencies) {
        record.*currency.cap = Currencies::GetBaseCurrencyCaps(currency.id);
        record.*currency.balance = Currencies::GetCurrencyAmount(currency.id);
    }
    // With no energy time running, the record's timestamp is left untouched, and a restore then
    // keeps the live time.
    if (Currencies::s_nextEnergyTime)
        record.m_saveDataNextEnergyTimestamp = MakeShared<SaveData_TimeStamp>(Currencies::s_nextEnergyTime->GetTime());
}

// The two camp rules are static and are written even without a game object. Without one the other
// fields keep what the record already held.
void CaptureGame(SaveData_PlayerData& record) {
    record.m_campVorivRequiresOverlap = Game::CampVorivRequiresOverlapToInitiate;
    record.m_campAllowChainReactions = Game::CampAllowChainReactions;
    const Ref<Game> game = Game::Instance();
    if (!game)
        return;
    record.m_mostRecentHomeID = game->m_mostRecentHomeID;
    // A level that is won or lost is left for home, also by a start after a kill.
    const Shared<LevelData> level = Game::CurrentLevelDataExists() ? Game::CurrentLevelData() : nullptr;
    // False while scenes change, in a versus level and in a level marked for deletion, so the next
    // start does not try to return to any of them. The home area counts as a place to return to.
    record.m_wasSavedInLevel = Game::InLevelOrHome() && !Game::IsChangingScenes &&
                               !ActivitySystem_PKLevel::Instance()->InPKLevel() &&
                               !(level && level->IsDeleteCurrentLevel);
    // The ID is emptied together with the flag, so a record does not name a level that the flag
    // says to ignore.
    record.m_savedInLevelID = record.m_wasSavedInLevel ? Game::CurrentLevelID() : "";
    record.m_showingInfoBar = game->ShowingObjectInfoBar;
    record.m_scrollLockActive = game->ScrollLock_SavedState;
    record.m_notificationsPermission_asked_1 = game->NotificationPermissionPromptShown_1;
    record.m_notificationsPermission_asked_2 = game->NotificationPermissionPromptShown_2;
    if (game->DailyQuestManager)
        record.m_dailyQuestData = game->DailyQuestManager->GetSaveDataObject();
}

// The counterpart of RestorePlayer. A value added here needs its line there too, or it is saved
// and then lost at the next load.
void CapturePlayer(SaveData_PlayerData& record) {
    record.m_guidCounter = DrawnObject::s_guidCounter;
    CaptureCurrencies(record);
    record.m_earnedAdditionalConcurrentHarvesters = Monster::s_earnedAdditionalConcurrentHarvesters;
    record.m_unlockedAnyCamps = Level::UnlockedAnyCamps;
    CaptureGame(record);
    record.m_permaCostIncs = PermaCostIncManager::GetSaveDataObject();
    record.m_shopSaveData = ShopSaveManager::GetSaveDataObject();
    record.m_buffAdditive = BuffImproveManager::Instance()->GetSaveDataObject();
    ZoAlarmClockManager::OnSave(record);
    ZoEventManager::OnSave(record);
    ZoDailyChestsManager::OnSave(record);
    VictoryChestManager::OnSave(record);
    ChallengeLevelController::OnSave(record);
}

// Takes the record as changeable because the last step may write the energy time back into it.
void RestoreCurrencies(SaveData_PlayerData& record) {
    // All caps go in before the first balance, since how much a direct set accepts can depend on
    // the cap. In one shared loop a balance could be measured against the cap of the game before
    // the load.
    for (const SavedCurrency& currency : kSavedCurrencies)
        CurrencyRestore::BaseCap(currency.id, record.*currency.cap);
    for (const SavedCurrency& currency : kSavedCurrencies)
        CurrencyRestore::Balance(currency.id, record.*currency.balance);
    // A direct set gives energy up to its overfill only; what rewards brought past it was earned and comes back.
    CurrencyRestore::OverfilledEnergy(record.m_energy);
    // The shown counts are set straight to the saved balances, so the display starts at the loaded
    // values instead of counting up from old ones.
    for (const SavedCurrency& currency : kSavedCurrencies)
        Currencies::currentShowCountDict.Set(currency.id, record.*currency.balance);
    // A saved time wins over the live one. If the record has none, the live time is copied into
    // the record so that both agree, and if neither exists nothing changes.
    if (record.m_saveDataNextEnergyTimestamp)
        Currencies::s_nextEnergyTime = TimeStamp(record.m_saveDataNextEnergyTimestamp->m_timestamp);
    else if (Currencies::s_nextEnergyTime)
        record.m_saveDataNextEnergyTimestamp = MakeShared<SaveData_TimeStamp>(Currencies::s_nextEnergyTime->GetTime());
}

// Needs a live game object, unlike CaptureGame, which can do without one.
void RestoreGame(const SaveData_PlayerData& record) {
    Game::CampVorivRequiresOverlapToInitiate = record.m_campVorivRequiresOverlap;
    Game::CampAllowChainReactions = record.m_campAllowChainReactions;
    const Ref<Game> game = Game::Instance();
    game->m_mostRecentHomeID = record.m_mostRecentHomeID;
    // The level ID is taken over just for a save made inside an area. Otherwise the game keeps the
    // value it had.
    if (record.m_wasSavedInLevel)
        game->GamePreviouslyExitedOnLevelID = record.m_savedInLevelID.value_or("");
    game->ShowingObjectInfoBar = record.m_showingInfoBar;
    game->ScrollLock_SavedState = record.m_scrollLockActive;
    game->NotificationPermissionPromptShown_1 = record.m_notificationsPermission_asked_1;
    game->NotificationPermissionPromptShown_2 = record.m_notificationsPermission_asked_2;
    // Every restore makes a new player object, so a reference to the earlier one must not be kept
    // across a reload.
    game->player = MakeShared<ZoPlayer>();
}

} // namespace

void SavingHooks::RestorePlayer(SaveData_PlayerData& record) {
    // The counter goes back before the other parts, so that anything the later steps number counts
    // on from the saved value and does not reuse a saved object's number.
    DrawnObject::s_guidCounter = record.m_guidCounter;
    RestoreCurrencies(record);
    Monster::s_earnedAdditionalConcurrentHarvesters = record.m_earnedAdditionalConcurrentHarvesters;
    Level::UnlockedAnyCamps = record.m_unlockedAnyCamps;
    RestoreGame(record);
    // A part that the record lacks leaves its manager as it is. On a reload that means the values
    // from before the reload stay.
    if (record.m_permaCostIncs)
        PermaCostIncManager::InitFromSaveData(record.m_permaCostIncs);
    if (record.m_shopSaveData)
        ShopSaveManager::InitFromSaveData(record.m_shopSaveData);
    if (record.m_buffAdditive)
        BuffImproveManager::Instance()->InitFromSaveData(record.m_buffAdditive);
    ZoAlarmClockManager::OnLoad(record);
    ZoEventManager::OnLoad(record);
    ZoDailyChestsManager::OnLoad(record, record.getFormat);
    VictoryChestManager::OnLoad(record, record.getFormat);
    ChallengeLevelController::OnLoad(record);
}

namespace {

// Gives null when there is no game or no quest manager yet, so callers have to allow for that.
Shared<SaveData_DailyQuest> CurrentDailyQuests() {
    const Ref<Game> game = Game::Instance();
    return game && game->DailyQuestManager ? game->DailyQuestManager->GetSaveDataObject() : nullptr;
}

bool GameCanSave() {
    const Ref<Game> game = Game::Instance();
    return game && game->CanSave();
}

// Without a game object this is false, so the listener that waits on it is not held back before
// the game exists.
bool ReadingSaves() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsReadingSaves();
}

// Has three kinds of answer: nothing when no level is active, an area with just its ID while the
// level has no data, and otherwise the full description with the functions that build its records.
std::optional<SaveSet::Area> ActiveAreaToSave() {
    const Shared<Level> level = Game::ActiveLevel();
    if (!level)
        return std::nullopt;
    SaveSet::Area area{.id = level->ID};
    if (!level->Data)
        return area;
    const bool versus = ActivitySystem_PKLevel::Instance() && ActivitySystem_PKLevel::Instance()->InPKLevel();
    area.isHome = level->Data->IsAHomeArea;
    // A versus level gets its own file name, so it does not overwrite the ordinary level with the
    // same ID: level "12" is written as "pklevel_12". A home area keeps its plain ID even then.
    area.fileName = versus && !area.isHome ? "pklevel_" + level->ID : level->ID;
    // An area still loading is not saved, because a half-built board would replace the complete
    // one in its file.
    area.saves = level->LoadComplete && level->Data->Saves;
    area.finished = level->Data->IsDeleteCurrentLevel;
    // Each function holds its own share of the level, which keeps it alive as long as the area
    // description exists. The records are built when the functions are called, so they show the
    // level's state at that moment and not at this one.
    area.record = [level] { return level->GetSaveDataObject(); };
    area.stats = [level] { return level->Data->GetSaveDataObject(); };
    area.homeStats = [level] { return level->GetHomeStatsSaveDataObject(); };
    return area;
}

void SettleArea() {
    // An opened area of fog is saved open, never with part of its fog.
    Component_FogArea::FinishClearing();
    // The creatures' records follow the creatures of the area, which only saves bring up to date.
    OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel();
}

// Holds the creatures' file alone, built from the current level. SettleArea brings the creatures
// up to date, so it belongs before this.
SaveFiles SettledRecords() {
    SaveFiles records;
    records.Set(ZoSaveLoad::MONSTERS, OwnedMonsterManager::SaveDataFromCurrentLevel());
    return records;
}

Shared<SaveData_DrawnObject> NewObjectRecord(const std::string& prefabName) {
    return DrawnObject::Create_SaveData(MatchObjectDefinition::GetDefinition(prefabName));
}

void RewardsListed(int count) {
    Component_Kivo_LevelLootWorldButton::CurrentLevelRewardCount = count;
}

void ReloadSavedGame() {
    Game::Instance()->ReloadFromSave();
}

// A creature kept as a reward belongs to no level until it is placed again.
void PrepareReward(Ref<Component> component) {
    // A component that is no drawn object, or an object that is no creature, passes through
    // unchanged.
    const Ref<DrawnObject> object = component.As<DrawnObject>();
    if (object && object->IsAMonster())
        object->AsMonster()->m_currentLevelID.clear();
}

bool InVersusLevel() {
    return ActivitySystem_PKLevel::Instance()->InPKLevel();
}

std::vector<std::string> UnlockedBy(const std::string& levelId) {
    const Shared<LevelData> level = LevelDataManager::Find(levelId);
    return level ? level->UnlockIDs() : std::vector<std::string>();
}

std::vector<std::string> PlayedLevels() {
    std::vector<std::string> played;
    for (const auto& [levelId, level] : LevelDataManager::LevelData) {
        // Both conditions must hold: a level unlocked but not yet played is left out, and so is a
        // played one that is locked.
        if (level->IsUnLock() && level->TimesPlayed() >= 1)
            played.push_back(levelId);
    }
    return played;
}

bool IsOldEventLevel(const std::string& levelId) {
    const Shared<LevelData> level = LevelDataManager::Find(levelId);
    if (!level || !level->IsEventLevel())
        return false;
    // An event level is old when no event runs or when the running event has another name. While
    // event "A" runs, level "A" is current and level "B" is old. The first test also keeps the
    // second from reading an event that is not there.
    return !ZoEventManager::AreAnyEventsUnderway() || ZoEventManager::GetEventUnderWay()->m_eventName != levelId;
}

void UploadEventLevel() {
    // Stays in scope until the function returns, so it covers whichever of the sends below is
    // chosen.
    const StoreGate::BySet bySet("the cloud's backup of the level being played, which a restore takes with the game");
    const std::string levelId = Game::CurrentLevelID();
    // The empty ID is ruled out first, or it would match a league name that is empty as well. A
    // level that is neither the league's nor the tower's goes out as a live event.
    if (!levelId.empty() && levelId == LeagueSystem::Instance()->nowLeagueEventLevelName) {
        Level_League::Instance()->SendData();
    } else if (TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(levelId)) {
        TumlinsTower_Level::Instance()->SendAfterSave();
        TumlinsTowerSystem::Instance()->SendCloudMapData();
    } else {
        Player_Event::SendLiveEvent();
        Level_Event::Instance()->SendData();
    }
}

ZoPlayer& SettingsPlayer() {
    // Needs a game whose player is already made. The reference is good for immediate use, since
    // RestoreGame replaces the player.
    return *Game::Instance()->player;
}

std::optional<int> TipCode(const std::string& tipId) {
    const auto tip = TomeTip::Tips.Get(tipId);
    return tip ? std::optional<int>(tip->Code) : std::nullopt;
}

// The reverse of TipCode. An unknown code gives no value, just as an unknown tip does there, so
// the record can skip it.
std::optional<std::string> TipOfCode(int code) {
    return TomeTip::tipCodeDict.ContainsKey(code) ? std::optional<std::string>(TomeTip::tipCodeDict.At(code))
                                                  : std::nullopt;
}

// Appends to the lists, so it expects a state that starts empty. A definition in any other
// discovery state goes into neither list, and a later load leaves it alone.
void CaptureDiscoveries(SaveData_ObjectDefState& state) {
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        if (definition->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
            state.m_justDiscoveredItems.push_back(definition->PrefabName);
        else if (definition->m_discoveryState == DiscoveryItemStateID::Discovered)
            state.m_discoveredItems.push_back(definition->PrefabName);
    }
    state.m_everTappedForTapArrows = MatchObjectDefinition::TapArrow_EverTappedList;
}

// Names without a definition are passed over, so a save may mention objects the game no longer
// defines. Of "a", "gone" and "b", with "gone" undefined, apply runs for "a" and "b".
void ForEachKnownDefinition(const std::vector<std::string>& names,
                            const Action<const Shared<MatchObjectDefinition>&>& apply) {
    for (const std::string& name : names) {
        if (Shared<MatchObjectDefinition> definition; MatchObjectDefinition::TryGetValue(name, definition))
            apply(definition);
    }
}

void ApplyDiscoveries(const SaveData_ObjectDefState& state) {
    ForEachKnownDefinition(state.m_discoveredItems, [](const auto& definition) {
        definition->m_discoveryState = DiscoveryItemStateID::Discovered;
    });

    // The live list is cleared just when the save brings names to replace it. An empty saved list
    // leaves the current one standing.
    if (!state.m_justDiscoveredItems.empty())
        ItemDiscoveries::NewDiscoveryList.clear();
    // Runs after the discovered names, so a name in both lists ends up as just discovered and can
    // still be unlocked.
    ForEachKnownDefinition(state.m_justDiscoveredItems, [](const auto& definition) {
        definition->m_discoveryState = DiscoveryItemStateID::JustDiscoveredAndUnlockable;
        ItemDiscoveries::AddToNewDiscoveryList(definition);
    });

    if (!state.m_everTappedForTapArrows.empty())
        MatchObjectDefinition::TapArrow_EverTappedList.clear();
    ForEachKnownDefinition(state.m_everTappedForTapArrows, [](const auto& definition) {
        // The flag on the definition and the list of names are set together, because a capture
        // saves the list and not the flag.
        definition->EverTapped = true;
        MatchObjectDefinition::TapArrow_EverTappedList.push_back(definition->PrefabName);
    });
}

bool WalksByItself(const std::string& objectId) {
    // The ID is read as a signed number and looked up as the unsigned one with the same bits, so
    // "-1" would become 18446744073709551615. Text that is no number, or a number no object has,
    // counts as not walking.
    const std::optional<int64_t> guid = Parse::Int64(objectId);
    const Ref<DrawnObject> object = guid ? DrawnObject::TryGetFromGuidMap(uint64_t(*guid)) : nullptr;
    return object && object->IsABeing();
}

} // namespace

void SavingHooks::Install() {
    SaveData_ObjectDefState::SetHooks({.capture = &CaptureDiscoveries, .apply = &ApplyDiscoveries});
    SaveData_Tutorial::SetHooks({.codeOf = &TipCode, .tipOf = &TipOfCode});
    SaveData_Settings::SetHooks({.performance = &Modal_Battery::GetPerformanceAsFloat,
                                 .setPerformance = &Modal_Battery::InitPerformanceWithFloat,
                                 .player = &SettingsPlayer});
    // The active level is fetched anew at each call, so no level is kept alive here after the game
    // has left it.
    ZoSaveLoad::SetHooks({.creatures = &OwnedMonsterManager::GetSaveData,
                          .tips = &TomeTip::GetSaveDataObject,
                          .activeLevel = [] { return Shared<ISavedLevel>(Game::ActiveLevel()); },
                          .inVersusLevel = &InVersusLevel,
                          .unlockedBy = &UnlockedBy,
                          .playedLevels = &PlayedLevels,
                          .isOldEventLevel = &IsOldEventLevel,
                          .uploadEventLevel = &UploadEventLevel});
    SaveLoad::SetHooks({.newObjectRecord = &NewObjectRecord,
                        .rewardsListed = &RewardsListed,
                        .reloadGame = &ReloadSavedGame,
                        .prepareReward = &PrepareReward});
    // These three are given by position, without names: capture, restore, then daily quests. Their
    // order must follow the fields of the hooks' type.
    SaveData_PlayerData::SetHooks({&CapturePlayer, &RestorePlayer, &CurrentDailyQuests});
    SaveSet::SetHooks({.canSave = &GameCanSave,
                       .activeArea = &ActiveAreaToSave,
                       .settleArea = &SettleArea,
                       .settledRecords = &SettledRecords,
                       .areaChanging = &Component_FogArea::AnyClearing,
                       .beforeSave = &Cargo::LandAll});
    SaveWatch::SetWalks(&WalksByItself);
    ZentaSdkListener::HoldWhile(&ReadingSaves);
}
