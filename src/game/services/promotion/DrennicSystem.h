#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(promotion): not built yet.

// Starts the SDK's promotion of other games.
class DrennicSystem : public SingletonClass<DrennicSystem> {
public:
    static void Init() {}
};
