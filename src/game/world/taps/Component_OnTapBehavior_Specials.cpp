/*
 * Carries out the taps on fog, keys, nests, mystery eggs and other special objects, mostly by
 * passing them to the system that owns the object. The longest path is the water drop's: the tap
 * starts a routine that shrinks the object along a curve to the season island, then adds its score
 * and destroys it. The handle in seasonIsland marks a flight under way and lets a new tap replace
 * it.
 */
#include "game/world/taps/Component_OnTapBehavior.h"

#include "game/core/data/ObjectEnums.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/Flasher.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Cell.h"
#include "game/world/components/ObjectParts.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/CloudDungeon.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/globals/Globals.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/CustomCalls.h"

void Component_OnTapBehavior::CustomCall_NeighborHealerActivate() {
    CustomCalls::NeighborHealerActivate_Tapped(m_owner);
}

void Component_OnTapBehavior::CustomCall_FogAreaTapped() {
    // The checks run from the most general to the fallback: a lesson can hold the tap back, then a
    // marker can take it, and only then does the fog react. A hook that was not set is skipped.
    if (FogTapWaits && FogTapWaits())
        return;
    if (FogTapTakenByItsMarker && FogTapTakenByItsMarker(*this))
        return;
    // Fog without an area component is treated as the season island's.
    if (const Ref<Component_FogArea> area = Component_FogArea::Of(m_owner))
        area->Tapped();
    else
        SeasonIslandSystem::Instance()->TapFog(m_owner);
}

void Component_OnTapBehavior::CustomCall_FogAreaTapped_CloudDungeon() {
    // The tap opens nothing; it asks for a tip about the key. The area's fog group leads to its
    // keyhole cell, and the cell to the key's prefab name. If a link is missing no tip is asked
    // for, but the selection is still cleared.
    if (const Ref<Component_FogArea> area = Component_FogArea::Of(m_owner)) {
        const Ref<Cell> keyhole = CloudDungeon::FindKeyholeCellForFogId(area->m_fogGroup);
        if (keyhole && keyhole->KeyObjectDefinition)
            OnCloudKeyTipAsked.Raise(keyhole->KeyObjectDefinition->PrefabName);
    }
    MasterObjectMover::Instance()->DeselectActiveObject();
}

void Component_OnTapBehavior::CustomCall_KeyTapped_CloudDungeon() {
    GetComponent<Component_KeyIndicator>()->ShowInfoPopup();
}

void Component_OnTapBehavior::CustomCall_EggNestTapped() {
    // The nest is told how many taps remain. The flash below plays even when there is no nest
    // component.
    if (const Ref<Component_Nest> nest = GetComponent<Component_Nest>())
        nest->Tapped(m_owner->m_tapsLeft);
    Flasher::FlashWhite(m_owner);
}

void Component_OnTapBehavior::CustomCall_ScorePuzzle_Generator() {
    Log::Error("Competition events are deprecated!");
}

void Component_OnTapBehavior::CustomCall_TapTemporaryObject() {
    UIManager::Show(ModalGeneric1ButtonDefinition::Create()
                        ->SetTexts(ScriptLocalization::Get("Dialogs/Missing_Art_Title"),
                                   ScriptLocalization::Get("Dialogs/Missing_Art_Offline_Desc"))
                        ->SetConfirmLabel(ScriptLocalization::Get("Script/Button_Okay"))
                        ->SetFocalObject(m_owner->Definition));
}

void Component_OnTapBehavior::CustomCall_MysteryEggTapped() {
    constexpr float kTransitionSeconds = 1;
    constexpr float kCloseUpSeconds = 1.5f;
    Tween::ShakeCamera_VerticalImpact();
    AudioManager::Play(AudioManager::SFX_LevelComplete_5);
    // The egg lies under the finger that tapped it, and the view stays where the player holds it.
    DrawnObject::OnMomentFramed.Raise(kTransitionSeconds, kCloseUpSeconds);
    // The fireworks start when the one-second move to the egg is over, within the close-up. The
    // callback captures nothing, so it does not depend on the egg still being there.
    Globals::WaitThenDo(kTransitionSeconds, [] { Globals::PlayFireworks(2); });
    Tween::ShakeCamera_VerticalImpact();
}

void Component_OnTapBehavior::CustomCall_ShakeCamera() {
    Tween::ShakeCamera();
}

void Component_OnTapBehavior::CustomCall_WaterIconTapped() {
    // A second tap during the flight stops the first routine, so that just one is left to reach
    // the arrival and score.
    if (seasonIsland)
        seasonIsland->Stop();
    seasonIsland = StartRoutine(FlyToSeasonIsland());
    SeasonIslandSystem::Instance()->CameraFollowIsland();
}

Routine Component_OnTapBehavior::FlyToSeasonIsland() {
    constexpr float kUnitsPerSecond = 10;
    const Vec2 start = m_owner->Position2D();
    // The island's place is read once, at the start; the curve does not follow it if it moves
    // later.
    const Vec2 end = SeasonIslandSystem::Instance()->GetCurrentUIWorldPos().XY();
    // The curve bends through a point one unit left of the midpoint. From (0, 0) to (6, 8) the
    // bend is (2, 4), and the distance of 10 takes one second.
    const Vec2 bend = (start + end) / 2 + Vec2(-1, 0);
    const float seconds = Vec2::Distance(start, end) / kUnitsPerSecond;
    // Not awaited, so the shrinking runs beside the flight. Both last equally long, and the easing
    // keeps the drop close to full size until late in the flight.
    Tweens::ScaleTo(Object(), 0, seconds).SetEase(Ease::InQuart);
    co_await Tweens::Value(Object(), 0, 1, seconds, [drop = m_owner, start, bend, end](float t) {
        drop->SetRootPosition(UIGlobal::Bezier(start, bend, end, t));
    });
    ArriveAtSeasonIsland();
}

void Component_OnTapBehavior::ArriveAtSeasonIsland() {
    // The routine is at its end here, so the handle is cleared before anything else; a later tap
    // must not try to stop a finished flight.
    seasonIsland.reset();
    if (!m_owner)
        return;
    // The score comes from the definition of the prefab that the water came from. An unknown name
    // adds no score, but the drop is destroyed all the same.
    if (Shared<MatchObjectDefinition> origin;
        MatchObjectDefinition::TryGetValue(m_owner->seasonIslandWaterOriginPrefab, origin))
        SeasonIslandSystem::Instance()->TryAddSeasonGoalScore(origin->CreationScore);
    m_owner->DestroyDrawnObject(DeathReasonID::SeasonIsland);
}
