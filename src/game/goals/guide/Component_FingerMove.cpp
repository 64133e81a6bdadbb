/*
 * Slides a hand between two points in a loop, with a trail behind it. SetMoveTwoTarget stores both
 * ends and starts the first slide; Update then moves the hand, rests it at the end and begins the
 * next round. Until that call Update does nothing. The call also clears AimStartTarget, so a start
 * object has to be set after it.
 */
#include "game/goals/guide/Component_FingerMove.h"

#include "game/goals/guide/GuideBoard.h"
#include "game/world/board/Cell.h"

namespace {
// The hand's anchor is its finger tip, so it needs only a slight shift to leave the piece visible.
constexpr Vec3 kFingerShift{0.1f, 0.05f, 0};
constexpr float kFingerRestSeconds = 1;
constexpr int kFingerOrder = 20;
} // namespace

REGISTER_TEMPLATE(Component_FingerMove::kTemplateKey, Component_FingerMove::Build);

Ref<TrailEffect> TrailEffect::BuildFinger(Ref<SceneObject> finger) {
    SpriteRenderer::Create("Hand", finger, "Hand", "Screen UI", kFingerOrder);
    const auto effect = SceneObject::Create("Trail", finger)->AddComponent<TrailEffect>();
    effect->m_CollectTrail = effect->Object()->AddComponent<TrailRenderer>();
    effect->m_CollectTrail->SetSortingLayer("Screen UI");
    effect->m_CollectTrail->sortingOrder = kFingerOrder - 1;
    effect->m_CollectTrail->SetColor(Color(1, 1, 0.8f, 0.7f));
    return effect;
}

void TrailEffect::SetEffectActive(bool active) {
    m_CollectTrail->SetEnabled(active);
    // Cleared on switching on as well as off, so a new slide shows nothing of the last one.
    ClearTrail();
}

void TrailEffect::ClearTrail() {
    m_CollectTrail->Clear();
}

void Component_FingerMove::Build(Ref<SceneObject> root) {
    root->AddComponent<Component_FingerMove>()->trailControl = TrailEffect::BuildFinger(root);
}

void Component_FingerMove::SetMoveTwoTarget(Vec3 start, Vec3 end) {
    fingerMoveTwoPoint = true;
    MoveStartPosition = start + kFingerShift;
    MoveEndPosition = end + kFingerShift;
    PlayTimes = 0;
    AimStartTarget = nullptr;
    BeginSlide();
}

void Component_FingerMove::BeginSlide() {
    // A start object that still has an anchor cell gives the slide a fresh start each round;
    // otherwise the last start is kept.
    if (const Ref<Cell> cell = GuideBoard::AnchorOf(AimStartTarget))
        MoveStartPosition = GuideBoard::PositionOf(cell) + kFingerShift;
    Object()->SetPosition(MoveStartPosition);
    FingerTimer.Set(moveTime);
    WaiterTimer.Set(kFingerRestSeconds);
    // Comes after the jump back to the start, because the clearing it does must also wipe out that
    // jump.
    trailControl->SetEffectActive(true);
}

void Component_FingerMove::Update() {
    if (!fingerMoveTwoPoint)
        return;
    FingerTimer.Update(Time::Delta());
    const float done = std::min(FingerTimer.PercentElapsed(), 1.f);
    Object()->SetPosition(MoveStartPosition + (MoveEndPosition - MoveStartPosition) * done);
    if (FingerTimer.Going())
        return;
    trailControl->SetEffectActive(false);
    // The rest timer runs only once the slide is over, so with the default moveTime a round takes
    // about 1 + 1 = 2 seconds. PlayTimes grows after the rest.
    if (WaiterTimer.IsUpdateDone(Time::Delta())) {
        ++PlayTimes;
        BeginSlide();
    }
}

void Component_FingerMove::OnDisable() {
    if (trailControl)
        trailControl->SetEffectActive(false);
}
