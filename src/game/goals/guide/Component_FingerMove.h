#pragma once

#include "game/core/time/Timer.h"

class DrawnObject;

// The trail behind a moving finger.
class TrailEffect : public Component {
public:
    // Gives the object a hand that points at its origin, and a trail.
    static Ref<TrailEffect> BuildFinger(Ref<SceneObject> finger);

    void SetEffectActive(bool active);
    void ClearTrail();

private:
    Ref<TrailRenderer> m_CollectTrail;
};

// A finger that slides from one cell to another, again and again, to show a drag.
class Component_FingerMove : public Component {
public:
    static constexpr char kTemplateKey[] = "finger";

    static void Build(Ref<SceneObject> root);

    void SetMoveTwoTarget(Vec3 start, Vec3 end);
    void SetStartTarget(Ref<DrawnObject> target) { AimStartTarget = target; }
    bool TimesEnd() const { return !AimStartTarget && PlayTimes > 2; }

    void Update() override;
    void OnDisable() override;

    float moveTime = 1;
    int PlayTimes = 0;
    Ref<DrawnObject> AimStartTarget; // each slide starts where this object stands

private:
    void BeginSlide();

    Timer FingerTimer;
    Timer WaiterTimer;
    Vec3 MoveStartPosition;
    Vec3 MoveEndPosition;
    bool fingerMoveTwoPoint = false;
    Ref<TrailEffect> trailControl;
};
