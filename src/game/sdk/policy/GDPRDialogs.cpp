/*
 * Gives the policy dialogs their behaviour. On creation a dialog writes its texts and connects its
 * buttons; RequestShow then reads the options, resets the dialog's state and activates its object;
 * a button reports the answer to the shared controller, which is asked to hide the dialog or show
 * another. Coming back to the front switches the translator to the device's language and runs
 * Retranslate again, so whatever chooses between texts is kept in fields. The button handlers use
 * the controller without checking it, so it must be set before the first click.
 */
#include "game/sdk/policy/GDPRDialogs.h"

#include "game/sdk/policy/RichTextLinks.h"
#include "game/sdk/policy/Translator.h"

using namespace QuorvexGames::Module::Services::DataPolicy;
using namespace QuorvexGames::Module::Services::DataPolicy::Localization;
using namespace QuorvexGames::Module::Services::DataPolicy::UI;
using P = QuorvexGames::Module::Services::DataPolicy::Localization::Phrase;

namespace {

// The game's product name, and the family of games it belongs to, as the notice names them.
constexpr const char* kProductName = "Voriv Tumlins";
constexpr const char* kFamilyName = "Quorvex Games";

// Absent options or an absent key count as false, so callers pass just the flags they want on.
bool OptionFlag(const GDPRDialogBase::Options& options, DialogOptions key) {
    return ReadOption<bool>(options, key).value_or(false);
}

// An absent status becomes NO_RESPONSE, which the consent dialog shows as off but does not treat
// as equal to DENY.
ConsentStatus OptionStatus(const GDPRDialogBase::Options& options) {
    return ReadOption<ConsentStatus>(options, DialogOptions::CONSENT_STATUS).value_or(ConsentStatus::NO_RESPONSE);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again: "aba" with "a" turned into "aa" gives "aabaa". `from` must not be empty,
    // because an empty string is found at every position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetShown(const Ref<Label>& label, bool shown) {
    if (label)
        label->Object()->SetActive(shown);
}

} // namespace

// --- SwitchButton ---

void SwitchButton::SetIsChecked(bool checked) {
    // No event is raised for an unchanged value, so a caller can't count on onToggle after setting
    // one.
    if (checked == checkedStatus)
        return;
    checkedStatus = checked;
    Apply();
}

void SwitchButton::Apply() {
    if (handle) {
        // A handle without an anchor gets one at the left edge, since the knob's place is held in
        // the anchor's offset.
        if (!handle->anchor)
            handle->anchor = Widget::Anchor{Side::Left, {}};
        handle->anchor->offset.x = checkedStatus ? kCheckedX : kUncheckedX;
    }
    SetShown(backgroundOff, !checkedStatus);
    SetShown(backgroundOn, checkedStatus);
    // Raised last, when the knob and backgrounds already show the new value. Listeners hear of
    // values set by code as well as of taps, which ConsentDialog::RequestShow has to allow for.
    onToggle.Raise(checkedStatus);
}

void SwitchButton::OnCreate() {
    // Applying the initial value raises onToggle too, for listeners that are already added. A
    // switch that was checked before its creation is left as it is.
    if (InitiallyChecked && !checkedStatus) {
        checkedStatus = true;
        Apply();
    }
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Add(this, &SwitchButton::OnButtonClick);
}

void SwitchButton::OnButtonClick() {
    // A tap changes the value by definition, so it skips the comparison in SetIsChecked.
    checkedStatus = !checkedStatus;
    Apply();
}

// --- TextClickHandler ---

void TextClickHandler::OnCreate() {
    // A label lets clicks through unless it takes them.
    if (const Ref<Label> label = GetComponent<Label>())
        label->SetBlocksPointer(true);
}

void TextClickHandler::OnClick() {
    // The click event carries no position, so the pointer's current one is used to find the link.
    HandleClick(Input::MousePosition());
}

void TextClickHandler::HandleClick(Vec2 pixels) {
    // The dialog is looked up once and kept; a failed search is repeated at the next click.
    if (!dialogRoot) {
        Ref<SceneObject> object = Object();
        // Looks at the label's own object and up to four parents. From "NoticeBody" it passes the
        // body and stops at "NoticeDialog"; the layer above, "Dialogs", would not match because of
        // its last letter.
        for (int step = 0; step < 5 && object; ++step, object = object->Parent()) {
            const std::string& name = object->Name();
            if (!name.empty() && name.ends_with("Dialog")) {
                dialogRoot = object;
                break;
            }
        }
    }
    IGDPRControllerAware* dialog = dialogRoot ? FindControllerAware(dialogRoot) : nullptr;
    if (!dialog) {
        Log::Error("TextClickHandler should be used with IGDPRControllerAware.");
        return;
    }
    const Ref<GDPRDialogController> controller = dialog->GetGDPRDialogController();
    const Ref<Label> label = GetComponent<Label>();
    if (!label) {
        Log::Error("TextClickHandler needs a rich-text label on " + ObjectName() + ".");
        return;
    }
    const std::string link = RichTextLinks::LinkAt(label, pixels);
    // A tap beside the links gives an empty id and is ignored without a log entry, as is a dialog
    // that has no controller yet.
    if (link.empty() || !controller)
        return;
    const GDPRDialogController::DialogType asking = dialog->GetDialogType();
    // These ids must equal the link ids in the translated texts; an unknown id does nothing.
    // "legalAds" is the one that ConsentDialog::BodyText writes. The asking dialog's type goes
    // along so that the controller knows where the request came from.
    if (link == "tosLink")
        controller->HandleTermsOfServiceOpenRequest(asking);
    else if (link == "privacyPolicyLink")
        controller->HandlePrivacyPolicyOpenRequest(asking);
    else if (link == "quorvexPrivacyPolicyLink")
        controller->HandleQuorvexPrivacyPolicyOpenRequest(asking);
    else if (link == "legalAds")
        controller->HandleLegalAdsOpenRequest(asking);
}

// --- Common ---

bool GDPRDialogBase::RequestHide() {
    // No dialog here overrides this, so a request to hide is not refused.
    Object()->SetActive(false);
    return true;
}

bool GDPRDialogBase::Activate() {
    // The result is passed on as RequestShow's answer, where true means that this dialog is now
    // the one shown.
    Object()->SetActive(true);
    return true;
}

void GDPRDialogBase::OnCreate() {
    // Both calls are virtual and reach the concrete dialog. Overrides of OnCreate do their own
    // setup first and then call this one.
    Retranslate();
    ConnectButtons();
}

void GDPRDialogBase::OnApplicationPause(bool paused) {
    // Resuming counts as gaining focus. Where both events arrive the texts are written twice, with
    // the same result.
    OnApplicationFocus(!paused);
}

void GDPRDialogBase::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    // The language has to change before Retranslate, which reads its phrases from the translator.
    Translator::SwitchTranslationViaSystemLanguage(DeviceSystemLanguage());
    Retranslate();
}

Picture GDPRDialogBase::LoadImageResource(const std::string& path) {
    std::string name = path;
    std::ranges::replace(name, '/', '_');
    // A missing picture gives an empty one, which ShowLogo takes as a sign to leave the image
    // alone.
    return Picture::Exists(name) ? Picture(name) : Picture();
}

void GDPRDialogBase::HideErrorOnEdit(const Ref<TextInput>& field, std::string& currentText,
                                     const Ref<Label>& errorMessage) {
    // The error stays while the text equals the last one seen: after a wrong entry is submitted it
    // remains until the player changes the field. RequestShow must therefore clear the field and
    // `currentText` together, or the clearing itself would count as an edit and hide an error that
    // was just asked for.
    if (!field || field->GetText() == currentText)
        return;
    currentText = field->GetText();
    if (errorMessage && errorMessage->Object()->IsActiveSelf())
        SetShown(errorMessage, false);
}

void GDPRDialogBase::ShowLogo(const Ref<Image>& logo) {
    const Picture picture = LoadImageResource(kLogoResource);
    if (picture && logo)
        logo->picture = picture;
}

std::string GDPRDialogBase::Phrase(const char* key) {
    return Translator::Instance().GetPhrase(key);
}

void GDPRDialogBase::Write(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void GDPRDialogBase::Caption(const Ref<Button>& button, const std::string& text) {
    if (!button)
        return;
    // A button need not have a caption label; one without it is skipped.
    if (const Ref<Label> caption = button->Caption())
        caption->SetText(text);
}

// --- Notice ---

void NoticeDialog::OnCreate() {
    ShowLogo(logo);
    GDPRDialogBase::OnCreate();
}

bool NoticeDialog::RequestShow(const Options& options) {
    showForExistingPlayers = OptionFlag(options, DialogOptions::EXISTING_PLAYER_FIRST_TIME_AFTER_VorivTumlins);
    // OnCreate may have written the text for new players already, so the body is written again
    // once the flag is known.
    Retranslate();
    return Activate();
}

void NoticeDialog::Retranslate() {
    const Translator& translator = Translator::Instance();
    Caption(acceptButton, translator.GetPhrase(P::Notice_Accept));
    Write(noticeTitle, translator.GetPhrase(P::Notice_Title));
    // The text for existing players takes two names, product first and family second; the other
    // takes the product alone. The order of the arguments has to suit the phrases.
    if (showForExistingPlayers)
        Write(noticeBody, translator.GetPhrase(P::Notice_BodyForExistingPlayers, {kProductName, kFamilyName}));
    else
        Write(noticeBody, translator.GetPhrase(P::Notice_BodyForNewPlayers, {kProductName}));
}

void NoticeDialog::ConnectButtons() {
    // This dialog has no way to refuse, so the result is always true.
    Connect(acceptButton, [this] { dialogController->HideDialogWithTermsOfServiceResult(true); });
}

// --- Consent ---

std::string ConsentDialog::BodyText() {
    std::string body = Translator::Instance().GetPhrase(P::Consent_Body, std::vector<std::string>{kProductName});
    // The order matters: this pass folds "privacyPolicyLink" into a second id, and the next turns
    // that id into "legalAds". The other way round, these links would stop at the second id.
    body = ReplaceAll(body, "<link=\"privacyPolicyLink\">", "<link=\"quorvexPrivacyPolicyLink\">");
    return ReplaceAll(body, "<link=\"quorvexPrivacyPolicyLink\">", "<link=\"legalAds\">");
}

Ref<SwitchButton> ConsentDialog::Switch() const {
    // The switch sits on the same object as the button; the result is null when either is missing.
    return consentChangeStatusButton ? consentChangeStatusButton->GetComponent<SwitchButton>() : nullptr;
}

void ConsentDialog::OnCreate() {
    if (const Ref<SwitchButton> toggle = Switch())
        toggle->onToggle.Add(this, &ConsentDialog::OnConsentStatusChange);
    if (consentBody) {
        // The body grows downwards from its top edge to the height of its text.
        consentBody->heightSizing = Sizing::Fit;
        consentBody->pivot.y = 1;
        // Left and TopLeft become TopLeft, and any other side becomes Top, so the body hangs from
        // the top edge and a left-hand text stays on the left.
        if (consentBody->anchor)
            consentBody->anchor->side =
                consentBody->anchor->side == Side::TopLeft || consentBody->anchor->side == Side::Left ? Side::TopLeft
                                                                                                      : Side::Top;
    }
    GDPRDialogBase::OnCreate();
}

bool ConsentDialog::RequestShow(const Options& options) {
    const bool allowDeny = OptionFlag(options, DialogOptions::SHOW_WITH_ALLOW_DENY);
    consentStatus = OptionStatus(options);
    ShowStatusCaption(consentStatus);
    // If this changes the switch, onToggle calls OnConsentStatusChange, which records a choice the
    // player has not made.
    if (const Ref<SwitchButton> toggle = Switch())
        toggle->SetIsChecked(consentStatus == ConsentStatus::ACCEPT);
    // Has to follow SetIsChecked. Say the switch was left on and the dialog opens with
    // NO_RESPONSE: switching it off records DENY, which differs from NO_RESPONSE, and without the
    // reset OK would report a change.
    wipConsentStatus.reset();
    SetShown(footerAllowDeny, allowDeny);
    SetShown(footerOk, !allowDeny);
    return Activate();
}

void ConsentDialog::ShowStatusCaption(ConsentStatus shown) {
    // Whatever is not ACCEPT reads as off, including NO_RESPONSE.
    Write(consentStatusTitle, Phrase(shown == ConsentStatus::ACCEPT ? P::Consent_On : P::Consent_Off));
}

void ConsentDialog::Retranslate() {
    Write(consentTitle, Phrase(P::Consent_Title));
    Write(consentBody, BodyText());
    Caption(acceptButton, Phrase(P::Consent_Accept));
    Caption(denyButton, Phrase(P::Consent_Deny));
    Caption(okButton, Phrase(P::Consent_Ok));
    // A choice not yet confirmed wins over the stored status, so a language change while the
    // dialog is open does not put the caption back.
    ShowStatusCaption(wipConsentStatus.value_or(consentStatus));
}

void ConsentDialog::OnConsentStatusChange(bool isChecked) {
    // The choice is pending until OK; `consentStatus` keeps the value that the dialog was opened
    // with.
    wipConsentStatus = isChecked ? ConsentStatus::ACCEPT : ConsentStatus::DENY;
    ShowStatusCaption(*wipConsentStatus);
}

void ConsentDialog::ClickOk() {
    // Compares with the status at opening, not with the number of taps. Opened with ACCEPT and
    // switched off and on again, the choice is ACCEPT and is reported as unchanged. Opened with
    // NO_RESPONSE and switched on and off, it is DENY and is reported as a change.
    if (wipConsentStatus && *wipConsentStatus != consentStatus) {
        const ConsentStatus chosen = *wipConsentStatus;
        dialogController->HideDialogWithConsentResultWithImmediateSync(true, chosen);
        wipConsentStatus.reset();
    } else {
        dialogController->HideDialogWithConsentResultWithImmediateSync(false, consentStatus);
    }
}

void ConsentDialog::ConnectButtons() {
    // Accept and Deny give the answer themselves and disregard the switch, which matters for OK
    // alone.
    Connect(acceptButton, [this] { dialogController->HideDialogWithConsentResult(true); });
    Connect(denyButton, [this] { dialogController->HideDialogWithConsentResult(false); });
    Connect(okButton, [this] { ClickOk(); });
}

// --- Privacy settings ---

void PrivacySettingsDialog::OnCreate() {
    ShowLogo(logo);
    GDPRDialogBase::OnCreate();
}

bool PrivacySettingsDialog::RequestShow(const Options& options) {
    const bool skipConsent = OptionFlag(options, DialogOptions::SKIP_CONSENT);
    if (changeConsentStatusButton)
        changeConsentStatusButton->Object()->SetActive(!skipConsent);
    // Hiding the consent button takes 100 off the height, from 647 to 547, the room of one button
    // and its gap.
    GetComponent<Widget>()->SetHeight(skipConsent ? kHeightWithoutConsent : kHeightWithConsent);
    // Kept for the consent button, which passes it on when it opens the consent dialog.
    consentStatus = OptionStatus(options);
    return Activate();
}

void PrivacySettingsDialog::Retranslate() {
    Caption(termsOfServiceButton, Phrase(P::PrivacySettings_TermsOfService));
    Caption(privacySettingsButton, Phrase(P::PrivacySettings_PrivacySettings));
    Caption(changeConsentStatusButton, Phrase(P::PrivacySettings_ChangeConsentStatus));
    Caption(deleteMyDataButton, Phrase(P::PrivacySettings_DeleteMyData));
    Caption(showMyDataButton, Phrase(P::PrivacySettings_ShowMyData));
}

void PrivacySettingsDialog::ConnectButtons() {
    // The page is requested first, in the name of this dialog, and then the dialog hides with
    // false; the close button passes true.
    Connect(termsOfServiceButton, [this] {
        dialogController->HandleTermsOfServiceOpenRequest(DialogType::PrivacySettings);
        dialogController->HideDialog(false);
    });
    Connect(privacySettingsButton, [this] {
        dialogController->HandlePrivacyPolicyOpenRequest(DialogType::PrivacySettings);
        dialogController->HideDialog(false);
    });
    // SHOW_WITH_ALLOW_DENY is not given, so the consent dialog opens with the switch and OK rather
    // than with Deny and Accept.
    Connect(changeConsentStatusButton, [this] {
        dialogController->ShowDialog(DialogType::Consent,
                                     DialogOptionsMap{{DialogOptions::CONSENT_STATUS, consentStatus}});
    });
    Connect(deleteMyDataButton, [this] { dialogController->ShowDialog(DialogType::DeleteMyData); });
    Connect(showMyDataButton, [this] { dialogController->HideDialogWithShowMyDataRequest(); });
    Connect(closeButton, [this] { dialogController->HideDialog(true); });
}

// --- Show my data ---

bool ShowMyDataDialog::isValidEmail(const std::optional<std::string>& email) {
    // The pattern is optional as a whole and would match an empty text, so emptiness is ruled out
    // first.
    if (!email || email->empty())
        return false;
    // "^([\w-\.]+@([\w-]+\.)+[\w-]{2,4})?$", with each class's hyphen escaped, as the expression library asks.
    static const Regex pattern(R"(^([\w\-.]+@([\w\-]+\.)+[\w\-]{2,4})?$)");
    const RegexMatch match = pattern.Match(*email);
    // The whole text: "$" would also accept a line break at the end.
    return match && match.ByteOffset == 0 && match.Value.size() == email->size();
}

bool ShowMyDataDialog::RequestShow(const Options& options) {
    if (emailInputField)
        emailInputField->SetText("");
    // Cleared along with the field, so that the next Update sees no edit and an error requested
    // below stays visible.
    currentText.clear();
    SetShown(errorMessage, OptionFlag(options, DialogOptions::SHOW_ENTER_EMAIL_ERROR));
    return Activate();
}

void ShowMyDataDialog::Retranslate() {
    Write(showMyDataTitle, Phrase(P::ShowMyData_Title));
    Write(showMyDataBody, Phrase(P::ShowMyData_Body));
    Write(emailTitle, Phrase(P::ShowMyData_EmailTitle));
    Caption(enterCodeButton, Phrase(P::ShowMyData_EnterCode));
    Caption(submitButton, Phrase(P::ShowMyData_Submit));
    Write(errorMessage, Phrase(P::ShowMyData_EmailMessage));
}

void ShowMyDataDialog::Update() {
    HideErrorOnEdit(emailInputField, currentText, errorMessage);
}

void ShowMyDataDialog::ClickSubmit() {
    const std::string address = emailInputField ? emailInputField->GetText() : "";
    // A missing input field counts as an empty address and also leads to the error line.
    if (isValidEmail(address))
        dialogController->HideDialogWithShowMyDataResult(address);
    else
        SetShown(errorMessage, true);
}

void ShowMyDataDialog::ClickEnterCode() {
    const std::string address = emailInputField ? emailInputField->GetText() : "";
    // A wrong address does not stop the player here: the request goes out without one, and no
    // error is shown by this dialog.
    dialogController->HideDialogWithEnterCodeRequest(isValidEmail(address) ? std::optional(address) : std::nullopt);
}

void ShowMyDataDialog::ConnectButtons() {
    Connect(enterCodeButton, [this] { ClickEnterCode(); });
    Connect(submitButton, [this] { ClickSubmit(); });
    Connect(closeButton, [this] { dialogController->HideDialog(true); });
}

// --- Confirmation ---

bool ConfirmationDialog::RequestShow(const Options& options) {
    const std::optional<std::string> address = ReadOption<std::string>(options, DialogOptions::CONFIRMATION_EMAIL);
    // The address is kept because both submitting a code and asking for a new one send it back to
    // the controller.
    if (address && !address->empty()) {
        if (codeInputField)
            codeInputField->SetText("");
        currentText.clear();
        email = *address;
        SetShown(errorMessage, false);
        return Activate();
    }
    // Without an address there is nothing to confirm: the player is asked for one, with the error shown.
    DialogOptionsMap instead = options.value_or(DialogOptionsMap{});
    instead[DialogOptions::SHOW_ENTER_EMAIL_ERROR] = true;
    dialogController->ShowDialog(DialogType::ShowMyData, instead);
    // Tells the caller that this dialog did not open, since the other one was requested in its
    // place.
    return false;
}

void ConfirmationDialog::Retranslate() {
    Write(confirmationTitle, Phrase(P::Confirmation_Title));
    Write(confirmationBody, Phrase(P::Confirmation_Body));
    Write(codeTitle, Phrase(P::Confirmation_Code));
    Caption(requestNewCodeButton, Phrase(P::Confirmation_RequestNewCode));
    Caption(submitButton, Phrase(P::Confirmation_Submit));
    Write(errorMessage, Phrase(P::Confirmation_CodeMessage));
}

void ConfirmationDialog::Update() {
    HideErrorOnEdit(codeInputField, currentText, errorMessage);
}

void ConfirmationDialog::ClickSubmit() {
    const std::string code = codeInputField ? codeInputField->GetText() : "";
    // An empty code is the one case refused here; any other text goes to the controller as it was
    // typed.
    if (code.empty())
        SetShown(errorMessage, true);
    else
        dialogController->HideDialogWithConfirmationResult(email, code);
}

void ConfirmationDialog::ConnectButtons() {
    Connect(requestNewCodeButton, [this] { dialogController->HideDialogWithNewCodeRequest(email); });
    Connect(submitButton, [this] { ClickSubmit(); });
    Connect(closeButton, [this] { dialogController->HideDialog(true); });
}

// --- The dialogs that only tell: success, deleted data and error ---

bool TellingDialog::RequestShow(const Options&) {
    return Activate();
}

void TellingDialog::WriteNotice(const Ref<Label>& title, const Ref<Label>& body, const Notice& notice) {
    Write(title, Phrase(notice.title));
    Write(body, Phrase(notice.body));
    Caption(okButton, Phrase(notice.ok));
}

void TellingDialog::ClickOk() {
    dialogController->HideDialog(false);
}

void TellingDialog::ConnectButtons() {
    // Calls ClickOk through the object, so DeletedDataDialog's override answers the same button.
    Connect(okButton, [this] { ClickOk(); });
}

void SuccessDialog::Retranslate() {
    WriteNotice(successTitle, successBody, {P::Success_Title, P::Success_Body, P::Success_Ok});
}

// --- Delete my data, and its confirmation ---

bool DeleteQuestionDialog::RequestShow(const Options&) {
    return Activate();
}

void DeleteQuestionDialog::WriteQuestion(const Ref<Label>& title, const Ref<Label>& body,
                                         const Ref<Label>& confirmationBody) {
    Write(title, Phrase(m_question.title));
    Write(body, Phrase(m_question.body));
    Write(confirmationBody, Phrase(m_question.confirmationBody));
    Caption(yesButton, Phrase(m_question.yes));
    Caption(cancelButton, Phrase(m_question.cancel));
}

void DeleteQuestionDialog::ConnectButtons() {
    // `answer` points to a controller method chosen by the concrete dialog, called with true for
    // Yes and false for Cancel. The close button bypasses it and just hides the dialog, so closing
    // is not reported as a Cancel.
    Connect(yesButton, [this] { ((*dialogController).*m_question.answer)(true); });
    Connect(cancelButton, [this] { ((*dialogController).*m_question.answer)(false); });
    Connect(closeButton, [this] { dialogController->HideDialog(true); });
}

// The values follow the order of Question's fields, with the method that takes the answer last.
// The first question reports to the request's method, the second to the one for the final result,
// which is the main difference between the two classes.
DeleteMyDataDialog::DeleteMyDataDialog()
    : DeleteQuestionDialog({P::DeleteMyData_Title, P::DeleteMyData_Body, P::DeleteMyData_ConfirmationBody,
                            P::DeleteMyData_Yes, P::DeleteMyData_Cancel,
                            &GDPRDialogController::HideDialogWithDeleteMyDataRequestResult}) {}

void DeleteMyDataDialog::Retranslate() {
    WriteQuestion(deleteMyDataTitle, deleteMyDataBody, deleteMyDataConfirmationBody);
}

DeleteMyDataConfirmationDialog::DeleteMyDataConfirmationDialog()
    : DeleteQuestionDialog({P::DeleteMyDataConfirmation_Title, P::DeleteMyDataConfirmation_Body,
                            P::DeleteMyDataConfirmation_ConfirmationBody, P::DeleteMyDataConfirmation_Yes,
                            P::DeleteMyDataConfirmation_Cancel,
                            &GDPRDialogController::HideDialogWithDeleteMyDataResult}) {}

void DeleteMyDataConfirmationDialog::Retranslate() {
    WriteQuestion(deleteMyDataConfirmationTitle, deleteMyDataConfirmationBody,
                  deleteMyDataConfirmationConfirmationBody);
}

void DeletedDataDialog::Retranslate() {
    WriteNotice(deletedDataTitle, deletedDataBody, {P::DeletedData_Title, P::DeletedData_Body, P::DeletedData_Ok});
}

void DeletedDataDialog::ClickOk() {
    // Replaces the plain hiding of the base class, so the controller learns that this notice was
    // acknowledged.
    dialogController->HideDialogWithDeletedDataResult();
}

bool ErrorDialog::RequestShow(const Options& options) {
    // Stored before Retranslate, which chooses the texts by it, and kept so that a later language
    // change writes the same kind of error again.
    connectionError = OptionFlag(options, DialogOptions::CONNECTION_ERROR);
    Retranslate();
    return Activate();
}

void ErrorDialog::Retranslate() {
    WriteNotice(errorTitle, errorBody,
                connectionError ? Notice{P::Connection_Error_Title, P::Connection_Error_Body, P::Connection_Error_Ok}
                                : Notice{P::Error_Title, P::Error_Body, P::Error_Ok});
}
