#pragma once

#include "game/core/scene/Tools.h"
#include "game/world/definitions/CategoryID.h"

class DrawnObject;

// The game's static helpers: those of `SceneTools`, and the queries over the objects of the current board, by
// template, by category, of the same kind as one, and the outline of the cell around one.
class Tools : public SceneTools {
public:
    static std::vector<Ref<DrawnObject>> GetDrawnObjectsByCategoryID(CategoryID categoryId, bool DeadOnly = false,
                                                                     bool OwnedOnly = false);
    static std::vector<Ref<DrawnObject>> GetDefAvailableObject(const std::string& prefabName, bool removeDead = true,
                                                               bool removeInFog = true);
    // The selectable objects of the same definition that are not loot.
    static std::vector<Ref<DrawnObject>> GetSameDrawnObjectList(Ref<DrawnObject> targetObj, bool exceptSelf = true);
    static int GetMapCoinValue();
    // The corners of the object's cell, `Tools::singleGridShadowOffset` scaled.
    static std::vector<Vec2> GetTargetRect(Ref<DrawnObject> obj, float rectExtraRate = 1);
};
