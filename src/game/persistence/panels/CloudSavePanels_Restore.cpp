/*
 * Shows the cloud's game beside the current one and lets the player keep the current one or ask
 * for the cloud's. Both the comparison panel and the small restore button lead through the same
 * two confirmations, and StartRestore runs from the second. The steps on the way are sent to
 * analytics under one screen name. The panel holds the cloud record from its definition until it
 * closes, while the button needs no record and watches whether guidance is still running.
 */
#include "game/persistence/panels/CloudSavePanels.h"

#include "game/backend/ServerManager.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/backend/documents/ServerMessage.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/LevelDataManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kFoundScreen = "cloud_save_found";
constexpr float kGuidanceCheckSeconds = 2.75f;
constexpr float kButtonLingerSeconds = 1.25f;

void ReportFoundStep(const char* step) {
    ZoAnalyticsHelper::SendCloudSaveEvent(step, kFoundScreen, "");
}

// Both confirmations share this shape and differ in their terms, the action behind the button and
// the step reported on cancel. The callback keeps the bare cancelStep pointer, so callers must
// pass text that outlives the popup, such as a string literal.
Shared<UIPanelData_CommonPopupSmall> Confirmation(const char* titleTerm, const char* bodyTerm, const char* buttonTerm,
                                                  Action<> confirm, const char* cancelStep, UIShowLayer layer) {
    return MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm), UIBtnType::Green,
        ScriptLocalization::Get(buttonTerm), confirm, [cancelStep] { ReportFoundStep(cancelStep); }, layer);
}

// Reports its step while the record is built, so call it just when the popup is about to be shown.
Shared<UIPanelData_CommonPopupSmall> FirstConfirmation(Action<> confirm, UIShowLayer layer) {
    ReportFoundStep("retrieve_save");
    return Confirmation("Script/RetrieveCloudSave_Header", "Script/RetrieveCloudSave_Body",
                        "Script/RetrieveCloudSave_ConfirmButton", confirm, "retrieve_save_cancel", layer);
}

Shared<UIPanelData_CommonPopupSmall> SecondConfirmation(Action<> confirm, UIShowLayer layer) {
    ReportFoundStep("retrieve_save_confirm");
    return Confirmation("Dialogs/CloudSave_Name_Header", "Script/RetrieveCloudSave_Confirmed_Body",
                        "Script/Button_Continue", confirm, "retrieve_save_cancel2", layer);
}

// Clears the screen and puts up the load transition before the request goes out, so the player
// cannot press anything on the old panels meanwhile. The HUD may be absent; the request is made
// all the same.
void StartRestore() {
    UIManager::Instance()->CloseAllUI(true, true);
    if (const auto hud = InLevel_UIEventHandler::Instance())
        hud->ShowLoadTransition("");
    ReportFoundStep("retrieve_save_confirm2");
    ServerManager::ReqestFirestoreData();
}

void ReplaceTopPanel(const Shared<UIPanelData_CommonPopupSmall>& popup) {
    UIManager::Instance()->OpenUIPanel(popup, UIShowLayer::PopupFront, ShowUIType::ReplaceFirst, true);
}

// With the value 120, a text such as "{STARCOUNT} stars" becomes "120 stars". The placeholder must
// match the translated text exactly, braces included, or the number does not appear.
std::string Filled(const char* term, const char* placeholder, int value) {
    return Text::Replace(ScriptLocalization::Get(term), placeholder, ToText(value));
}

} // namespace

// The type decides which panel opens. Both paths must stay equal to the names given to
// REGISTER_PANEL, one here and one beside the upload panel. The upload panel does not read Msg.
CloudSaveMismatchPopupDefinition::CloudSaveMismatchPopupDefinition(Type type, Ref<ServerMessage> message)
    : ModalDialogDefinition(type == Type::SAVE_FOUND ? "Kivo/UIPanel_CloudDataSave" : "Kivo/UIPanel_UploadToCloud"),
      Msg(message) {}

REGISTER_PANEL("Kivo/UIPanel_CloudDataSave", Modal_CloudSaveFound);

void Modal_CloudSaveFound::Build(PanelBuilder<Modal_CloudSaveFound>& ui) {
    auto body = ui.Dialog("Script/CloudSave_SaveFound_Header", &Modal_CloudSaveFound::Event_ButtonPress_CloseX, 1300);
    body.Text("Script/CloudSave_SaveFound_Body");
    auto games = body.Row("Games").Gap(30);

    auto local = games.Card("Local").Size(520, 470);
    // Headers and progress labels start without values; RefreshDynamicText fills them once a
    // record is there.
    ui->m_label_save_localHeader = local.Heading("", "Header").FontSize(36).Height(48);
    local.Image("Icon", "emoji:🏡", 90);
    ui->m_label_starProgress_local = local.Label("Stars");
    ui->m_label_dragonPowerProgress_local = local.Label("Power");
    local.Spacer();
    local.Button("Keep", "Script/CloudSave_KeepCurrent", &Modal_CloudSaveFound::Event_ButtonPress_KeepLocalSave,
                 ButtonStyle::Orange);

    auto cloud = games.Card("Cloud").Size(620, 470);
    // The account ID is appended to this header, hence the fixed width and single line. A click on
    // it copies the ID.
    ui->m_label_save_cloudHeader = cloud.Heading("", "Header")
                                       .FontSize(36)
                                       .Size(560, 48)
                                       .OneLine()
                                       .OnClick(&Modal_CloudSaveFound::OnCopyIDBtnClicked);
    cloud.Image("Icon", "emoji:⛅", 90);
    ui->m_label_starProgress_cloud = cloud.Label("Stars");
    ui->m_label_dragonPowerProgress_cloud = cloud.Label("Power");
    ui->m_label_dateTime = cloud.Small("", "When");
    cloud.Spacer();
    cloud.Button("Retrieve", "Script/CloudSave_Retrieve", &Modal_CloudSaveFound::Event_ButtonPress_RetrieveCloudSave);
}

void Modal_CloudSaveFound::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Modal_CloudSaveFound::Event_ButtonPress_CloseX);
}

void Modal_CloudSaveFound::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    ReportFoundStep("save_found");
    const auto record = definition.As<CloudSaveMismatchPopupDefinition>();
    // Without a definition of this type, or with a message that is not a Player_BaseInfo, the
    // record stays null. The labels are then left unfilled, because RefreshDynamicText reads the
    // record without checking it.
    firestoreData = record ? record->Msg.As<Player_BaseInfo>() : nullptr;
    if (firestoreData)
        RefreshDynamicText();
}

void Modal_CloudSaveFound::RefreshDynamicText() {
    // A time that cannot be parsed leaves the date label as it is, and the rest is still filled
    // in. The hour has no leading zero: four minutes past seven reads "7:04".
    if (const std::optional<DateTime> saved = DateTime::TryParse(firestoreData->last_time)) {
        const std::string when = Text::Replace(ScriptLocalization::Get("Script/CloudSave_SaveFound_When"), "{DATE}",
                                               saved->ToString("dd/MM/yyyy"));
        m_label_dateTime->SetText(Text::Replace(when, "{TIME}", saved->ToString("H:mm")));
    }
    m_label_starProgress_cloud->SetText(
        Filled("Script/CloudSave_StarProgress", "{STARCOUNT}", firestoreData->total_stars));
    m_label_starProgress_local->SetText(
        Filled("Script/CloudSave_StarProgress", "{STARCOUNT}", LevelDataManager::TotalStarsEarned()));
    m_label_dragonPowerProgress_cloud->SetText(
        Filled("Script/CloudSave_DragonPowerProgress", "{DPCOUNT}", firestoreData->camp_power));
    m_label_dragonPowerProgress_local->SetText(
        Filled("Script/CloudSave_DragonPowerProgress", "{DPCOUNT}", DrawnObject::GetCampDragonPower()));
    m_label_save_localHeader->SetText(ScriptLocalization::Get("Script/CurrentGame"));
    m_label_save_cloudHeader->SetText(ScriptLocalization::Get("Script/CloudSave") + " (" + firestoreData->uid + ")");
}

// Also the action of the mask behind the panel. Leaving this way tells ServerManager nothing,
// unlike the keep button. The record is dropped, so a later click on the header copies nothing.
void Modal_CloudSaveFound::Event_ButtonPress_CloseX() {
    UIManager::Instance()->HideUI(this);
    firestoreData = nullptr;
}

void Modal_CloudSaveFound::Event_ButtonPress_KeepLocalSave() {
    // A second press while the panel is closing would report the choice and call KeepLocalSave
    // again.
    if (IsClosing())
        return;
    ReportFoundStep("keep_current");
    ServerManager::KeepLocalSave();
    Event_ButtonPress_CloseX();
}

// The first popup takes this panel's place and the second takes the first's, so the comparison is
// gone once the player starts confirming. Neither callback captures the panel, so they do not
// depend on it still existing.
void Modal_CloudSaveFound::Event_ButtonPress_RetrieveCloudSave() {
    ReplaceTopPanel(FirstConfirmation(
        [] { ReplaceTopPanel(SecondConfirmation(StartRestore, UIShowLayer::PopupFront)); }, UIShowLayer::PopupFront));
}

void Modal_CloudSaveFound::OnCopyIDBtnClicked() {
    if (!firestoreData)
        return;
    ZentaSdk::Instance()->CopyText(firestoreData->uid);
    Toast::ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

// Goes onto the waiting list rather than being opened directly. It has no callbacks, so its button
// does no more than dismiss it.
void Modal_CloudSaveFound::Event_RetrieveCloudSaveFailed() {
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Cloud_Modal_RetrieveSaveFailed_Header"),
        ScriptLocalization::Get("Script/Cloud_Modal_RetrieveSaveFailed_Body"), UIBtnType::Green,
        ScriptLocalization::Get("UI/Btn/OK"), nullptr, nullptr, UIShowLayer::PopupFront));
}

void UIPanel_RestoreButton::Build(PanelBuilder<UIPanel_RestoreButton>& ui) {
    ui.FitContent()
        .Anchor(Side::TopRight, -40, -40)
        .Button("RestoreButton", "Dialogs/Cloud_Settings_DataRecovery_btn", &UIPanel_RestoreButton::OnClickResoreButton,
                ButtonStyle::Blue);
}

// Either source is enough: a guide being played or a tutorial in progress.
bool UIPanel_RestoreButton::IsGuidanceRunning() {
    return !GuidePlayManager::IsNoPlay() || UI_TutorManager::Instance()->IsTutoring();
}

void UIPanel_RestoreButton::ShowRestoreButton() {
    if (!IsGuidanceRunning())
        return;
    Object()->SetActive(true);
    // Ends the wait of an earlier call, which could otherwise hide the button while the new wait
    // is still going on.
    StopAllRoutines();
    StartRoutine(HideAfterGuidance());
}

void UIPanel_RestoreButton::HideRestoreButton() {
    Object()->SetActive(false);
}

// Guidance is polled, so the button outlasts it by 1.25 to about 4 seconds. If guidance ends 1
// second after a check, the next check comes 1.75 seconds later and the button goes 1.25 seconds
// after that, 3 seconds in all.
Routine UIPanel_RestoreButton::HideAfterGuidance() {
    while (IsGuidanceRunning())
        co_await Seconds(kGuidanceCheckSeconds);
    co_await Seconds(kButtonLingerSeconds);
    HideRestoreButton();
}

void UIPanel_RestoreButton::OnClickResoreButton() {
    // Further clicks are ignored while a small popup is up, so confirmations do not stack.
    if (UIManager::Instance()->ContainesUI("Kivo/UIPanel_CommonPopupSmall"))
        return;
    // The current tutorial step is stopped before the question appears, even if the player then
    // cancels.
    UI_TutorManager::Instance()->StopCurrentTutor();
    const auto askAgain = [] {
        // The layer is chosen when the first popup is confirmed, not when the button is clicked,
        // because a tutorial may be running or not by then. The first popup uses the tutorial
        // layer in either case.
        const UIShowLayer layer =
            UI_TutorManager::Instance()->IsTutoring() ? UIShowLayer::UITutor : UIShowLayer::PopupFront;
        UIManager::Instance()->ShowUI(SecondConfirmation(StartRestore, layer));
    };
    UIManager::Instance()->ShowUI(FirstConfirmation(askAgain, UIShowLayer::UITutor));
}
