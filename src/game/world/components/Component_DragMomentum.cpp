/*
 * Keeps the latest drag steps of an object and, on release, moves it on by their average. Update
 * shrinks that step each frame until it is tiny or Displace meets the edge of the board's wide
 * bounds.
 */
#include "game/world/components/Component_DragMomentum.h"

#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

void Component_DragMomentum::OnStart() {
    m_drawnObject = GetComponent<DrawnObject>();
    if (m_drawnObject)
        return;
    GuiManager::ErrorMessage(
        "Component_DragMomentum must be added to an object that has a DrawnObject component. Can't find one on " +
        ObjectName());
    Destroy(Ref<Component>(this));
}

void Component_DragMomentum::RecordDrag(Vec2 dragDelta) {
    // Taking hold of a gliding object ends its glide.
    SetMomentumActive(false);
    m_dragDisplacementHistory.push_back(dragDelta);
    if (m_dragDisplacementHistory.size() > k_dragDisplacementHistorySize)
        m_dragDisplacementHistory.erase(m_dragDisplacementHistory.begin());
}

void Component_DragMomentum::DragReleased() {
    SetMomentumActive(true);
    m_residualDragTime.Reset();
    m_residualVelocity = {};
    // Steps of 0.3, 0.6 and 0 give 0.3 a frame. With no history the loop does not run, so nothing
    // is divided by zero.
    for (const Vec2 delta : m_dragDisplacementHistory)
        m_residualVelocity += delta / Lists::Count(m_dragDisplacementHistory);
}

void Component_DragMomentum::SetMomentumActive(bool active) {
    _momentumActive = active;
    // With the optimisation off the component stays enabled, and the flag alone stops Update.
    if (VorivTumlinsAppConfig::UPDATE_OPTIMISATION_ENABLED())
        SetEnabled(active);
}

void Component_DragMomentum::Update() {
    if (!_momentumActive || !m_drawnObject)
        return;
    // The shrinking compounds: the factor 0.9 alone brings 0.3 under the tolerance within 46
    // frames, and the timer's falling share hastens it.
    m_residualVelocity *= m_residualDragTime.PercentLeft() * k_residualVelocityDieoff;
    Displace(m_residualVelocity);
    m_residualDragTime.Update(Time::Delta(), true);
    if (m_residualVelocity.Magnitude() <= k_residualVelocityMagnitudeTolerance)
        SetMomentumActive(false);
}

void Component_DragMomentum::Displace(Vec2 step) {
    const Vec2 position = m_drawnObject->Position2D() + step;
    if (m_drawnObject->Definition->CanDropFarOutOfBounds ||
        Board::Instance()->InWideBounds_WorldSpace(position.x, position.y))
        return m_drawnObject->SetRootPosition(position);
    // The refused step is not applied, so the object rests at its last allowed place.
    SetMomentumActive(false);
    m_dragDisplacementHistory.clear();
}
