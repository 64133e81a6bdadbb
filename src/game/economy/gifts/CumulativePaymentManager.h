#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.

// Rewards for the total paid during an event.
class CumulativePaymentManager : public SingletonClass<CumulativePaymentManager> {
public:
    bool IsOpen() const { return false; }
    void ShowOrHideBtn() {}
    void SetUpdate() {}
    // Adds to the stored total while the event is open.
    void SetPayNum(int) {}
    // Starts the event's steps and total afresh.
    void Reset() {}
    void TryShowCumulativePoint(Ref<SceneObject>, const std::string&) {}
    void TryHideCumulativePoint(Ref<SceneObject>) {}

    // By the product's save id.
    OrderedMap<std::string, int> points;
};
