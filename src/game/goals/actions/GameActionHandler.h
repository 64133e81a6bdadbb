#pragma once

#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

// Where the world reports what the player did. Every listener hears every action it is given and filters for itself.
class GameActionHandler {
public:
    // A listener: the action and the world object that it concerns.
    using ActionDelegate = Action<GameActionTypeID, Ref<DrawnObject>>;

    // Each action also asks for a save, so that what the player did outlasts a kill.
    static void RegisterAction(GameActionTypeID id, Ref<DrawnObject> target);

    // What play did, which every count of play hears (the passes, the first week's tasks, the daily goals, the
    // holiday party, the club's chest, the events, the saving pot): a creation only of what play made
    // (`IsMadeInPlay`), so that a start, which brings the saves back, builds its area again and lets the wind blow
    // seeds in, counts nothing anywhere, and a new count cannot forget to filter it.
    static inline Event<GameActionTypeID, Ref<DrawnObject>> OnAction;
    // Every action as the world reports it, a creation of whatever kind and from wherever: for the level's own goals,
    // which its rules count, and for what follows the board as it stands rather than counting (the timed merge
    // event's board value, the club event's glow on its wish's objects).
    static inline Event<GameActionTypeID, Ref<DrawnObject>> OnEveryAction;

private:
    // Whether a creation of `target` is one that play made: not what a start brings back or builds again (the save's
    // objects, the area's fog and scenery), and not an object of a kind that is never saved, such as a seed that the
    // wind blows across the camp soon after every start (no start holds it, and one that is caught makes what it
    // holds, which counts).
    static bool IsMadeInPlay(const Ref<DrawnObject>& target);
};
