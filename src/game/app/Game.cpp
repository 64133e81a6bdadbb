#include "game/app/Game.h"

#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"

#include "game/app/AdHooks.h"
#include "game/app/AnalyticsHooks.h"
#include "game/app/AndroidBackPathItem.h"
#include "game/app/BackendHooks.h"
#include "game/app/BoardCountListeners.h"
#include "game/app/CampPowerListeners.h"
#include "game/app/CurrencyHooks.h"
#include "game/app/EffectHooks.h"
#include "game/app/EventLevelAnswers.h"
#include "game/app/InterfaceHooks.h"
#include "game/app/MergeListeners.h"
#include "game/app/MoverListeners.h"
#include "game/app/MusicHooks.h"
#include "game/app/NotificationHooks.h"
#include "game/app/ObjectAnswers.h"
#include "game/app/PlayAnswers.h"
#include "game/app/RewardHooks.h"
#include "game/app/SaleListeners.h"
#include "game/app/SavingHooks.h"
#include "game/app/SceneCameraHooks.h"
#include "game/app/SeasonIslandListeners.h"
#include "game/app/loader/FatalFailurePopup.h"
#include "game/core/config/Consts.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/AppLinks.h"
#include "game/core/time/TimerSystem.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/DebugSettingHooks.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/devtools/mapedit/VorivMapEditPanels.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/CreationTips.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/LessonAnswers.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelStates.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"

namespace {
// An earlier game of the process left its state behind it: its last area and scene change, its options, its live
// event and its load, the shop's tab, the camp's map as it read it, its alarm clocks, and its first entry of the camp,
// at which a game signs in.
void ForgetTheLastGame() {
    PlayState::StartNewGame();
    ZoEventManager::StartNewGame();
    Event_Active::StartNewGame();
    UberShopSystem::StartNewGame();
    Level::ForgetHomeMap();
    InLevel_UIEventHandler::StartNewGame();
    CommonUISystem::StartNewGame();
    ZoAlarmClockManager::StartNewGame();
}
} // namespace

void Game::OnCreate() {
    ForgetTheLastGame();
    s_instance = this;
    Register(this);
    RegisterPlayAnswers();
    VorivMapEditPanels::Install();
    DebugSettingHooks::Install();
    LessonAnswers::Install(&PlayLevel::CurrentLevelData);
    CreationTips::Install();
    SavingHooks::Install();
    BackendHooks::Install();
    SceneCameraHooks::Install();
    CurrencyHooks::Install();
    EffectHooks::Install();
    RewardHooks::Install();
    AdHooks::Install();
    MusicHooks::Install();
    NotificationHooks::Install();
    AnalyticsHooks::Install();
    InterfaceHooks::Install();
    CampPowerListeners::Install();
    SaleListeners::Install();
    BoardCountListeners::Install();
    EventLevelAnswers::Install();
    MergeListeners::Install();
    MoverListeners::Install();
    ObjectAnswers::Install();
    SeasonIslandListeners::Install();
    DeveloperConsole::Install();
    player = MakeShared<ZoPlayer>();
    Object()->KeepAcrossScenes();
    SetLoadedObjectsActive(false);
}

void Game::Update() {
    if (_isWaitingForFlushToLoadScene) {
        if (!_didReceiveFlushToLoadLevel)
            return;
        _isWaitingForFlushToLoadScene = false;
        LoadVantelScene(_loadSceneIdAfterFlush, _waitingForFlushLoadingText);
    }
    if (!std::exchange(m_gameDataStartedLoading, true))
        StartRoutine(LoadGameData());
    if (!m_gameDataLoaded)
        return;

    if (const Shared<Level> level = CurrentLevel; level && GameState == GameStateID::InLevel)
        level->Update();
    else if (GameState == GameStateID::LoadingFriendCamp)
        Update_FinishLoadingFriendCamp();
    else if (GameState == GameStateID::LoadingLevel)
        Update_FinishLevelLoad();

    GuidePlayManager::Instance()->UpdatePlaying();
    // The merge garden has no level, but its board takes the key.
    const bool inGarden = Scenes::ActiveName() == SceneNames::kVorivTwo;
    if ((GameState == GameStateID::InLevel || inGarden) && AndroidBackButtonOrESCPressed())
        AndroidBackPathItem::AndroidBackButtonPressed();
}

void Game::LateUpdate() {
    if (GameState < GameStateID::WorldMap) {
        // The merge garden is played with no area loaded; what it changes is saved as the changes of an area are.
        if (Scenes::ActiveName() == SceneNames::kVorivTwo)
            SaveSet::Update();
        return;
    }
    if (GameState == GameStateID::InLevel)
        InputManager::LateUpdate_PlayingState();
    // Last in the frame, so that what the frame paid for or bought is saved in it.
    SaveSet::Update();
    if (m_last_nextLevelID.empty() && m_nextLevelID != SceneNames::kFriendCamp && CameraManager::Instance()) {
        CameraManager::Instance()->LateUpdate_Custom();
        InputManager::FinalUpdate();
    }
}

void Game::OnApplicationPause(bool paused) {
    if (!m_gameDataLoaded)
        return;
    if (!paused) {
        Component_MonsterHome::Application_UnSuspended();
        VantelCustomEventSender::Application_UnSuspended();
        AndroidBackPathItem::ResetAndInitStack();
        return;
    }

    // Nothing that goes wrong with a report may cost the save.
    Log::Guard("reports before pausing", [this] {
        TrackCoreAction();
        LeagueSystem::Instance()->UpdateLeagueWeeklyChest_BeforeQuit();
        LeagueSystem::Instance()->UpdateLeagueEventPoint(0, 0, true);
        ChristmasPartyActivity::Instance()->AnalyticsVoriv();
    });
    SaveCurrentSceneAndPlayerData(false);
    // A paused game may be killed without a word.
    ZoSaveLoad::WaitForDisk();
}

void Game::OnDestroy() {
    // The live figures read this game's managers and objects, which go with its world.
    AnalyticsHooks::Withdraw();
}

void Game::OnApplicationQuit() {
    // A window closed, or a stop, ends the game without a pause: the club's totals that wait for their minute are
    // sent here as a pause sends them, or the club would see them only once the player earned more.
    Log::Guard("reports before quitting", [this] {
        TrackCoreAction();
        if (m_gameDataLoaded) {
            LeagueSystem::Instance()->UpdateLeagueWeeklyChest_BeforeQuit();
            LeagueSystem::Instance()->UpdateLeagueEventPoint(0, 0, true);
        }
    });
    RunShutdownTasks();
}

void Game::RunShutdownTasks() {
    // The exit dialog runs this, and then the application's own end does.
    if (std::exchange(IsShuttingDown, true))
        return;
    Globals::LogVantelMessage("Shutting Down...");
    if (ActivitySystem_PKLevel::InPKLevel())
        SaveOrResetLevelData_PkLevel();
    else
        SaveCurrentSceneAndPlayerData(false);
    ZoSaveLoad::WaitForDisk();
}

void Game::TrackCoreAction() {
    using Analytics = ZoAnalyticsHelper;
    const std::pair<int&, const char*> counters[] = {
        {Analytics::TrackTotalVorivItemCountInHome, "voriv_item_home"},
        {Analytics::TrackTotalVorivItemCountInEvent, "voriv_item_event"},
        {Analytics::TrackTotalVorivItemCountInLevel, "voriv_item_level"},
        {Analytics::TrackTotalVorivTumlinCountInHome, "voriv_tumlin_home"},
        {Analytics::TrackTotalVorivTumlinCountInEvent, "voriv_tumlin_event"},
        {Analytics::TrackTotalVorivTumlinCountInLevel, "voriv_tumlin_level"},
        {Analytics::TrackTotalDragonCollectCountInHome, "collect_home"},
        {Analytics::TrackTotalDragonCollectCountInEvent, "collect_event"},
        {Analytics::TrackTotalDragonCollectCountInLevel, "collect_level"}};
    for (const auto& [count, action] : counters) {
        if (count > 0) {
            Analytics::recordCoreAction(action, std::exchange(count, 0));
            Analytics::commitCoreAction(action);
        }
    }
}

void Game::LevelCompleted() {
    if (CurrentLevel && CurrentLevel->State() != LevelStateID::Defeat)
        CurrentLevel->SetState(LevelStateID::Complete);
}

void Game::Defeated() {
    if (CurrentLevel && CurrentLevel->State() != LevelStateID::Complete)
        CurrentLevel->SetState(LevelStateID::Defeat);
}

void Game::GetServerUtcTime(Action<DateTime> callback, Action<> failCallBack) {
    TimerSystem::TryExcuteWithServerUtc([callback] { callback(TimerSystem::ServerUtcNow().UtcDateTime()); },
                                        std::move(failCallBack));
}

void Game::Event_ContactUsTapped() {
    AppLinks::Open(AppBuildSettings::kSocialPageUrl);
}

void Game::ShowFatalFailurePopup(const std::string& reason) {
    ZoAnalyticsHelper::CustomSendEvent("fatal_error");
    DebugSetting::LogError("ShowFatalFailurePopup error!" + reason);
    SetEnabled(false);
    if (fatalFailurePopup)
        fatalFailurePopup->Show(reason);
}

void Game::OnSyncError(const std::string&, const std::string&) {
    ZoAnalyticsHelper::SendSaveEvent("sync_error_event");
    SetEnabled(false);
    GameState = GameStateID::Error;
    CurrentLevel = nullptr;
    SetLoadedObjectsActive(false);
    Scenes::Load(SceneNames::kError);
    if (fatalFailurePopup)
        fatalFailurePopup->Show(ScriptLocalization::Get("App/Fatal_SaveFailed"));
}
