/*
 * Turns an object into a dark silhouette without colliders, puts an indicator above it and passes
 * state changes on to that indicator. OnAwake builds the indicator as a drawn object of its own
 * and keeps its component, and the later calls for dead, alive and pending unlock go through that
 * one reference. Colour and particles on the indicator show the state.
 */
#include "game/world/fog/Component_KeyObject.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/board/Board.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

void Component_KeyIndicator::MakeDead() {
    spriteRenderer->SetColor(deadColor);
    SetActive(aliveParticles, false);
}

void Component_KeyIndicator::MakeAlive() {
    spriteRenderer->SetColor(aliveColor);
    SetActive(aliveParticles, true);
}

void Component_KeyIndicator::ValidUnlockPending() {
    SetActive(pendingUnlockParticles, true);
}

void Component_KeyIndicator::ValidUnlockPending_Ended() {
    SetActive(pendingUnlockParticles, false);
}

void Component_KeyIndicator::ShowInfoPopup() {
    Board::ShowNoteAt("Kivo/InWorld/WorldUI_KeyObject_Popup", Object()->Position().XY());
}

void Component_KeyObject::OnAwake() {
    constexpr Color shadow{0, 0, 0, 0.5f};
    constexpr float indicatorGap = 0.15f;
    constexpr float indicatorDepth = -2;
    if (!drawnObject)
        drawnObject = GetComponent<DrawnObject>();
    // Runs before the indicator and the keyhole are created, so neither of them takes the shadow
    // tint.
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>())
        sprite->SetColor(shadow);
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>())
        DestroyImmediate(collider);

    // The group is read here once to choose the prefab, so fogGroupId has to be set before this
    // runs.
    const bool isPink = CloudDungeon::IsPinkCloudDungeonFogId(fogGroupId);
    const Ref<DrawnObject> indicator = DrawnObject::Create(isPink ? PrefabDB::kPrefabName_CloudDungeon_Key_Pink
                                                                  : PrefabDB::kPrefabName_CloudDungeon_Key);
    // The root goes 0.15 above the top edge of the object's bounds: a top at 3.0 puts it at 3.15.
    indicator->SetRootPosition(drawnObject->X(), Globals::GetTotalBounds(Object()).Max().y + indicatorGap,
                               drawnObject->Z() + indicatorDepth);
    keyIndicator = indicator->GetComponent<Component_KeyIndicator>();
    SpriteRenderer::Create("Keyhole", drawnObject->Root(), "Keyhole", "Ground Overlay");
}

void Component_KeyObject::OnDestroy() {
    // The indicator does not go by itself when the key object is destroyed in play, so it is
    // removed here. During a scene change or shutdown it is left alone.
    if (keyIndicator && !PlayState::IsChangingScenes && !PlayState::IsShuttingDown)
        keyIndicator->GetComponent<DrawnObject>()->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
}

void Component_KeyObject::PayUnlockKeyObject(int) {
    // If the unlock throws, the analytics event is skipped and the error goes to the log instead
    // of the caller.
    try {
        CloudDungeon::UnlockCloudDungeon(fogGroupId);
        ZoAnalyticsHelper::game_analysis_action("event_unlockcloud");
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("PayUnlockKeyObject error!", e);
    }
}

void Component_KeyObject::MakeDead() {
    keyIndicator->MakeDead();
}

void Component_KeyObject::MakeAlive() {
    keyIndicator->MakeAlive();
}

void Component_KeyObject::ValidUnlockPending() {
    // Does nothing until OnAwake has set the indicator.
    if (keyIndicator)
        keyIndicator->ValidUnlockPending();
}

void Component_KeyObject::ValidUnlockPending_Ended() {
    if (keyIndicator)
        keyIndicator->ValidUnlockPending_Ended();
}
