#pragma once

#include "engine/widgets/Widget.h"

#include <vector>

// Gives widgets their sizes and places. A room of 0 on an axis is no limit.
class WidgetLayout {
public:
    static void Register(Widget& widget);
    // The active widgets whose parent object has none, oldest first; kept until the scene's shape changes or a widget
    // is made.
    static const std::vector<Widget*>& Roots();
    static void LayOutAll();
    static void LayOut(Widget& root);

    // The widget on the object itself, if any.
    static Widget* On(const SceneObject& object) {
        const std::vector<Graphic*>& graphics = object.Graphics();
        return !graphics.empty() && graphics.front()->IsWidget() ? static_cast<Widget*>(graphics.front()) : nullptr;
    }
    // The nearest widget above the object.
    static Widget* Above(const SceneObject& object);

private:
    struct Item {
        Widget* widget;
        Vec2 size;
    };

    static Vec2 Measure(const Widget& widget, Vec2 room);
    // The children that take part in the flow, with their sizes in that much inner room.
    static void FlowItems(const Widget& parent, Vec2 room, bool stretch, std::vector<Item>& items);
    static void FitRow(std::vector<Item>& items, float room, bool stretch);
    static Vec2 Extent(const Flow& flow, const std::vector<Item>& items);

    static void Arrange(Widget& widget, Vec2 size);
    static void ArrangeFlow(Widget& parent);
    static void ArrangeLoose(Widget& child, const Rect& parent);
    static void Place(Widget& widget, Vec2 bottomLeft);
};
