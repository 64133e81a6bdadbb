/*
 * Builds the message and question boxes, fills them from an open record and runs the opener's
 * callbacks. Build stores references to the widgets and InitFromDefinition writes the record into
 * them, so Build has to come first. The two-button and starter pack boxes reuse the message box's
 * frame and filling, then overwrite what differs. The close callback is emptied as it is taken, so
 * the first way out of the dialog runs it and later ones do not.
 */
#include "game/ui/dialogs/GenericDialogs.h"

#include "game/core/globals/GlobalValues.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

using MessageBox = Component_Kivo_ModalDialog1ButtonPlain;
using QuestionBox = Component_Kivo_ModalDialog2ButtonPlain;

// These names have to match the panel names that the definitions carry. The first two lead to the
// same class and layout.
REGISTER_PANEL("Kivo/UIPanel_GenericPopup1", MessageBox);
REGISTER_PANEL("Kivo/UIPanel_GenericPopup1WithObject", MessageBox);
REGISTER_PANEL("Kivo/UIPanel_GenericScrollableText", MessageBox, &MessageBox::BuildScrollable);
REGISTER_PANEL("Kivo/UIPanel_GenericPopup2", QuestionBox);
REGISTER_PANEL("Kivo/UIPanel_StarterPackPurchase", Component_Kivo_ModalConfirmStarterPack);
REGISTER_PANEL("Kivo/UIPanel_MysticCloudLock", Modal_MysticCloudLock);

// The icon's parent, the stage, starts hidden, and InitFromDefinition turns it on through the
// icon. Rays and count sit under the same stage, so they appear only together with a picture.
// Derived boxes pass their builder as the base type, which lets this set the inherited fields.
UiNode MessageBox::BuildFrame(PanelBuilder<MessageBox> ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&MessageBox::Hide);
    ui->Header = ui.Find("Title");
    const UiNode icon = GameUi::IconWithRays(body, "FocalObject");
    const UiNode stage = icon.Up().Hidden();
    ui->DrawnFocalObject = icon;
    ui->SpinningRays = stage.Find("Rays");
    ui->numLabel = stage.Number("Count").FontSize(Theme::kHeadingText).Anchor(Side::BottomRight, 20, 0);
    return body;
}

void MessageBox::Build(PanelBuilder<MessageBox>& ui) {
    const UiNode body = BuildFrame(ui);
    ui->Body = body.Text("", "Body").MinSize(0, 110).MaxSize(0, 380);
    ui->ButtonLabel = body.Button("Confirm", "", &MessageBox::MainButtonPressed);
}

void MessageBox::BuildScrollable(PanelBuilder<MessageBox>& ui) {
    const UiNode body = BuildFrame(ui);
    ui->Body = body.ScrollColumn("ScrollView", 520).Text("", "Body");
    ui->ButtonLabel = body.Button("Confirm", "", &MessageBox::MainButtonPressed);
}

void MessageBox::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Cycle);
}

void MessageBox::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalGeneric1ButtonDefinition>();
    // A record of another type leaves the texts and callbacks as they were.
    if (!record)
        return;
    Header->SetText(record->HeaderText);
    Body->SetText(record->BodyText);
    ButtonLabel->SetText(record->ConfirmButtonLabel);
    ModalClosedCallback = record->CloseCallback;
    ButtonPressed = record->ConfirmCallback;
    // A num of 3 gives "x3", while 0 and -1 leave the label untouched.
    if (record->num != 0 && record->num != -1)
        numLabel->SetText(Concat("x", record->num));

    if (const auto& focal = record->FocalObjectDefinition) {
        DrawnFocalObject->Object()->Parent()->SetActive(true);
        SpinningRays->SetActive(record->ShowRaysForFocalObject);
        // A template named in the record goes before the focal object's own.
        DrawnFocalObject->Show(record->showPrefabName.empty() ? focal->FocalPrefabName() : record->showPrefabName);
        if (focal->IsFocalCreature())
            DrawnFocalObject->StopIdleMotion();
        // Replaces the text set above with the same text behind a colour prefix.
        Body->SetText(GlobalValues::k_defaultDialogTextColorRed + record->BodyText);
    }
}

// The back key closes the dialog without a button. Its opener may be waiting to hear of that.
void MessageBox::OnHideBegin() {
    if (IsHiding)
        std::exchange(ModalClosedCallback, {})();
}

void MessageBox::MainButtonPressed() {
    if (IsClosing())
        return;
    // Taken first: a confirm callback that hides all panels must still run before the close callback.
    const Action<> closed = std::exchange(ModalClosedCallback, {});
    // The confirm callback runs before the close callback, and the dialog closes last.
    ButtonPressed();
    closed();
    ClickCloseBtnEvent();
}

void MessageBox::Hide() {
    std::exchange(ModalClosedCallback, {})();
    ClickCloseBtnEvent();
}

void QuestionBox::Build(PanelBuilder<QuestionBox>& ui) {
    const UiNode body = BuildFrame(ui.AsBase<MessageBox>());
    ui->Body = body.Text("", "Body").MinSize(0, 110).MaxSize(0, 380);
    const UiNode buttons = body.Row("Buttons").Gap(40);
    ui->ButtonLabel = buttons.Button("Decline", "", &QuestionBox::RedButtonPressed, ButtonStyle::Red);
    ui->ButtonActionLabel = buttons.Button("Confirm", "", &MessageBox::MainButtonPressed);
}

void QuestionBox::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // The base has to run first. It writes the confirm text into ButtonLabel, which is the red
    // button here, and may put a colour prefix on the body. The lines below overwrite both.
    MessageBox::InitFromDefinition(definition);
    const auto record = definition.As<ModalGeneric2ButtonDefinition>();
    if (!record)
        return;
    Body->SetText(record->BodyText);
    ButtonLabel->SetText(record->DeclineButtonLabel);
    ButtonActionLabel->SetText(record->ConfirmButtonLabel);
    _buttonRedPressedCallback = record->DeclineCallback;
}

void QuestionBox::RedButtonPressed() {
    if (IsClosing())
        return;
    // Closing comes first here, so the close callback runs before the decline callback, whereas
    // the confirm button runs its own callback before the close callback.
    Hide();
    std::exchange(_buttonRedPressedCallback, {})();
}

void Component_Kivo_ModalConfirmStarterPack::Build(PanelBuilder<Component_Kivo_ModalConfirmStarterPack>& ui) {
    const UiNode body = BuildFrame(ui.AsBase<MessageBox>());
    ui->Body = body.Text("", "Body").MaxSize(0, 300);
    ui->ButtonLabel = body.Button("Confirm", "", &Component_Kivo_ModalConfirmStarterPack::Buy, ButtonStyle::Orange);
}

void Component_Kivo_ModalConfirmStarterPack::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    MessageBox::InitFromDefinition(definition);
    // The base has just written ConfirmButtonLabel on the button, and the price takes its place.
    if (const auto record = definition.As<ModalConfirmStarterPackDefinition>())
        ButtonLabel->SetText(record->LocalizedCost);
}

// The close callback has to go before MainButtonPressed, which would otherwise run it after the
// confirm callback and report a cancel for a confirmed purchase.
void Component_Kivo_ModalConfirmStarterPack::Buy() {
    ModalClosedCallback = {}; // Here it stands for a cancel.
    MainButtonPressed();
}

void Modal_MysticCloudLock::Build(PanelBuilder<Modal_MysticCloudLock>& ui) {
    const UiNode body = ui.Dialog("Dialogs/MysticCloud_Title", &Modal_MysticCloudLock::Hide);
    const UiNode pictures = body.Row().Gap(60);
    ui->m_drawnIcon_lock = GameUi::Icon(pictures, "Lock", 260);
    ui->m_drawnIcon_howTo = GameUi::Icon(pictures, "HowTo", 260);
    body.Text("Dialogs/MysticCloud_Body");
    body.Button("Confirm", "Script/Button_GotIt", &Modal_MysticCloudLock::Hide);
}

// Both pictures are fixed, so they are set here and not read from a record.
void Modal_MysticCloudLock::OnEnable() {
    m_drawnIcon_lock->Show("MysticCloud_LockAndCloudsImage");
    m_drawnIcon_howTo->Show("MysticCloud_HowToUnlock");
}

// Has to run before a click, since the click handlers call the stored actions directly. A second
// call replaces both.
void Component_Kivo_GenericPopup::Init(Action<> confirm, Action<> cancel) {
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
}
