/*
 * Turns the configuration texts that RemoteConfigSystem holds by key into typed values. Most
 * getters parse anew at each call, so they follow a new configuration by themselves; a few keep
 * their result, either for the run or until the configuration or the text changes. Values can also
 * be pushed: parsers are registered by key, and a key's text goes to them when it is asked for and
 * differs from the stored one. RemoteConfigSystem calls OnConfigurationChanged after emptying its
 * cache, which asks those keys again.
 */
#include "game/backend/config/RemoteConfig.h"

#include "BuildSettings.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/patterns/Singleton.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

RemoteConfig::Table RemoteTable(const std::string& key) {
    RemoteConfig::Table table;
    for (auto& [name, value] : RemoteConfigSystem::GetRemoteConfig_Json(key).Members())
        table.Set(name, std::move(value));
    return table;
}

// A member of "ad_timespan_reward": an object's name, a comma and a count.
GiftReward BottleReward(const std::string& member, const std::string& defaultName) {
    const auto parts =
        Text::Split(RemoteConfigSystem::GetRemoteConfig_Json("ad_timespan_reward")[member].AsString(), ',');
    const int count = parts.size() == 2 ? Parse::Int(parts[1]).value_or(0) : 0;
    // The default comes with a count of 1, whatever count was configured. "Gem,3" gives three Gem,
    // while "Gem", "Gem,0", "Gem,x" and "Gem,3,1" all give one of the default.
    return count > 0 ? GiftReward{parts[0], count} : GiftReward{defaultName, 1};
}

// The values handed to parsers, and the parsers, by key.
struct RemoteHandOver {
    std::map<std::string, std::string> stored;
    std::map<std::string, std::vector<RemoteConfig::Parser>> parsers;
};

RemoteHandOver& HandOver() {
    return WorldInstance<RemoteHandOver>();
}

// The switch of the user-layer pack, which the HUD asks in every second: read once for each configuration.
struct UserLayerSwitch {
    // Empty means not asked since the last configuration change, which is different from a switch
    // that was read as off.
    std::optional<bool> on;
};

std::vector<GiftReward> RetentionDay(const std::string& text) {
    std::vector<GiftReward> rewards;
    // A pair that is not a name and a count is left out; a count that does not read is 0.
    for (const std::string& pair : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(pair, ',');
        if (parts.size() != 2)
            continue;
        rewards.push_back({UIGlobal::TryGetSeasonItemNowPrefab(parts[0]), Parse::Int(parts[1]).value_or(0)});
    }
    return rewards;
}

} // namespace

void RemoteConfig::AddParser(const std::string& key, Parser parser) {
    // Registering does not call the parser. If the key's current value is already stored, a late
    // parser gets nothing until the value changes, so register before the key is first asked for.
    HandOver().parsers[key].push_back(std::move(parser));
}

std::string RemoteConfig::TryGetRemoteConfig(const std::string& key) {
    RemoteHandOver& handOver = HandOver();
    const std::string value = RemoteConfigSystem::GetRemoteConfig(key);
    std::string& stored = handOver.stored[key];
    if (value.empty() || value == stored)
        return stored;
    // Stored before the parsers run, so a parser that asks for the same key gets the new text back
    // at once instead of starting the round again without end.
    stored = value;
    // A copy, because a parser may register another.
    const std::vector<Parser> parsers = handOver.parsers[key];
    for (const Parser& parser : parsers)
        Log::Guard("parsing the remote value " + key, [&] { parser(value); });
    return value;
}

void RemoteConfig::OnConfigurationChanged() {
    // Dropped before the parsers are called, so one that asks for the switch reads the new
    // configuration.
    WorldInstance<UserLayerSwitch>().on.reset();
    // The keys are gathered first because the calls below can add entries to the map; a key that a
    // parser registers meanwhile is not visited in this pass.
    std::vector<std::string> keys;
    for (const auto& [key, parsers] : HandOver().parsers)
        keys.push_back(key);
    for (const std::string& key : keys)
        TryGetRemoteConfig(key);
}

std::optional<RemoteConfig::RetentionRewards> RemoteConfig::TryGet_DisplayRetentionReward() {
    // Parsed again only when the text changes.
    static std::optional<RetentionRewards> cached;
    static std::string parsedText;
    const std::string text = RemoteConfigSystem::GetRemoteConfig("retention_offer");
    if (text.empty())
        return std::nullopt;
    // The exchange stores the new text and returns the previous one. Equal texts mean the result
    // is already known, even if that result was a failed parse, so a broken text is parsed and
    // logged once and then answered with none.
    if (std::exchange(parsedText, text) == text)
        return cached;
    cached.reset();
    try {
        const Json days = Json::Parse(text);
        RetentionRewards rewards;
        // Members count from 1 and the array from 0: "1" fills rewards[0] and "7" fills
        // rewards[6].
        for (size_t day = 0; day < rewards.size(); ++day)
            rewards[day] = RetentionDay(days[std::to_string(day + 1)].ToString());
        // Assigned only once all seven days are read, so an exception midway leaves none instead
        // of a partly filled week.
        cached = rewards;
    } catch (const std::exception& e) {
        Log::Error(Concat("Deserialize_DisplayRetentionOfferReward error! ", e.what()));
    }
    return cached;
}

bool RemoteConfig::TryGet_IsDisplayRetentionOffer() {
    return RemoteConfigSystem::GetRemoteConfig_Int("display_retention_offer", 0) == 2;
}

std::string RemoteConfig::TryGetRetentionDesc() {
    const std::string text = RemoteConfigSystem::GetRemoteConfig("retention_desc");
    // The built-in tip is written in each language, as the panel's other texts are.
    return text.empty() ? ScriptLocalization::Get("UI/ComeBack/Tip") : text;
}

std::string RemoteConfig::TryGet_EventPass() {
    return RemoteConfigSystem::GetRemoteConfig("event_pass");
}

std::string RemoteConfig::TryGet_MiniEventPass() {
    return RemoteConfigSystem::GetRemoteConfig("minievent_pass");
}

std::string RemoteConfig::AssetUriBasePath() {
    // Asked of the SDK directly, past the cache of RemoteConfigSystem, so each call gets the SDK's
    // current answer.
    const std::string url = ZentaSdk::Instance()->GetRemoteConfigString("asset_base_url");
    return url.empty() ? BuildSettings::kAssetBaseUrl : url;
}

int RemoteConfig::FirestoreSaveInterval() {
    return RemoteConfigSystem::GetRemoteConfig_Int("firestore_auto_save", 600);
}

int RemoteConfig::BubbleNumLimit() {
    return RemoteConfigSystem::GetRemoteConfig_Int("bubble_num_limit", 100);
}

// The value lists {"day", "probability", "limit"} by rising day; the last entry that the player has reached holds.
RemoteConfig::DupeAdLimit RemoteConfig::GetDumpADLimit() {
    // Holds while no entry has been reached. With entries for days 0, 3 and 7, a player on day 5
    // passes the first two, and day 3 wins because it is the later one. The loop takes the last
    // match, not the highest day, so the order of the list counts.
    DupeAdLimit chosen{100, 2};
    for (const Json& entry : RemoteConfigSystem::GetRemoteConfig_Json("ad_bubble_limit").Items()) {
        if (entry["day"].AsInt() <= InnerMetrics::DaysSinceFirstSession())
            chosen = {entry["probability"].AsInt(), entry["limit"].AsInt()};
    }
    return chosen;
}

bool RemoteConfig::IsDotCompleteLevel(int levelIndex) {
    return Lists::Contains(RemoteConfigSystem::GetRemoteConfig_Json("dot_complete_level").Items(), Json(levelIndex));
}

bool RemoteConfig::IsDisplayUserLayerPack() {
    std::optional<bool>& on = WorldInstance<UserLayerSwitch>().on;
    // An absent or non-numeric value reads as 0 and is kept as off, like a real 0. It is not asked
    // again until OnConfigurationChanged resets the switch.
    if (!on)
        on = RemoteConfigSystem::GetRemoteConfig_Int("display_userlayer_pack") == 1;
    return *on;
}

OrderedMap<std::string, std::string> RemoteConfig::GetConvertPrefabNames() {
    OrderedMap<std::string, std::string> renames;
    for (const auto& [oldName, newName] : RemoteTable("convert_prefabname"))
        renames.Set(oldName, newName.AsString());
    return renames;
}

std::string RemoteConfig::GetFogChestJson() {
    return RemoteConfigSystem::GetRemoteConfig("fog_chest");
}

std::string RemoteConfig::GetFogChestRewardJson() {
    return RemoteConfigSystem::GetRemoteConfig("fog_chest_reward");
}

bool RemoteConfig::TryGetCloudLevelShopTagDict(const std::string& levelId, std::vector<std::string>& tags) {
    const Json list = RemoteConfigSystem::GetRemoteConfig_Json("level_shoptag")[levelId];
    // The tags are replaced even when the result is false. An empty array still returns true, so a
    // level configured with no tags can be told from one that is not configured.
    tags = Lists::Select(list.Items(), std::mem_fn(&Json::ToString));
    return list.IsArray();
}

std::string RemoteConfig::TryGetGroupRewardRandom(const std::string& groupName) {
    const std::vector<Json> members = RemoteConfigSystem::GetRemoteConfig_Json(groupName).Items();
    // The group's name is itself the configuration key. The empty case is answered first, since
    // there would be no valid index to draw.
    return members.empty() ? "" : members[Random::Range(0, Lists::Count(members))].ToString();
}

Shared<FlyADSystem::FlyADData> RemoteConfig::TryGetFlyADReward_InGarden() {
    return FlyADSystem::FlyADData::Parse(RemoteConfigSystem::GetRemoteConfig("ad_float_garden"), true);
}

Shared<FlyADSystem::FlyADData> RemoteConfig::TryGetFlyADReward_InEvent() {
    return FlyADSystem::FlyADData::Parse(RemoteConfigSystem::GetRemoteConfig("ad_float_event"), true);
}

Shared<FlyADSystem::FlyADData> RemoteConfig::TryGetFlyADReward_InNormalLevel() {
    return FlyADSystem::FlyADData::Parse(RemoteConfigSystem::GetRemoteConfig("ad_float_level"), false);
}

bool RemoteConfig::TryGet_DisplayAdFloatLevel() {
    static std::optional<bool> kept;
    if (!kept) {
        const std::string text = RemoteConfigSystem::GetRemoteConfig("display_ad_float_level");
        // An empty text is not kept, so an early call that finds nothing does not settle the
        // answer. Any other text does, for the rest of the run: "0" or an unreadable text stays
        // false even after a new configuration.
        if (text.empty())
            return false;
        kept = Parse::Int(text) == 1;
    }
    return *kept;
}

std::string RemoteConfig::TryGet_SuperThreeDayPackJson() {
    static std::string kept;
    if (kept.empty())
        kept = RemoteConfigSystem::GetRemoteConfig_String("Value3DayPack2");
    return kept;
}

ADShopSystem::TaskDict RemoteConfig::TryGetADShopDict() {
    return ADShop_Task::ParseTable(RemoteConfigSystem::GetRemoteConfig_Json("ad_shop"));
}

ADShopSystem::TaskDict RemoteConfig::TryGetADShopRandomDict() {
    return ADShop_Task::ParseTable(RemoteConfigSystem::GetRemoteConfig_Json("ad_shop_random_list"));
}

RemoteConfig::Table RemoteConfig::TryGetSignInRewardDict() {
    return RemoteTable("sign_in_rewards");
}

int RemoteConfig::TryGet_DisplayADBottle() {
    return RemoteConfigSystem::GetRemoteConfig_Int("display_ad_bottle");
}

int RemoteConfig::TryGet_DisplayADChest() {
    return RemoteConfigSystem::GetRemoteConfig_Int("display_ad_chest");
}

int RemoteConfig::AD_bottle() {
    const int seconds = RemoteConfigSystem::GetRemoteConfig_Int("ad_timespan_secs");
    // An absent or non-numeric key reads as 0 and so gives 600, as do 1 and negative values; 2 is
    // the smallest interval that is taken over.
    return seconds < 2 ? 600 : seconds;
}

GiftReward RemoteConfig::ADReward_bottle() {
    return BottleReward("bottle", "Premium_1_Root");
}

GiftReward RemoteConfig::ADReward_BoatTotalReward() {
    return BottleReward("total", "Premium_3_Root");
}

std::string RemoteConfig::BattlePassMonthlyVersion(int month) {
    const Json version = RemoteConfigSystem::GetRemoteConfig_Json("battlepass_version")[ToText(month)];
    // Only a quoted version counts; a bare JSON number is treated as none set.
    return version.IsString() ? version.AsString() : "";
}

std::vector<RemoteConfig::BattlePassLastPayOffer> RemoteConfig::TryGetBattlePassLastPayOffer() {
    constexpr int kMonths = 12;
    const Json config = RemoteConfigSystem::GetRemoteConfig_Json("battle_pass_offer");
    if (!config.IsObject())
        return {};
    std::vector<BattlePassLastPayOffer> offers;
    // Once the value is an object, the list has exactly two entries, free first and gold second. A
    // side that is missing keeps the struct's defaults and does not shift the other.
    for (const char* side : {"free", "goldpass"}) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it must not outlive this round of the loop.
        BattlePassLastPayOffer& offer = offers.emplace_back();
        offer.isGoldPass = std::string_view(side) == "goldpass";
        const Json member = config[side];
        if (!member.IsObject())
            continue;
        const bool gems = member["type"].AsString() == "gems";
        // Every type other than "gems", a misspelt one included, means Bill.
        offer.payType = gems ? BattlePassLastPayType::Gems : BattlePassLastPayType::Bill;
        offer.gemsCost = member["gems"].AsInt();
        // The id may be written as a text or as a number, so "12" and 12 give the same id. Any
        // other kind, such as null or an object, would leave its JSON text here, which the next
        // check clears.
        offer.payID = member["payID"].IsString() ? member["payID"].AsString() : member["payID"].ToString();
        if (!member["payID"].IsString() && !member["payID"].IsNumber())
            offer.payID.clear();
        const Json items = member["items"];
        if (!items.IsObject())
            continue;
        // Sized only when the side names items, so an empty list means no items at all, while
        // twelve slots may still have gaps.
        offer.rewardItems.resize(kMonths);
        for (int month = 1; month <= kMonths; ++month) {
            const std::vector<std::string> parts = Text::Split(items[ToText(month)].AsString(), ',');
            // A month without a usable text leaves its slot empty, so the others keep their index:
            // month 3 stays at 2. "Gem" and ",5" are skipped, "Gem,x" gives a count of 0, and
            // parts after the second are ignored.
            if (parts.size() < 2 || parts[0].empty())
                continue;
            offer.rewardItems[month - 1] = RewardLine{UIGlobal::TryGetSeasonItemNowPrefab(parts[0]),
                                                      Parse::Int(parts[1]).value_or(0), "lastOffer"};
        }
    }
    return offers;
}
