#include "game/economy/rewards/RewardDrop.h"

#include "game/core/play/PlayState.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace RewardDrop {

namespace {
// The share of the view at each edge that HUD bars and panels may cover.
constexpr float kClearViewMargin = 0.15f;
} // namespace

bool BoardIsUp() {
    return static_cast<bool>(Board::Instance());
}

Ref<DrawnObject> InFreeCell(const std::string& prefabName, Vec3 near) {
    // While an area loads there is no board to drop onto: the reward waits with the area's other drops.
    if (!BoardIsUp()) {
        if (PlayState::InAnEventArea())
            SaveLoad::AddItemToSavedRewards_InEvent(prefabName);
        else
            SaveLoad::AddItemToSavedBringHomeRewards(prefabName);
        return {};
    }
    const auto object =
        DrawnObject::CreateInFreeCell(prefabName, kImpactParticles, true, true, true, near, 0.5f, false);
    if (object)
        FloatingText::CreateInfoText("+" + object->Definition->Name() + "!", InfoTextColorID::Green, object,
                                     TextAppearLocationID::Right);
    return object;
}

Ref<DrawnObject> InFreeCell(const std::string& prefabName) {
    return InFreeCell(prefabName, GuiManager::GetScreenCenterInWorldSpace());
}

void Follow(Ref<DrawnObject> object, int panelPixels) {
    const auto camera = CameraManager::Instance();
    // In a level the player's eyes are on their own work, often against the clock.
    if (!object || !camera || !PlayState::InAHomeArea())
        return;
    // What lands in view is seen where it lands; the camera goes only after what would be missed.
    const Rect view = CameraManager::Camera()->WorldRect();
    const Vec2 margin = view.Size() * kClearViewMargin;
    const Vec2 underPanel(0, CameraManager::ScreenLengthToWorldLength(static_cast<float>(panelPixels)));
    if (Rect{view.min + margin + underPanel, view.max - margin}.Contains(object->DrawnCenter().XY()))
        return;
    camera->SetFollowTarget(object, true);
    camera->SetCameraCenterOffset(0, 0, panelPixels, 0);
}

Shared<SaveData_DrawnObject> PaidRecord(const Shared<MatchObjectDefinition>& definition) {
    const auto record = DrawnObject::Create_SaveData(definition);
    record->m_onTapCostPaid = true;
    return record;
}

} // namespace RewardDrop
