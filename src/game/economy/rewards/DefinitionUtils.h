#pragma once

#include "game/core/data/EnumText.h"
#include "game/core/data/GiftReward.h"

class RewardItem;

// Helpers of the table loaders. Reward strings are "name,count", joined by ";". Malformed entries are skipped.
class DefinitionUtils {
public:
    // False when there was nothing to add.
    template <class T>
    static bool AddListOverNull(std::vector<T>& target, const std::vector<T>& added) {
        Lists::AddRange(target, added);
        return !added.empty();
    }
    // The zero member for empty text. Case counts, and a text that names no member throws.
    template <class T>
    static T GetEnum(const std::string& name) {
        return name.empty() ? T() : EnumText::Require<T>(name, false);
    }

    static Shared<RewardItem> SplitReward(const std::string& rewardStr);
    static std::vector<Shared<RewardItem>> StringToRewardItems(const std::string& rewards);
    static std::string RewardItemsToString(const std::vector<Shared<RewardItem>>& rewards);
    static GiftReward SplitGiftReward(const std::string& rewardStr);
    // Takes a JSON array of reward strings, and throws on any other text.
    static std::vector<GiftReward> SplitGiftRewards(const std::string& rewardListStr);
    static void Receive(const std::vector<Shared<RewardItem>>& rewards, Vec3 position = {});
    static std::string Combine(const std::string& str, const std::vector<std::string>& list);
};
