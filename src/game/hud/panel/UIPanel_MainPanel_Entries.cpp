/*
 * Shows and hides the HUD's entries for offers, gifts, passes and events, and keeps their
 * countdowns, pips and pictures up to date. Most of them are switched through ShowGridEntry, which
 * tells whether the state really changed and marks the right-hand grid to be placed anew in
 * LateUpdate. Callers use that answer to do things once as an entry comes, such as opening its
 * panel or loading its picture, while countdowns are written again at each call that shows it. The
 * offer packs go through ShowPackEntry, which also hides the cycle gifts and has them shown
 * afresh.
 */
#include "game/hud/panel/UIPanel_MainPanel.h"

#include "game/core/assets/RemoteTextureSystem.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/gifts/CycleGiftSpecialEntry.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/ProgressPass.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/controller/IconEnterAnimateManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/animation/SmallAnimations.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/tidying/Organize_PropsManager.h"

namespace {

// For ends that are measured against the device's clock; CountDownByServer does the same against
// the server's. The end has to be in UTC, as both clocks are, and an entry must keep to one of the
// two, or its countdown would jump by the difference between them.
void CountDownByDevice(Ref<Label> label, DateTime end) {
    label->SetText(Hud::TwoUnits(end - TimeSystem::ClientDateTimeUtcNow()));
}

void CountDownByServer(Ref<Label> label, DateTime end) {
    label->SetText(Hud::TwoUnits(end - TimeSystem::ServerUtcNow()));
}

// Called once a second, it shakes the icon every ten.
void Nudge(Ref<SceneObject> icon) {
    CustomTween::Instance()->ShakeAnimation(icon, 10);
}

void RefreshCycleGift(const CycleGiftActivity& gifts, bool justShown, Ref<SceneObject> pip, Ref<SceneObject> icon,
                      Ref<Label> label) {
    // The pip is lit just as the entry comes, and for these two card types alone. Nothing here
    // puts it out, and later calls while the entry stays up do not light it again.
    if (justShown) {
        const std::string type = gifts.CurrentCardType();
        if (type == "ad" || type == "free")
            pip->SetActive(true);
    }
    Nudge(icon);
    CountDownByServer(label, gifts.EndDate().UtcDateTime());
}

void ShowBoost(Ref<SceneObject> container, Ref<Label> label, bool show, const std::string& countdown) {
    container->SetActive(show);
    // A hidden boost keeps its old text, which is replaced before it can be seen again.
    if (show)
        label->SetText(countdown);
}

} // namespace

// Returns true when the entry was really switched, so a caller can repeat the same request every
// second and still do its first-show work once. It compares the entry's own flag, so a hidden
// parent does not count as a change.
bool UIPanel_MainPanel::ShowGridEntry(Ref<SceneObject> entry, bool show) {
    if (entry->IsActiveSelf() == show)
        return false;
    entry->SetActive(show);
    // This sets a flag and no more: several entries switched in one frame cost a single placement,
    // made in LateUpdate.
    RefreshRightPipGrid();
    return true;
}

// A pack that comes or goes has the cycle gifts placed anew. Those go through ShowGridEntry and
// not through here, so the refresh does not set off another.
bool UIPanel_MainPanel::ShowPackEntry(Ref<SceneObject> entry, bool show) {
    const bool changed = ShowGridEntry(entry, show);
    if (changed)
        RefreshCycleGiftIconPos();
    return changed;
}

void UIPanel_MainPanel::ShowNewPassBtn(bool show) {
    if (ShowGridEntry(NewPassIcon, show) && show)
        Organize_PropsManager::Instance()->ReInfo();
    // Without a current pass the entry still shows, with its pip and countdown left as they were.
    const auto info = Activity_TaskPass::Instance()->GetCurrentInfo();
    if (!show || !info)
        return;
    // Lit for a reward of the pass as well as for a finished task, whichever waits to be claimed.
    NewPassIconPip->SetActive(info->HasPassCanClaim() || info->HasTaskCanClaim());
    Nudge(NewPassShakeTran);
    CountDownByDevice(NewPassSecondsLeft, info->EndDate.UtcDateTime());
}

void UIPanel_MainPanel::ShowPuzzleBtn(bool show) {
    // The pip is worked out as the entry comes; the calls that follow renew the shake and the
    // countdown, and leave the pip to UpdatePuzzlePip.
    if (ShowGridEntry(PuzzleIcon, show) && show)
        UpdatePuzzlePip();
    if (!show)
        return;
    Nudge(PuzzleShakeTran);
    if (const auto info = Activity_Jigsaw::Instance()->GetCurrentInfo())
        CountDownByDevice(PuzzleSecondsLeft, info->endDate.UtcDateTime());
}

void UIPanel_MainPanel::UpdatePuzzlePip() {
    if (!Activity_Jigsaw::Instance()->IsReady())
        return;
    const Shared<JigsawInfo> info = Activity_Jigsaw::Instance()->GetCurrentInfo();
    if (!info)
        return;
    const int pieces = int(info->unlockJigsaw.size());
    int earned = 0;
    // Counts the rewards whose number of pieces has been reached. Stopping at the first one out of
    // reach relies on the keys coming in ascending order: with keys 3, 6 and 9 and 7 pieces, 3 and
    // 6 count, 9 ends the loop, and earned is 2.
    for (const int needed : info->rewards->Keys()) {
        if (needed > pieces)
            break;
        ++earned;
    }
    // Lit while pieces are still to be unlocked, and after that while a reward is unclaimed: with
    // every piece unlocked, 3 earned and 2 claimed keep it lit, and the third claim puts it out.
    PuzzleIconPip->SetActive(pieces < info->jigsawCount || int(info->claimedRewards.size()) < earned);
}

void UIPanel_MainPanel::ShowCycleGiftBtn(bool show, bool) {
    // Holds back showing alone. Hiding must still get through while the lesson is pending, as
    // RefreshCycleGiftIconPos hides all three gifts first.
    if (show && Hud::IsPending(TutorStep::Tip_NewBieEventTutor))
        return;
    const bool changed = ShowGridEntry(activity_CycleGift, show);
    if (!show)
        return;
    if (changed)
        CycleGiftConfig::Instance()->TryAutoOpen();
    RefreshCycleGift(*Activity_CycleGift2::Instance(), changed, activityPip_CycleGift, cycleGiftShakeTran,
                     lbl_Activity_CycleGift);
}

// Unlike the other two cycle gifts, this one does not try to open anything by itself as it comes.
void UIPanel_MainPanel::ShowCycleGiftBtn_3(bool show, bool) {
    const bool changed = ShowGridEntry(activity_CycleGift_2, show);
    if (show)
        RefreshCycleGift(*Activity_CycleGift3::Instance(), changed, activityPip_CycleGift_2, cycleGiftShakeTran_2,
                         lbl_Activity_CycleGift_2);
}

void UIPanel_MainPanel::ShowCycleGiftBtn_Special(bool show) {
    const bool changed = ShowGridEntry(activity_CycleGift_Special, show);
    if (!show)
        return;
    // Done on the change alone, since this method also runs for each renewal of the countdown and
    // would otherwise try to open again each time.
    if (changed)
        CycleGiftSpecialEntry::Instance()->TryAutoOpen();
    RefreshCycleGift(*Activity_CycleGift_Special::Instance(), changed, activityPip_CycleGift_Special,
                     cycleGiftShakeTran_Special, lbl_Activity_CycleGift_Special);
}

// Hiding all three before the update is what makes a gift that is shown again count as just come,
// so its ShowGridEntry reports a change. Without it, a gift that was already up would keep its
// state and skip its first-show steps.
void UIPanel_MainPanel::RefreshCycleGiftIconPos() {
    ShowCycleGiftBtn(false);
    ShowCycleGiftBtn_3(false);
    ShowCycleGiftBtn_Special(false);
    CommonUISystem::Instance()->UpdateCycleGift();
}

// Placing the cycle gifts anew runs their first-show actions again, opening included, so only the entry's coming
// does it.
void UIPanel_MainPanel::ShowCrossPromotion(bool show) {
    const bool changed = ShowGridEntry(CrossPromotionIcon, show);
    if (!show)
        return;
    const auto promotion = Activity_CrossPromotion::Instance();
    if (changed)
        RefreshCycleGiftIconPos();
    // The order of the test matters: the flag is set only when the entry has just come, and from
    // then on the picture is not asked for again, however often the entry goes and returns.
    if (changed && !std::exchange(hasLoadUISprite, true))
        RemoteTextureSystem::LoadTextureAsync(promotion->GetCrossPromoteIconUrl(promotion->PackageID),
                                              [sprite = CrossPromotionUISprite](Picture icon) {
                                                  // The picture arrives later, when the sprite may be
                                                  // gone, so the callback holds its own reference and
                                                  // tests it.
                                                  if (sprite)
                                                      sprite->picture = icon;
                                              });
    CountDownByDevice(CrossPromotionSecondsLeft, promotion->EndDate.UtcDateTime());
}

// The text is written first, and also when hiding, so that the pack never comes up with an old
// countdown.
void UIPanel_MainPanel::ShowGiftPack(bool show, const std::string& label) {
    newYearPackIconSecondsLeft->SetText(label);
    ShowPackEntry(giftPackIcon, show);
}

void UIPanel_MainPanel::ShowReturnedGiftPack(bool show, const std::string& label) {
    returnedPackIconSecondsLeft->SetText(label);
    ShowPackEntry(returnedPackIcon, show);
}

// The pip is set apart from the entry, even while the entry is hidden. The countdown comes
// separately, through UpdateSuperThreeDayTimeLable.
void UIPanel_MainPanel::ShowSuperThreeDayPack(bool show, bool pipShow) {
    superThreeDay_pip->SetActive(pipShow);
    ShowPackEntry(superThreeDayIcon, show);
}

void UIPanel_MainPanel::UpdateSuperThreeDayTimeLable(const std::string& content) {
    superThreeDaySecondsLeft->SetText(content);
}

void UIPanel_MainPanel::ShowOfferEventPack(bool show) {
    ShowPackEntry(offerEventPackIcon, show);
    // The definition is read only while the pack shows, so it must be set before anyone asks for
    // that.
    if (show)
        CountDownByDevice(offerEventPackSecondsLeft, OfferPackManager::offerEventPackDefinition->endDate);
}

void UIPanel_MainPanel::ShowLevelPassBtn(bool show) {
    // An entry that already shows is not checked again, so it stays until a call with false. One
    // that was asked for but is not open yet stays hidden, so each later call with true gets past
    // this line and checks again.
    if (show == levelPassBtn->IsActiveSelf())
        return;
    const auto pass = LevelPassManager::Instance();
    const int unlock = pass->UnlockLv();
    // An unlock level of 0 or less keeps the pass closed. Otherwise both the level data and the
    // player must have reached it: at an unlock level of 12, a player at 11 does not see the
    // entry, and one at 12 does if MaxLevelIndex is at least 12.
    const bool open = !pass->isHaveError && unlock > 0 && LevelDataManager::MaxLevelIndex >= unlock &&
                      LevelManager::Instance()->maxUnlockLevelIndex >= unlock && !pass->IsAllClaimed();
    ShowGridEntry(levelPassBtn, show && open);
    // Reached only as the entry comes, because of the early return above, so the entrance is not
    // started again by later calls.
    if (show && open)
        StartRoutine(PlayEntrance(levelPassBtn, IconEnterAnimateManager::SaveKey_Icon_LevelPass,
                                  Hud::Panel("Kivo/UIPanel_LevelPass", UIShowLayer::Popup)));
}

void UIPanel_MainPanel::ShowTumlinPowerPassBtn(bool show) {
    if (show == tumlinPowerPassBtn->IsActiveSelf())
        return;
    const auto pass = TumlinPowerPassManager::Instance();
    // The same gate as for the level pass, with the power of the home Tumlins in place of the
    // level.
    const bool open = !pass->isHaveError && pass->UnlockPower() > 0 &&
                      UIGlobal::GetHomeTumlinsPower() >= pass->UnlockPower() && !pass->IsAllClaimed();
    ShowGridEntry(tumlinPowerPassBtn, show && open);
    if (show && open)
        pass->TryOpenGift();
}

void UIPanel_MainPanel::ShowNewbieStepPackBtn(bool show) {
    const bool open = show && NewbieStepPackManager::Instance()->isOpen();
    ShowGridEntry(newbieStepPackBtn, open);
    // Called each time while the pack is open, not just as it comes, so TryOpenGift is asked again
    // and again.
    if (open)
        NewbieStepPackManager::Instance()->TryOpenGift();
}

// The push packs' entry stands at the top right under the settings, and comes and goes with them: a new player's
// first lessons keep both away, so that neither the entry nor the panel that it opens by itself comes between the
// player and the lessons. The entry may come as a patch of fog opens: the panel then waits until the player has seen
// the new land, and whatever lesson or tip follows, for a moment. Between two lessons of the camp's road nothing is on
// screen, yet the next is on its way: the panel waits for the last of them, "Nap time", which sends the player to the
// levels.
void UIPanel_MainPanel::ShowRemotePushPack() {
    constexpr float kSecondsToLookAtWhatWasShown = 1.5f;
    const bool show = settingBtn->IsActiveSelf() && RemotePushPackManager::Instance()->NeedShowIcon();
    // The wish for the panel changes only with the entry: its coming sets the wish, and its going
    // drops one that was not yet met.
    if (ShowGridEntry(remotePushPackBtn, show))
        m_pushPackPanelWanted = show;
    if (Hud::IsShowingSomething() || Hud::IsPending(TutorStep::Tip_HomeLevelGoal) ||
        Hud::IsPending(TutorStep::Tip_AllAsleep)) {
        // Renewed at each call that finds something on screen or a lesson pending, so the wait
        // counts from the last of them. Unscaled time keeps it the same when the game is slowed or
        // paused.
        m_lastSawSomethingShown = Time::UnscaledNow();
        return;
    }
    // Seen last at 20.0 seconds, the panel still waits at 21.0 and may open from 21.5. If nothing
    // was ever seen, there is no wait.
    const bool looked =
        !m_lastSawSomethingShown || Time::UnscaledNow() - *m_lastSawSomethingShown >= kSecondsToLookAtWhatWasShown;
    // The exchange stands last so that the wish is used up only when the panel may really be
    // tried; placed earlier, a call during the wait would lose it.
    if (show && looked && std::exchange(m_pushPackPanelWanted, false))
        RemotePushPackManager::Instance()->TryShowPanel();
}

void UIPanel_MainPanel::SetMatchPackBtn(bool show) {
    const auto packs = TumlinsBookGiftPackSystem::Instance();
    // Asking for the entry is not enough: without a pack to show, the same call hides it.
    show = show && packs->CanShowPack();
    if (ShowGridEntry(matchPackBtn, show) && show)
        matchPackDrawnObject->Show(packs->Save_prefabName());
}

void UIPanel_MainPanel::RefreshMatchPackTime() {
    const auto packs = TumlinsBookGiftPackSystem::Instance();
    // This can hide the entry but never shows it; that is left to SetMatchPackBtn. Once the end
    // has passed while the pack may still show, the label keeps its last text instead of counting
    // below zero.
    if (!packs->CanShowPack())
        ShowGridEntry(matchPackBtn, false);
    else if (const DateTime end = packs->Save_EndTime().UtcDateTime(); end > TimeSystem::ServerUtcNow())
        CountDownByServer(matchPackLeftTime, end);
}

void UIPanel_MainPanel::SetMonthCardBtn(bool show) {
    if (!ShowGridEntry(monthCardBtn, show))
        return;
    // Runs when the entry goes as well as when it comes; the entrance below is for its coming
    // alone.
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
    if (show)
        StartRoutine(PlayEntrance(monthCardBtn, IconEnterAnimateManager::SaveKey_Icon_MonthlyCard,
                                  MakeShared<UIPanelData_CollectedGems>(true)));
}

// Plays an entry's entrance and then brings up its panel. The arguments are taken by value because
// the routine goes on after its caller has returned, and references to the caller's strings would
// no longer hold. The entry needs at least one child, whose first is the icon handed to the
// animation.
Routine UIPanel_MainPanel::PlayEntrance(Ref<SceneObject> entry, std::string saveKey,
                                        Shared<UIPanelDataBase> panelToOpen) {
    // When the entrance is not needed, the panel is not opened from here either.
    if (!IconEnterAnimateManager::Instance()->NeedShowIconEnterAnimate(saveKey))
        co_return;
    co_await Seconds(0.5f);
    IconEnterAnimateManager::Instance()->ShowIconEnterAnimate(saveKey, entry->Child(0), entry, [panelToOpen] {
        const auto panels = UIManager::Instance();
        // Asked when the animation calls back, not when it starts, as another panel may have
        // opened meanwhile. The new one then joins the waiting list instead of covering it.
        if (panels->HasUIShow())
            panels->AddLastWaitShowList(panelToOpen);
        else
            panels->ShowUI(panelToOpen);
    });
}

void UIPanel_MainPanel::RefreshMonthCardPip() {
    bool isWaiting = false;
    // The waiting flag is needed for the call but not looked at: here the pip follows the answer
    // directly, unlike in RefreshSalesBtn.
    if (monthCardBtn->IsActiveSelf())
        monthCardPip->SetActive(SalesPackSystem::Instance()->isNeedMonthCardPip(isWaiting));
}

void UIPanel_MainPanel::RefreshSalesBtn() {
    const auto sales = SalesPackSystem::Instance();
    ShowGridEntry(btn_SalesPackIntegration, sales->CanShowMainPanelIcon());
    if (!btn_SalesPackIntegration->IsActiveSelf())
        return;
    bool isWaiting = false;
    // Both are asked every time: asking for the increment pip also moves the progressive offer past a slot that was
    // just sold out, so that the next sales button sells the following slot.
    const bool monthCard = sales->isNeedMonthCardPip(isWaiting);
    const bool increment = sales->isNeedIncrementPip();
    const bool due = monthCard || increment;
    // The pip goes on when something is due and off when nothing is due and nothing is waited for.
    // When nothing is due but an answer is still awaited, it stays as it was, so that it does not
    // flicker.
    if (due || !isWaiting)
        SalesPackPip->SetActive(due);
}

// Renews the time of an entry that already shows; whether it shows is not decided here. The two
// refreshes that follow work the same way.
void UIPanel_MainPanel::RefreshThreeForTwoGiftBtn() {
    if (threeForTwoGiftBtn->IsActiveSelf())
        CountDownByServer(t_threeForTwoGiftTime, ThreeForTwoGiftManager::Instance()->time_End.UtcDateTime());
}

void UIPanel_MainPanel::RefreshThreeInOneGiftBtn() {
    if (threeInOneGiftBtn->IsActiveSelf())
        CountDownByServer(t_threeInOneGiftTime, ThreeInOneGiftManager::Instance()->time_End.UtcDateTime());
}

void UIPanel_MainPanel::RefreshPiggyGiftBtn() {
    // The manager gives the time left rather than an end, so neither clock is subtracted here.
    if (piggyGiftBtn->IsActiveSelf())
        t_piggyGiftTime->SetText(Hud::TwoUnits(SavingPotManager::Instance()->GetLeftTime()));
}

void UIPanel_MainPanel::ShowWonderLand(bool show) {
    // The panel is tried once as the entry comes, while the countdown below is renewed by every
    // call that shows it.
    if (ShowGridEntry(WonderlandContainer, show) && show)
        WonderLandManager::Instance()->TryShowUIPanel();
    if (show)
        CountDownByServer(wonderlandSecondsLeft, WonderLandManager::Instance()->EndDate.UtcDateTime());
}

void UIPanel_MainPanel::ShowLeagueEvent(bool show) {
    ShowGridEntry(LeagueEventContainer, show);
    const auto league = LeagueSystem::Instance();
    const auto info = league->leagueActivityTimeInfo;
    // Counts to the end while the event is open and to its start before that. Without time info
    // the label keeps its text.
    if (show && info)
        CountDownByServer(leagueEventSecondsLeft,
                          (league->isOpenEvent ? info->EndDate : info->StartDate).UtcDateTime());
}

void UIPanel_MainPanel::ShowVorivTwo(bool show) {
    // Switched directly, so this entry's coming and going does not ask for the right-hand grid to
    // be placed anew.
    VorivTwoContainer->SetActive(show);
    const auto part = VorivTwoActivity::Instance()->activityPart1;
    if (show && part && part->TaskData) {
        const auto& progress = *part->TaskData;
        // A start still ahead on the server's clock is counted down to first; once it is reached,
        // the same label turns to the end.
        CountDownByServer(
            lbl_VorivTwo,
            (progress.startTime > TimeSystem::ServerUtcNow() ? progress.startTime : progress.endTime).UtcDateTime());
    }
}

void UIPanel_MainPanel::ShowChristmasParty(bool show) {
    const bool changed = ShowGridEntry(ChristmasPartyContainer, show);
    if (!show)
        return;
    const auto party = ChristmasPartyActivity::Instance();
    CountDownByServer(ChristmasPartySecondsLeft, party->data_endDate.UtcDateTime());
    ChristmasPartyPip->SetActive(party->CanShowTip());
    // The look is chosen only as the entry comes. Each picture has its own proportions, so its
    // size is set with it; for other events the sprite stays as it is.
    if (changed && party->event_id == "ChineseNewYear_Goals") {
        ChristmasPartySprite->picture = "Festivalicon2";
        ChristmasPartySprite->SetSize({110, 110});
    } else if (changed && party->event_id == "FamilyDay_Goals") {
        ChristmasPartySprite->picture = "Valentinedecorateicon";
        ChristmasPartySprite->SetSize({112, 102});
        ChristmasPartyBtnSprites->SetActive(true);
    }
}

void UIPanel_MainPanel::SetTumlinInfinityEnergy(bool isShow, float sliderValue, const std::string& countDownStr) {
    ShowBoost(tumlinInfinityEnergyContainer, tumlinInfinityCountDown, isShow, countDownStr);
    // The slider is set even while the boost is hidden, so it already stands right when the boost
    // shows.
    tumlinInfinityEnergySlider->SetValue(sliderValue);
}

void UIPanel_MainPanel::SetLimitOrganize(bool isShow, const std::string& countDownStr) {
    ShowBoost(limitOrganizeContainer, limitOrganizeCountDown, isShow, countDownStr);
}

void UIPanel_MainPanel::SetLimitVoriv(bool isShow, const std::string& countDownStr) {
    ShowBoost(limitVorivContainer, limitVorivCountDown, isShow, countDownStr);
}
