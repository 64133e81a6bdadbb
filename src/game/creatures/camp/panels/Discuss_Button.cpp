/*
 * Draws one button in a row of its own and answers a press by sending an analytics event and then
 * opening a two-button confirmation dialog. The dialog comes from a shared preset, and its texts
 * are looked up by localization key.
 */
#include "game/creatures/camp/panels/Discuss_Button.h"

#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/Discuss_Button", Discuss_Button);

void Discuss_Button::Build(PanelBuilder<Discuss_Button>& ui) {
    const UiNode container = ui.FitContent().Row("Container");
    container.Button("Discuss", "Script/Button_Discuss", &Discuss_Button::Event_Pressed);
    // OnStart switches this object off through the stored reference, so it has to be filled in
    // while the panel is built.
    ui->ButtonContainerObj = container;
}

void Discuss_Button::Event_Pressed() {
    ZoAnalyticsHelper::SendUIEvent("HUD", "Discuss");
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        ScriptLocalization::Get("Script/Dialog_DiscussConfirm_Title"),
        ScriptLocalization::Get("Script/Dialog_DiscussConfirm_Body"), ScriptLocalization::Get("Script/Button_Discuss"),
        ScriptLocalization::Get("Script/Button_Cancel"), {}, {}, {}, true, true,
        MatchObjectDefinition::GetDefinition("Icon_SpeechWithDragon"), false));
}
