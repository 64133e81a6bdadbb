/*
 * Builds a small panel with one confirm button that passes the tap on to the object it was opened
 * for, and destroys itself after a click or a tap outside.
 */
#include "game/world/taps/Component_ConfirmButton.h"

#include "game/ui/framework/ExternalTapCloser.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/InWorld/WorldUI_Confirmation", Component_ConfirmButton);

void Component_ConfirmButton::Build(PanelBuilder<Component_ConfirmButton>& ui) {
    ui.FitContent().Pivot(Side::Bottom).Add<Component_Kivo_CloseWithExternalTap>();
    const UiNode button =
        ui.Button("Confirm", "Dialogs/TapConfirm_Label", &Component_ConfirmButton::Clicked).Scale(1.3f);
    ui->confirmLabel = button.Find("Label").Named("Text");
}

void Component_ConfirmButton::OnStart() {
    GetComponent<Component_Kivo_CloseWithExternalTap>()->Event_ToCallWhenHideIsActivated =
        Bind(this, &Component_ConfirmButton::Hide);
}

void Component_ConfirmButton::Clicked() {
    // The reference is cleared before the object is told, so a second click cannot confirm twice.
    // The state is asked again because the object may have ceased to be tappable while the panel
    // was open.
    if (const Ref<DrawnObject> confirmed = std::exchange(forObject, {}); confirmed && confirmed->InTappableState())
        confirmed->ConfirmedTap();
    Hide();
}

void Component_ConfirmButton::Hide() {
    Destroy(Object());
}
