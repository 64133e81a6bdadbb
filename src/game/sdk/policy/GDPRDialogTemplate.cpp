#include "game/sdk/policy/GDPRDialogController.h"
#include "game/sdk/policy/GDPRDialogs.h"

namespace {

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
    void Update() override { Object()->SetLocalRotation(Object()->LocalRotation() - 270 * Time::UnscaledDelta()); }
};

// A dialog's sheet, named as the dialog; its ribbon's label is the title that the dialog writes.
struct DialogSheet {
    UiNode object;
    UiNode body;
    Ref<Label> title;
};

DialogSheet MakeSheet(const UiNode& parent, const std::string& name, float width) {
    const UiNode body = parent.Sheet(name, " ", {}, width).Gap(24);
    const UiNode sheet = body.Up();
    const UiNode title = sheet.Find("Ribbon/Title").Term({});
    sheet.Hidden();
    return {sheet, body, title};
}

// A paragraph whose links can be tapped.
UiNode RichText(const UiNode& parent, const std::string& name) {
    const UiNode text = parent.Text("", name).FillWidth();
    text.Add<TextClickHandler>();
    return text;
}

Ref<Button> SheetCloseButton(const DialogSheet& sheet) {
    return sheet.object.CloseButton({}).Anchor(Side::TopRight, 18, 18);
}

// The two deleting dialogs' row of Cancel and Yes, and their close button.
template <class Dialog>
void AddCancelYesAndClose(const DialogSheet& sheet, Dialog& dialog) {
    const UiNode buttons = sheet.body.Row("Buttons").Gap(40);
    dialog.cancelButton = buttons.Button("Cancel", "", {}, ButtonStyle::Blue).MinSize(300, kButtonHeight);
    dialog.yesButton = buttons.Button("Yes", "", {}, ButtonStyle::Red).MinSize(300, kButtonHeight);
    dialog.closeButton = SheetCloseButton(sheet);
}

Ref<Button> WideButton(const UiNode& parent, const std::string& name, ButtonStyle style) {
    return parent.Button(name, "", {}, style).MinSize(kWideButton, kButtonHeight);
}

Ref<Label> ErrorLine(const UiNode& parent) {
    return parent.Small("", "ErrorMessage").Tint(kErrorInk).Hidden();
}

Ref<Image> Logo(const UiNode& parent) {
    return parent.Image("Logo", {}, 150);
}

} // namespace

REGISTER_PANEL(GDPRDialogController::kTemplateKey, GDPRDialogController);

void GDPRDialogController::Build(PanelBuilder<GDPRDialogController>& ui) {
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
        const UiNode toggle = status.Box("ConsentSwitch", 100, 52).BlockPointer().OnClick({}, false);
        const Ref<SwitchButton> switchButton = toggle.Add<SwitchButton>();
        switchButton->backgroundOff = toggle.Image("BackgroundOff", "GDPR_SwitchTrackOff").Fill();
        switchButton->backgroundOn = toggle.Image("BackgroundOn", "GDPR_SwitchTrackOn").Fill().Hidden();
        switchButton->handle = toggle.Image("Handle", "GDPR_SwitchKnob")
                                   .Pivot(Side::Left)
                                   .Anchor(Side::Left, SwitchButton::kUncheckedX, 0);
        dialog->consentChangeStatusButton = toggle;
        const UiNode allowDeny = sheet.body.Row("FooterAllowDeny").Gap(40);
        dialog->denyButton = allowDeny.Button("Deny", "", {}, ButtonStyle::Blue).MinSize(300, kButtonHeight);
        dialog->acceptButton = allowDeny.Button("Accept", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        dialog->footerAllowDeny = allowDeny;
        const UiNode ok = sheet.body.Row("FooterOk");
        dialog->okButton = ok.Button("Ok", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        dialog->footerOk = ok;
        ui->consentDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "PrivacySettingsDialog", kNarrowSheetWidth);
        sheet.object.Height(PrivacySettingsDialog::kHeightWithConsent);
        sheet.title->SetText("");
        sheet.object.Find("Ribbon").Hidden();
        // Without the ribbon its room at the top goes to the buttons, which fill the fixed height.
        sheet.object.Object()->GetComponent<Widget>()->flow.padding.top -= kRibbonRoom;
        const Ref<PrivacySettingsDialog> dialog = sheet.object.Add<PrivacySettingsDialog>();
        dialog->logo = sheet.object.Image("Logo", {}, 130).Anchor(Side::TopLeft, -34, 40);
        sheet.body.Gap(16);
        dialog->termsOfServiceButton = WideButton(sheet.body, "TermsOfService", ButtonStyle::Blue);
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
        const UiNode field = sheet.body.Column("EmailField").Gap(8);
        dialog->emailTitle = field.Heading("", "EmailTitle");
        dialog->emailInputField = field.TextInput("EmailInput", "", 640);
        dialog->errorMessage = ErrorLine(field);
        const UiNode buttons = sheet.body.Row("Buttons").Gap(40);
        dialog->enterCodeButton = buttons.Button("EnterCode", "", {}, ButtonStyle::Blue).MinSize(300, kButtonHeight);
        dialog->submitButton = buttons.Button("Submit", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        dialog->closeButton = SheetCloseButton(sheet);
        ui->showMyDataDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "ConfirmationDialog", kSheetWidth);
        const Ref<ConfirmationDialog> dialog = sheet.object.Add<ConfirmationDialog>();
        dialog->confirmationTitle = sheet.title;
        dialog->confirmationBody = RichText(sheet.body, "ConfirmationBody").FontSize(Theme::kSmallText);
        const UiNode field = sheet.body.Column("CodeField").Gap(8);
        dialog->codeTitle = field.Heading("", "CodeTitle");
        dialog->codeInputField = field.TextInput("CodeInput", "", 420);
        dialog->errorMessage = ErrorLine(field);
        const UiNode buttons = sheet.body.Row("Buttons").Gap(40);
        dialog->requestNewCodeButton =
            buttons.Button("RequestNewCode", "", {}, ButtonStyle::Blue).MinSize(360, kButtonHeight);
        dialog->submitButton = buttons.Button("Submit", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        dialog->closeButton = SheetCloseButton(sheet);
        ui->confirmationDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "SuccessDialog", kNarrowSheetWidth);
        const Ref<SuccessDialog> dialog = sheet.object.Add<SuccessDialog>();
        dialog->successTitle = sheet.title;
        dialog->successBody = RichText(sheet.body, "SuccessBody");
        dialog->okButton = sheet.body.Button("Ok", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        ui->successDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "DeleteMyDataDialog", kSheetWidth);
        const Ref<DeleteMyDataDialog> dialog = sheet.object.Add<DeleteMyDataDialog>();
        dialog->deleteMyDataTitle = sheet.title;
        dialog->deleteMyDataBody = RichText(sheet.body, "DeleteMyDataBody");
        dialog->deleteMyDataConfirmationBody = RichText(sheet.body, "DeleteMyDataConfirmationBody");
        AddCancelYesAndClose(sheet, *dialog);
        ui->deleteMyDataDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "DeleteMyDataConfirmationDialog", kSheetWidth);
        const Ref<DeleteMyDataConfirmationDialog> dialog = sheet.object.Add<DeleteMyDataConfirmationDialog>();
        dialog->deleteMyDataConfirmationTitle = sheet.title;
        dialog->deleteMyDataConfirmationBody = RichText(sheet.body, "DeleteMyDataConfirmationBody");
        dialog->deleteMyDataConfirmationConfirmationBody =
            RichText(sheet.body, "DeleteMyDataConfirmationConfirmationBody").FontSize(Theme::kHeadingText);
        AddCancelYesAndClose(sheet, *dialog);
        ui->deleteMyDataConfirmationDialog = sheet.object;
    }
    {
        // Its title is a sentence, which needs the ribbon of the wide sheet to read at the size of the others.
        const DialogSheet sheet = MakeSheet(dialogs, "DeletedDataDialog", kSheetWidth);
        const Ref<DeletedDataDialog> dialog = sheet.object.Add<DeletedDataDialog>();
        dialog->deletedDataTitle = sheet.title;
        dialog->deletedDataBody = RichText(sheet.body, "DeletedDataBody");
        dialog->okButton = sheet.body.Button("Ok", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        ui->deletedDataDialog = sheet.object;
    }
    {
        const DialogSheet sheet = MakeSheet(dialogs, "ErrorDialog", kNarrowSheetWidth);
        const Ref<ErrorDialog> dialog = sheet.object.Add<ErrorDialog>();
        dialog->errorTitle = sheet.title;
        dialog->errorBody = RichText(sheet.body, "ErrorBody");
        dialog->okButton = sheet.body.Button("Ok", "", {}, ButtonStyle::Green).MinSize(300, kButtonHeight);
        ui->errorDialog = sheet.object;
    }

    const UiNode loading = root.Layer("LoadingIndicator").Hidden();
    loading.Image("Shade", Picture::Solid()).Fill().Tint(Theme::kShade).BlockPointer();
    loading.Image("Spinner", "GDPR_Spinner").Add<GDPRLoadingSpinner>();
    ui->loadingIndicator = loading;
}
