#pragma once

#include "game/core/data/GiftReward.h"

NAMED_ENUM(BundleItemType, IN_GAME_ITEM = 0, COIN = 1, STONE = 2, GEM = 3, MONSTER = 4);
NAMED_ENUM(RewardTargetType, Garden = 0, Level = 1, Event = 2, GardenAndEvent = 3);

// One entry of a product's or a bundle's contents.
struct BundleItem {
    // Reads "name,count" entries joined by ";".
    static std::vector<BundleItem> ParseList(const std::string& text);
    static std::vector<GiftReward> AsGifts(const std::vector<BundleItem>& items);
    bool IsObject() const { return Type == BundleItemType::IN_GAME_ITEM || Type == BundleItemType::MONSTER; }

    std::string BundleItemID;
    BundleItemType Type = BundleItemType::IN_GAME_ITEM;
    int Amount = 0;
    RewardTargetType RewardTarget = RewardTargetType::Garden;
};
