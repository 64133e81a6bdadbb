/*
 * Answers questions about the objects on the board by filtering the lists that DrawnObject keeps
 * by category, template name and definition. The results are new vectors, so callers may change
 * them without touching those lists. The coin total builds on the category query, and the
 * rectangle helper works from an object's position alone.
 */
#include "game/world/objects/BoardTools.h"

#include "game/core/scene/Tools.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

std::vector<Ref<DrawnObject>> Tools::GetDrawnObjectsByCategoryID(CategoryID categoryId, bool DeadOnly, bool OwnedOnly) {
    return Lists::Where(DrawnObject::GetDrawnObjectsByCategoryID(categoryId), [&](Ref<DrawnObject> object) {
        // DeadOnly wins over OwnedOnly when both are set. With neither, the list passes
        // unfiltered, null entries included.
        if (DeadOnly)
            return object && object->Dead();
        return !OwnedOnly || (object && !object->Dead() && !object->InFog());
    });
}

std::vector<Ref<DrawnObject>> Tools::GetDefAvailableObject(const std::string& prefabName, bool removeDead,
                                                           bool removeInFog) {
    if (prefabName.empty())
        return {};
    return Lists::Where(DrawnObject::GetDefObject(prefabName), [&](Ref<DrawnObject> object) {
        return object && !(removeDead && object->Dead()) && !(removeInFog && object->InFog());
    });
}

std::vector<Ref<DrawnObject>> Tools::GetSameDrawnObjectList(Ref<DrawnObject> targetObj, bool exceptSelf) {
    if (!targetObj || !targetObj->Definition)
        return {};
    return Lists::Where(DrawnObject::DrawnObjectLists.Get(targetObj->Definition), [&](Ref<DrawnObject> object) {
        return object && !(exceptSelf && object == targetObj) && !object->IsLoot() &&
               object->IsInASelectableState(false);
    });
}

int Tools::GetMapCoinValue() {
    // Asking for owned coins also drops null entries, which the sum relies on. Strengths become
    // integers one by one, before they are added.
    return Lists::Sum(GetDrawnObjectsByCategoryID(CategoryID::Coins, false, true),
                      [](Ref<DrawnObject> coin) { return Math::ToInt(coin->Definition->Strength); });
}

std::vector<Vec2> Tools::GetTargetRect(Ref<DrawnObject> obj, float rectExtraRate) {
    if (!obj)
        return {};
    // An offset of (0.5, 0.5) at rate 2, for an object at (3, 4), gives the corner (4, 5).
    return Lists::Select(Tools::singleGridShadowOffset,
                         [&](Vec2 offset) { return Vec2(obj->X(), obj->Y()) + offset * rectExtraRate; });
}
