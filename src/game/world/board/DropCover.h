#pragma once

#include "base/Geometry.h"

#include <vector>

class MetaCell;

// What hides a place on the board from the player at the moment something is dropped there: a fog's sign drawn over
// it, or, where the place is in view, a HUD element standing over it on the screen. A drop that went there would be
// missed, or could not be taken from under the button.
class DropCover {
public:
    // The signs and the HUD as they stand now.
    static DropCover Now();

    bool Hides(const MetaCell& footprint) const;

private:
    std::vector<Rect> m_signs; // in the world
    std::vector<Rect> m_hud;   // on the screen
    Rect m_screen;
};
