/*
 * Sets the HUD up for a camp, event or level, swaps it for the friend panel in a friend's camp,
 * and can strip it of its entries. An area reset first clears what the last area left, then sets
 * bars and buttons by the player's progress, then takes one of three branches for the kind of
 * area. Timed events come after that and, while server time is unknown, stay hidden until it
 * arrives. The sign-in lesson runs across these steps: one flag and one list of held panels, both
 * members, keep other popups back until the lesson is over. Several steps read state that an
 * earlier one wrote, so their order matters.
 */
#include "game/hud/controller/CommonUISystem.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/DelayInvoke.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/ProgressPass.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/goals/level/panels/UI_GoalInfo.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"
#include "game/hud/buttons/HUDButtonSpotManager.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/persistence/panels/CloudSavePanels.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/social/friends/panels/UIPanel_FriendPanel.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kLastLevelWithoutNetIcon = 3;
// Reaching the value is enough: a power of 29 passes the test and 28 does not.
constexpr int kPowerForAutoSort = 29;
constexpr int kPowerForRating = 24;
// The panels of the sign-in gift, which the sign-in lesson speaks of.
const std::vector<std::string> kSignInPanels = {"Kivo/UIPanel_Freshman", "Kivo/UIPanel_DailyActivity"};
// Saved with the camp as the sign-in lesson begins.
constexpr const char* kSignInLessonBegunKey = "SignInLessonBegun";
// The wait between two looks at whether a lesson still runs, so held panels can come up to about
// this long after it ends.
constexpr float kLessonPollSeconds = 0.2f;

// Uncovers the new area: after 0.3 s when a return-home callback waits, after 0.1 s in an away
// level, and at once otherwise.
void HideLoadingCover(Ref<UIPanel_Loading> cover) {
    const Action<> hide = Bind(cover, &UIPanel_Loading::HideLoadTransition);
    // The callback is tested here and not taken. ResumeAfterReturnHome empties it later in the
    // same reset, so this has to run before ResetForHome or the longer delay would never be
    // chosen.
    if (UIManager::Instance()->returnHomeCallBack)
        DelayInvoke::DelayDo(hide, 0.3f);
    else if (PlayState::InAwayLevel())
        DelayInvoke::DelayDo(hide, 0.1f);
    else
        hide();
}

// Moves the away lock button sideways to suit the level exit button: x is -250 while that button
// is visible and -86 while it is not, and y is kept. It reads the button's live state, so the exit
// button must be set first.
void PlaceAwayScrollLock(const UIPanel_MainPanel& panel) {
    const auto lock = panel.ScrollLockButtonInEvent->Object();
    lock->SetLocalPosition(Vec3(panel.btn_Level_Exit->IsActiveInHierarchy() ? -250 : -86, lock->LocalPosition().y));
}

// Stores the star count of the level entered last as it stands now. Nothing changes when there is
// no level manager or the saved ID matches no level.
void RememberStarsOfLastLevel() {
    if (const auto levels = LevelManager::Instance())
        if (const auto level = LevelDataManager::Find(levels->lastEnterLevelInfo.lastEnterLevelID))
            levels->lastEnterLevelInfo.newStarCount = level->DisplayStars();
}

// Sends one report for each fog group that has both a saved unlock time and a count. A group that
// lacks either is passed over.
void ReportFogStays() {
    for (const FogGroupID group : EnumValues<FogGroupID>()) {
        int count = 0;
        if (Component_FogArea::HasData_UnlockDateTotalMinute(group) && Level::TryGetUnlockInFogCount(group, count))
            ZoAnalyticsHelper::Fog_stay(group, Component_FogArea::GetData_UnlockDateTotalMinute(group), count);
    }
}

// Decides on the rating prompt at most once per player. Being too new or in the middle of a lesson
// leaves the decision open for a later camp entry; getting past those tests closes it, whether or
// not the panel is queued.
void TryQueueRatingPrompt() {
    constexpr const char* kShownKey = "HasAutoShowEvaluatePopup";
    constexpr const char* kPanel = "Kivo/UIPanel_Evaluate";
    const bool experienced =
        GuidePlayManager::IsNoPlay() && Hud::HasWon("Level_1_3") && DrawnObject::TotalDragonPower >= kPowerForRating;
    // A pending lesson counts as well as a running one, so the prompt cannot come ahead of the
    // daily task or sign-in lesson.
    const bool learning =
        Hud::IsTutoring() || Hud::IsPending(TutorStep::Tip_DailyTask) || Hud::IsPending(TutorStep::Tip_FreshMan);
    if (!experienced || learning || MMUtils::GetBool(kShownKey) || !Templates::Exists(kPanel))
        return;
    // Where no metrics data exists, the present moment stands in for the first play.
    const DateTime firstPlay = InnerMetrics::IsDataExist()
                                   ? InnerMetrics::FirstSession().ConvertUtcTime("first_login_time")
                                   : DateTime::UtcNow();
    // A player whose first play was earlier than this gets no prompt, yet the flag below is still
    // set, so the question does not come up again.
    if (firstPlay >= DateTime(2024, 3, 20))
        Hud::Queue(kPanel, UIShowLayer::Popup);
    MMUtils::SetBool(kShownKey, true);
}

} // namespace

// Runs the whole reset for a camp, event or level. The widgets come first, because the tips and
// lessons further down depend on the flags that the widget reset sets.
void CommonUISystem::ResetMainPanel_ForLevelOrHome(const Shared<LevelData>& levelData) {
    // Done ahead of the check for a main panel, so the friend panel goes away even when there is
    // no HUD to reset.
    SetActive(friendPanel, false);
    if (!mainPanel)
        return;
    UIManager::Instance()->QuitBgBlur();
    mainPanel->ResizeMainPanel();
    // A failure among the widgets does not end the reset. It is logged, uploading of cloud data is
    // forbidden, and the steps below still run; widgets after the failing step keep the state they
    // had.
    try {
        ResetWidgets(levelData);
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("CheckTutor before exist error!", failure);
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
    }

    const bool home = levelData->IsAHomeArea;
    mainPanel->RefreshLevelUberShopIcon();
    PushPackSystem::Instance()->InitSystem();
    UpdateSuperPack();
    ShowDoublePackTips(home);
    // The named routine is stopped before it starts again, so entering a second area quickly does
    // not leave two tutorial checks running side by side.
    StopRoutine("CheckTutor");
    StartRoutine(CheckTutor(), "CheckTutor");
    LeagueSystem::Instance()->eventLevelController->InfoAfterEnterLevel();
    mainPanel->ShowGiftPack(false, "");
    mainPanel->ShowOfferEventPack(false);
    OfferPackDefinition::SetEventOfferPack();
    // The flag is taken down only in the camp, because the exchange is not reached elsewhere. A
    // game that first enters a level therefore still makes its report on the first camp entry.
    if (home && std::exchange(isFirstEnterGameForFogUnlock, false))
        ReportFogStays();
    ZoAnalyticsHelper::RecordVirtualCurrency();
    // Both may bring something up by themselves, so they come after the tips have been queued or
    // held.
    if (home) {
        Log::Guard("rating prompt", TryQueueRatingPrompt);
        TryStartDailyTaskTutorial();
    }
    // Once the camp has asked for its tips, which wait for the lesson to be over.
    if (std::exchange(m_teachSignInAgain, false) && home && !Hud::IsTutoring())
        TeachSignIn();
}

// The plain tip's day is marked as it shows, so each area of the day asks for it until then: one already waiting, on
// screen or held for the sign-in lesson is not asked for twice.
void CommonUISystem::ShowDoublePackTips(bool home) {
    constexpr const char* kPlainTip = "Kivo/UIPanel_DoublePackTip";
    constexpr const char* kChristmasTip = "Kivo/UIPanel_DoublePackTip_Christmas";
    Ref<PopupUIBase> shown;
    // A tip held for the lesson is in neither the waiting list nor on screen, so the manager's two
    // tests below would miss it and a second copy would be added.
    const bool held =
        Lists::Any(m_afterTheLesson, [&](const UIManager::Record& record) { return record->HasKey(kPlainTip); });
    if (PushPackSystem::Instance()->CanShowDoublePackReward() && !held &&
        !UIManager::Instance()->IsWaitingToShow(kPlainTip) && !UIManager::Instance()->TryGetUI(kPlainTip, shown))
        QueueOrHoldForTheLesson(Hud::Panel(kPlainTip, UIShowLayer::Popup));
    // The plain tip above may come up in any area; the Christmas one belongs to the camp.
    if (!home || !PushPackSystem::Instance()->CanShowDoublePackRewardXmas())
        return;
    // Makes the same choice as QueueOrHoldForTheLesson, but written out, because outside the
    // lesson this tip may show at once instead of always joining the queue.
    if (m_teachSignInAgain || UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_FreshMan))
        m_afterTheLesson.push_back(Hud::Panel(kChristmasTip, UIShowLayer::Popup));
    else
        Hud::ShowOrQueue(kChristmasTip, UIShowLayer::Popup);
}

// Holds a panel in two cases: the lesson is due later in this same reset, or it is already
// running. Testing just the running lesson would let tips asked for before TeachSignIn slip into
// the queue ahead of it.
void CommonUISystem::QueueOrHoldForTheLesson(const UIManager::Record& record) {
    if (m_teachSignInAgain || UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_FreshMan))
        m_afterTheLesson.push_back(record);
    else
        UIManager::Instance()->AddToWaitShowList(record);
}

// A lesson that has the begun key but is still pending was cut short. The flag is written either
// way, so an old true value cannot survive, and the reset acts on it once the camp's tips have
// been asked for.
void CommonUISystem::TryTeachSignInAgain() {
    m_teachSignInAgain =
        !Hud::IsTutoring() && Hud::IsPending(TutorStep::Tip_FreshMan) && CampKeys::GetBool(kSignInLessonBegunKey);
}

// Brings the widgets to a known state: leftovers are cleared first, then what areas have in common
// is set, then the branch for this kind of area adjusts it. A branch may overrule the common part,
// so it has to come later.
void CommonUISystem::ResetWidgets(const Shared<LevelData>& levelData) {
    const bool home = levelData->IsAHomeArea;
    // Counts as new while the item store lesson is pending and the first level is not won; either
    // one happening ends it. New players see no currency bars and no shop button.
    const bool isNewPlayer = Hud::IsPending(TutorStep::Tip_ItemStore) && !Hud::HasWonFirstLevel();
    TryShowDeepLink();
    mainPanel->Object()->SetActive(true);
    ForgetLastArea(levelData);
    // The camp may always show the icon. Elsewhere the index must be above 3: level 3 hides it and
    // level 4 is the first that may show it.
    mainPanel->CanShowNetIcon = home || levelData->LevelIndex > kLastLevelWithoutNetIcon;
    if (!mainPanel->CanShowNetIcon)
        mainPanel->SetNetworkState(false, true);
    HideLoadingCover(uiPanel_loadPanel);
    UI_Restore->HideRestoreButton();
    ResetCurrencyBars(levelData, isNewPlayer);
    ResetButtons(levelData, isNewPlayer);

    LevelRefreshManager::isForceResetTimer = true;
    mainPanel->ResetPosition_RightBottomContainer();
    mainPanel->ResetPosition_SettingGroup();
    mainPanel->HideActivityCompetitionMatchProgress();
    mainPanel->HideActivityCompetitionMatchRankChange();
    mainPanel->ShowOrHideSearchMatchContainer(false);
    mainPanel->HideActivityFindTreasure_RankChange();
    InitSalesPackBtn();
    RememberStarsOfLastLevel();

    // The camp is tested first, then events; everything else is treated as an ordinary level.
    if (home)
        ResetForHome();
    else if (PlayState::InAnEventArea())
        ResetForEvent();
    else
        ResetForLevel();

    ShowOrHideEventBtn();
    mainPanel->SetEventBtnIcon();
    MysteryBoxManager::Instance()->ShowOrHideBtn(false);
    CumulativeByDayManager::Instance()->ShowOrHideBtn();
    CumulativePaymentManager::Instance()->ShowOrHideBtn();
    mainPanel->ShowOrHideDailyTask(home);
    StartRoutine(CheckShowComeBackGift());
    UIGlobal::TryGiveRewardInGarden();
    RefreshSceneItemLockIcon();
    mainPanel->RefreshSalesBtn();
    ResetTimedActivities(home);
    // Laid out at the end, once the steps above have shown and hidden their buttons.
    mainPanel->LeftBottomGridReposition();
}

// The HUD outlives the areas, so whatever the last one showed, or its victory took away, is put back here.
void CommonUISystem::ForgetLastArea(const Shared<LevelData>& levelData) {
    isInLevelCompletedPanel = false;
    m_activeGoalInfoPanel = k_NO_ACTIVE_GOAL_PANEL;
    for (const auto& leftover :
         {mainPanel->GoalContainer->goalInfoPanel->Universal_Goals_InfoPanel, mainPanel->Headline_Defeat,
          mainPanel->TimeUpBanner, mainPanel->BlockObj, mainPanel->BlockObj_Icon_Anim,
          mainPanel->Headline_DragonsAsleep_Transitioner->Object(),
          mainPanel->Headline_DragonsAsleep_WorldMapArrowReminder->Object()})
        leftover->SetActive(false);
    // The parts are switched off one by one while the panel's own object is left alone, so a later
    // victory has to switch on just the parts it needs.
    for (const auto& part : uiPanel_LevelComplete->Object()->Children())
        part->SetActive(false);
    mainPanel->ToWinGoalStar->SetActive(levelData->IsPassLevel());
    // Exactly one of the two lock buttons is on: this one in the camp, the other everywhere else.
    // ResetButtons initialises the same one of the pair.
    mainPanel->ScrollLockButton->Object()->SetActive(levelData->IsAHomeArea);
    mainPanel->ScrollLockButtonInEvent->Object()->SetActive(!levelData->IsAHomeArea);
}

// Shows or hides the bars by the player's progress, then brings their figures up to date.
void CommonUISystem::ResetCurrencyBars(const Shared<LevelData>& levelData, bool isNewPlayer) {
    for (const auto& bar :
         {mainPanel->Obj_Bar_Coins, mainPanel->Obj_Bar_Stone, mainPanel->Obj_Bar_Premium, mainPanel->go_Premium_button})
        bar->SetActive(!isNewPlayer);
    mainPanel->SetCoinBtnDepth(false);
    mainPanel->SetStoneBtnDepth(false);
    mainPanel->SetPremiumBtnDepth(false, !isNewPlayer);
    mainPanel->Obj_ChalicesEnergy->SetActive(false);
    // Energy is refreshed in pass levels that are no challenge, and not for a new player. Its
    // object was switched off just above, so this comes after that.
    if (!isNewPlayer && levelData->IsPassLevel() && !levelData->IsChallenge)
        mainPanel->Bar_Energy->RefreshInfo();
    // These are refreshed even while hidden for a new player, so their figures are current when
    // they first appear.
    for (const auto& bar : {mainPanel->Bar_Coins, mainPanel->Bar_Stone, mainPanel->Bar_Premium})
        bar->RefreshInfo();
    if (levelData->IsAHomeArea)
        mainPanel->ChooseLevel_Bar_Energy->RefreshInfo();
}

// Sets the buttons that depend on the kind of area and on what the player has been taught. It runs
// before the area's own branch, which still changes some of them.
void CommonUISystem::ResetButtons(const Shared<LevelData>& levelData, bool isNewPlayer) {
    const bool home = levelData->IsAHomeArea;
    const bool inEvent = levelData->IsEventLevel();
    // Winning the first level counts as having been taught. A player who won it with the lesson
    // still pending gets the button all the same.
    const auto isTaught = [](TutorStep step) { return !Hud::IsPending(step) || Hud::HasWonFirstLevel(); };

    mainPanel->settingBtn->SetActive(true);
    mainPanel->DiscoveryHudButton->ShowOrHideBtn();
    // A tower isle's button shows the isle's currency.
    const auto towerLevel = inEvent ? Hud::TowerLevel() : nullptr;
    // Outside an event, or in an event that is no tower isle, there is no configuration and the
    // resource ID passed on is empty.
    const auto towerConfig = towerLevel ? Hud::TowerConfig(towerLevel) : nullptr;
    mainPanel->SetEventProgress(inEvent, towerConfig ? towerConfig->custom_data.event_resource_id : "");
    if (inEvent)
        ActivitySystem_Moon::Instance()->RefreshFreeCardCanCollectedDateTime();
    mainPanel->ShowOrHideEventColorBubble(inEvent);
    (home ? mainPanel->ScrollLockButton : mainPanel->ScrollLockButtonInEvent)->Init_LevelLoaded();
    mainPanel->victoryChestsInventory->RefreshMainPanelChestBtn();
    mainPanel->ToWinPanel->ResetInfo();
    mainPanel->ToWinGoalStarArrow->SetActive(false);
    mainPanel->ShowCollectCard(false);
    mainPanel->ShowChristmasParty(false);
    // The week's tasks and pack belong to the camp; their per-second refresh would take them off another area only
    // after its first second.
    if (!home) {
        mainPanel->activity_SevenDayTask->SetActive(false);
        mainPanel->activity_SevenDayPack->SetActive(false);
    }
    UpdateBattlePass();

    mainPanel->btn_Home_ChooseLevel->SetActive(home && isTaught(TutorStep::Tip_AllAsleep));
    // Ordinary levels have no shop button, whatever the player's progress.
    mainPanel->UberShopButton->Object()->SetActive(!isNewPlayer && (home || inEvent));
    mainPanel->Obj_DragonBookButton->SetActive(home && isTaught(TutorStep::Tip_DragonBook));
    RefreshTumlinsBookPIP();
    // From the needed power on, the button follows the area: shown in the camp, hidden elsewhere.
    // Below it, this line leaves the button as it is.
    if (UIGlobal::GetHomeTumlinsPower() >= kPowerForAutoSort)
        mainPanel->Obj_AutoSortButton->SetActive(home);
    mainPanel->WorldBtn_Arrow_Orange_Bouncing->SetActive(false);
    LevelPassManager::Instance()->RefreshPip();
    TumlinPowerPassManager::Instance()->RefreshPip();
    ShowOrHide_CommonBtn();
    mainPanel->ObjectInfoBar->UpdateVisibilityOfInfoBarBasedOnCurrentState();
    mainPanel->ObjectInfoBar->ClearInfo();
}

void CommonUISystem::HideCycleGifts() {
    mainPanel->ShowCycleGiftBtn(false);
    mainPanel->ShowCycleGiftBtn_3(false);
    mainPanel->ShowCycleGiftBtn_Special(false);
}

void CommonUISystem::ShowEventShopPacks(bool show) {
    mainPanel->ShowOrHideEventShopPack(show);
    mainPanel->ShowOrHideEventShopPack2(show);
    mainPanel->ShowOrHideEventShopPack4(show);
}

// Puts the camp's entries on and takes the away ones off. What depends on a reply, such as the
// friend pip and the sign-in icon, is completed later by callbacks.
void CommonUISystem::ResetForHome() {
    mainPanel->btn_Level_Exit->SetActive(false);
    mainPanel->btn_EventLevel_Exit->SetActive(false);
    mainPanel->GoalContainer->Object()->SetActive(true);
    mainPanel->ShowOrHideEventRankIcon_InEvent(false);
    mainPanel->ShowOrHideEventRankIcon_InHome(false);
    HideCycleGifts();
    ShowEventShopPacks(false);
    RemoteGiftSystem::Instance()->TryPopGiftPanel();
    InLevel_UIEventHandler::Instance()->HideToWinInfoPanel();
    FlyADSystem::Instance()->RefreshGardenData();
    mainPanel->ShowOrHideFriendPip(false);
    // The pip stays off until the social service calls back, which may be after this reset has
    // ended.
    FriendsSystem::Instance()->SocialInit(Bind(this, [this] { mainPanel->ShowOrHideFriendPip(true); }));
    RefreshTimedEntries(true);
    ResumeAfterReturnHome();
    ResetLoginReward();
    mainPanel->ShowOrHideEventCountDownBtn(false);
    mainPanel->ShowUserLayerIconContainer(false, false, false);
    // Asked for directly, so the icons just cleared do not have to wait for the next sixty-second
    // tick.
    UpdatePerSixtySecond_UserLayerTimer();
}

// Tells a camp entered from a level, which left a callback, from one entered by a start, which
// left none. The first carries on with that callback; the second checks for an interrupted lesson
// and starts one of two routines.
void CommonUISystem::ResumeAfterReturnHome() {
    // Taking the callback also empties it, so it runs for this return alone and the next reset
    // does not find it again.
    const Action<> returnedHome = std::exchange(UIManager::Instance()->returnHomeCallBack, {});
    if (!returnedHome) {
        // A camp entered by a start, and not from a level, where the lesson would come as the map closes.
        TryTeachSignInAgain();
        StartRoutine(GuidePlayManager::IsNoPlay() && AdManager::EnableUserLayer ? ReturnHomeUserLayer() : GiveReward());
        return;
    }
    const bool teachesSignIn = LoginRewardSystem::IsAvailable() && Hud::IsPending(TutorStep::Tip_FreshMan);
    // The lesson is handed over as a callback and not started here. It must be in place before
    // returnedHome runs below, as that call may lead on to it. While another lesson runs, or the
    // all-asleep one is still pending, nothing is handed over.
    if (teachesSignIn && !Hud::IsTutoring() && !Hud::IsPending(TutorStep::Tip_AllAsleep)) {
        GuidePlayManager::Instance()->finishLevel_1_CallBack = Bind(this, &CommonUISystem::TeachSignIn);
    }
    returnedHome();
}

// Starts the lesson and clears the way for it. It is reached from the level-one callback after a
// return home, or from the end of a reset where an earlier run broke the lesson off.
void CommonUISystem::TeachSignIn() {
    // Saved at the end of the frame, so that a kill at any moment of the lesson finds it begun.
    CampKeys::SetBool(kSignInLessonBegunKey, true);
    SaveSet::Request(0);
    mainPanel->ShowOrHideLogInBtn(true);
    // Waiting panels, apart from the sign-in ones, move behind those already held, so earlier
    // requests keep their place. This comes before the lesson starts, so none of them can cover
    // it.
    Lists::AddRange(m_afterTheLesson, UIManager::Instance()->TakeWaitingBut(kSignInPanels));
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_FreshMan);
    // A waiting routine from an earlier call is replaced, so one routine alone hands the held
    // panels back.
    StopRoutine("AfterTheLesson");
    StartRoutine(QueueAfterTheLesson(), "AfterTheLesson");
}

// Waits for tutoring of any kind to stop, not just this lesson, so a lesson that follows directly
// keeps the panels back too.
Routine CommonUISystem::QueueAfterTheLesson() {
    while (UI_TutorManager::Instance()->IsTutoring())
        co_await Seconds(kLessonPollSeconds);
    // The list is emptied as it is taken, so a panel goes back to the queue once, in the order it
    // was held. The loop runs over the taken copy, so additions to the member meanwhile do not
    // disturb it.
    for (const UIManager::Record& record : std::exchange(m_afterTheLesson, {}))
        UIManager::Instance()->AddToWaitShowList(record);
}

// Offers the sign-in button once no guided play is left and the first level is won. The button
// shows at once, while its pip and network icon are corrected when the server time request
// answers.
void CommonUISystem::ResetLoginReward() {
    const bool offered = GuidePlayManager::IsNoPlay() && Hud::HasWonFirstLevel();
    mainPanel->ShowOrHideLogInBtn(offered);
    if (!offered)
        return;
    mainPanel->SetLogInRewardNetworkIcon();
    // The second callback refreshes the pip only if server time has really arrived, but sets the
    // network icon either way, so a failed request shows too.
    TimeSystem::TryExecuteWithServerTime(Bind(this, &CommonUISystem::RefreshDailyActivityPip), Bind(this, [this] {
                                             if (TimeSystem::IsGetServerSuccess())
                                                 RefreshDailyActivityPip();
                                             mainPanel->SetLogInRewardNetworkIcon();
                                         }));
}

// Holds what events and ordinary levels share. The two exit buttons are opposites: an event shows
// its own, and a level shows the common one.
void CommonUISystem::ResetAwayFromHome(bool inEvent) {
    mainPanel->btn_Level_Exit->SetActive(!inEvent);
    mainPanel->btn_EventLevel_Exit->SetActive(inEvent);
    // Has to follow the exit buttons: the lock takes its place from whether the level exit is
    // visible. In an event that exit is off, so x becomes -86.
    PlaceAwayScrollLock(*mainPanel);
    HideCycleGifts();
    mainPanel->ShowWonderLand(false);
    mainPanel->ShowLeagueEvent(false);
    UpdateChristmasParty();
    mainPanel->ShowOrHideEventRankIcon_InEvent(inEvent);
    mainPanel->ShowOrHideEventRankIcon_InHome(false);
    RefreshTimedEntries(false);
    mainPanel->ShowOrHideLogInBtn(false);
    mainPanel->ShowOrHideEventCountDownBtn(inEvent);
    mainPanel->ShowUserLayerIconContainer(false, false, false);
}

// Adds an event's rank, packs and colour bubble to the shared away state, and so must run after
// it.
void CommonUISystem::ResetForEvent() {
    ResetAwayFromHome(true);
    mainPanel->SetEventRank_Points_InEvent(Rank_Event::Instance()->GetEventRank());
    InLevel_UIEventHandler::Instance()->HideToWinInfoPanel();
    FlyADSystem::Instance()->RefreshEventData();
    // The action is empty: server time is asked for, and nothing in this reset waits on the
    // answer.
    TimeSystem::TryExecuteWithServerTime({});
    // The three remembered icon names are emptied before the packs are shown, so a new event does
    // not start with those of the last one.
    mainPanel->lastEventGachaIconPrefabname.clear();
    mainPanel->lastEventPackIconPrefabName.clear();
    mainPanel->lastEventPackIcon2PrefabName.clear();
    ShowEventShopPacks(true);
    mainPanel->ShowOrHideEventColorBubble(true);
    mainPanel->RefreshRightPipGrid();
}

// An ordinary level is the one area whose branch shows the to-win panel; the camp and events hide
// it.
void CommonUISystem::ResetForLevel() {
    mainPanel->SetLockBtnPos(true);
    ResetAwayFromHome(false);
    mainPanel->ShowNewPassBtn(false);
    mainPanel->ShowPuzzleBtn(false);
    ShowEventShopPacks(false);
    InLevel_UIEventHandler::Instance()->ShowToWinInfoPanel();
    FlyADSystem::Instance()->RefreshNormalLevelData();
}

// Events run by server time. With it known, they are set up now; without it, their entries are
// hidden and InitActivity starts when the time arrives.
void CommonUISystem::ResetTimedActivities(bool home) {
    if (TimeSystem::IsGetServerSuccess()) {
        const auto league = LeagueSystem::Instance();
        // Read before the league is initialised further down, so in the pass that first
        // initialises it the button stays hidden.
        const bool leagueOpen = league->PowerEnoughToOpenLeague() && league->isInitSystem;
        mainPanel->ShowOrHideLeagueBtn(leagueOpen);
        if (leagueOpen)
            mainPanel->ShowOrHideLeaguePip(league->CanShowLeaguePip(false));
        ResetMatchedEvents(home);
        ResetTreasureHunt(home);
        if (!league->isInitSystem)
            league->InitSystem();
        if (home)
            SevenDayTaskManager::Instance()->TryAutoOpenPanel();
    } else {
        // Passing false hides the shared entry even in the camp, and also keeps both events from
        // being initialised without server time.
        ResetMatchedEvents(false);
        mainPanel->ShowOrHideFindTreasureProgressBtn(false);
        mainPanel->ShowOrHideLeagueBtn(false);
        TimeSystem::TryExecuteWithServerTime(Bind(this, [this] { StartRoutine(InitActivity()); }));
    }
    ActivitySystem_PKLevel::Instance()->TryFinishJustWonPKLevel();
}

// The two events share one entry, and the versus event has the last word on it.
void CommonUISystem::ResetMatchedEvents(bool home) {
    // Both events need the camp and a win in this level. Each is initialised only if it has not
    // been already, so later resets do not repeat that.
    const bool offered = home && Hud::HasWon("Level_1_2");
    const auto competition = ActivitySystem_Competition::Instance();
    const auto versus = ActivitySystem_PKLevel::Instance();
    if (offered && !competition->InitSuccess())
        competition->InitSystem();
    if (offered && !versus->InitSuccess())
        versus->InitSystem();
    mainPanel->ShowOrHideActivityCompetition(offered && versus->OpenActivityNow());
    mainPanel->ShowOrHideCompetitionShop(false);
}

// Shows progress while the hunt is open. Otherwise its entry is hidden, the system is initialised
// if the camp may offer it, and its state is logged.
void CommonUISystem::ResetTreasureHunt(bool home) {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    const bool offered = home && Hud::HasWon("Level_1_2");
    const bool running = offered && hunt->OpenPointsActivity();
    mainPanel->ShowOrHideFindTreasureProgressBtn(running);
    if (running)
        return mainPanel->RefreshFindTreasureProgress();
    if (offered && !hunt->InitSuccess())
        hunt->InitSystem_Point();
    hunt->LogActivityOpenStateParam();
}

// Shows the daily tasks and teaches them once the seven-day tasks are completed and over. The
// lesson goes through the UI manager, so it may start later than this call.
void CommonUISystem::TryStartDailyTaskTutorial() {
    if (!SevenDayTaskManager::Instance()->Task_CompletedAndOver())
        return;
    mainPanel->ShowOrHideDailyTask(true);
    UIManager::Instance()->TryShowTipActionWithoutUI(
        false, Bind(this, [this] {
            // Tested when the action runs and not when it is handed over, since another lesson may
            // have started, or this one been finished, in between.
            if (Hud::IsTutoring() || !Hud::IsPending(TutorStep::Tip_DailyTask))
                return;
            mainPanel->GuideShowDailyTaskGridReposition();
            ZoAnalyticsHelper::FirebaseTrackEventOnlyOnce("step16_1_showtask");
            UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_DailyTask);
        }));
}

// Shows a friend's camp: the player's own HUD goes as a whole, and the friend panel is filled and
// resized before it appears. Going back to an area undoes this, as the area reset hides the friend
// panel and shows the main one.
void CommonUISystem::ResetMainPanel_ForFriendsCamp(const std::string& name, const std::string& avatorIcon,
                                                   int starCount, int powerCount, int score) {
    UIManager::Instance()->QuitBgBlur();
    SetActive(mainPanel, false);
    isInLevelCompletedPanel = false;
    // Called directly, without the delays an area reset may use.
    uiPanel_loadPanel->HideLoadTransition();
    UI_Restore->HideRestoreButton();
    friendPanel->SetPanelForFriends(name, avatorIcon, starCount, powerCount, score);
    friendPanel->ResizeFriendsPanel();
    friendPanel->Object()->SetActive(true);
}

// Takes the entries off one by one and leaves the main panel's own object on, so other parts of it
// can still show. The next area reset decides again what is visible.
void CommonUISystem::HideMainPanel_ForNoLevelWinUI() {
    if (!mainPanel)
        return;
    UIPanel_MainPanel& panel = *mainPanel;
    // Withdraws the permission as well as the icon. ResetWidgets works it out anew for the next
    // area.
    panel.CanShowNetIcon = false;
    panel.SetNetworkState(false, true);
    panel.ShowOrHideFindTreasureProgressBtn(false);
    panel.ShowUserLayerIconContainer(false, false, false);
    panel.ShowOrHideLeagueBtn(false);
    panel.HideLevelUberShopIcon();
    HUDButtonSpotManager::HideAll();

    std::vector hidden = {panel.kivo_profile,
                          panel.UberShopButton->Object(),
                          panel.ObjectInfoBar->Object(),
                          panel.battlePassContainer,
                          panel.ToWinGoalStar,
                          panel.ToWinPanel->Object(),
                          panel.friendBtn,
                          panel.collectCardBtn,
                          panel.settingBtn,
                          panel.DiscoveryHudButton->Object(),
                          panel.btn_Home_ChooseLevel,
                          panel.btn_Level_Exit,
                          panel.ScrollLockButton->Object(),
                          panel.ScrollLockButtonInEvent->Object(),
                          panel.Obj_DragonBookButton,
                          panel.Obj_AutoSortButton,
                          panel.Obj_Bar_Coins,
                          panel.Obj_Bar_Stone,
                          panel.Obj_Bar_Premium,
                          panel.Obj_ChalicesEnergy,
                          panel.go_Premium_button,
                          panel.Headline_threeCombineTF,
                          panel.GoalContainer->goalInfoPanel->Universal_Goals_InfoPanel};
    // The goal labels and buttons are lists held by the goal container, so they are appended whole
    // and their number may change without an edit here.
    Lists::AddRange(hidden, panel.GoalContainer->GoalStarNewLabels);
    Lists::AddRange(hidden, panel.GoalContainer->GoalButtons_Empty);
    Lists::AddRange(hidden, panel.GoalContainer->GoalButtons_Full);
    for (const auto& widget : hidden)
        SetActive(widget, false);
    GoalManager::HideTomeTip();
}
