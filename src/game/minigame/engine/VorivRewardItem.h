#pragma once

namespace MiniGame::VorivTwo {

class VorivMapData;
class VorivItemData;

// A count of an item of the item table, of a loot table's draw, or of one of six kinds named by a word.
struct VorivRewardItem {
    std::string name;
    int num = 0;
    std::string source;

    bool IsRewardGems() const { return Text::EqualsIgnoreCase(name, "gems"); }
    bool IsRewardCoins() const { return Text::EqualsIgnoreCase(name, "coins"); }
    bool IsRewardExp() const { return Text::EqualsIgnoreCase(name, "exp"); }
    bool IsRewardEnergy() const { return Text::EqualsIgnoreCase(name, "energy"); }
    bool IsRewardLove() const { return Text::EqualsIgnoreCase(name, "love"); }
    bool IsRewardBranchPoint() const { return Text::EqualsIgnoreCase(name, "points"); }
    // None of the six kinds; the empty name counts as an item here.
    bool IsRewardPrefab() const {
        return !IsRewardGems() && !IsRewardCoins() && !IsRewardExp() && !IsRewardEnergy() && !IsRewardLove() &&
               !IsRewardBranchPoint();
    }
    bool IsCurrency() const { return IsRewardCoins() || IsRewardEnergy() || IsRewardExp() || IsRewardGems(); }
    bool IsValidReward() const { return !name.empty() && num > 0; }

    // "name,count" with a whole count, else nothing.
    static std::optional<VorivRewardItem> ParsePair(const std::string& text);
    bool operator==(const VorivRewardItem&) const = default;
};

struct VorivRewardItemWithWidget {
    VorivRewardItem rewardItem;
    int weight = 0;
};

// A weighted list of rewards, grouped by the chain of their items so that a draw can leave chains out. Draws take
// the game's shared random sequence.
class VorivRewardItemPool {
public:
    VorivRewardItemPool() = default;
    explicit VorivRewardItemPool(std::string poolIdOrPrefab) : poolID(std::move(poolIdOrPrefab)) {}

    bool HasVorivRewardItem() const { return !rewardItemsList.empty(); }
    void TryAddVorivRewardItem(const Shared<VorivRewardItemWithWidget>& item);
    // The empty reward when there is nothing to draw.
    VorivRewardItem GetRandomItem() const;
    // Only entries of the item table whose chain is not listed; a draw over all when none of them can be drawn.
    VorivRewardItem GetRandomItem_WithoutChain(const std::vector<std::string>& list) const;

    // A pond id is an item name, given at once, or a loot table ("Loot_..."), drawn through as far as it leads.
    static VorivRewardItem FindItemFromPool(const std::string& pondID, VorivItemData* vorivData);
    // Leaves out chains of which the board holds three finished items, unless a task of the level needs them.
    static VorivRewardItem FindItemFromPool_Without3(const std::string& pondID, VorivItemData* vorivData,
                                                     const VorivMapData* mapData);
    // An item name for a swallower to want; empty when the tables give none.
    static std::string FindSwallowPrefabFromPool(const std::string& pondId, VorivItemData* data);

    // The chain id of an item of the table, or its own name; empty for names that the table does not know.
    static std::string ChainKeyOf(const std::string& name);

    std::string poolID;
    std::vector<Shared<VorivRewardItemWithWidget>> rewardItemsList;
    int totalWeight = 0;
    OrderedMap<std::string, std::vector<Shared<VorivRewardItemWithWidget>>> rewardItemsDic_SortByChain;

private:
    static VorivRewardItem Draw(const std::vector<Shared<VorivRewardItemWithWidget>>& entries, int total);
    static VorivRewardItem Resolve(const std::string& pondID, VorivItemData* vorivData,
                                   const std::vector<std::string>& withoutChains);
};

} // namespace MiniGame::VorivTwo
