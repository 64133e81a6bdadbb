#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeStamp.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/AdjustEvents.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/board/Board.h"
#include "game/world/components/TapsLeft_Visualizer.h"
#include "game/world/definitions/GVUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/BoardTools.h"
#include "game/world/objects/DrawnObject.h"

namespace {

void AdvanceLifeOrbLesson(Ref<DrawnObject> tapped) {
    if (tapped->GetPrefabName() == UI_TutorManager::kLifeOrbPrefab &&
        UI_TutorManager::Instance()->IsRunning(TutorStep::SD_TapBall))
        UI_TutorManager::Instance()->GoNextTutor();
}

} // namespace

bool DrawnObject::HasTapsAvailable() const {
    return m_tapsLeft > 0 || Definition->InfiniteTaps;
}

bool DrawnObject::OnTapRequiresPayment() const {
    return !m_onTapCostPaid && Definition->TapBehavior && Definition->TapBehavior->HasOnTapGemCost() &&
           PlayState::InAHomeArea();
}

bool DrawnObject::WasUnlockedWithGems() const {
    return m_onTapCostPaid && Definition->TapBehavior && Definition->TapBehavior->HasOnTapGemCost() &&
           PlayState::InAHomeArea();
}

bool DrawnObject::WantsTapConfirmation() const {
    return Definition->ConfirmOnTap && PlayState::TapConfirmSettingOn;
}

void DrawnObject::Tapped() {
    if (!InTappableState())
        return;
    if (WantsTapConfirmation())
        ShowConfirmationPopup();
    else
        ConfirmedTap();
}

void DrawnObject::ShowConfirmationPopup() {
    OnTapConfirmationAsked.Raise(this);
}

void DrawnObject::ConfirmedTap() {
    TriggerTapBehavior();
    if (Definition->DragonBreakable && AvailableForGeneralUse())
        Monster::TrySendAttackerToTarget(this);
    TryRemoveTapArrow();
    UpdateEverTapped();
}

void DrawnObject::UpdateEverTapped() {
    if (!Definition->ShowTapArrowBeforeFirstTap || std::exchange(Definition->EverTapped, true))
        return;
    Lists::AddUnique(MatchObjectDefinition::TapArrow_EverTappedList, Definition->PrefabName);
    // The first tap of a kind is held, so that a start shows no arrow for the kind again; the tap may pay nothing (as
    // in the coin lesson), so the mark asks for its save itself.
    SaveSet::Request();
}

void DrawnObject::TriggerTapBehavior() {
    // An object that has paid out and is on its way must not pay again.
    const bool heldBackByTheCoinLesson = UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_TapCoin);
    if (Definition->TapBehavior && InTappableState() && !heldBackByTheCoinLesson) {
        if (HasTapsAvailable())
            m_tapToSendDragonTimeStamp = TimeStamp::Current();
        Definition->TapBehavior->ActivateTapBehavior(this);
    }
    // The coin lesson keeps the payout of the tap it asks for, and lets the coin go: left in hand, the player's next
    // tap on it would only put it down, against the note that says a tap puts it in the purse.
    if (heldBackByTheCoinLesson && m_selected)
        Deselect();
    if (!PlayState::InAHomeArea())
        return;
    if (--tutorNeedTapCount > 0 || !tutorTapAction) {
        AdvanceLifeOrbLesson(this);
        return;
    }
    std::exchange(tutorTapAction, {})();
    if (GetPrefabName() == UI_TutorManager::kEggNestPrefab && UI_TutorManager::GetTutorState(TutorStep::Tip_DragonBook))
        PlaySession::Current()->StartRoutine(CheckDragonBookTutor());
}

Routine DrawnObject::CheckDragonBookTutor() {
    constexpr size_t kEggsWorthALesson = 5;
    while (UI_TutorManager::Instance()->IsTutoring())
        co_await Seconds(0.2f);
    co_await Seconds(0.1f);
    if (UI_TutorManager::Instance()->IsTutoring())
        co_return;
    OnDragonBookEarned.Raise();
    if (Tools::GetDefAvailableObject(UI_TutorManager::kFirstEggPrefab, true, true).size() >= kEggsWorthALesson)
        UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_DragonBook);
    else
        UI_TutorManager::UpdateTutorState(TutorStep::Tip_DragonBook, false);
}

void DrawnObject::TryReplenishTap() {
    if (m_tapsLeft >= m_startingTaps)
        return;
    ++m_tapsLeft;
    if (m_tapVisualizer)
        m_tapVisualizer->TapAmountChanged();
    TryAddTapArrow(false);
    RefreshShrinkScaleFromTapOrHarvest();
}

void DrawnObject::DoubleTapped() {
    if (!WantsTapConfirmation()) {
        TriggerTapBehavior();
        const bool justActivated =
            m_tapToSendDragonTimeStamp &&
            -m_tapToSendDragonTimeStamp->SecondsLeft() <= k_secondsTimeoutAfterTapToActivateBeforeDoubleTapSendsDragon;
        if (!justActivated)
            Monster::TrySendDragonToInteractWithTarget_FromDoubleTap(this);
        if (const Ref<GuidePlayManager> guide = GuidePlayManager::Instance())
            guide->PlayAction("DoubleTap", this);
    }
    if (!PlayState::InAHomeArea())
        return;
    if (tutorDoubleTapAction)
        std::exchange(tutorDoubleTapAction, {})();
    else
        AdvanceLifeOrbLesson(this);
}

void DrawnObject::TapPaymentConfirmed() {
    if (m_onTapCostPaid)
        return;
    const std::string discountKey = "ReduceOpenChestCost_" + m_guidString;
    const int fullCost = Definition->TapBehavior->OnTapGemCost;
    // The discount that ads have earned is the camp's, in the save set, as the confirmation showed it.
    const int earned = CampKeys::GetInt(discountKey, 0, CampKeys::From::Preferences);
    const int cost = fullCost - Math::Clamp(earned, 0, fullCost);
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        ZoAnalyticsHelper::ia_analysis_action("ia_gems_lack");
        return;
    }
    // The gems and the paid tap are saved together at the end of the frame. The board stands below the economy's
    // `Spend`, and spends through the wallet's own.
    Currencies::Pay({.cost = cost, .spendType = EnumEconSpendType::UNLOCK}, [&] {
        CampKeys::DeleteKey(discountKey);
        m_onTapCostPaid = true;
        return true;
    });
    if (GVUtils::IsGemLockedChest(this))
        ZoAnalyticsHelper::SendChestEvent("unlock", PlayState::CurrentLevelID(), Definition, m_guid);
    Track::SpendGems(Track::k_SpendLocation_UnlockChest, cost);
    Track::SpendGems_UnlockChest(cost);
    AdjustEvents::OnChestOpenedWithGem();
    TryRemoveLock(true);
}

void DrawnObject::SetTutorTapAction(Action<> action, int needTapCount) {
    tutorTapAction = std::move(action);
    tutorNeedTapCount = needTapCount;
}

void DrawnObject::SetTutorDoubleTapAction(Action<> action) {
    tutorDoubleTapAction = std::move(action);
}
