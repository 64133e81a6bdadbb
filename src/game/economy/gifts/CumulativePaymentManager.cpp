/*
 * Keeps the running total of an event in which purchases add points towards phases. The remote
 * configuration gives the window, the phase thresholds and the points per product, and the base
 * class stores the total. SetPayNum raises that total, and the phase, remaining-amount and slider
 * queries are all computed afresh from it and the phase list. Those queries rely on the list being
 * in ascending order of threshold.
 */
#include "game/economy/gifts/CumulativePaymentManager.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr int kPowerToOpen = 20;

} // namespace

Shared<CumulativePaymentConfig> CumulativePaymentConfig::Parse(const std::string& text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw Error("the value is no object");
    const auto config = MakeShared<CumulativePaymentConfig>();
    config->openTime = json["openTime"].ToString();
    config->endTime = json["endTime"].ToString();
    for (const Json& entry : json["dataList"].Items()) {
        CumulativePaymentConfigData phase{entry["phase"].AsInt(), entry["needPayNum"].AsInt(), {}};
        for (const Json& reward : entry["rewards"].Items())
            phase.rewards.push_back({reward["name"].ToString(), reward["num"].AsInt()});
        config->dataList.push_back(std::move(phase));
    }
    // An empty "points" object still yields a map, while a missing one yields none; BadgePoints
    // shows no badge at all in the second case.
    if (json["points"].IsObject()) {
        config->points.emplace();
        for (const auto& [saveId, value] : json["points"].Members())
            config->points->Set(saveId, value.AsInt());
    }
    return config;
}

void CumulativePaymentManager::LoadRemoteConfig() {
    const std::string text = RemoteConfigSystem::GetRemoteConfig_String(RemoteKey);
    if (text.empty())
        return;
    // Set before parsing, so a broken value is logged once and not parsed again at each look. An
    // empty value returns above and stays open to another try.
    m_configRead = true;
    try {
        config = CumulativePaymentConfig::Parse(text);
        points = config->points.value_or(OrderedMap<std::string, int>());
        m_start = ServerUtils::ToServerUTCTime(config->openTime);
        m_end = ServerUtils::ToServerUTCTime(config->endTime);
    } catch (const std::exception& e) {
        config = nullptr;
        Log::Error(Concat("[CumulativePaymentManager] LoadRemoteConfig error! ", e.what()));
    }
}

// Fills in dates that are still unset, taking a year up to 1999 as unset. The configuration must
// exist; the cached dates are mutable so that const queries can fill them.
void CumulativePaymentManager::CacheWindow() const {
    if (m_start.Year() <= 1999)
        m_start = ServerUtils::ToServerUTCTime(config->openTime);
    if (m_end.Year() <= 1999)
        m_end = ServerUtils::ToServerUTCTime(config->endTime);
}

DateTime CumulativePaymentManager::End() const {
    CacheWindow();
    return m_end;
}

bool CumulativePaymentManager::IsOpen() const {
    if (!config || UIGlobal::GetHomeTumlinsPower() <= kPowerToOpen)
        return false;
    CacheWindow();
    return InWindow(m_start, m_end);
}

bool CumulativePaymentManager::BindEntry() {
    return BindEntryOf(EntryKind::CumulativePayment);
}

std::string CumulativePaymentManager::EntryText() const {
    return ScriptLocalization::Get("Recharge/All_recharge/Title");
}

void CumulativePaymentManager::SetPayNum(int amount) {
    if (!IsOpen())
        return;
    // Must precede the reading of the current total, so that points cleared by the refresh are not
    // added back in.
    RefreshIfEnded();
    SetProgress(curPayNum() + amount);
    SaveSet::Request(0);
}

// Takes the last phase whose threshold is reached, stopping at the first that is not. With
// thresholds 100, 300 and 600, a total of 350 gives phase 2. A total of 50 gives 1, the same as
// 100 does, so CheckIfNotToOne is needed to tell them apart.
int CumulativePaymentManager::GetCurPhase() const {
    int phase = 1;
    if (!config)
        return phase;
    const int paid = curPayNum();
    for (const CumulativePaymentConfigData& entry : config->dataList) {
        if (paid < entry.needPayNum)
            break;
        phase = entry.phase;
    }
    return phase;
}

int CumulativePaymentManager::GetNextLevelLeftPay() const {
    if (!config)
        return 0;
    const int paid = curPayNum();
    // The first threshold above the total decides: with 100, 300 and 600, a total of 350 leaves
    // 250. Past the last one the answer is 0.
    for (const CumulativePaymentConfigData& entry : config->dataList)
        if (entry.needPayNum > paid)
            return entry.needPayNum - paid;
    return 0;
}

bool CumulativePaymentManager::CheckIfNotToOne() const {
    return config && !config->dataList.empty() && curPayNum() < config->dataList.front().needPayNum;
}

// With one phase the current phase is also the last one before it is reached, so that case counts as not all.
bool CumulativePaymentManager::CheckIfSatisfyAll() const {
    return config && !config->dataList.empty() && !CheckIfNotToOne() && GetCurPhase() == config->dataList.back().phase;
}

// Gives the share of the way from the current threshold to the next, from 0 to 1. With 100, 300
// and 600, a total of 50 gives 0.5 and a total of 350 gives 50 / 300, about 0.17.
float CumulativePaymentManager::GetSliderValue() const {
    if (!config || config->dataList.empty())
        return 0;
    const auto& list = config->dataList;
    const float paid = static_cast<float>(curPayNum());
    if (CheckIfNotToOne())
        return list.front().needPayNum > 0 ? paid / static_cast<float>(list.front().needPayNum) : 0;
    if (CheckIfSatisfyAll())
        return 1;
    const int phase = GetCurPhase();
    // The phase number doubles as a list position below, so phases must be numbered from 1 in list
    // order. A number outside that range shows a full bar instead of reading past the list.
    if (phase < 1 || phase >= static_cast<int>(list.size()))
        return 1;
    const float from = static_cast<float>(list[phase - 1].needPayNum);
    const float to = static_cast<float>(list[phase].needPayNum);
    return to > from ? Math::Clamp((paid - from) / (to - from), 0.0f, 1.0f) : 1;
}

std::optional<int> CumulativePaymentManager::BadgePoints(const std::string& saveId) const {
    if (!config || !config->points || saveId.empty())
        return std::nullopt;
    // These prefixes take precedence over the map, so an entry listed for such a pack does not
    // change its badge.
    if (saveId.starts_with("event_pack2_"))
        return 400;
    if (saveId.starts_with("event_pack3_"))
        return 800;
    if (saveId.starts_with("event_pack4_"))
        return 120;
    if (config->points->ContainsKey(saveId))
        return config->points->Get(saveId);
    return std::nullopt;
}

void CumulativePaymentManager::OpenPanel() const {
    if (IsOpen())
        UIManager::Instance()->OpenUIPanel(PanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
}

void CumulativePaymentManager::TryAutoOpenPanel(const Action<>& /*callback*/) const {
    (void)IsOpen();
}
