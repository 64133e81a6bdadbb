/*
 * Keeps the number of loot icons on show equal to the owner's taps left. TapAmountChanged compares
 * the taps with the flags in DrawnIcons and shows or hides slots until they agree. With a
 * Component_DoubleSpring present, the two components link to each other, a single flag replaces
 * the slots, and the double's renderer is swapped with the owner's instead of drawing icons.
 * Either side may initialize first, since each sets up the other.
 */
#include "game/world/components/TapsLeft_Visualizer.h"

#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"

void TapsLeft_Visualizer::OnStart() {
    Initialize();
}

void TapsLeft_Visualizer::OnDestroy() {
    DestroyIcons();
}

void TapsLeft_Visualizer::Initialize() {
    // The flag is set before the work because linking with the double calls back into this method.
    // Set afterwards, the two would call each other without end.
    if (std::exchange(m_initialized, true))
        return;
    if (const std::string fault = FindSetUpFault(); !fault.empty()) {
        GuiManager::ErrorMessage(fault);
        SetEnabled(false);
        return Destroy(Ref<Component>(this));
    }
    SlotCount = Lists::Count(Locators);
    CurrentIcons.resize(SlotCount);
    DrawnIcons.resize(SlotCount);
    if (const Ref<Component_DoubleSpring> spring = m_drawnObject->GetComponentInChildren<Component_DoubleSpring>()) {
        SetDoubleFriend(spring);
        // Matches the single flag, which starts as false.
        spring->HideDouble();
    }
}

std::string TapsLeft_Visualizer::FindSetUpFault() {
    const std::string noSlots =
        "TapsLeft_Visualizer has no children. It expects 1 or more child game objects to use as locators "
        "for the icons it will show.";
    m_drawnObject = Object()->Parent() ? Object()->Parent()->GetComponent<DrawnObject>() : nullptr;
    if (!m_drawnObject)
        return "TapsLeft_Visualizer was not a direct child of a DrawnObject. It needs to be. Suiciding now.";
    Locators = Object()->Children();
    if (Locators.empty())
        return noSlots;
    const Shared<MatchObjectDefinition> definition = m_drawnObject->Definition;
    if (!definition)
        return noSlots + " Definition is null!" + m_drawnObject->ObjectName();
    if (!definition->TapBehavior)
        return "TapsLeft_Visualizer is part of a DrawnObject with no TapBehavior. Killing self. PrefabName:" +
               definition->PrefabName;
    // The icon is the default loot of what a tap creates, so a tap behavior without such loot
    // counts as a set-up fault.
    if (const Shared<LootTable> loot = definition->TapBehavior->CreateOnTap())
        m_drawnIconPrefab = loot->GetDefaultLootPrefab();
    if (m_drawnIconPrefab.empty())
        return "TapsLeft_Visualizer is part of a DrawnObject with no DefaultLoot in a TapBehavior that we can use to "
               "create the DrawnIcon for the visuals.";
    return "";
}

int TapsLeft_Visualizer::ShownCount() const {
    return static_cast<int>(std::count(DrawnIcons.begin(), DrawnIcons.end(), true));
}

void TapsLeft_Visualizer::TapAmountChanged() {
    Initialize();
    // The flags are still empty when set-up failed, so there is nothing to change.
    if (DrawnIcons.empty())
        return;
    // The clamp keeps the difference within the free or shown slots, so PickSlot can find one each
    // time. With 3 slots, 5 taps and 1 icon shown, two more are shown.
    const int missing = std::clamp(m_drawnObject->m_tapsLeft, 0, Lists::Count(DrawnIcons)) - ShownCount();
    for (int i = 0; i < missing; ++i)
        ShowOne();
    // Runs only for a negative difference: at -2, i takes the values 0 and -1, which hides two.
    for (int i = 0; i > missing; --i)
        HideOne();
    // Icons that have just appeared on a dead owner must be taken into its set of renderers.
    if (missing > 0 && m_drawnObject->Dead())
        m_drawnObject->DeathComponent->UpdateRendererSetAndAlignVisuals();
}

// A random slot if it is in that state, else the first that is. There must be one.
int TapsLeft_Visualizer::PickSlot(bool shown) const {
    const int slot = Globals::DecorRandomInt(0, Lists::Count(DrawnIcons) - 1);
    if (DrawnIcons[slot] == shown)
        return slot;
    // Reached when the random slot is in the wrong state. Looking for a hidden slot in {true,
    // false, true} after drawing slot 2 gives slot 1.
    return static_cast<int>(std::find(DrawnIcons.begin(), DrawnIcons.end(), shown) - DrawnIcons.begin());
}

void TapsLeft_Visualizer::ShowOne() {
    const int slot = PickSlot(false);
    DrawnIcons[slot] = true;
    AudioManager::PlayAt(AudioManager::SFX_ObjectGrowsOrMiscAppears, m_drawnObject->RootPosition());
    // The double needs no icon, so the slot's flag and the sound are all it shares with the icons.
    if (doubleSpringFriend)
        return doubleSpringFriend->ShowDouble();
    // Icons are made when their slot is first shown; HideOne only deactivates them, so later shows
    // reuse them.
    if (!CurrentIcons[slot])
        CreateIconIn(slot);
    CurrentIcons[slot]->Root()->SetActive(true);
    ObjectAnim::PlayNewObjectAppear(CurrentIcons[slot]);
}

void TapsLeft_Visualizer::HideOne() {
    const int slot = PickSlot(true);
    DrawnIcons[slot] = false;
    if (doubleSpringFriend)
        doubleSpringFriend->HideDouble();
    else if (CurrentIcons[slot])
        CurrentIcons[slot]->Root()->SetActive(false);
}

void TapsLeft_Visualizer::CreateIconIn(int slot) {
    const Ref<DrawnObject> icon = DrawnObject::CreateIcon_ForInWorld(m_drawnIconPrefab);
    // The icon's largest side takes the world width of the slot's collider, so each locator needs
    // a BoxCollider.
    icon->SetLocalScaleToXOnLargestSide(Locators[slot]->GetComponent<BoxCollider>()->WorldBounds().Size().x);
    icon->Root()->SetParent(Locators[slot]);
    icon->Root()->SetLocalPosition({0, 0, -0.1f});
    icon->Root()->SetLocalRotation(0);
    CurrentIcons[slot] = icon;
}

void TapsLeft_Visualizer::SetDoubleFriend(Ref<Component_DoubleSpring> spring) {
    Initialize();
    // Ends the mutual calls when both sides link to each other.
    if (doubleSpringFriend == spring)
        return;
    doubleSpringFriend = spring;
    // With one flag, the clamp in TapAmountChanged turns any number of taps above zero into 1.
    DrawnIcons = {false};
    DestroyIcons();
}

void TapsLeft_Visualizer::DestroyIcons() {
    // Taken by reference so that each entry is emptied in place while the list keeps its length.
    for (Ref<DrawnObject>& icon : CurrentIcons) {
        if (icon) {
            icon->Root()->SetActive(false);
            icon->DestroyDrawnObject_UI_Icon();
        }
        icon = {};
    }
}

void Component_DoubleSpring::Initialize() {
    if (std::exchange(m_initialized, true))
        return;
    otherSpringFriend = Object()->Parent()->GetComponentInChildren<TapsLeft_Visualizer>();
    if (!otherSpringFriend) {
        GuiManager::ErrorMessage(
            "otherSpringFriend TapsLeft_Visualizer was not existed. It needs to be. Suiciding now.");
        return Destroy(Ref<Component>(this));
    }
    // Both renderers must be set before SetDoubleFriend, which may call back into HideDouble and
    // needs them there.
    friendRender = GetComponent<Renderer>();
    drawnRender = GetComponentInParent<DrawnObject>()->Renderer();
    otherSpringFriend->SetDoubleFriend(this);
}

void Component_DoubleSpring::Show(bool showDouble) {
    Initialize();
    // Without a renderer, as after a failed set-up, the owner's own picture is left alone.
    if (!friendRender)
        return;
    friendRender->SetEnabled(showDouble);
    drawnRender->SetEnabled(!showDouble);
}
