#pragma once

#include "game/core/data/RewardPack.h"

// What the task pass and the puzzle share: the flight of a small reward picture along a curve, and the payment of a
// claimed box of their tracks.
namespace PassFlight {

constexpr int kPathPoints = 10;

// The quadratic Bezier point (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2.
Vec3 GetBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
// The curve's points at t = 1/10 .. 10/10; the last one is the end.
std::vector<Vec3> Path(Vec3 start, Vec3 control, Vec3 end);
// Moves the item in its parent's space through the curve's points, in straight steps at an even pace.
TweenHandle Fly(Ref<SceneObject> item, Vec3 start, Vec3 control, Vec3 end, float seconds);

// Gives the rewards of a claimed box at once, in front of the panels.
void PayBox(const std::vector<RewardPack>& rewards);

} // namespace PassFlight
