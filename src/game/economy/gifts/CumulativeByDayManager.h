#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.

// Rewards for the number of days on which something was bought.
class CumulativeByDayManager : public SingletonClass<CumulativeByDayManager> {
public:
    void ShowOrHideBtn() {}
    void SetUpdate() {}
    void TrySetPayToday() {}
};
