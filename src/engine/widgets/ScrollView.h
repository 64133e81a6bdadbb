#pragma once

#include "engine/widgets/WidgetPanel.h"

// A clipped window onto a larger widget, moved by dragging and the wheel, with momentum and springs at the ends.
class ScrollView : public WidgetPanel {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    // The child that moves. Its size is how far the view can go.
    Ref<Widget> content;
    bool draggable = true;
    Event<> onMoved;
    Event<> onDragStarted;
    Event<> onDragFinished;

    ScrollView();

    // Units from the start (left or top).
    float Offset() const { return m_offset; }
    float MaxOffset() const;
    void SetOffset(float offset);
    // From 0 at the start to 1 at the end.
    float Fraction() const;
    void SetFraction(float fraction);
    void ResetPosition() { SetOffset(0); }
    // The strength is the rate a second at which the distance decays.
    void SpringTo(float offset, Action<> arrived = {}, float strength = kSpringRate);
    // Brings a descendant as near to the middle as the ends allow.
    void CenterOn(Ref<SceneObject> item, bool animate = false);
    bool IsDragging() const { return m_dragging; }
    bool IsMoving() const { return m_dragging || m_target || m_velocity != 0; }

    static constexpr float kSpringRate = 12;

    // For UiPointer and the layout.
    void BeginDrag();
    void DragBy(Vec2 pixels);
    void EndDrag();
    void Roll(float notches);
    void PlaceContent();

    void LateUpdate() override;

private:
    void MoveTo(float offset);
    void Coast(float seconds);

    float m_offset = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    std::optional<float> m_target;
    float m_strength = kSpringRate;
    Action<> m_arrived;
    bool m_dragging = false;
};
