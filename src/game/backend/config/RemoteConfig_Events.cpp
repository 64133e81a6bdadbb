/*
 * Serves the event values, most of them through one store that keeps a key's first non-empty text
 * for the run, so a later configuration does not change them. Table texts are handed to the
 * caller's parser, while packs are parsed here from the kept text on each call. The tower limit
 * and the free card count bypass the store and follow the current configuration.
 */
#include "game/backend/config/RemoteConfig.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr int kDefaultFreeCardAds = 3;

std::map<std::string, std::string>& KeptEventValues() {
    static std::map<std::string, std::string> values;
    return values;
}

std::string HandOverEventValue(const std::string& key, const RemoteConfig::TableParser& parseCB) {
    // The reference is used again after the parser has run. That is valid even if the parser asks
    // for other keys, since inserting into a std::map leaves references to its elements intact.
    std::string& kept = KeptEventValues()[key];
    if (kept.empty())
        kept = RemoteConfigSystem::GetRemoteConfig_String(key);
    // The parser runs on every call, not just when the text is new, so it must cope with getting
    // the same text again.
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

namespace {

// "name,count", with exactly one comma; the name is the season's form of the object.
GiftReward PackReward(const std::string& text) {
    if (std::ranges::count(text, ',') != 1)
        return {};
    const std::vector<std::string> parts = Text::Split(text, ',');
    if (parts.size() < 2)
        return {};
    return {UIGlobal::TryGetSeasonItemNowPrefab(parts[0]), Parse::Int(parts[1]).value_or(0)};
}

// A pack of a remote value: {"pay_id", "usd", "gems", "rewards": ["name,count", ...]}; none when absent or broken.
std::optional<RemotePack> ReadRemotePack(const std::string& key) {
    // No parser is passed; only the kept text is wanted.
    const std::string text = HandOverEventValue(key, {});
    if (text.empty())
        return std::nullopt;
    try {
        const Json pack = Json::Parse(text);
        const int payId = pack["pay_id"].AsInt();
        if (payId <= 0)
            return std::nullopt;
        // The configuration key doubles as the pack's save id, so renaming the key also changes
        // that id.
        RemotePack read{.saveId = key, .payId = ToText(payId)};
        for (const Json& reward : pack["rewards"].Items())
            read.rewards.push_back(PackReward(reward.AsString()));
        read.gems = pack["gems"].AsInt();
        read.usd = pack["usd"].AsFloat();
        return read;
    } catch (const std::exception& e) {
        Log::Error(Concat("RemotePack ", key, ": ", e.what()));
        // An exception in any field drops the whole pack, so callers never get one that is half
        // read.
        return std::nullopt;
    }
}

} // namespace

std::optional<RemotePack> RemoteConfig::TryGetPKPackDefinition() {
    return ReadRemotePack("pk_pack");
}

std::optional<RemotePack> RemoteConfig::TryGetFindTreasurePack() {
    return ReadRemotePack("pack_minievent");
}

std::string RemoteConfig::TryGet_Point_Rank_Reward(TableParser parseCB) {
    return HandOverEventValue("point_rank_rewards", parseCB);
}

int RemoteConfig::GetTumlinsTowerOpenLimit() {
    const int limit = RemoteConfigSystem::GetRemoteConfig_Int("tower_open_limit", 100);
    return limit > 9 ? limit : 100;
}

int RemoteConfig::TryGet_EventFreeCard() {
    // The default replaces only an absent or non-numeric value; a configured 0 is returned as 0.
    return RemoteConfigSystem::GetRemoteConfig_Int("ad_event_free_card_limit", kDefaultFreeCardAds);
}
