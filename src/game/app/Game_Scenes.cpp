/*
 * Carries the game from one scene to the next. A level request puts up the cover, saves the area
 * being left, notes the target in m_nextLevelID and starts ChangeAndLoadScene, which waits for the
 * flush and closes open panels before raising _didReceiveFlushToLoadLevel. LoadVantelScene does
 * the loading, as a rule by way of the loading scene, with the real target parked in
 * m_last_nextLevelID. OnSceneLoaded records where the game has arrived. Saving looks at the
 * current scene and GameState, so it comes before either changes.
 */
#include "game/app/Game.h"

#include "game/app/loader/GameLoader.h"
#include "game/app/loader/Scene_Loading.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/config/Consts.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/UserLayer.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelStates.h"
#include "game/level/panels/Component_Kivo_BringHomeMenu.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/presentation/effects/CriticalMassRemoval.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/effects/ParticleManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/pools/UPoolCache.h"

namespace {
constexpr int kInterstitialUserLayer = 11;
constexpr int kInterstitialPauseSeconds = 45;
constexpr float kHidingPanelsProgress = 0.95f;
constexpr float kPanelHideSeconds = 0.35f;
// A held-back scene load reports this much when only its activation is left.
constexpr float kSceneReadyProgress = 0.9f;

std::string ScreenNameOf(const LevelData& level) {
    return level.IsPassLevel() ? "levels" : level.LevelID;
}

// Null when the hud or the level's event handler is absent, which makes
// SetScreenTransitionProgress fall back on the GameLoader.
Ref<UIPanel_Loading> TransitionPanel() {
    const auto hud = CommonUISystem::Instance();
    return hud && InLevel_UIEventHandler::Instance() ? hud->uiPanel_loadPanel : nullptr;
}
} // namespace

// True means the load must not go ahead. With syncing switched off, as MigrateSaveStore leaves it
// after a failed migration, no connection is asked for.
bool Game::RefusesLevelLoads() {
    const bool disconnected = ZoSyncManager::IsEnabled && !ZoSyncManager::Instance()->IsConnected();
    if (disconnected)
        GuiManager::ErrorMessage("Refusing to load level: ZoSyncManager is disconnected!");
    return disconnected;
}

void Game::BeginLevelLoad(const std::string& loadText) {
    if (const auto hud = CommonUISystem::Instance(); hud && InAwayLevel())
        SetActive(hud->uiPanel_LevelComplete->bg, false);
    ShowScreenTransition(loadText);
}

void Game::LoadLevel(std::string levelID) {
    const Shared<LevelData> level = LevelDataManager::Find(levelID);
    LoadLevel(std::move(levelID), ScriptLocalization::Get(level && level->IsAHomeArea ? "Script/Load_EnteringCamp"
                                                                                      : "Script/Load_EnteringLevel"));
}

void Game::LoadLevel(std::string levelID, const std::string& text) {
    if (RefusesLevelLoads())
        return;
    const Shared<LevelData> level = LevelDataManager::Find(levelID);
    BeginLevelLoad(text);

    // The loading scene asks again for the versus level that is being entered: that is no leaving of it.
    if (ActivitySystem_PKLevel::CurrentEnterPKLevelID.empty() ||
        (isInLoadingScene() && levelID == ActivitySystem_PKLevel::CurrentEnterPKLevelID)) {
        PreSceneChange(levelID);
    } else {
        // The area being left is a versus level, which has its own save. The ID is cleared
        // afterwards because that save still reads it; once it is empty, the next load takes the
        // ordinary path.
        SaveOrResetLevelData_PkLevel();
        ActivitySystem_PKLevel::CurrentEnterPKLevelID.clear();
    }
    GoalManager::DisableGoalProgression();

    // A target is parked in m_last_nextLevelID while the loading scene stands between two areas. A
    // second request made from there skips this block, so the advertisement and the screen start
    // are not repeated.
    if (level && m_last_nextLevelID.empty()) {
        // Set after PreSceneChange: seeing LoadingLevel, SaveCurrentSceneAndPlayerData would save
        // just the essentials and leave out the level.
        GameState = GameStateID::LoadingLevel;
        Log::Guard("interstitial", [this] { TryShowInterstitial(); });
        ZoAnalyticsHelper::trackScreenStart(ScreenNameOf(*level));
    }
    m_nextLevelID = levelID;
    FlushAndLoadScene(SceneID::Scene_Level, text);
}

void Game::TryShowInterstitial() {
    // The exchange stands first so that the first call uses up the exemption whatever the other
    // tests say.
    if (std::exchange(firstLoadToLevel, false) || !LevelDataManager::EverCompleted(Consts::LEVEL_START_2) ||
        UserLayer::GetUserLayer() != kInterstitialUserLayer ||
        RemoteConfigSystem::GetRemoteConfig_Int("enable_interstitial", 0) != 1)
        return;
    const DateTimeOffset now = DateTimeOffset::UtcNow();
    if (now <= lastShowFullAdDate.AddSeconds(RemoteConfigSystem::GetRemoteConfig_Int("min_interstitial_span", 0)))
        return;
    // The date is stored 45 seconds ahead, which lengthens the configured span. With a span of 60,
    // an advertisement at 12:00:00 is stored as 12:00:45 and the next is possible only after
    // 12:01:45.
    lastShowFullAdDate = now.AddSeconds(kInterstitialPauseSeconds);
    AdManager::PlayFullAd(ADTag::FinishLevel);
}

// Saves the area being left through PreSceneChange, as for an ordinary level.
// CurrentEnterPKLevelID is left alone and no interstitial is tried.
void Game::LoadLevel_ForPKLevel(std::string levelID) {
    if (RefusesLevelLoads())
        return;
    const std::string text = ScriptLocalization::Get("Script/Load_EnteringLevel");
    BeginLevelLoad(text);
    PreSceneChange(levelID);
    GoalManager::DisableGoalProgression();
    GameState = GameStateID::LoadingLevel;
    ZoAnalyticsHelper::trackScreenStart("levels");
    m_nextLevelID = levelID;
    FlushAndLoadScene(SceneID::Scene_Level, text);
}

void Game::LoadGuildHome() {
    if (RefusesLevelLoads())
        return;
    const std::string text = ScriptLocalization::Get("Script/Load_FlyingToGuildHome");
    BeginLevelLoad(text);
    PreSceneChange(true);
    GoalManager::DisableGoalProgression();
    GameState = GameStateID::LoadingLevel;
    m_nextLevelID = m_guildHomeID;
    FlushAndLoadScene(SceneID::Scene_Level, text);
}

void Game::Request_LoadHome(bool) {
    if (m_mostRecentHomeID.empty())
        m_mostRecentHomeID = Level::LevelHomeID;
    LoadLevel(m_mostRecentHomeID);
}

void Game::Request_LoadWorldMap() {
    ReportLevelLeft();
    // The map is a panel that the camp opens once it has loaded; the cover names what the player will see.
    if (!UIManager::Instance()->returnHomeCallBack)
        return Request_LoadHome();
    if (m_mostRecentHomeID.empty())
        m_mostRecentHomeID = Level::LevelHomeID;
    LoadLevel(m_mostRecentHomeID, ScriptLocalization::Get("Script/Load_EnteringMap"));
}

// Both arguments are ignored: whatever they are, this goes home, without the report that the
// overload above makes.
void Game::Request_LoadWorldMap(bool, bool) {
    Request_LoadHome();
}

void Game::Request_LoadGuildHome() {
    ReportLevelLeft();
    LoadGuildHome();
}

void Game::EndLevel() {
    if (const auto level = CurrentLevelData())
        ZoAnalyticsHelper::trackScreenEnd(ScreenNameOf(*level));
    ReportLevelLeft();
}

// A home area is reported whatever its state, while another level counts as left only while it is
// still Playing; one that is past that is not reported here.
void Game::ReportLevelLeft() {
    if (InAHomeArea()) {
        ZoServices::RefreshOwnUserModel();
        LevelUtils::EndLevel(Level::ReportedFacts(CurrentLevel), EnumLevelEndStatus::CAMP);
    } else if (CurrentLevel && CurrentLevel->State() == LevelStateID::Playing) {
        LevelUtils::EndLevel(Level::ReportedFacts(CurrentLevel), EnumLevelEndStatus::LEAVE);
    }
}

void Game::FlushAndLoadScene(SceneID sceneId, const std::string& loadText) {
    StartRoutine(ChangeAndLoadScene(sceneId, loadText));
}

// The text is taken by value because the routine outlives its caller: a reference could dangle
// after the first co_await.
Routine Game::ChangeAndLoadScene(SceneID sceneId, std::string loadText) {
    _isWaitingForFlushToLoadScene = true;
    // Lowered here and raised only in the last line, so code that waits for it finds the flush
    // frame and the hiding of the panels both done.
    _didReceiveFlushToLoadLevel = false;
    _loadSceneIdAfterFlush = sceneId;
    _waitingForFlushLoadingText = loadText;
    LoadHOmeSeconds = DateTime::Now().TimeOfDay().TotalSeconds();
    // The save store flushes once a frame.
    co_await NextFrame();

    if (UIManager::Instance()->HasUIShow()) {
        UIManager::Instance()->HideAllUI();
        if (m_gameDataReloadLevel && Level::IsHomeLevel(m_nextLevelID))
            SetScreenTransitionProgress(kHidingPanelsProgress, "");
        co_await NextFrame();
    }
    _didReceiveFlushToLoadLevel = true;
}

void Game::LoadVantelScene(SceneID scene, const std::string& loadText) {
    // LoadFriendCamp raises this until LoadCampScene has asked for the loading scene, so that no
    // second load cuts in between.
    if (_isLoadingLevel)
        return;
    SetScene(SceneID::SCENE_SWITCH);
    SceneExitCleanup();
    if (scene != SceneID::Scene_Level)
        return;

    // The exchange comes first so that the one-time request is used up even when another condition
    // would have been enough.
    const bool direct = std::exchange(isNotNeedLoadingScene, false) || isInLoadingScene() ||
                        Scenes::ActiveName() == SceneNames::kGameLoader;
    if (!direct) {
        // For a target A this leaves A in m_last_nextLevelID and the loading scene's name in
        // m_nextLevelID.
        m_last_nextLevelID = std::exchange(m_nextLevelID, SceneNames::kLoading);
        Scenes::Load(SceneNames::kLoading);
    } else if (std::exchange(isAsyncLoad, false)) {
        const bool toFriend = m_nextLevelID == SceneNames::kFriendCamp;
        // The detour is over, so the next LoadLevel counts as a new request again.
        m_last_nextLevelID.clear();
        StartRoutine(loginAsync(toFriend ? SceneNames::kFriendCamp : SceneNames::kLevel, loadText));
    } else {
        Scenes::Load(SceneNames::kLevel);
    }
}

Routine Game::loginAsync(std::string name, std::string text) {
    const Shared<SceneLoad> load = Scenes::LoadAsync(name);
    // Keeps the finished scene from appearing before the bar has counted up to 100.
    load->allowActivation = false;
    SetLoadingPercentage(text);

    for (int displayed = 0; displayed < 100;) {
        // The shown number climbs by at most one a frame towards this target. At a progress of 0.5
        // it stops at 50 and waits; at 0.9 the target becomes 100, as what is left comes only with
        // the activation that is held back until the loop ends.
        const int target = load->progress < kSceneReadyProgress ? static_cast<int>(load->progress * 100) : 100;
        if (displayed < target)
            SetLoadingPercentage(++displayed);
        co_await NextFrame();
    }
    load->allowActivation = true;
    // Activation takes time as well, and the camp is looked for only after the new scene stands.
    co_await Until([load] { return load->isDone; });

    if (const auto camp = ZoCamp::Instance(); camp && name == SceneNames::kFriendCamp)
        camp->LoadCamp(i_user, i_campData);
}

Ref<Scene_Loading> Game::LoadingScreen() {
    if (!gameLoader)
        gameLoader = Scenes::FindComponent<Scene_Loading>();
    return gameLoader;
}

void Game::SetLoadingPercentage(int percent) {
    if (const auto screen = LoadingScreen()) {
        screen->m_loadProgressBar->SetValue(percent / 100.f);
        screen->LoadProgressText->SetText(ToText(percent) + "%");
    }
    // The cover of the area being left stands over the loading screen until the next area is built. A reload from
    // the saves has filled it most of the way already, and it never goes back.
    const auto hud = CommonUISystem::Instance();
    if (const auto cover = hud ? hud->uiPanel_loadPanel : nullptr; cover && cover->m_showLoading) {
        // The larger value wins: with the cover at 0.95 after a reload, 10 percent leaves it at
        // 95%, while a cover at 0 goes to 10%.
        const float filled = std::max(cover->LoadTransitionProgressBar->Value(), percent / 100.f);
        cover->LoadTransitionProgressBar->SetValue(filled);
        cover->LoadTransitionProgressLabel->SetText(Format("{0}%", Math::RoundToInt(filled * 100)));
    }
}

void Game::SetLoadingPercentage(const std::string& text) {
    if (const auto screen = LoadingScreen())
        screen->LoadingText->SetText(text);
}

void Game::LoadFriendCamp(const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& campData) {
    EndLevel();
    ShowScreenTransition(ScriptLocalization::Get("Script/Load_EnteringCamp"));
    // The save looks at m_currentScene, so it has to run before SetScene, or the level being left
    // would be passed over for the essentials.
    PreSceneChange(true);
    GameState = GameStateID::LoadingFriendCamp;
    _isLoadingLevel = true;
    SetScene(SceneID::SCENE_SWITCH);
    SceneExitCleanup();
    i_user = user;
    i_campData = campData;
    StartRoutine(LoadCampScene());
}

Routine Game::LoadCampScene() {
    if (UIManager::Instance()->HasUIShow()) {
        UIManager::Instance()->HideAllUI();
        co_await Seconds(kPanelHideSeconds);
    }
    co_await NextFrame();
    m_last_nextLevelID = SceneNames::kFriendCamp;
    m_nextLevelID = SceneNames::kLoading;
    Scenes::Load(SceneNames::kLoading);
    _isLoadingLevel = false;
}

void Game::Update_FinishLoadingFriendCamp() {
    // The loading screen comes between, and the visit has begun only once the camp's own scene stands.
    if (m_currentScene != SceneID::Scene_Camp)
        return;
    GameState = GameStateID::InFriendCamp;
    SceneChangeCleanup();
    ZoDailyChestsManager::OnEnterFriendCamp();
    // As on entering an area of one's own: what was pressed over the loading screen stays with it.
    Input::ForgetUntilNextFrame();
}

void Game::LoadVorivTwo(Action<> enterVorivTwoFinishCB) {
    EndLevel();
    PreSceneChange(true);
    GameState = GameStateID::GameLoad;
    SetScene(SceneID::SCENE_SWITCH);
    SceneExitCleanup();
    // Dropped only after EndLevel and PreSceneChange, which both work on it.
    CurrentLevel = nullptr;
    // The loading scene is loaded directly, so the request and its callback are passed to it
    // through these statics.
    Scene_Loading::enterVorivTwo = true;
    Scene_Loading::enterVorivTwoFinishCB = std::move(enterVorivTwoFinishCB);
    Scenes::Load(SceneNames::kLoading);
}

void Game::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == SceneNames::kGameLoader) {
        m_currentScene = SceneID::GAME_LOADER;
        m_previousScene = SceneID::APP_LOADER;
        return;
    }
    SetScene(Globals::GetEnumValue<SceneID>(sceneName));
    didFirstSceneLoad = true;
    TriggeredEventEligibilityPopup = false;
}

void Game::SetScene(SceneID scene) {
    // SCENE_SWITCH never becomes the previous scene. Going from Scene_Level by way of SCENE_SWITCH
    // to Scene_Camp leaves Scene_Level as the previous one, which SceneChangeCleanup tests.
    if (m_currentScene != SceneID::SCENE_SWITCH)
        m_previousScene = m_currentScene;
    m_currentScene = scene;
}

void Game::SceneExitCleanup() {
    BouncingArrow::SceneExitCleanup();
    UberShopSystem::CleanUberShop();
    SeasonIslandSystem::Instance()->CleanOnSceneChange();
}

void Game::SceneChangeCleanup() {
    if (m_previousScene == SceneID::Scene_Level)
        Component_Kivo_BringHomeMenu::SceneChangeCleanup();
    UPoolCache::Instance()->SceneChangeCleanup();
    DrawnObject::SceneChangeCleanup();
    Monster::Monster_SceneChangeCleanup();
    Enemy::Enemy_SceneChangeCleanup();
    ParticleManager::SceneChangeCleanup();
    MasterObjectMover::Instance()->SceneChangeCleanup();
    CriticalMassRemoval::SceneChangeCleanup();
    // Drops the listeners whoever added them, so one meant for the new scene has to be registered
    // after this.
    ZoServices::GetTimerService()->RemoveAllListeners();
    EffectManager::SceneChangeCleanup();

    NumModalsShowingOnWorldMap = 0;
    LevelUtils::levelStats.Reset();
    // Ends the span that PreSceneChange or SaveOrResetLevelData_PkLevel opened.
    IsChangingScenes = false;
}

void Game::ShowScreenTransition(const std::string& text) {
    if (const auto hud = InLevel_UIEventHandler::Instance())
        hud->ShowLoadTransition(Text::Replace(text, "…", ""));
}

void Game::HideScreenTransition() {
    if (const auto hud = InLevel_UIEventHandler::Instance())
        hud->HideLoadTransition();
}

// On the cover the content of text is not used: its presence makes the label show the percentage,
// rounded up, so 0.333 reads 34%. The loader shows the text itself. With nullopt only the bar
// moves.
void Game::SetScreenTransitionProgress(float progress, const std::optional<std::string>& text) {
    if (const auto panel = TransitionPanel()) {
        panel->LoadTransitionProgressBar->SetValue(progress);
        if (text)
            SetScreenTransitionProgressText(Format("{0}%", Math::CeilToInt(progress * 100)));
    } else if (const auto loader = GameLoader::Instance()) {
        loader->SetLoadProgressTo(progress);
        if (text)
            loader->SetLoadingTextOverride(*text);
    }
}

void Game::SetScreenTransitionProgressText(const std::string& text) {
    if (const auto panel = TransitionPanel(); panel && panel->LoadTransitionProgressLabel)
        panel->LoadTransitionProgressLabel->SetText(text);
}
