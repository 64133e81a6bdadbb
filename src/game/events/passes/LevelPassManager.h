#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/passes/ProgressPass.h"

// TODO(progress-passes): not built yet.

// Pays for levels won.
class LevelPassManager : public ProgressPass, public SingletonClass<LevelPassManager> {
public:
    int UnlockLv = 0;
};
