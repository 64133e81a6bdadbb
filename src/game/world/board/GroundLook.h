#pragma once

#include "game/core/data/IntVector2.h"

class MapData;

// The pictures of one square of ground: its chequered face, the crust of dead land, and cliffs and tufts at the rim.
class GroundLook : public Component {
public:
    // Builds the pictures "Ground_<kind>_A" and "_B" onto an object.
    static Ref<GroundLook> AddTo(Ref<SceneObject> object, const std::string& kind);

    void MoveTo(IntVector2 position);
    // Shows the pieces on each side where the map has no ground.
    void ShowRim(const MapData& map, bool show);

    Ref<SpriteRenderer> face;
    Ref<SpriteRenderer> crust;

private:
    std::string m_kind;
    IntVector2 m_position;
    std::array<Ref<SceneObject>, 6> m_rimPieces;
};
