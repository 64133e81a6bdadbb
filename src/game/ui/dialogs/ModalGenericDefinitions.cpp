/*
 * Assembles the records for message boxes, questions and purchases. The shorter presets pass their
 * arguments on to fuller ones, so defaults and callback wiring are set in few places. Setters of
 * the base record return the base type, which is why several presets keep the record in a variable
 * and return that instead of the result of the chain. The panel name in the record decides which
 * dialog class opens.
 */
#include "game/ui/dialogs/ModalGenericDefinitions.h"

#include "game/ui/text/ScriptLocalization.h"

namespace {

using OneButton = ModalGeneric1ButtonDefinition;
using TwoButtons = ModalGeneric2ButtonDefinition;
using Str = const std::string&;
using Focal = const Shared<FocalObject>&;

// SetFocalObject compares against this name, and the message box is registered under the same
// text. All of them have to change together.
constexpr const char* kPlainMessageKey = "Kivo/UIPanel_GenericPopup1";

} // namespace

OneButton::Record OneButton::Create(UIShowLayer layer) {
    return MakeShared<OneButton>(kPlainMessageKey, layer);
}

OneButton::Record OneButton::SetTexts(Str headerText, Str bodyText) {
    HeaderText = headerText;
    BodyText = bodyText;
    return Self<OneButton>();
}

OneButton::Record OneButton::SetConfirmLabel(Str value) {
    ConfirmButtonLabel = value;
    return Self<OneButton>();
}

// Only the plain message panel is swapped for the one with an object. Scrollable, two-button and
// starter pack records keep their own panel, since a swap would open them as a simple message box.
// The swap happens for a null object too, and the picture then stays hidden.
OneButton::Record OneButton::SetFocalObject(Focal value, bool enableRays) {
    FocalObjectDefinition = value;
    ShowRaysForFocalObject = enableRays;
    if (UIPrefabName == kPlainMessageKey)
        SetUIPrefabName("Kivo/UIPanel_GenericPopup1WithObject");
    return Self<OneButton>();
}

// Stores the replacement template and leaves the rest to the shorter overload. That overload does
// not touch showPrefabName, so a name set here lasts through later calls to it.
OneButton::Record OneButton::SetFocalObject(Focal value, Str prefabToShow, bool enableRays) {
    showPrefabName = prefabToShow;
    return SetFocalObject(value, enableRays);
}

// Fills in the localized Okay label for callers that give no button text.
OneButton::Record OneButton::Presets::Simple1Button(Str headerText, Str bodyText, UIShowLayer layer) {
    return Simple1Button(headerText, bodyText, ScriptLocalization::Script::Button_Okay(), layer);
}

// The other one-button presets all end up here, so this is where the record is created.
OneButton::Record OneButton::Presets::Simple1Button(Str headerText, Str bodyText, Str closeButtonText,
                                                    UIShowLayer layer) {
    return Create(layer)->SetTexts(headerText, bodyText)->SetConfirmLabel(closeButtonText);
}

OneButton::Record OneButton::Presets::Simple1Button(Str headerText, Str bodyText, Str closeButtonText,
                                                    bool obscureScreen, UIShowLayer layer) {
    // The typed empty Action selects the overload that takes callbacks.
    return Simple1Button(headerText, bodyText, closeButtonText, obscureScreen, Action<>(), layer);
}

OneButton::Record OneButton::Presets::Simple1Button(Str headerText, Str bodyText, Str closeButtonText,
                                                    bool obscureScreen, Action<> modalClosedCallback, UIShowLayer layer,
                                                    Action<> confirmCallback) {
    const Record record = Simple1Button(headerText, bodyText, closeButtonText, layer);
    // SetCallbacks takes the confirm callback first, while this preset receives the closing one
    // first.
    record->SetObscureScreen(obscureScreen)->SetCallbacks(std::move(confirmCallback), std::move(modalClosedCallback));
    return record;
}

OneButton::Record OneButton::Presets::Simple1Button(Str headerText, Str bodyText, Str closeButtonText,
                                                    bool obscureScreen, Focal focalObject,
                                                    bool showSpinningRaysForFocalObject, Action<> modalClosedCallback,
                                                    UIShowLayer layer, Action<> confirmCallback) {
    // SetFocalObject can end the chain, as it still returns a one-button record. It also moves the
    // record to the panel with an object.
    return Simple1Button(headerText, bodyText, closeButtonText, obscureScreen, std::move(modalClosedCallback), layer,
                         std::move(confirmCallback))
        ->SetFocalObject(focalObject, showSpinningRaysForFocalObject);
}

OneButton::Record OneButton::Presets::Scrollable1Button(Str headerText, Str bodyText, UIShowLayer layer) {
    const Record record = Simple1Button(headerText, bodyText, layer);
    // Set after the record is built, in place of the plain panel. A focal object added later does
    // not change the panel again, and the scrollable layout has a place for the picture as well.
    record->SetUIPrefabName("Kivo/UIPanel_GenericScrollableText");
    return record;
}

// Hides the inherited Create, so a question takes no layer and opens on the default one.
TwoButtons::Record TwoButtons::Create() {
    return MakeShared<TwoButtons>();
}

TwoButtons::Record TwoButtons::SetDeclineLabel(Str value) {
    DeclineButtonLabel = value;
    return Self<TwoButtons>();
}

// Stored apart from SetCallbacks, so setting the confirm and close callbacks leaves this one
// alone.
TwoButtons::Record TwoButtons::SetDeclineCallback(Action<> declineCallback) {
    DeclineCallback = std::move(declineCallback);
    return Self<TwoButtons>();
}

TwoButtons::Record TwoButtons::Presets::Simple2Button(Str headerText, Str bodyText, Str actionButtonText,
                                                      bool obscureScreen, Action<> confirmCallback) {
    // The red button gets the Cancel label and no callback, so declining just closes the dialog. A
    // tap outside may close it too.
    return Simple2Button(headerText, bodyText, actionButtonText, ScriptLocalization::Script::Button_Cancel(),
                         std::move(confirmCallback), {}, {}, true, obscureScreen);
}

TwoButtons::Record TwoButtons::Presets::Simple2Button(Str headerText, Str bodyText, Str greenButtonText,
                                                      Str redButtonText, Action<> greenButtonCallback,
                                                      Action<> redButtonCallback, Action<> closedCallback,
                                                      bool closeWithExternalTap, bool obscureScreen) {
    // The decline setters come first, as only they return the two-button type. The shared setters
    // below work on the same record through the kept variable.
    const Record record = Create()->SetDeclineLabel(redButtonText)->SetDeclineCallback(std::move(redButtonCallback));
    record->SetTexts(headerText, bodyText)
        ->SetConfirmLabel(greenButtonText)
        ->SetCallbacks(std::move(greenButtonCallback), std::move(closedCallback))
        ->SetExternalTapClose(closeWithExternalTap)
        ->SetObscureScreen(obscureScreen);
    return record;
}

TwoButtons::Record TwoButtons::Presets::Simple2Button(Str headerText, Str bodyText, Str greenButtonText,
                                                      Str redButtonText, Action<> greenButtonCallback,
                                                      Action<> redButtonCallback, Action<> closedCallback,
                                                      bool closeWithExternalTap, bool obscureScreen, Focal focalObject,
                                                      bool showSpinningRaysForFocalObject) {
    // The last argument, 0, leaves the count label unset.
    return Simple2Button(headerText, bodyText, greenButtonText, redButtonText, greenButtonCallback, redButtonCallback,
                         closedCallback, closeWithExternalTap, obscureScreen, focalObject, "",
                         showSpinningRaysForFocalObject, 0);
}

TwoButtons::Record TwoButtons::Presets::Simple2Button(Str headerText, Str bodyText, Str greenButtonText,
                                                      Str redButtonText, Action<> greenButtonCallback,
                                                      Action<> redButtonCallback, Action<> closedCallback,
                                                      bool closeWithExternalTap, bool obscureScreen, Focal focalObject,
                                                      Str showPrefabName, bool showSpinningRaysForFocalObject,
                                                      int num) {
    const Record record = Simple2Button(headerText, bodyText, greenButtonText, redButtonText, greenButtonCallback,
                                        redButtonCallback, closedCallback, closeWithExternalTap, obscureScreen);
    // The panel stays the two-button one, because SetFocalObject swaps only the plain message
    // panel. SetNum returns the base type, so the kept record is returned instead.
    record->SetFocalObject(focalObject, showPrefabName, showSpinningRaysForFocalObject)->SetNum(num);
    return record;
}

// Amount and currency are set together, so one cannot be left over from an earlier price.
Shared<ModalConfirmPurchaseDefinition> ModalConfirmPurchaseDefinition::SetCost(int value, CurrencyID currencyType) {
    Cost = value;
    CurrencyType = currencyType;
    return Self<ModalConfirmPurchaseDefinition>();
}

// The starter pack box writes this text on its button over the confirm label.
Shared<ModalConfirmStarterPackDefinition> ModalConfirmStarterPackDefinition::SetLocalizedCost(Str value) {
    LocalizedCost = value;
    return Self<ModalConfirmStarterPackDefinition>();
}
