#pragma once

#include "game/core/time/Timer.h"

class DrawnObject;

// Lets an off-grid object glide on for a moment after it is flung.
class Component_DragMomentum : public Component {
public:
    static constexpr float k_residualVelocityDieoff = 0.9f;
    static constexpr size_t k_dragDisplacementHistorySize = 3;
    static constexpr float k_residualVelocityMagnitudeTolerance = 0.0025f;

    void OnStart() override;
    void Update() override;

    void RecordDrag(Vec2 dragDelta);
    void DragReleased();
    bool MomentumActive() const { return _momentumActive; }
    void SetMomentumActive(bool active);

private:
    void Displace(Vec2 step);

    Timer m_residualDragTime{2.0f};
    std::vector<Vec2> m_dragDisplacementHistory;
    Vec2 m_residualVelocity; // in world units a frame
    Ref<DrawnObject> m_drawnObject;
    bool _momentumActive = false;
};
