/*
 * Closes a widget on a back press or on a tap outside it. The base class's Update decides when and
 * calls the virtual Close, and the subclasses decide how. Both raise the event first, then use a
 * transition or a given action if there is one, and otherwise deactivate the object.
 */
#include "game/ui/framework/ExternalTapCloser.h"

#include "game/core/play/PlayState.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"

void ExternalTapCloser::OnEnable() {
    ++PlayState::NumAndroidBackButtonHandlersShowing;
    // Set at every enable, so a widget that is opened again also skips its first Update.
    _justCreated = true;
}

void ExternalTapCloser::OnDisable() {
    PlayState::NumAndroidBackButtonHandlersShowing = std::max(0, PlayState::NumAndroidBackButtonHandlersShowing - 1);
}

void ExternalTapCloser::Update() {
    if (std::exchange(_justCreated, false))
        return;
    const auto around = UIManager::Around();
    // With a UI manager around, the press is taken through it and the raw key is not read.
    if (around ? around->TakeBackPress() : Input::KeyUp(Key::Back)) {
        Close();
    } else if (Input::MouseButtonDown()) {
        const Ref<Widget> touched = UiPointer::WidgetAt(Input::MousePosition());
        // A tap that hits no widget at all counts as outside.
        if (!touched || IsOutside(touched->Object()))
            Close();
    }
}

bool ExternalTapCloser::IsOutside(Ref<SceneObject> touched) const {
    const auto isModal = [](Ref<SceneObject> object) {
        return object && object->GetComponent<Component_Kivo_IsModal>();
    };
    // A modal, or a direct child of one, does not count as outside, so tapping a dialog leaves
    // this widget open. Only the touched object and its parent are tested for that.
    return touched != Object() && !touched->IsChildOf(Object()) && !isModal(touched) && !isModal(touched->Parent());
}

void Component_Kivo_CloseWithExternalTap::Close() {
    Event_ToCallWhenHideIsActivated();
    // Holds for one request only. The event is raised before this test, so a listener can set the
    // flag to keep the widget open this time.
    if (std::exchange(notDisactiveThisTime, false))
        return;
    if (const auto transition = GetComponent<Component_Kivo_UITransition>())
        transition->Hide();
    else
        Object()->SetActive(false);
}

void ClosePanelByClickExternal::Update() {
    // While this is off the base Update does not run, so the skipped first frame is still to come
    // when it is turned on.
    if (canDestory)
        ExternalTapCloser::Update();
}

void ClosePanelByClickExternal::Close() {
    Event_ToCallWhenHideIsActivated();
    if (hideAction)
        hideAction();
    else
        Object()->SetActive(false);
}
