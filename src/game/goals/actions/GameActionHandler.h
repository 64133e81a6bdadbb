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

    // Whether a creation of `target` is one that play made, which a count of objects made counts: not what a start
    // brings back or builds again (the save's objects, the area's fog and scenery), and not an object of a kind that is
    // never saved, such as a seed that the wind blows across the camp soon after every start (no start holds it, and
    // one that is caught makes what it holds, which counts).
    static bool IsMadeInPlay(const Ref<DrawnObject>& target);
};
