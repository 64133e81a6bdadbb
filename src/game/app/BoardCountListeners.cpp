/*
 * Forwards the board's events to the goals, the passes, the first week's tasks and the creatures'
 * book. Install adds each handler to a list on DrawnObject or Cell, and the small functions here
 * fan one event out or reshape its arguments.
 */
#include "game/app/BoardCountListeners.h"

#include "game/creatures/book/DragonBookPip.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/level/GoalManager.h"
#include "game/world/board/Cell.h"
#include "game/world/objects/DrawnObject.h"

namespace {

void Had(Ref<DrawnObject> object) {
    GoalManager::HaveObjects(object);
    SevenDayTaskManager::Instance()->SatisfyAction_Have(object, 1);
}

void WinObjectMade(Ref<DrawnObject> object) {
    // The goals get the whole list of objects sharing the new object's definition, not just the
    // object itself.
    GoalManager::CheckForLevelCompletion(DrawnObject::DrawnObjectLists.Get(object->Definition));
}

void LandHealed() {
    GoalManager::HealLandCell();
    NewPassManager::Instance()->RegistSpendAction(GameActionTypeID::HealLandCell, 1);
}

} // namespace

void BoardCountListeners::Install() {
    // The exchange returns the old value: false lets the first call through, true stops later ones
    // from adding the handlers again.
    static bool s_installed = false;
    if (std::exchange(s_installed, true))
        return;
    DrawnObject::OnHad.Add(&Had);
    DrawnObject::OnWinObjectMade.Add(&WinObjectMade);
    DrawnObject::OnBookMayChange.Add(&DragonBookPip::TryUpdateDragonBookPIP);
    Cell::OnHealed.Add(&LandHealed);
    Cell::OnNoneWithered.Add(&GoalManager::AllLandHealed);
    Cell::OnLeftWitheredLand.Add(&GoalManager::MatchOnDeadLand);
}
