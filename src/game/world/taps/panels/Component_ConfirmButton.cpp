/*
 * Shows a confirmation button over an object and passes the player's consent back to it. PopUpOver
 * listens for the object's request from start-up on, creates the button from its template and
 * tells it which object it serves. A click or a tap elsewhere ends in Hide, which destroys the
 * button.
 */
#include "game/world/taps/panels/Component_ConfirmButton.h"

#include "game/ui/framework/ExternalTapCloser.h"
#include "game/world/board/Board.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kConfirmButton = "Kivo/InWorld/WorldUI_Confirmation";

void PopUpOver(Ref<DrawnObject> object) {
    const Ref<SceneObject> popup = Templates::Instantiate(kConfirmButton, Board::InWorldUIRoot());
    popup->SetLocalScale({Component_ProgressMeter::k_KivotoWorldProgressMeterScale,
                          Component_ProgressMeter::k_KivotoWorldProgressMeterScale, 1});
    // Placed at the top edge of the object's bounds; with the pivot at the bottom, the button
    // stands above the object.
    popup->SetPosition({object->X(), Globals::GetTotalBounds(object->Object()).Max().y, 0});
    popup->GetComponent<Component_ConfirmButton>()->forObject = object;
    Tweens::PunchScale(popup, popup->LocalScale() * 0.3f, 0.5f).SetName("PunchConfirmPopup");
}

} // namespace

REGISTER_PANEL(kConfirmButton, Component_ConfirmButton);
// The comma expression gives the start-up macro a value of true, whatever Add returns.
AT_START_UP((DrawnObject::OnTapConfirmationAsked.Add(PopUpOver), true));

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
    // Taking the object out of forObject first means that a second click before the button is gone
    // confirms nothing. The object may have changed while the button was showing, so its state is
    // checked again.
    if (const Ref<DrawnObject> confirmed = std::exchange(forObject, {}); confirmed && confirmed->InTappableState())
        confirmed->ConfirmedTap();
    Hide();
}

void Component_ConfirmButton::Hide() {
    Destroy(Object());
}
