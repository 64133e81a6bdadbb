/*
 * Turns JSON text into the settings of a league event, and a remote config into the price of the
 * gold pass. TryParseEventJson fills a local event through the Read helpers and hands it over only
 * when everything has been read, so a caller gets a complete event or a default one. The helpers
 * throw when a value has the wrong shape, and both LeagueSystem methods catch that; a missing
 * optional key just keeps its default. InitGoldPassPrice is separate from the events and writes to
 * packRemoteConfigPriceInfo.
 */
#include "game/core/debug/DebugSetting.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/events/maps/LeagueEventConfig.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// Numbers and booleans come back as their JSON text, so a config may write a count as 5 or as "5".
// Null gives an empty text, while a list or an object throws and so ends the reading of the whole
// config.
std::string TextOf(const Json& value) {
    if (value.IsNull())
        return "";
    if (value.IsString())
        return value.AsString();
    if (value.IsNumber() || value.IsBool())
        return value.Dump();
    throw Error("a text was expected");
}

// Empty stands for two cases, a missing key and a text that is no whole number, so callers cannot
// tell them apart.
std::optional<int> IntOf(const Json& object, std::string_view key) {
    return object.Has(key) ? Parse::Int(TextOf(object[key])) : std::nullopt;
}

// A reward slot is filled only when both keys are there and the count is a whole number.
GiftReward RewardOf(const Json& entry, std::string_view nameKey, std::string_view countKey) {
    if (!entry.Has(nameKey) || !entry.Has(countKey))
        return {};
    const std::optional<int> count = Parse::Int(TextOf(entry[countKey]));
    if (!count)
        return {};
    return {UIGlobal::TryGetSeasonItemNowPrefab(TextOf(entry[nameKey])), *count};
}

const Json& ArrayAt(const Json& config, std::string_view key) {
    const Json& value = config[key];
    if (!value.IsArray())
        throw Error(Concat("\"", key, "\" is not a list"));
    return value;
}

// The lists get exactly count slots whatever the JSON holds. With a count of 5 and 3 entries,
// slots 3 and 4 keep 0 points and an empty reward; a sixth entry would be ignored. goldRewards and
// blocks may be null for lists that do not use them.
void ReadTiers(const Json& list, int count, std::vector<int>& points, std::vector<GiftReward>& rewards,
               std::vector<GiftReward>* goldRewards, std::vector<std::vector<std::string>>* blocks) {
    points.assign(count, 0);
    rewards.assign(count, {});
    if (goldRewards)
        goldRewards->assign(count, {});
    for (int index = 0; index < count && index < list.Size(); ++index) {
        const Json& entry = list[index];
        // A null entry is a gap that keeps its default slot; any other entry that is not an object
        // rejects the event.
        if (entry.IsNull())
            continue;
        if (!entry.IsObject())
            throw Error("a tier is not an object");
        points[index] = IntOf(entry, "point").value_or(0);
        rewards[index] = RewardOf(entry, "item", "num");
        if (goldRewards)
            (*goldRewards)[index] = RewardOf(entry, "buy_item", "buy_num");
        // Names are appended, not stored at index: if only tiers 0 and 2 carry the key, they land
        // in blocks at 0 and 1.
        if (blocks && entry.Has("unlock_Boos")) {
            std::vector<std::string> names;
            for (const Json& name : ArrayAt(entry, "unlock_Boos").Items())
                names.push_back(TextOf(name));
            blocks->push_back(std::move(names));
        }
    }
}

// Any other text, an empty one included, falls back to Garden.
RewardTargetType TargetOf(const std::string& target) {
    if (target == "event")
        return RewardTargetType::Event;
    if (target == "garden&event")
        return RewardTargetType::GardenAndEvent;
    return RewardTargetType::Garden;
}

void ReadCustomData(const Json& data, LeagueEventConfig::Custom_Data& custom) {
    if (!data.IsObject())
        throw Error("\"custom_data\" is not an object");
    // After this reset a key absent from data leaves its field at the default. The table below
    // ties JSON keys to field addresses, so a new text setting needs one more row there.
    custom = {};
    const std::pair<const char*, std::string*> texts[] = {
        {"level_name", &custom.level_name},
        {"event_type", &custom.event_type},
        {"event_resource_id", &custom.event_resource_id},
        {"event_gacha_icon", &custom.event_gacha_icon},
        {"event_pack_icon", &custom.event_pack_icon},
        {"event_pack2_icon", &custom.event_pack2_icon},
        {"event_pack3_icon", &custom.event_pack3_icon},
        {"event_pack4_icon", &custom.event_pack4_icon},
        {"event_main_icon", &custom.event_main_icon},
        {"event_countdown_lefticon", &custom.event_countdown_lefticon},
        {"event_countdown_righticon", &custom.event_countdown_righticon},
        {"event_chain_name", &custom.event_chain_name},
    };
    for (const auto& [key, field] : texts) {
        if (data.Has(key))
            *field = TextOf(data[key]);
    }
    if (data.Has("asset_bundles")) {
        for (const Json& item : ArrayAt(data, "asset_bundles").Items()) {
            std::string bundle = TextOf(item);
            // Only the ending is swapped: "spring.assetbundle" becomes "spring.bin", and a name
            // with another ending passes unchanged.
            if (!bundle.empty() && bundle.ends_with(".assetbundle"))
                bundle = bundle.substr(0, bundle.size() - std::string_view(".assetbundle").size()) + ".bin";
            custom.asset_bundles.push_back(std::move(bundle));
        }
    }
}

// number must be 2, 3 or 4, because number - 2 indexes the arrays of three below: pack 3 uses slot
// 1. Values are stored step by step, so an early return keeps what came before it, such as the key
// without a pack or the seconds without items.
void ReadPack(const Json& config, int number, LeagueEventConfig& event) {
    const std::string keyName = Concat("event_pack", number, "_key");
    const std::string packName = Concat("event_pack", number);
    if (!config.Has(keyName))
        return;
    std::string* keys[] = {&event.event_pack2_key, &event.event_pack3_key, &event.event_pack4_key};
    int* seconds[] = {&event.event_pack2_ShowSecond, &event.event_pack3_ShowSecond, &event.event_pack4_ShowSecond};
    Shared<PremiumCurrencyPackDefinition>* packs[] = {&event.event_pack2, &event.event_pack3, &event.event_pack4};
    *keys[number - 2] = TextOf(config[keyName]);
    if (!config.Has(packName))
        return;
    const Json& pack = config[packName];
    if (!pack.IsObject() || !pack.Has("payID"))
        return;
    // A pay ID that is no whole number rejects the whole event, while an item count that is none
    // just becomes 0.
    const int payId = Parse::IntOrThrow(TextOf(pack["payID"]));
    if (const std::optional<int> time = IntOf(pack, "time"))
        *seconds[number - 2] = *time;
    if (!pack.Has("items"))
        return;
    std::vector<BundleItem> items;
    for (const Json& item : ArrayAt(pack, "items").Items()) {
        if (!item.Has("item") || !item.Has("num") || !item.Has("target"))
            continue;
        BundleItem bundle;
        bundle.BundleItemID = UIGlobal::TryGetSeasonItemNowPrefab(TextOf(item["item"]));
        bundle.Amount = Parse::Int(TextOf(item["num"])).value_or(0);
        bundle.RewardTarget = TargetOf(TextOf(item["target"]));
        items.push_back(std::move(bundle));
    }
    *packs[number - 2] = PremiumCurrencyPackDefinition::Create(Concat("league_event_pack", number, "_", event.id),
                                                               std::to_string(payId), 0, std::move(items));
}

} // namespace

// On false, eventConfig holds a fresh default object, neither null nor the previous event. The id
// is the one key that must be present, and it is kept in lower case, so compare it with lower-case
// text.
bool LeagueSystem::TryParseEventJson(const std::string& jsonstr, Shared<LeagueEventConfig>& eventConfig) {
    eventConfig = MakeShared<LeagueEventConfig>();
    const std::optional<Json> parsed = jsonstr.empty() ? std::nullopt : Json::TryParse(jsonstr);
    if (!parsed || !parsed->IsObject() || !parsed->Has("id"))
        return false;
    try {
        const Json& config = *parsed;
        auto event = MakeShared<LeagueEventConfig>();
        event->id = Text::ToLower(TextOf(config["id"]));
        if (config.Has("name"))
            event->name = TextOf(config["name"]);
        if (config.Has("icon_prefix"))
            event->icon_prefix = TextOf(config["icon_prefix"]);
        if (config.Has("rewards"))
            ReadTiers(ArrayAt(config, "rewards"), LeagueEventConfig::kTiers, event->point, event->rewards,
                      &event->goldRewards, &event->blocks);
        if (config.Has("salon_rewards"))
            ReadTiers(ArrayAt(config, "salon_rewards"), LeagueEventConfig::kLeagueTiers, event->league_point,
                      event->league_rewards, nullptr, nullptr);
        if (config.Has("goal_reward")) {
            std::vector<int> unused;
            ReadTiers(ArrayAt(config, "goal_reward"), LeagueEventConfig::kGoalRewards, unused, event->goalRewards,
                      nullptr, nullptr);
        }
        if (config.Has("custom_data"))
            ReadCustomData(config["custom_data"], event->custom_data);
        // This has to follow the reading of the id, which ReadPack puts into the pack's name: pack
        // 3 of event "spring" becomes "league_event_pack3_spring".
        for (const int number : {2, 3, 4})
            ReadPack(config, number, *event);
        if (config.Has("key_gems")) {
            const Json& gems = config["key_gems"];
            if (!gems.IsObject())
                throw Error("\"key_gems\" is not an object");
            for (const auto& [key, value] : gems.Members())
                event->key_gems.Set(key, Parse::IntOrThrow(TextOf(value)));
        }
        eventConfig = event;
        return true;
    } catch (const std::exception& error) {
        DebugSetting::LogError(Concat("ParseLeagueEventError", error.what()));
        return false;
    }
}

void LeagueSystem::InitGoldPassPrice(const std::string& configName) {
    // The old price goes first, so a missing, unreadable or empty config leaves the defaults and
    // not the values of an earlier call.
    packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo{};
    const std::optional<Json> config = Json::TryParse(ZentaSdk::Instance()->GetRemoteConfigString(configName));
    if (!config || !config->IsObject() || config->Size() == 0)
        return;
    try {
        if (config->Has("pay")) {
            if (const std::optional<bool> pay = Parse::Bool(TextOf((*config)["pay"])))
                packRemoteConfigPriceInfo.isPay = *pay;
        }
        if (const std::optional<int> payId = IntOf(*config, "payid"))
            packRemoteConfigPriceInfo.payID = *payId;
        if (const std::optional<int> gems = IntOf(*config, "gems"))
            packRemoteConfigPriceInfo.gems = *gems;
    } catch (const std::exception&) {
        // The exception can come after isPay or payID was already set, so the second reset drops
        // such a partial price.
        packRemoteConfigPriceInfo = PackRemoteConfigPriceInfo{};
    }
}
