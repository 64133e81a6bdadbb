/*
 * Plays drift, turn and other small motions on idle objects after a rest. Component_BaseAnimTween
 * moves a PosedObject and starts again whenever it finds the object at rest in its original pose;
 * Component_GameObjBaseAnimTween needs no such owner and remembers its start in a flag. In both,
 * Update counts the rest down and calls StartAnim, while StopAnim stops the tweens by name and
 * sets a new rest. Motion therefore resumes by itself after StopAnim, unless DisableAnim has
 * cleared m_enabled.
 */
#include "game/presentation/animation/IdleMotion.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/scene/UberBounds.h"
#include "game/presentation/animation/PosedObject.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/text/GuiManager.h"

namespace {
constexpr const char* kIdleMove = "BaseAnimTweenMove";
constexpr const char* kIdleTurn = "BaseAnimTweenRotate";
constexpr const char* kIdleJitter = "BaseJitter";
constexpr const char* kPlainIdle = "BaseAnimTween";
constexpr float kDefaultRestSeconds = 3;
// The root scale at which a drift that follows it has its nominal size.
constexpr float kNominalRootScale = 540;
} // namespace

// The area swept between the origin and the drift's far end, whichever way it points: with
// origin.x 100 and m_TweenPosX -20, x runs from 80 to 100.
UberBounds IdleMotion::DriftBounds(Vec2 origin) const {
    return {origin.x + std::min(0.f, m_TweenPosX), origin.x + std::max(0.f, m_TweenPosX),
            origin.y + std::min(0.f, m_TweenPosY), origin.y + std::max(0.f, m_TweenPosY)};
}

void IdleMotion::DisableAnim() {
    // The exchange makes repeated calls harmless: only the one that clears the flag stops the
    // tweens.
    if (std::exchange(m_enabled, false))
        StopAnim();
}

void Component_BaseAnimTween::OnStart() {
    Setup();
}

// Finds the owner once; later calls only report whether it was found. The methods that need
// m_owner call this first, so they also work before OnStart.
bool Component_BaseAnimTween::Setup() {
    if (std::exchange(m_setupComplete, true))
        return static_cast<bool>(m_owner);
    m_owner = GetComponent<PosedObject>();
    if (!m_owner) {
        const auto parent = Object()->Parent();
        GuiManager::ErrorMessage("Tried to add a Component_BaseAnimTween to a non-DrawnObject: " + ObjectName() +
                                 (parent ? "[Parent: " + parent->Name() + "]" : ""));
        Destroy(Ref<Component>(this));
        return false;
    }
    ResetRest();
    return true;
}

void Component_BaseAnimTween::ResetRest() {
    m_restLeft = m_randomAnimDelayMax > 0 ? GlobalValues::DecorRandom(m_randomAnimDelayMax) : kDefaultRestSeconds;
}

bool Component_BaseAnimTween::IsAnimated() {
    // Jitter counts as animation even between shakes, and so does a displaced pose with no tween,
    // so a new start waits until the object is back in place.
    return m_jitterReady || Tweened() || !m_owner->AtOriginalLocalTransform();
}

// Whether a tween runs on the object or on the part that its drift and jitter move. The motions ask in every frame,
// and tweens are seldom made or stopped: the answer holds while Tweens::Changes() stands, and a tween found on the part
// while the part lives (one on the object lives with it).
bool Component_BaseAnimTween::Tweened() {
    const Ref<SceneObject> part = m_owner->LocalPositionAnimTarget();
    if (m_askedAt == Tweens::Changes() && m_askedPart == part && (!m_partTweened || part))
        return m_tweened;
    m_askedAt = Tweens::Changes();
    m_askedPart = part;
    // Stays false when the object's own tween settles the answer, since the cached result then
    // doesn't depend on the part being alive.
    m_partTweened = false;
    m_tweened = Tweens::Count(Object()) > 0;
    if (!m_tweened)
        m_tweened = m_partTweened = Tweens::Count(part) > 0;
    return m_tweened;
}

void Component_BaseAnimTween::Update() {
    if (!m_enabled || !m_owner)
        return;
    if (IsAnimated()) {
        // The count must be of consecutive still frames, so any animated frame starts it again.
        // The rest, by contrast, merely pauses while something moves.
        m_numFramesWithNoAnim = 0;
        StepJitter();
    } else if (m_restLeft > 0) {
        m_restLeft -= Time::Delta();
    } else if (++m_numFramesWithNoAnim >= k_replayAnimFrameTimeout) {
        StartAnim();
    }
}

void Component_BaseAnimTween::StepJitter() {
    if (!m_jitterReady || (m_jitterLeft -= Time::Delta()) > 0)
        return;
    Tween::ShakePosition(m_owner->LocalPositionAnimTarget(), kIdleJitter, m_jitterAmount.x, m_jitterAmount.y);
    m_jitterLeft = GlobalValues::DecorRandom(m_jitterDelayRange.x, m_jitterDelayRange.y);
}

void Component_BaseAnimTween::StartAnim() {
    if (!Setup())
        return;
    if (Drifts()) {
        const bool followsRoot = m_pullOverallMovementScaleFactorFromRoot;
        // A root scale of 1080 gives a factor of 2, so a drift of 10 covers 20. Following the root
        // also doubles the drift's time, whatever the scale.
        const float factor = followsRoot ? m_owner->Root()->LocalScale().x / kNominalRootScale : 1;
        Tween::MoveTo(Object(), kIdleMove, true, m_animTimePos * (followsRoot ? 2 : 1), factor * m_TweenPosX,
                      factor * m_TweenPosY, LoopType::PingPong, m_PosEase);
    }
    if (m_TweenRot != 0)
        Tween::RotateTo(m_owner, kIdleTurn, m_animTimeRot, m_TweenRot, m_RotLoop, TurnEase());
    m_jitterReady = m_jitterAmount != Vec2();
    if (m_jitterReady)
        m_jitterLeft = GlobalValues::DecorRandom(m_jitterDelayRange.x, m_jitterDelayRange.y);
    ResetRest();
    m_startAnim = true;
}

void Component_BaseAnimTween::StopAnim() {
    if (!Setup())
        return;
    Tweens::StopNamed(Object(), kIdleMove);
    Tweens::StopNamed(Object(), kIdleTurn);
    Tweens::StopNamed(m_owner->LocalPositionAnimTarget(), kIdleJitter);
    // Left set, this would keep IsAnimated true, and Update would go on shaking the part and never
    // reach StartAnim.
    m_jitterReady = false;
    ResetRest();
}

std::optional<UberBounds> Component_BaseAnimTween::GetMovementBounds() {
    if (!Setup())
        return std::nullopt;
    return DriftBounds(m_owner->OriginalPosition().XY());
}

void Component_GameObjBaseAnimTween::OnEnable() {
    StopAnim();
}

void Component_GameObjBaseAnimTween::OnStart() {
    ResetRest();
}

void Component_GameObjBaseAnimTween::ResetRest() {
    // Without a random maximum there is no rest here, so the motion starts on the first enabled
    // update.
    m_restLeft = m_randomAnimDelayMax > 0 ? GlobalValues::DecorRandom(m_randomAnimDelayMax) : 0;
}

void Component_GameObjBaseAnimTween::Update() {
    if (!m_enabled)
        return;
    if (m_restLeft > 0)
        m_restLeft -= Time::Delta();
    else if (!m_animationPlaying)
        StartAnim();
}

void Component_GameObjBaseAnimTween::StartAnim() {
    m_animationPlaying = true;
    // The scale is the object's own, not its root's, and is used as it is: at scale 2 a drift of
    // 10 covers 20. The turn and the scaling don't use it.
    const float factor = m_pullOverallMovementScaleFactorFromRoot ? Object()->LocalScale().x : 1;
    if (Drifts())
        Tween::MoveBy(Object(), kPlainIdle, m_animTimePos, factor * m_TweenPosX, factor * m_TweenPosY,
                      LoopType::PingPong, m_PosEase);
    if (m_TweenRot != 0)
        Tween::RotateBy(Object(), kPlainIdle, m_animTimeRot, m_TweenRot, m_RotLoop, TurnEase());
    if (m_TweenScale != 0)
        Tween::ScaleBy(Object(), kPlainIdle, m_animTimeScale, m_TweenScale, LoopType::PingPong, Ease::InOutQuad);
    ResetRest();
}

void Component_GameObjBaseAnimTween::StopAnim() {
    m_animationPlaying = false;
    // Drift, turn and scaling were all started under this one name, so no other needs stopping.
    Tweens::StopNamed(Object(), kPlainIdle);
    ResetRest();
}

UberBounds Component_GameObjBaseAnimTween::GetMovementBounds() const {
    return DriftBounds(Object()->LocalPosition().XY());
}
