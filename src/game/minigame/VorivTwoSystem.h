#pragma once

#include "game/minigame/AssetSystemCore.h"

// TODO(mini-game): not built yet.

// The mini-game's shared systems.
class VorivTwoSystem {
public:
    static inline AssetSystemCore AssetSystem;
};
