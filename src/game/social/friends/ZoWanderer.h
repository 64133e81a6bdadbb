#pragma once

#include "game/core/random/RangeF.h"
#include "game/social/friends/ZoCamp.h"

// Makes a world object stroll: it rests for a random time, walks straight to a destination that its owner chooses,
// and rests again, until it is stopped.
class ZoWanderer : public Component {
public:
    void OnCreate() override;

    void Init(float speed, float speedFactor, RangeF idleTimeRange, std::function<ZoDestination()> getDestination);
    void StartWandering();
    void StopWandering();

private:
    Routine Loop();
    Routine WalkLeg();

    float speed = 0;
    float speedFactor = 1;
    RangeF idleTimeRange;
    std::function<ZoDestination()> getDestination;
};
