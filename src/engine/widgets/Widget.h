#pragma once

#include "engine/render/Graphic.h"

#include <optional>
#include <utility>

// A point of a rectangle, for anchors and pivots.
enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// From (0, 0) at the bottom left to (1, 1).
Vec2 FractionOf(Side side);

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

// How a widget gets its size on one axis.
enum class Sizing {
    Fixed,
    // As large as its content.
    Fit,
    // As large as the parent allows; along a row or column, an equal share of what is left.
    Fill,
};

// How a widget places its active child widgets.
struct Flow {
    // Free leaves them where they are.
    enum class Kind { Free, Row, Column, Grid };
    // Start is left or top.
    enum class Align { Start, Center, End };

    Kind kind = Kind::Free;
    float gap = 0;
    Insets padding;
    Align along = Align::Center;
    Align across = Align::Center;
    // For a grid, whose cells are as large as its largest child.
    int columns = 1;

    bool operator==(const Flow&) const = default;
};

// A rectangle of the interface; by itself an invisible container. Its alpha and grey carry over to all below it.
// Widgets are drawn in the order of the tree. An object has at most one. Under no UiRoot, a tree of widgets stands in
// the world, on the sorting layer of its topmost WidgetPanel.
// Layout runs every frame, and works out again only the trees in which something that it reads has changed. It moves a
// widget only when its place changes, so code may tween it in between.
class Widget : public Graphic {
public:
    struct Anchor {
        // That point of the widget goes on the same point of the parent, then the offset is added.
        Side side = Side::Center;
        Vec2 offset;

        bool operator==(const Anchor&) const = default;
    };

    Sizing widthSizing = Sizing::Fixed;
    Sizing heightSizing = Sizing::Fixed;
    // Limits of a size that fits its content; 0 for none.
    Vec2 minSize;
    Vec2 maxSize;
    Flow flow;
    // An anchored or floating widget takes no part in its parent's flow.
    std::optional<Anchor> anchor;
    bool floating = false;
    // The point of the rectangle that lies on the object's origin.
    Vec2 pivot{0.5, 0.5};
    // Scales how it and all below it are drawn, about its middle, and nothing else.
    float drawnScale = 1;

    Widget() : Widget(Role::Widget) {}

    Vec2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    // These make the axis Fixed.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Lays out the whole tree that it stands in, for code that must read sizes or places at once.
    void LayOutNow();

    // Orders it among its siblings: a higher depth is drawn later.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) {
        if (std::exchange(m_depth, depth) != depth)
            ++s_depthChanges;
    }
    // Rises each time a widget's depth changes.
    static uint64_t DepthChanges() { return s_depthChanges; }

    // Takes the pointer's events, so that nothing behind it, the world included, gets them.
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) {
        if (std::exchange(m_blocksPointer, blocks) != blocks)
            ++s_blockingChanges;
    }
    // Rises each time a widget starts or stops blocking the pointer.
    static uint64_t BlockingChanges() { return s_blockingChanges; }
    // Lets the pointer pass through it and through all below it.
    bool ignoresPointer = false;
    // Grows the area that takes the pointer, on each side.
    Vec2 hitPadding;
    // In screen pixels. The pointer passes through the inside of it.
    Rect pointerHole;

    // Active, enabled and not faded out, by itself or from above.
    bool IsVisible() const;
    Rect WorldRect() const;
    // In pixels.
    Rect ScreenRect() const;

    Rect LocalRect() const override { return {-pivot.Scaled(m_size), m_size - pivot.Scaled(m_size)}; }

    // What Draw reads beside the widget's size, pivot and colour and the canvas's state, in a form that differs
    // whenever what it draws does: the draw list keeps a widget's quads from one frame to the next while all of that
    // stays as it was.
    struct Look {
        const void* source = nullptr;
        uint64_t version = 0;
        float amount = 0;
        uint32_t flags = 0;

        bool operator==(const Look&) const = default;
    };
    // False where the widget cannot tell: it is then drawn anew in every frame.
    virtual bool DrawnLook(Look& /*look*/) const { return false; }
    // Layout moves a widget only when its place changes; after code has put it somewhere itself (an object taken out
    // of a pool), this makes the next layout place it again.
    void ForgetPlace() { m_laidOutAt.reset(); }
    void CloneOnto(SceneObject& copy) const override;

protected:
    explicit Widget(Role role);
    // Whether Draw may emit quads; the scene's draw list lists no other widget, whose item would paint nothing. Set by
    // the widgets that draw.
    bool m_drawsQuads = false;
    // What it shows by itself, when it may be that wide and high (0 for no limit).
    virtual Vec2 ContentSize(Vec2 /*limit*/) const { return {}; }
    // What ContentSize reads beside the widget's sizing, size and flow, in a form that differs whenever that does: the
    // layout keeps a tree as it is while this and all else that it reads stay as they were.
    virtual uint64_t LayoutContent() const { return 0; }
    void CopyLookTo(Widget& copy) const;

private:
    friend class WidgetLayout;
    friend class DrawList;

    Vec2 m_size{100, 100};
    std::optional<Vec2> m_laidOutAt;
    int m_depth = 0;
    bool m_blocksPointer = false;
    static inline uint64_t s_blockingChanges = 0;
    static inline uint64_t s_depthChanges = 0;
    // Where the draw list that keeps quads keeps this widget's, and for which of its rounds of keeping.
    mutable uint32_t m_keptRound = 0;
    mutable uint32_t m_keptPlace = 0;
    // Where the draw list keeps the children that it visits, and for which of its listings of them.
    mutable uint32_t m_childListing = 0;
    mutable uint32_t m_childFirst = 0;
    mutable uint32_t m_childCount = 0;
};

// A bare container, for code that builds without the theme.
Ref<Widget> CreateWidget(const std::string& name, Ref<SceneObject> parent, Vec2 size = {100, 100});
