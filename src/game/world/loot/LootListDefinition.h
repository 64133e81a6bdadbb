/*
 * Describes fixed loot as pairs of item and count, and keeps the loaded lists in one static table
 * by ID. LoadPredefinedBundles() has to run before a lookup can find them.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"

struct ItemAmountPair {
    std::string ItemID;
    int Count = 1;
};

// A fixed list of objects with counts, given as bonus contents.
class LootListDefinition {
public:
    static constexpr std::array<const char*, 2> k_DataResourceFileNames{"LootLists", "LootLists_Event"};

    static void LoadPredefinedBundles();

    static inline UberDictionary<std::string, Shared<LootListDefinition>> Definitions{"Definitions",
                                                                                      "LootListDefinition"};

    std::vector<ItemAmountPair> Items;
};
