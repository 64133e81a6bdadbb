/*
 * Covers what a press does besides dragging: a long hold exchanges the active object for loot, a
 * touch on dead land shows its meter, a touch on a keyhole may offer to unlock a cloud, and a
 * touched fog area is scaled up. The functions share the mover's state, above all the active
 * object, the active fog area and the hold time, which carries over from one frame to the next.
 * The last few ask the current lesson whether a touch, drag or selection is allowed, and show a
 * refusal when it is not.
 */
#include "game/world/mover/MasterObjectMover.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/play/PlayState.h"
#include "game/level/input/InputManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/fog/FogMap.h"
#include "game/world/fog/UIPanelData_OpenMysteriousCloud.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/EventLevelRules.h"

namespace {

constexpr float kSecondsHeldBeforeExchange = 1;

// An unset price hook counts as a price of 0, and a price below 1 means no offer. The fog group
// must also still be on the map, so a cloud that has gone is not put up for sale.
void OfferToUnlockCloud(Ref<Cell> keyhole) {
    const int price = EventLevelRules::CloudGemPrice ? EventLevelRules::CloudGemPrice(keyhole->KeyedFogGroupId) : 0;
    if (price < 1 || !Board::Instance()->m_fogMap->FogAreas.ContainsKey(keyhole->KeyedFogGroupId))
        return;
    UIManager::Instance()->AddToWaitShowList(
        MakeShared<UIPanelData_OpenMysteriousCloud>(true, price, keyhole->KeyObjectSilhoutte,
                                                    ScriptLocalization::Get("Script/Unlockcloud_Title"),
                                                    ScriptLocalization::Get("Script/Unlockcloud_Content")),
        UIShowLayer::Popup);
}

} // namespace

// Meant to run once per frame of a hold, since it adds one frame's delta to the time held. With
// frames of 0.25 s the fourth brings the total to exactly 1, which is not enough, and the fifth
// acts.
void MasterObjectMover::HoldForExchange() {
    const Ref<DrawnObject> object = m_activeObject;
    if (!PlayState::InAHomeArea() || EarlyGame::IsGuidePlaying() || !EarlyGame::HasWonFirstLevel() ||
        !object->RequiresCellPlacement() || !object->m_metaCell)
        return;
    accluteTouchTime += Time::Delta();
    if (accluteTouchTime <= kSecondsHeldBeforeExchange)
        return;

    const bool tooManyOrbs = DrawnObject::ExChangeTooFull();
    // The time is not reset on this path, so the next frame of the same hold gets here again and
    // renews the held object, which is cleared at every frame step.
    if (!tooManyOrbs && object->IsCanExChange()) {
        m_downExhangeLootObject = object;
        return object->TryExchangeLootMeter();
    }
    Toast::ShowTip(ScriptLocalization::Get(tooManyOrbs ? "Script/BubbleNumber" : "Script/NotBubble"),
                   InfoTextColorID::Red);
    // Starting from zero makes the tip return only after another full hold, not on the very next
    // frame.
    accluteTouchTime = 0;
}

void MasterObjectMover::CheckForTouchingDeadLand() {
    // Cleared before the early returns, so a cell from an earlier touch never outlives a check
    // that finds nothing.
    deathCellUnderCursor = {};
    if (m_activeObject || EarlyGame::IsGuidePlaying())
        return;
    const Ref<Cell> cell = InputManager::CellUnderCursor();
    if (!cell || cell->FogArea())
        return;

    if (cell->Dead() && (PlayState::InAHomeArea() || PlayState::InAnEventArea() || PlayState::InAChallengeArea() ||
                         cell->DeathComponent()->IsImmune())) {
        deathCellUnderCursor = cell;
        cell->DeathComponent()->TryShowMeterFromPlayerTouch();
        DeselectActiveObject();
    } else if (PlayState::InAnEventArea() && cell->IsKeyhole && cell->KeyObjectSilhoutte) {
        OfferToUnlockCloud(cell);
    }
}

void MasterObjectMover::TouchFogArea(Ref<Component_FogArea> fogArea) {
    if (!fogArea)
        return;
    DeselectActiveObject();
    TryHightScaleFogArea(fogArea);
    m_originalClickPoint = InputManager::MouseFingerPosition();
    m_tapTimer.Reset();
    // Written after the deselection, so the press state stands whatever that call leaves behind.
    // No active object is set here: the press belongs to the fog area.
    State = ObjectMovementStateID::ObjectSelected_MouseDown;
}

// An area already scaled up keeps its place, and a second one is ignored until
// CancelHightScaleFogArea has let the first go.
void MasterObjectMover::TryHightScaleFogArea(Ref<Component_FogArea> fogArea) {
    if (m_activeFogArea)
        return;
    m_activeFogArea = fogArea;
    fogArea->HightScaleState();
}

void MasterObjectMover::CancelHightScaleFogArea() {
    // The field is emptied before the call, so a second cancel finds nothing to do.
    if (const Ref<Component_FogArea> area = std::exchange(m_activeFogArea, {}))
        area->CancelHightScale();
}

bool MasterObjectMover::CanBeTouchNoMouseDown() {
    return EarlyGame::LessonAllowsTouching(InputManager::CellUnderCursor());
}

bool MasterObjectMover::CanBeDraggingMoved(Vec2 worldPoint) {
    return EarlyGame::IsTutoring()
               ? EarlyGame::LessonAllowsDraggingTo(Board::Instance()->GetCell(worldPoint.x, worldPoint.y))
               : true;
}

// A lesson that keeps an object still says so by a shake, so that a player who takes the wrong piece sees why nothing
// follows the finger.
void MasterObjectMover::RefuseInLesson(Ref<DrawnObject> obj) {
    constexpr Vec3 kShake{0.12f, 0.02f, 0};
    constexpr float kShakeSeconds = 0.4f;
    const Ref<SceneObject> visual = obj ? obj->LocalPositionAnimTarget() : nullptr;
    // The tween's name serves as the guard: while a shake of 0.4 s runs, further refusals add
    // neither movement nor sound. A null object ends here too.
    if (!visual || Tweens::CountNamed(visual, kRefusalTween) > 0)
        return;
    Tweens::ShakePosition(visual, kShake, kShakeSeconds).SetName(kRefusalTween);
    AudioManager::PlayAt(AudioManager::SFX_InvalidPlacement, obj->RootPosition());
}

bool MasterObjectMover::CanBeSelectObject(Ref<DrawnObject> obj) {
    return EarlyGame::LessonAllowsSelecting(obj);
}
