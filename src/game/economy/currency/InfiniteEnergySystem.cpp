/*
 * Keeps the end date of the infinite energy window and answers whether it is still open. The date
 * is loaded on first use, moved on by the card, and saved both on the device and in a cloud
 * document, from which LoadFromRemote can replace it.
 */
#include "game/economy/currency/InfiniteEnergySystem.h"

#include "game/backend/documents/FirestoreKV.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// The card's strength is the number of seconds it gives.
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_InfiniteEnergy", [](Component_OnTapBehavior& tap) {
    // A fraction of a second is rounded up, so 90.2 gives 91 seconds.
    tap.AskToUseCard("Obj/Name/Element_InfiniteEnergy", "Script/Element_InfiniteEnergy",
                     [](const Shared<MatchObjectDefinition>& card) {
                         InfiniteEnergySystem::Instance()->AddInfiniteEnergyOneTime(
                             static_cast<int>(std::ceil(card->Strength)));
                     });
}));

void InfiniteEnergySystem::Init() {
    if (!std::exchange(isInit, true))
        Load();
}

// With nothing saved the date is 0 ticks, long past, so the window is closed. The clamp keeps a
// damaged value within what DateTime can hold.
void InfiniteEnergySystem::Load() {
    endDateTime = DateTime(std::clamp<int64_t>(
        CampKeys::GetLong(SaveKey_InfinteEnergy_EndDate, 0, CampKeys::From::KeyValueStore), 0, DateTime::MaxTicks));
}

void InfiniteEnergySystem::Save() {
    CampKeys::SetLong(SaveKey_InfinteEnergy_EndDate, endDateTime.Ticks());
    FirestoreKV_InfinityEnergy::Instance()->SetKeyValue(
        Json::Object({{MMKey_InfinteEnergy_EndDate, endDateTime.ToString()}}));
}

// Replaces the date without comparing the two, and does not write it back to the cloud.
void InfiniteEnergySystem::LoadFromRemote(DateTime endDate) {
    endDateTime = endDate;
    CampKeys::SetLong(SaveKey_InfinteEnergy_EndDate, endDate.Ticks());
}

bool InfiniteEnergySystem::IsInInfiniteTime() {
    return GetRemainTime() >= TimeSpan::Zero();
}

TimeSpan InfiniteEnergySystem::GetRemainTime() {
    Init();
    return endDateTime - ZoDate::UtcNow();
}

// Time is added to the later of the end date and now: 30 minutes on top of 10 left give 40, while
// a window long closed gives 30 from now. Init must come first, or a saved window would be missed
// and then overwritten by Save.
void InfiniteEnergySystem::AddInfiniteEnergyOneTime(int second) {
    Init();
    endDateTime = std::max(endDateTime, ZoDate::UtcNow()).AddSeconds(second < 1 ? perInfiniteMinutes * 60 : second);
    Currencies::GrantToFull(CurrencyID::Energy, "InfiniteEnergy");
    Save();
    SaveSet::Request(0);
}
