#pragma once

#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"

// The developer's door into the score events' points: a run's or a newbie event's record's, set outright, as no play
// sets them. Only the developer's tools, the driver and the tests include it (`tools/check_wallet.py`).
class ScoreEventCheats {
public:
    static void SetPoints(ScoreEventRun& run, int points) { run.CurrentPoints = points; }
    static void SetPoints(ActivitySaveData_Sub& record, int points) { record.CurrentPoints = points; }
};
