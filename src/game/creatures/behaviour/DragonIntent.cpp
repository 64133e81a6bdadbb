/*
 * Remembers a target, its definition and the kind of action, to compare later choices with.
 */
#include "game/creatures/behaviour/DragonIntent.h"

#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/world/objects/DrawnObject.h"

void DragonIntent::Set(Ref<DrawnObject> target, MonsterStateID actionType) {
    Target = target;
    // Kept apart from Target, so that like objects can still be matched once that one is gone.
    TargetDef = target->Definition;
    ActionType = actionType;
}

bool DragonIntent::ItemsAvailableForIntent(MonsterStateID type) const {
    return PlayState::InAHomeArea() && type == ActionType && TargetDef &&
           DrawnObject::DrawnObjectLists.ContainsKey(TargetDef);
}
