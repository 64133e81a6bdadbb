/*
 * Asks the player the questions that belong to the application as a whole: whether to leave,
 * whether the game deserves a rating, and what follows a refused permission. Each dialog is handed
 * its answers as bound methods of Game, so the methods that show it return at once and the flow
 * goes on when a button is pressed. The texts come from localization terms.
 */
#include "game/app/Game.h"

#include "game/app/AndroidBackPathItem.h"
#include "game/core/services/RatingPrompt.h"
#include "game/level/LevelDataManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/Track.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/globals/Globals.h"

namespace {
constexpr int kLevelsWonBeforeRating = 24;

void ShowNotice(const std::string& titleTerm, const std::string& bodyTerm, ShowUIType showType) {
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(ScriptLocalization::Get(titleTerm),
                                                                          ScriptLocalization::Get(bodyTerm)),
                    showType);
}
} // namespace

void Game::Quit() {
    const auto panels = UIManager::Instance();
    // Each call closes one panel, the first in the stack. The question to leave comes up only when
    // the stack is empty or nothing but arrows is showing.
    if (panels->HasUIInStack() && !AndroidBackPathItem::OnlyArrowsShow()) {
        panels->CloseUIPanel_StackFirst();
        return;
    }
    // The question stands alone: a passing toast would lie over its title.
    Toast::Hide();
    panels->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Android_BackExitConfirm_Header"),
        ScriptLocalization::Get("Script/Android_BackExitConfirm_Body"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Exit"), Bind(this, &Game::AndroidQuitConfirmed)));
}

void Game::AndroidQuitConfirmed() {
    // The shutdown tasks come first, while the SDK and the application are still running.
    RunShutdownTasks();
    ZentaSdk::Instance()->OnKill();
    Application::Quit();
}

bool Game::TryShowRatingDialog() {
    // The limit itself is enough: 24 levels won may bring up the dialog, 23 may not. True tells
    // the caller that the dialog was shown.
    if (!RatingPrompt::ShouldPrompt() || LevelDataManager::GetNumLevelsWon() < kLevelsWonBeforeRating)
        return false;
    ShowPreRateDialog();
    return true;
}

// Checks no conditions of its own. The three callbacks stand for liking the game, not liking it,
// and closing the dialog without a choice.
void Game::ShowPreRateDialog() {
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        ScriptLocalization::Get("Script/Dialog_PreRate_Title"), ScriptLocalization::Get("Script/Dialog_PreRate_Body"),
        ScriptLocalization::Get("Script/Dialog_PreRate_Lots") + " :)",
        ScriptLocalization::Get("Script/Dialog_PreRate_Meh") + " :|",
        Bind(this, &Game::Event_PreRatingDialog_Response_YES), Bind(this, &Game::Event_PreRatingDialog_Response_NO),
        Bind(this, &Game::Event_PreRatingDialog_Response_Close)));
}

void Game::Event_PreRatingDialog_Response_YES() {
    Track::PreRatingPopup_LoveIt();
    // Only a player who likes the game is sent on to the real rating prompt, and only with a
    // network.
    RatingPrompt::PromptIfNetworkAvailable();
}

void Game::Event_PreRatingDialog_Response_NO() {
    RatingPrompt::Decline();
    Track::PreRatingPopup_Meh();
    ShowNotice("Script/Dialog_SendFeedback_Title", "Script/Dialog_SendFeedback_Body", ShowUIType::AddFirst);
}

void Game::Event_PreRatingDialog_Response_Close() {
    // Closing counts as declining, just as the lukewarm answer does, but it brings up no request
    // for feedback.
    RatingPrompt::Decline();
}

void Game::Event_EmailNegativeFeedbackRequested() {
    Globals::SendFeedbackEmail_Negative();
}

void Game::OnRatingFailed(int errorCode) {
    const auto error = static_cast<RatingError>(errorCode);
    // The code arrives as a plain integer and may match no named value. Such a code is still
    // reported, marked with Other in the tracking but not in the message on screen.
    const bool known = Lists::Contains(EnumValues<RatingError>(), error);
    Track::RatePromptError((known ? "" : "Other: ") + EnumName(error));
    GuiManager::ErrorMessage(EnumName(error));
}

void Game::TryAskForNotificationPermission_PreRequestDialog_DENIED() {
    // This notice takes the place of the first panel, while the feedback notice is added in front.
    ShowNotice("Script/Notifications_Ask_Denied_Header", "Script/Notifications_Ask_Denied_Body",
               ShowUIType::ReplaceFirst);
}
