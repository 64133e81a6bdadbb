#pragma once

class DrawnObject;

// Shows the creature book's button and the badge that counts the merges waiting in the book.
class DragonBookPip {
public:
    static bool ShouldDragonBookButtonBeVisible();
    static void TryUpdateDragonBookPIP(Ref<DrawnObject> thingCreatedOrDestroyed);
    static void ForceUpdatePIPCount();
};
