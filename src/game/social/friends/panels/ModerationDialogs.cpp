/*
 * Builds and runs the popups for blocking, unblocking and reporting a player, and those that
 * announce a warning or a ban. Build lays out a dialog once with default texts; InitFromDefinition
 * then takes the record that opened it and puts in the player's name, the fitting terms and the
 * action to run. Closing goes through the two helpers HideDialog and CloseDialog, which do nothing
 * on a dialog that is already closing, so repeated taps are harmless. The ban dialog also
 * reschedules itself once a second to count down to its expiry.
 */
#include "game/social/friends/panels/ModerationDialogs.h"

#include "game/core/config/Consts.h"
#include "game/core/data/ZoUserModel.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/FriendDialogRecords.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/text/ScriptLocalization.h"

// Ties each template name to the class that builds and drives it; the name has to match the one
// under which the dialog is opened.
REGISTER_PANEL(Consts::UI_Modal_BlockOrReport, Component_Kivo_ModalBlockOrReport);
REGISTER_PANEL(Consts::UI_Modal_BlockUnBlock, Component_Kivo_ModalBlockUnBlock);
REGISTER_PANEL(Consts::UI_Modal_Report, Component_Kivo_ModalReport);
REGISTER_PANEL(Component_Kivo_ModalReport::reasonRowTemplate, Component_Kivo_ReportReasonRow);
REGISTER_PANEL(Consts::UI_Modal_ReportOkay, Component_Kivo_ModalReportOkay);
REGISTER_PANEL(Consts::UI_Modal_ReportReceived, Component_Kivo_ModalReportReceived);
REGISTER_PANEL(Consts::UI_Modal_BanReceived, Component_Kivo_ModalBanReceived);

namespace {

// Shared by the scheduling in UpdateCountdownLabel and the stop in OnDisable; with two different
// names the stop would miss the pending tick.
constexpr char kCountdownRefresh[] = "CountdownRefresh";

// Plays the hide transition, then the dialog-closed sound; nothing once the dialog is on its way out.
void HideDialog(PopupUIBase& dialog) {
    if (dialog.IsClosing())
        return;
    dialog.ClickCloseBtnEvent();
    AudioManager::PlayDialogClosedSound();
}

// The silent counterpart of HideDialog, for closings without a sound or with one that the caller
// plays itself.
void CloseDialog(PopupUIBase& dialog) {
    if (!dialog.IsClosing())
        dialog.ClickCloseBtnEvent();
}

// Gives an empty string for a missing user, so the dialogs can set their name label without a
// check of their own.
std::string NameOf(const Shared<ZoUserModel>& user) {
    return user ? user->Name : std::string();
}

} // namespace

void Component_Kivo_ModalBlockOrReport::Build(PanelBuilder<Component_Kivo_ModalBlockOrReport>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body =
        ui.Dialog("Dialogs/Friend_BlockOrReport_Title", &Component_Kivo_ModalBlockOrReport::OnExitClicked);
    ui->profileNameLabel = body.Label("ProfileName").FontSize(Theme::kHeadingText).OneLine();
    ui->actionLabel = body.Text("Dialogs/Friend_BlockOrReport_Desc", "Action");
    const UiNode buttons = body.Row("Buttons");
    buttons.Button("Block", "Dialogs/Friend_Block_Button", &Component_Kivo_ModalBlockOrReport::OnBlockUserClicked,
                   ButtonStyle::Red);
    ui->reportButton = buttons.Button("Report", "Dialogs/Friend_Report_Button",
                                      &Component_Kivo_ModalBlockOrReport::OnReportUserClicked, ButtonStyle::Orange);
}

// A record of any other type leaves the dialog as Build made it, with an empty name and no friend.
// The action is kept for later and not run here.
void Component_Kivo_ModalBlockOrReport::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalBlockOrReportDefinition>();
    if (!record)
        return;
    _friend = record->friendUser;
    _onBlockAction = record->onBlockAction;
    profileNameLabel->SetText(NameOf(_friend));
}

void Component_Kivo_ModalBlockOrReport::OnExitClicked() {
    HideDialog(*this);
}

void Component_Kivo_ModalBlockUnBlock::Build(PanelBuilder<Component_Kivo_ModalBlockUnBlock>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&Component_Kivo_ModalBlockUnBlock::OnExitClicked);
    // TitledDialog takes no title term, so the title label is looked up by its name and kept,
    // which lets InitFromDefinition switch it between blocking and unblocking.
    ui->title = ui.Find("Title");
    ui->title->SetTerm("Dialogs/Friend_Block_Button");
    ui->profileNameLabel = body.Label("ProfileName").FontSize(Theme::kHeadingText).OneLine();
    ui->description = body.Text("Dialogs/Block_Desc", "Description");
    ui->question = body.Text("Dialogs/Block_Question", "Question");
    const UiNode action = body.Button("Action", "Dialogs/Friend_Block_Button",
                                      &Component_Kivo_ModalBlockUnBlock::OnActionButtonClicked, ButtonStyle::Red);
    // Keeps the button's caption and not the button, as the caption is what changes with the kind
    // of action.
    ui->actionButtonLabel = action.Find("Label");
    ui->bottomInfoText = body.Small("Dialogs/Block_Desc2", "BottomInfo");
}

// One dialog serves both directions: isBlockAction picks all five terms together. With false, for
// example, the title and the button both read from the unblock term and the question becomes
// Dialogs/Unblock_Question. A new text that depends on the direction has to be set here too, or it
// keeps the blocking wording from Build.
void Component_Kivo_ModalBlockUnBlock::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalBlockUnBlockDefinition>();
    if (!record)
        return;
    _friend = record->friendUser;
    _onAction = record->onAction;
    const bool block = record->isBlockAction;
    title->SetTerm(block ? "Dialogs/Friend_Block_Button" : "Dialogs/Friend_Unblock_Button");
    description->SetTerm(block ? "Dialogs/Block_Desc" : "Dialogs/Unblock_Report_Desc");
    question->SetTerm(block ? "Dialogs/Block_Question" : "Dialogs/Unblock_Question");
    bottomInfoText->SetTerm(block ? "Dialogs/Block_Desc2" : "Dialogs/Unblock_Desc2");
    actionButtonLabel->SetTerm(block ? "Dialogs/Friend_Block_Button" : "Dialogs/Friend_Unblock_Button");
    profileNameLabel->SetText(NameOf(_friend));
}

void Component_Kivo_ModalBlockUnBlock::OnActionButtonClicked() {
    // Needed besides the check in HideDialog: that one guards the closing alone, and a second tap
    // during the hide transition would run the action again.
    if (IsClosing())
        return;
    // The action runs while the dialog is still open, and an empty one is skipped, so the button
    // then merely closes the dialog.
    if (_onAction)
        _onAction();
    HideDialog(*this);
}

void Component_Kivo_ModalBlockUnBlock::OnExitClicked() {
    HideDialog(*this);
}

void Component_Kivo_ReportReasonRow::Build(PanelBuilder<Component_Kivo_ReportReasonRow>& ui) {
    const UiNode row = ui.Card("Row").AsRow().Gap(16).Padding(18, 10).Width(520);
    row.OnClick(&Component_Kivo_ReportReasonRow::OnClicked);
    const UiNode mark = row.Box("Mark", 44, 44);
    mark.Image("Ring", "Hud_Round", 40).Tint(Color(0.5f, 0.5f, 0.5f));
    // Starts hidden; SetSelected lays this gold mark over the grey ring or takes it away, and the
    // ring itself stays.
    ui->selectedMark = mark.Image("Selected", "Hud_RoundGold", 30).Hidden();
    ui->reasonLabel = row.Label("Reason").AlignText(TextAlign::Left).FontSize(30).Width(420);
}

// Keeps the term key and shows its translation, so the click handler gets the key and does not
// depend on the language. The row ends up unselected, whatever it showed before; a caller that
// wants it marked calls SetSelected afterwards.
void Component_Kivo_ReportReasonRow::SetReason(const std::string& term, Action<const std::string&> clicked) {
    reason = term;
    onClicked = std::move(clicked);
    reasonLabel->SetText(ScriptLocalization::Get(term));
    SetSelected(false);
}

void Component_Kivo_ReportReasonRow::SetSelected(bool selected) {
    selectedMark->SetActive(selected);
}

// Passes the row's own term, so one handler can serve several rows and tell them apart.
void Component_Kivo_ReportReasonRow::OnClicked() {
    if (onClicked)
        onClicked(reason);
}

// The order matters: Build names the buttons Reason0 to Reason3 after the positions in this list,
// and OnReportReasonClicked finds them again by the same positions.
const std::vector<std::string>& Component_Kivo_ModalReport::ReasonTerms() {
    static const std::vector<std::string> terms = {"Dialogs/Report_Reason_Name", "Dialogs/Report_Reason_Picture",
                                                   "Dialogs/Report_Reason_Cheating", "Dialogs/Report_Reason_Other"};
    return terms;
}

void Component_Kivo_ModalReport::Build(PanelBuilder<Component_Kivo_ModalReport>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Report_Title", &Component_Kivo_ModalReport::OnExitClicked);
    ui->reportLabel = body.Label("ReportLabel");
    const UiNode reasons = body.Grid("Reasons", 2);
    ui->reportListParent = reasons;
    // The lambdas below hold this reference and test it before use, as a click or a text change
    // may reach them when the panel is gone.
    const Ref<Component_Kivo_ModalReport> panel = ui.Panel();
    for (size_t index = 0; index < ReasonTerms().size(); ++index) {
        // A copy for each button, so each lambda carries its own term.
        const std::string term = ReasonTerms()[index];
        reasons.Button(
            Format("Reason{0}", index), term,
            [panel, term] {
                if (panel)
                    panel->OnReportReasonClicked(term);
            },
            ButtonStyle::Blue);
    }
    ui->detailInput = body.TextInput("Detail", "", 700);
    ui->detailInput->onChange.Add(panel, [panel](const std::string& detail) {
        if (panel)
            panel->OnReasonDetailChanged(detail);
    });
    ui->detailPlaceholderLabel = ui->detailInput->placeholder;
    ui->reportButton = body.Button("Send", "Dialogs/Friend_Report_Button",
                                   &Component_Kivo_ModalReport::OnReportUserClicked, ButtonStyle::Orange);
}

// Only the space character counts as blank. An empty text or three spaces give false, \" a \"
// gives true, and a text of a single tab gives true as well.
bool Component_Kivo_ModalReport::IsDetailSendable(const std::string& detail) {
    return detail.find_first_not_of(' ') != std::string::npos;
}

void Component_Kivo_ModalReport::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalReportDefinition>();
    if (!record)
        return;
    friendUser = record->friendUser;
    // The name is wrapped in colour markup before it goes into the sentence, so it stands out from
    // the rest of the line.
    reportLabel->SetText(
        Format(ScriptLocalization::Get("Script/Report_Desc"), "[c][851205]" + NameOf(friendUser) + "[-][/c]"));
    reportReasonDetail.clear();
    if (detailPlaceholderLabel)
        detailPlaceholderLabel->SetText(ScriptLocalization::Get("Dialogs/Report_Detail_Placeholder"));
    detailInput->SetText("");
    // Called directly so that the stored detail and the send button match the emptied input,
    // whether or not SetText raises onChange.
    OnReasonDetailChanged("");
}

// Stores the choice and repaints all reason buttons, so exactly the chosen one is green: picking
// the third term turns Reason2 green and sets the other three back to blue. A button that cannot
// be found is skipped.
void Component_Kivo_ModalReport::OnReportReasonClicked(const std::string& reason) {
    selectedReason = reason;
    const auto& terms = ReasonTerms();
    for (size_t index = 0; index < terms.size(); ++index) {
        if (const Ref<SceneObject> row = reportListParent->Find(Format("Reason{0}", index)))
            Theme::SetStyle(row->GetComponent<Button>(),
                            terms[index] == reason ? ButtonStyle::Green : ButtonStyle::Blue);
    }
}

void Component_Kivo_ModalReport::OnReasonDetailChanged(const std::string& detail) {
    // The input shows its placeholder by itself while it is empty and not being typed in.
    reportReasonDetail = detail;
    UpdateReportButton();
}

// Runs after every change of the detail, so the button goes off again when the player deletes the
// text down to spaces.
void Component_Kivo_ModalReport::UpdateReportButton() {
    reportButton->SetInteractable(IsDetailSendable(reportReasonDetail));
}

void Component_Kivo_ModalReport::OnExitClicked() {
    // The sound comes before CloseDialog and its check, so without this line another tap during
    // the closing would play it again.
    if (IsClosing())
        return;
    AudioManager::PlayDialogClosedSound();
    CloseDialog(*this);
}

void Component_Kivo_ModalReportOkay::Build(PanelBuilder<Component_Kivo_ModalReportOkay>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    // The dialog's own close control and the OK button share one handler, so both ways out behave
    // the same.
    const UiNode body = ui.Dialog("Dialogs/ReportOkay_Title", &Component_Kivo_ModalReportOkay::OnExitClicked);
    body.Text("Dialogs/ReportOkay_Desc");
    body.Button("OK", "Script/Button_Okay", &Component_Kivo_ModalReportOkay::OnExitClicked);
}

void Component_Kivo_ModalReportOkay::OnExitClicked() {
    // Guards the sound: CloseDialog would skip a second closing, but the sound after it would
    // still play.
    if (IsClosing())
        return;
    CloseDialog(*this);
    AudioManager::PlayDialogClosedSound();
}

void Component_Kivo_ModalReportReceived::Build(PanelBuilder<Component_Kivo_ModalReportReceived>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Warn_Received_Title", &Component_Kivo_ModalReportReceived::OnExitClicked);
    body.Text("Dialogs/Warn_Received_Desc");
    ui->reportReasonLabel = body.Label("ReportReason").FontSize(Theme::kSmallText).Tint(Theme::kFaintInk);
    body.Button("OK", "Script/Button_Okay", &Component_Kivo_ModalReportReceived::OnActionButtonClicked);
}

// The definition goes unread, as the texts are fixed in Build; what is left to do is to record
// that the warning was seen.
void Component_Kivo_ModalReportReceived::InitFromDefinition(const Shared<ModalDialogDefinition>&) {
    ZoAnalyticsHelper::SendUIEvent("warn_received_popup", "visible");
}

void Component_Kivo_ModalReportReceived::OnActionButtonClicked() {
    HideDialog(*this);
}

void Component_Kivo_ModalReportReceived::OnExitClicked() {
    HideDialog(*this);
}

void Component_Kivo_ModalBanReceived::Build(PanelBuilder<Component_Kivo_ModalBanReceived>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Ban_Received_Title", &Component_Kivo_ModalBanReceived::OnExitClicked);
    body.Text("Dialogs/Ban_Received_Desc");
    ui->countDownLabel = body.Countdown("CountDown");
    ui->reportReasonLabel = body.Label("ReportReason").FontSize(Theme::kSmallText).Tint(Theme::kFaintInk);
    body.Button("OK", "Script/Button_Okay", &Component_Kivo_ModalBanReceived::OnActionButtonClicked);
}

// The Total values measure the whole span and choose the format, while Days, Hours, Minutes and
// Seconds are the parts left over after the larger units. So 26 hours and 5 minutes give \"1d 2h
// 5m\", 3 hours and 20 minutes give \"3h 20m\", and 59 seconds give \"0m 59s\". Seconds appear
// only in the last hour.
std::string Component_Kivo_ModalBanReceived::CountdownText(TimeSpan remaining) {
    if (remaining.TotalDays() >= 1)
        return Format("{0}d {1}h {2}m", remaining.Days(), remaining.Hours(), remaining.Minutes());
    if (remaining.TotalHours() >= 1)
        return Format("{0}h {1}m", remaining.Hours(), remaining.Minutes());
    return Format("{0}m {1}s", remaining.Minutes(), remaining.Seconds());
}

void Component_Kivo_ModalBanReceived::InitFromDefinition(const Shared<ModalDialogDefinition>&) {
    ZoAnalyticsHelper::SendUIEvent("ban_received_popup", "visible");
}

void Component_Kivo_ModalBanReceived::OnDisable() {
    PopupUIBase::OnDisable();
    // Drops the pending tick, so no countdown goes on behind a dialog that is no longer shown.
    StopRoutine(kCountdownRefresh);
}

// One tick of the countdown, which schedules the next one itself. An inactive dialog or an expired
// ban returns before the scheduling, and that ends the chain. It measures against expireTime,
// which therefore has to be set before the first call.
void Component_Kivo_ModalBanReceived::UpdateCountdownLabel() {
    if (!Object()->IsActiveInHierarchy())
        return;
    const auto timer = ZoServices::GetTimerService();
    // The offset moves the device's clock to the remote one. With 30 seconds of offset and an
    // expiry one minute after the device's time, 30 seconds remain. Without a timer service the
    // device's own UTC time is used.
    const double delta = timer ? timer->RemoteLocalTimeDelta() : 0;
    const TimeSpan remaining = expireTime - (DateTime::UtcNow() + TimeSpan::FromSeconds(delta));
    // Reaching zero closes the dialog at once, so CountdownText gets no zero or negative span from
    // here.
    if (remaining.TotalSeconds() <= 0) {
        CloseDialog(*this);
        return;
    }
    countDownLabel->SetText(CountdownText(remaining));
    After(1, Bind(this, &Component_Kivo_ModalBanReceived::UpdateCountdownLabel), kCountdownRefresh);
}

// Closes without a sound, as the OK button and the end of the countdown do in this dialog.
void Component_Kivo_ModalBanReceived::OnExitClicked() {
    CloseDialog(*this);
}

void Component_Kivo_ModalBanReceived::OnActionButtonClicked() {
    CloseDialog(*this);
}
