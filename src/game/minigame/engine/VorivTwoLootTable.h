#pragma once

#include "game/minigame/engine/VorivRewardItem.h"

namespace MiniGame::VorivTwo {

// A named weighted pool of "LootTables_Voriv"; an entry may name another table.
class VorivTwoLootTable {
public:
    std::string id;
    VorivRewardItemPool pool;

    // Throws for an empty or unreadable text and for a second table of one id (the tables before it stay).
    static void Init(const std::string& json);
    // The same rows as a plain JSON array of row objects; failures keep what was read.
    static void Init2(const std::string& json);
    static void Clear() { LootTableDic.Clear(); }
    // The entries of weight 1 or more, in table order.
    static std::vector<VorivRewardItem> GetProbableOutput(const std::string& pondID);

    static inline OrderedMap<std::string, Shared<VorivTwoLootTable>> LootTableDic;

private:
    static void AddRow(const Json& row);
};

} // namespace MiniGame::VorivTwo
