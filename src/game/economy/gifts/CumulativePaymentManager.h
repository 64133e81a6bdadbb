#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.

// Rewards for the total paid during an event.
class CumulativePaymentManager : public SingletonClass<CumulativePaymentManager> {
public:
    bool IsOpen() const { return false; }
    void ShowOrHideBtn() {}
    void SetUpdate() {}
    void SetPayNum(int) {}
    void TryShowCumulativePoint(Ref<SceneObject>, const std::string&) {}
    void TryHideCumulativePoint(Ref<SceneObject>) {}

    // By the product's save id.
    OrderedMap<std::string, int> points;
};
