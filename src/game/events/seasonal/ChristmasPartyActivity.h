#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"

// TODO(seasonal-events): not built yet.

NAMED_ENUM(ChristmasPartyOpenState, None = 0, Opening = 1, Closed = 2, Error = 3)

// The holiday party and its tasks.
class ChristmasPartyActivity : public SingletonClass<ChristmasPartyActivity> {
public:
    void InitSystem() {}
    void AnalyticsVoriv() {}
    void RegistAction(GameActionTypeID) {}
    void RegistSpendAction(GameActionTypeID, int) {}
    bool CanShowTip() const { return false; }

    ChristmasPartyOpenState openState = ChristmasPartyOpenState::None;
    DateTimeOffset data_endDate;
    std::string event_id;
};
