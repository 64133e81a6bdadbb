#pragma once

#include "game/core/data/FogGroupID.h"

class Cell;
class DrawnObject;

// Where a new player stands, for the rules that hold back or steer the first minutes of play. The world knows no
// lesson and no level: the tutorial registers the source of these answers at start-up, and until it has, no level is
// won, no goal is open, and no lesson runs, waits or holds the player back.
namespace EarlyGame {

// What the tutorial answers about its lessons and the first level.
class Source {
public:
    virtual ~Source() = default;
    virtual bool HasWonFirstLevel() const = 0;
    virtual bool IsFogGoalOpen(FogGroupID group) const = 0;
    virtual bool IsTutoring() const = 0;
    virtual bool ALessonPoints() const = 0;
    virtual bool IsMergeLessonRunning() const = 0;
    virtual bool IsTapLessonPending(const std::string& prefabName) const = 0;
    virtual void StartTapLesson(const std::string& prefabName) const = 0;
    virtual bool WaitsForSecondMergeLesson() const = 0;
    virtual bool IsHomeGoalTipPending() const = 0;
    virtual void AdvanceMergeLesson() const = 0;
    virtual bool LessonAllowsTouching(Ref<Cell> cell) const = 0;
    virtual bool LessonAllowsDraggingTo(Ref<Cell> cell) const = 0;
    virtual bool LessonAllowsSelecting(Ref<DrawnObject> object) const = 0;
    virtual bool IsGuidePlaying() const = 0;
};

// Null takes the source away.
void SetSource(const Source* source);

bool HasWonFirstLevel();
// The current area has a goal for that fog group, and it is not met yet.
bool IsFogGoalOpen(FogGroupID group);
// In the camp, before the first level is won and while that fog group is still shut.
bool IsInCampBefore(FogGroupID group);
bool IsTutoring();
// A lesson runs, or one of the HUD's help arrows is lit.
bool ALessonPoints();
bool IsMergeLessonRunning();
// The lesson that teaches tapping this object is still to be shown; it points at the object itself.
bool IsTapLessonPending(const std::string& prefabName);
// Starts the lesson that teaches tapping this object, in the camp, if it is still to be shown and none runs.
void StartTapLesson(const std::string& prefabName);
// No lesson runs, and the camp's second merge lesson is still to be shown.
bool WaitsForSecondMergeLesson();
// The tip on the camp's goal is still to be shown.
bool IsHomeGoalTipPending();
// Moves the running merge lesson on after its merge; the first eggs' is followed by the tip on the evil fog.
void AdvanceMergeLesson();
// What the running merge lesson lets the player do: touch a cell, drag onto one, take up an object.
bool LessonAllowsTouching(Ref<Cell> cell);
bool LessonAllowsDraggingTo(Ref<Cell> cell);
bool LessonAllowsSelecting(Ref<DrawnObject> object);
// A guided play runs: the guide is neither waiting for a level nor broken off.
bool IsGuidePlaying();

} // namespace EarlyGame
