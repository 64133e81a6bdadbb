#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/core/data/GiftReward.h"
#include "game/events/live_event/PackRemoteConfigPriceInfo.h"

class PremiumCurrencyPackDefinition;

// Reads one reward cell of a configuration row.
class ExtensionTool {
public:
    // (season-resolved name, count) when the row has both keys and the count is a number; else (no name, 0).
    static GiftReward ToGiftReward(const Json& row, const std::string& itemKey, const std::string& numKey);
};

// The configuration of one tower level: its reward track of ten tiers, its goal reward, its names and packs.
struct TumlinsTowerCloudConfig {
    static constexpr const char* SaveID_PremiumPackDef_Prefix = "tumlinstower_pass_";

    // The names of the level and its art.
    struct Custom_Data {
        // The level id of the downloaded level.
        std::string level_name;
        std::string event_type;
        std::string event_main_icon;
        // The object of the level's event currency.
        std::string event_resource_id;
        std::string event_gacha_icon;
        std::string event_pack2_icon;
        std::string event_pack3_icon;
        std::string event_pack4_icon;
        std::string event_countdown_lefticon;
        std::string event_countdown_righticon;
        std::string event_chain_name;
        std::vector<std::string> asset_bundles;
    };

    std::string id;
    std::string name;
    std::string description;
    std::string icon_prefix;
    // The size of each of the ten reward tiers.
    std::vector<int> point;
    std::vector<GiftReward> freeRewards;
    std::vector<GiftReward> payRewards;
    std::vector<GiftReward> goalRewards;
    Custom_Data custom_data;
    std::string event_pack2_key;
    Shared<PremiumCurrencyPackDefinition> event_pack2;
    int event_pack2_ShowSecond = 0;
    std::string event_pack3_key;
    Shared<PremiumCurrencyPackDefinition> event_pack3;
    int event_pack3_ShowSecond = 0;
    // Never filled: the document has no fourth pack.
    std::string event_pack4_key;
    Shared<PremiumCurrencyPackDefinition> event_pack4;
    int event_pack4_ShowSecond = 0;
    // Gem prices of the level's keyed clouds, by fog group name.
    OrderedMap<std::string, int> key_gems;

    // The level's pass, made once with the price of that moment.
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef();

private:
    Shared<PremiumCurrencyPackDefinition> _premiumPackDef;
};

// The backend's tower configuration documents ("tower_config"), one per tower level, by event id.
class TumlinsTowerServer : public CloudDocument<TumlinsTowerServer> {
public:
    static constexpr const char* CollectionName = "tower_config";
    static constexpr const char* kEventPrefix = "level_event_";

    std::string GetMessageName() const override { return CollectionName; }
    void RequestTumlinsTowerConfig(const std::string& eventID);
    // "document id|JSON".
    void ParseCloudData(const std::string& text) override;
    // Reads a document into the map; a document that cannot be read leaves the entry without value.
    static void ParseTumlinsTowerConfig(const std::string& eventID, const std::string& json);

    // A key without value: asked for and not (yet) read.
    static inline OrderedMap<std::string, Shared<TumlinsTowerCloudConfig>> TumlinsTowerCloudConfigMap;
    // The configuration of a tower level once it has been read, else null.
    static Shared<TumlinsTowerCloudConfig> Config(const std::string& eventID);

protected:
    Json GetLocalData() override { return {}; }
};
