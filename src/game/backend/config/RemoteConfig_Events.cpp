#include "game/backend/config/RemoteConfig.h"
#include "game/backend/config/RemoteConfigSystem.h"

namespace {

constexpr int kDefaultFreeCardAds = 3;

std::map<std::string, std::string>& KeptEventValues() {
    static std::map<std::string, std::string> values;
    return values;
}

std::string HandOverEventValue(const std::string& key, const RemoteConfig::TableParser& parseCB) {
    std::string& kept = KeptEventValues()[key];
    if (kept.empty())
        kept = RemoteConfigSystem::GetRemoteConfig_String(key);
    if (!kept.empty() && parseCB)
        parseCB(kept);
    return kept;
}

} // namespace

std::string RemoteConfig::TryGet_PK_OpenDate(TableParser parseCB) {
    return HandOverEventValue("pk_dates", parseCB);
}

std::string RemoteConfig::TryGet_PK_Level_OpenDate(TableParser parseCB) {
    return HandOverEventValue("pklevel_dates", parseCB);
}

std::string RemoteConfig::TryGet_PK_match_rewards(TableParser parseCB) {
    return HandOverEventValue("pk_match_rewards_2", parseCB);
}

std::string RemoteConfig::TryGet_PK_skip_match(TableParser parseCB) {
    return HandOverEventValue("pk_skip_match", parseCB);
}

std::string RemoteConfig::TryGet_PK_ranking_rewards(TableParser parseCB) {
    return HandOverEventValue("pk_ranking_rewards", parseCB);
}

std::string RemoteConfig::TryGet_PK_leaderboard_rewards(TableParser parseCB) {
    return HandOverEventValue("pk_leaderboard_rewards", parseCB);
}

std::string RemoteConfig::TryGet_PK_shop(TableParser parseCB) {
    return HandOverEventValue("pk_shop", parseCB);
}

std::string RemoteConfig::TryGet_Point_Rank_Reward(TableParser parseCB) {
    return HandOverEventValue("point_rank_rewards", parseCB);
}

int RemoteConfig::TryGet_EventFreeCard() {
    return RemoteConfigSystem::GetRemoteConfig_Int("ad_event_free_card_limit", kDefaultFreeCardAds);
}
