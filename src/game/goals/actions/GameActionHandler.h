#pragma once

#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

// Where the world reports what the player did. Every listener hears every action and filters for itself.
class GameActionHandler {
public:
    // A listener: the action and the world object that it concerns.
    using ActionDelegate = Action<GameActionTypeID, Ref<DrawnObject>>;

    // Each action also asks for a save, so that what the player did outlasts a kill.
    static void RegisterAction(GameActionTypeID id, Ref<DrawnObject> target);

    static inline Event<GameActionTypeID, Ref<DrawnObject>> OnAction;
};
