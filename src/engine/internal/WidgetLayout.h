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
    // Lays out each root whose tree has changed since the last call in anything that its layout reads: the scene's
    // shape, the widgets made, the language, the pictures replaced under their names, the room above the root, or the
    // sizing, size, limits, flow, anchor, pivot, place or content of any widget that the root's layout arranged. The
    // others stay as that layout left them, which a layout worked out afresh would give again. With
    // TUMLINS_CHECK_KEPT_QUADS=1 each is worked out afresh as well, and a kept tree that differs is logged as an error.
    static void LayOutAll();
    // Every root worked out afresh.
    static void LayOutAllAfresh();
    // Whether each kept tree is also worked out afresh and compared; at first as TUMLINS_CHECK_KEPT_QUADS says.
    static void CheckKeptLayouts(bool check);
    static void LayOut(Widget& root);

    // The widget on the object itself, if any.
    static Widget* On(const SceneObject& object) {
        const std::vector<Graphic*>& graphics = object.Graphics();
        return !graphics.empty() && graphics.front()->IsWidget() ? static_cast<Widget*>(graphics.front()) : nullptr;
    }
    // The nearest widget above the object.
    static Widget* Above(const SceneObject& object);

private:
    // What the layout reads of one widget beside its children, as the layout left it.
    struct Inputs {
        Vec2 size;
        Vec2 pivot;
        Vec2 minSize;
        Vec2 maxSize;
        std::optional<Vec2> laidOutAt;
        Flow flow;
        std::optional<Widget::Anchor> anchor;
        uint64_t content = 0;
        Sizing widthSizing = Sizing::Fixed;
        Sizing heightSizing = Sizing::Fixed;
        bool floating = false;

        bool operator==(const Inputs&) const = default;
    };
    struct Seen {
        Widget* widget;
        Inputs inputs;
        bool scrollView;
        // How many notes its own arrangement made, its own among them: its part of the notes, which follows it.
        uint32_t below;
    };
    struct LaidOut;

    static Inputs InputsOf(const Widget& widget);
    static Rect RoomOf(const Widget& root);
    // Lays out the root in that room, and notes at the end of `seen` each widget that it arranged.
    static void LayOutNoting(Widget& root, const Rect& room, std::vector<Seen>& seen);
    static bool Unchanged(const std::vector<Seen>& seen, size_t first, size_t count);
    static Seen SeenOf(Widget& widget, uint32_t below);
    // Lays out again only the parts of a tree, laid out in the same room, that hold what changed, where that is
    // enough; false where the tree must be laid out afresh.
    static bool LayOutChangedParts(std::vector<Seen>& seen, size_t first, size_t count);
    static void LayOutKept(bool keep);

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
    static void ArrangeBelow(Widget& widget);
    static void ArrangeFlow(Widget& parent);
    static void ArrangeLoose(Widget& child, const Rect& parent);
    static void Place(Widget& widget, Vec2 bottomLeft);
};
