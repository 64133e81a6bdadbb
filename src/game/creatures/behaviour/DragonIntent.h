#pragma once

#include "game/creatures/behaviour/MonsterStateID.h"

class DrawnObject;
class MatchObjectDefinition;

// What the player last sent a creature to do. It steers the creature's own choice of harvests.
struct DragonIntent {
    void Set(Ref<DrawnObject> target, MonsterStateID actionType);
    bool ItemsAvailableForIntent(MonsterStateID type) const;

    Ref<DrawnObject> Target;
    Shared<MatchObjectDefinition> TargetDef;
    MonsterStateID ActionType = MonsterStateID::Idle;
};
