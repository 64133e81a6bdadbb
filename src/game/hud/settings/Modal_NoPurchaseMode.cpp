/*
 * Shows the state of child mode in one popup and switches it in a second one, which asks for a
 * code first. The first popup changes nothing itself; its button only opens the second. There a
 * fresh code is spelled out in words, and the typed digits are compared with it. A match flips the
 * mode, spreads it to the live state, the player's document and the purchase buttons, and then
 * asks for a save.
 */
#include "game/hud/settings/Modal_NoPurchaseMode.h"

#include "game/backend/documents/Increament_Data.h"
#include "game/core/play/PlayState.h"
#include "game/economy/premium/panels/PremiumShopButtons.h"
#include "game/hud/settings/Modal_Settings.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/globals/Globals.h"

namespace {
// Registration and opening share this constant, so the two keys cannot drift apart.
constexpr char kCodePanelTemplate[] = "Kivo/UIPanel_DisablePurchaseToggle";
constexpr int kCodeDigits = 4;
} // namespace

REGISTER_PANEL("Kivo/UIPanel_DisablePurchase", Modal_NoPurchaseModeEntry);
REGISTER_PANEL(kCodePanelTemplate, Modal_NoPurchaseModeToggle);

void Modal_NoPurchaseModeEntry::Build(PanelBuilder<Modal_NoPurchaseModeEntry>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Settings/ChildMode", &Modal_NoPurchaseModeEntry::ClosePressed);
    body.Text("Settings/ChildMode_About");
    // The heading and the button start without text; the refresh fills them from the current mode.
    ui->m_currentSettingLabel = body.Heading("", "CurrentSetting");
    ui->m_toggleButtonText = body.Button("Toggle", "", &Modal_NoPurchaseModeEntry::TogglePressed, ButtonStyle::Orange);
}

// The heading names the present state and the button the opposite act: while the mode is on, the
// heading's "{0}" becomes the word for on between dashes, and the button offers to disable it.
void Modal_NoPurchaseModeEntry::OnRefresh() {
    const std::string state = ScriptLocalization::Get(PlayState::NoPurchaseModeOn ? "Script/On" : "Script/Off");
    m_currentSettingLabel->SetText(Text::Replace(ScriptLocalization::Get("Script/NoPurchaseMode_CurrentSetting"), "{0}",
                                                 Concat("- ", state, " -")));
    m_toggleButtonText->SetTerm(PlayState::NoPurchaseModeOn ? "Script/Button_Disable" : "Script/Button_Enable");
}

void Modal_NoPurchaseModeEntry::TogglePressed() {
    UIManager::Instance()->OpenUIPanel(kCodePanelTemplate, UIShowLayer::PopupFront, ShowUIType::ReplaceFirst);
}

void Modal_NoPurchaseModeEntry::ClosePressed() {
    ClickCloseBtnEvent();
}

void Modal_NoPurchaseModeToggle::Build(PanelBuilder<Modal_NoPurchaseModeToggle>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&Modal_NoPurchaseModeToggle::ClosePressed);
    // The title has no fixed term, so its label is looked up by name and kept for the refresh to
    // set.
    ui->m_headerLabel = ui.Find("Title");
    ui->m_bodyLabel = body.Text("", "Body");
    ui->m_codeLabel = body.Heading("", "Code");
    ui->m_input = body.TextInput("Digits");
    // Submitting from the input field and pressing the button take the same path.
    ui->m_input->onSubmit.Add([panel = ui.Panel()](const std::string&) { panel->TryEnterValidCode(); });
    body.Button("Confirm", "Script/Button_Okay", &Modal_NoPurchaseModeToggle::TryEnterValidCode);
}

void Modal_NoPurchaseModeToggle::OnRefresh() {
    // If purchases are possible now, a right code will turn child mode on, so the texts speak of
    // enabling. The same question is asked again when the code is accepted.
    const bool enables = PlayState::CanMakePurchase();
    m_headerLabel->SetTerm(enables ? "Script/NoPurchaseMode_Enable" : "Script/NoPurchaseMode_Disable");
    m_bodyLabel->SetTerm(enables ? "Script/Dialog_NoPurchaseMode_Directions_Enable"
                                 : "Script/Dialog_NoPurchaseMode_Directions_Disable");
    GenerateNewCode();
}

// The digits go into the code and their words onto the label, in the same order. Digits 4, 0, 7, 1
// store "4071" and look up "Script/Number_4", "Script/Number_0" and so on.
void Modal_NoPurchaseModeToggle::GenerateNewCode() {
    m_code.clear();
    std::vector<std::string> words;
    for (int i = 0; i < kCodeDigits; ++i) {
        const int digit = Globals::RandomInt(0, 9);
        m_code += ToText(digit);
        words.push_back(ScriptLocalization::Get(Concat("Script/Number_", digit)));
    }
    m_codeLabel->SetText(Text::Join(" ", words));
}

void Modal_NoPurchaseModeToggle::TryEnterValidCode() {
    // Spaces do not count, so "40 71" matches "4071". The text is read before the field is cleared
    // for the next try.
    const bool isRight = Text::Replace(m_input->GetText(), " ", "") == m_code;
    m_input->SetText("");
    if (isRight) {
        SetChildMode(PlayState::CanMakePurchase());
        return;
    }
    // A wrong entry uses up its code, so each further try needs the words read again. The error
    // text replaces the directions until the next refresh.
    GenerateNewCode();
    m_bodyLabel->SetTerm("Script/NoPurchaseMode_IncorrectCode");
}

void Modal_NoPurchaseModeToggle::SetChildMode(bool on) {
    // The mode is not passed to the purchase buttons, so it is stored before they are told to
    // update.
    PlayState::NoPurchaseModeOn = on;
    Increament_Data::SetNoPurchaseOn(on);
    ZoAnalyticsHelper::SendNoPurchaseModeEvent(on);
    for (const auto& button : Scenes::FindComponents<Component_Kivo_PremiumPurchaseButton>())
        button->UpdateStatusForCurrentNoPurchaseMode();

    // Both texts grow from one stem: turning the mode on looks up
    // "Script/Dialog_EnableNoPurchaseMode_Title" and the same stem with "_Body".
    const std::string terms = on ? "Script/Dialog_EnableNoPurchaseMode" : "Script/Dialog_DisableNoPurchaseMode";
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(ScriptLocalization::Get(terms + "_Title"),
                                                                          ScriptLocalization::Get(terms + "_Body")),
                    ShowUIType::ReplaceFirst);
    Track::SettingChanged("Child Mode", on);
    // The sound follows purchasing, not child mode: turning the mode on plays the sound for
    // switching off.
    Modal_Settings::PlayToggleSound(!on);
    SaveSet::Request(0);
}

void Modal_NoPurchaseModeToggle::ClosePressed() {
    ClickCloseBtnEvent();
}
