/*
 * Keeps a second window of infinite energy, the one for the creatures, with its end date and the
 * total seconds it was given. Using the card extends the window, tells the listeners to restore
 * the creatures and saves both values on the device and in the cloud. The cloud document is shared
 * with InfiniteEnergySystem, so loading it here hands that system its date too.
 */
#include "game/economy/currency/TumlinInfinityEnergy.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/documents/FirestoreKV.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/currency/InfiniteEnergySystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// The card's strength is the number of seconds it gives.
AT_START_UP(
    Component_OnTapBehavior::RegisterTapFunction("CustomCall_TumlinInfinityEnergy", [](Component_OnTapBehavior& tap) {
        // The popup runs `use` later, when the player confirms, so the card is held by a copied
        // reference and looked at again then: it may have died or been used in the meantime.
        const Ref<DrawnObject> card = tap.Owner();
        const auto use = [card] {
            if (!card || card->IsDying())
                return;
            // The strength is read before the card is destroyed.
            TumlinInfinityEnergy::Instance()->AddInfinityTime(static_cast<int>(std::ceil(card->Definition->Strength)));
            card->DestroyDrawnObject(DeathReasonID::Tapped);
        };
        UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
            card->Definition->Name(), card->Definition->DescriptionShort_Base(), UIBtnType::Green,
            ScriptLocalization::Get("Dialogs/TimedBonus_Alarm_Offer_ButtonLabel"), use));
    }));

// The flag is set before the work, so the saved values are loaded and the listener added only
// once, however many methods call Init.
void TumlinInfinityEnergy::Init() {
    if (std::exchange(isInit, true))
        return;
    Load();
    TimerService::OnGetServerTime.Add(this, &TumlinInfinityEnergy::OnServerTime);
}

void TumlinInfinityEnergy::OnServerTime(bool success) {
    if (PlayState::InAHomeArea())
        OnServerTimeAsked.Raise(success);
}

// Without a saved date the window ends at the Unix epoch, which is long past and so closed.
void TumlinInfinityEnergy::Load() {
    const int64_t ticks =
        CampKeys::GetLong(SaveKey_TumlinInfinityDateTime, DateTime::UnixEpochTicks, CampKeys::From::KeyValueStore);
    infinityEndDateTime = DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), DateTimeKind::Utc);
    totalInfinitySecond = CampKeys::GetInt(SaveKey_TumlinInfinityDate_TotalSec, 0, CampKeys::From::KeyValueStore);
}

void TumlinInfinityEnergy::Save() {
    CampKeys::SetLong(SaveKey_TumlinInfinityDateTime, infinityEndDateTime.Ticks());
    CampKeys::SetInt(SaveKey_TumlinInfinityDate_TotalSec, totalInfinitySecond);
    FirestoreKV_InfinityEnergy::Instance()->SetKeyValue(
        Json::Object({{SaveKey_TumlinInfinityDateTime, infinityEndDateTime.ToString("u")},
                      {SaveKey_TumlinInfinityDate_TotalSec, totalInfinitySecond}}));
}

// The answer arrives in ApplyRemote. The catch covers what is thrown while the request is being
// made.
void TumlinInfinityEnergy::LoadFromRemote() {
    try {
        FirestoreKV_InfinityEnergy::Instance()->GetAllKeyValue(Bind(this, &TumlinInfinityEnergy::ApplyRemote));
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("tumlin infinity energy LoadFromRemote error!", e.what()));
    }
}

// A key that is absent leaves the local value alone, while one that is present replaces it even if
// the local window ends later.
void TumlinInfinityEnergy::ApplyRemote(const Json& values) {
    if (values.Has(SaveKey_TumlinInfinityDateTime)) {
        infinityEndDateTime = ServerUtils::ToServerUTCTime(values[SaveKey_TumlinInfinityDateTime].ToString());
        CampKeys::SetLong(SaveKey_TumlinInfinityDateTime, infinityEndDateTime.Ticks());
    }
    if (values.Has(SaveKey_TumlinInfinityDate_TotalSec)) {
        totalInfinitySecond = values[SaveKey_TumlinInfinityDate_TotalSec].AsInt();
        CampKeys::SetInt(SaveKey_TumlinInfinityDate_TotalSec, totalInfinitySecond);
    }
    // A date that cannot be parsed becomes the earliest one, which closes the window of the
    // player's energy.
    if (const Json& end = values[InfiniteEnergySystem::MMKey_InfinteEnergy_EndDate]; !end.IsNull())
        InfiniteEnergySystem::Instance()->LoadFromRemote(
            DateTime::TryParse(end.ToString()).value_or(DateTime::MinValue()));
}

// Less than a second is ignored here; there is no default length as in InfiniteEnergySystem. In an
// open window both values grow: a total of 3600 with 1800 added becomes 5400, and the end moves by
// 1800 seconds. In a closed one the total starts again at 1800 and the end is counted from now.
void TumlinInfinityEnergy::AddInfinityTime(int seconds) {
    if (seconds < 1)
        return;
    Init();
    const DateTime now = ZoDate::UtcNow();
    // Must be settled before the end date moves, since both the total and the new end depend on
    // it.
    const bool open = infinityEndDateTime > now;
    totalInfinitySecond = (open ? std::max(0, totalInfinitySecond) : 0) + seconds;
    infinityEndDateTime = (open ? infinityEndDateTime : now).AddSeconds(seconds);
    ResetAllMonsterCapacity();
    Save();
    SaveSet::Request(0);
}

// In a level this only warns. AddInfinityTime carries on regardless, so the time is still added
// and saved.
void TumlinInfinityEnergy::ResetAllMonsterCapacity() {
    if (!PlayState::InAHomeArea()) {
        Log::Warning("cannot use infinity work capacity in level");
        return;
    }
    OnCapacityRestored.Raise();
}

// Time left is not enough: the timer service must exist and not be dirty.
bool TumlinInfinityEnergy::IsInInfinity() {
    const auto timers = ZoServices::GetTimerService();
    return GetInfinityTimeLeft() >= TimeSpan::Zero() && timers && !timers->isDirty();
}

TimeSpan TumlinInfinityEnergy::GetInfinityTimeLeft() {
    Init();
    return infinityEndDateTime - ZoDate::UtcNow();
}

// The sum given to the latest window. It stays after the window closes, until the next time is
// added.
int TumlinInfinityEnergy::GetInfinityTotalSecond() {
    Init();
    return totalInfinitySecond;
}
