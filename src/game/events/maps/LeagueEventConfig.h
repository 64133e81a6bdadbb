#pragma once

#include "game/core/data/GiftReward.h"

class PremiumCurrencyPackDefinition;

// The configuration of a club's league event, as its document in "configs" gives it: the player's reward tiers with
// their gold-pass rewards, the club's tiers, the goal rewards, the event packs and how the event looks.
struct LeagueEventConfig {
    static constexpr int kTiers = 10;
    static constexpr int kLeagueTiers = 4;
    static constexpr int kGoalRewards = 3;

    struct Custom_Data {
        std::string level_name;
        std::string event_type;
        std::string event_resource_id;
        std::string event_gacha_icon;
        std::string event_pack_icon;
        std::string event_pack2_icon;
        std::string event_pack3_icon;
        std::string event_pack4_icon;
        std::string event_main_icon;
        std::string event_countdown_lefticon;
        std::string event_countdown_righticon;
        std::string event_chain_name;
        std::vector<std::string> asset_bundles;
    };

    std::string id;
    std::string name;
    std::string icon_prefix;
    std::vector<int> point;
    std::vector<GiftReward> rewards;
    std::vector<GiftReward> goldRewards;
    std::vector<std::vector<std::string>> blocks;
    std::vector<int> league_point;
    std::vector<GiftReward> league_rewards;
    std::vector<GiftReward> goalRewards;
    Custom_Data custom_data;
    std::string event_pack2_key;
    std::string event_pack3_key;
    std::string event_pack4_key;
    Shared<PremiumCurrencyPackDefinition> event_pack2;
    Shared<PremiumCurrencyPackDefinition> event_pack3;
    Shared<PremiumCurrencyPackDefinition> event_pack4;
    int event_pack2_ShowSecond = 0;
    int event_pack3_ShowSecond = 0;
    int event_pack4_ShowSecond = 0;
    OrderedMap<std::string, int> key_gems;
};
