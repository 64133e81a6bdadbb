/*
 * Keeps a list of the living arrows and switches their ArrowObj on or off by kind. An arrow joins
 * the list in OnCreate, which reads ArrowType, so the type has to be set before then.
 */
#include "game/goals/tips/BouncingArrow.h"

#include "game/ui/text/GuiManager.h"

void BouncingArrow::Enable(HelpArrowTypeID arrowType) {
    const auto isOfType = [arrowType](Ref<BouncingArrow> arrow) { return arrow && arrow->ArrowType == arrowType; };
    // Lights just the first arrow registered of this kind, while Disable darkens every one of
    // them.
    if (const Ref<BouncingArrow> arrow = Lists::Find(Arrows, isOfType))
        SetActive(arrow->ArrowObj, true);
}

void BouncingArrow::Disable(HelpArrowTypeID arrowType) {
    for (const Ref<BouncingArrow>& arrow : Arrows)
        if (arrow && arrow->ArrowType == arrowType)
            SetActive(arrow->ArrowObj, false);
}

// The HUD's arrows outlive the scene, so they stay registered and only go dark.
void BouncingArrow::SceneExitCleanup() {
    // The loop below uses each entry unchecked, so empty references have to go first.
    std::erase(Arrows, nullptr);
    for (const Ref<BouncingArrow>& arrow : Arrows)
        SetActive(arrow->ArrowObj, false);
}

void BouncingArrow::OnCreate() {
    if (ArrowType != HelpArrowTypeID::NONE) {
        Arrows.push_back(this);
        return;
    }
    GuiManager::ErrorMessage("Bouncing Arrow has a HelpArrowTypeID of NONE. This needs to be set to something "
                             "meaningful in the editor. Arrow will be deleted.");
    Destroy(Ref<Component>(this));
}

void BouncingArrow::OnDestroy() {
    std::erase(Arrows, Ref(this));
}
