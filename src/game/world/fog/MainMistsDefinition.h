#pragma once

#include "game/core/data/IntVector2.h"

// One row of "Main_Mists": a patch of the season island's mist and the mana that lifts it.
struct MainMistsDefinition {
    static void LoadMainMistsDefinition();

    static inline OrderedMap<std::string, Shared<MainMistsDefinition>> Definitions;

    std::string UID;
    IntVector2 Position;
    int MistMana = 0;
};
