/*
 * Converts reward text to objects and back. The list readers build on SplitReward, so one rule
 * decides which entries are malformed, and such entries are dropped from the lists.
 */
#include "game/economy/rewards/DefinitionUtils.h"

#include "game/economy/rewards/RewardItem.h"
#include "game/ui/helpers/UIGlobal.h"

Shared<RewardItem> DefinitionUtils::SplitReward(const std::string& rewardStr) {
    // Exactly one comma is required: "wood,5" is parsed, while "wood" and "wood,5,1" give null.
    return std::ranges::count(rewardStr, ',') == 1 ? RewardItem::ParseData(rewardStr) : nullptr;
}

std::vector<Shared<RewardItem>> DefinitionUtils::StringToRewardItems(const std::string& rewards) {
    auto items = Lists::Select(Text::Split(rewards, ';'), SplitReward);
    // Removes the nulls that SplitReward returned, so callers can use every pointer in the list
    // without a test.
    std::erase(items, nullptr);
    return items;
}

std::string DefinitionUtils::RewardItemsToString(const std::vector<Shared<RewardItem>>& rewards) {
    return Text::Join(
        ";", Lists::Select(rewards, [](const auto& reward) { return Concat(reward->prefabName, ",", reward->num); }));
}

GiftReward DefinitionUtils::SplitGiftReward(const std::string& rewardStr) {
    const auto reward = SplitReward(rewardStr);
    return reward ? GiftReward{UIGlobal::TryGetSeasonItemNowPrefab(reward->prefabName), reward->num} : GiftReward();
}

std::vector<GiftReward> DefinitionUtils::SplitGiftRewards(const std::string& rewardListStr) {
    if (rewardListStr.empty())
        return {};
    const Json list = Json::Parse(rewardListStr);
    if (!list.IsArray())
        throw Error("Not a list of rewards: " + rewardListStr);
    auto gifts = Lists::Select(list.Items(), [](const Json& entry) { return SplitGiftReward(entry.ToString()); });
    // A malformed entry arrives here as an empty GiftReward and is removed by its missing name. A
    // well-formed one with a count below 1, such as "wood,0", goes too.
    std::erase_if(gifts, [](const GiftReward& gift) { return gift.name.empty() || gift.num < 1; });
    return gifts;
}

void DefinitionUtils::Receive(const std::vector<Shared<RewardItem>>& rewards, Vec3 position) {
    for (const auto& reward : rewards)
        reward->Receive(position, false);
}

std::string DefinitionUtils::Combine(const std::string& str, const std::vector<std::string>& list) {
    return str + Text::Join("", list);
}
