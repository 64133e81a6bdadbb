/*
 * Ranks two objects by a pair, creature flag first and CreationScore second; the larger pair gives
 * -1 and sorts first.
 */
#include "game/level/panels/Comparer_SortForTakeHomeFromLevel.h"

#include "game/world/objects/DrawnObject.h"

int Comparer_SortForTakeHomeFromLevel::Compare(Ref<DrawnObject> a, Ref<DrawnObject> b) {
    const auto worth = [](Ref<DrawnObject> object) {
        return std::pair(object->IsAMonster(), object->Definition->CreationScore);
    };
    return worth(a) > worth(b) ? -1 : worth(a) < worth(b) ? 1 : 0;
}
