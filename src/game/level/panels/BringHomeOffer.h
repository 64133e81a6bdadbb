#pragma once

class DrawnObject;
class LevelData;
class MatchObjectDefinition;

// What a won level offers to take home: rolled rewards and objects of its board, in the order shown.
class BringHomeOffer {
public:
    struct Item {
        Shared<MatchObjectDefinition> definition;
        Ref<DrawnObject> instance; // empty for a rolled reward
        bool free = false;
        int count = 1;
    };

    // `allowed` bounds the items that use a slot; `boardObjects` come best first.
    static std::vector<Item> Roll(const Shared<LevelData>& level, int allowed, bool isTutorial,
                                  std::vector<Ref<DrawnObject>> boardObjects);

private:
    BringHomeOffer(const Shared<LevelData>& level, int allowed) : m_level(level), m_allowed(allowed) {}

    bool MayAddFreeItem() const;
    void AddFreeItem(const Shared<MatchObjectDefinition>& definition, int count);
    void AddVictoryChest();
    void RollEgg();
    void AddForcedObjects(std::vector<Ref<DrawnObject>>& boardObjects, bool allFree);
    std::vector<Shared<MatchObjectDefinition>> RollNests();
    void RollFreeReward(const Shared<MatchObjectDefinition>& definition);
    void AddBoardObjects(std::vector<Ref<DrawnObject>> boardObjects);

    Shared<LevelData> m_level;
    int m_allowed;
    int m_slots = 0;
    int m_freeCount = 0;
    std::vector<Item> m_items;
};
