/*
 * Reads the contents of a bundle from text and turns such items into gifts. The type of an item
 * follows from its name through UIGlobal::JustifyRewardType.
 */
#include "game/core/data/BundleItem.h"

#include "game/core/data/GiftReward.h"
#include "game/ui/helpers/UIGlobal.h"

// From "a,5;b;c,x" come two items: a with 5, and c with 0 because x is no number; b has no comma
// and is dropped.
std::vector<BundleItem> BundleItem::ParseList(const std::string& text) {
    std::vector<BundleItem> items;
    // An entry with other than one comma is left out.
    for (const std::string& entry : Text::Split(text, ';')) {
        if (std::ranges::count(entry, ',') != 1)
            continue;
        const std::vector<std::string> parts = Text::Split(entry, ',');
        if (parts.size() < 2)
            continue;
        BundleItem item{parts[0], BundleItemType::IN_GAME_ITEM, Parse::Int(parts[1]).value_or(0)};
        switch (UIGlobal::JustifyRewardType(item.BundleItemID)) {
        case RewardNameType::Gems: item.Type = BundleItemType::GEM; break;
        case RewardNameType::Coin: item.Type = BundleItemType::COIN; break;
        case RewardNameType::Stone: item.Type = BundleItemType::STONE; break;
        // Other names keep the IN_GAME_ITEM set above.
        default: break;
        }
        items.push_back(item);
    }
    return items;
}

// Name and amount carry over; Type and RewardTarget are left behind.
std::vector<GiftReward> BundleItem::AsGifts(const std::vector<BundleItem>& items) {
    return Lists::Select(items, [](const BundleItem& item) { return GiftReward{item.BundleItemID, item.Amount}; });
}
