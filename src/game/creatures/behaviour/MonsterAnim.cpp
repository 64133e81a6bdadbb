/*
 * Plays and stops the looping harvest and build motions and the shrink of a creature that enters a
 * home. Each tween is started under a fixed name, and the matching Stop method uses that name to
 * end it before it restores the rotation, position or scale.
 */
#include "game/creatures/behaviour/MonsterAnim.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"

namespace {

constexpr const char* k_harvestAnimName = "Harvest_MonsterAnim";
constexpr float k_strokeSeconds = 0.35f;
constexpr float k_harvestRockDegrees = 45;
constexpr float k_homePunch = 0.1f;

} // namespace

void MonsterAnim::PlayHarvest(Ref<Monster> monster) {
    // The rock is relative, so a tilt left from an earlier stroke would otherwise be carried into
    // the new one.
    monster->Object()->SetLocalRotation(0);
    Tween::RotateByWithCallback(monster, k_harvestAnimName, k_strokeSeconds, k_harvestRockDegrees, LoopType::PingPong);
}

void MonsterAnim::StopHarvest(Ref<Monster> monster) {
    Tweens::StopNamed(monster->Object(), k_harvestAnimName);
    Tween::EaseBackToOriginalRotation(monster);
}

void MonsterAnim::PlayBuild(Ref<Monster> monster) {
    const float reach = monster->FlipController ? 0.5f : 0.75f;
    const float sideways = Globals::DecorRandom(-reach, reach);
    // Stays off until StopBuild turns it on again, so each PlayBuild needs its StopBuild.
    monster->DisableFlipController();
    const Ref<SceneObject> anchor = monster->LocalPositionAnimTarget();
    Tweens::MoveBy(anchor, {sideways, Globals::DecorRandom(0.5f, 0.7f)}, k_strokeSeconds)
        .SetLoops(LoopType::PingPong)
        .SetName(k_BuildMonsterAnimName);
    // Runs on the same anchor under the same name as the hop, so one StopNamed call covers both.
    // The equal interval puts the callback at the end of each 0.35 second stroke.
    Tweens::Sequence(anchor)
        .AppendInterval(k_strokeSeconds)
        .AppendCallback(Bind(monster, [monster] { monster->TweenBuildOnUpdateCallback(k_BuildMonsterAnimName); }))
        .SetLoops(LoopType::Loop)
        .SetName(k_BuildMonsterAnimName);
}

void MonsterAnim::StopBuild(Ref<Monster> monster) {
    Tweens::StopNamed(monster->LocalPositionAnimTarget(), k_BuildMonsterAnimName);
    Tween::EaseBackToOriginalPosition(monster);
    monster->EnableFlipController();
}

void MonsterAnim::PlayGoInside(Ref<Monster> monster, Ref<Component_MonsterHome> home) {
    if (!home) {
        GuiManager::ErrorMessage("PlayGoInside(home) was passed a null home.");
        return;
    }
    // One number stands for both axes: a resting scale of 1.2 by 0.8 averages 1.0, and the tween
    // is given 0.5.
    const float restingScale = (monster->m_restingScale.x + monster->m_restingScale.y) / 2;
    Tween::ScaleTo(monster, k_goInsideAnimName, k_PlayGoInside_AnimTime, 0, restingScale / 2);
    Tween::PunchScale(home->m_drawnObject, "Go Inside Home - Home Punch", k_homePunch, true);
}

void MonsterAnim::StopGoInside(Ref<Monster> monster) {
    Tweens::StopNamed(monster->Object(), k_goInsideAnimName);
    // Stopping the tween alone would leave the creature at whatever size it had reached.
    monster->RestoreLocalScale();
}
