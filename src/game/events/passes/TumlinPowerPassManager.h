#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/passes/ProgressPass.h"

// TODO(progress-passes): not built yet.

// Pays for creature power gained.
class TumlinPowerPassManager : public ProgressPass, public SingletonClass<TumlinPowerPassManager> {
public:
    void TryOpenGift() {}

    int UnlockPower = 0;
};
