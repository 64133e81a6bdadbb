#pragma once

#include "game/core/data/IntVector2.h"
#include "game/goals/tutorial/TutorStep.h"

class Cell;
class DrawnObject;

// Where the pieces of one of the camp's merge tutorials stand, and the drag that merges them.
struct MergeLesson {
    static std::optional<MergeLesson> Find(const std::string& tutorialName);
    static std::optional<MergeLesson> Running();

    // The player may touch only the two ends of the drag.
    bool Allows(Ref<Cell> cell) const;
    // All three are in place, and the one to drag is alive.
    bool CanBePlayed() const;
    // All three are in place, but the one to drag or its drop cell is withered: healing will make it playable.
    bool AwaitsHealing() const;
    // Those of the three that stand in their places.
    std::vector<Ref<DrawnObject>> Pieces() const;

    TutorStep tutorial;
    const char* prefab;
    std::array<IntVector2, 3> cells; // the piece to drag comes first
    IntVector2 dropCell;

private:
    Ref<DrawnObject> PieceAt(IntVector2 place) const;
};
