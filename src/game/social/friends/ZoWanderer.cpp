/*
 * Moves an object about between rests: Loop waits a random time, then WalkLeg carries it to the
 * next destination. Init supplies the speed, the rest range and the destinations, and starting or
 * stopping switches the enabled flag and the routine together.
 */
#include "game/social/friends/ZoWanderer.h"

void ZoWanderer::OnCreate() {
    StopWandering();
}

void ZoWanderer::Init(float walkSpeed, float factor, RangeF idle, std::function<ZoDestination()> destination) {
    speed = walkSpeed;
    speedFactor = factor;
    idleTimeRange = idle;
    getDestination = std::move(destination);
}

void ZoWanderer::StartWandering() {
    SetEnabled(true);
    StartRoutine(Loop(), "Loop");
}

void ZoWanderer::StopWandering() {
    SetEnabled(false);
    StopRoutine("Loop");
}

Routine ZoWanderer::Loop() {
    while (IsEnabled()) {
        co_await Seconds(idleTimeRange.Random());
        co_await WalkLeg();
    }
}

Routine ZoWanderer::WalkLeg() {
    // Without a chooser the leg ends at once and Loop goes back to resting.
    if (!getDestination)
        co_return;
    const Vec3 target = getDestination().position;
    const Vec2 destination(target.x, target.y);
    const auto here = [this] { return Vec2(Object()->Position().x, Object()->Position().y); };
    // Deeper in the picture is further up the camp.
    const auto place = [this](Vec2 point) { Object()->SetPosition({point, point.y}); };
    const Vec2 direction = (destination - here()).Normalized();
    // Starts above any step so that the loop body runs at least once. With 10 to go and steps of 3
    // the distances measured are 10, 7, 4 and 1; the last ends the loop 2 too far, and the snap
    // takes that back.
    float distance = std::numeric_limits<float>::max();
    float step = 0;
    // The distance is measured before each frame's move; the last step may overshoot, and the next frame snaps.
    while (distance > step) {
        step = speed * speedFactor * Time::Delta();
        distance = Vec2::Distance(destination, here());
        place(here() + direction * step);
        co_await NextFrame();
    }
    place(destination);
}
