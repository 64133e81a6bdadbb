#pragma once

#include "game/core/data/IntVector2.h"
#include "game/goals/tutorial/TutorStep.h"

class Cell;

// Where the pieces of one of the camp's merge tutorials stand, and the drag that merges them.
struct MergeLesson {
    static std::optional<MergeLesson> Find(const std::string& tutorialName);
    static std::optional<MergeLesson> Running();

    // The player may touch only the two ends of the drag.
    bool Allows(Ref<Cell> cell) const;
    // All three are in place, and the one to drag is alive.
    bool CanBePlayed() const;

    TutorStep tutorial;
    const char* prefab;
    std::array<IntVector2, 3> cells; // the piece to drag comes first
    IntVector2 dropCell;
};
