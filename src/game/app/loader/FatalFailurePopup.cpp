/*
 * Builds the dialog with an empty reason, which Show fills in before it activates the object.
 */
#include "game/app/loader/FatalFailurePopup.h"

void FatalFailurePopup::Build(PanelBuilder<FatalFailurePopup>& ui) {
    const UiNode body = ui.Dialog("App/Fatal_Title");
    body.Text("App/Fatal_Body");
    ui->m_reason = body.Small("", "Reason");
    body.Button("Exit", "Script/Button_Exit", [] { Application::Quit(); }, ButtonStyle::Red);
}

void FatalFailurePopup::Show(const std::string& reason) {
    constexpr int kLongestReason = 400;
    // Markup goes off first, so tags in a reason appear as plain characters.
    m_reason->style.markup = false;
    m_reason->SetText(Text::Truncate(reason, kLongestReason));
    Object()->SetActive(true);
}
