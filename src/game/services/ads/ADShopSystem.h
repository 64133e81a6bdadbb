#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(ads): not built yet.

// The daily tasks that pay for watching ads.
class ADShopSystem : public SingletonClass<ADShopSystem> {
public:
    static inline bool isInitData = false;

    static void RefreshData(bool /*force*/ = false) {}
    static bool IsTodayAllCollected() { return true; }
};
