/*
 * Hides the picture of the parent chest and shows the child's own instead, once at the start and
 * again in the first two updates, after which the component switches itself off.
 */
#include "game/world/loot/LockedChestTestGraphicSwap.h"

#include "game/ui/text/GuiManager.h"

REGISTER_COMPONENT(LockedChestTestGraphicSwap);

void LockedChestTestGraphicSwap::Init() {
    const Ref<SceneObject> chest = Object()->Parent();
    originalArt = chest->GetComponentInChildren<SpriteRenderer>();
    newArt = GetComponent<SpriteRenderer>();
    if (!newArt)
        GuiManager::ErrorMessage(
            "Could not get new chest art! We need it set, as this is the new default as of 5/15/2018! chest: " +
            chest->Name());
    SwapArt();
}

void LockedChestTestGraphicSwap::Update() {
    // Whatever shows the whole object in its first frames would bring the old picture back.
    SwapArt();
    if (++m_updatedFrames >= 2)
        SetEnabled(false);
}

// Without new art nothing is changed, so the chest keeps its old picture instead of losing both.
void LockedChestTestGraphicSwap::SwapArt() {
    if (!newArt)
        return;
    newArt->SetEnabled(true);
    if (originalArt)
        originalArt->SetEnabled(false);
}
