/*
 * Fetches a tower event's configuration from Firestore and turns it into a TumlinsTowerCloudConfig
 * that can be looked up by event id. RequestTumlinsTowerConfig reserves a null entry and starts
 * the read, ParseCloudData splits the answer, and ParseTumlinsTowerConfig fills a new config,
 * checks it and stores it. The map is the shared state: a null entry means asked for but not
 * usable, and an answer for an event without an entry is ignored. A config enters the map only
 * after its checks, so Config doesn't hand out a half-read one.
 */
#include "game/events/maps/TumlinsTowerServer.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/BundleItem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// Every value may come as JSON or as a text that holds the same JSON.
Json ReadValue(const Json& value) {
    // Text that doesn't parse as JSON is returned unchanged, as a string value.
    return value.IsString() ? Json::TryParse(value.AsString()).value_or(value) : value;
}

std::string TextOfValue(const Json& value) {
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

// Accepts 12 as well as "12"; the result is none when the text holds no integer, and the callers
// choose their own fallback.
std::optional<int> NumberOf(const Json& value) {
    return value.IsNumber() ? std::optional<int>(value.AsInt()) : Parse::Int(TextOfValue(value));
}

// A key that is present but null counts as not given.
bool GivenKey(const Json& document, const char* key) {
    return document.Has(key) && !document[key].IsNull();
}

RewardTargetType TargetOf(const std::string& text) {
    if (text == "event")
        return RewardTargetType::Event;
    if (text == "garden&event")
        return RewardTargetType::GardenAndEvent;
    // An unknown or misspelt target falls back to the garden; the comparison is exact, including
    // case.
    return RewardTargetType::Garden;
}

// An event pack of the document, listed in the catalogue under its save id; none without a pay id.
Shared<PremiumCurrencyPackDefinition> ReadPack(const Json& pack, const std::string& saveId, int& showSeconds) {
    if (!pack.IsObject() || !pack.Has("payID"))
        return nullptr;
    // showSeconds belongs to the caller: without a readable "time" it keeps its value, and it may
    // change even if no pack is returned in the end.
    if (pack.Has("time"))
        showSeconds = NumberOf(pack["time"]).value_or(showSeconds);
    std::vector<BundleItem> items;
    for (const Json& row : ReadValue(pack["items"]).Items()) {
        // A row lacking one of the three keys is left out, while a row whose "num" can't be read
        // stays in with amount 0.
        if (!row.Has("item") || !row.Has("num") || !row.Has("target"))
            continue;
        BundleItem item;
        item.BundleItemID = UIGlobal::TryGetSeasonItemNowPrefab(TextOfValue(row["item"]));
        item.Type = BundleItemType::IN_GAME_ITEM;
        item.Amount = NumberOf(row["num"]).value_or(0);
        item.RewardTarget = TargetOf(TextOfValue(row["target"]));
        items.push_back(item);
    }
    const std::string payId = TextOfValue(pack["payID"]);
    if (saveId.empty() || payId.empty())
        return nullptr;
    return PremiumCurrencyPackDefinition::Create(saveId, payId, 0, items);
}

} // namespace

// Gives an empty reward, not an error, when a key is missing or the count is unreadable, so a
// caller that appends the result keeps one entry per row.
GiftReward ExtensionTool::ToGiftReward(const Json& row, const std::string& itemKey, const std::string& numKey) {
    if (!row.IsObject() || !row.Has(itemKey) || !row.Has(numKey))
        return {};
    const std::optional<int> count = NumberOf(row[numKey]);
    if (!count)
        return {};
    return {UIGlobal::TryGetSeasonItemNowPrefab(TextOfValue(row[itemKey])), *count};
}

Shared<PremiumCurrencyPackDefinition> TumlinsTowerCloudConfig::PremiumPackDef() {
    // Created on first use and then kept, so a later change of the configured price doesn't reach
    // this config. The id must be set before the first call, as it becomes part of the save id.
    if (!_premiumPackDef) {
        const int configured = TumlinsTowerSystem::Instance()->PassPrice().payID;
        // A payID below 1 counts as not configured: 0 gives "68", while 70 gives "70".
        const int payId = configured < 1 ? 68 : configured;
        _premiumPackDef = PremiumCurrencyPackDefinition::Create(SaveID_PremiumPackDef_Prefix + id, ToText(payId),
                                                                std::vector<RewardPackItem>(), 0, 0.0f);
    }
    return _premiumPackDef;
}

// Null stands both for an event that was never requested and for one whose configuration hasn't
// arrived or was refused.
Shared<TumlinsTowerCloudConfig> TumlinsTowerServer::Config(const std::string& eventID) {
    const auto* config = TumlinsTowerCloudConfigMap.Find(eventID);
    return config ? *config : nullptr;
}

void TumlinsTowerServer::RequestTumlinsTowerConfig(const std::string& eventID) {
    // Lowered before the empty check and raised again in ParseCloudData, so it stays false until
    // an answer has come in.
    is_SyncData = false;
    if (eventID.empty())
        return;
    // The entry marks the event as requested, and ParseCloudData drops answers that have none. An
    // existing entry isn't overwritten, so a loaded config stays available during a new read.
    if (!TumlinsTowerCloudConfigMap.ContainsKey(eventID))
        TumlinsTowerCloudConfigMap.Set(eventID, nullptr);
    const std::string documentId =
        eventID.starts_with(kEventPrefix) ? eventID.substr(std::string_view(kEventPrefix).size()) : eventID;
    // The document id travels in front of the JSON, separated by a bar, because ParseCloudData
    // gets a single text and has to find the event from it.
    FirebaseSystem::Instance()->ReadFirestoreAsync(
        CollectionName, documentId,
        Bind(this, [this, documentId](const std::string& json) { ParseCloudData(documentId + "|" + json); }),
        [](const std::string&) {});
}

void TumlinsTowerServer::ParseCloudData(const std::string& text) {
    is_SyncData = true;
    // The first bar is the separator, so later bars inside the JSON do no harm: "7|{...}" gives
    // the id "7" and the rest as the document.
    const int bar = Text::IndexOf(text, '|');
    if (bar < 0)
        return;
    std::string json = text.substr(bar + 1);
    // An empty body is replaced by the whole text, such as "7|". That is no JSON, so it ends in
    // the parser's error path instead of its early return for empty input.
    if (json.empty())
        json = text;
    // The request cut the prefix off for Firestore; the map's key carries it.
    const std::string eventID = kEventPrefix + text.substr(0, bar);
    if (TumlinsTowerCloudConfigMap.ContainsKey(eventID))
        ParseTumlinsTowerConfig(eventID, json);
}

void TumlinsTowerServer::ParseTumlinsTowerConfig(const std::string& eventID, const std::string& json) {
    if (eventID.empty() || json.empty())
        return;
    Shared<TumlinsTowerCloudConfig> config;
    try {
        const std::optional<Json> parsed = Json::TryParse(json);
        if (!parsed)
            throw std::runtime_error("the document is no JSON");
        const Json& document = *parsed;
        // A document without an id leaves the map entry as it was.
        if (!document.Has("id"))
            return;
        config = MakeShared<TumlinsTowerCloudConfig>();
        // Read first, because the pack save ids below are built from it. Lower case makes the
        // later comparison with the slot's event id independent of case.
        config->id = Text::ToLower(TextOfValue(document["id"]));
        config->name = TextOfValue(document["name"]);
        config->description = TextOfValue(document["description"]);
        config->icon_prefix = TextOfValue(document["icon_prefix"]);
        if (GivenKey(document, "rewards")) {
            for (const Json& row : ReadValue(document["rewards"]).Items()) {
                if (const std::optional<int> point = row.Has("point") ? NumberOf(row["point"]) : std::nullopt)
                    config->point.push_back(*point);
                // Both lists grow by one for each row, with an empty reward where a row offers
                // none, so the same index in both means the same row.
                config->freeRewards.push_back(ExtensionTool::ToGiftReward(row, "item", "num"));
                config->payRewards.push_back(ExtensionTool::ToGiftReward(row, "buy_item", "buy_num"));
            }
        }
        if (GivenKey(document, "goal_reward")) {
            for (const Json& row : ReadValue(document["goal_reward"]).Items())
                config->goalRewards.push_back(ExtensionTool::ToGiftReward(row, "item", "num"));
        }
        if (GivenKey(document, "custom_data")) {
            const Json custom = ReadValue(document["custom_data"]);
            const auto copy = [&](const char* key, std::string& field) {
                // A missing key leaves the field at its default.
                if (custom.Has(key))
                    field = TextOfValue(custom[key]);
            };
            copy("level_name", config->custom_data.level_name);
            copy("event_type", config->custom_data.event_type);
            copy("event_main_icon", config->custom_data.event_main_icon);
            copy("event_resource_id", config->custom_data.event_resource_id);
            copy("event_gacha_icon", config->custom_data.event_gacha_icon);
            copy("event_pack2_icon", config->custom_data.event_pack2_icon);
            copy("event_pack3_icon", config->custom_data.event_pack3_icon);
            copy("event_pack4_icon", config->custom_data.event_pack4_icon);
            copy("event_countdown_lefticon", config->custom_data.event_countdown_lefticon);
            copy("event_countdown_righticon", config->custom_data.event_countdown_righticon);
            copy("event_chain_name", config->custom_data.event_chain_name);
            if (GivenKey(custom, "asset_bundles")) {
                for (const Json& entry : ReadValue(custom["asset_bundles"]).Items()) {
                    std::string file = TextOfValue(entry);
                    // For example, "map.assetbundle" becomes "map.bin"; names with another ending
                    // are kept as they are.
                    if (!file.empty() && file.ends_with(".assetbundle"))
                        file = Text::Replace(file, ".assetbundle", ".bin");
                    config->custom_data.asset_bundles.push_back(file);
                }
            }
        }
        // The pack is looked at only if its key field is present too; a key without a pack leaves
        // the pack null.
        if (document.Has("event_pack2_key")) {
            config->event_pack2_key = TextOfValue(document["event_pack2_key"]);
            if (document.Has("event_pack2"))
                config->event_pack2 = ReadPack(ReadValue(document["event_pack2"]), "towerpack_2_" + config->id,
                                               config->event_pack2_ShowSecond);
        }
        if (document.Has("event_pack3_key")) {
            config->event_pack3_key = TextOfValue(document["event_pack3_key"]);
            if (document.Has("event_pack3"))
                config->event_pack3 = ReadPack(ReadValue(document["event_pack3"]), "towerpack_3_" + config->id,
                                               config->event_pack3_ShowSecond);
        }
        if (GivenKey(document, "key_gems")) {
            // A price that can't be read becomes 0, and its group stays listed.
            for (const auto& [group, gems] : ReadValue(document["key_gems"]).Members())
                config->key_gems.Set(group, NumberOf(gems).value_or(0));
        }
    } catch (const std::exception& e) {
        Log::Error(Concat("[ParseTumlinsTowerConfig error]", eventID, ": ", e.what()));
        // The partly filled config is dropped, and a config loaded earlier for this event goes
        // with it.
        TumlinsTowerCloudConfigMap.Set(eventID, nullptr);
        return;
    }
    // A track without its ten tiers cannot be paid out: the level is not offered.
    if (config->point.size() < 10) {
        Log::Error(Concat("[ParseTumlinsTowerConfig error]", eventID, ": ", config->point.size(),
                          " usable reward rows, ten are needed"));
        TumlinsTowerCloudConfigMap.Set(eventID, nullptr);
        return;
    }
    // The document must be the one its slot asked for: another id or map would fill the slot with another level. It
    // counts as a failed download.
    Shared<TumlinsTowerShowLevel> slot;
    // The lookup has to stand first: slot is dereferenced only after it succeeded, and the message
    // below allows for a null slot. The level name must match exactly, including case.
    if (!TumlinsTowerSystem::Instance()->TryGetShowLevel_ByEventID(eventID, slot) ||
        config->id != Text::ToLower(slot->eventID) || config->custom_data.level_name != slot->levelID) {
        Log::Error(Concat("[ParseTumlinsTowerConfig error]", eventID, ": the document is \"", config->id, "\" of \"",
                          config->custom_data.level_name, "\", not the slot's \"", slot ? slot->levelID : "", "\""));
        TumlinsTowerCloudConfigMap.Set(eventID, nullptr);
        return;
    }
    TumlinsTowerCloudConfigMap.Set(eventID, config);
    // Called after the config is stored, so code reached from here already finds it through
    // Config. The id passed on is the lower-case one.
    TumlinsTowerSystem::Instance()->GetCloudConfigSuccessCB(config->id, config->custom_data.level_name);
}
