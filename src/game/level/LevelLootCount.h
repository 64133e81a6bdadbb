#pragma once

// How many objects won in levels wait to be dropped in the camp or an event area. Several rules write it, so it is one
// class-level number, which the HUD's loot button shows.
class LevelLootCount {
public:
    // -1 before the objects are counted, and again after a bring-home menu closed with nothing taken.
    static inline int CurrentLevelRewardCount = -1;
    // The camp or an event area starts to drop the objects.
    static void ClearLevelLootCount() { CurrentLevelRewardCount = 0; }
};
