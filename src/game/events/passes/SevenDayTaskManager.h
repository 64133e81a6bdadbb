#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;
class MatchObjectDefinition;

// TODO(seven-day-task): not built yet.

// The tasks of a new player's first week.
class SevenDayTaskManager : public SingletonClass<SevenDayTaskManager> {
public:
    bool IsOpen() const { return false; }
    void TryOpen() {}
    void TryAutoOpenPanel() {}
    bool Task_GetIconPipState() const { return false; }
    bool Task_CompletedAndOver() const { return false; }
    bool CanShowPackageIcon() const { return false; }
    void ShowPackagePanel() {}

    void SatisfyAction_Have(Ref<DrawnObject>, int) {}
    void SatisfyAction_SellAnyItem() {}
    void SatisfyAction_CompleteLevel(const std::string& = {}) {}
    void SatisfyAction_Shopping(const Shared<MatchObjectDefinition>&) {}
    void SatisfyAction_NormalLand() {}
    void SatisfyAction_CurrencySpend(GameActionTypeID, int) {}
    void SatisfyAction_Purchase() {}
    void SatisfyAction_HealCell() {}
    void SatisfyAction_MatchOnDeadLand(Ref<DrawnObject>) {}

    DateTime endTime;
};
