#pragma once

// The attribution milestones. Each is reported at most once; the metrics record remembers which were.
class AdjustEvents {
public:
    // The index of a level in the level table, which the levels answer at start-up; 0 for a level without a row, and
    // for every level until they have.
    static inline std::function<int(const std::string& levelId)> LevelIndexOf;

    static void OnLaunch();
    static void OnPurchase();
    static void OnLevelComplete(const std::string& levelId);
    static void OnHomeUnlock();
    static void OnChestOpenedWithGem();
};
