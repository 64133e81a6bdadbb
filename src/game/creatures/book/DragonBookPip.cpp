/*
 * Keeps the book's button and its merge count up to date as objects that the book can merge come
 * and go, passing the count on through OnPipCounted.
 */
#include "game/creatures/book/DragonBookPip.h"

#include "game/core/play/PlayState.h"
#include "game/world/objects/DrawnObject.h"

bool DragonBookPip::ShouldDragonBookButtonBeVisible() {
    return PlayState::InHomeCampArea() && DrawnObject::TotalDragonPower > 4;
}

void DragonBookPip::TryUpdateDragonBookPIP(Ref<DrawnObject> thingCreatedOrDestroyed) {
    const Ref<SceneObject> button = BookButton ? BookButton() : nullptr;
    if (!button || !thingCreatedOrDestroyed ||
        !DrawnObject::IsTypeMergeableFromDragonBook(thingCreatedOrDestroyed->Definition))
        return;
    // The condition is asked only while the button is hidden; one already shown stays, even if the
    // power falls to 4.
    if (!button->IsActiveSelf()) {
        if (!ShouldDragonBookButtonBeVisible())
            return;
        button->SetActive(true);
    }
    ForceUpdatePIPCount();
}

void DragonBookPip::ForceUpdatePIPCount() {
    if (!OnPipCounted.IsEmpty())
        OnPipCounted.Raise(DrawnObject::CountMergesForDragonBookPIP());
}
