#pragma once

#include "game/core/time/Timer.h"

class DrawnObject;
class OutsideHoleCollider;
class TrailEffect;

// Darkens the world except for one or two holes, swallows touches outside the hole, and shows a hand that says what
// to do in it.
class Component_FingelGuide : public Component {
public:
    using Hole = std::vector<Vec2>; // four world points; any other count is ignored

    static constexpr char kTemplateKey[] = "yinying";
    static constexpr Vec3 kGuidePosition{5.4542503f, 25.426651f, 0};

    static void Build(Ref<SceneObject> root);
    static bool IsPointInPolygon(float x, float y, const std::vector<Vec2>& points);

    void StartPlay(int step, int subStep, const Hole& hole, Ref<DrawnObject> pointAt);
    void StartPlay(int step, int subStep, const Hole& hole, Vec3 point, float handSize);
    void StartPlay(int step, int subStep, const Hole& hole1, const Hole& hole2, Vec3 point, float handSize);
    void StartPlay(int step, int subStep, const Hole& hole, const std::vector<Ref<DrawnObject>>& targets,
                   bool digHoleMask, const std::string& handPosPanelName);
    bool TimeEnd() const;
    Ref<HoleMask> Shade() const { return m_shade; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string TutorDataName; // the tutorial and step that own this play
    int TutorDataIndex = -1;

private:
    static Routine AdvanceWhenGone(Ref<Component> thing, Action<> advance);

    void BeginPlay(int step, int subStep, const Hole& hole, bool blocksTouches);
    void SetHole(const Hole& hole);
    void PointAtFog();
    void PointFor(const std::string& tutorialName);
    Vec3 AboveTarget() const;
    void ShowCaption(const std::string& tutorialName);
    void ShowStepCaption(const std::string& term);
    void PlaceCaption();
    void KeepDoubleTapCaptionReadable();
    void StartSlide(Vec2 from, Vec2 to);
    Routine MoveFingel(Vec2 from, Vec2 to);
    void OnPressed();
    bool OwnsCurrentStep() const;

    Ref<HoleMask> m_shade;
    Ref<OutsideHoleCollider> gameColliderMask;
    Ref<SceneObject> fingel;
    Ref<TrailEffect> trailControl;
    Ref<SceneObject> doubleTapArrow;
    Ref<SceneObject> handTapArrow;
    Ref<SceneObject> handArrow;
    Ref<WorldText> m_caption; // what the step waits for
    Ref<WorldText> m_doubleTapCaption;
    Hole polys;
    Timer blackHideTimer{60.0f};
    RoutineHandle m_slide;
    int playStep = 0;
    int playSubStep = 0;
    Ref<DrawnObject> target;
    bool HaveTarget = false;
};
