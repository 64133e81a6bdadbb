/*
 * Keeps a widget's size, works out its rectangles and visibility, and copies its look. Each widget
 * registers with WidgetLayout on construction; the layout then writes m_size directly, while the
 * setters here also make the axis Fixed, so code that wants Fit or Fill sets it after them.
 */
#include "engine/widgets/Widget.h"

#include "engine/internal/WidgetLayout.h"
#include "engine/render/Camera.h"

Vec2 FractionOf(Side side) {
    // Sides count row by row from the top left: Right is 5, so row 1 and column 2, which gives (1,
    // 0.5).
    const auto [row, column] = std::div(static_cast<int>(side), 3);
    return {column / 2.0, 1 - row / 2.0};
}

Widget::Widget(Role role) : Graphic(role) {
    WidgetLayout::Register(*this);
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetWidth(float width) {
    m_size.x = width;
    widthSizing = Sizing::Fixed;
}

void Widget::SetHeight(float height) {
    m_size.y = height;
    heightSizing = Sizing::Fixed;
}

void Widget::LayOutNow() {
    const Ref<SceneObject> object = Object();
    // Only a widget on the direct parent continues the climb; an object without one ends the tree.
    Widget* parent = object->Parent() ? WidgetLayout::On(*object->Parent()) : nullptr;
    if (parent)
        parent->LayOutNow();
    // A parent's layout passes over its inactive children.
    if (!parent || !object->IsActiveSelf())
        WidgetLayout::LayOut(*this);
}

bool Widget::IsVisible() const {
    float alpha = 1;
    // Alphas multiply up the tree: two of 0.05 make 0.0025, which counts as faded out.
    for (const Widget* widget = this; widget; widget = WidgetLayout::Above(*widget->Object()))
        alpha *= widget->Alpha();
    return IsActiveAndEnabled() && alpha > 0.003f;
}

Rect Widget::WorldRect() const {
    return Object()->LocalToWorld().Enclose(LocalRect());
}

Rect Widget::ScreenRect() const {
    const Ref<Camera> camera = Camera::Of(Object());
    if (!camera)
        return {};
    const Rect world = WorldRect();
    return {camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY()};
}

void Widget::CloneOnto(SceneObject& copy) const {
    CopyLookTo(*copy.AddComponent<Widget>());
}

// A copy is a still of the original: it keeps the size and place that it has now, whatever its new parent.
void Widget::CopyLookTo(Widget& copy) const {
    Graphic::CopyLookTo(copy);
    copy.SetSize(m_size);
    copy.floating = true;
    copy.pivot = pivot;
    copy.hitPadding = hitPadding;
    copy.SetDepth(m_depth);
    copy.SetBlocksPointer(m_blocksPointer);
}

Ref<Widget> CreateWidget(const std::string& name, Ref<SceneObject> parent, Vec2 size) {
    const Ref<Widget> widget = SceneObject::Create(name, parent)->AddComponent<Widget>();
    widget->SetSize(size);
    return widget;
}
