/*
 * Keeps track of the modals that are open, so that other code can ask whether a popup is up. An
 * enabled modal joins a counter in the world and a list of level pausers elsewhere, and leaves it
 * again when disabled. The nested-panel depth and the locked-function message are separate
 * helpers.
 */
#include "game/ui/framework/Component_Kivo_IsModal.h"

#include "game/core/play/PlayState.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Null when no UI manager is around, so callers test the result before using the list.
std::vector<Ref<Component_Kivo_IsModal>>* LevelPausers() {
    const auto around = UIManager::Around();
    return around ? around->LevelPausers() : nullptr;
}

} // namespace

bool Component_Kivo_IsModal::AreAnyPopupsShowing() {
    const auto pausers = LevelPausers();
    return (PlayState::InWorld() && PlayState::NumModalsShowingOnWorldMap > 0) || (pausers && !pausers->empty()) ||
           UIManager::Instance()->HasUIShow();
}

void Component_Kivo_IsModal::OnEnable() {
    if (PlayState::InWorld())
        ++PlayState::NumModalsShowingOnWorldMap;
    else if (const auto pausers = LevelPausers())
        pausers->push_back(this);
}

void Component_Kivo_IsModal::OnDisable() {
    // Takes the same branch as OnEnable. The two balance only while InWorld() gives the same
    // answer at both calls.
    if (PlayState::InWorld())
        --PlayState::NumModalsShowingOnWorldMap;
    else if (const auto pausers = LevelPausers())
        Lists::Remove(*pausers, Ref(this));
}

void AutoAddUIPanelDepth::OnStart() {
    const auto own = GetComponent<WidgetPanel>();
    if (!own)
        return;
    // Stops at the nearest ancestor whose panel has a depth and passes over panels without one.
    // With a parent unset and a grandparent at 4, this panel gets 5; with none found it keeps its
    // own.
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
