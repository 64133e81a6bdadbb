/*
 * Declares the records for the message box, the question, the purchase confirmations and the
 * automatic ad. They all build on the one-button record, so a dialog written for it can also read
 * the texts, picture and callbacks of the others. A dialog that needs more casts to the exact
 * record type and takes the added fields. Every derived constructor fixes its panel name, which
 * ties the record to one dialog.
 */
#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"

// The standard message box: a header, a body, one button and perhaps a pictured object.
class ModalGeneric1ButtonDefinition : public ModalDialogDefinition {
public:
    using Record = Shared<ModalGeneric1ButtonDefinition>;

    // The overloads differ in their later arguments, and the type of the fourth one decides much:
    // a layer keeps the screen setting at its default, while a bool sets it.
    struct Presets {
        static Record Simple1Button(const std::string& headerText, const std::string& bodyText,
                                    UIShowLayer layer = UIShowLayer::Popup);
        static Record Simple1Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& closeButtonText, UIShowLayer layer = UIShowLayer::Popup);
        static Record Simple1Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& closeButtonText, bool obscureScreen,
                                    UIShowLayer layer = UIShowLayer::Popup);
        // Pressing the button runs confirmCallback and then modalClosedCallback; the close box
        // runs only the latter.
        static Record Simple1Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& closeButtonText, bool obscureScreen,
                                    Action<> modalClosedCallback, UIShowLayer layer = UIShowLayer::Popup,
                                    Action<> confirmCallback = {});
        // The order of callbacks is the same as without a picture. A null focalObject is allowed
        // and shows none.
        static Record Simple1Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& closeButtonText, bool obscureScreen,
                                    const Shared<FocalObject>& focalObject, bool showSpinningRaysForFocalObject,
                                    Action<> modalClosedCallback = {}, UIShowLayer layer = UIShowLayer::Popup,
                                    Action<> confirmCallback = {});
        // For long texts: the body scrolls instead of being held to a maximum height.
        static Record Scrollable1Button(const std::string& headerText, const std::string& bodyText,
                                        UIShowLayer layer = UIShowLayer::Popup);
    };

    using ModalDialogDefinition::ModalDialogDefinition;
    static Record Create(UIShowLayer layer = UIShowLayer::Popup);

    Record SetTexts(const std::string& headerText, const std::string& bodyText);
    Record SetConfirmLabel(const std::string& value);
    // May change the panel name as well as the picture, so a panel name chosen by hand should be
    // set afterwards.
    Record SetFocalObject(const Shared<FocalObject>& value, bool enableRays = false);
    Record SetFocalObject(const Shared<FocalObject>& value, const std::string& prefabToShow, bool enableRays);

    std::string HeaderText;
    std::string BodyText;
    // On a question this belongs to the green button, and the starter pack box shows the price in
    // its place.
    std::string ConfirmButtonLabel;
    // Null means that no picture, rays or count are shown.
    Shared<FocalObject> FocalObjectDefinition;
    std::string showPrefabName; // Pictured in place of the focal object's own template.
    // Has an effect only together with a focal object.
    bool ShowRaysForFocalObject = false;
};

// A question with a confirming (green) and a declining (red) button.
class ModalGeneric2ButtonDefinition : public ModalGeneric1ButtonDefinition {
public:
    using Record = Shared<ModalGeneric2ButtonDefinition>;

    // Hides the one-button Presets, so Simple1Button is not reachable through this class's
    // Presets.
    struct Presets {
        // Here obscureScreen stands before the callback, unlike in the fuller overloads, where it
        // follows closeWithExternalTap.
        static Record Simple2Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& actionButtonText, bool obscureScreen, Action<> confirmCallback);
        // Green runs greenButtonCallback and then closedCallback. Red runs closedCallback and then
        // redButtonCallback. The close box runs closedCallback alone.
        static Record Simple2Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& greenButtonText, const std::string& redButtonText,
                                    Action<> greenButtonCallback, Action<> redButtonCallback,
                                    Action<> closedCallback = {}, bool closeWithExternalTap = true,
                                    bool obscureScreen = false);
        static Record Simple2Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& greenButtonText, const std::string& redButtonText,
                                    Action<> greenButtonCallback, Action<> redButtonCallback, Action<> closedCallback,
                                    bool closeWithExternalTap, bool obscureScreen,
                                    const Shared<FocalObject>& focalObject, bool showSpinningRaysForFocalObject);
        // The count num is drawn on the picture, so it needs a focal object to be seen.
        static Record Simple2Button(const std::string& headerText, const std::string& bodyText,
                                    const std::string& greenButtonText, const std::string& redButtonText,
                                    Action<> greenButtonCallback, Action<> redButtonCallback, Action<> closedCallback,
                                    bool closeWithExternalTap, bool obscureScreen,
                                    const Shared<FocalObject>& focalObject, const std::string& showPrefabName,
                                    bool showSpinningRaysForFocalObject, int num);
    };

    ModalGeneric2ButtonDefinition() : ModalGeneric1ButtonDefinition("Kivo/UIPanel_GenericPopup2") {}
    static Record Create();

    Record SetDeclineLabel(const std::string& value);
    Record SetDeclineCallback(Action<> declineCallback);

    // Written on the red button, which the question box keeps in the label inherited from the
    // message box.
    std::string DeclineButtonLabel;
    // Runs after CloseCallback, once the dialog has been told to close.
    Action<> DeclineCallback;
};

// Adds a price to the message box record. PurchaseConfirmation fills it in, except when it returns
// a notice.
class ModalConfirmPurchaseDefinition : public ModalGeneric1ButtonDefinition {
public:
    ModalConfirmPurchaseDefinition() : ModalGeneric1ButtonDefinition("Kivo/UIPanel_ConfirmPurchase") {}
    Shared<ModalConfirmPurchaseDefinition> SetCost(int value, CurrencyID currencyType);

    CurrencyID CurrencyType{};
    int Cost = 0;
    // Has no setter, so the preset writes it directly.
    std::string guidString; // Of the chest being opened, whose price ads can lower.
    int energyToPlay = 0;   // Energy that a level asks for: an offer of energy closes once ads have given that much.
};

// Real-money counterpart of the purchase record: the price is a finished text, with no amount or
// currency to compute with.
class ModalConfirmStarterPackDefinition : public ModalGeneric1ButtonDefinition {
public:
    ModalConfirmStarterPackDefinition() : ModalGeneric1ButtonDefinition("Kivo/UIPanel_StarterPackPurchase") {}
    Shared<ModalConfirmStarterPackDefinition> SetLocalizedCost(const std::string& value);

    // Shown as it is, so it has to hold the currency sign or name already.
    std::string LocalizedCost;
};

// The dialog that counts down and then plays an ad.
class ModalAutoToAdDefinition : public ModalGeneric1ButtonDefinition {
public:
    ModalAutoToAdDefinition() : ModalGeneric1ButtonDefinition("Kivo/UIPanel_AutoToAd") {}

    // In seconds. The dialog runs half a second longer, so 5 gives 5.5 seconds in all.
    float DelayTime = 0;
    // Label of the refusing button.
    std::string leftLabel;
    std::string rightLabel; // "{0}" stands for the seconds left.
    ADTag adTag{};
    // Handed on unchanged to AdManager::PlayInterstitial, as are adID and reocrdWatchTimes.
    bool useIntervel = false;
    std::string adID;
    bool reocrdWatchTimes = false;
    TimeSpan interval;
};
