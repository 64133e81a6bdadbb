#pragma once

#include "game/economy/rewards/GiftReward.h"

// Reads and writes reward strings: "name,count", joined by ";". Malformed entries are skipped.
class DefinitionUtils {
public:
    static Shared<RewardItem> SplitReward(const std::string& rewardStr);
    static std::vector<Shared<RewardItem>> StringToRewardItems(const std::string& rewards);
    static std::string RewardItemsToString(const std::vector<Shared<RewardItem>>& rewards);
    static GiftReward SplitGiftReward(const std::string& rewardStr);
    // Takes a JSON array of reward strings, and throws on any other text.
    static std::vector<GiftReward> SplitGiftRewards(const std::string& rewardListStr);
    static void Receive(const std::vector<Shared<RewardItem>>& rewards, Vec3 position = {});
    static std::string Combine(const std::string& str, const std::vector<std::string>& list);
};
