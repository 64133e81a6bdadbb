/*
 * Turns a requested level into the area the player stands in, and does the extra work that
 * entering a home camp calls for. A guarded step in the frame loop waits until the loading scene
 * is gone, then builds the level, sets up the camera and starts play in one long frame. A home
 * area goes on to the timed shop, the quest ship and the tasks tied to the first and second entry.
 * If the level cannot be built, the player is sent home, or the game stops when it was a home
 * level.
 */
#include "game/app/Game.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/config/Consts.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/ZoDate.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/ProgressPass.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/goals/guide/Component_FingelGuide.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/level/map/panels/ChooseLevelPageContainer.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/mail/MailUtils.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr float kClosestLevelZoom = 3.02f;
constexpr int kPowerForQuestShip = 10;
constexpr int kAllProducts = -1;

// The midnight of the device's time zone that follows the given date.
DateTimeOffset MidnightAfter(DateTimeOffset time) {
    // Date() drops the time of day and SpecifyKind only labels the result as local, without
    // shifting it. 2 May 18:30 gives 3 May 00:00, and 2 May 00:00 gives 3 May 00:00 as well, so
    // the result is always later than the date's own midnight.
    return DateTime::SpecifyKind(time.Date().AddDays(1), DateTimeKind::Local);
}

void NoteLevelEntered(const LevelData& level) {
    LevelManager::SetLastEnterLevelIndex(level.LevelIndex);
    // The star count goes in twice, so the record begins with both values equal.
    LevelManager::Instance()->lastEnterLevelInfo = {level.LevelID, level.LevelIndex, level.DisplayStars(),
                                                    level.DisplayStars()};
    ChooseLevelPageContainer::Tweened.lastEnterPageItem = {};
}

void WelcomeQuestShip(DailyQuestManager& quests) {
    // The power must exceed the limit: 10 keeps the ship away and 11 lets it come, provided the
    // first level was completed and the pass information has arrived.
    const bool open = LevelDataManager::EverCompleted(Consts::LEVEL_START_1) &&
                      DrawnObject::TotalDragonPower > kPowerForQuestShip &&
                      DivoShipBattlePassManager::Instance()->isInfoSuccess;
    // The quests are told of an open ship only while no object of the ship's prefab is found. The
    // chests below get the plain condition, whether the ship is there or not.
    quests.OnEnterCamp(open && DrawnObject::GetDefObject(PrefabDB::kPrefabName_DailyQuest_Ship).empty());
    ZoDailyChestsManager::OnEnterCamp(open);
}

void RefreshEventsAndPasses() {
    // The HUD may be missing, and then only its buttons are skipped; the events and passes are
    // still refreshed.
    if (const auto hud = CommonUISystem::Instance()) {
        hud->ShowOrHideEventBtn();
        hud->mainPanel->SetEventBtnIcon();
    }
    if (Game::InHomeCampArea() && ZoEventManager::ShouldTryFetchNewEvent())
        ZoEventManager::LoadEvent();

    // A generic lambda, because the two managers need share no base class, only these three
    // methods. The config and the save are read before the pip is refreshed.
    const auto refresh = [](auto pass) {
        pass->ReadConfig();
        pass->LoadGameFromSave();
        pass->RefreshPip();
    };
    NewPassManager::Instance()->Info();
    refresh(LevelPassManager::Instance());
    refresh(TumlinPowerPassManager::Instance());
    WonderLandManager::Instance()->RefreshPopup();
}

// Runs when the camera tween of ShowMapMoveTip completes, so the view has already arrived when the
// finger starts.
void PointAtMovedLand() {
    const auto guide = GuidePlayManager::Instance()->GetObjectSafe<Component_FingelGuide>(
        GuidePlayManager::kMovingLandTip, Component_FingelGuide::kTemplateKey, Component_FingelGuide::kGuidePosition);
    guide->Object()->SetActive(true);
    // Each hole is given by four corner points, first around the old place of the land and then
    // around the new one.
    const Component_FingelGuide::Hole oldPlace = {{-14.1, 27.3}, {-12.5, 24.9}, {-7.1, 26.13}, {-8.89, 28.53}};
    const Component_FingelGuide::Hole newPlace = {{-7.89, 31.66}, {2.7, 33.92}, {4.8, 31.25}, {-5.96, 29.05}};
    guide->StartPlay(3, 4, oldPlace, newPlace, {-11.39, 28.25}, 2);
    if (const Shared<TomeTip> tip = TomeTip::GetTip("Tip_MapMove"))
        tip->ShowWithKivo();
}
} // namespace

// Called again and again while a level is wanted, so the guards must hold until the load can be
// finished in one go.
void Game::Update_FinishLevelLoad() {
    if (m_currentScene == SceneID::SCENE_SWITCH || m_nextLevelID == SceneNames::kFriendCamp)
        return;
    // In the loading scene the remembered id is put back as the next level, and the check below
    // then leaves. Nothing here clears m_last_nextLevelID, so the build starts only after the
    // loading scene is left and the id has been emptied elsewhere.
    if (isInLoadingScene() && !m_last_nextLevelID.empty())
        m_nextLevelID = m_last_nextLevelID;
    if (isInLoadingScene() || !m_last_nextLevelID.empty())
        return;

    // How far the entry got decides what an error does. While GameState is still LoadingLevel and
    // no scene load is pending, the game stops with the fatal popup. Once CompleteLevelLoad has
    // set InLevel, the error is only logged and the player stays in the level.
    try {
        CompleteLevelLoad();
    } catch (const std::exception& error) {
        // Set for either outcome, so that the state left by a broken entry is not uploaded over
        // the cloud data.
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
        DebugSetting::LogError(std::string("[Update_FinishLevelLoad] error!") + error.what());
        // The load would otherwise be tried again in every frame.
        if (GameState == GameStateID::LoadingLevel && !IsSceneLoadPending())
            ShowFatalFailurePopup(error.what());
    }
}

void Game::CompleteLevelLoad() {
    // A copy, so that the id stays the same through the calls below, even if one of them asks for
    // another area.
    const std::string levelID = m_nextLevelID;
    if (const auto panel = CommonUISystem::MainPanel())
        panel->Object()->SetActive(true);
    // Must come before Level::Load; run afterwards, the cleanup could take away what the new level
    // has just built.
    SceneChangeCleanup();
    const Shared<Level> level = Level::Load(levelID);
    if (!level)
        return AbandonLevelLoad(levelID);

    // Only an away level is remembered as the last one entered; a camp leaves that record as it
    // was.
    if (InAwayLevel())
        NoteLevelEntered(*level->Data);
    m_mostRecentLevelID = levelID;
    Globals::LogVantelMessage("Load Level Complete.");
    // From here on an exception no longer brings up the fatal popup, because
    // Update_FinishLevelLoad looks for LoadingLevel.
    GameState = GameStateID::InLevel;
    InputManager::allowDrag = true;
    SetUpLevelCamera();
    Monster::PausedByGuide = false;

    GoalManager::HomeLoaded_RefreshHaveObjectGoals();
    Track::LevelLoadSuccessful(levelID);
    LevelManager::Instance()->RefreshUnlockLevelData();
    InLevel_UIEventHandler::Instance()->CurrentLevelReady();
    level->LoadComplete_StartPlaying();
    // Goals are switched on again only after the level has started to play. AbandonLevelLoad makes
    // the same call, so a failed load does not leave them switched off.
    GoalManager::EnableGoalProgression();

    if (InAHomeArea())
        EnterHomeArea();
    else
        ZentaSdk::Instance()->TrackScreen("level", "main");
    Monster::LevelLoadComplete();
    RefreshEventsAndPasses();
    if (isNeedTips)
        ShowMapMoveTip();
    EventReturnedPlayerManager::Instance()->LoadEventSaveData();
    // What the player pressed while the loading screen stood, or while this long frame built the area behind it, was
    // meant for the loading screen: a back key released now would ask at once whether to leave the area just entered.
    Input::ForgetUntilNextFrame();
    Log::Info("Entered " + levelID);
}

// The camera outlives the area before, so its limits and lock are replaced first. CheckForZoom and
// StayInBounds come last because they must work with the new limits.
void Game::SetUpLevelCamera() {
    const auto camera = CameraManager::Instance();
    camera->LockedToHorizontal = false;
    camera->zoomMin = kClosestLevelZoom;
    camera->zoomMax = CameraManager::k_zoomWidest_InLevel;
    camera->isLocked = ScrollLock_SavedState;
    camera->residualDragTime = CameraManager::s_residualDragTimesPerScene.at(SceneID::Scene_Level);
    camera->CheckForZoom();
    camera->StayInBounds();
}

// Reached when Level::Load gave no level; GameState and m_mostRecentLevelID still have their
// values from before the attempt.
void Game::AbandonLevelLoad(const std::string& levelID) {
    Track::ErrorLoadingLevel(levelID);
    GoalManager::EnableGoalProgression();
    // There is nowhere to go back to from a camp that cannot be built.
    if (Level::IsHomeLevel(levelID))
        return ShowFatalFailurePopup(Level::LastLoadError());

    GuiManager::ErrorMessage("Error when loading level: " + levelID +
                             ". Returning to world map. If it isn't a camp level, its save will also be deleted.");
    const Shared<LevelData> level = LevelDataManager::Find(levelID);
    // The save is deleted only if the save itself was the cause and this is a pass level. A
    // failure of another kind keeps the player's progress in that level.
    if (level && level->IsPassLevel() && Level::LastLoadFailedOnSave())
        Level::DeleteSaveFileAndBackup(levelID);
    // Forgotten before the request below, which could otherwise lead straight back to the level
    // that just failed.
    if (m_mostRecentHomeID == levelID)
        m_mostRecentHomeID.clear();
    Request_LoadHome();
}

// The home id is set first, so that the calls below already find this camp as the most recent one.
void Game::EnterHomeArea() {
    m_mostRecentHomeID = CurrentLevel->ID;
    GoalManager::HomeLoaded_RefreshHaveObjectGoals();
    ZoAlarmClockManager::OnEnterHome();
    RefreshTimedShop();
    WelcomeQuestShip(*DailyQuestManager);
    ZoServices::RefreshOwnUserModel();
    UserDayAction::OnEnterCamp();
    ZoAnalyticsHelper::OnEnterCampSetUserPropertys();
    OnGameEnterCamp();
    ZentaSdk::Instance()->TrackScreen("home", "main");
    LevelDataManager::ReTallyNumStarsEarned();
}

// Decides on entry whether new offers are due. At 10:00 on 2 May, a saved time of 2 May 00:00 has
// passed, so offers are drawn and the next time is 3 May 00:00. A saved time of 3 May 00:00 is
// kept.
void Game::RefreshTimedShop() {
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const DateTimeOffset tomorrow = MidnightAfter(now);
    // MinValue means that the time has not been read yet. Missing or unreadable text counts as the
    // coming midnight, so a first visit draws no offers here; the value is also saved at once.
    if (nextRefreshTimeShopTime == DateTimeOffset::MinValue())
        SetTimedShopRefresh(
            DateTimeOffset::TryParse(CampKeys::GetString(nextRefreshTimeShopStr, "", CampKeys::From::KeyValueStore))
                .value_or(tomorrow));

    if (now > nextRefreshTimeShopTime) {
        Component_Kivo_TimedShopMenu::GenerateItemsForSmartTimedShop();
        SetTimedShopRefresh(tomorrow);
    } else if ((nextRefreshTimeShopTime - ZoDate::UtcNow()).TotalDays() >= 2) {
        // A time two days or more ahead would hold the offers back too long, so it is pulled in to
        // the coming midnight. The present offers stay: 6 May, seen on 2 May, becomes 3 May.
        SetTimedShopRefresh(tomorrow);
    }

    ArmTimedShopTimer();
}

void Game::ArmTimedShopTimer() {
    // Each entry into the camp comes through here. Without the removal the old timer would still
    // fire beside the new one and draw the offers a second time.
    if (nextRefreshTimeShopTimer)
        TimeSystem::Instance()->RemoveTimer(nextRefreshTimeShopTimer->TimerID);
    nextRefreshTimeShopTimer =
        TimeSystem::Instance()->AddTimer(nextRefreshTimeShopTime, {}, Bind(this, &Game::OnTimedShopDeadline));
}

void Game::SetTimedShopRefresh(DateTimeOffset time) {
    nextRefreshTimeShopTime = time;
    // The time goes with the offers that it drew, in the save set.
    CampKeys::SetString(nextRefreshTimeShopStr, time.ToString());
}

void Game::OnTimedShopDeadline() {
    Component_Kivo_TimedShopMenu::GenerateItemsForSmartTimedShop();
    // Counts from the deadline that fired and not from the present time, so 3 May 00:00 moves on
    // to 4 May 00:00 even if the call comes late.
    SetTimedShopRefresh(MidnightAfter(nextRefreshTimeShopTime));
    // An open shop would still show the offers that were just replaced.
    UIManager::Instance()->CloseUIPanel(Consts::UIPanel_UberShop);
    // A player who stays in the camp, or leaves the game in the background, gets the next day's offer too.
    ArmTimedShopTimer();
}

void Game::ShowMapMoveTip() {
    constexpr Vec2 kViewOfMovedLand{-6.1, 26.12};
    constexpr float kZoomOfMovedLand = 6.19f;
    constexpr float kMoveSeconds = 0.4f;
    // The move and the zoom start together; only the pointing finger waits, for the end of the
    // move.
    Tweens::MoveToXY(CameraManager::Instance()->Object(), kViewOfMovedLand, kMoveSeconds, Space::World)
        .SetEase(Ease::InOutCubic)
        .OnComplete(PointAtMovedLand);
    CameraManager::SetZoom(kZoomOfMovedLand);
}

void Game::OnGameEnterCamp() {
    // Holds the count before this entry: 0 on the first, 1 on the second. From the third entry on,
    // only the flag is reset and the mail requested.
    const int earlierEntries = m_numOfTimesPlayerEnteredCamp++;
    m_gameDataReloadLevel = false;
    MailUtils::RequestMailInfo();
    if (earlierEntries == 0) {
        ZoAnalyticsHelper::login_completed();
        // Belongs to the first entry alone, since adding the listener each time would handle one
        // message several times.
        ZentaSdkListener::OnInAppMessageEvent.Add(this, &Game::OnInAppMessage);
        ZoAnalyticsHelper::save_user_attribute();
        StartRoutine(Billing_query());
        BattlePassActivity::Instance()->CheckVersionOpen();
    } else if (earlierEntries == 1) {
        MMHelper::CheckBlockLocalAccount();
    }
}

void Game::OnInAppMessage(const std::string& message) {
    // Text that is not JSON is treated as an empty document, so it is ignored like any action
    // other than block.
    if (Json::TryParse(message).value_or(Json())["action"].AsString() != "block")
        return;
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get("TaskResult/DataError"),
                                                             ScriptLocalization::Get("Dialogs/Account_Error")));
    MMHelper::BlockedAccount();
}

// Spreads its work over about five seconds after the first entry: the purchase query after one,
// the battle pass card four seconds later.
Routine Game::Billing_query() {
    co_await Seconds(1);
    ZentaSdk::Instance()->HasPaid(kAllProducts);
    co_await Seconds(4);
    BattlePassActivity::Instance()->ToGiveBattlepassCard();
}
