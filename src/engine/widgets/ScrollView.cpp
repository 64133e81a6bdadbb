/*
 * Scrolls a content widget along one axis by a single offset, which MoveTo stores and PlaceContent
 * turns into a position. Drags, the wheel, springs and direct calls all end in MoveTo. While a
 * drag lasts, LateUpdate measures its speed; afterwards Coast lets it run out, pulls an
 * overscrolled view back or follows a target.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/app/Time.h"

namespace {

constexpr float kFrictionRate = 4; // Of decay a second.
constexpr float kOverscrollResistance = 0.35f;
constexpr float kUnitsPerNotch = 140;
constexpr float kRestingSpeed = 12;

} // namespace

ScrollView::ScrollView() : WidgetPanel(Kind::ScrollView) {
    clips = true;
    SetBlocksPointer(true);
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content ? content->Size() - Size() : Vec2();
    return std::max(axis == Axis::Horizontal ? excess.x : excess.y, 0.f);
}

void ScrollView::SetOffset(float offset) {
    // An offset of 0 is valid whatever the content's size, so it needs no layout.
    if (offset != 0)
        LayOutNow();
    m_velocity = 0;
    m_target.reset();
    MoveTo(Math::Clamp(offset, 0, MaxOffset()));
}

float ScrollView::Fraction() const {
    return Math::InverseLerp(0, MaxOffset(), m_offset);
}

void ScrollView::SetFraction(float fraction) {
    LayOutNow();
    SetOffset(fraction * MaxOffset());
}

void ScrollView::SpringTo(float offset, Action<> arrived, float strength) {
    m_strength = strength;
    m_velocity = 0;
    // Not clamped here: Coast limits it to the range of the moment, which may change on the way.
    m_target = offset;
    m_arrived = std::move(arrived);
}

void ScrollView::CenterOn(Ref<SceneObject> item, bool animate) {
    LayOutNow();
    const Vec2 away = Object()->InverseTransformPoint(item->Position()).XY() - LocalRect().Center();
    // The offset grows downwards while y grows upwards: an item 120 below the centre has -120 and
    // adds 120.
    const float offset = m_offset + (axis == Axis::Horizontal ? away.x : -away.y);
    if (animate)
        SpringTo(offset);
    else
        SetOffset(offset);
}

void ScrollView::BeginDrag() {
    m_dragging = true;
    m_velocity = 0;
    m_target.reset();
    onDragStarted.Raise();
}

void ScrollView::DragBy(Vec2 pixels) {
    const Vec2 screenSize = ScreenRect().Size();
    if (screenSize.x <= 0 || screenSize.y <= 0)
        return;
    // Converts pixels to units: in a view 600 high that covers 300 pixels, a drag of 10 upwards
    // adds 20.
    float units = axis == Axis::Horizontal ? -pixels.x * Width() / screenSize.x : pixels.y * Height() / screenSize.y;
    if (m_offset < 0 || m_offset > MaxOffset())
        units *= kOverscrollResistance;
    m_draggedThisFrame += units;
    MoveTo(m_offset + units);
}

void ScrollView::EndDrag() {
    m_dragging = false;
    onDragFinished.Raise();
}

void ScrollView::Roll(float notches) {
    // Counts from the target where there is one, so quick notches add up instead of starting over
    // from the present offset.
    SpringTo(Math::Clamp(m_target.value_or(m_offset) - notches * kUnitsPerNotch, 0, MaxOffset()));
}

void ScrollView::PlaceContent() {
    if (!content)
        return;
    const Rect view = LocalRect();
    const Rect held = content->LocalRect();
    Vec2 origin = view.Center() - held.Center();
    if (axis == Axis::Vertical)
        origin.y = view.max.y - held.max.y + m_offset;
    else
        origin.x = std::max(origin.x, view.min.x - held.min.x) - m_offset;
    content->Object()->SetLocalPosition(origin);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Averages each frame's speed with the one before, so a single uneven frame does not decide
    // the throw.
    if (m_dragging && seconds > 0)
        m_velocity = Math::Lerp(m_velocity, std::exchange(m_draggedThisFrame, 0) / seconds, 0.5f);
    else
        Coast(seconds);
}

void ScrollView::Coast(float seconds) {
    const float rest = Math::Clamp(m_target.value_or(m_offset), 0, MaxOffset());
    if (rest == m_offset && !m_target) {
        m_velocity = std::abs(m_velocity) < kRestingSpeed ? 0 : m_velocity * std::exp(-kFrictionRate * seconds);
        return MoveTo(m_offset + m_velocity * seconds);
    }
    m_velocity = 0;
    // The exponential makes the pull depend on the time passed and not on the number of frames.
    if (std::abs(rest - m_offset) > 0.5f)
        return MoveTo(Math::Lerp(rest, m_offset, std::exp(-(m_target ? m_strength : kSpringRate) * seconds)));
    MoveTo(rest);
    m_target.reset();
    // The target and the action are cleared before the call, so the action may start a new spring
    // itself.
    std::exchange(m_arrived, nullptr)();
}

void ScrollView::MoveTo(float offset) {
    if (std::exchange(m_offset, offset) == offset)
        return;
    PlaceContent();
    onMoved.Raise();
}
