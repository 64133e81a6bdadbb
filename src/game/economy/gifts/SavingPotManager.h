#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.

// The pot that fills with gems as the player merges.
class SavingPotManager : public SingletonClass<SavingPotManager> {
public:
    void Init() {}
    bool IsOpenSavingPot() const { return false; }
    TimeSpan GetLeftTime() const { return {}; }
};
