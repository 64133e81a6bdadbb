#pragma once

#include "game/core/random/RangeF.h"

// The endless hover of a creature in a visited camp, which starts after a random delay.
class ZoFlying : public Component {
public:
    void Init(float displacement, float secondsPerLeg, RangeF delayRange);
    void StartFlying();
    // A hover that has begun goes on.
    void StopFlying();

private:
    Routine Hover();

    float displacementY = 0;
    float animationDuration = 2;
    RangeF animationDelayRange;
};
