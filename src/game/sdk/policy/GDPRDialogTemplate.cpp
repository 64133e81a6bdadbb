/*
 * Builds the widget tree of the data-policy panel: a hidden root, a layer of hidden dialog sheets,
 * and a loading cover beside that layer. The helpers make sheets, paragraphs, buttons and entry
 * fields; Build puts a dialog component on a sheet, fills the component's references and hands the
 * sheet's object to the controller. Captions and paragraphs stay empty here, because the dialogs
 * write them from the translator and connect the clicks themselves. Names matter too: a sheet's
 * name has to end in "Dialog", both for naming its paragraphs and for finding the dialog from a
 * tapped link.
 */
#include "game/sdk/policy/GDPRDialogController.h"
#include "game/sdk/policy/GDPRDialogs.h"

namespace {

// The widest row of buttons, 360 + 40 + 300 = 700 in the confirmation dialog, goes into a sheet of
// this width.
constexpr float kSheetWidth = 900;
constexpr float kNarrowSheetWidth = 760;
constexpr float kWideButton = 560;
constexpr float kButtonHeight = 84;
// What a sheet keeps above its body for the title ribbon.
constexpr float kRibbonRoom = 34;
constexpr Color kErrorInk = Color::Hex(0xD8402F);

// Turns while it is shown.
class GDPRLoadingSpinner : public Component {
public:
    // Unscaled time keeps it turning when the game's clock is slowed or stopped. The angle falls
    // by 270 a second, so by 4.5 a frame at 60 frames a second.
    void Update() override { Object()->SetLocalRotation(Object()->LocalRotation() - 270 * Time::UnscaledDelta()); }
};

// A dialog's sheet, named as the dialog; its ribbon's label is the title that the dialog writes.
struct DialogSheet {
    UiNode object;
    // The column that takes the paragraphs and buttons; the close button and the dialog component
    // go on `object` instead.
    UiNode body;
    Ref<Label> title;
};

DialogSheet MakeSheet(const UiNode& parent, const std::string& name, float width) {
    // Sheet() returns the inner body, so the sheet itself is one step up.
    const UiNode body = parent.Sheet(name, " ", {}, width).Gap(24);
    const UiNode sheet = body.Up();
    const UiNode title = sheet.Find("Ribbon/Title").Term({});
    // Stays hidden until the dialog's RequestShow activates this same object.
    sheet.Hidden();
    return {sheet, body, title};
}

// A paragraph whose links can be tapped.
UiNode RichText(const UiNode& parent, const std::string& name) {
    const UiNode text = parent.Text("", name).FillWidth();
    // The handler climbs from the paragraph through its parents to the sheet and recognises it by
    // its name, so a paragraph nested much deeper than the body would not find its dialog.
    text.Add<TextClickHandler>();
    return text;
}

Ref<Button> SheetCloseButton(const DialogSheet& sheet) {
    return sheet.object.CloseButton({}).Anchor(Side::TopRight, 18, 18);
}

// A button of a row of two, or alone under a paragraph; the dialog connects its click.
Ref<Button> SheetButton(const UiNode& parent, const std::string& name, ButtonStyle style, float width = 300) {
    // The caption is empty because the dialog's Retranslate writes it; the size is a minimum, not
    // a fixed one.
    return parent.Button(name, "", {}, style).MinSize(width, kButtonHeight);
}

Ref<Button> WideButton(const UiNode& parent, const std::string& name, ButtonStyle style) {
    return SheetButton(parent, name, style, kWideButton);
}

// The name of a dialog's paragraph: the dialog's name with `part` in place of "Dialog".
std::string PartName(const std::string& dialog, const std::string& part) {
    // "DeleteMyDataDialog" with "Body" gives "DeleteMyDataBody". The last six characters are cut
    // without a look at them, so `dialog` must end in "Dialog".
    return dialog.substr(0, dialog.size() - std::string_view("Dialog").size()) + part;
}

// A sheet of a title, a paragraph and an OK button, as the dialogs are that only tell.
template <class Dialog>
UiNode AddOkSheet(const UiNode& dialogs, const std::string& name, float width, Ref<Label> Dialog::* title,
                  Ref<Label> Dialog::* body) {
    const DialogSheet sheet = MakeSheet(dialogs, name, width);
    // The references below are filled after the component is added. Its OnCreate connects just the
    // buttons that are set by then, so it has to run after this function has assigned them.
    Dialog& dialog = *sheet.object.Add<Dialog>();
    // `title` and `body` are pointers to members, which lets one template fill successTitle,
    // errorTitle or deletedDataTitle. `okButton` is reached by name, so Dialog must have a member
    // called that.
    dialog.*title = sheet.title;
    dialog.*body = RichText(sheet.body, PartName(name, "Body"));
    dialog.okButton = SheetButton(sheet.body, "Ok", ButtonStyle::Green);
    return sheet.object;
}

// A sheet of the two deleting dialogs: a title, the question and what it means, a row of Cancel and Yes, and the
// close button. The second paragraph is written at `confirmationSize` where one is given.
template <class Dialog>
UiNode AddDeleteSheet(const UiNode& dialogs, const std::string& name, Ref<Label> Dialog::* title,
                      Ref<Label> Dialog::* body, Ref<Label> Dialog::* confirmationBody,
                      std::optional<float> confirmationSize = std::nullopt) {
    const DialogSheet sheet = MakeSheet(dialogs, name, kSheetWidth);
    Dialog& dialog = *sheet.object.Add<Dialog>();
    dialog.*title = sheet.title;
    dialog.*body = RichText(sheet.body, PartName(name, "Body"));
    const UiNode confirmation = RichText(sheet.body, PartName(name, "ConfirmationBody"));
    // Without a size the paragraph keeps the one RichText gave it; DeleteMyDataConfirmationDialog
    // is the dialog that passes one.
    if (confirmationSize)
        confirmation.FontSize(*confirmationSize);
    dialog.*confirmationBody = confirmation;
    const UiNode buttons = sheet.body.Row("Buttons").Gap(40);
    dialog.cancelButton = SheetButton(buttons, "Cancel", ButtonStyle::Blue);
    dialog.yesButton = SheetButton(buttons, "Yes", ButtonStyle::Red);
    dialog.closeButton = SheetCloseButton(sheet);
    return sheet.object;
}

// A text field under its heading, with the error line under it that the dialog shows for a wrong entry.
struct EntryField {
    Ref<Label> title;
    Ref<TextInput> input;
    Ref<Label> error;
};

EntryField MakeEntryField(const UiNode& body, const std::string& name, float width) {
    // "Email" names the parts EmailField, EmailTitle and EmailInput.
    const UiNode field = body.Column(name + "Field").Gap(8);
    // A braced list is evaluated from left to right, so the heading, the input and the error line
    // are added to the column in that order. As arguments of a plain function call their order
    // would not be fixed.
    return {field.Heading("", name + "Title"), field.TextInput(name + "Input", "", width),
            field.Small("", "ErrorMessage").Tint(kErrorInk).Hidden()};
}

Ref<Image> Logo(const UiNode& parent) {
    // The picture is left empty here; the dialog's ShowLogo sets it if the resource exists.
    return parent.Image("Logo", {}, 150);
}

} // namespace

REGISTER_PANEL(GDPRDialogController::kTemplateKey, GDPRDialogController);

void GDPRDialogController::Build(PanelBuilder<GDPRDialogController>& ui) {
    // A dialog is seen when both this root and its own sheet are active.
    const UiNode root = ui.Layer("Root").Hidden();
    ui->root = root;
    root.Mask();
    const UiNode dialogs = root.Layer("Dialogs");

    {
        const DialogSheet sheet = MakeSheet(dialogs, "NoticeDialog", kSheetWidth);
        const Ref<NoticeDialog> dialog = sheet.object.Add<NoticeDialog>();
        dialog->noticeTitle = sheet.title;
        dialog->logo = Logo(sheet.body);
        dialog->noticeBody = RichText(sheet.body, "NoticeBody");
        // This sheet has no close button, so accepting is the one answer it offers.
        dialog->acceptButton = WideButton(sheet.body, "Accept", ButtonStyle::Green);
        ui->noticeDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "ConsentDialog", kSheetWidth);
        const Ref<ConsentDialog> dialog = sheet.object.Add<ConsentDialog>();
        dialog->consentTitle = sheet.title;
        dialog->consentBody = RichText(sheet.body, "ConsentBody").FontSize(Theme::kSmallText);
        const UiNode status = sheet.body.Row("StatusRow").Gap(24);
        dialog->consentStatusTitle = status.Label("ConsentStatus").FontSize(Theme::kHeadingText).Tint(Theme::kInk);
        // The empty click handler still puts a Button on the box. SwitchButton::OnCreate looks for
        // that Button on its own object, and consentChangeStatusButton refers to it below.
        const UiNode toggle = status.Box("ConsentSwitch", 100, 52).BlockPointer().OnClick({}, false);
        const Ref<SwitchButton> switchButton = toggle.Add<SwitchButton>();
        // These three start in the unchecked look, matching the switch's initial value.
        // SetIsChecked(false) on a new switch returns without applying anything, so a different
        // start here would stay on screen.
        switchButton->backgroundOff = toggle.Image("BackgroundOff", "GDPR_SwitchTrackOff").Fill();
        switchButton->backgroundOn = toggle.Image("BackgroundOn", "GDPR_SwitchTrackOn").Fill().Hidden();
        switchButton->handle = toggle.Image("Handle", "GDPR_SwitchKnob")
                                   .Pivot(Side::Left)
                                   .Anchor(Side::Left, SwitchButton::kUncheckedX, 0);
        dialog->consentChangeStatusButton = toggle;
        // Both footers are built, and RequestShow activates one of them: Deny and Accept, or the
        // single OK that confirms the switch.
        const UiNode allowDeny = sheet.body.Row("FooterAllowDeny").Gap(40);
        dialog->denyButton = SheetButton(allowDeny, "Deny", ButtonStyle::Blue);
        dialog->acceptButton = SheetButton(allowDeny, "Accept", ButtonStyle::Green);
        dialog->footerAllowDeny = allowDeny;
        const UiNode ok = sheet.body.Row("FooterOk");
        dialog->okButton = SheetButton(ok, "Ok", ButtonStyle::Green);
        dialog->footerOk = ok;
        ui->consentDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "PrivacySettingsDialog", kNarrowSheetWidth);
        // A fixed height, which RequestShow sets again according to whether the consent button is
        // shown.
        sheet.object.Height(PrivacySettingsDialog::kHeightWithConsent);
        // This dialog has no title field, so nothing would write the label later.
        sheet.title->SetText("");
        sheet.object.Find("Ribbon").Hidden();
        // Without the ribbon its room at the top goes to the buttons, which fill the fixed height.
        sheet.object.Object()->GetComponent<Widget>()->flow.padding.top -= kRibbonRoom;
        const Ref<PrivacySettingsDialog> dialog = sheet.object.Add<PrivacySettingsDialog>();
        dialog->logo = sheet.object.Image("Logo", {}, 130).Anchor(Side::TopLeft, -34, 40);
        // One button and one gap are 84 + 16 = 100, the difference between the dialog's heights of
        // 647 and 547. A change to either number needs the same change in those heights.
        sheet.body.Gap(16);
        dialog->termsOfServiceButton = WideButton(sheet.body, "TermsOfService", ButtonStyle::Blue);
        // The field is called privacySettingsButton, but its click asks for the privacy policy.
        dialog->privacySettingsButton = WideButton(sheet.body, "PrivacyPolicy", ButtonStyle::Blue);
        dialog->changeConsentStatusButton = WideButton(sheet.body, "ChangeConsentStatus", ButtonStyle::Orange);
        dialog->showMyDataButton = WideButton(sheet.body, "ShowMyData", ButtonStyle::Green);
        dialog->deleteMyDataButton = WideButton(sheet.body, "DeleteMyData", ButtonStyle::Red);
        dialog->closeButton = SheetCloseButton(sheet);
        ui->privacySettingsDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "ShowMyDataDialog", kSheetWidth);
        const Ref<ShowMyDataDialog> dialog = sheet.object.Add<ShowMyDataDialog>();
        dialog->showMyDataTitle = sheet.title;
        dialog->showMyDataBody = RichText(sheet.body, "ShowMyDataBody");
        // The error line comes back hidden; the dialog shows it for a wrong address, or at once
        // when its options ask for that.
        const EntryField email = MakeEntryField(sheet.body, "Email", 640);
        dialog->emailTitle = email.title;
        dialog->emailInputField = email.input;
        dialog->errorMessage = email.error;
        const UiNode buttons = sheet.body.Row("Buttons").Gap(40);
        dialog->enterCodeButton = SheetButton(buttons, "EnterCode", ButtonStyle::Blue);
        dialog->submitButton = SheetButton(buttons, "Submit", ButtonStyle::Green);
        dialog->closeButton = SheetCloseButton(sheet);
        ui->showMyDataDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "ConfirmationDialog", kSheetWidth);
        const Ref<ConfirmationDialog> dialog = sheet.object.Add<ConfirmationDialog>();
        dialog->confirmationTitle = sheet.title;
        dialog->confirmationBody = RichText(sheet.body, "ConfirmationBody").FontSize(Theme::kSmallText);
        const EntryField code = MakeEntryField(sheet.body, "Code", 420);
        dialog->codeTitle = code.title;
        dialog->codeInputField = code.input;
        dialog->errorMessage = code.error;
        const UiNode buttons = sheet.body.Row("Buttons").Gap(40);
        dialog->requestNewCodeButton = SheetButton(buttons, "RequestNewCode", ButtonStyle::Blue, 360);
        dialog->submitButton = SheetButton(buttons, "Submit", ButtonStyle::Green);
        dialog->closeButton = SheetCloseButton(sheet);
        ui->confirmationDialog = sheet.object;
    }
    ui->successDialog = AddOkSheet(dialogs, "SuccessDialog", kNarrowSheetWidth, &SuccessDialog::successTitle,
                                   &SuccessDialog::successBody);
    ui->deleteMyDataDialog =
        AddDeleteSheet(dialogs, "DeleteMyDataDialog", &DeleteMyDataDialog::deleteMyDataTitle,
                       &DeleteMyDataDialog::deleteMyDataBody, &DeleteMyDataDialog::deleteMyDataConfirmationBody);
    // PartName keeps the first "Confirmation" of the dialog's name, so the second paragraph is
    // called "DeleteMyDataConfirmationConfirmationBody", like its field.
    ui->deleteMyDataConfirmationDialog = AddDeleteSheet(
        dialogs, "DeleteMyDataConfirmationDialog", &DeleteMyDataConfirmationDialog::deleteMyDataConfirmationTitle,
        &DeleteMyDataConfirmationDialog::deleteMyDataConfirmationBody,
        &DeleteMyDataConfirmationDialog::deleteMyDataConfirmationConfirmationBody, Theme::kHeadingText);
    // Its title is a sentence, which needs the ribbon of the wide sheet to read at the size of the others.
    ui->deletedDataDialog = AddOkSheet(dialogs, "DeletedDataDialog", kSheetWidth, &DeletedDataDialog::deletedDataTitle,
                                       &DeletedDataDialog::deletedDataBody);
    // One sheet serves both the general and the connection error; ErrorDialog picks the texts when
    // it is shown.
    ui->errorDialog =
        AddOkSheet(dialogs, "ErrorDialog", kNarrowSheetWidth, &ErrorDialog::errorTitle, &ErrorDialog::errorBody);

    // A sibling of the Dialogs layer, so it can be shown whichever dialog is open. Its shade fills
    // the layer and takes the pointer, which keeps taps from the dialogs while something loads.
    const UiNode loading = root.Layer("LoadingIndicator").Hidden();
    loading.Image("Shade", Picture::Solid()).Fill().Tint(Theme::kShade).BlockPointer();
    loading.Image("Spinner", "GDPR_Spinner").Add<GDPRLoadingSpinner>();
    ui->loadingIndicator = loading;
}
