#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/events/live_event/PackRemoteConfigPriceInfo.h"
#include "game/events/maps/EventCloudConfig.h"

class PremiumCurrencyPackDefinition;

// Reads one reward cell of a configuration row.
class ExtensionTool {
public:
    // (season-resolved name, count) when the row has both keys and the count is a number; else (no name, 0).
    static GiftReward ToGiftReward(const Json& row, const std::string& itemKey, const std::string& numKey);
};

// The configuration of one tower level: its reward track of ten tiers, its goal reward, its names and packs.
struct TumlinsTowerCloudConfig : EventCloudConfig {
    static constexpr const char* SaveID_PremiumPackDef_Prefix = "tumlinstower_pass_";

    std::string id;
    std::string description;
    std::string icon_prefix;
    std::vector<int> point;
    std::vector<GiftReward> payRewards;
    // Beside the shared custom data: the downloaded level, its art and its asset files.
    std::string level_name;
    std::string event_main_icon;
    std::string event_countdown_lefticon;
    std::string event_countdown_righticon;
    std::vector<std::string> asset_bundles;
    std::string event_pack2_key;
    int event_pack2_ShowSecond = 0;
    std::string event_pack3_key;
    int event_pack3_ShowSecond = 0;
    std::string event_pack4_key;
    int event_pack4_ShowSecond = 0;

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
    static inline OrderedMap<std::string, Shared<EventCloudConfig>> TumlinsTowerCloudConfigMap;
    // The configuration of a tower level once it has been read, else null.
    static Shared<TumlinsTowerCloudConfig> Config(const std::string& eventID);

protected:
    Json GetLocalData() override { return {}; }
};
