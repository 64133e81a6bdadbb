/*
 * Supplies the object mover and DrawnObject with answers from the tree, tip and newcomer gift
 * systems, so that they can ask through function pointers.
 */
#include "game/app/MoverListeners.h"

#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"

namespace {

bool TreeTakes(Ref<DrawnObject> object) {
    return TumlinsTreeSystem::Instance()->CanAddScore(object);
}

void ImmovableDragged() {
    TomeTip::ShowGameTip(GameTipTypeID::Tip_ImmovableObjects);
}

bool IsPastTheNewcomersDays() {
    return FreshmanRewardSystem::Instance()->isOldPlayer();
}

} // namespace

void MoverListeners::Install() {
    static bool s_installed = false;
    // Only the first call gets past this line, so the drag listener is added once.
    if (std::exchange(s_installed, true))
        return;
    // A question has a single answerer and is assigned, whereas an event takes added listeners.
    MasterObjectMover::TreeTakes = &TreeTakes;
    MasterObjectMover::OnImmovableDragged.Add(&ImmovableDragged);
    DrawnObject::IsPastTheNewcomersDays = &IsPastTheNewcomersDays;
}
