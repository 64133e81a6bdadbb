#pragma once

#include "game/goals/tutorial/TutorStep.h"
#include "game/world/fog/FogGroupID.h"

// Where a new player stands, for the rules that hold back or steer the first minutes of play.
namespace EarlyGame {

bool HasWonFirstLevel();
// The current area has a goal for that fog group, and it is not met yet.
bool IsFogGoalOpen(FogGroupID group);
// In the camp, before the first level is won and while that fog group is still shut.
bool IsInCampBefore(FogGroupID group);
// The tutorial that teaches tapping this object, if there is one.
std::optional<TutorStep> TapLessonFor(const std::string& prefabName);
bool IsMergeLessonRunning();

} // namespace EarlyGame
