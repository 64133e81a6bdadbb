#pragma once

#include "game/core/random/RangeF.h"
#include "game/core/scene/UberBounds.h"

NAMED_ENUM(ParallaxTypeID, Background = 0, Foreground = 1)

// A layer of scenery that follows the camera in part, and can wrap its children round it so that it never ends.
class ParallaxLayer : public Component {
public:
    struct Axis {
        bool locked = false;
        bool wraps = false;
        // When set, a child comes back only at an edge that lies in this range.
        std::optional<RangeF> wrapLimit;
    };

    void OnStart() override;
    void LateUpdate() override;

    Ref<SceneObject> m_cameraOriginPoint;
    ParallaxTypeID m_parallaxType = ParallaxTypeID::Background;
    float m_movementFactor = 0;
    Axis x;
    Axis y;

private:
    static float WrapShift(const Axis& axis, float at, float low, float high);

    UberBounds m_bounds;
    Vec3 m_startingLocalPosition;
};
