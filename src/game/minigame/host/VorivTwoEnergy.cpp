/*
 * Keeps an energy balance and its count-down in static members and mirrors them to VorivKeys. Init
 * loads the store and hooks a per-second tick, which turns elapsed server time into energy up to
 * the cap. Pay and Grant change the balance, save it, tally it by reason and then run the same
 * refresh, so a count-down starts when the balance drops below the cap and ends once it is full.
 * The tallies are not saved; they wait in memory for TrickEnergy. DateTimeOffset::MinValue()
 * stands for no running count-down.
 */
#include "game/minigame/host/VorivTwoEnergy.h"

#include "game/core/time/TimerSystem.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/services/analytics/AnalyticsUtils.h"

namespace {

using MiniGame::VorivTwo::VorivKeys;

constexpr const char* kKeyNewPlayer = "MMT_Energy_NewPlayer";
constexpr const char* kKeyEnergy = "MMT_Energy";
constexpr const char* kKeyStartTime = "MMT_Energy_StartTime";

void OnEnergySecond() {
    VorivTwoEnergy::RefreshEnergyValue();
}

} // namespace

// The comma expression registers the hook while statics are initialised, so it does not depend on
// Init, and leaves the flag true.
const bool VorivTwoEnergy::s_forgetsWithTheWorld = (Engine::OnWorldEnd(&VorivTwoEnergy::ForgetTheWorld), true);

void VorivTwoEnergy::ForgetTheWorld() {
    // The per-second refill hangs on the ended world's timer: the next start follows its own again.
    s_following = false;
    s_hasNewPlayerEnergy = false;
    s_energy = 0;
    s_countDownStart = DateTimeOffset::MinValue();
    s_spent.Clear();
    s_earned.Clear();
}

void VorivTwoEnergy::Init() {
    // Each call reads the store again, but the tick is added only once until ForgetTheWorld clears
    // s_following.
    LoadData();
    if (s_following)
        return;
    s_following = true;
    Oxa::TimerSystem::Instance()->OnUpdatePerSecond.Add(&OnEnergySecond);
}

// Text that does not parse as a saved date reads as no count-down running.
DateTimeOffset VorivTwoEnergy::ReadStartDate(const std::string& text) {
    return MiniGame::VorivTwo::ExtensionTool::TryParseSavedDate(text).value_or(DateTimeOffset::MinValue());
}

void VorivTwoEnergy::LoadData() {
    s_hasNewPlayerEnergy = VorivKeys::GetBool(kKeyNewPlayer);
    s_energy = VorivKeys::GetInt(kKeyEnergy, 0);
    // A store without the new-player mark starts at the full 100, whatever energy it holds. The
    // fill and the mark stay in memory until the next SaveData.
    if (!s_hasNewPlayerEnergy) {
        s_energy = MaxAutoAddCount_Energy_Commmon;
        s_hasNewPlayerEnergy = true;
    }
    s_countDownStart = ReadStartDate(VorivKeys::GetString(kKeyStartTime, ""));
}

void VorivTwoEnergy::SaveData() {
    VorivKeys::SetBool(kKeyNewPlayer, s_hasNewPlayerEnergy);
    VorivKeys::SetInt(kKeyEnergy, s_energy);
    VorivKeys::SetString(kKeyStartTime, MiniGame::VorivTwo::ExtensionTool::SavedDateText(s_countDownStart));
}

TimeSpan VorivTwoEnergy::NextAddEnergyDate() {
    if (!StartCountDown())
        return TimeSpan::Zero();
    // 30 s after the start this gives 91 s.
    return s_countDownStart.AddSeconds(chargeEnergySeconds + 1) - Oxa::TimerSystem::ServerUtcNow();
}

void VorivTwoEnergy::RefreshEnergyValue() {
    if (StartCountDown()) {
        if (IsEnergyFull()) {
            EndEnergyCountDown();
            return;
        }
        // The state is checked again inside, so the refill stays right even if the balance or the
        // count-down changes before the callback runs.
        Oxa::TimerSystem::TryExcuteWithServerUtc([] {
            if (!StartCountDown() || IsEnergyFull())
                return;
            const TimeSpan elapsed = Oxa::TimerSystem::ServerUtcNow() - s_countDownStart;
            // A start ahead of the server clock would hold the refill back until the clock caught
            // up, so the count-down starts over from now.
            if (elapsed < TimeSpan::Zero()) {
                s_countDownStart = Oxa::TimerSystem::ServerUtcNow();
                SaveData();
                return;
            }
            const int64_t seconds = static_cast<int64_t>(elapsed.TotalSeconds());
            if (seconds < chargeEnergySeconds)
                return;
            // Only whole periods count: after 250 s, 2 points are due and the start moves on by
            // 240 s, so the 10 s left count towards the next point.
            const int64_t periods = seconds / chargeEnergySeconds;
            // Moved before the energy is added, because AddEnergyAuto saves both and clears the
            // start when the balance is full. Moving it afterwards would leave a count-down on a
            // full balance.
            s_countDownStart = s_countDownStart.AddSeconds(static_cast<double>(periods * chargeEnergySeconds));
            AddEnergyAuto(static_cast<int>(std::min<int64_t>(periods, INT32_MAX)));
        });
        return;
    }
    // Reached, for example, after a Pay from 100 to 99 with no count-down running: the period
    // starts now.
    if (!IsEnergyFull())
        StartEnergyCountDown();
}

void VorivTwoEnergy::StartEnergyCountDown() {
    Oxa::TimerSystem::TryExcuteWithServerUtc([] {
        s_countDownStart = Oxa::TimerSystem::ServerUtcNow();
        SaveData();
    });
}

void VorivTwoEnergy::EndEnergyCountDown() {
    s_countDownStart = DateTimeOffset::MinValue();
    SaveData();
}

void VorivTwoEnergy::CheckEnergyFull() {
    if (StartCountDown() && IsEnergyFull())
        EndEnergyCountDown();
}

bool VorivTwoEnergy::AddEnergyAuto(int addNum) {
    if (addNum < 1)
        return false;
    if (s_energy < 0)
        s_energy = 0;
    if (s_energy == INT32_MAX)
        return false;
    // A balance that a grant took past the cap stays as it is. Below the cap the sum stops there,
    // so 98 plus 5 gives 100.
    if (s_energy <= MaxAutoAddCount_Energy_Commmon - 1)
        s_energy = static_cast<int>(std::min<int64_t>(int64_t{s_energy} + addNum, MaxAutoAddCount_Energy_Commmon));
    SaveData();
    CheckEnergyFull();
    return true;
}

bool VorivTwoEnergy::Grant(int addNum, const std::string& reason) {
    if (addNum <= 0)
        return false;
    if (s_energy < 0)
        s_energy = 0;
    if (s_energy == INT32_MAX)
        return false;
    // The sum is made in 64 bits so that it cannot overflow before it is capped. From 90, a grant
    // of 50 gives 140, and no refill runs until spending brings the balance below 100.
    s_energy = static_cast<int>(std::min<int64_t>(int64_t{s_energy} + addNum, INT32_MAX));
    SaveData();
    if (!reason.empty())
        s_earned[reason] = s_earned.Get(reason, 0) + addNum;
    RefreshEnergyValue();
    return true;
}

bool VorivTwoEnergy::Pay(int count, const std::string& reason) {
    if (count < 1 || s_energy < count)
        return false;
    s_energy -= count;
    SaveData();
    if (!reason.empty())
        s_spent[reason] = s_spent.Get(reason, 0) + count;
    RefreshEnergyValue();
    return true;
}

void VorivTwoEnergy::TrickEnergy() {
    using Oxa::Analytics::AnalyticsUtils;
    // Each row carries the balance at the time of the report, not the one at the time of the
    // spend.
    for (const auto& [reason, total] : s_spent)
        AnalyticsUtils::SpendVirtualCurrency(kCurrencyName, reason, total, s_energy, "");
    s_spent.Clear();
    for (const auto& [reason, total] : s_earned)
        AnalyticsUtils::EarnVirtualCurrency(kCurrencyName, reason, total, s_energy);
    s_earned.Clear();
}

Json VorivTwoEnergy::GetLocalData() {
    Json data = Json::Object();
    // Read from the store, not from the members, so a change that is only held is not included.
    data.Set(kKeyNewPlayer, VorivKeys::GetBool(kKeyNewPlayer));
    data.Set(kKeyEnergy, VorivKeys::GetInt(kKeyEnergy, 0));
    data.Set(kKeyStartTime, VorivKeys::GetString(kKeyStartTime, ""));
    return data;
}

void VorivTwoEnergy::SetLocalData(const Json& data) {
    try {
        // An absent mark or energy reads as false or 0, while an absent start time leaves the held
        // count-down as it is.
        s_hasNewPlayerEnergy = data.Has(kKeyNewPlayer) && data[kKeyNewPlayer].AsBool();
        VorivKeys::SetBool(kKeyNewPlayer, s_hasNewPlayerEnergy);
        s_energy = data.Has(kKeyEnergy) ? data[kKeyEnergy].AsInt() : 0;
        VorivKeys::SetInt(kKeyEnergy, s_energy);
        if (!s_hasNewPlayerEnergy) {
            s_energy = MaxAutoAddCount_Energy_Commmon;
            s_hasNewPlayerEnergy = true;
        }
        if (data.Has(kKeyStartTime)) {
            const std::string text = data[kKeyStartTime].AsString();
            s_countDownStart = ReadStartDate(text);
            VorivKeys::SetString(kKeyStartTime, text);
        }
    } catch (const std::exception&) {
    }
}
