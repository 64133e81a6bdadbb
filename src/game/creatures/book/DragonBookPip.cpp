#include "game/creatures/book/DragonBookPip.h"

#include "game/core/play/PlayState.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/world/objects/DrawnObject.h"

bool DragonBookPip::ShouldDragonBookButtonBeVisible() {
    return PlayState::InHomeCampArea() && DrawnObject::TotalDragonPower > 4;
}

void DragonBookPip::TryUpdateDragonBookPIP(Ref<DrawnObject> thingCreatedOrDestroyed) {
    const auto hud = CommonUISystem::MainPanel();
    if (!hud || !thingCreatedOrDestroyed ||
        !DrawnObject::IsTypeMergeableFromDragonBook(thingCreatedOrDestroyed->Definition))
        return;
    if (!hud->Obj_DragonBookButton->IsActiveSelf()) {
        if (!ShouldDragonBookButtonBeVisible())
            return;
        hud->Obj_DragonBookButton->SetActive(true);
    }
    ForceUpdatePIPCount();
}

void DragonBookPip::ForceUpdatePIPCount() {
    const auto hud = CommonUISystem::MainPanel();
    if (!hud)
        return;
    const int merges = DrawnObject::CountMergesForDragonBookPIP();
    hud->Label_DragonBook_PipCount->SetText(ToText(merges));
    hud->DragonBook_Pip->SetActive(merges > 0);
}
