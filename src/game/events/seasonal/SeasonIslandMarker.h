#pragma once

#include "game/core/data/IntVector2.h"

class DrawnObject;

// The marker over the season island's fog as the island's rules know it. Made from its template on a world object, it
// shows a cell goal's points, or the camp's creature power against the opening power, and when it is ready to open.
class SeasonIslandMarker : public Component {
public:
    static constexpr const char* kTemplate = "WorldUI_SeasonIsland_Progress";

    // In the water look for a cell goal's points; else in the creature look for the closed island.
    virtual void Init(IntVector2 cell, bool waterIcon) = 0;
    virtual void SetFogProgress(float current, float need) = 0;
    virtual void SetCanUnlockState() = 0;
    // A tap on the fog under it: opens the island, or clears its cell when the cell is ready.
    virtual void fogTap() = 0;

    Ref<DrawnObject> m_drawnObject;
};
