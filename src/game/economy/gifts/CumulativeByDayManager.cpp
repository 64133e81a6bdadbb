#include "game/economy/gifts/CumulativeByDayManager.h"

#include "game/app/Game.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kPowerToOpenDays = 20;
constexpr const char* kDaysKey = "CumulativeByDay_CurrentCumulativeDay";
constexpr const char* kDaysLastEndKey = "CumulativeByDay_LastEndTime";
constexpr const char* kLastPayDayKey = "CumulativeByDay_LastPayDay";

} // namespace

Shared<CumulativeByDayConfig> CumulativeByDayConfig::Parse(const std::string& text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw Error("the value is no object");
    const auto config = MakeShared<CumulativeByDayConfig>();
    config->openTime = json["openTime"].ToString();
    config->endTime = json["endTime"].ToString();
    config->leastPayNum = json["leastPayNum"].AsInt();
    config->isOpen = json["isOpen"].AsBool();
    for (const Json& entry : json["dataList"].Items())
        config->dataList.push_back({entry["phase"].AsInt(), entry["needPayDay"].AsInt(), entry["rewards"].ToString()});
    return config;
}

void CumulativeByDayManager::LoadRemoteConfig() {
    const std::string text = RemoteConfigSystem::GetRemoteConfig_String(RemoteKey);
    if (text.empty())
        return;
    try {
        config = CumulativeByDayConfig::Parse(text);
    } catch (const std::exception&) {
        config = nullptr;
    }
}

DateTime CumulativeByDayManager::End() const {
    return ServerUtils::ToServerUTCTime(config->endTime);
}

bool CumulativeByDayManager::IsOpen() const {
    return config && DrawnObject::GetCampDragonPower() > kPowerToOpenDays && config->isOpen &&
           InWindow(ServerUtils::ToServerUTCTime(config->openTime), End());
}

bool CumulativeByDayManager::BindEntry() {
    const auto panel = CommonUISystem::MainPanel();
    if (!panel)
        return false;
    m_entry = panel->activity_CumulativeByDay;
    m_entryLabel = panel->lbl_Activity_CumulativeByDay;
    m_entryPip = panel->activityPip_CumulativeByDay;
    return true;
}

void CumulativeByDayManager::ShowOrHideBtn() {
    if (!config)
        LoadRemoteConfig();
    bool show = false;
    if (Game::InAHomeArea() && IsOpen()) {
        CheckIfNeedRefresh();
        if (!IsEntryBound())
            BindEntry();
        show = true;
    } else if (!IsEntryBound()) {
        return;
    }
    SetEntryShown(show);
}

void CumulativeByDayManager::SetUpdate() {
    if (!IsEntryBound())
        return;
    SetEntryShown(IsOpen() && Game::InAHomeArea());
    SetEntryText(config ? OfferTime::Letters(End() - TimerSystem::UtcNow().UtcDateTime()) : "0");
    TryUpdatePip();
}

void CumulativeByDayManager::CheckIfNeedRefresh() {
    if (!config)
        return;
    const std::string stored = CampKeys::GetString(kDaysLastEndKey, "", CampKeys::From::KeyValueStore);
    const DateTime lastEnd = stored.empty() ? DateTime::UnixEpoch() : ServerUtils::ToServerUTCTime(stored);
    if (lastEnd < TimerSystem::UtcNow().UtcDateTime())
        Reset();
}

void CumulativeByDayManager::Reset() {
    if (config) {
        CampKeys::SetString(kDaysLastEndKey, config->endTime);
        for (const CumulativeByDayConfigData& phase : config->dataList)
            SetFinishState(phase.phase, false);
    }
    CampKeys::SetInt(kDaysKey, 0);
    CampKeys::SetString(kLastPayDayKey, "");
    SaveSet::Request(0);
}

int CumulativeByDayManager::curPayDay() const {
    return CampKeys::GetInt(kDaysKey, 0, CampKeys::From::KeyValueStore);
}

std::string CumulativeByDayManager::GetCountDownTimeLabel() const {
    if (!config)
        return "0s";
    return OfferTime::Words(End() - TimerSystem::UtcNow().UtcDateTime());
}

void CumulativeByDayManager::TryUpdatePip() {
    SetPip(CheckIfCanReceive());
}

bool CumulativeByDayManager::CheckIfCanReceivePhase(int phase) const {
    if (!IsOpen() || GetFinishState(phase) || phase < 1 || phase > static_cast<int>(config->dataList.size()))
        return false;
    return curPayDay() >= config->dataList[phase - 1].needPayDay;
}

bool CumulativeByDayManager::CheckIfCanReceive() const {
    if (!IsOpen())
        return false;
    return std::ranges::any_of(config->dataList, [this](const CumulativeByDayConfigData& entry) {
        return CheckIfCanReceivePhase(entry.phase);
    });
}

bool CumulativeByDayManager::IsPayToday() const {
    const std::string stored = CampKeys::GetString(kLastPayDayKey, "", CampKeys::From::KeyValueStore);
    if (stored.empty())
        return false;
    const auto when = DateTimeOffset::TryParse(stored);
    return when && when->UtcDateTime().Date() == TimerSystem::UtcNow().UtcDateTime().Date();
}

void CumulativeByDayManager::TrySetPayToday() {
    if (IsOpen() && !IsPayToday()) {
        CampKeys::SetInt(kDaysKey, curPayDay() + 1);
        CampKeys::SetString(kLastPayDayKey, TimerSystem::UtcNow().ToString());
        SaveSet::Request(0);
    }
    TryUpdatePip();
}
