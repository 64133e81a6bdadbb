#pragma once

// The attribution milestones. Each is reported at most once; the metrics record remembers which were.
class AdjustEvents {
public:
    static void OnLaunch();
    static void OnPurchase();
    static void OnLevelComplete(const std::string& levelId);
    static void OnHomeUnlock();
    static void OnChestOpenedWithGem();
};
