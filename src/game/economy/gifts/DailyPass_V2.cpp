/*
 * Restores the later daily passes from their records, keeps one of each kind in the manager and
 * hands their records back to the shop save. A restored pass first loses its missed days and is
 * dropped if none remain. Two start-up registrations let the prop merging and the shop save ask
 * about the passes without calling the manager themselves.
 */
#include "game/economy/gifts/DailyPass_V2.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/world/tidying/Organize_PropsManager.h"

AT_START_UP((
    Organize_PropsManager::MergePassRuns =
        [] {
            // The manager is read on every call, so a pass bought or dropped later changes the
            // answer at once.
            const Shared<DailyPass_V2> pass = DailyPassV2Manager::Instance()->dailyPass_v2_Voriv;
            return pass && pass->DaysLeftToCollect > 0;
        },
    true));

Shared<DailyPass_V2> DailyPass_V2::InitFromSaveData(const Shared<SaveData_DailyPass>& record) {
    if (!record)
        return nullptr;
    auto pass = MakeShared<DailyPass_V2>();
    pass->ReadRecord(*record);
    // Must come before the test below, as it may use up the last days.
    pass->UpdateMissedDays();
    return pass->DaysLeftToCollect < 1 ? nullptr : pass;
}

// The entry shows the gems of the passes the player holds.
bool DailyPassV2Manager::IsAvailable() {
    const auto holder = Instance();
    return holder->dailyPass_v2_Normal || holder->dailyPass_v2_Voriv || holder->dailyPass_v2_NoAds ||
           holder->dailyPass_v2_NoAds_Monthly;
}

void DailyPassV2Manager::InitPassNormal(const Shared<SaveData_DailyPass>& record) {
    // Assigned even when the result is null, so a missing or exhausted record also clears a pass
    // held before. The other three kinds work alike.
    dailyPass_v2_Normal = DailyPass_V2::InitFromSaveData(record);
}

void DailyPassV2Manager::InitPassVoriv(const Shared<SaveData_DailyPass>& record) {
    dailyPass_v2_Voriv = DailyPass_V2::InitFromSaveData(record);
}

void DailyPassV2Manager::InitPassNoAds(const Shared<SaveData_DailyPass>& record) {
    dailyPass_v2_NoAds = DailyPass_V2::InitFromSaveData(record);
}

void DailyPassV2Manager::InitPassNoAdsMonthly(const Shared<SaveData_DailyPass>& record) {
    dailyPass_v2_NoAds_Monthly = DailyPass_V2::InitFromSaveData(record);
}

namespace {

// A pass that is live is written as it stands; one that is not keeps the record it was read from.
Shared<SaveData_DailyPass> HeldPassRecord(int index) {
    using Holder = DailyPassV2Manager;
    const Ref<Holder> holder = Holder::Instance();
    const auto record = [&](const Shared<DailyPass_V2>& live, Shared<SaveData_DailyPass> Holder::* saved) {
        // A pass that is held but has no day left yields null here, not the saved record; the
        // saved field is used only when no pass is held.
        return live ? live->GetSaveDataObject() : (*holder).*saved;
    };
    // These numbers are the order in which the shop save asks for the kinds, so they must stay in
    // step with it.
    switch (index) {
    case 0: return record(holder->dailyPass_v2_Normal, &Holder::savedPassNormal);
    case 1: return record(holder->dailyPass_v2_Voriv, &Holder::savedPassVoriv);
    case 2: return record(holder->dailyPass_v2_NoAds, &Holder::savedPassNoAds);
    case 3: return record(holder->dailyPass_v2_NoAds_Monthly, &Holder::savedPassNoAdsMonthly);
    default: return nullptr;
    }
}

[[maybe_unused]] const bool kHeldPassesGiven = (SaveData_Shop::SetHeldPasses(&HeldPassRecord), true);

} // namespace
