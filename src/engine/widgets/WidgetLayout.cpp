#include "engine/internal/WidgetLayout.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "engine/assets/Terms.h"
#include "engine/internal/PictureData.h"
#include "engine/internal/SceneGraph.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRoot.h"

namespace {

std::vector<Ref<Widget>>& AllWidgets() {
    static std::vector<Ref<Widget>> widgets;
    return widgets;
}

// Which widgets are roots changes only with the shape of the scene, which counts each change to an object's
// activity, parent or graphics, and with each new widget.
struct RootList {
    std::vector<Widget*> roots;
    uint64_t shape = std::numeric_limits<uint64_t>::max();
    uint64_t registered = 0;
    uint64_t listedAt = std::numeric_limits<uint64_t>::max();
};

RootList& ListedRoots() {
    static RootList roots;
    return roots;
}

// Where the widgets that a layout arranges are noted, while one is, each with how many of them its own arrangement
// noted, itself among them.
struct Noted {
    Widget* widget;
    uint32_t below;
};
std::vector<Noted>* noted = nullptr;

bool& CheckingKeptLayouts() {
    static bool checking = [] {
        const char* check = std::getenv("TUMLINS_CHECK_KEPT_QUADS");
        return check && *check == '1';
    }();
    return checking;
}

float Tighter(float room, float limit) {
    return room > 0 && limit > 0 ? std::min(room, limit) : std::max(room, limit);
}

Vec2 PaddingOf(const Flow& flow) {
    return {flow.padding.left + flow.padding.right, flow.padding.top + flow.padding.bottom};
}

// What is left of a room, which stays unlimited if it was.
float Less(float room, float taken) {
    return room > 0 ? std::max(room - taken, 1.f) : 0;
}

float ShareBefore(Flow::Align align) {
    return static_cast<int>(align) / 2.f;
}

bool TakesPartIn(const Flow& flow, const Widget& child) {
    return flow.kind != Flow::Kind::Free && !child.anchor && !child.floating;
}

} // namespace

void WidgetLayout::Register(Widget& widget) {
    AllWidgets().push_back(&widget);
    ++ListedRoots().registered;
}

const std::vector<Widget*>& WidgetLayout::Roots() {
    RootList& list = ListedRoots();
    if (list.shape == SceneGraph::ShapeVersion() && list.listedAt == list.registered)
        return list.roots;
    list.shape = SceneGraph::ShapeVersion();
    list.listedAt = list.registered;
    std::erase(AllWidgets(), nullptr);
    list.roots.clear();
    for (const Ref<Widget> widget : AllWidgets()) {
        const SceneObject& object = *widget->Object();
        if (object.IsActiveInHierarchy() && !(object.Parent() && On(*object.Parent())))
            list.roots.push_back(widget.Get());
    }
    return list.roots;
}

Widget* WidgetLayout::Above(const SceneObject& object) {
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent())
        if (Widget* widget = On(*parent))
            return widget;
    return nullptr;
}

// What the last call of LayOutAll left: for each root, in the order of the roots, the room it was given and the
// widgets that its layout arranged, with what that layout read of each.
struct WidgetLayout::LaidOut {
    struct Root {
        Rect room;
        uint32_t first;
        uint32_t count;
    };
    std::vector<Root> roots;
    std::vector<Seen> seen;
    std::vector<Seen> spare;
    uint64_t shape = std::numeric_limits<uint64_t>::max();
    uint64_t registered = 0;
    int terms = 0;
    uint64_t pictures = 0;
    bool valid = false;
};

void WidgetLayout::LayOutAll() {
    LayOutKept(true);
}

void WidgetLayout::LayOutAllAfresh() {
    LayOutKept(false);
}

void WidgetLayout::CheckKeptLayouts(bool check) {
    CheckingKeptLayouts() = check;
}

void WidgetLayout::LayOutKept(bool keep) {
    static LaidOut last;
    const std::vector<Widget*>& roots = Roots();
    const RootList& listed = ListedRoots();
    // Roots() lists the roots anew on the same changes, so that the same count is the same list.
    keep = keep && last.valid && last.shape == listed.shape && last.registered == listed.registered &&
           last.terms == Terms::Revision() && last.pictures == PicturesReplaced() && last.roots.size() == roots.size();
    const bool checking = CheckingKeptLayouts();
    // The notes stay where they are while every root is kept; from the first root laid out on, they are written anew.
    std::vector<Seen>& seen = last.spare;
    bool rewriting = !keep;
    seen.clear();
    last.roots.resize(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        Widget& root = *roots[i];
        const Rect room = RoomOf(root);
        LaidOut::Root& kept = last.roots[i];
        const bool same =
            keep && kept.room == room &&
            (Unchanged(last.seen, kept.first, kept.count) || LayOutChangedParts(last.seen, kept.first, kept.count));
        if (same && !checking) {
            const auto from = last.seen.begin() + kept.first;
            if (rewriting) {
                kept.first = static_cast<uint32_t>(seen.size());
                seen.insert(seen.end(), from, from + kept.count);
            }
            // A scroll view places its content in each layout, wherever code has put it since.
            for (auto noted = from; noted != from + kept.count; ++noted)
                if (noted->scrollView)
                    static_cast<ScrollView*>(noted->widget)->PlaceContent();
            continue;
        }
        if (!rewriting)
            seen.assign(last.seen.begin(), last.seen.begin() + kept.first);
        rewriting = true;
        const auto first = static_cast<uint32_t>(seen.size());
        LayOutNoting(root, room, seen);
        const auto noting = [](const Seen& noted) { return std::pair(noted.widget, noted.inputs); };
        if (same && !std::ranges::equal(std::span(seen).subspan(first),
                                        std::span(last.seen).subspan(kept.first, kept.count), {}, noting, noting))
            Log::Error("The layout kept of " + root.Object()->Name() + " differs from the one worked out afresh");
        kept = {room, first, static_cast<uint32_t>(seen.size() - first)};
    }
    if (rewriting)
        std::swap(last.seen, last.spare);
    last.shape = listed.shape;
    last.registered = listed.registered;
    last.terms = Terms::Revision();
    last.pictures = PicturesReplaced();
    last.valid = true;
}

Rect WidgetLayout::RoomOf(const Widget& root) {
    const Widget* above = Above(*root.Object());
    return above ? above->LocalRect() : Rect::Around({}, UiRoot::ScreenSize());
}

void WidgetLayout::LayOut(Widget& root) {
    ArrangeLoose(root, RoomOf(root));
}

WidgetLayout::Inputs WidgetLayout::InputsOf(const Widget& widget) {
    return {.size = widget.m_size,
            .pivot = widget.pivot,
            .minSize = widget.minSize,
            .maxSize = widget.maxSize,
            .laidOutAt = widget.m_laidOutAt,
            .flow = widget.flow,
            .anchor = widget.anchor,
            .content = widget.LayoutContent(),
            .widthSizing = widget.widthSizing,
            .heightSizing = widget.heightSizing,
            .floating = widget.floating};
}

WidgetLayout::Seen WidgetLayout::SeenOf(Widget& widget, uint32_t below) {
    return {&widget, InputsOf(widget),
            widget.GetRole() == Graphic::Role::Panel && static_cast<WidgetPanel&>(widget).IsScrollView(), below};
}

void WidgetLayout::LayOutNoting(Widget& root, const Rect& room, std::vector<Seen>& seen) {
    Lists::Lent<Noted> arranged;
    std::vector<Noted>* outer = std::exchange(noted, &arranged.list);
    ArrangeLoose(root, room);
    noted = outer;
    for (const Noted& at : arranged.list)
        seen.push_back(SeenOf(*at.widget, at.below));
}

// A widget of fixed size is measured by its size alone, and arranged in it: where its own inputs are as they were, but
// for its content, which a fixed size does not read, its place among the others and all that its parent does stay as
// they were, whatever changed below it, and arranging it again lays out all that its layout reads. Each change is laid
// out again from the nearest such widget, it or above it, and the notes of that part are written anew in place; without
// one, the whole tree is laid out afresh.
bool WidgetLayout::LayOutChangedParts(std::vector<Seen>& seen, size_t first, size_t count) {
    const size_t end = first + count;
    const auto standsAlone = [](const Seen& noted) {
        const Widget& widget = *noted.widget;
        if (widget.widthSizing != Sizing::Fixed || widget.heightSizing != Sizing::Fixed)
            return false;
        Inputs now = InputsOf(widget);
        now.content = noted.inputs.content;
        return now == noted.inputs;
    };
    for (size_t i = first; i < end; ++i) {
        if (InputsOf(*seen[i].widget) == seen[i].inputs)
            continue;
        size_t part = i;
        while (!standsAlone(seen[part])) {
            // Up to the part that holds this one: the nearest before it that reaches past it.
            do {
                if (part == first)
                    return false;
                --part;
            } while (part + seen[part].below <= i);
        }
        Widget& widget = *seen[part].widget;
        Lists::Lent<Noted> arranged;
        std::vector<Noted>* outer = std::exchange(noted, &arranged.list);
        Arrange(widget, widget.m_size);
        noted = outer;
        // The same shape arranges the same widgets below it; anything else is laid out afresh, which mends it.
        if (arranged.list.size() != seen[part].below)
            return false;
        for (size_t at = 0; at < arranged.list.size(); ++at)
            seen[part + at] = SeenOf(*arranged.list[at].widget, arranged.list[at].below);
        i = part + seen[part].below - 1;
    }
    return true;
}

bool WidgetLayout::Unchanged(const std::vector<Seen>& seen, size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i) {
        if (!(InputsOf(*seen[i].widget) == seen[i].inputs))
            return false;
    }
    return true;
}

Vec2 WidgetLayout::Measure(const Widget& widget, Vec2 room) {
    const bool fixedWidth = widget.widthSizing == Sizing::Fixed;
    const bool fixedHeight = widget.heightSizing == Sizing::Fixed;
    if (fixedWidth && fixedHeight)
        return widget.m_size;

    room = {fixedWidth ? widget.m_size.x : Tighter(room.x, widget.maxSize.x),
            fixedHeight ? widget.m_size.y : widget.maxSize.y};
    const Vec2 padding = PaddingOf(widget.flow);
    const Vec2 own = widget.ContentSize(room);
    Lists::Lent<Item> items;
    FlowItems(widget, {Less(room.x, padding.x), 0}, false, items.list);
    const Vec2 held = padding + Extent(widget.flow, items.list);
    Vec2 size(std::max({own.x, held.x, widget.minSize.x}), std::max({own.y, held.y, widget.minSize.y}));
    size = {Tighter(size.x, size.x > 0 ? widget.maxSize.x : 0), Tighter(size.y, size.y > 0 ? widget.maxSize.y : 0)};
    return {fixedWidth ? widget.m_size.x : size.x, fixedHeight ? widget.m_size.y : size.y};
}

void WidgetLayout::FlowItems(const Widget& parent, Vec2 room, bool stretch, std::vector<Item>& items) {
    const Flow& flow = parent.flow;
    const int columns = flow.kind == Flow::Kind::Grid ? std::max(flow.columns, 1) : 1;
    const float childRoom = Less(room.x, flow.gap * (columns - 1)) / columns;
    items.clear();
    for (const SceneObject* child : parent.Object()->ChildList()) {
        Widget* widget = child->IsActiveSelf() ? On(*child) : nullptr;
        // A free container that fits its content encloses the children that stand in its middle.
        const bool enclosed = widget && flow.kind == Flow::Kind::Free && !widget->anchor && !widget->floating;
        if (enclosed || (widget && TakesPartIn(flow, *widget)))
            items.push_back({widget, Measure(*widget, {childRoom, 0})});
    }
    if (flow.kind == Flow::Kind::Row && room.x > 0 && !items.empty())
        FitRow(items, Less(room.x, flow.gap * (items.size() - 1)), stretch);
    if (!stretch)
        return;

    const auto fillsHeight = [](const Item& item) { return item.widget->heightSizing == Sizing::Fill; };
    float spareHeight = room.y - Extent(flow, items).y;
    for (const Item& item : items)
        spareHeight += fillsHeight(item) ? item.size.y : 0;
    for (Item& item : items) {
        if (item.widget->widthSizing == Sizing::Fill && flow.kind != Flow::Kind::Row)
            item.size.x = Tighter(childRoom, item.widget->maxSize.x);
        if (fillsHeight(item) && flow.kind == Flow::Kind::Row)
            item.size.y = room.y;
        if (fillsHeight(item) && flow.kind == Flow::Kind::Column)
            item.size.y = std::max(spareHeight / std::ranges::count_if(items, fillsHeight), item.widget->minSize.y);
    }
}

// Children that fill share what the others leave. When the row is too full, the widest flexible ones give way.
void WidgetLayout::FitRow(std::vector<Item>& items, float room, bool stretch) {
    Lists::Lent<Item*> lentFlexible;
    Lists::Lent<Item*> lentFilling;
    std::vector<Item*>& flexible = lentFlexible.list;
    std::vector<Item*>& filling = lentFilling.list;
    for (Item& item : items) {
        if (item.widget->widthSizing == Sizing::Fixed)
            room -= item.size.x;
        else
            flexible.push_back(&item);
    }
    Lists::StableSortByKey(flexible, [](const Item* item) { return item->size.x; });
    for (size_t i = 0; i < flexible.size(); ++i) {
        Item& item = *flexible[i];
        const float share = std::max({room / (flexible.size() - i), item.widget->minSize.x, 1.f});
        if (item.size.x > share)
            item.size = Measure(*item.widget, {share, 0});
        room -= item.size.x;
        if (item.widget->widthSizing == Sizing::Fill)
            filling.push_back(&item);
    }
    if (!stretch)
        return;
    for (const Item* item : filling)
        room += item->size.x;
    for (size_t left = filling.size(); left > 0; --left) {
        Item& item = *filling[left - 1];
        item.size.x = std::max(item.size.x, room / left);
        room -= item.size.x;
    }
}

Vec2 WidgetLayout::Extent(const Flow& flow, const std::vector<Item>& items) {
    if (items.empty())
        return {};
    Vec2 largest;
    Vec2 total = Vec2(flow.gap, flow.gap) * (items.size() - 1);
    for (const Item& item : items) {
        largest = {std::max(largest.x, item.size.x), std::max(largest.y, item.size.y)};
        total += item.size;
    }
    switch (flow.kind) {
    case Flow::Kind::Row: return {total.x, largest.y};
    case Flow::Kind::Column: return {largest.x, total.y};
    case Flow::Kind::Free: return largest;
    case Flow::Kind::Grid: break;
    }
    const size_t columns = std::min<size_t>(std::max(flow.columns, 1), items.size());
    const Vec2 cells(columns, (items.size() + columns - 1) / columns);
    return largest.Scaled(cells) + (cells - Vec2(1, 1)) * flow.gap;
}

void WidgetLayout::Arrange(Widget& widget, Vec2 size) {
    widget.m_size = size;
    if (!noted)
        return ArrangeBelow(widget);
    const size_t at = noted->size();
    noted->push_back({&widget, 0});
    ArrangeBelow(widget);
    (*noted)[at].below = static_cast<uint32_t>(noted->size() - at);
}

void WidgetLayout::ArrangeBelow(Widget& widget) {
    const SceneObject& object = *widget.Object();
    if (object.ChildList().empty())
        return;
    if (widget.flow.kind != Flow::Kind::Free)
        ArrangeFlow(widget);
    for (const SceneObject* child : object.ChildList())
        if (Widget* loose = child->IsActiveSelf() ? On(*child) : nullptr; loose && !TakesPartIn(widget.flow, *loose))
            ArrangeLoose(*loose, widget.LocalRect());
    if (widget.GetRole() == Graphic::Role::Panel && static_cast<WidgetPanel&>(widget).IsScrollView())
        static_cast<ScrollView&>(widget).PlaceContent();
}

void WidgetLayout::ArrangeFlow(Widget& parent) {
    const Flow& flow = parent.flow;
    const Vec2 room = parent.m_size - PaddingOf(flow);
    Lists::Lent<Item> lent;
    FlowItems(parent, room, true, lent.list);
    const std::vector<Item>& items = lent.list;
    const bool isRow = flow.kind == Flow::Kind::Row;
    const Vec2 alignment(ShareBefore(isRow ? flow.along : flow.across), ShareBefore(isRow ? flow.across : flow.along));

    // Places are worked out from the top left, downwards, as one reads.
    const Vec2 extent = Extent(flow, items);
    const Vec2 largest = Extent({}, items);
    const Vec2 start = Vec2(flow.padding.left, flow.padding.top) + (room - extent).Scaled(alignment);
    const Rect rect = parent.LocalRect();
    float advanced = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vec2 size = items[i].size;
        Vec2 corner = (extent - size).Scaled(alignment);
        if (flow.kind == Flow::Kind::Grid) {
            const auto [row, column] = std::div(i, std::max(flow.columns, 1));
            corner = (largest + Vec2(flow.gap, flow.gap)).Scaled(Vec2(column, row)) + (largest - size) / 2;
        } else {
            (isRow ? corner.x : corner.y) = advanced;
            advanced += (isRow ? size.x : size.y) + flow.gap;
        }
        Arrange(*items[i].widget, size);
        Place(*items[i].widget, {rect.min.x + start.x + corner.x, rect.max.y - start.y - corner.y - size.y});
    }
}

void WidgetLayout::ArrangeLoose(Widget& child, const Rect& parent) {
    const bool fillsWidth = child.widthSizing == Sizing::Fill;
    const bool fillsHeight = child.heightSizing == Sizing::Fill;
    // Only a text that stands in the middle of its parent is bound by it; everything else may stick out.
    const bool bound = fillsWidth || (!child.anchor && !child.floating && child.flow.kind == Flow::Kind::Free);
    const Vec2 natural = fillsWidth && fillsHeight ? Vec2() : Measure(child, {bound ? parent.Width() : 0, 0});
    Arrange(child, {fillsWidth ? parent.Width() : natural.x, fillsHeight ? parent.Height() : natural.y});
    if (child.anchor)
        Place(child, parent.min + (parent.Size() - child.m_size).Scaled(FractionOf(child.anchor->side)) +
                         child.anchor->offset);
}

void WidgetLayout::Place(Widget& widget, Vec2 bottomLeft) {
    const Vec2 origin = bottomLeft + widget.pivot.Scaled(widget.m_size);
    if (widget.m_laidOutAt && Vec2::Distance(*widget.m_laidOutAt, origin) < 0.01f)
        return;
    widget.m_laidOutAt = origin;
    widget.Object()->SetLocalPosition({origin, widget.Object()->LocalPosition().z});
}
