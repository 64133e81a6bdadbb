/*
 * Manages the player's single classic pass, held in s_instance and null while there is none. A
 * purchase, a remote credit or a loaded save creates or changes it, and the static methods forward
 * to the day counting of DailyGemPass. Purchases and loads also set the month card's end time in
 * SalesPackSystem.
 */
#include "game/economy/gifts/DailyPass.h"

#include "game/core/services/ZoUtils.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/ui/framework/UIManager.h"

namespace {

constexpr int kMonthDays = 30;
constexpr int kMostDays = 60;

DateTime MonthEnd(DateTime creation) {
    // The time of day is dropped before adding: a pass created on 5 March at 18:00 ends on 4 April
    // at 00:00.
    return creation.Date().AddDays(kMonthDays);
}

} // namespace

bool DailyPass::HasGemsToCollectToday() {
    // The DailyGemPass qualifier is required: without it the name finds this static method, which
    // would call itself without end. The other forwarding methods here need it for the same
    // reason.
    return s_instance && s_instance->DailyGemPass::HasGemsToCollectToday();
}

void DailyPass::NewDailyPassPurchased(const Shared<PremiumCurrencyPackDefinition>& def) {
    if (s_instance && s_instance->DaysLeftToCollect > 0) {
        // A second pass bought while one runs lengthens it, so that the purchase is not lost.
        Log::Warning("New Daily Pass purchased while there is an existing one still. This should not be possible.");
        // Both counters grow alike, so DaysMissed stays the same: 30 started, 10 collected and 20
        // left become 60, 10 and 50, with 0 missed either way.
        s_instance->TotalDaysStartedWith += def->SubscriptionDays;
        s_instance->DaysLeftToCollect += def->SubscriptionDays;
    } else {
        // A product that is no subscription is only logged; the pass is still made from its days.
        // This branch also replaces a pass that has run out.
        if (!def->IsSubscription())
            Log::Warning("Trying to init a Daily Pass with a PremiumCurrencyDef that isn't a subscription.");
        s_instance = MakeShared<DailyPass>(def);
    }
    const auto sales = SalesPackSystem::Instance();
    sales->monthLeftTime = MonthEnd(s_instance->CreationTime);
    sales->isRefresh30daysCard = false;
    // With the sales panel closed, the collected gems panel opens instead and the event is not
    // raised.
    if (Ref<Oxa::UI::UIBase> panel; !UIManager::Instance()->TryGetUI(SalesPackSystem::PanelKey, panel)) {
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_CollectedGems>(false), UIShowLayer::Popup,
                                           ShowUIType::RefreshSame);
        return;
    }
    OnBoughtWhileShown.Raise(def);
}

void DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems() {
    if (s_instance)
        s_instance->DailyGemPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
}

void DailyPass::CRM_CreditDailyGemPack() {
    const auto product = Lists::Find(PremiumCurrencyPackDefinition::Definitions, [](const auto& def) {
        return def->IsSubscription() && def->SubscriptionDays == kMonthDays;
    });
    if (!product) {
        Log::Error("Trying to credit a Daily Gems Pack, but could not find the definition.");
        return;
    }
    if (!s_instance) {
        s_instance = MakeShared<DailyPass>(product);
    } else if (s_instance->TotalDaysStartedWith + product->SubscriptionDays >= kMostDays) {
        s_instance->DaysLeftToCollect = kMostDays;
        s_instance->TotalDaysStartedWith = kMostDays;
        // With the count back at 0, CollectedToday answers no, so the call at the end pays even if
        // today's gems were already taken.
        s_instance->DaysCollected = 0;
    } else {
        s_instance->TotalDaysStartedWith += product->SubscriptionDays;
        s_instance->DaysLeftToCollect += product->SubscriptionDays;
    }
    s_instance->TryGiveTodaysGems();
}

Shared<SaveData_DailyPass> DailyPass::GetSaveDataObject() {
    return s_instance ? s_instance->DailyGemPass::GetSaveDataObject() : nullptr;
}

void DailyPass::InitFromSaveData(const Shared<SaveData_DailyPass>& record) {
    // A missing record leaves the pass already held in place; Clear is what removes it.
    if (!record)
        return;
    s_instance = MakeShared<DailyPass>();
    s_instance->ReadRecord(*record);
    s_instance->UpdateMissedDays();
    const auto sales = SalesPackSystem::Instance();
    sales->monthLeftTime = MonthEnd(s_instance->CreationTime);
    // Days missed while away can end the pass on loading: 3 days left and 5 periods gone give 3 -
    // 4 = -1. The pass is then dropped and the month card's end time reset.
    if (s_instance->DaysLeftToCollect <= 0) {
        sales->isRefresh30daysCard = true;
        s_instance = nullptr;
        sales->monthLeftTime = DateTime::MinValue();
    }
}

void DailyPass::Debug_SetTodayAsNotCollected() {
    if (s_instance && s_instance->CollectedToday())
        s_instance->LastCollectedTime = Now().AddDays(-1);
}

void DailyPass::Debug_SetDaysLeft(int numDaysLeft) {
    if (s_instance)
        s_instance->DaysLeftToCollect = numDaysLeft;
}

namespace {

bool DailyPassHeld() {
    return static_cast<bool>(DailyPass::Instance());
}

// The variable exists only so that its initializer registers the function during static
// initialization.
[[maybe_unused]] const bool kDailyPassHeldGiven = (ZoUtils::SetDailyPassHeld(&DailyPassHeld), true);

} // namespace
