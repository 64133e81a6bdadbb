#pragma once

#include <optional>

// The definition of a saved object's template as its record knows it: the footprint and the spawn charges that the
// record takes from it. The world's object definitions are such definitions.
class SavedObjectDefinition {
public:
    virtual ~SavedObjectDefinition() = default;
    // The charges of a definition that spawns a limited number of times; none for any other.
    virtual std::optional<int> LimitedSpawnCharges() const = 0;

    int WidthInTiles = 1;
    int HeightInTiles = 1;
    bool RequiresCellPlacement = true;
};
