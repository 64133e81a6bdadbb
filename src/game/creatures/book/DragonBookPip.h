#pragma once

class DrawnObject;

// Shows the creature book's button and the badge that counts the merges waiting in the book.
class DragonBookPip {
public:
    // The HUD's button of the book, and what of it shakes as something reaches it, as the HUD answers while it
    // stands; none without it.
    static inline std::function<Ref<SceneObject>()> BookButton;
    static inline std::function<Ref<SceneObject>()> BookButtonShaker;
    // Raised with the count of merges that the book's pip shows.
    static inline Event<int> OnPipCounted;

    static bool ShouldDragonBookButtonBeVisible();
    static void TryUpdateDragonBookPIP(Ref<DrawnObject> thingCreatedOrDestroyed);
    static void ForceUpdatePIPCount();
};
