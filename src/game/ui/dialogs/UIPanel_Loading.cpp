/*
 * Covers the screen with a logo, a line of text and a progress bar while something loads. Showing
 * resets the text and the bar, hiding takes the layer away, and both share m_showLoading to tell
 * whether a show is under way.
 */
#include "game/ui/dialogs/UIPanel_Loading.h"

#include "game/ui/text/Toast.h"

REGISTER_PANEL("Kivo/UIPanel_Loading", UIPanel_Loading);

void UIPanel_Loading::Build(PanelBuilder<UIPanel_Loading>& ui) {
    const UiNode screen = ui.Layer("LoadTransitionScreen").Background("Sky").BlockPointer().Hidden();
    const UiNode column = screen.Column().Gap(40);
    column.Image("Logo", "Logo", 560);
    ui->LoadTransitionScreen = screen;
    ui->LoadTransitionLabel = column.Number("Text").FontSize(Theme::kTitleText);
    const UiNode bar = column.ProgressBar("Progress", 720);
    ui->LoadTransitionProgressBar = bar;
    // The bar's node fills both a Slider and a Label reference, so its value and its caption
    // belong to one object.
    ui->LoadTransitionProgressLabel = bar;
}

void UIPanel_Loading::ShowLoadTransition(const std::string& loadingText) {
    // The exchange sets the flag and tests its old value in one step. A repeated call leaves
    // before the reset, so its text is dropped and the bar keeps its progress.
    if (std::exchange(m_showLoading, true))
        return;
    LoadTransitionScreen->SetActive(true);
    // The tips draw above every layer, this screen too.
    Toast::Hide();
    LoadTransitionLabel->SetText(loadingText);
    LoadTransitionProgressBar->SetValue(0);
    LoadTransitionProgressLabel->SetText("");
}

void UIPanel_Loading::HideLoadTransition() {
    SetActive(LoadTransitionScreen, false);
    m_showLoading = false;
}
