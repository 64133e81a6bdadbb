#pragma once

// A world object's name, level, power and short description, as panels and the information window show them.
struct ObjectFacts {
    std::string name; // In the player's language.
    std::string prefabName;
    int visibleLevel = -1; // Below 1 for an object without a visible level.
    int dragonPower = 0;
    std::string shortDescription;

    bool HasVisibleLevel() const { return visibleLevel > 0; }
    bool HasDragonPower() const { return dragonPower > 0; }
};
