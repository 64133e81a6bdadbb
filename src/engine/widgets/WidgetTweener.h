#pragma once

#include "engine/animation/Tweens.h"
#include "engine/scene/Component.h"

// An animation between two fixed states that stays on its object and can be played either way.
// It plays forward while it is enabled, and disables itself at the end.
class WidgetTweener : public Component {
public:
    enum class Property { Position, Scale, Rotation, Alpha, Color };

    Property property = Property::Alpha;
    // Rotation and Alpha use x.
    Vec3 from;
    Vec3 to;
    ::Color fromColor;
    ::Color toColor;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::None;
    Event<> onFinished;

    void PlayForward();
    void PlayReverse();
    // Goes to the state that the present direction starts from.
    void ResetToBeginning();

    void Update() override;

private:
    void Apply();

    float m_progress = 0;
    float m_direction = 1;
    float m_waited = 0;
};
