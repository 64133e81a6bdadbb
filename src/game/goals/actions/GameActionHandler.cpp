/*
 * Passes each action to OnEveryAction, then to OnAction unless it is a creation that play did not
 * make, and requests the save last, after the listeners that run during Raise have updated their
 * counts.
 */
#include "game/goals/actions/GameActionHandler.h"

#include "game/persistence/service/SaveSet.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

void GameActionHandler::RegisterAction(GameActionTypeID id, Ref<DrawnObject> target) {
    OnEveryAction.Raise(id, target);
    if (id != GameActionTypeID::Create || IsMadeInPlay(target))
        OnAction.Raise(id, target);
    SaveSet::Request();
}

bool GameActionHandler::IsMadeInPlay(const Ref<DrawnObject>& target) {
    return target && target->Definition && !target->LoadedFromSave && !target->CreatedDuringAreaLoad &&
           target->Definition->Saves;
}
