/*
 * Fills the open records that callers hand to the dialogs. The setters store a value and return
 * the record, and the presets chain them into complete records for a purchase, a starter pack and
 * an automatic ad. Both purchase presets first ask PlayState whether purchases are possible and
 * may return a plain notice, so a caller cannot count on getting the confirmation record.
 */
#include "game/ui/dialogs/ModalDialogDefinition.h"

#include "game/core/play/PlayState.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

using Definition = Shared<ModalDialogDefinition>;

// Uses the default panel, button label and layer of Simple1Button and sets no callbacks. A caller
// that needs an answer has to add them.
Definition NoPurchaseNotice() {
    using Script = ScriptLocalization::Script;
    return ModalGeneric1ButtonDefinition::Presets::Simple1Button(Script::Dialog_PurchaseFail_NoPurchaseMode_Title(),
                                                                 Script::Dialog_PurchaseFail_NoPurchaseMode_Body());
}

} // namespace

Definition ModalDialogDefinition::Create(const std::string& prefabName) {
    return MakeShared<ModalDialogDefinition>(prefabName);
}

Definition ModalDialogDefinition::SetObscureScreen(bool value) {
    ObscureScreen = value;
    return Self<ModalDialogDefinition>();
}

Definition ModalDialogDefinition::SetExternalTapClose(bool value) {
    CloseWithExternalTap = value;
    return Self<ModalDialogDefinition>();
}

Definition ModalDialogDefinition::SetPersist(bool value) {
    Persist = value;
    return Self<ModalDialogDefinition>();
}

Definition ModalDialogDefinition::SetHideAction(Action<> action) {
    hideAction = std::move(action);
    return Self<ModalDialogDefinition>();
}

// Replaces both callbacks at once. As closeCallback defaults to empty, SetCallbacks(a, b) followed
// by SetCallbacks(c) leaves c and no close callback.
Definition ModalDialogDefinition::SetCallbacks(Action<> confirmCallback, Action<> closeCallback) {
    ConfirmCallback = std::move(confirmCallback);
    CloseCallback = std::move(closeCallback);
    return Self<ModalDialogDefinition>();
}

// The message box shows the value as a count, such as "x5" for 5, and shows nothing for 0 or -1.
Definition ModalDialogDefinition::SetNum(int value) {
    num = value;
    return Self<ModalDialogDefinition>();
}

Definition ModalDialogDefinition::SetAD(bool show, ADRewardType aDRewardType) {
    showAdButton = show;
    adRewardType = aDRewardType;
    return Self<ModalDialogDefinition>();
}

// Only a premium price depends on PlayState; a price in another currency gets its confirmation
// even while purchases are switched off. In the notice, eventCancelled becomes the close callback,
// which the message box runs for its button as well as for its close box.
Definition ModalDialogDefinition::Presets::PurchaseConfirmation(
    const std::string& headerText, const std::string& bodyText, CurrencyID currencyType, int cost, bool,
    const Shared<FocalObject>& focalObject, bool showSpinningRaysForFocalObject, Action<> eventPlayerConfirmed,
    Action<> eventCancelled, bool showAdButton, ADRewardType aDRewardType, const std::string& guidString) {
    // The buyer is waiting for an answer, so the notice gives the cancel.
    if (currencyType == CurrencyID::Premium && !PlayState::CanMakePurchase())
        return NoPurchaseNotice()->SetCallbacks({}, std::move(eventCancelled));
    const auto record = MakeShared<ModalConfirmPurchaseDefinition>();
    record->guidString = guidString;
    // The order of the chain matters to the compiler. SetCost returns the purchase record,
    // SetTexts and SetFocalObject return the one-button record, and SetCallbacks and SetAD return
    // the base record, which no longer offers the earlier setters.
    return record->SetCost(cost, currencyType)
        ->SetTexts(headerText, bodyText)
        ->SetFocalObject(focalObject, showSpinningRaysForFocalObject)
        ->SetCallbacks(std::move(eventPlayerConfirmed), std::move(eventCancelled))
        ->SetAD(showAdButton, aDRewardType);
}

Definition ModalDialogDefinition::Presets::StarterPackPurchaseConfirmation(
    const std::string& headerText, const std::string& bodyText, const std::string& localizedCost, bool obscureScreen,
    const Shared<FocalObject>& focalObject, bool showSpinningRaysForFocalObject, Action<> eventPlayerConfirmed,
    Action<> eventPlayerCancelled) {
    // A starter pack costs real money, so this check does not depend on a currency.
    if (!PlayState::CanMakePurchase())
        return NoPurchaseNotice();
    // SetLocalizedCost has to come first, since SetTexts already returns a type without it. The
    // base setters come last for the same reason.
    return MakeShared<ModalConfirmStarterPackDefinition>()
        ->SetLocalizedCost(localizedCost)
        ->SetTexts(headerText, bodyText)
        ->SetFocalObject(focalObject, showSpinningRaysForFocalObject)
        ->SetObscureScreen(obscureScreen)
        ->SetCallbacks(std::move(eventPlayerConfirmed), std::move(eventPlayerCancelled));
}

Definition ModalDialogDefinition::Presets::AutoToAdDialog(const std::string& headerText, const std::string& bodyText,
                                                          Action<> eventPlayerConfirmed, Action<> eventCancelled,
                                                          ADTag aDTag, bool useIntervel, const std::string& adID,
                                                          bool reocrdWatchTimes, float delaySeconds, TimeSpan interval,
                                                          ADRewardType aDRewardType) {
    // The fields are written directly, as the ad record adds no setters of its own. The two
    // buttons take leftLabel and rightLabel, so ConfirmButtonLabel stays unset.
    const auto record = MakeShared<ModalAutoToAdDefinition>();
    // The dialog adds half a second to this before it counts down.
    record->DelayTime = delaySeconds;
    record->leftLabel = ScriptLocalization::Script::Dialog_AutoToAd_NoThanks();
    record->rightLabel = ScriptLocalization::Script::Dialog_AutoToAd_Play();
    record->adTag = aDTag;
    record->useIntervel = useIntervel;
    record->adID = adID;
    record->reocrdWatchTimes = reocrdWatchTimes;
    record->interval = interval;
    record->adRewardType = aDRewardType;
    return record->SetTexts(headerText, bodyText)
        ->SetCallbacks(std::move(eventPlayerConfirmed), std::move(eventCancelled));
}
