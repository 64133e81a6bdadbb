/*
 * Counts an object as a gem-locked chest if it belongs to either of two categories.
 */
#include "game/world/definitions/GVUtils.h"

#include "game/world/definitions/CategoryID.h"
#include "game/world/objects/DrawnObject.h"

bool GVUtils::IsGemLockedChest(Ref<DrawnObject> drawnObject) {
    return drawnObject->HasCategory(CategoryID::EggChests) || drawnObject->HasCategory(CategoryID::NestVaults);
}
