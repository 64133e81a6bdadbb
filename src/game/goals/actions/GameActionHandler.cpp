#include "game/goals/actions/GameActionHandler.h"

#include "game/persistence/service/SaveSet.h"

void GameActionHandler::RegisterAction(GameActionTypeID id, Ref<DrawnObject> target) {
    OnAction.Raise(id, target);
    SaveSet::Request();
}
