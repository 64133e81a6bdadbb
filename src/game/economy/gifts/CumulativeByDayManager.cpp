/*
 * Counts the days with a purchase while a remotely configured event is open. The configuration
 * supplies the window and the phases, the base class holds the progress, and the camp's keys hold
 * the date of the last counted day. A purchase goes through TrySetPayToday, which uses that date
 * to count a day once.
 */
#include "game/economy/gifts/CumulativeByDayManager.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr int kPowerToOpenDays = 20;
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
    // An empty value leaves the configuration unset, so EnsureConfig tries again at the next look.
    // Text that fails to parse ends the same way.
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
    // The power must exceed the limit: 20 is still closed, 21 can open. The null check comes first
    // because the window dates are read from the configuration.
    return config && DrawnObject::GetCampDragonPower() > kPowerToOpenDays && config->isOpen &&
           InWindow(ServerUtils::ToServerUTCTime(config->openTime), End());
}

bool CumulativeByDayManager::BindEntry() {
    return BindEntryOf(EntryKind::CumulativeByDay);
}

std::string CumulativeByDayManager::EntryText() const {
    return config ? OfferTime::Letters(End() - Now()) : "0";
}

void CumulativeByDayManager::Reset() {
    LoyaltyEvent::Reset();
    // Without this, a day counted before the reset would block the same day from counting
    // afterwards.
    CampKeys::SetString(kLastPayDayKey, "");
}

bool CumulativeByDayManager::IsPayToday() const {
    const std::string stored = CampKeys::GetString(kLastPayDayKey, "", CampKeys::From::KeyValueStore);
    if (stored.empty())
        return false;
    const auto when = DateTimeOffset::TryParse(stored);
    // Compares calendar dates, not elapsed hours: purchases at 23:50 and 00:10 UTC fall on two
    // days. An unreadable stored date counts as not paid.
    return when && when->UtcDateTime().Date() == Now().Date();
}

void CumulativeByDayManager::TrySetPayToday() {
    // Refreshing comes before the day is checked and counted, because a Reset clears both the
    // stored day and the progress.
    if (IsOpen())
        RefreshIfEnded();
    if (IsOpen() && !IsPayToday()) {
        SetProgress(curPayDay() + 1);
        CampKeys::SetString(kLastPayDayKey, TimerSystem::UtcNow().ToString());
        SaveSet::Request(0);
    }
    TryUpdatePip();
}
