/*
 * Counts the days of a gem pass and pays out its gems, at most once per UTC day. Asking whether
 * gems are due also writes off missed days, so the question itself can change the pass. A payment
 * then moves one day from left to collected, and the save record is a copy of those counters.
 */
#include "game/economy/gifts/DailyGemPass.h"

#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/VibrateSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

DailyGemPass::DailyGemPass(const Shared<PremiumCurrencyPackDefinition>& product) {
    GemsPerDay = product->NumberOfGems;
    TotalDaysStartedWith = product->SubscriptionDays;
    DaysLeftToCollect = product->SubscriptionDays;
    CreationTime = Now();
    LastUpdatedTime = Now();
}

DateTime DailyGemPass::Now() {
    return ZoDate::UtcNow();
}

bool DailyGemPass::CollectedToday() const {
    // DaysCollected is tested first, so a pass that has paid nothing answers no whatever
    // LastCollectedTime holds. The year is compared too because day numbers repeat every year.
    const DateTime today = Now();
    return DaysCollected > 0 && LastCollectedTime.Year() == today.Year() &&
           LastCollectedTime.DayOfYear() == today.DayOfYear();
}

void DailyGemPass::UpdateMissedDays() {
    const int periods = static_cast<int>((Now() - LastUpdatedTime).TotalDays());
    if (periods < 2)
        return;
    // The latest period is not charged, as its day can still be collected: 3.5 days since the last
    // update make 3 periods and cost 2 days. The result may fall below zero, so callers test for
    // less than 1.
    DaysLeftToCollect -= periods - 1;
    LastUpdatedTime = Now();
}

bool DailyGemPass::HasGemsToCollectToday() {
    if (CollectedToday())
        return false;
    UpdateMissedDays();
    return DaysLeftToCollect >= 1;
}

bool DailyGemPass::TryGiveTodaysGems() {
    if (!HasGemsToCollectToday())
        return false;
    AudioManager::Play(AudioManager::SFX_CollectDailyGems);
    Currencies::Grant(CurrencyID::Premium, GemsPerDay, EnumEconEarnType::DAILY);
    VibrateSystem::Haptic(HapticTypes::Selection);
    ++DaysCollected;
    --DaysLeftToCollect;
    // Both times move together, so missed days are next counted from this payment.
    LastCollectedTime = LastUpdatedTime = Now();
    // A pass worth no gems still uses up its day, but opens no panel.
    if (GemsPerDay > 0)
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_RewardsPanel>(GemsPerDay, std::vector<GiftReward>{}, "",
                                                 ScriptLocalization::Get("Dialogs/DailyPassClaimed") +
                                                     ScriptLocalization::Get("Dialogs/DailyPassCollect_ComeBack"),
                                                 "", UIShowLayer::PopupNear));
    return true;
}

void DailyGemPass::ShowDailyGemsCollectedDialogAndTryGiveGems() {
    TryGiveTodaysGems();
    Toast::ShowTip(ScriptLocalization::Get("Script/RV_ChestRoom_Claimed"), InfoTextColorID::Green, TextTypeID::Text);
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
}

Shared<SaveData_DailyPass> DailyGemPass::GetSaveDataObject() const {
    if (DaysLeftToCollect < 1)
        return nullptr;
    auto record = MakeShared<SaveData_DailyPass>();
    // Assigns the whole DailyPassDays part, so a field added there is carried along without a
    // change here.
    static_cast<DailyPassDays&>(*record) = *this;
    return record;
}

void DailyGemPass::ReadRecord(const SaveData_DailyPass& record) {
    static_cast<DailyPassDays&>(*this) = record;
}
