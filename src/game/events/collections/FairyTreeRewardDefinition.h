#pragma once

// One tier of the Tumlins tree: the score it needs and how it upgrades each reward of a live event's track.
class FairyTreeRewardDefinition {
public:
    static constexpr const char* k_DataResourceFileName = "FairyTree_Reward";
    static constexpr const char* kRemoteKey = "fairytree_reward";
    static constexpr int kItems = 10;

    // The built-in table, then the remote rows over it, then the running totals.
    static void LoadSheet();

    int Tier() const { return Lv; }

    int Lv = 0;
    int InTierScore = 0;
    // The scores of tiers 1 to this one.
    int TierEndTotalScore = 0;
    // Entry k upgrades the event's reward k: "egg,N", "nest,N" or "lvL,N".
    std::array<std::string, kItems> itemStr;

    static inline OrderedMap<int, Shared<FairyTreeRewardDefinition>> Definitions;
};
