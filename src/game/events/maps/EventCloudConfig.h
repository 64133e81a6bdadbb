#pragma once

#include "game/economy/rewards/GiftReward.h"

class PremiumCurrencyPackDefinition;

// TODO(map-events): not built yet.

// The remote configuration of an event that is played on its own map.
struct EventCloudConfig {
    struct CustomData {
        std::string event_type;
        std::string event_resource_id;
        std::string event_gacha_icon;
        std::string event_pack2_icon;
        std::string event_pack3_icon;
        std::string event_pack4_icon;
        std::string event_chain_name;
    };

    std::string name;
    CustomData custom_data;
    // Gem prices by fog group name.
    OrderedMap<std::string, int> key_gems;
    Shared<PremiumCurrencyPackDefinition> event_pack2;
    Shared<PremiumCurrencyPackDefinition> event_pack3;
    Shared<PremiumCurrencyPackDefinition> event_pack4;
    std::vector<GiftReward> goalRewards;
    std::vector<GiftReward> freeRewards;
};
