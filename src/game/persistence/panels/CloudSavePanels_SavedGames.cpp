/*
 * Moves the game to and from the platform's saved games, and shows how old the last save is.
 * Uploads from either panel go through WriteSavedGame, which serializes the save data and hands it
 * to the SDK. Answers come back later as text payloads to static handlers, which the settings
 * panel subscribes once. A payload that was read replaces the local save files, and OnRetrieved
 * then reloads the session or shows the failure.
 */
#include "game/persistence/panels/CloudSavePanels.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/data/UExt.h"
#include "game/core/play/PlaySession.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/ZoJson.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundName.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr const char* kUploadScreen = "cloud_upload_choice";

// The read and save handlers share this test: an empty payload or the text "1" means failure, and
// anything else counts as success.
bool IsFailurePayload(const std::string& payload) {
    return payload.empty() || payload == "1";
}

void WriteSavedGame(const std::string& name) {
    const Json saveMap = ZoSaveLoad::GetGoogleSaveJsonData();
    // With no save data nothing is sent, so an empty game is not stored under the name.
    if (saveMap.Size() > 0)
        ZentaSdk::Instance()->WriteSavedGame(name, ZoJson::Serialize(saveMap));
}

void ShowResult(const char* bodyTerm) {
    UIManager::Instance()->ShowUI(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Dialogs/CloudSave_Name_Header"), ScriptLocalization::Get(bodyTerm),
        ScriptLocalization::Get("Script/Button_Okay"), true, UIShowLayer::PopupNear));
}

// Takes finished text, whereas ShowResult takes the term of its body and looks it up.
void ShowNotice(const std::string& header, const std::string& body) {
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(header, body), ShowUIType::ReplaceFirst);
}

// Ends a retrieval in both cases: called directly for a failed read, or by ZoSaveLoad once it has
// tried to replace the files. Success hands over to the session reload and shows no message here.
// Failure must take the load transition down first, or it could stay over the game.
void OnRetrieved(bool succeeded) {
    ZoAnalyticsHelper::SendCloudSaveEvent(succeeded ? "retrieve_success" : "retrieve_fail", "cloud_save_found", "");
    if (succeeded)
        return PlaySession::Current()->ReloadFromSave();
    if (const auto hud = InLevel_UIEventHandler::Instance())
        hud->HideLoadTransition();
    ShowResult("Dialogs/CloudSave_Upload_Fail");
}

// Each count is the whole age in that unit, not the remainder left by the larger one, so the units
// must run from largest to smallest.
std::string AgeText(TimeSpan age) {
    struct Unit {
        double count;
        const char* singular;
        const char* plural;
    };
    const Unit units[] = {
        {age.TotalDays(), "Script/CloudSave_LastSave_Days_Singular", "Script/CloudSave_LastSave_Days_Plural"},
        {age.TotalHours(), "Script/CloudSave_LastSave_Hours_Singular", "Script/CloudSave_LastSave_Hours_Plural"},
        {age.TotalMinutes(), "Script/CloudSave_LastSave_Minutes_Singular", "Script/CloudSave_LastSave_Minutes_Plural"},
    };
    // The first unit that reaches 1 decides, and fractions are cut off. 50 hours are 2.08 days and
    // give the plural with 2; 47 hours are 1.96 days and give the singular day; 90 minutes are 1.5
    // hours and give the singular hour. Under a minute, or with a time ahead of the clock, no unit
    // matches and the text is "just now".
    for (const Unit& unit : units) {
        if (unit.count >= 2)
            return Format(ScriptLocalization::Get(unit.plural), static_cast<int>(unit.count));
        if (unit.count >= 1)
            return ScriptLocalization::Get(unit.singular);
    }
    return ScriptLocalization::Get("Script/CloudSave_LastSave_JustNow");
}

} // namespace

REGISTER_PANEL("Kivo/UIPanel_UploadToCloud", Modal_CloudSaveUploadChoice);

void Modal_CloudSaveUploadChoice::Build(PanelBuilder<Modal_CloudSaveUploadChoice>& ui) {
    auto body = ui.Dialog("Dialogs/CloudSave_Name_Header", &Modal_CloudSaveUploadChoice::Hide);
    body.Image("Icon", "emoji:⛅", 140);
    body.Text("Dialogs/CloudSave_UploadChoice_Body");
    auto buttons = body.Row();
    buttons.Button("Keep", "Dialogs/CloudSave_UploadChoice_Keep",
                   &Modal_CloudSaveUploadChoice::Event_ButtonPress_KeepLocal, ButtonStyle::Orange);
    buttons.Button("Upload", "Dialogs/CloudSave_UploadChoice_Upload",
                   &Modal_CloudSaveUploadChoice::Event_ButtonPress_Upload);
}

// A tap on the mask closes the panel without reporting a choice, unlike the keep button.
void Modal_CloudSaveUploadChoice::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Modal_CloudSaveUploadChoice::Hide);
}

void Modal_CloudSaveUploadChoice::Hide() {
    UIManager::Instance()->HideUI(this);
}

void Modal_CloudSaveUploadChoice::Event_ButtonPress_KeepLocal() {
    Hide();
    ZoAnalyticsHelper::SendCloudSaveEvent("dont_upload", kUploadScreen, "");
}

// Nothing is uploaded yet: the write waits for the button of the confirmation. The callbacks use
// no panel state, so they still work after this panel has been replaced.
void Modal_CloudSaveUploadChoice::Event_ButtonPress_Upload() {
    ZoAnalyticsHelper::SendCloudSaveEvent("upload_save", kUploadScreen, "");
    const auto closed = [] { ZoAnalyticsHelper::SendCloudSaveEvent("upload_save_cancel", kUploadScreen, ""); };
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
                        "Upload", "Your current game will be now be uploaded to the cloud.", "Upload Now",
                        ScriptLocalization::Get("Script/Button_Cancel"), Event_InitiateUploadNow, nullptr, closed, true,
                        true),
                    ShowUIType::ReplaceFirst);
}

// The confirmation has replaced this panel by then.
void Modal_CloudSaveUploadChoice::Event_InitiateUploadNow() {
    ZoAnalyticsHelper::SendCloudSaveEvent("upload_save_confirm", kUploadScreen, "");
    // Uses one fixed name, so these uploads are told apart from those of the settings panel, which
    // carry a prefix and a chosen name or day.
    WriteSavedGame("upload_save");
}

void Modal_CloudSaveUploadChoice::Event_UploadSuccessful() {
    ShowNotice("Success!", "Your current game is now in the cloud and available for playing on other devices.");
}

void Modal_CloudSaveUploadChoice::Event_UploadFailed() {
    ShowNotice("Whoops!", "Upload failed for some reason. Cloud save will not be used for now. Try again later.");
}

REGISTER_PANEL("Kivo/UIPanel_CloudSaveSettings", Modal_CloudSaveSettings);

void Modal_CloudSaveSettings::Build(PanelBuilder<Modal_CloudSaveSettings>& ui) {
    auto body = ui.Dialog("Dialogs/CloudSave_Name_Header", &Modal_CloudSaveSettings::Close);
    body.Text("Dialogs/Cloud_Settings_Body");
    // Starts empty; OnRefresh puts the age of the last save here.
    ui->Label_LastSave = body.Small("", "LastSave");
    auto savedGames = body.Row("SavedGames");
    savedGames.Button("Save", "Dialogs/Cloud_Settings_Save_btn", &Modal_CloudSaveSettings::Event_Google_Save);
    savedGames.Button("Load", "Dialogs/Cloud_Settings_Load_btn",
                      &Modal_CloudSaveSettings::Event_ButtonPress_ConnectGoogle, ButtonStyle::Blue);
    body.Button("Restore", "Dialogs/Cloud_Settings_DataRecovery_btn", &Modal_CloudSaveSettings::Event_Retreated,
                ButtonStyle::Orange);
}

void Modal_CloudSaveSettings::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Modal_CloudSaveSettings::Close);
    // The flag is shared by all instances. The first panel finds it false and subscribes; later
    // ones find it true and skip this, as a second subscription would handle each answer twice.
    // The handlers are static, so they can answer after the panel has closed.
    if (!std::exchange(s_listensForSavedGames, true)) {
        ZentaSdkListener::OnSavedGameRead.Add(&OnSavedGameRead);
        ZentaSdkListener::OnSaveGameSuccess.Add(&OnSaveGameSuccess);
    }
}

void Modal_CloudSaveSettings::OnRefresh() {
    const std::string& lastTime = Player_BaseInfo::Instance()->last_time;
    // An account with no save time shows a blank line, since GetLastSaveString would return its
    // preface with nothing after it.
    Label_LastSave->SetText(lastTime.empty() ? "" : GetLastSaveString(lastTime));
}

void Modal_CloudSaveSettings::OnShowBegin() {
    ZoAnalyticsHelper::SendCloudSaveEvent("open", "map", "");
}

void Modal_CloudSaveSettings::Close() {
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this), true);
}

// Opens the platform's own list of saved games and clears the game's panels. The content of a
// saved game arrives later in OnSavedGameRead.
void Modal_CloudSaveSettings::Event_ButtonPress_ConnectGoogle() {
    ZentaSdk::Instance()->ShowSavedGameUI();
    UIManager::Instance()->HideAllUI();
}

void Modal_CloudSaveSettings::Event_Google_Save() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_SetCloudSaveName", UIShowLayer::Popup, ShowUIType::RemoveAll);
}

// Goes through the account record instead of the platform's saved games, so OnSavedGameRead plays
// no part in it.
void Modal_CloudSaveSettings::Event_Retreated() {
    UIManager::Instance()->HideAllUI();
    Player_BaseInfo::Instance()->RequestOverride(RestoreShowID::ShowDialog);
}

void Modal_CloudSaveSettings::Event_ButtonPress_ConnectFacebook() {
    Close();
    AudioManager::Play(AudioManager::SFX_OptionToggleOn);
    ZoAnalyticsHelper::SendCloudSaveEvent("connect", "cloud_settings", "");
}

void Modal_CloudSaveSettings::Event_ButtonPress_DisconnectFacebook() {
    Close();
    AudioManager::Play(AudioManager::SFX_OptionToggleOff);
}

void Modal_CloudSaveSettings::Event_ConnectFacebook_Fail() {
    ShowNotice(ScriptLocalization::Get("Script/Cloud_Modal_ConnectFB_Fail_Header"),
               ScriptLocalization::Get("Script/Cloud_Modal_ConnectFB_Fail_Body"));
}

// A failed payload must not get as far as ZoSaveLoad, which would take it for save data. For a
// good one the message is shown before the replacement starts, because success ends in a session
// reload.
void Modal_CloudSaveSettings::OnSavedGameRead(const std::string& payload) {
    if (IsFailurePayload(payload))
        return OnRetrieved(false);
    ShowResult("Dialogs/CloudSave_Upload_SelectSuccess");
    ZoSaveLoad::ReplaceLocalBinarySaveFilesWithCloudData(payload, OnRetrieved);
}

// Runs for failures as well, despite the name; the payload decides which text is shown.
void Modal_CloudSaveSettings::OnSaveGameSuccess(const std::string& payload) {
    ShowResult(IsFailurePayload(payload) ? "Dialogs/CloudSave_Upload_Fail" : "Dialogs/CloudSave_Upload_SaveSuccess");
}

// The name "farm" is stored as "SaveVorivGame_farm"; an empty one takes the day string instead, so
// two unnamed saves on one day share a name.
void Modal_CloudSaveSettings::SaveGoogleJsonData(const std::string& name) {
    WriteSavedGame("SaveVorivGame_" + (name.empty() ? UExt::GetDayString() : name));
}

// While a save is running lastTime is not looked at. Otherwise an empty time returns the preface
// alone and is never parsed. The stored time is converted to UTC before the subtraction, to match
// the clock it is compared with; a local time would shift the age by the zone's offset.
std::string Modal_CloudSaveSettings::GetLastSaveString(const std::string& lastTime, bool savingNow) {
    if (savingNow)
        return ScriptLocalization::Get("Script/CloudSave_LastSave_SavingNow");
    const std::string preface = ScriptLocalization::Get("Script/CloudSave_LastSave_Preface") + " ";
    return lastTime.empty()
               ? preface
               : preface + AgeText(ZoServices::GetTimerService()->UtcNow() - ServerUtils::ToServerUTCTime(lastTime));
}
