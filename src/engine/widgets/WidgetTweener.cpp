/*
 * Steps a progress between 0 and 1 by unscaled time and writes the eased result to one property of
 * the object. The play calls set only the direction and enable the component, so a tween turned
 * round midway goes on from where it stands.
 */
#include "engine/widgets/WidgetTweener.h"

#include "engine/app/Time.h"
#include "engine/render/Graphic.h"

void WidgetTweener::PlayForward() {
    m_direction = 1;
    SetEnabled(true);
}

void WidgetTweener::PlayReverse() {
    m_direction = -1;
    SetEnabled(true);
}

void WidgetTweener::ResetToBeginning() {
    m_progress = m_direction > 0 ? 0 : 1;
    m_waited = 0;
    Apply();
}

void WidgetTweener::Update() {
    m_waited += Time::UnscaledDelta();
    if (m_waited < delay)
        return;
    // With a duration of 2, a frame of 0.5 moves the progress by 0.25; a duration of 0 crosses the
    // whole range in one step.
    m_progress += m_direction * (duration > 0 ? Time::UnscaledDelta() / duration : 1);
    const bool atEnd = m_direction > 0 ? m_progress >= 1 : m_progress <= 0;
    m_progress = atEnd && loop == LoopType::Loop ? Math::Repeat(m_progress, 1) : Math::Clamp01(m_progress);
    Apply();
    if (atEnd && loop == LoopType::PingPong)
        m_direction = -m_direction;
    if (atEnd && loop == LoopType::None) {
        m_waited = 0;
        // Disabled before the event is raised, so that a listener that starts the tween again
        // leaves it enabled.
        SetEnabled(false);
        onFinished.Raise();
    }
}

void WidgetTweener::Apply() {
    const float t = Eased(ease, m_progress);
    const Vec3 value = from + (to - from) * t;
    switch (property) {
    case Property::Position: return Object()->SetLocalPosition(value);
    case Property::Scale: return Object()->SetLocalScale(value);
    case Property::Rotation: return Object()->SetLocalRotation(value.x);
    case Property::Alpha: return GetComponent<Graphic>()->SetAlpha(value.x);
    case Property::Color: return GetComponent<Graphic>()->SetColor(::Color::Lerp(fromColor, toColor, t));
    }
}
