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

void VorivTwoEnergy::Init() {
    LoadData();
    if (hasInit)
        return;
    hasInit = true;
    Oxa::TimerSystem::Instance()->OnUpdatePerSecond.Add(&OnEnergySecond);
}

DateTimeOffset VorivTwoEnergy::ReadStartDate(const std::string& text) {
    return MiniGame::VorivTwo::ExtensionTool::TryParseSavedDate(text).value_or(DateTimeOffset::MinValue());
}

void VorivTwoEnergy::LoadData() {
    HasAddNewPlayerEnergy = VorivKeys::GetBool(kKeyNewPlayer);
    Energy = VorivKeys::GetInt(kKeyEnergy, 0);
    if (!HasAddNewPlayerEnergy) {
        Energy = MaxAutoAddCount_Energy_Commmon;
        HasAddNewPlayerEnergy = true;
    }
    EnergyStartCountDate = ReadStartDate(VorivKeys::GetString(kKeyStartTime, ""));
}

void VorivTwoEnergy::SaveData() {
    VorivKeys::SetBool(kKeyNewPlayer, HasAddNewPlayerEnergy);
    VorivKeys::SetInt(kKeyEnergy, Energy);
    VorivKeys::SetString(kKeyStartTime, MiniGame::VorivTwo::ExtensionTool::SavedDateText(EnergyStartCountDate));
}

TimeSpan VorivTwoEnergy::NextAddEnergyDate() {
    if (!StartCountDown())
        return TimeSpan::Zero();
    return EnergyStartCountDate.AddSeconds(chargeEnergySeconds + 1) - Oxa::TimerSystem::ServerUtcNow();
}

void VorivTwoEnergy::RefreshEnergyValue() {
    if (StartCountDown()) {
        if (IsEnergyFull()) {
            EndEnergyCountDown();
            return;
        }
        Oxa::TimerSystem::TryExcuteWithServerUtc([] {
            if (!StartCountDown() || IsEnergyFull())
                return;
            const TimeSpan elapsed = Oxa::TimerSystem::ServerUtcNow() - EnergyStartCountDate;
            if (elapsed < TimeSpan::Zero()) {
                EnergyStartCountDate = Oxa::TimerSystem::ServerUtcNow();
                SaveData();
                return;
            }
            const int64_t seconds = static_cast<int64_t>(elapsed.TotalSeconds());
            if (seconds < chargeEnergySeconds)
                return;
            const int64_t periods = seconds / chargeEnergySeconds;
            EnergyStartCountDate = EnergyStartCountDate.AddSeconds(static_cast<double>(periods * chargeEnergySeconds));
            AddEnergyAuto(static_cast<int>(std::min<int64_t>(periods, INT32_MAX)));
        });
        return;
    }
    if (!IsEnergyFull())
        StartEnergyCountDown();
}

void VorivTwoEnergy::StartEnergyCountDown() {
    Oxa::TimerSystem::TryExcuteWithServerUtc([] {
        EnergyStartCountDate = Oxa::TimerSystem::ServerUtcNow();
        SaveData();
    });
}

void VorivTwoEnergy::EndEnergyCountDown() {
    EnergyStartCountDate = DateTimeOffset::MinValue();
    SaveData();
}

void VorivTwoEnergy::CheckEnergyFull() {
    if (StartCountDown() && IsEnergyFull())
        EndEnergyCountDown();
}

bool VorivTwoEnergy::AddEnergyAuto(int addNum) {
    if (addNum < 1)
        return false;
    if (Energy < 0)
        Energy = 0;
    if (Energy == INT32_MAX)
        return false;
    if (Energy <= MaxAutoAddCount_Energy_Commmon - 1)
        Energy = static_cast<int>(std::min<int64_t>(int64_t{Energy} + addNum, MaxAutoAddCount_Energy_Commmon));
    SaveData();
    CheckEnergyFull();
    return true;
}

bool VorivTwoEnergy::AddEnergy(int addNum, const std::string& reason) {
    if (addNum <= 0)
        return false;
    if (Energy < 0)
        Energy = 0;
    if (Energy == INT32_MAX)
        return false;
    Energy = static_cast<int>(std::min<int64_t>(int64_t{Energy} + addNum, INT32_MAX));
    SaveData();
    if (!reason.empty())
        earnEnergyDic[reason] = earnEnergyDic.Get(reason, 0) + addNum;
    RefreshEnergyValue();
    return true;
}

bool VorivTwoEnergy::SpendEnergy(int count, const std::string& reason) {
    if (count < 1 || Energy < count)
        return false;
    Energy -= count;
    SaveData();
    if (!reason.empty())
        trickEnergyDic[reason] = trickEnergyDic.Get(reason, 0) + count;
    RefreshEnergyValue();
    return true;
}

void VorivTwoEnergy::TrickEnergy() {
    using Oxa::Analytics::AnalyticsUtils;
    for (const auto& [reason, total] : trickEnergyDic)
        AnalyticsUtils::SpendVirtualCurrency(kCurrencyName, reason, total, Energy, "");
    trickEnergyDic.Clear();
    for (const auto& [reason, total] : earnEnergyDic)
        AnalyticsUtils::EarnVirtualCurrency(kCurrencyName, reason, total, Energy);
    earnEnergyDic.Clear();
}

Json VorivTwoEnergy::GetLocalData() {
    Json data = Json::Object();
    data.Set(kKeyNewPlayer, VorivKeys::GetBool(kKeyNewPlayer));
    data.Set(kKeyEnergy, VorivKeys::GetInt(kKeyEnergy, 0));
    data.Set(kKeyStartTime, VorivKeys::GetString(kKeyStartTime, ""));
    return data;
}

void VorivTwoEnergy::SetLocalData(const Json& data) {
    try {
        HasAddNewPlayerEnergy = data.Has(kKeyNewPlayer) && data[kKeyNewPlayer].AsBool();
        VorivKeys::SetBool(kKeyNewPlayer, HasAddNewPlayerEnergy);
        Energy = data.Has(kKeyEnergy) ? data[kKeyEnergy].AsInt() : 0;
        VorivKeys::SetInt(kKeyEnergy, Energy);
        if (!HasAddNewPlayerEnergy) {
            Energy = MaxAutoAddCount_Energy_Commmon;
            HasAddNewPlayerEnergy = true;
        }
        if (data.Has(kKeyStartTime)) {
            const std::string text = data[kKeyStartTime].AsString();
            EnergyStartCountDate = ReadStartDate(text);
            VorivKeys::SetString(kKeyStartTime, text);
        }
    } catch (const std::exception&) {
    }
}
