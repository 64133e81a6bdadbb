#pragma once

#include "game/core/scene/UberBounds.h"

class PosedObject;

// The settings of an idle motion: a drift to an offset and back, a turn and a scale pulse. Times are for one leg.
class IdleMotion : public Component {
public:
    // The rest before the motion starts is random up to this many seconds.
    float m_randomAnimDelayMax = 0;
    float m_animTimePos = 1;
    float m_TweenPosX = 0;
    float m_TweenPosY = 0;
    Ease m_PosEase = Ease::InOutQuad;
    float m_animTimeRot = 1;
    float m_TweenRot = 0;
    LoopType m_RotLoop = LoopType::PingPong;
    Ease m_RotEase = Ease::InOutQuad;
    float m_animTimeScale = 1;
    float m_TweenScale = 0;
    bool m_pullOverallMovementScaleFactorFromRoot = false;

    virtual void StopAnim() = 0;
    void EnableAnim() { m_enabled = true; }
    // Stops the motion once, when it was enabled.
    void DisableAnim();

protected:
    bool Drifts() const { return m_TweenPosX != 0 || m_TweenPosY != 0; }
    Ease TurnEase() const { return m_RotLoop == LoopType::Loop ? Ease::Linear : m_RotEase; }
    UberBounds DriftBounds(Vec2 origin) const;

    bool m_enabled = true;
    float m_restLeft = 0;
};

// Gives a world object its idle motion and an occasional jitter, and holds back while anything else animates it.
// `m_TweenRot` is in 360ths of a degree here, and the scale pulse is not used.
class Component_BaseAnimTween : public IdleMotion {
public:
    void OnStart() override;
    void Update() override;

    void StartAnim();
    void StopAnim() override;
    bool IsStartAnim() const { return m_startAnim; }
    std::optional<UberBounds> GetMovementBounds();

    Vec2 m_jitterAmount;
    // The least and the most seconds between two jitters.
    Vec2 m_jitterDelayRange;

private:
    static constexpr int k_replayAnimFrameTimeout = 5;

    bool Setup();
    bool IsAnimated();
    bool Tweened();
    void ResetRest();
    void StepJitter();

    Ref<PosedObject> m_owner;
    // The last answer of Tweened(), with Tweens::Changes() and the part then, and whether the tween was the part's.
    uint64_t m_askedAt = std::numeric_limits<uint64_t>::max();
    Ref<SceneObject> m_askedPart;
    bool m_tweened = false;
    bool m_partTweened = false;
    float m_jitterLeft = 0;
    bool m_jitterReady = false;
    bool m_startAnim = false;
    bool m_setupComplete = false;
    int m_numFramesWithNoAnim = 0;
};

// Gives a plain scene object an idle motion. `m_TweenRot` is in degrees and `m_TweenScale` a multiplier.
class Component_GameObjBaseAnimTween : public IdleMotion {
public:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    void StartAnim();
    void StopAnim() override;
    bool IsStartAnim() const { return m_animationPlaying; }
    UberBounds GetMovementBounds() const;

private:
    void ResetRest();

    bool m_animationPlaying = false;
};
