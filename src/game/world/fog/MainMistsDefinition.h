#pragma once

// One row of "Main_Mists": a patch of the season island's mist and the mana that lifts it.
struct MainMistsDefinition {
    static void LoadMainMistsDefinition();

    static inline OrderedMap<std::string, Shared<MainMistsDefinition>> Definitions;

    std::string UID;
    Vec2Int Position;
    int MistMana = 0;
};
