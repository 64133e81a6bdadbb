/*
 * Runs the pause dialog of a level, which softens the music while it is open and shows what coming
 * back would cost. Resuming and closing share one handler. The ways out to the map and the camp
 * first go through CloseForGood and then ask PlaySession to load, while a reset has to be
 * confirmed in a second popup before it does the same closing.
 */
#include "game/level/panels/Component_Kivo_ModalLevelOptions.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {
using LevelOptions = Component_Kivo_ModalLevelOptions;

constexpr float kOptionsMusicFadeSeconds = 1;
} // namespace

REGISTER_PANEL("Kivo/UIPanel_LevelOption", LevelOptions);

void LevelOptions::Build(PanelBuilder<LevelOptions>& ui) {
    constexpr float kButtonWidth = 480;
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Script/LevelOptions_Title", &LevelOptions::Event_CloseBoxPressed, 760);
    body.Text("Script/LevelOptions_Body");
    ui->m_returnCost = body.Text("Script/LevelOptions_ReturnCost", "ReturnCost");
    body.Button("Resume", "Script/LevelOptions_Resume", &LevelOptions::Event_CloseBoxPressed).Width(kButtonWidth);
    body.Button("Map", "Script/LevelOptions_Map", &LevelOptions::Event_WorldButtonPressed, ButtonStyle::Blue)
        .Width(kButtonWidth);
    ui->m_buttonLoadHome =
        body.Button("Camp", "Script/LevelOptions_Camp", &LevelOptions::Event_CampButtonPressed, ButtonStyle::Blue)
            .Width(kButtonWidth);
    ui->m_buttonReset = body.Button("Reset", "Script/Dialog_ResetLevel_Title",
                                    &LevelOptions::Event_ResetLevelButtonPressed, ButtonStyle::Red)
                            .Width(kButtonWidth);
}

void LevelOptions::InitPanel() {
    PopupUIBase::InitPanel();
    // Set during initialisation, unlike the reset button, whose state is worked out again at each
    // showing.
    m_buttonLoadHome->SetInteractable(PlaySession::Current()->IsCampUnlocked());
}

void LevelOptions::OnShowBegin() {
    // The player is tested because there may be none, in which case the dialog opens without
    // touching the music.
    if (const auto music = MusicManager::AudioPlayer())
        music->FadeToSoft(kOptionsMusicFadeSeconds);
    // A reset is offered only in an away level that is outside an event area.
    m_buttonReset->SetInteractable(PlayState::InAwayLevel() && !PlayState::InAnEventArea());
    ShowReturnCost();
}

// Leaving keeps the level, and every unfinished exit adds one energy to the next entry, up to the energy cap.
void LevelOptions::ShowReturnCost() {
    const Shared<Level> level = PlayLevel::ActiveLevel();
    // The order matters: the level and its Data are tested before any field of Data is read. A
    // level that does not save or costs no energy has no return price to show.
    const bool charged = level && level->Data && PlayState::InAwayLevel() && !PlayState::InAnEventArea() &&
                         level->Data->Saves && level->Data->EnergyCost > 0;
    m_returnCost->Object()->SetActive(charged);
    if (!charged)
        return;
    // The extra 1 counts the exit the player is about to make. With a cost of 5 and 2 earlier
    // unfinished exits the sum is 5 + 2 + 1 = 8, and an energy cap of 7 would bring it down to 7.
    const int cost = std::min(level->Data->EnergyCost + level->Data->TimesExitedWithoutEnd + 1,
                              Currencies::GetCurrencyCaps(CurrencyID::Energy));
    m_returnCost->SetText(Format(ScriptLocalization::Get("Script/LevelOptions_ReturnCost"), cost));
}

void LevelOptions::OnHideBegin() {
    // The music comes back up only when play resumes; on the way out of the level or into a reset
    // it stays soft.
    if (const auto music = MusicManager::AudioPlayer(); music && !m_suppressMusicFadeIn)
        music->FadeIn(kOptionsMusicFadeSeconds);
}

void LevelOptions::CloseForGood() {
    // Must be set before the UI is hidden, since OnHideBegin reads it to decide whether to fade
    // the music back in.
    m_suppressMusicFadeIn = true;
    UIManager::Instance()->HideAllUI();
}

void LevelOptions::Event_WorldButtonPressed() {
    ZoAnalyticsHelper::SendUIEvent("LevelOptions", "WorldButton");
    CloseForGood();
    // The level map is a panel over the camp.
    UIManager::Instance()->returnHomeCallBack = [] { LevelManager::ShowLevelPanel(); };
    // Requested after the callback is stored, so that the level map can be opened once the player
    // is back home.
    PlaySession::Current()->Request_LoadWorldMap();
}

void LevelOptions::Event_CampButtonPressed() {
    ZoAnalyticsHelper::SendUIEvent("LevelOptions", "CampButton");
    CloseForGood();
    PlaySession::Current()->Request_LoadHome(false);
}

void LevelOptions::Event_ResetLevelButtonPressed() {
    ZoAnalyticsHelper::SendUIEvent("LevelOptions", "ResetLevelButton");
    // Nothing is reset yet. The work waits in Event_ResetLevelConfirmed, and the other action is
    // empty, so declining changes nothing here. The popup goes on the front layer because this
    // dialog is still open beneath it.
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Dialog_ResetLevel_Title"),
        ScriptLocalization::Get("Script/Dialog_ResetLevel_Body"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Reset"), Bind(this, &LevelOptions::Event_ResetLevelConfirmed),
        Action<>(), UIShowLayer::PopupFront));
}

void LevelOptions::Event_ResetLevelConfirmed() {
    CloseForGood();
    // The level is fetched and tested again because it may have ended or gone while the question
    // was open. The dialogs close either way, but only a level in the Playing state moves to
    // Resetting.
    if (const Shared<Level> level = PlayLevel::ActiveLevel(); level && level->State() == LevelStateID::Playing)
        level->SetState(LevelStateID::Resetting);
}

void LevelOptions::Event_CloseBoxPressed() {
    ZoAnalyticsHelper::SendUIEvent("LevelOptions", "Close");
    ClickCloseBtnEvent();
}
