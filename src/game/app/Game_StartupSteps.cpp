/*
 * Starts the game step by step: definitions first, then the save store, the player's records and
 * the systems built on them. InitializeNextScript is called again and again with a counter, and
 * RunStartupStep runs the table entry that belongs to it. The save store loads in the background,
 * so its step holds the counter until callbacks have set the result flags. An ordinary step that
 * throws is logged, forbids uploads to the cloud and is passed over, while a save store that
 * cannot be loaded ends the start with a fatal popup.
 */
#include "game/app/Game.h"

#include "game/app/SavedState.h"
#include "game/app/loader/GameLoader.h"
#include "game/app/loader/LoadScript.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/UGameFileNames.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/services/ZoServices.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/creatures/book/TumlinsBreed.h"
#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/creatures/enemies/EnemyDefinition.h"
#include "game/creatures/enemies/EnemyScenarioDefinition.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/CycleGiftSpecialEntry.h"
#include "game/economy/gifts/DailyChestDefinition.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/FairyTreeRewardDefinition.h"
#include "game/events/collections/ObjectAddDefinition.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/CompetitionSeason.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/settings/Modal_Battery.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/services/promotion/DrennicSystem.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/definitions/ProjectileDefinition.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/fog/MainMistsDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootListDefinition.h"
#include "game/world/loot/LootTable.h"
#include "game/world/maps/TilesetManager.h"

namespace {
// Positions counted from 1 in the table below, where both entries have no work because
// RunStartupStep calls the game's own methods for them. An entry put in or taken out above either
// one shifts it, and its number here has to follow, or the method would run in place of another
// step's work.
constexpr int kSaveStoreStep = 12;
constexpr int kPlayerRecordStep = 26;

struct StartupStep {
    const char* label;     // shown in development builds; empty for none
    LoadScriptID progress; // the entry of the loading bar that the step fills
    // May be null; the step then just shows its label and fills its part of the bar.
    void (*work)();
    bool counted = false; // reported to the loading-count analytics
};

// Calls load at least once, and again for as long as it leaves loadState at 0. As that starts at
// 1, a loader that does not touch it runs once. The rounds follow each other without a frame
// between them, so the whole load belongs to one step.
template <class Loader>
void LoadWithProgress(LoadScriptID id, Loader load) {
    int loadState = 1;
    float fraction = 0;
    do {
        load(loadState, fraction);
        LoadScript::IncLoadProgress(id, fraction);
    } while (loadState == 0);
}

void StartSettings() {
    SavedState::LoadSettings();
    constexpr char kPerformanceReset[] = "PerformanceResetDone";
    if (!ZoServices::GetDB()->GetBool(kPerformanceReset)) {
        // The mark is stored before the reset, so the reset is not tried again on a later start
        // even if it throws.
        ZoServices::GetDB()->SetBool(kPerformanceReset, true, true);
        Modal_Battery::InitPerformanceWithFloat(0);
    }
}

void StartAudio() {
    // Created first because the settings below are applied to it; with no settings record its own
    // values stay.
    Templates::Instantiate("AudioManager")->KeepAcrossScenes();
    if (const auto settings = ZoSaveLoad::LoadSettings()) {
        AudioManager::Instance()->IsSoundOn = settings->m_soundOn;
        MusicManager::Instance()->SetMusic(settings->m_musicOn);
    }
}

// Runs twice in a start that loads the save store: once when the store has arrived and again in
// the World Map step. With no record the count stays as it was.
void CountWaitingRewards() {
    if (const auto waiting = ZoSaveLoad::LoadBringHomeData())
        Component_Kivo_LevelLootWorldButton::CurrentLevelRewardCount = Lists::Count(waiting->m_drawnObjectsData);
}

void StartEvents() {
    ActivitySystem_Moon::Instance()->GetRemoteConfigPassPrice();
    DailyGoalDefinition::LoadDailyGoalsConfig();
    DailyGoalsManager::Instance()->Init();
    OfferPackDefinition::LoadOfferConfig();
}

void StartActivities() {
    ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins(), {});
    CycleGiftConfig::Instance()->OtherInit();
    CycleGiftSpecialEntry::Instance()->OtherInit();
    // The start passes false where ReloadFeatures passes true, and the same holds for
    // InitCollectCardSystem.
    VorivTwoActivity::Instance()->InitActivity(false);
    DrennicSystem::Init();
}

// Step n is entry n - 1. The two steps that work on the game's own state have no function here.
const std::vector<StartupStep>& StartupSteps() {
    using enum LoadScriptID;
    // clang-format off
    static const std::vector<StartupStep> steps = {
        {"Globals", Globals, [] { ::Globals::Init(); UGameFileNames::Init(); }},
        {"Tome Tips", NONE, [] { LoadWithProgress(TomeTips, TomeTip::LoadTips); }},
        {"Land Tileset", PrimeTilesets, [] { TilesetManager::Instance()->GetTileset("Tileset/TilesetGround"); }},
        {"Currencies", Currencies, [] { ::Currencies::Init(); }},
        {"Loot Tables", LootTables, [] { LootTable::LoadLootTables(); LootListDefinition::LoadPredefinedBundles(); }},
        {"Match Recipes", MatchRecipes, [] { MatchRecipe::LoadRecipes(); }},
        {"Object Definitions", NONE, [] {
            // LoadWithProgress reports under MatchObjectDefinitions itself, so the entry's own
            // progress is NONE and RunStartupStep adds nothing more.
            LoadWithProgress(MatchObjectDefinitions, MatchObjectDefinition::LoadMatchObjectDefs);
        }},
        {"Projectiles", ProjectileDefinitions, [] {
            ObjectAddDefinition::LoadSheet();
            FairyTreeRewardDefinition::LoadSheet();
            ProjectileDefinition::LoadProjectileDefinitions();
        }},
        {"Dragon Definitions", MonsterDefinitions, [] { MonsterDefinition::LoadMonsterDefs(); }},
        {"Enemy Definitions", EnemyDefinitions, [] { EnemyDefinition::LoadEnemyDefs(); }},
        {"Enemy Scenarios", EnemyScenarioDefinitions, [] { EnemyScenarioDefinition::LoadEnemyScenarioDefs(); }},
        {"", NONE, nullptr},
        {"Level Data", LevelData, [] { LevelDataManager::LoadLevelData(); }},
        {"Build Menu Data", BuildMenu_ItemDefinitions, [] { BuildMenu_ItemDefinition::Init_LoadDefinitions(); }},
        {"Shop Menu Data", ShopMenu_ItemDefinitions, [] { ShopMenu_ItemDefinition::Init_LoadDefinitions(); }},
        {"Goals", Goals, [] { GoalManager::Init(); GoalManager::LoadGoals(); }},
        {"Shouts", Shouts, [] { ::Shouts::LoadShouts(); }},
        {"Egg Nest Chest Map", EggNestChestMap, nullptr},
        {"Retention Chests", RetentionChests, [] { DailyChestDefinition::LoadDailyChestDefinitions(); }},
        {"Match Recipe Cleanup", MatchRecipeCleanup, [] { MatchRecipe::CleanUp(); }},
        {"Timed Shop Menu Data", TimedShopMenu_ItemDefinitions, [] {
            TimedShopMenu_ItemDefinition::Init_LoadDefinitions();
        }},
        {"Sleeping Time Data", SleepingTimeData, nullptr},
        {"CinematicsData", CinematicsData, nullptr},
        {"Egg Bank Item Drop Data", EggBankItemDropData, nullptr},
        {"Billing", Billing, [] {
            PremiumCurrencyPackDefinition::LoadDefinitions();
            ::Billing::Instance()->InitSystem();
        }, true},
        {"Player Game Data", LoadPlayerData, nullptr, true},
        {"Settings", LoadSettings, StartSettings, true},
        {"Owned Monsters", LoadAllOwnedMonsters, SavedState::LoadCreatures, true},
        {"Tutorial", LoadTutorial, SavedState::LoadReadTips, true},
        {"ObjectDefState", LoadObjectDefState, SavedState::LoadDiscoveries, true},
        {"Metrics", LoadInnerMetrics, [] { InnerMetrics::Init(ZoSaveLoad::LoadMetrics()); }, true},
        {"Audio Manager", LoadAudioManager, StartAudio},
        {"", LoadEggBank, nullptr},
        {"Purchase History", LoadPurchaseHistory, [] {
            ZoSaveLoad::LoadPurchaseHistory();
            SaveData_UserActions::Initialize();
        }},
        {"World Map", LoadWorldMap, [] { CountWaitingRewards(); RewardItem::InitHomeRewardList(); }},
        {"Events", Events, StartEvents, true},
        {"Breeds", LoadBreeds, [] {
            GameData::breeds = TumlinsBreedLoader::Load({});
            MainMistsDefinition::LoadMainMistsDefinition();
        }},
        {"", NONE, [] {
            WonderLandManager::Instance()->LoadData();
            WonderLandManager::Instance()->ReadConfig();
            ChristmasPartyActivity::Instance()->InitSystem();
            TumlinsTowerSystem::Instance()->InitSystem();
        }},
        {"", NONE, [] { FogChestSystem::Instance()->InitSystem(); }},
        {"", NONE, [] { TumlinStoreHouseManager::Instance()->Info(); }},
        {"", NONE, [] { SalesPackSystem::Instance()->InitSystem(); }},
        {"", NONE, StartActivities},
        {"", NONE, [] { CollectCardSystem_Tumlins::Instance()->InitCollectCardSystem(false); }},
        {"", NONE, [] { RemoteGiftSystem::Instance()->Init(); SavingPotManager::Instance()->Init(); }},
        {"", NONE, [] {
            NewbieStepPackManager::Instance()->Init();
            // Left to the last step, so that an answer finds the earlier steps done.
            RewardCodeSystem::Instance()->AskAgainForUnanswered();
            ServerAsks::AskAgain();
        }},
    };
    // clang-format on
    return steps;
}

void ShowStepLabel(const std::string& label) {
    if (const auto loader = GameLoader::Instance(); loader && !label.empty())
        loader->TryShowDebugLoadText(label);
}
} // namespace

// Takes the start one step further and returns true once none is left: with 45 entries, that is
// the call with scriptCount 46. The counter belongs to the caller and has to start at 1, as step n
// reads entry n - 1. If it comes back unchanged with false, the step is still waiting and must be
// asked again.
bool Game::InitializeNextScript(int& scriptCount, bool& waitOneFrame) {
    const int lastStep = Lists::Count(StartupSteps());
    if (scriptCount > lastStep) {
        ShowStepLabel("ALL SCRIPTS INITIALIZED");
        return true;
    }

    try {
        // Set before the step runs, so that it also holds for a step that is still waiting. For
        // step 45 it is false, and the caller can find the start finished without another frame.
        waitOneFrame = scriptCount != lastStep;
        // Only the save store step answers false; the counter then stays, so the next call asks
        // the same step again.
        if (!RunStartupStep(scriptCount))
            return false;
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("[InitializeNextScript error]scriptCount:" + ToText(scriptCount), error);
        // A partly loaded game must never replace the cloud's copy.
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
        waitOneFrame = false;
    }
    // Also reached after an exception, so a failed step is passed over and not repeated.
    ++scriptCount;
    return false;
}

bool Game::RunStartupStep(int number) {
    // Returns before the label, the loading count and the bar, so calls repeated while the store
    // loads do not report anything again.
    if (number == kSaveStoreStep)
        return LoadSaveStore();

    const StartupStep& step = Lists::At(StartupSteps(), number - 1);
    ShowStepLabel(step.label);
    if (number == kPlayerRecordStep)
        LoadPlayerRecord();
    else if (step.work)
        step.work();
    // Comes after the work, so a step that throws is neither counted nor filled in on the bar.
    if (step.counted)
        ZoAnalyticsHelper::LoadingCount(number);
    if (step.progress != LoadScriptID::NONE)
        LoadScript::IncLoadProgress(step.progress, 1);
    return true;
}

bool Game::LoadSaveStore() {
    // The step is asked again until it is done, but the exchange lets just the first call start
    // the load. Later calls only look at the two flags below.
    if (!std::exchange(_didStartGameDataLoad, true)) {
        try {
            StartSaveStoreLoad();
        } catch (const std::exception& error) {
            Log::Exception(error);
            FailSaveStoreLoad("unknown_exception");
        }
    }
    // After a failure this stays false, so the start remains at step 12 behind the fatal popup and
    // the player record is not read from a store that did not load.
    return _didFinishGameDataLoad && !_didFailGameDataLoad;
}

// Three ways lead on. With syncing off there is nothing to wait for and the step is done at once;
// saves not yet migrated are moved first and loaded after that; otherwise the load starts
// directly.
void Game::StartSaveStoreLoad() {
    if (!ZoSyncManager::IsEnabled)
        _didFinishGameDataLoad = true;
    else if (!ZoSaveLoad::IsMigrated())
        MigrateSaveStore();
    else if (!Log::Guard("loading the save store", [this] { LoadGameState("load_fail"); }))
        FailSaveStoreLoad("load_exception");
}

void Game::MigrateSaveStore() {
    // A failed migration does not stop the game: syncing is switched off and the start goes on
    // without it. The lambda holds a Ref because the answer may come after this method has
    // returned.
    const auto keepLegacyFiles = [game = Ref(this)](const std::string& saveEvent, const std::string& report) {
        ZoAnalyticsHelper::SendSaveEvent(saveEvent);
        GuiManager::ErrorMessage(report);
        ZoSyncManager::SetEnabled(false);
        game->_didFinishGameDataLoad = true;
    };
    try {
        ZoSaveLoad::MigrateAllSaveFilesToSyncManager(Bind(this, [this, keepLegacyFiles](bool migrated) {
            // The event name tells a load that fails right after a migration from one that fails
            // in an ordinary start.
            if (migrated)
                LoadGameState("migrate_load_fail");
            else
                keepLegacyFiles("migrate_fail", "Failed to migrate game data! Disabling ZoSyncManager.");
        }));
    } catch (const std::exception& error) {
        keepLegacyFiles("migrate_exception", std::string("Failed to migrate game data: ") + error.what());
    }
}

void Game::LoadGameState(const std::string& failureEvent) {
    ZoSyncManager::Instance()->LoadGameState(Bind(this, [this, failureEvent](bool loaded) {
        if (!loaded)
            return FailSaveStoreLoad(failureEvent);
        CountWaitingRewards();
        _didFinishGameDataLoad = true;
    }));
}

void Game::FailSaveStoreLoad(const std::string& saveEvent) {
    ZoAnalyticsHelper::SendSaveEvent(saveEvent);
    // Unlike a failed migration this is final: LoadSaveStore requires this flag to be down,
    // whatever _didFinishGameDataLoad says.
    _didFailGameDataLoad = true;
    ShowFatalFailurePopup(ScriptLocalization::Get("App/Fatal_SaveUnreadable"));
}

void Game::LoadPlayerRecord() {
    // The record comes first, then the season, and the battle pass last, so that it is set up with
    // both in place.
    SavedState::LoadPlayerRecord(DailyQuestManager);
    CompetitionSeason::Instance()->UpdateSeason();
    BattlePassActivity::Instance()->InitGameAction();
    BattlePassActivity::Instance()->Initialize();
}
