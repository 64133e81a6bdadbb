/*
 * Rebuilds a running game from its save data. ReloadFromSave starts the Reload routine, which
 * leaves the current scene, blocks saving through m_readingSaves and hands a step counter to
 * TryReloadFrameAction once a frame until kReloadSteps is used up. The steps work mainly on
 * singletons and static state, so their order in the table is what lets later ones find the
 * records that earlier ones loaded. A step that throws is logged and stops uploads to the cloud,
 * yet the next ones still run. At the end saving is allowed again and the player is sent home.
 */
#include "game/app/Game.h"

#include "game/app/SavedState.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/backend/documents/Increament_Data.h"
#include "game/backend/documents/Player_Backup.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/CycleGiftSpecialEntry.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/panels/UI_ChestRoom_Item_AD.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/ProgressPass.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/map/panels/UIPanel_ChooseLevel.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/tidying/Organize_PropsManager.h"

namespace {
// The non-zero values in kReloadSteps rise from 0.28 to 0.85 between these two. Keep new ones in
// that range and in rising order, because the bar is set to exactly what it is given and would
// otherwise jump back.
constexpr float kReloadStartProgress = 0.25f;
constexpr float kReloadEndProgress = 0.9f;

struct ReloadStep {
    float progress; // 0 leaves the bar as it is
    // A plain function pointer: a lambda can stand here only if it captures nothing, so a step
    // reaches its state through singletons and statics.
    void (*work)();
};

void ForgetSceneState() {
    UIManager::Instance()->HideAllUI();
    Monster::LoadingSleeperToHomeGuidMap.Clear();
    Monster::LoadingRelaxerToHomeGuidMap.Clear();
    TomeTip::ResetAllProgress();
    CommonUISystem::MainPanel()->ShowOrHideEventBtn(false);
}

// What the player has discovered lives in the object definitions, which a start reads afresh: the loaded record is
// applied over a new player's knowledge, so that an object that the replaced game discovered stays to be discovered,
// with its gems, and one whose gems it had yet to claim pays none.
void ReloadDiscoveries() {
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
        definition->EverTapped = false;
    }
    MatchObjectDefinition::TapArrow_EverTappedList.clear();
    ItemDiscoveries::NewDiscoveryList.clear();
    // Has to come last. The loop above puts each definition back to undiscovered, and run after
    // this call it would wipe what the record has just set.
    SavedState::LoadDiscoveries();
}

void ReloadLevelsAndGoals() {
    LevelDataManager::ReloadFromSave();
    Level::ReloadFromSave();
    // The rewards waiting for the camp are those of the loaded saves alone: what waited for the game they replaced
    // goes with it, and the camp that loads next drops the loaded ones.
    RewardItem::panelDelayBringHomeList.clear();
    RewardItem::InitHomeRewardList();
    GoalManager::LoadGoals();
    // The goals must be loaded before save data can be put into them. The home level is named
    // outright because Reload has already set CurrentLevel to null.
    GoalManager::InitActiveGoalsWithSaveFileData(Level::LevelHomeID);
    DailyGoalsManager::Instance()->Reload();
}

void ReloadDailyRewards() {
    LoginRewardSystem::Instance()->isInitData = false;
    LoginRewardSystem::Instance()->LoadData();
    ADShopSystem::isInitData = false;
    ADShopSystem::RefreshData(true);
    UI_ChestRoom_Item_AD::isInitData = false;
    PushPackSystem::Instance()->ReloadGame();
}

void ReloadOffers() {
    ActivitySystem_Competition::Instance()->ResetSystem();
    if (const auto pack = PushPackSystem::Instance()->SuperThreeDayPack)
        pack->InitPack();
    OfferPackManager::Instance()->LoadStream("offer_pack");
}

// Chooses between three cases. With no saved record the event is fetched with its map data to be
// reloaded. With a record but no event definition, or an event that starts at or after the
// record's end, it is fetched without that. Otherwise the record belongs to the present event,
// whose level is loaded first. A record ending at 1000 is thus old for an event starting at 1000,
// but current for one starting at 900.
void ReloadLiveEvent() {
    const auto fetchEvent = [](bool reloadMap) {
        ZoEventManager::NeedReloadEventMapData = reloadMap;
        ZoEventManager::ResetEventFetchStatusByReloadData();
        ZoEventManager::LoadEvent();
    };
    ZoEventManager::LoadFireStoreFreshmanTime();
    ZoEventManager::NeedReloadEventMapConfig = true;

    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    if (!record || !event || event->liveEventRO.StartDateTimestamp >= record->m_timeOfEventEnd)
        return fetchEvent(!record);
    // Raised for the level load and lowered again by fetchEvent(false), which waits for the
    // callback so that the event is not fetched before its level has come.
    ZoEventManager::NeedReloadEventMapData = true;
    ZoEventManager::LoadNetLeveEvent(event->GetLevelId(), [fetchEvent] { fetchEvent(false); });
}

// Handed to DownloadCloudDataToLocalAsync as its callback, so that the activities are set up after
// the download. Reload does not wait for it, and no later step may count on it having run.
void ReloadActivities() {
    ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins(), {});
    NewPassManager::Instance()->ReInfo();
    CycleGiftConfig::Instance()->ReReadConfig();
}

void ReloadFeatures() {
    // The replacement data is reset before DivoShipBattlePassManager reads its information again
    // further down. The calls share one step, so one that throws also skips those after it.
    DivoShipBattlePassManager::Instance()->ResetTumlinReplaceData();
    Event_Active::Instance()->ResetMiniTumlinReplaceData();
    DivoShipBattlePassManager::Instance()->ReInfo();
    FarmPanelManager::Instance()->ReInfo();
    OfferPackManager::Instance()->LoadLimitData();
    GoogleAchievementManager::Instance()->Load();
    GiftPackManager::Instance()->ReInfo();
    Organize_PropsManager::Instance()->ReInfo();
    LevelPassManager::Instance()->ReloadGameAction();
    TumlinPowerPassManager::Instance()->ReloadGameAction();
    WonderLandManager::Instance()->ReInfo();
    PremiumShopSystem::Instance()->ForceReloadPermanentCardData();
    ActivitySystem::Instance()->DownloadCloudDataToLocalAsync(ReloadActivities);
    TumlinStoreHouseManager::Instance()->ReInfo();
    CycleGiftConfig::Instance()->ReInfoOtherCycleGift3();
    CycleGiftSpecialEntry::Instance()->ReInfoOtherCycleGift();
    NewYearPassManager::Instance()->ReloadAction();
    VorivTwoActivity::Instance()->InitActivity(true);
    CollectCardSystem_Tumlins::Instance()->InitCollectCardSystem(true);
    NewbieStepPackManager::Instance()->Init();
}

// clang-format off
constexpr ReloadStep kReloadSteps[] = {
    {0.28f, ForgetSceneState},
    {0.30f, [] {
        Rank_Event::Instance()->Clear();
        SavedState::ReloadPlayerRecord();
    }},
    {0.32f, SavedState::LoadSettings},
    {0, [] {}},
    {0.40f, SavedState::LoadReadTips},
    {0.42f, ReloadDiscoveries},
    {0.45f, [] { InnerMetrics::Init(ZoSaveLoad::LoadMetrics()); ZoSaveLoad::LoadPurchaseHistory(); }},
    {0.50f, [] {
        Component_Kivo_TimedShopMenu::smartTimedShopIds.clear();
        Game::Instance()->DailyQuestManager = SavedState::MakeDailyQuestManager(ZoSaveLoad::LoadPlayerData(true));
    }},
    {0.60f, ReloadLevelsAndGoals},
    {0.65f, [] {
        SavedState::LoadCreatures();
        BattlePassActivity::Instance()->ReLoadGameFromSave();
        UIPanel_ChooseLevel::isFirstOpenOrJustLoadDataFromCloud = true;
    }},
    {0.70f, [] {
        UI_TutorManager::Instance()->ReloadGameLoad();
        GuidePlayManager::Instance()->ReloadGameLoad();
        CommonUISystem::Instance()->ResetGoal();
    }},
    {0.75f, ReloadDailyRewards},
    {0.80f, [] { LeagueSystem::Instance()->InitSystem(); }},
    {0.85f, ReloadOffers},
    {0, [] { TumlinsTreeSystem::Instance()->InitSys(); TumlinsTreeSystem::Instance()->RefreshSliderProgress(); }},
    {0, [] { SeasonIslandSystem::Instance()->LoadData(); }},
    {0, [] { TumlinsTowerSystem::Instance()->InitSystem(); ChristmasPartyActivity::Instance()->InitSystem(); }},
    {0, [] { SalesPackSystem::Instance()->InitSystem(); }},
    {0, ReloadLiveEvent},
    {0, ReloadFeatures},
};
// clang-format on
} // namespace

void Game::ReloadFromSave() {
    try {
        // A reload already under way is stopped first, so a second request starts again at step
        // one and two routines never work through the saves side by side.
        StopRoutine("Reload");
        StartRoutine(Reload(), "Reload");
    } catch (const std::exception& error) {
        DebugSetting::LogError(std::string("[ReloadFromSave] error!") + error.what());
    }
}

Routine Game::Reload() {
    GameState = GameStateID::GameLoad;
    SetScene(SceneID::SCENE_SWITCH);
    SceneExitCleanup();
    // An ordinary level load saves on its way out. With no current level and the scene at
    // SCENE_SWITCH that save is reduced to the essentials, so the replaced game's level is not
    // written over the loaded saves.
    CurrentLevel = nullptr;
    m_gameDataReloadLevel = true;
    // While this is set CanSave answers false, so a half-read game is not written back over the
    // saves it is being read from.
    m_readingSaves = true;
    SetScreenTransitionProgress(kReloadStartProgress, "");

    // The counter goes by reference and is moved on by the callee. The table has 20 entries, so
    // step 20 runs entry 19, and the call with step 21 finds none and ends the loop.
    for (int step = 1; !TryReloadFrameAction(step);)
        co_await NextFrame();
    co_await NextFrame();

    // Must be lowered before the request for home below, or the save made on the way there would
    // be skipped.
    m_readingSaves = false;
    SetScreenTransitionProgress(kReloadEndProgress, "");
    LevelDataManager::HandleFirestoreLevelStatListLostData();
    co_await NextFrame();

    Increament_Data::Instance()->Sync();
    Player_MonthlyCard_V2::Instance()->Sync();
    Player_OtherActivityData::Instance()->RestoreTutorials();
    FirebaseSystem::Instance()->SetDownloadCloudDataFinish(true);
    FirebaseSystem::Instance()->SaveFirebaseID(true);
    Player_BaseInfo::Instance()->SendFinishReload();
    UIGlobal::RefreshCountDownTextCache();
    Request_LoadWorldMap(false, true);
}

bool Game::TryReloadFrameAction(int& step) {
    if (!Lists::HasIndex(kReloadSteps, step - 1))
        return true;
    // The counter moves on before the work starts, so a step that throws is passed over and not
    // tried again forever.
    const ReloadStep& current = kReloadSteps[step++ - 1];
    try {
        current.work();
        if (current.progress > 0)
            SetScreenTransitionProgress(current.progress, "");
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("TryReloadFrameAction error!", error);
        // The steps that follow still run, so the game may end up with parts of the old state; the
        // cloud's copy must not be replaced by such a mix.
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
    }
    return false;
}
