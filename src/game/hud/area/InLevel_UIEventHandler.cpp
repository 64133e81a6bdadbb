/*
 * Sets up the area the player has just entered, whether home camp or level, and answers the game
 * rules' events with banners, popups and scenery. On creation it subscribes to those events; once
 * the level is ready, SetUpArea resets the main panel, starts the level's clock and dresses the
 * area. Home scenery hangs on homeDecorations, a prefab instance made on demand, and the accessors
 * at the end give null while it does not exist. Work that must wait, such as the event background
 * and the headline, runs later and checks again where the player is.
 */
#include "game/hud/area/InLevel_UIEventHandler.h"

#include "game/backend/ServerManager.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/core/assets/DownloadTextureManager.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/pools/ObjectPool.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/creatures/book/DragonBookPip.h"
#include "game/creatures/camp/Component_MonthlyCardGems.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/creatures/camp/HomeDecorations.h"
#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/economy/catalog/PlayerUtils.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/events/collections/Effect_TumlinsTree.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerEffect.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/Goal.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/hud/buttons/HUDButtonSpotManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeIntro.h"
#include "game/level/input/CameraManager.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/tidying/Organize_PropsManager.h"

namespace {

// Reads one member of the decorations through a member pointer, and gives null when there are
// none, so the accessors built on it need no checks of their own.
template <class T>
Ref<T> PartOf(Ref<HomeDecorations> decorations, Ref<T> HomeDecorations::* part) {
    return decorations ? (*decorations).*part : Ref<T>();
}

Ref<HomeDecorations> CreateHomeDecorations() {
    return PrefabDB::InstantiatePrefab("HomeAreaRoot")->GetComponent<HomeDecorations>();
}

// A tower level takes its type from the tower's config, even if an event is also defined; other
// levels take it from the current event. Empty means that no type is known, and
// FetchEventBackground then does nothing.
std::string EventLevelType() {
    Shared<TumlinsTowerShowLevel> towerLevel;
    if (TumlinsTowerSystem::Instance()->TryGetShowLevel_ByLevelID(PlayState::CurrentLevelID(), towerLevel)) {
        const auto config = Hud::TowerConfig(towerLevel);
        return config ? config->custom_data.event_type : "";
    }
    return ZoEventManager::eventDefinition ? ZoEventManager::eventDefinition->GetLevelType() : "";
}

} // namespace

Ref<SceneObject> InLevel_UIEventHandler::UIRootTF() {
    return Instance() ? GuiManager::UIRoot() : nullptr;
}

void InLevel_UIEventHandler::OnCreate() {
    HearTheRules();
}

// Connects the rules to the HUD in one place: the rules raise events or ask through function
// slots, and this object answers. It runs once, from OnCreate; another call would add the handlers
// again.
void InLevel_UIEventHandler::HearTheRules() {
    DrawnObject::OnDropTargetShown.Add(this, &InLevel_UIEventHandler::ShowDropTargetInfo);
    DrawnObject::OnDropTargetHidden.Add(this, &InLevel_UIEventHandler::HideDropTargetInfo);
    Cell::OnAllLandHealed.Add(this, &InLevel_UIEventHandler::ShowAllLandHealed);
    MasterObjectMover::OnDraggingTreeFood.Add(this, &InLevel_UIEventHandler::HighlightTheTree);
    Organize_PropsManager::OnInfo.Add(this, &InLevel_UIEventHandler::HideOrganize_PropsLand);
    ZoProgressionDupeController::OnOfferAsked.Add(this, &InLevel_UIEventHandler::ShowProgressionDupeOffer);
    Component_FogArea::OnGoalInfoAsked.Add(this, &InLevel_UIEventHandler::TryShowFogGoalInfoPanel);
    Component_FogArea::OnPremiumLandInfoAsked.Add(this, &InLevel_UIEventHandler::TryShowPremiumLandFogGoalInfoPanel);
    DrawnObject::OnCelebrated.Add(this, &InLevel_UIEventHandler::ShowVictoryAnimation);
    DrawnObject::OnMomentFramed.Add(this, &InLevel_UIEventHandler::FrameTheMoment);
    Level::OnStartTipFinished.Add(this, &InLevel_UIEventHandler::OnTomeTipFinish);
    Level::OnTallyDone.Add(this, &InLevel_UIEventHandler::SetUpBringHomeMenuState);
    ChallengeLevelController::OnMoreTimeOffered.Add(this, &InLevel_UIEventHandler::ShowBuyTimePopup);
    LevelDataManager::OnStarsCounted.Add(this, &InLevel_UIEventHandler::ShowStarsCounted);
    Goal::OnProgressed.Add(this, &InLevel_UIEventHandler::GoalProgressedButNotComplete);
    Goal::OnCompletedInSlot.Add(this, &InLevel_UIEventHandler::CompleteGoal);
    TumlinsTreeSystem::OnProgressShown.Add(this, &InLevel_UIEventHandler::SetTumlinsTreeProgress);
    DrawnTouchObject::OnTreeTapped.Add(this, &InLevel_UIEventHandler::HideTreeArrow);
    ZoCamp::OnVisitBegun.Add(this, &InLevel_UIEventHandler::InitFriendCamp);
    // Finds the area anew at each question, as the shop query below does. The answer is null when
    // there is no area or its decorations have not been made.
    TumlinsTreeSystem::TreeInCamp = []() -> Ref<DrawnObject> {
        const Ref<InLevel_UIEventHandler> area = Instance();
        return area ? area->tumlinsTreeDrawnObject() : nullptr;
    };
    TumlinsTreeSystem::TreeEffectInCamp = []() -> Ref<Effect_TumlinsTree> {
        const Ref<InLevel_UIEventHandler> area = Instance();
        return area ? area->tumlinsTreeEffect() : nullptr;
    };
    // The answer looks the area up as it is asked, so that it outlives it.
    MasterObjectMover::s_shopShowing = [] {
        const Ref<InLevel_UIEventHandler> area = Instance();
        return area && area->IsAnyShopShowing();
    };
}

void InLevel_UIEventHandler::ShowDropTargetInfo(Ref<DrawnObject> target, const std::string& text) {
    DropTargetInfo->SetPosition(target->PositionTopCenter());
    DropTargetInfo->SetActive(true);
    DropTargetText->SetText(text);
}

void InLevel_UIEventHandler::HideDropTargetInfo() {
    SetActive(DropTargetInfo, false);
}

void InLevel_UIEventHandler::ShowAllLandHealed() {
    ShowBanner(ScriptLocalization::Get("Script/Banner_AllLandHealed"));
}

void InLevel_UIEventHandler::HighlightTheTree() {
    // Away from home there are no decorations and so no tree to light up.
    if (const Ref<Effect_TumlinsTree> tree = tumlinsTreeEffect())
        tree->SetHighlightLoop(true);
}

void InLevel_UIEventHandler::HideOrganize_PropsLand() {
    SetActive(HomeAreaOrganize_PropsLand(), false);
}

// The bars frame the view where the player holds it, and the camera stays.
void InLevel_UIEventHandler::FrameTheMoment(float transitionSeconds, float holdSeconds) {
    ZoCinematicController->TryStartCinematic(CameraManager::Position(), {}, false, transitionSeconds, 0);
    ZoCinematicController->EndCinematic(holdSeconds);
}

void InLevel_UIEventHandler::OnStart() {
    InitGoalProgressPopups();
    CommonUISystem::MainPanel()->objectiveDisc->SetActive(true);
}

void InLevel_UIEventHandler::OnApplicationPause(bool paused) {
    // Only the return to the game matters. Time has passed in the background, so the remote time
    // and the event data are asked for again.
    if (paused)
        return;
    ZoServices::GetTimerService()->UpdateRemoteTime();
    StartRoutine(ZoEventManager::WaitAndFetchEventData());
}

void InLevel_UIEventHandler::OnDestroy() {
    ClearAddressable();
    Singleton::OnDestroy();
}

void InLevel_UIEventHandler::ClearAddressable() {
    // The member is emptied before the object is destroyed, so the accessors give null from then
    // on and a second call does nothing.
    if (const auto decorations = std::exchange(homeDecorations, {}))
        Destroy(decorations->Object());
}

// The two steps fail separately: trouble with payments or signing in is logged, and the area is
// still set up.
void InLevel_UIEventHandler::CurrentLevelReady() {
    try {
        ZentaSdkListener::Instance()->CompletedLoadPayData();
        AutoSignInAccount();
    } catch (const std::exception& failure) {
        DebugSetting::LogError(std::string("CompletedLoadPayData error!") + failure.what());
    }
    try {
        SetUpArea();
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("[InLevel_UIEventHandler]CurrentLevelReady error!", failure);
        // An exception leaves the area only partly set up, and cloud uploads are barred from then
        // on.
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
    }
}

// The order counts. The main panel is reset for this level before its buttons are read or hidden,
// and the area is dressed before the parts of its decorations are switched. An exception anywhere
// skips the rest and ends in CurrentLevelReady.
void InLevel_UIEventHandler::SetUpArea() {
    const auto data = PlayLevel::CurrentLevelData();
    const auto panel = CommonUISystem::MainPanel();
    const bool home = data->IsAHomeArea;
    if (home) {
        // The tree's system is initialised before its slider is refreshed, and both come before
        // the main panel is reset.
        TumlinsTreeSystem::Instance()->InitSys();
        TumlinsTreeSystem::Instance()->RefreshSliderProgress();
    }
    CommonUISystem::Instance()->ResetMainPanel_ForLevelOrHome(data);
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
    if (home)
        StartRoutine(CheckEventPopups());
    _originalBackgroundSprite = backgroundRenderer->picture;
    UpdateEventUIState(true);
    StartRoutine(EventStatusChecker());
    ShowAreaBanner(data);
    // Read after the panel's reset, which suits it to this level or home; a hidden book button
    // needs no count.
    if (panel->Obj_DragonBookButton->IsActiveSelf())
        DragonBookPip::ForceUpdatePIPCount();
    TryUpdateHomeStarTally(false);
    UpdateMissionProgress();
    StartLevelClock(data);
    progressBarPool = MakeShared<ObjectPool>(Board::InWorldUIRoot(),
                                             PrefabDB::GetPrefab("Kivo/InWorld/WorldUI_Slider_HealLand"), home ? 7 : 3);
    if (home)
        DressHomeArea();
    else
        DressAwayArea();
    // Has to follow the dressing: at home, the two land objects it switches between exist only
    // once DressHomeArea has made the decorations.
    UpdateNewPremiumLand4Display(PlayerUtils::IsPremiumLand4AfterSevenDays());
    UpdateHeadLineThreeCombine();
    UpdateNewPlayerLevelIcon();
    if (home)
        panel->SetObjBarOffsetInLevel();
    // Until the first level is won, a newcomer with this tutorial step pending sees neither the
    // settings nor the profile button at home.
    if (home && Hud::IsPending(TutorStep::SD_VorivStep3) && !Hud::HasWonFirstLevel()) {
        panel->settingBtn->SetActive(false);
        panel->kivo_profile->SetActive(false);
    }

    OfferPackManager::Instance()->CheckOffer();
    RewardPackSystem::Instance()->TryGiveRewardInCurrentScene();
    CrazyVorivManager::Instance()->ReSetStatus();
    GoogleAchievementManager::Instance()->Info();
    if (home) {
        GoogleAchievementManager::Instance()->ForceUpdateAchievement();
        TumlinStoreHouseManager::Instance()->TryOpenTip();
        TumlinStoreHouseManager::Instance()->TryReturnEgg();
    }
    Black_Board::CheckBlackBoard();
}

void InLevel_UIEventHandler::AutoSignInAccount() {
    const auto account = FirebaseSystem::Instance();
    // The flag is tested last, so it is used up only when a sign-in really starts. Entering a
    // level first, or having a linked account, leaves it for a later visit home.
    if (Level::IsHomeLevel(PlayState::CurrentLevelID()) && !account->IsFirebaseLinked() &&
        std::exchange(isFirstEnter, false))
        account->SignInAuto([](const std::string& result) { ServerManager::OnSignedIn(result); });
}

void InLevel_UIEventHandler::ShowAreaBanner(const Shared<LevelData>& data) {
    const auto friends = ZoServices::GetFriendService();
    // The player's own camp name comes first, but only if the friend service exists, is enabled
    // and has a profile. Otherwise a home area shows its level banner, and other areas show none.
    if (PlayState::InHomeCampArea() && friends && friends->IsSocialModuleEnabled() && friends->HasCampProfileBeenSet())
        ShowBanner(friends->GetMyUserModel()->CampName());
    else if (data->IsAHomeArea)
        ShowBanner(data->LevelBanner());
}

void InLevel_UIEventHandler::ShowBanner(const std::string& text) {
    // Banners are held back until the first level is won, whoever asks for one.
    if (!Hud::HasWonFirstLevel() || text.empty())
        return;
    const auto panel = CommonUISystem::MainPanel();
    panel->HeadlineGeneric_Label->SetText(text);
    panel->HeadlineGeneric_Transitioner->Show(false);
}

// Chooses one of three beginnings: a challenge, the event level named below, or an ordinary level.
// The first two return early, so only an ordinary level hides the timer and disables the challenge
// controller here.
void InLevel_UIEventHandler::StartLevelClock(const Shared<LevelData>& data) {
    _isChallengeLevel = data->IsChallenge;
    if (_isChallengeLevel)
        return StartChallenge(data);
    if (data->LevelID == "Level_Event_VorivStone") {
        // A paid run starts with its intro; the level entered any other way only shows the board.
        if (CrazyVorivManager::Instance()->TakePendingRun())
            UIManager::Instance()->OpenUIPanel(
                MakeShared<ModalDialogDefinition_ChallengeIntro>(Bind(this,
                                                                      [this] {
                                                                          // The run begins when the intro is closed, not when
                                                                          // it opens, so the time spent reading is not part of
                                                                          // it.
                                                                          CrazyVorivManager::Instance()->BeginRun();
                                                                          OnChallengeIntroClose();
                                                                      })),
                UIShowLayer::Normal);
        return;
    }
    CommonUISystem::MainPanel()->LevelTimer->Object()->SetActive(false);
    ChallengeLevelController::Instance()->SetAsDisabled();
    PlayLevel::ActiveLevel()->ShowLevelStartTipAndStartMusic();
}

// Makes the home scenery and switches its parts by the player's settings. The instance must exist
// first, because everything after it reads from homeDecorations.
void InLevel_UIEventHandler::DressHomeArea() {
    homeDecorations = CreateHomeDecorations();
    // The true also finds a fountain that is inactive. Without one the button manager is left as
    // it was.
    if (const auto fountain = homeDecorations->GetComponentInChildren<Component_MonthlyCardGems>(true)) {
        HUDButtonSpotManager::Instance()->DailyGemsInCampFountain = fountain;
        HUDButtonSpotManager::Instance()->UpdateButtonVisibility(false);
    }
    // Finds the decorations just made and does not build a second set; it shows them and hides the
    // level background.
    InitFriendCamp();
    SetActive(hideDecorationRoot(), !PlayState::IsHideHomeDecoration());
    SetActive(Land_P3Decoration(), !PlayState::isHideLand_P3Decoration);
    CommonUISystem::Instance()->RefreshSceneItemLockIcon();
}

void InLevel_UIEventHandler::InitFriendCamp() {
    // This also answers the start of a visit to a friend's camp, when the decorations may not have
    // been made yet.
    if (!homeDecorations)
        homeDecorations = CreateHomeDecorations();
    SetActive(HomeAreaDecoration(), true);
    SetActive(LevelBgTF, false);
    SetActive(LevelBgSpriteRender, false);
}

void InLevel_UIEventHandler::DressAwayArea() {
    SetActive(LevelBgTF, true);
    // The picture for an event stays hidden until FetchEventBackground has one to show.
    SetActive(LevelBgSpriteRender, false);
    SetActive(HomeAreaDecoration(), false);
    if (PlayState::InAnEventArea())
        FetchEventBackground();
}

void InLevel_UIEventHandler::FetchEventBackground() {
    const std::string levelType = EventLevelType();
    if (levelType.empty())
        return;
    // The type is used as the file name, so a type of "abc" asks for assets/bg/abc.jpg under the
    // base path.
    const std::string address = RemoteConfig::AssetUriBasePath() + "assets/bg/" + levelType + ".jpg";
    DownloadTextureManager::Instance()->SetSpriteFromFileOrRemote(
        true, address, Bind(this, [this](Picture picture) {
            // The picture may arrive much later. By then the player may have left the event area,
            // or the download may have given nothing; the background is then left alone.
            if (!picture || !PlayState::InAnEventArea())
                return;
            LevelBgSpriteRender->Object()->SetLocalPosition({0, 0, 37});
            LevelBgSpriteRender->picture = picture;
            // In a league event level the picture is set but kept hidden.
            SetActive(LevelBgSpriteRender, !LeagueSystem::Instance()->IsInLeagueEventLevel());
        }));
}

// Exactly one of the two lands is meant to show, so both are set on each call. Away from home both
// accessors give null.
void InLevel_UIEventHandler::UpdateNewPremiumLand4Display(bool show) {
    SetActive(OldShowLandTF(), !show);
    SetActive(NewPremiumLandTF(), show);
}

void InLevel_UIEventHandler::SetHeadLineText(const std::string& key) {
    CommonUISystem::Instance()->CreateOrRefreshTipHeadLine(key);
}

void InLevel_UIEventHandler::UpdateHeadLineThreeCombine() {
    // Hidden at once, so that a headline from the previous area does not linger while the routine
    // waits.
    SetActive(CommonUISystem::MainPanel()->Headline_threeCombineTF, false);
    StartRoutine(WaitSecondsLoadHeadLine());
}

// Waits frame by frame until a level is active, and then another 0.4 seconds. The level data is
// read only after that, so it belongs to the level the player is in by then. Home areas end here
// without a headline.
Routine InLevel_UIEventHandler::WaitSecondsLoadHeadLine() {
    while (!PlayLevel::ActiveLevel())
        co_await NextFrame();
    co_await Seconds(0.4f);
    const auto data = PlayLevel::CurrentLevelData();
    if (!data || Level::IsHomeLevel(data->LevelID))
        co_return;
    const bool teachesWinning = data->IsALevel() && data->LevelIndex >= 1 && data->LevelIndex <= 3;
    // Set both ways, since the arrow on the shared main panel could still be showing from an
    // earlier level.
    CommonUISystem::MainPanel()->ToWinGoalStarArrow->SetActive(teachesWinning);
    if (teachesWinning)
        SetHeadLineText("Script/Tips_MermaidStatue");

    constexpr const char* kGuidedLevels[] = {"Level_1_1", "Level_1_2", "Level_1_3"};
    // The place in the list picks the guide step: Level_1_2 is at 1 and gives GUIDE_LEVEL_START_1
    // + 1. The three steps must therefore stay consecutive and in the order of the list. Levels
    // not listed, or played before, get no guide.
    if (const int guided = Lists::IndexOf(kGuidedLevels, data->LevelID); guided >= 0 && data->TimesPlayed() == 0)
        GuidePlayManager::Instance()->SetStep(GuidePlayManager::GUIDE_LEVEL_START_1 + guided);
}

void InLevel_UIEventHandler::UpdateNewPlayerLevelIcon() {
    // Only the very first level is affected, and only until it is won: the exit button and the
    // info bar are then hidden.
    if (PlayState::CurrentLevelID() != "Level_1_1" || Hud::HasWonFirstLevel())
        return;
    CommonUISystem::MainPanel()->btn_Level_Exit->SetActive(false);
    CommonUISystem::MainPanel()->ObjectInfoBar->Object()->SetActive(false);
}

bool InLevel_UIEventHandler::IsAnyShopShowing() const {
    return UberShopSystem::IsAnyShopShowing();
}

bool InLevel_UIEventHandler::IsFriendModeRequirementMet() const {
    // The bound is exclusive: a power of exactly 7 is not enough.
    return DrawnObject::TotalDragonPower > 7;
}

// Like the accessors after it, this reads homeDecorations afresh at each call. Callers should not
// keep the result beyond the area, as OnDestroy destroys the decorations, and must expect null
// away from home.
Ref<SceneObject> InLevel_UIEventHandler::HomeAreaDecoration() const {
    return PartOf(homeDecorations, &HomeDecorations::HomeAreaDecoration);
}

Ref<SceneObject> InLevel_UIEventHandler::HomeAreaOrganize_PropsLand() const {
    return PartOf(homeDecorations, &HomeDecorations::organize_PropsObj);
}

Ref<SceneObject> InLevel_UIEventHandler::Land_P3Decoration() const {
    return PartOf(homeDecorations, &HomeDecorations::Land_P3AreaDecoration);
}

Ref<SceneObject> InLevel_UIEventHandler::hideDecorationRoot() const {
    return PartOf(homeDecorations, &HomeDecorations::hideDecorationRoot);
}

Ref<SceneObject> InLevel_UIEventHandler::OldShowLandTF() const {
    return PartOf(homeDecorations, &HomeDecorations::OldShowLandTF);
}

Ref<SceneObject> InLevel_UIEventHandler::NewPremiumLandTF() const {
    return PartOf(homeDecorations, &HomeDecorations::NewPremiumLandTF);
}

Ref<SpriteRenderer> InLevel_UIEventHandler::leagueTree() const {
    return PartOf(homeDecorations, &HomeDecorations::leagueTree);
}

Ref<SceneObject> InLevel_UIEventHandler::leagueLock() const {
    return PartOf(homeDecorations, &HomeDecorations::leagueLock);
}

// Also reached from outside through TumlinsTreeSystem::TreeEffectInCamp, which passes a null on to
// whoever asked.
Ref<Effect_TumlinsTree> InLevel_UIEventHandler::tumlinsTreeEffect() const {
    return PartOf(homeDecorations, &HomeDecorations::tumlinsTreeEffect);
}

Ref<SceneObject> InLevel_UIEventHandler::icon_TumlinsTree_Lock() const {
    return PartOf(homeDecorations, &HomeDecorations::icon_TumlinsTree_Lock);
}

// The game object of the tree, as opposed to its effect above; TumlinsTreeSystem::TreeInCamp
// answers with it.
Ref<DrawnObject> InLevel_UIEventHandler::tumlinsTreeDrawnObject() const {
    return PartOf(homeDecorations, &HomeDecorations::tumlinsTreeDrawnObject);
}

Ref<SceneObject> InLevel_UIEventHandler::tumlinsTree_Arrow() const {
    return PartOf(homeDecorations, &HomeDecorations::tumlinsTree_Arrow);
}

Ref<TumlinsTowerEffect> InLevel_UIEventHandler::tumlinsTowerEffect() const {
    return PartOf(homeDecorations, &HomeDecorations::tumlinsTowerEffect);
}
