/*
 * Moves the recorded icons together by one shared fraction, 0 at home and 1 fully out. OnStart
 * schedules the recording of home positions; BeginMove sets up a timed move, and Update works out
 * the fraction and places the icons.
 */
#include "game/goals/guide/Component_MainIconMove.h"

namespace {
constexpr float kIconRecordDelaySeconds = 1.5f;
constexpr float kIconMoveSeconds = 1;
constexpr float kIconTravel = 540;
} // namespace

void Component_MainIconMove::OnStart() {
    After(kIconRecordDelaySeconds, [this] { RecordPositions(); });
}

void Component_MainIconMove::RecordPositions() {
    const auto record = [this](const std::vector<Ref<SceneObject>>& group, Vec3 direction) {
        for (const Ref<SceneObject>& icon : group)
            m_icons.push_back({icon, icon->LocalPosition(), direction});
    };
    record(TopButtons, {0, 1, 0});
    record(LeftButtons, {-1, 0, 0});
    record(BottomButtons, {0, -1, 0});
    record(RightButtons, {1, 0, 0});
    m_initialize = true;
}

void Component_MainIconMove::BeginMove(float to) {
    moveTimer = Timer(kIconMoveSeconds);
    // Starting from the current fraction lets a move be reversed halfway without a jump. The way
    // back still takes the full time, however short it is.
    moveStartVect = moveCurrentVect;
    m_moveEndVect = to;
}

void Component_MainIconMove::Update() {
    // A move asked for before the positions are recorded waits here with its timer untouched, then
    // plays in full.
    if (!m_initialize || !moveTimer)
        return;
    moveTimer->Update(Time::Delta(), true);
    PlaceIcons(std::lerp(moveStartVect, m_moveEndVect, moveTimer->PercentElapsed()));
    if (moveTimer->Done())
        moveTimer.reset();
}

void Component_MainIconMove::OnEndMoveAction() {
    moveTimer.reset();
    PlaceIcons(0);
}

void Component_MainIconMove::PlaceIcons(float outFraction) {
    moveCurrentVect = outFraction;
    // At a fraction of 0.5 a left icon stands 540 * 0.5 = 270 to the left of its home. Counting
    // from home, not from the last place, keeps errors from adding up.
    for (const Icon& icon : m_icons)
        if (icon.object)
            icon.object->SetLocalPosition(icon.home + icon.direction * (kIconTravel * outFraction));
}
