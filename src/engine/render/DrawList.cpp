#include "engine/internal/DrawList.h"

#include "base/Lists.h"
#include "engine/app/Application.h"
#include "engine/internal/SceneGraph.h"
#include "engine/internal/WidgetLayout.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/WidgetPanel.h"

#include <bit>
#include <cstring>
#include <numeric>
#include <ranges>

namespace KeptQuads {

uint32_t listing = 0;

namespace {

// The last number given to a listing; objects keep theirs, so none is given twice.
uint32_t lastListing = 0;
// The same for a round of keeping widgets' quads.
uint32_t lastWidgetRound = 0;
// For each place of DrawnBelowRoots, what has marked it (kPose, kLook) since the list that keeps quads last collected.
std::vector<uint8_t> marked;
std::vector<uint32_t> changed;
// The addresses of renderers' look fields changed since then; beyond this many, everything is drawn anew.
constexpr size_t kMostFields = 4096;
std::vector<const void*> fields;
bool fieldsOverflowed = false;
// The renderers below the roots by address, with their places, for finding the renderer of a changed field.
std::vector<std::pair<const Graphic*, uint32_t>> byAddress;
// The list that keeps quads, if any.
DrawList* keeper = nullptr;
bool checking = false;
// Rises each time DrawnBelowRoots lists anew.
uint64_t drawnListings = 0;

} // namespace

void Mark(uint32_t first, uint32_t count, uint8_t what) {
    const uint32_t end = std::min<uint32_t>(first + count, marked.size());
    for (uint32_t place = first; place < end; ++place) {
        if (!marked[place])
            changed.push_back(place);
        marked[place] |= what;
    }
}

} // namespace KeptQuads

namespace {
uint64_t lookChanges = 0;
} // namespace

uint64_t LookChanges() {
    return lookChanges;
}

void LookChanged(const void* field) {
    ++lookChanges;
    using namespace KeptQuads;
    if (listing == 0 || fieldsOverflowed || (!fields.empty() && fields.back() == field))
        return;
    if (fields.size() == kMostFields)
        fieldsOverflowed = true;
    else
        fields.push_back(field);
}

namespace {

// Fainter things are neither drawn nor pressed.
constexpr float kInvisible = 0.003f;
// Loose objects of an interface layer, such as effects, lie over all panels.
constexpr int kOverAllPanels = std::numeric_limits<int>::max();

int DepthOf(const SceneObject* object) {
    const Widget* widget = WidgetLayout::On(*object);
    return widget ? widget->Depth() : 0;
}

// Neither a sorting group, enabled or not, nor a widget: its renderers and children are drawn in its parent's run.
bool IsPlain(const SceneObject& object) {
    const std::vector<Graphic*>& graphics = object.Graphics();
    return graphics.empty() || graphics.front()->GetRole() == Graphic::Role::Renderer;
}

} // namespace

DrawList::~DrawList() {
    KeepQuadsBetweenFrames(false);
}

void DrawList::KeepQuadsBetweenFrames(bool keep) {
    using namespace KeptQuads;
    if (keep == m_keeping)
        return;
    if (keeper && keeper != this)
        keeper->KeepQuadsBetweenFrames(false);
    m_keeping = keep;
    m_kept.clear();
    m_keptPoses.clear();
    m_keptQuads.clear();
    m_keptCorners.clear();
    m_paintedWidgetQuads = 0;
    StartWidgetRound();
    m_keptListing = 0;
    keeper = keep ? this : nullptr;
    // Until the first collection lists what is kept, nothing is marked.
    listing = 0;
    marked.clear();
    changed.clear();
    fields.clear();
    fieldsOverflowed = false;
    byAddress.clear();
}

void DrawList::CheckKeptQuads(bool check) {
    KeptQuads::checking = check;
}

void DrawList::CollectScene() {
    Begin(false);
    VisitRoots({.layerDepth = kOverAllPanels});
    Finish();
}

void DrawList::CollectPointerTargets() {
    ListPointerHolders();
    CollectPointerTargets(true);
    static const bool checking = [] {
        const char* check = std::getenv("TUMLINS_CHECK_KEPT_QUADS");
        return check && *check == '1';
    }();
    if (!checking)
        return;
    static DrawList whole;
    whole.m_walkAfresh = true;
    whole.CollectPointerTargets(false);
    const auto same = [&](const Item& a, const Item& b) {
        return a.graphic == b.graphic && a.object == b.object && ContextOf(a) == whole.ContextOf(b);
    };
    if (!std::ranges::equal(m_items, whole.m_items, same))
        Log::Error("The pointer's targets differ from those of a walk over every widget");
}

void DrawList::CollectPointerTargets(bool onlyHolders) {
    Begin(true);
    m_onlyHolders = onlyHolders;
    for (const Widget* root : WidgetLayout::Roots())
        if (!WidgetLayout::Above(*root->Object()))
            Visit(*root->Object(), {.layerDepth = kOverAllPanels});
    Finish();
}

void DrawList::ListPointerHolders() {
    static uint64_t shape = std::numeric_limits<uint64_t>::max();
    static uint64_t blocking = std::numeric_limits<uint64_t>::max();
    const std::vector<Widget*>& roots = WidgetLayout::Roots();
    if (shape == SceneGraph::ShapeVersion() && blocking == Widget::BlockingChanges())
        return;
    shape = SceneGraph::ShapeVersion();
    blocking = Widget::BlockingChanges();
    for (const Widget* root : roots)
        if (!WidgetLayout::Above(*root->Object()))
            MarkPointerHolders(*root->Object());
}

// An inactive object is passed over by the walk whatever its mark, and marked anew when it wakes, which changes the
// shape.
bool DrawList::MarkPointerHolders(SceneObject& object) {
    const Widget* widget = WidgetLayout::On(object);
    bool holds = widget && widget->BlocksPointer();
    for (SceneObject* child : object.ChildList())
        if (child->IsActiveInHierarchy() && MarkPointerHolders(*child))
            holds = true;
    object.m_holdsPointerTargets = holds;
    return holds;
}

void DrawList::Begin(bool pointerTargetsOnly) {
    m_pointerTargetsOnly = pointerTargetsOnly;
    m_onlyHolders = false;
    m_largeSorts = 0;
    m_items.clear();
    m_contexts.clear();
    m_views.clear();
    for (const Ref<Camera> camera : Camera::All()) {
        const Rect visible = camera->WorldRect();
        const float scale = Screen::Height() / visible.Height();
        m_views.push_back({camera.Get(), {{scale, 0}, {0, scale}, -visible.min * scale}, visible});
    }
    for (int layer = 0; layer < kLayers; ++layer) {
        const auto drawing = std::ranges::find_if(
            m_views, [&](const View& view) { return view.camera->layerMask & Layers::Mask(layer); });
        m_viewOfLayer[layer] = drawing == m_views.end() ? -1 : static_cast<int>(drawing - m_views.begin());
    }
}

void DrawList::Finish() {
    Flatten(0, 0);
    const auto key = [this](const Item& item) {
        const Context& context = ContextOf(item);
        return std::pair(context.view, context.layerDepth);
    };
    // The world comes first and is in order by now; only the interface has layer depths. Items in a row mostly share
    // their context, and so their key.
    auto disorder = m_items.begin();
    if (disorder != m_items.end()) {
        uint32_t context = disorder->context;
        auto last = key(*disorder);
        while (++disorder != m_items.end()) {
            if (disorder->context == context)
                continue;
            context = disorder->context;
            const auto now = key(*disorder);
            if (now < last)
                break;
            last = now;
        }
    }
    if (disorder == m_items.end())
        return;
    const auto lowest = key(std::ranges::min(std::span(disorder, m_items.end()), {}, key));
    std::ranges::stable_sort(std::ranges::upper_bound(m_items.begin(), disorder, lowest, {}, key), m_items.end(), {},
                             key);
}

int DrawList::ViewOf(const SceneObject& object, const Context& context) const {
    return context.view >= 0 ? context.view : m_viewOfLayer[object.Layer() & (kLayers - 1)];
}

void DrawList::Visit(const SceneObject& object, const Context& context) {
    if (!object.IsActiveInHierarchy() || (m_onlyHolders && !object.m_holdsPointerTargets))
        return;
    Graphic* first = object.Graphics().empty() ? nullptr : object.Graphics().front();
    const bool isGroup = first && first->GetRole() == Graphic::Role::Group && first->IsEnabled();
    if (!isGroup && !(first && first->IsWidget()))
        return VisitContents(object, context);

    const size_t firstItem = m_items.size();
    if (isGroup) {
        const size_t firstRun = m_runs.size();
        VisitContents(object, context);
        Flatten(firstRun, firstItem);
        const auto& group = *static_cast<Renderer*>(first);
        return AddRun(firstItem, group.SortingLayerIndex(), group.sortingOrder, group.renderQueue, object.Position().z);
    }
    auto& widget = *static_cast<Widget*>(first);
    VisitWidget(widget, context);
    const auto* panel = widget.GetRole() == Graphic::Role::Panel ? static_cast<WidgetPanel*>(first) : nullptr;
    const int layer = SortingLayers::IndexOf(context.underWidget ? "Default"
                                             : panel             ? panel->sortingLayer
                                                                 : "Floating Text");
    AddRun(firstItem, layer, panel ? panel->sortingOrder : widget.Depth(), Renderer::kDefaultRenderQueue,
           object.Position().z);
}

uint64_t DrawList::PlaneOf(int view, int layer, int order, int queue) {
    const auto field = [](int value) {
        return static_cast<uint64_t>(std::clamp(value, INT16_MIN, INT16_MAX) - INT16_MIN);
    };
    return field(view) << 48 | field(layer) << 32 | field(order) << 16 | field(queue);
}

// Flips the bits of a float so that they sort as its value does.
uint32_t DrawList::NearnessOf(float z) {
    const auto bits = std::bit_cast<uint32_t>(0 - z);
    return bits >> 31 ? ~bits : bits | 1u << 31;
}

void DrawList::AddRun(size_t first, int layer, int order, int queue, float z) {
    if (first == m_items.size())
        return;
    PushRun(PlaneOf(ContextOf(m_items[first]).view, layer, order, queue), uint64_t{NearnessOf(z)} << 32 | first,
            static_cast<uint32_t>(m_items.size() - first));
}

// Each field is stored in place: an item or run made on the stack and copied is read back in wider pieces than it
// was written in, which stalls.
void DrawList::PushRun(uint64_t plane, uint64_t place, uint32_t count) {
    Run& run = m_runs.emplace_back();
    run.plane = plane;
    run.place = place;
    run.count = count;
}

void DrawList::PushItem(Graphic& graphic, const SceneObject& object, uint32_t context, uint32_t kept) {
    Item& item = m_items.emplace_back();
    item.graphic = &graphic;
    item.object = &object;
    item.context = context;
    item.kept = kept;
}

// What the walk meets below the roots, kept until the shape of the tree changes: each renderer on an object with only
// plain objects above it, and each other object that the walk must visit itself, in the walk's order. Each root's part
// lies in one piece, so that a change to one tree lists only that tree again.
struct DrawList::Drawn {
    const SceneObject* object;
    Graphic* graphic;
};

const std::vector<DrawList::Drawn>& DrawList::DrawnBelowRoots() {
    static std::vector<Drawn> drawn;
    static std::vector<Drawn> spare;
    static uint64_t shape = std::numeric_limits<uint64_t>::max();
    if (std::exchange(shape, SceneGraph::ShapeVersion()) == SceneGraph::ShapeVersion())
        return drawn;

    ++KeptQuads::drawnListings;
    spare.clear();
    for (SceneObject* root : SceneGraph::Roots()) {
        // An inactive root stays stale from the change that made it so, and is listed again when it wakes.
        if (!root->IsActiveInHierarchy())
            continue;
        const size_t first = spare.size();
        if (!std::exchange(root->m_drawnStale, false))
            spare.insert(spare.end(), drawn.begin() + root->m_drawnFirst,
                         drawn.begin() + root->m_drawnFirst + root->m_drawnCount);
        else if (IsPlain(*root))
            ListDrawn(*root, spare);
        else
            spare.push_back({root, nullptr});
        root->m_drawnFirst = static_cast<uint32_t>(first);
        root->m_drawnCount = static_cast<uint32_t>(spare.size() - first);
    }
    std::swap(drawn, spare);
    return drawn;
}

void DrawList::ListDrawn(const SceneObject& object, std::vector<Drawn>& drawn) {
    for (Graphic* graphic : object.Graphics())
        if (graphic->GetRole() == Graphic::Role::Renderer)
            drawn.push_back({&object, graphic});
    for (const SceneObject* child : object.ChildList()) {
        if (!child->IsActiveInHierarchy())
            continue;
        if (IsPlain(*child))
            ListDrawn(*child, drawn);
        else
            drawn.push_back({child, nullptr});
    }
}

// The walk goes through a flat list, which keeps its reads in the order of memory.
void DrawList::VisitRoots(const Context& context) {
    const std::vector<Drawn>& drawn = DrawnBelowRoots();
    if (!m_keeping || m_pointerTargetsOnly) {
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].graphic)
                AddRenderer(*static_cast<Renderer*>(drawn[i].graphic), *drawn[i].object, context);
            else
                Visit(*drawn[i].object, context);
        }
        return;
    }

    // A renderer that nothing has marked since the last collection is drawn as it was, from what is kept, without a
    // read of the renderer or its object; one that has only moved is tested against the view without a read of the
    // renderer.
    const bool afresh = StartKeeping(drawn);
    const std::vector<uint8_t>& marked = KeptQuads::marked;
    // One whose colour or shading alone changed is tinted anew where it is seen and its quads are placed anew.
    const auto anew = [&](size_t i) {
        const uint8_t state = m_kept[i].state;
        return afresh || (marked[i] & KeptQuads::kLook) ||
               (state & (kKeepable | kQuadsKnown)) != (kKeepable | kQuadsKnown) ||
               ((marked[i] & KeptQuads::kTint) && (state & (kCornersKnown | kHidden)) != kCornersKnown);
    };
    m_keptDrawn = 0;
    m_drawnAnew = 0;
    m_contextsAtView = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].graphic) {
            Visit(*drawn[i].object, context);
            continue;
        }
        const auto place = static_cast<uint32_t>(i);
        if (anew(i)) {
            AddKeptRenderer(place, *static_cast<Renderer*>(drawn[i].graphic), *drawn[i].object, context);
            continue;
        }
        Kept& kept = m_kept[i];
        if (kept.state & kHidden)
            continue;
        if (marked[i]) {
            const bool tinted = marked[i] & KeptQuads::kTint;
            if (tinted && drawn[i].graphic->Alpha() < kInvisible) {
                AddKeptRenderer(place, *static_cast<Renderer*>(drawn[i].graphic), *drawn[i].object, context);
            } else if (marked[i] == KeptQuads::kTint && (kept.state & kDrawn) && context.zoom == 1) {
                // Tinted where it stood: its kept quads stand where they were drawn, and are tinted anew alone.
                kept.state &= ~kQuadsKnown;
                AddKeptItem(*drawn[i].graphic, *drawn[i].object, ContextIn(context, kept.view),
                            place | kDrawnAnew | kTintedAnew, kept.plane, kept.nearness);
            } else {
                AddMovedRenderer(place, *drawn[i].graphic, *drawn[i].object, context, tinted);
            }
            continue;
        }
        if (!(kept.state & kDrawn))
            continue;
        AddKeptItem(*drawn[i].graphic, *drawn[i].object, ContextIn(context, kept.view), place, kept.plane,
                    kept.nearness);
        ++m_keptDrawn;
    }
    for (const uint32_t place : KeptQuads::changed)
        KeptQuads::marked[place] = 0;
    KeptQuads::changed.clear();
}

bool DrawList::StartKeeping(const std::vector<Drawn>& drawn) {
    using namespace KeptQuads;
    const auto sameView = [](const View& a, const View& b) {
        return a.camera == b.camera && std::memcmp(&a.toScreen, &b.toScreen, sizeof(Affine)) == 0 &&
               std::memcmp(&a.visible, &b.visible, sizeof(Rect)) == 0;
    };
    const Rect safeArea = Screen::SafeArea();
    bool afresh = fieldsOverflowed || m_keptPictures != PicturesReplaced() ||
                  !std::ranges::equal(m_views, m_keptViews, sameView) || m_viewOfLayer != m_keptViewOfLayer ||
                  std::memcmp(&safeArea, &m_keptSafeArea, sizeof(Rect)) != 0 ||
                  m_keptQuads.size() > 2 * m_paintedQuads + 4096;

    if (m_keptListing != drawnListings) {
        // Each object learns where its renderers are kept, and each renderer where it is found by address.
        m_keptListing = drawnListings;
        listing = ++lastListing;
        marked.assign(drawn.size(), 0);
        changed.clear();
        byAddress.clear();
        const SceneObject* last = nullptr;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i].graphic)
                continue;
            SceneObject& object = const_cast<SceneObject&>(*drawn[i].object);
            if (&object != last || object.m_keptListing != listing) {
                object.m_keptListing = listing;
                object.m_keptFirst = static_cast<uint32_t>(i);
                object.m_keptCount = 0;
            }
            ++object.m_keptCount;
            last = &object;
            byAddress.emplace_back(drawn[i].graphic, static_cast<uint32_t>(i));
        }
        std::ranges::sort(byAddress);
        afresh = true;
    }

    if (!afresh) {
        // Each field changed marks the renderer that holds it, if the list keeps that renderer.
        for (const void* field : fields) {
            const auto after = std::ranges::upper_bound(byAddress, field, std::less<>(), [](const auto& entry) {
                return static_cast<const void*>(entry.first);
            });
            if (after == byAddress.begin())
                continue;
            const auto& [graphic, place] = *(after - 1);
            if (static_cast<const char*>(field) < reinterpret_cast<const char*>(graphic) + sizeof(SpriteRenderer))
                Mark(place, 1, kLook);
        }
    }
    fields.clear();
    fieldsOverflowed = false;
    if (afresh) {
        m_kept.assign(drawn.size(), {});
        m_keptPoses.resize(drawn.size());
        m_keptQuads.clear();
        m_keptCorners.clear();
        StartWidgetRound();
        m_keptViews = m_views;
        m_keptViewOfLayer = m_viewOfLayer;
        m_keptSafeArea = safeArea;
        m_keptPictures = PicturesReplaced();
    }
    return afresh;
}

// As AddRenderer does, keeping what does not follow from the pose.
void DrawList::AddKeptRenderer(uint32_t place, Renderer& renderer, const SceneObject& object, const Context& context) {
    ++m_drawnAnew;
    Kept& kept = m_kept[place];
    if (!renderer.KeepsQuads() || renderer.clipArea) {
        kept.state = 0;
        return AddRenderer(renderer, object, context);
    }
    kept.state = kKeepable;
    kept.view = static_cast<int16_t>(ViewOf(object, context));
    if (!renderer.IsEnabled() || renderer.Alpha() < kInvisible || kept.view < 0) {
        kept.state |= kHidden | kQuadsKnown;
        return;
    }
    kept.rect = renderer.LocalRect();
    kept.plane = PlaneOf(kept.view, renderer.SortingLayerIndex(), renderer.sortingOrder, renderer.renderQueue);
    AddMovedRenderer(place, renderer, object, context);
}

// The part of AddRenderer that follows from the pose.
void DrawList::AddMovedRenderer(uint32_t place, Graphic& renderer, const SceneObject& object, const Context& context,
                                bool tinted) {
    Kept& kept = m_kept[place];
    const Affine& toWorld = object.LocalToWorld();
    if (!toWorld.Enclose(kept.rect).Overlaps(m_views[kept.view].visible)) {
        // Its kept quads stay right but for their corners, unless its colour changed: then it is drawn anew.
        kept.state =
            tinted ? kept.state & ~(kDrawn | kQuadsKnown | kCornersKnown) : (kept.state & ~kDrawn) | kQuadsKnown;
        return;
    }
    const bool placedAnew =
        context.zoom == 1 && (kept.state & (kQuadsKnown | kCornersKnown)) == (kQuadsKnown | kCornersKnown);
    if (placedAnew)
        m_keptPoses[place] = toWorld;
    kept.nearness = NearnessOf(object.Position().z);
    // Known again once painted.
    kept.state = (kept.state | kDrawn) & ~kQuadsKnown;
    AddKeptItem(renderer, object, ContextIn(context, kept.view),
                place | kDrawnAnew | (placedAnew ? kPlacedAnew : 0) | (placedAnew && tinted ? kTintedAnew : 0),
                kept.plane, kept.nearness);
}

uint32_t DrawList::NewContextIn(const Context& context, int view) {
    Context drawnIn = context;
    drawnIn.view = view;
    if (m_contexts.empty() || !(m_contexts.back() == drawnIn))
        m_contexts.push_back(drawnIn);
    m_contextsAtView = m_contexts.size();
    m_contextView = view;
    return static_cast<uint32_t>(m_contexts.size() - 1);
}

void DrawList::AddKeptItem(Graphic& graphic, const SceneObject& object, uint32_t context, uint32_t kept, uint64_t plane,
                           uint32_t nearness) {
    PushItem(graphic, object, context, kept);
    PushRun(plane, uint64_t{nearness} << 32 | (m_items.size() - 1), 1);
}

void DrawList::VisitContents(const SceneObject& object, const Context& context) {
    for (Graphic* graphic : object.Graphics())
        if (graphic->GetRole() == Graphic::Role::Renderer)
            AddRenderer(*static_cast<Renderer*>(graphic), object, context);
    VisitAll(object.ChildList(), context);
}

void DrawList::VisitAll(const std::vector<SceneObject*>& objects, const Context& context) {
    for (const SceneObject* object : objects)
        Visit(*object, context);
}

void DrawList::VisitWidget(Widget& widget, Context context) {
    const SceneObject& object = *widget.Object();
    const auto* panel = widget.GetRole() == Graphic::Role::Panel ? static_cast<WidgetPanel*>(&widget) : nullptr;
    if (const auto* root =
            !context.underWidget && panel && panel->IsRoot() ? static_cast<const UiRoot*>(panel) : nullptr) {
        const auto view = std::ranges::find(m_views, root->camera.Get(), &View::camera);
        if (view == m_views.end())
            return;
        context.view = static_cast<int>(view - m_views.begin());
        context.layerDepth = 0;
    }
    context.view = ViewOf(object, context);
    if (context.view < 0 || widget.Alpha() * context.alpha < kInvisible ||
        (m_pointerTargetsOnly && widget.ignoresPointer))
        return;

    // In the world, the sorting layer alone decides.
    if (panel && panel->layerDepth && context.layerDepth != kOverAllPanels)
        context.layerDepth = *panel->layerDepth;
    context.underWidget = true;
    if (widget.drawnScale != 1) {
        context.shift += widget.WorldRect().Center() * (context.zoom * (1 - widget.drawnScale));
        context.zoom *= widget.drawnScale;
    }
    if (widget.IsEnabled() && (m_pointerTargetsOnly ? widget.BlocksPointer() : widget.m_drawsQuads || m_walkAfresh) &&
        widget.WorldRect().Overlaps(context.clip.value_or(m_views[context.view].visible)))
        AddItem(widget, object, context);

    context.alpha *= widget.Alpha();
    context.saturation *= widget.GetShading().saturation;
    if (panel && panel->clips)
        context.clip = panel->WorldRect().Intersection(context.clip.value_or(panel->WorldRect()));
    VisitWidgetChildren(widget, object, context);
}

// The children that the walk visits, active and in order of depth, kept for each widget until the scene's shape or a
// widget's depth changes, so that the walk reads neither the sleeping children nor the depths of the others. Listed
// by ListChildren, as a list that walks afresh lists them in every collection.
namespace {

struct KeptChildren {
    uint64_t shape = std::numeric_limits<uint64_t>::max();
    uint64_t depths = std::numeric_limits<uint64_t>::max();
    // Rises with each listing; widgets keep theirs, so none is given twice.
    uint32_t listing = 0;
    std::vector<SceneObject*> children;
};

KeptChildren keptChildren;

} // namespace

// Only the children that it visits are read for their depth: a stable sort of them orders them as the sort of all
// children does. Most of an interface's children are asleep, such as the HUD's buttons of what is not on.
void DrawList::ListChildren(const SceneObject& object, std::vector<SceneObject*>& children) {
    for (SceneObject* child : object.ChildList())
        if (child->IsActiveInHierarchy())
            children.push_back(child);
    if (!std::ranges::is_sorted(children, {}, DepthOf))
        Lists::StableSortByKey(children, DepthOf);
}

void DrawList::VisitWidgetChildren(const Widget& widget, const SceneObject& object, const Context& context) {
    const size_t firstRun = m_runs.size();
    for (Graphic* graphic : object.Graphics())
        if (graphic->GetRole() == Graphic::Role::Renderer)
            AddRenderer(*static_cast<Renderer*>(graphic), object, context);
    m_runs.resize(firstRun);

    const auto visit = [&](const SceneObject& child) {
        if (m_onlyHolders && !child.m_holdsPointerTargets)
            return;
        if (Widget* childWidget = WidgetLayout::On(child))
            return VisitWidget(*childWidget, context);
        const size_t firstItem = m_items.size();
        Visit(child, context);
        Flatten(firstRun, firstItem);
    };
    if (m_walkAfresh) {
        Lists::Lent<SceneObject*> visited;
        ListChildren(object, visited.list);
        for (const SceneObject* child : visited.list)
            visit(*child);
        return;
    }

    KeptChildren& kept = keptChildren;
    if (kept.shape != SceneGraph::ShapeVersion() || kept.depths != Widget::DepthChanges()) {
        kept.shape = SceneGraph::ShapeVersion();
        kept.depths = Widget::DepthChanges();
        ++kept.listing;
        kept.children.clear();
    }
    if (widget.m_childListing != kept.listing) {
        widget.m_childListing = kept.listing;
        Lists::Lent<SceneObject*> listed;
        ListChildren(object, listed.list);
        widget.m_childFirst = static_cast<uint32_t>(kept.children.size());
        widget.m_childCount = static_cast<uint32_t>(listed.list.size());
        kept.children.insert(kept.children.end(), listed.list.begin(), listed.list.end());
    }
    // By index: the children's visits list the children of widgets below, which may move the list.
    const uint32_t first = widget.m_childFirst;
    const uint32_t count = widget.m_childCount;
    for (uint32_t i = first; i < first + count; ++i)
        visit(*kept.children[i]);
}

void DrawList::AddRenderer(Renderer& renderer, const SceneObject& object, Context context) {
    if (m_pointerTargetsOnly || !renderer.IsEnabled() || renderer.Alpha() < kInvisible)
        return;
    context.view = ViewOf(object, context);
    if (context.view < 0 ||
        !object.LocalToWorld().Enclose(renderer.LocalRect()).Overlaps(m_views[context.view].visible))
        return;
    if (renderer.clipArea)
        context.clip = renderer.clipArea->Intersection(context.clip.value_or(*renderer.clipArea));
    AddItem(renderer, object, context);
    AddRun(m_items.size() - 1, renderer.SortingLayerIndex(), renderer.sortingOrder, renderer.renderQueue,
           object.Position().z);
}

void DrawList::AddItem(Graphic& graphic, const SceneObject& object, const Context& context) {
    if (m_contexts.empty() || !(m_contexts.back() == context))
        m_contexts.push_back(context);
    PushItem(graphic, object, static_cast<uint32_t>(m_contexts.size() - 1), kNotKept);
}

void DrawList::Flatten(size_t firstRun, size_t firstItem) {
    const auto runs = m_runs.begin() + firstRun;
    if (!std::is_sorted(runs, m_runs.end())) {
        const SortKey* order = SortRuns({runs, m_runs.end()});
        m_scratch.assign(m_items.begin() + firstItem, m_items.end());
        Item* out = &m_items[firstItem];
        const auto put = [&](const Run& run) {
            const Item* in = &m_scratch[run.First() - firstItem];
            for (uint32_t i = 0; i < run.count; ++i)
                *out++ = in[i];
        };
        if (order) {
            for (size_t i = 0; i < static_cast<size_t>(m_runs.end() - runs); ++i)
                put(runs[order[i].run]);
        } else {
            for (auto run = runs; run != m_runs.end(); ++run)
                put(*run);
        }
    }
    m_runs.resize(firstRun);
}

// A frame has few planes and many runs, so each plane is replaced by its rank among them: the rank and the nearness
// then make one integer. Most frames order those integers as the frame before did, give or take a few; the others
// take a radix sort, one byte a pass for each byte that differs.
const DrawList::SortKey* DrawList::SortRuns(std::span<Run> runs) {
    constexpr size_t kFew = 64;
    constexpr size_t kMostPlanes = 256;
    if (runs.size() < kFew) {
        std::sort(runs.begin(), runs.end());
        return nullptr;
    }

    // The planes in the order met, and for each run the place of its plane among them.
    m_planes.clear();
    m_keys.resize(runs.size());
    uint64_t lastPlane = runs.front().plane;
    uint64_t met = 0;
    m_planes.push_back(lastPlane);
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].plane != lastPlane) {
            lastPlane = runs[i].plane;
            met = std::ranges::find(m_planes, lastPlane) - m_planes.begin();
            if (met == m_planes.size()) {
                if (m_planes.size() == kMostPlanes) {
                    std::sort(runs.begin(), runs.end());
                    return nullptr;
                }
                m_planes.push_back(lastPlane);
            }
        }
        m_keys[i] = {met << 32 | runs[i].place >> 32, static_cast<uint32_t>(i)};
    }
    std::array<uint64_t, kMostPlanes> rankOf{};
    m_ranks.resize(m_planes.size());
    std::iota(m_ranks.begin(), m_ranks.end(), 0);
    std::ranges::sort(m_ranks, {}, [&](uint32_t plane) { return m_planes[plane]; });
    for (uint32_t rank = 0; rank < m_ranks.size(); ++rank)
        rankOf[m_ranks[rank]] = uint64_t{rank} << 32;

    for (SortKey& key : m_keys)
        key.key = rankOf[key.key >> 32] | (key.key & 0xFFFFFFFF);

    // Runs come in the order of their first items, which is their last key, so a stable sort by the others does.
    if (m_sortedBefore.size() <= m_largeSorts)
        m_sortedBefore.resize(m_largeSorts + 1);
    std::vector<uint32_t>& sorted = m_sortedBefore[m_largeSorts++];
    m_keyScratch.resize(runs.size());
    const SortKey* from = SortAsBefore(sorted);
    if (!from) {
        std::array<std::array<uint32_t, 256>, 5> counts{};
        for (const SortKey& key : m_keys)
            for (size_t byte = 0; byte < counts.size(); ++byte)
                ++counts[byte][key.key >> 8 * byte & 0xFF];
        SortKey* in = m_keys.data();
        SortKey* out = m_keyScratch.data();
        for (size_t byte = 0; byte < counts.size(); ++byte) {
            std::array<uint32_t, 256>& starts = counts[byte];
            if (starts[in[0].key >> 8 * byte & 0xFF] == runs.size())
                continue;
            uint32_t start = 0;
            for (uint32_t& digit : starts)
                start += std::exchange(digit, start);
            for (size_t i = 0; i < runs.size(); ++i)
                out[starts[in[i].key >> 8 * byte & 0xFF]++] = in[i];
            std::swap(in, out);
        }
        from = in;
    }
    sorted.resize(runs.size());
    for (size_t i = 0; i < runs.size(); ++i)
        sorted[i] = from[i].run;
    return from;
}

// Most of a frame's runs keep their places from one frame to the next, and those that move, such as walking creatures,
// move a little: mending by insertion then costs about one pass. Ties keep the order of the runs, as the radix sort's
// do.
const DrawList::SortKey* DrawList::SortAsBefore(const std::vector<uint32_t>& before) {
    const size_t count = m_keys.size();
    if (before.size() != count)
        return nullptr;
    SortKey* keys = m_keyScratch.data();
    for (size_t i = 0; i < count; ++i)
        keys[i] = m_keys[before[i]];
    const auto less = [](const SortKey& a, const SortKey& b) { return a.key != b.key ? a.key < b.key : a.run < b.run; };
    // Beyond this many steps, sorting afresh costs less.
    size_t stepsLeft = count;
    for (size_t i = 1; i < count; ++i) {
        const SortKey key = keys[i];
        size_t j = i;
        for (; j > 0 && less(key, keys[j - 1]); --j) {
            if (stepsLeft-- == 0)
                return nullptr;
            keys[j] = keys[j - 1];
        }
        keys[j] = key;
    }
    return keys;
}

std::vector<DrawList::Pass> DrawList::Paint(Canvas& canvas) const {
    canvas.quads.clear();
    m_pieces.clear();
    std::vector<Pass> passes;
    size_t painted = 0;
    // Quads that follow each other in their list as they do in the frame make one piece. Kept quads are not copied into
    // the canvas: copying some 2,900 of them a frame, from memory that the game's step had long left and into more of
    // it, took some 7 % of the draw list.
    const auto add = [&](const std::vector<Quad>& from, uint32_t first, uint32_t count) {
        if (count == 0)
            return;
        painted += count;
        if (!m_pieces.empty() && m_pieces.back().from == &from &&
            m_pieces.back().first + m_pieces.back().count == first) {
            m_pieces.back().count += count;
            return;
        }
        m_pieces.push_back({&from, first, count});
    };
    if (m_keeping && (m_widgetRoomFull || m_keptWidgets.size() > 2 * m_paintedWidgets + 64))
        StartWidgetRound();
    m_paintedWidgets = 0;
    m_paintedWidgetQuads = 0;
    m_keptWidgetsDrawn = 0;
    m_placedAnew = 0;
    auto item = m_items.begin();
    for (const View& view : m_views) {
        for (; item != m_items.end() && &m_views[ContextOf(*item).view] == &view; ++item) {
            if (item->kept != kNotKept && !(item->kept & kDrawnAnew)) {
                const Kept& kept = m_kept[item->kept];
                add(m_keptQuads, kept.quadFirst, kept.quadCount);
                continue;
            }
            if (item->kept != kNotKept && item->kept & (kPlacedAnew | kTintedAnew)) {
                // As the renderer would draw them: only the corners follow the pose, through the same sums. The pose
                // is the one that the view test read, so that neither the renderer nor its object is read again.
                const uint32_t place = item->kept & ~(kDrawnAnew | kPlacedAnew | kTintedAnew);
                Kept& kept = m_kept[place];
                if (item->kept & kPlacedAnew) {
                    const Affine toScreen = view.toScreen * m_keptPoses[place];
                    for (uint32_t i = kept.quadFirst; i < kept.quadFirst + kept.quadCount; ++i) {
                        const std::array<Vec2, 4>& corners = m_keptCorners[i];
                        Quad& quad = m_keptQuads[i];
                        for (int corner = 0; corner < 4; ++corner)
                            quad.corners[corner] = toScreen(corners[corner]);
                    }
                }
                if (item->kept & kTintedAnew) {
                    // Each of a sprite's quads has its colour, in the state that painting gives it.
                    const auto& renderer = static_cast<const Renderer&>(*item->graphic);
                    const Context& context = ContextOf(*item);
                    Canvas::State tint{
                        .alpha = context.alpha, .shading = renderer.GetShading(), .additive = renderer.additive};
                    tint.shading.saturation *= context.saturation;
                    for (uint32_t i = kept.quadFirst; i < kept.quadFirst + kept.quadCount; ++i)
                        Canvas::Tint(m_keptQuads[i], tint, renderer.GetColor());
                }
                kept.state |= kQuadsKnown | kCornersKnown;
                add(m_keptQuads, kept.quadFirst, kept.quadCount);
                ++m_placedAnew;
                continue;
            }
            const Graphic& graphic = *item->graphic;
            const SceneObject& object = *item->object;
            const Context& context = ContextOf(*item);
            const auto* renderer = graphic.IsWidget() ? nullptr : static_cast<const Renderer*>(&graphic);
            canvas.state = {.toScreen = view.toScreen * object.LocalToWorld(),
                            .worldToScreen = view.toScreen,
                            .clip = context.clip
                                        ? Rect{view.toScreen(context.clip->min), view.toScreen(context.clip->max)}
                                        : Screen::SafeArea(),
                            .alpha = context.alpha,
                            .shading = graphic.GetShading(),
                            .additive = renderer && renderer->additive,
                            .roundClip = renderer && renderer->clipRound && renderer->clipArea.Get() == context.clip};
            if (context.zoom != 1)
                canvas.state.toScreen =
                    view.toScreen * Affine{{context.zoom, 0}, {0, context.zoom}, context.shift} * object.LocalToWorld();
            canvas.state.shading.saturation *= context.saturation;

            KeptWidget* keptWidget = nullptr;
            Widget::Look look;
            if (m_keeping && !renderer) {
                const auto& widget = static_cast<const Widget&>(graphic);
                ++m_paintedWidgets;
                if (widget.DrawnLook(look)) {
                    keptWidget = &KeptOf(widget);
                    if (keptWidget->DrawsAsBefore(widget, canvas.state, look)) {
                        add(m_keptWidgetQuads, keptWidget->quadFirst, keptWidget->quadCount);
                        m_paintedWidgetQuads += keptWidget->quadCount;
                        ++m_keptWidgetsDrawn;
                        continue;
                    }
                }
            }
            const size_t firstQuad = canvas.quads.size();
            if (item->kept != kNotKept) {
                m_cornersDrawn.clear();
                canvas.unplacedCorners = &m_cornersDrawn;
            }
            graphic.Draw(canvas);
            add(canvas.quads, static_cast<uint32_t>(firstQuad), static_cast<uint32_t>(canvas.quads.size() - firstQuad));
            // Kept for the next frames.
            if (item->kept != kNotKept) {
                Kept& kept = m_kept[item->kept & ~kDrawnAnew];
                kept.state &= ~kCornersKnown;
                if (KeepQuads(m_keptQuads, true, canvas, firstQuad, kept.quadFirst, kept.quadCount, kept.quadRoom)) {
                    kept.state |= kQuadsKnown;
                    if (canvas.unplacedCorners && m_cornersDrawn.size() == kept.quadCount) {
                        m_keptCorners.resize(m_keptQuads.size());
                        std::ranges::copy(m_cornersDrawn, m_keptCorners.begin() + kept.quadFirst);
                        kept.state |= kCornersKnown;
                    }
                }
                canvas.unplacedCorners = nullptr;
            } else if (keptWidget) {
                m_paintedWidgetQuads += canvas.quads.size() - firstQuad;
                keptWidget->quadsKnown = KeepQuads(m_keptWidgetQuads, false, canvas, firstQuad, keptWidget->quadFirst,
                                                   keptWidget->quadCount, keptWidget->quadRoom);
                m_widgetRoomFull |= !keptWidget->quadsKnown;
            }
        }
        passes.push_back({view.camera, painted});
    }
    m_painted.clear();
    for (const Piece& piece : m_pieces)
        m_painted.emplace_back(piece.from->data() + piece.first, piece.count);
    m_paintedQuads = painted;
    if (m_keeping && KeptQuads::checking)
        CheckAgainstFresh(passes);
    return passes;
}

std::vector<Quad> DrawList::PaintedQuads() const {
    std::vector<Quad> quads;
    quads.reserve(m_paintedQuads);
    for (const std::span<const Quad> piece : m_painted)
        quads.insert(quads.end(), piece.begin(), piece.end());
    return quads;
}

bool DrawList::KeepQuads(std::vector<Quad>& store, bool grows, const Canvas& canvas, size_t first, uint32_t& quadFirst,
                         uint16_t& quadCount, uint16_t& quadRoom) {
    const size_t count = canvas.quads.size() - first;
    if (count > quadRoom) {
        if (!grows && store.size() + count > store.capacity())
            return false;
        quadFirst = static_cast<uint32_t>(store.size());
        quadRoom = static_cast<uint16_t>(std::min<size_t>(count, UINT16_MAX));
        store.resize(store.size() + quadRoom);
    }
    if (count > quadRoom)
        return false;
    std::copy(canvas.quads.begin() + first, canvas.quads.end(), store.begin() + quadFirst);
    quadCount = static_cast<uint16_t>(count);
    return true;
}

void DrawList::StartWidgetRound() const {
    m_keptWidgets.clear();
    m_keptWidgetQuads.clear();
    const size_t room = m_keeping ? m_paintedWidgetQuads + m_paintedWidgetQuads / 4 + 64 : 0;
    if (m_keptWidgetQuads.capacity() > 2 * room)
        std::vector<Quad>().swap(m_keptWidgetQuads);
    m_keptWidgetQuads.reserve(room);
    m_widgetRound = ++KeptQuads::lastWidgetRound;
    m_widgetRoomFull = false;
}

DrawList::KeptWidget& DrawList::KeptOf(const Widget& widget) const {
    if (widget.m_keptRound != m_widgetRound) {
        widget.m_keptRound = m_widgetRound;
        widget.m_keptPlace = static_cast<uint32_t>(m_keptWidgets.size());
        m_keptWidgets.emplace_back();
    }
    return m_keptWidgets[widget.m_keptPlace];
}

bool DrawList::KeptWidget::DrawsAsBefore(const Widget& widget, const Canvas::State& now, const Widget::Look& lookNow) {
    // The same bits, as the quads must be: a zero's sign can tell in a product.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    const Color colorNow = widget.GetColor();
    if (quadsKnown && same(state.toScreen, now.toScreen) && same(state.worldToScreen, now.worldToScreen) &&
        same(state.clip, now.clip) && same(state.alpha, now.alpha) && same(state.shading, now.shading) &&
        state.additive == now.additive && state.roundClip == now.roundClip && look == lookNow &&
        same(size, widget.m_size) && same(pivot, widget.pivot) && same(color, colorNow))
        return true;
    state = now;
    look = lookNow;
    size = widget.m_size;
    pivot = widget.pivot;
    color = colorNow;
    quadsKnown = false;
    return false;
}

void DrawList::CheckAgainstFresh(const std::vector<Pass>& passes) const {
    DrawList fresh;
    fresh.m_walkAfresh = true;
    fresh.CollectScene();
    Canvas freshCanvas;
    const std::vector<Pass> freshPasses = fresh.Paint(freshCanvas);
    const std::vector<Quad> quads = PaintedQuads();
    const std::vector<Quad> freshQuads = fresh.PaintedQuads();
    const auto differs = [](const Quad& a, const Quad& b) {
        return std::memcmp(&a, &b, offsetof(Quad, flags) + sizeof(Quad::flags)) != 0;
    };
    const auto samePass = [](const Pass& a, const Pass& b) { return a.camera == b.camera && a.end == b.end; };
    const auto first =
        std::ranges::mismatch(quads, freshQuads, [&](const Quad& a, const Quad& b) { return !differs(a, b); });
    if (first.in1 == quads.end() && first.in2 == freshQuads.end() && std::ranges::equal(passes, freshPasses, samePass))
        return;
    const size_t at = first.in1 - quads.begin();
    const auto nameOf = [](const auto& quads, size_t index) {
        return index < quads.size() && quads[index].picture ? quads[index].picture->name : std::string("none");
    };
    Log::Error("Kept quads differ from those drawn afresh at quad " + std::to_string(at) + " of " +
               std::to_string(quads.size()) + " and " + std::to_string(freshQuads.size()) + ": " + nameOf(quads, at) +
               " against " + nameOf(freshQuads, at));
}
