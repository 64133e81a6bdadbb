/*
 * Keeps the HUD's entry buttons, countdowns and pips in step with the offers, passes and events
 * behind them. Each frame adds its time to three timers, and a full second or minute starts a pass
 * that asks the managers for their state and pushes the result to mainPanel. An entry is hidden by
 * being sent false on a later pass, so a step that is skipped leaves its entry as it last stood.
 * The pass made each second narrows by place: first steps for everywhere, then those for levels
 * and home, then those for home alone.
 */
#include "game/economy/offers/OfferTime.h"
#include "game/hud/controller/CommonUISystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/hud/controller/Hud.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/social/league/Component_Kivo_LeagueChest_Progress.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/mail/MailUtils.h"
#include "game/social/mail/QuestionnaireManager.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/tidying/VorivHelpPanelSystem.h"

namespace {

// The three powers are compared with >= against UIGlobal::GetHomeTumlinsPower(). At power 30 the
// cycle gifts (26) and the month card (29) pass their power check, while the task pass (48) still
// fails its own.
constexpr int kPowerForCycleGifts = 26;
constexpr int kPowerForMonthCard = 29;
constexpr int kPowerForTaskPass = 48;
// Both levels are indexes for the int overload of Hud::HasWon, not level IDs.
constexpr int kLevelForPasses = 2;
constexpr int kLevelForOffers = 7;
// Counted down by methods that TickSecond calls, so it is a number of passes and not a measured
// time.
constexpr int kSecondsBetweenClaims = 30;

// Negative once the moment has passed. Callers rely on that sign to hide an entry or fall back to
// another date, and UpdateMatchedEvent negates it to get the time since a search began.
TimeSpan TimeUntil(DateTime utc) {
    return utc - TimeSystem::ServerUtcNow();
}

// Shared by the new pass and puzzle buttons, so that both follow the same level, power and
// readiness checks.
bool IsTaskPassOffered() {
    return Hud::HasWon(kLevelForPasses) && UIGlobal::GetHomeTumlinsPower() >= kPowerForTaskPass &&
           Activity_TaskPass::Instance()->IsReady();
}

// The end of the tower event or of the live event; unknown without the server's time.
std::optional<DateTime> EventAreaEnd() {
    if (!TimeSystem::IsGetServerSuccess())
        return std::nullopt;
    // The tower comes first: inside one of its levels its own end date counts, even if a live
    // event is loaded as well.
    if (Hud::TowerLevel())
        return TumlinsTowerSystem::Instance()->eventEndDate.UtcDateTime();
    if (ZoEventManager::IsEventLoaded() && ZoEventManager::eventDefinition)
        return ZoEventManager::eventDefinition->eventEnd;
    return std::nullopt;
}

// False at exactly lastTaskFinishDateAdd5, so a new search may start from that moment on.
bool IsCoolingDown(const MatchedEventSystem& event) {
    return TimeSystem::ServerUtcNow() < event.lastTaskFinishDateAdd5;
}

// While this is false the callers skip the whole update, claims and searches included, and the
// panel keeps what it last showed.
bool IsScheduled(const MatchedEventSystem& event) {
    return TimeSystem::IsGetServerSuccess() && event.InitSuccess() && event.InOpenDate;
}

} // namespace

void CommonUISystem::Update() {
    // Runs every frame, whether or not the play state is loaded.
    OfferPackManager::Instance()->Tick(Time::Delta());
    oneSecondCountDownTimer += Time::Delta();
    if (oneSecondCountDownTimer >= 1) {
        // Subtracting 1 instead of clearing the timer keeps the remainder, so the ticks do not
        // drift: 0.98 + 0.05 gives 1.03, and 0.03 counts toward the next second. At most one tick
        // runs per frame; after a frame of 3 seconds the rest is worked off over the following
        // frames.
        oneSecondCountDownTimer -= 1;
        // A second that ends before loading is done is used up without a tick, so no burst of
        // overdue ticks follows the load.
        if (PlayState::IsLoaded()) {
            TickSecond();
            ++secondTicks;
        }
    }
    // The piles have their own timer because ShowPiles runs once a second, while LookOnForPiles
    // below runs every frame under the same condition.
    pilesCountDownTimer += Time::Delta();
    if (pilesCountDownTimer >= 1) {
        pilesCountDownTimer -= 1;
        if (PlayState::IsLoaded() && PlayState::InLevelOrHome())
            VorivHelpPanelSystem::Instance()->ShowPiles();
    }
    if (PlayState::IsLoaded() && PlayState::InLevelOrHome())
        VorivHelpPanelSystem::Instance()->LookOnForPiles();
    SixtySecondsCountDownTimer += Time::Delta();
    if (SixtySecondsCountDownTimer >= 60) {
        SixtySecondsCountDownTimer -= 60;
        // Needs no condition here, since the method tests the place itself; the two steps after it
        // do not share that test.
        UpdatePerSixtySecond_UserLayerTimer();
        if (PlayState::IsLoaded())
            RollOverDailyTasks();
        if (PlayState::InAnEventArea())
            mainPanel->RefreshEventColorBubblePip();
    }
}

// The questionnaire check sits behind the same two conditions as the icon container, so with the
// user layer pack switched off in the remote config neither is touched.
void CommonUISystem::UpdatePerSixtySecond_UserLayerTimer() {
    if (!PlayState::InAHomeArea() || !RemoteConfig::IsDisplayUserLayerPack())
        return;
    QuestionnaireManager::Instance()->CheckQuestionnaire();
    mainPanel->ShowUserLayerIconContainer(false, false, false);
}

// UpdateLeagueChestActivity and UpdateSuperPack stand above the home check on purpose of their
// logic: they test for home themselves, and their call from elsewhere is what removes the chest
// and hides the pack. Moved below the check, both would stay up after the player leaves home.
void CommonUISystem::TickSecond() {
    Rank_Event::Instance()->Tick(1);
    UpdatePerSecond_MainPanelIcon();
    UpdatePerSecond_CompetitionActivity();
    UpdatePerSecond_PKLevelActivity();
    ActivitySystem_FindTreasure::Instance()->TryUpdateData();
    UpdatePerSecond_FindTreasureActivity();
    UpdateLeagueChestActivity();
    UpdateSuperPack();
    SalesPackSystem::Instance()->UpdateRefreshShowList();
    if (PlayState::InLevelOrHome())
        UpdateEntries();
    if (!PlayState::InAHomeArea())
        return;
    MysteryBoxManager::Instance()->ShowOrHideBtn(false);
    if (const auto quests = DailyQuestManager::Current())
        quests->RefreshProgressMeter();
    if (const auto spawner = LevelRefreshManager::Instance())
        spawner->RefreshBoatProgressMeter();
    UpdateBattlePass();
}

// Runs in levels as well as at home. Entries whose condition includes the home area are sent false
// in a level, and that is what takes them off the HUD; limiting this method to home would leave
// them standing.
void CommonUISystem::UpdateEntries() {
    const bool home = PlayState::InAHomeArea();
    UpdateOfferEventPack();
    UpdateGiftPackPack();
    UpdateReturnedPack();
    UpdateRemoteGift();
    UpdateNewPass();
    UpdatePuzzle();
    // Must be set before UpdateCycleGift, which returns at once while the flag is false. With the
    // two lines swapped, the first pass would skip the cycle gifts.
    isUpdatedPuzzle = true;
    UpdateCycleGift();
    UpdateCrossPromotion();
    UpdateWonderLand();
    UpdateChristmasParty();
    UpdateVorivTwo();
    mainPanel->ShowCollectCard(home && CollectCardSystem_Tumlins::Instance()->CanShowIcon());
    mainPanel->ShowLevelPassBtn(home);
    UpdateTumlinPowerPass();
    mainPanel->ShowNewbieStepPackBtn(home);
    UPdateMatchPack();
    UpdateSevenDayTask();
    UpdatePerSecond_MonthCard();
    mainPanel->ShowRemotePushPack();
}

void CommonUISystem::UpdateOfferEventPack() {
    const auto offer = OfferPackManager::offerEventPackDefinition;
    // The definition is tested for null before its theme is read. An offer with a theme other than
    // these two keeps the button hidden even while the event offer is open.
    const bool open = OfferPackManager::isOpenEventOffer && OfferPackManager::offerEventPack && offer &&
                      (offer->theme == OfferPackManager::xmasStr || offer->theme == OfferPackManager::defaultStr);
    mainPanel->ShowOfferEventPack(open && Hud::HasWon(kLevelForOffers) && TimeSystem::IsGetServerSuccess());
}

// Works in stages over several passes: the first one at home calls Info(), later ones wait while
// the request is made but not successful, and only then is the button set. In a level or during
// the wait the panel is not told anything, so the button keeps its last state.
void CommonUISystem::UpdateGiftPackPack() {
    const auto packs = GiftPackManager::Instance();
    if (!PlayState::InAHomeArea() || (packs->isInfoed && !packs->isInfoSuccess))
        return;
    if (!packs->isInfoed)
        return packs->Info();
    // The flag is cleared before CheckPopup(), so each time it is raised leads to one popup check,
    // although this method runs every second.
    if (packs->isCloseByLevelData_7 && Hud::HasWon(kLevelForOffers)) {
        packs->isCloseByLevelData_7 = false;
        packs->CheckPopup();
    }
    const bool open = packs->isOpeningPack();
    // The end time is read only for an open pack. It is measured against the client's UTC clock,
    // not through TimeUntil and the server's.
    mainPanel->ShowGiftPack(open,
                            open ? Hud::TwoUnits(packs->giftPack.endTime - TimeSystem::ClientDateTimeUtcNow()) : "");
}

void CommonUISystem::UpdateReturnedPack() {
    const auto event = EventReturnedPlayerManager::Instance();
    // Both the end time and the label hang on this value: when it is false the text is empty and
    // GetEndTime() is not called.
    const bool open = PlayState::InAHomeArea() && event->isOpen() && event->shouldShowGiftPannel();
    mainPanel->ShowReturnedGiftPack(open, open ? Hud::TwoUnits(TimeUntil(event->GetEndTime())) : "");
}

void CommonUISystem::UpdateRemoteGift() {
    const bool home = PlayState::InAHomeArea();
    mainPanel->SetNewComerGiftBtn(home && NewComerGiftManager::Instance()->ChickOpen());
    // Besides being open, this gift waits until the Tip_NewBieEventTutor step is no longer
    // reported by Hud::IsPending.
    mainPanel->SetThreeInOneGiftBtn(home && ThreeInOneGiftManager::Instance()->ChickOpen() &&
                                    !Hud::IsPending(TutorStep::Tip_NewBieEventTutor));
    mainPanel->RefreshThreeInOneGiftBtn();
    mainPanel->SetThreeForTwoGiftBtn(home && ThreeForTwoGiftManager::Instance()->ChickOpen());
    mainPanel->RefreshThreeForTwoGiftBtn();
    UpdateSalesPack();
    mainPanel->SetPiggyGiftBtn(home && SavingPotManager::Instance()->IsOpenSavingPot());
    mainPanel->RefreshPiggyGiftBtn();
}

void CommonUISystem::UpdateSalesPack() {
    // Without a list the icon animation and the month card pip are skipped too, not just the
    // buttons.
    if (!salesPackList)
        return;
    for (const auto& button : *salesPackList)
        button->RefreshState();
    StartRoutine(TryShowIconAnim());
    mainPanel->RefreshMonthCardPip();
}

void CommonUISystem::UpdateNewPass() {
    const bool offered = IsTaskPassOffered();
    const bool hasBanner = NewPassManager::Instance()->isDownLoadBannerSprite;
    // Info() is called again each second until the banner flag is set. hasBanner was read before
    // the call, so the button appears on the next pass at the earliest, even if Info() sets the
    // flag at once.
    if (offered && !hasBanner)
        NewPassManager::Instance()->Info();
    mainPanel->ShowNewPassBtn(offered && hasBanner);
}

void CommonUISystem::UpdatePuzzle() {
    const auto pass = NewPassManager::Instance();
    // Both sprites must be there. This method requests neither: it relies on UpdateNewPass, which
    // runs just before it and calls Info() while the banner is missing.
    mainPanel->ShowPuzzleBtn(pass->isDownLoadBgSprite && pass->isDownLoadBannerSprite &&
                             Activity_Jigsaw::Instance()->IsReady() && IsTaskPassOffered());
}

void CommonUISystem::UpdateCycleGift() {
    if (!isUpdatedPuzzle)
        return;
    Log::Guard("cycle gifts", [this] {
        const auto config = CycleGiftConfig::Instance();
        // A false value does not end the method. It travels through has() into the three Show
        // calls below and hides their buttons, where an early return would leave them as they
        // were.
        const bool offered = Hud::HasWon(kLevelForPasses) && UIGlobal::GetHomeTumlinsPower() >= kPowerForCycleGifts &&
                             (PlayState::InAHomeArea() || PlayState::InAnEventArea()) && !config->isReadError;
        const auto has = [&](const CycleGiftActivity& gifts) {
            return offered && gifts.IsReady() && gifts.HasCycleGift();
        };
        mainPanel->ShowCycleGiftBtn(has(*Activity_CycleGift2::Instance()) && !config->isCycleGiftEmpty &&
                                    ZoEventManager::IsEventLoaded());
        mainPanel->ShowCycleGiftBtn_3(has(*Activity_CycleGift3::Instance()));
        mainPanel->ShowCycleGiftBtn_Special(has(*Activity_CycleGift_Special::Instance()) &&
                                            CollectCardSystem_Tumlins::Instance()->CanShowIcon());
    });
}

void CommonUISystem::UpdateCrossPromotion() {
    const auto promotion = Activity_CrossPromotion::Instance();
    mainPanel->ShowCrossPromotion(PlayState::InAHomeArea() && Hud::HasWon("Level_1_2") && promotion->IsReady() &&
                                  promotion->HasPromotion());
}

void CommonUISystem::UpdateWonderLand() {
    mainPanel->ShowWonderLand(WonderLandManager::Instance()->IsOpen() && PlayState::InAHomeArea());
    const auto league = LeagueSystem::Instance();
    // Either flag is enough, so the entry is up during the notice as well as during the event
    // itself. Without save data it stays hidden.
    mainPanel->ShowLeagueEvent(PlayState::InAHomeArea() && league->leagueEventSaveData &&
                               (league->isNoticeEvent || league->isOpenEvent));
}

void CommonUISystem::UpdateChristmasParty() {
    // A party that ends while the game runs leaves the HUD, and its panel closes, instead of standing at "0s".
    if (ChristmasPartyActivity::Instance()->CloseAtEnd())
        UIManager::Instance()->CloseUIPanel("Kivo/UIPanel_ChristmasParty");
    mainPanel->ShowChristmasParty(Hud::HasWon("Level_1_2") &&
                                  ChristmasPartyActivity::Instance()->openState == ChristmasPartyOpenState::Opening);
}

void CommonUISystem::UpdateVorivTwo() {
    // Refreshed first, so that IsOpen() answers for this second and not for the previous one.
    VorivTwoActivity::Instance()->RefreshActivityState();
    mainPanel->ShowVorivTwo(VorivTwoActivity::Instance()->IsOpen() && PlayState::InAHomeArea());
}

void CommonUISystem::UpdateTumlinPowerPass() {
    mainPanel->ShowTumlinPowerPassBtn(PlayState::InAHomeArea());
}

void CommonUISystem::UPdateMatchPack() {
    mainPanel->SetMatchPackBtn(PlayState::InAHomeArea() && TumlinsBookGiftPackSystem::Instance()->HasGift());
    if (PlayState::InAHomeArea())
        mainPanel->RefreshMatchPackTime();
}

void CommonUISystem::UpdateSevenDayTask() {
    const auto tasks = SevenDayTaskManager::Instance();
    // Runs before the open check and in levels too, while the steps after it depend on the player
    // being at home.
    tasks->SatisfyAction_NormalLand();
    const bool open = PlayState::InAHomeArea() && tasks->IsOpen();
    if (open)
        tasks->TryOpen();
    // Read before SetActive, because afterwards it would always equal open and the grid would
    // never be laid out again. Comparing the two limits that work to the passes on which the icon
    // appears or disappears.
    const bool wasShown = mainPanel->activity_SevenDayTask->IsActiveSelf();
    mainPanel->activity_SevenDayTask->SetActive(open);
    mainPanel->activity_SevenDayPack->SetActive(open && tasks->CanShowPackageIcon());
    if (wasShown != open)
        mainPanel->LeftBottomGridReposition();
    if (!open)
        return;
    mainPanel->lbl_Activity_SevenDayPack->SetText(Hud::TwoUnits(TimeUntil(DateTime::Today() + TimeSpan(23, 59, 59))));
    mainPanel->lbl_Activity_SevenDayTask->SetText(Hud::TwoUnits(TimeUntil(tasks->endTime)));
    mainPanel->activityPip_SevenDayTask->SetActive(tasks->Task_GetIconPipState());
    mainPanel->activityPipEffect_SevenDayTask->SetActive(tasks->Task_GetIconPipState());
    // Until the player has seen the panel once it opens by itself, once: not again while it is open or waiting, and
    // not over a lesson or tip that is on screen (such as the one announcing a live event): it follows once that ends.
    const Ref<UIManager> ui = UIManager::Instance();
    // The key is only read here, so as long as it is absent these conditions are tested again
    // every second. That is why a panel already open or waiting has to be ruled out explicitly.
    if (!MMUtils::HasKey(SevenDayTaskManager::Key_ShowedPanel) && !Hud::IsTutoring() &&
        !TomeTip::AnyTutorialShowing() && !ui->ContainesUI(SevenDayTaskManager::PanelKey_Task) &&
        !ui->IsWaitingToShow(SevenDayTaskManager::PanelKey_Task))
        Hud::ShowOrQueue(SevenDayTaskManager::PanelKey_Task, UIShowLayer::Popup);
}

// The auto-sort button shares the place and power checks but not IsAvailable(): at home with power
// 29 it is shown even when the month card is not available.
void CommonUISystem::UpdatePerSecond_MonthCard() {
    const bool offered = PlayState::InAHomeArea() && UIGlobal::GetHomeTumlinsPower() >= kPowerForMonthCard;
    mainPanel->SetMonthCardBtn(offered && DailyPassV2Manager::IsAvailable());
    mainPanel->Obj_AutoSortButton->SetActive(offered);
}

// An event area has its own countdown and takes none of the steps below. In an ordinary level only
// the shared steps run, and the event button is hidden, since the home branch that would update it
// is skipped.
void CommonUISystem::UpdatePerSecond_MainPanelIcon() {
    if (PlayState::InAnEventArea())
        return UpdateEventAreaCountdown();
    if (!PlayState::InLevelOrHome())
        return;
    const bool home = PlayState::InAHomeArea();
    mainPanel->ShowOrHideEventRankIcon_InHome(home && Rank_Event::Instance()->IsHaveEventRewardTime());
    if (RemoteConfig::IsDisplayUserLayerPack()) {
        const TimeSpan left = packEndTime - ZoDate::UtcNow();
        mainPanel->SetUserLayerCountDownLabel(Hud::ThreeUnits(left));
        if (left <= TimeSpan::Zero())
            mainPanel->ShowUserLayerIconContainer(false, false, false);
    }
    if (home) {
        RefreshTimedEntries(true);
        UpdateEventButton();
        if (MysteryBoxManager::Instance()->IsValid())
            MysteryBoxManager::Instance()->SetUpdate();
        CumulativeByDayManager::Instance()->SetUpdate();
        CumulativePaymentManager::Instance()->SetUpdate();
    } else {
        mainPanel->ShowOrHideEventBtn(false);
    }
    mainPanel->RefreshRightPipGrid();
}

void CommonUISystem::UpdateEventAreaCountdown() {
    std::optional<TimeSpan> left;
    const auto league = LeagueSystem::Instance();
    if (league->IsInLeagueEventLevel() && TimeSystem::IsGetServerSuccess()) {
        // Leaves before anything is written, so the clock and the shop packs keep what the last
        // pass gave them.
        if (!league->currentEventData || league->currentEventData->EndDate < TimeSystem::ServerDateTimeOffsetNow())
            return;
        left = league->currentEventData->EndDate - TimeSystem::ServerDateTimeOffsetNow();
    } else {
        if (const auto end = EventAreaEnd())
            left = TimeUntil(*end);
        mainPanel->SetEventRankCountDown_InEvent(left ? Hud::TwoUnits(*left) : "");
    }
    mainPanel->SetInEventCountDownClock(left ? Hud::TwoUnits(*left) : "???");
    // Exactly zero still counts as running; a negative or unknown time does not.
    const bool running = left && *left >= TimeSpan::Zero();
    ShowEventShopPacks(running);
    if (running) {
        const std::string countdown = Hud::ThreeUnits(*left);
        mainPanel->SetInEventPack_CountDownLabel(countdown);
        mainPanel->SetInEventPack2_CountDownLabel(countdown);
        mainPanel->SetInEventPack4_CountDownLabel(countdown);
    }
    mainPanel->RefreshRightPipGrid();
}

void CommonUISystem::UpdateEventButton() {
    const auto event = ZoEventManager::eventDefinition;
    // Without the server's time no countdown can be worked out, so even a loaded event is treated
    // like one that is merely announced.
    if (!ZoEventManager::IsEventLoaded() || !event || !TimeSystem::IsGetServerSuccess()) {
        const bool announced = ZoEventManager::CanFreshmanEventsShowIcon();
        mainPanel->ShowOrHideEventBtn(announced);
        if (announced)
            mainPanel->SetEventBtnCountDownLabel(ScriptLocalization::Get("Script/ComingSoon"));
        return;
    }
    const ZoEventState state = event->GetEventState();
    // Counts to the start before the event and to the end afterwards. With the start 3 hours away
    // and the end 51, the label begins at 3 hours; once the state leaves Countdown it continues
    // from 48.
    const TimeSpan left = TimeUntil(state == ZoEventState::Countdown ? event->eventStart : event->eventEnd);
    // The time is tested as well as the state, so the button goes as soon as the date has passed,
    // even if the state does not yet say Finished.
    mainPanel->ShowOrHideEventBtn(state != ZoEventState::Finished && left >= TimeSpan::Zero());
    if (state != ZoEventState::Countdown)
        return mainPanel->SetEventBtnCountDownLabel(Hud::TwoUnits(left));
    // Built once and kept, so the lookup and replacements are not repeated every second. The
    // placeholder is removed because the time goes on a line of its own, and the full-width colon
    // becomes a plain one. A change of language shows only after countDownStr has been emptied.
    if (countDownStr.empty())
        countDownStr = Text::Replace(
            Text::Replace(ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"), "{0}", ""), "：", ":");
    mainPanel->SetEventBtnCountDownLabel(countDownStr + "\n" + Hud::TwoUnits(left));
}

void CommonUISystem::UpdatePerSecond_CompetitionActivity() {
    MatchedEventSystem& event = *ActivitySystem_Competition::Instance();
    if (IsScheduled(event))
        mainPanel->ShowOrHideCompetitionShop(UpdateMatchedEvent(event));
}

void CommonUISystem::UpdatePerSecond_PKLevelActivity() {
    // Works on the same entry as the competition and has to come after it in TickSecond: a
    // competition that is not open hides the entry, and this update can then show it again for its
    // own race.
    MatchedEventSystem& event = *ActivitySystem_PKLevel::Instance();
    // On the day that one race ends the other's notice runs: the entry then opens the camp race, and tells of it.
    if (IsScheduled(event))
        UpdateMatchedEvent(event, !ActivitySystem_Competition::Instance()->OpenActivityNow());
}

// Without ownsEntry the event is still refreshed, searched for and claimed; only the panel is left
// alone. The result differs too: an owner returns false away from home, while a non-owner reports
// a running event wherever the player is.
bool CommonUISystem::UpdateMatchedEvent(MatchedEventSystem& event, bool ownsEntry) {
    event.RefreshActivity_ByDateTime();
    const bool inProgress = event.OpenActivityNow() && event.activityState == ActivityState::InProgress;
    // Does not depend on the place, so a search also starts from inside a level.
    // StartSearchMatch() is called each second for as long as the conditions hold.
    const bool searching =
        inProgress && event.matchState == ActivityMatchState::NoMatch && !IsCoolingDown(event) && event.IsActiveMatch;
    const bool shown =
        event.OpenActivityNow() && event.activityState != ActivityState::NoOpen && PlayState::InAHomeArea();
    // What remains at home once NoOpen, WarmUp and InProgress are ruled out.
    const bool results = shown && !inProgress && event.activityState != ActivityState::WarmUp;
    if (searching)
        event.StartSearchMatch();
    // The counter stands last, so it moves only while a reward is unclaimed. From 30 it reaches 0
    // on the 30th such call, which tries again. Both matched events count on this one field.
    if (results && !event.hasClaimedLeaderBoardRewared && --RetryClaimCompetitionRankingRewardCountDown <= 0) {
        RetryClaimCompetitionRankingRewardCountDown = kSecondsBetweenClaims;
        event.CloudFunction_ClaimReward();
    }
    if (!ownsEntry)
        return inProgress;
    mainPanel->ShowOrHideActivityCompetition(shown);
    // The search start lies in the past, so TimeUntil is negative: for a search begun 75 seconds
    // ago it gives -75, and the minus sign turns that into the 75 seconds shown.
    if (shown && searching)
        mainPanel->ShowOrHideSearchMatchContainer(true, " " + ScriptLocalization::Get("Script/Event_Scavenge_Match") +
                                                            ":  " +
                                                            Hud::ThreeUnits(-TimeUntil(event.startSearchDateTime)));
    else
        mainPanel->ShowOrHideSearchMatchContainer(false);
    if (!shown)
        return false;

    if (inProgress) {
        UpdateRunningMatch(event);
    } else if (event.activityState == ActivityState::WarmUp) {
        // If the start has passed while the state is still WarmUp, the label turns to the end:
        // started 10 minutes ago and ending in 50, it shows 50 minutes.
        const TimeSpan toStart = TimeUntil(event.activityDateTime.startDateTime);
        mainPanel->SetActivityCompetitionCountLabel(
            Hud::ThreeUnits(toStart > TimeSpan::Zero() ? toStart : TimeUntil(event.activityDateTime.endDateTime)));
    } else {
        mainPanel->SetActivityCompetitionCountLabel(ScriptLocalization::Get("Script/Event_end"));
    }
    return inProgress;
}

// Shows the match's time while one is running and falls back to the event's end when the match
// time is used up. A match state other than the two handled here leaves the label unchanged.
void CommonUISystem::UpdateRunningMatch(MatchedEventSystem& event) {
    const TimeSpan toEventEnd = TimeUntil(event.activityDateTime.endDateTime);
    if (event.matchState == ActivityMatchState::InProgress) {
        const TimeSpan toMatchEnd = TimeUntil(event.currentMatchTask.endTime);
        mainPanel->SetActivityCompetitionCountLabel(
            Hud::ThreeUnits(toMatchEnd > TimeSpan::Zero() ? toMatchEnd : toEventEnd));
    } else if (event.matchState == ActivityMatchState::NoMatch) {
        mainPanel->SetActivityCompetitionCountLabel(IsCoolingDown(event)
                                                        ? ScriptLocalization::Get("Script/Event_Scavenge_Cooldown")
                                                        : Hud::ThreeUnits(toEventEnd));
    }
}

void CommonUISystem::UpdatePerSecond_FindTreasureActivity() {
    const auto hunt = ActivitySystem_FindTreasure::Instance();
    if (!TimeSystem::IsGetServerSuccess() || !hunt->InitSuccess() || !hunt->InOpenData)
        return;
    // Has to come before activityState is read, or the result state would be noticed a pass late.
    hunt->RefreshActivity_ByDateTime();
    const bool over = hunt->activityState == ActivityState::ShowResult;
    if (over)
        mainPanel->ShowOrHideFindTreasureProgressBtn(false);
    mainPanel->RefreshScoreCountDown();
    // Set to 30, the counter lets 30 passes go by as it falls from 29 to 0; the next one takes it
    // to -1 and makes the claim.
    if (--findTreasureActivity_CountDown >= 0)
        return;
    findTreasureActivity_CountDown = kSecondsBetweenClaims;
    hunt->TryClaimLeaderBoard();
}

void CommonUISystem::UpdateLeagueChestActivity() {
    const auto league = LeagueSystem::Instance();
    const bool wanted = PlayState::InAHomeArea() && league->HasLeague() && league->HasWeeklyChestToCollect() &&
                        league->leagueWeeklyChestActivityState == LeagueWeeklyChestState::WaitForCollect;
    if (!wanted)
        return DestoryLeagueChest_Tip();
    // The exchange sets the flag and returns its old value, so the chest is built on the first
    // wanted pass and later passes stop here. Without it a new chest would be instantiated every
    // second.
    if (std::exchange(isHaveLeagueChestWorldkivo, true))
        return;
    LeagueChest_Progress = Templates::Instantiate("Kivo/InWorld/WorldUI_LeagueChest_Progress", Board::InWorldUIRoot());
    LeagueChest_Progress->GetComponent<Component_Kivo_LeagueChest_Progress>()->SetItemIcon("Salon_Box_1");
    LeagueChest_Progress->SetLocalScale(2 * Component_ProgressMeter::k_KivotoWorldProgressMeterScale);
    LeagueChest_Progress->SetLocalPosition({-20.73, 31.87});
    mainPanel->ShowOrHideLeaguePip(true);
}

void CommonUISystem::UpdateSuperPack() {
    const auto pack = PushPackSystem::Instance()->SuperThreeDayPack;
    const bool show = pack && pack->IsShowTime() && PlayState::InAHomeArea() && TimeSystem::IsGetServerSuccess() &&
                      GuidePlayManager::IsNoPlay() && Hud::HasWonFirstLevel();
    mainPanel->ShowSuperThreeDayPack(show, show && pack->IsCanReceive());
    // show is true only for a pack that is not null, which is what allows the pointer to be used
    // here without another test.
    if (show)
        mainPanel->UpdateSuperThreeDayTimeLable(OfferTime::Letters(TimeUntil(pack->GetShowEndTime()), 3));
}
