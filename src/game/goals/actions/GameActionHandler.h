#pragma once

#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

// Where the world reports what the player did. Every listener hears every action and filters for itself.
class GameActionHandler {
public:
    static void RegisterAction(GameActionTypeID id, Ref<DrawnObject> target) { OnAction.Raise(id, target); }

    static inline Event<GameActionTypeID, Ref<DrawnObject>> OnAction;
};
