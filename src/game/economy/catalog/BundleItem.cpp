/*
 * Turns a bundle's reward text into typed items, and such items into plain gifts, which keep the
 * name and amount but lose the type.
 */
#include "game/economy/catalog/BundleItem.h"

#include "game/core/data/GiftReward.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/ui/helpers/UIGlobal.h"

std::vector<BundleItem> BundleItem::ParseList(const std::string& text) {
    std::vector<BundleItem> items;
    for (const auto& reward : DefinitionUtils::StringToRewardItems(text)) {
        // Each item starts as an in-game object. The switch changes only gems, coins and stones,
        // so a reward name of another kind stays an object.
        BundleItem item{reward->prefabName, BundleItemType::IN_GAME_ITEM, reward->num};
        switch (UIGlobal::JustifyRewardType(item.BundleItemID)) {
        case RewardNameType::Gems: item.Type = BundleItemType::GEM; break;
        case RewardNameType::Coin: item.Type = BundleItemType::COIN; break;
        case RewardNameType::Stone: item.Type = BundleItemType::STONE; break;
        default: break;
        }
        items.push_back(item);
    }
    return items;
}

std::vector<GiftReward> BundleItem::AsGifts(const std::vector<BundleItem>& items) {
    return Lists::Select(items, [](const BundleItem& item) { return GiftReward{item.BundleItemID, item.Amount}; });
}
