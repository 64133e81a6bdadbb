#include "game/ui/framework/Component_Kivo_IsModal.h"

#include "game/app/Game.h"
#include "game/level/Level.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

bool Component_Kivo_IsModal::AreAnyPopupsShowing() {
    const auto level = Game::ActiveLevel();
    return (Game::InWorld() && Game::NumModalsShowingOnWorldMap > 0) || (level && !level->ActivePausers.empty()) ||
           UIManager::Instance()->HasUIShow();
}

void Component_Kivo_IsModal::OnEnable() {
    if (Game::InWorld())
        ++Game::NumModalsShowingOnWorldMap;
    else if (const auto level = Game::ActiveLevel())
        level->ActivePausers.push_back(this);
}

void Component_Kivo_IsModal::OnDisable() {
    if (Game::InWorld())
        --Game::NumModalsShowingOnWorldMap;
    else if (const auto level = Game::ActiveLevel())
        Lists::Remove(level->ActivePausers, Ref(this));
}

void AutoAddUIPanelDepth::OnStart() {
    const auto own = GetComponent<WidgetPanel>();
    if (!own)
        return;
    for (auto above = Object()->Parent(); above; above = above->Parent()) {
        if (const auto panel = above->GetComponent<WidgetPanel>(); panel && panel->layerDepth) {
            own->layerDepth = *panel->layerDepth + 1;
            return;
        }
    }
}

void PopupExtension::PopupFunctionNotOpen() {
    using Script = ScriptLocalization::Script;
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Script::Function_Locked_Title(), Script::Function_Locked_Desc(), Script::Button_Hail()));
}
