#pragma once

#include "engine/internal/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"

#include <span>
#include <vector>

class Renderer;
class Widget;

// All visible graphics in the one order in which they are drawn. It holds plain pointers: build it, use it, and run
// no game code in between.
class DrawList {
public:
    struct View {
        Camera* camera = nullptr;
        Affine toScreen;
        Rect visible;
    };

    // What a graphic inherits from the widgets above it.
    struct Context {
        // An index into Views; negative until something decides it.
        int view = -1;
        int layerDepth = 0;
        float alpha = 1;
        float saturation = 1;
        // In world units.
        std::optional<Rect> clip;
        // A scale about the world's origin, then a shift: see Widget::drawnScale.
        float zoom = 1;
        Vec2 shift;
        bool underWidget = false;

        bool operator==(const Context&) const = default;
    };

    // Small, since a frame fills, sorts and reads thousands of them; most share their context with the one before.
    struct Item {
        Graphic* graphic = nullptr;
        // The graphic's.
        const SceneObject* object = nullptr;
        // An index into the contexts.
        uint32_t context = 0;
        // For a renderer whose quads the list keeps between frames, its place among the kept, with kDrawnAnew where
        // it is drawn anew in this frame; otherwise kNotKept.
        uint32_t kept = kNotKept;
    };
    static constexpr uint32_t kNotKept = ~0u;
    static constexpr uint32_t kDrawnAnew = 1u << 31;
    // With kDrawnAnew, where only the pose changed: its kept quads are placed anew without drawing it.
    static constexpr uint32_t kPlacedAnew = 1u << 30;
    // With kDrawnAnew, where the colour or shading changed: its kept quads are tinted anew, and with kPlacedAnew also
    // placed anew; without it they stand where they were drawn.
    static constexpr uint32_t kTintedAnew = 1u << 29;

    // The quads of one camera end at `end`.
    struct Pass {
        Camera* camera = nullptr;
        size_t end = 0;
    };

    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    void CollectScene();
    // Only the widgets that block the pointer. The walk passes over what holds none of them, itself or below, which
    // only the scene's shape and Widget::SetBlocksPointer change; with TUMLINS_CHECK_KEPT_QUADS=1 every widget is
    // walked as well, and a list that differs is logged as an error.
    void CollectPointerTargets();
    // The passes' ends count the quads of the whole painting, which Painted gives.
    std::vector<Pass> Paint(Canvas& canvas) const;
    // The quads of the last painting in their order, in pieces. A list that keeps quads leaves those that it kept where
    // it keeps them, not copied into the canvas, which then holds only those drawn anew; a list that does not has them
    // all in its canvas, in one piece. Good until the list collects or paints again.
    const std::vector<std::span<const Quad>>& Painted() const { return m_painted; }
    size_t PaintedCount() const { return m_paintedQuads; }
    // All of them in one list, as the checks compare them.
    std::vector<Quad> PaintedQuads() const;

    // Keeps the quads of the renderers in the world that have not changed from one frame to the next, and paints only
    // the others anew: their pose, look, layer or camera. One list at a time keeps; the one that last asked.
    void KeepQuadsBetweenFrames(bool keep);
    bool KeepsQuads() const { return m_keeping; }
    // Each list that keeps quads then paints each frame afresh as well, and logs an error for any quad that differs.
    static void CheckKeptQuads(bool check);
    // Renderers drawn from kept quads, and drawn anew, in the last collection.
    size_t KeptDrawn() const { return m_keptDrawn; }
    size_t DrawnAnew() const { return m_drawnAnew; }
    // Renderers that had only moved, whose kept quads were placed anew in the last painting.
    size_t PlacedAnew() const { return m_placedAnew; }
    // Widgets drawn from kept quads in the last painting.
    size_t KeptWidgets() const { return m_keptWidgetsDrawn; }

    const std::vector<View>& Views() const { return m_views; }
    const std::vector<Item>& Items() const { return m_items; }
    const Context& ContextOf(const Item& item) const { return m_contexts[item.context]; }

private:
    // A run of items that stays together and sorts as one.
    struct Run {
        // Packed, most significant first, so that sorting compares two integers:
        // view, sorting layer, order and queue; then nearness and the place in the tree.
        uint64_t plane = 0;
        uint64_t place = 0;
        uint32_t count = 0;

        uint32_t First() const { return static_cast<uint32_t>(place); }
        bool operator<(const Run& other) const {
            return plane != other.plane ? plane < other.plane : place < other.place;
        }
    };
    // A run's rank among the planes above its nearness, and its index.
    struct SortKey {
        uint64_t key;
        uint32_t run;
    };

    void Begin(bool pointerTargetsOnly);
    // Marks each active object below the pointer's roots that holds a widget blocking the pointer, itself or below.
    static void ListPointerHolders();
    static bool MarkPointerHolders(SceneObject& object);
    void CollectPointerTargets(bool onlyHolders);
    void Finish();
    int ViewOf(const SceneObject& object, const Context& context) const;
    struct Drawn;
    static const std::vector<Drawn>& DrawnBelowRoots();
    static void ListDrawn(const SceneObject& object, std::vector<Drawn>& drawn);
    void VisitRoots(const Context& context);
    void Visit(const SceneObject& object, const Context& context);
    void VisitAll(const std::vector<SceneObject*>& objects, const Context& context);
    void VisitContents(const SceneObject& object, const Context& context);
    void VisitWidget(Widget& widget, Context context);
    void VisitWidgetChildren(const Widget& widget, const SceneObject& object, const Context& context);
    // The active children of an object, in order of depth, into an empty list.
    static void ListChildren(const SceneObject& object, std::vector<SceneObject*>& children);
    void AddRenderer(Renderer& renderer, const SceneObject& object, Context context);
    void AddItem(Graphic& graphic, const SceneObject& object, const Context& context);
    void PushItem(Graphic& graphic, const SceneObject& object, uint32_t context, uint32_t kept);
    void PushRun(uint64_t plane, uint64_t place, uint32_t count);
    // The walk's context in a view, for the renderers below the roots whose quads are kept. Most take the one before,
    // which is decided here, in the walk's loop.
    uint32_t ContextIn(const Context& context, int view) {
        if (m_contextsAtView != 0 && m_contextsAtView == m_contexts.size() && m_contextView == view)
            return static_cast<uint32_t>(m_contexts.size() - 1);
        return NewContextIn(context, view);
    }
    // The same where the last context does not do.
    uint32_t NewContextIn(const Context& context, int view);
    // An item of a kept renderer, and its run.
    void AddKeptItem(Graphic& graphic, const SceneObject& object, uint32_t context, uint32_t kept, uint64_t plane,
                     uint32_t nearness);
    // What the list keeps of a renderer below the roots, in the place of its entry in DrawnBelowRoots.
    struct Kept {
        // Its run's plane and nearness.
        uint64_t plane = 0;
        uint32_t nearness = 0;
        uint32_t quadFirst = 0;
        uint16_t quadCount = 0;
        uint16_t quadRoom = 0;
        int16_t view = -1;
        uint8_t state = 0;
        // The renderer's own rectangle.
        Rect rect;
    };
    // Whether it may be kept at all, is drawn, has its quads kept, and is not drawn wherever it is (disabled,
    // faint or seen by no camera).
    static constexpr uint8_t kKeepable = 1, kDrawn = 2, kQuadsKnown = 4, kHidden = 8;
    // Its quads' corners in its own space are kept too, so that after a move alone its quads are those kept with
    // their corners placed anew.
    static constexpr uint8_t kCornersKnown = 16;
    // What the list keeps of a widget that tells its look: what it was drawn from, and its quads.
    struct KeptWidget {
        Canvas::State state;
        Widget::Look look;
        Vec2 size;
        Vec2 pivot;
        Color color;
        uint32_t quadFirst = 0;
        uint16_t quadCount = 0;
        uint16_t quadRoom = 0;
        bool quadsKnown = false;

        // Whether the widget would draw what it drew, and if not, notes what it draws from now.
        bool DrawsAsBefore(const Widget& widget, const Canvas::State& now, const Widget::Look& lookNow);
    };
    KeptWidget& KeptOf(const Widget& widget) const;
    // The widgets' quads are kept in room set aside at the start of a round for about as many as were last painted,
    // which never grows: a round that runs out of room, or whose widgets have mostly gone, starts again. So a list
    // that paints once, as for a picture, sets aside little.
    void StartWidgetRound() const;
    // Copies the quads of the canvas from `first` on into their room in `store`, which moves to the end where they do
    // not fit, if the store may grow or has room. False if they are not kept.
    static bool KeepQuads(std::vector<Quad>& store, bool grows, const Canvas& canvas, size_t first, uint32_t& quadFirst,
                          uint16_t& quadCount, uint16_t& quadRoom);
    // Whether everything kept must be worked out anew, and if the list of renderers was made anew, lists it.
    bool StartKeeping(const std::vector<Drawn>& drawn);
    void AddKeptRenderer(uint32_t place, Renderer& renderer, const SceneObject& object, const Context& context);
    void AddMovedRenderer(uint32_t place, Graphic& renderer, const SceneObject& object, const Context& context,
                          bool tinted = false);
    // A run's plane: view, sorting layer, order and queue. And its nearness.
    static uint64_t PlaneOf(int view, int layer, int order, int queue);
    static uint32_t NearnessOf(float z);
    void CheckAgainstFresh(const std::vector<Pass>& passes) const;
    // Makes a run of the items from `first` on, if there are any.
    void AddRun(size_t first, int layer, int order, int queue, float z);
    // Sorts the runs from `firstRun` on, puts their items in that order, and removes them.
    void Flatten(size_t firstRun, size_t firstItem);
    // Sorts the runs in place and gives null, or leaves them and gives the keys in the runs' sorted order.
    const SortKey* SortRuns(std::span<Run> runs);
    // The keys sorted by mending the order that the same sort of the last collection left, or null where that order
    // would need much mending. The result is the same as sorting afresh.
    const SortKey* SortAsBefore(const std::vector<uint32_t>& before);

    // As many as a camera's mask has bits.
    static constexpr int kLayers = 32;

    std::vector<View> m_views;
    // The first view whose camera draws each object layer, or -1.
    std::array<int, kLayers> m_viewOfLayer{};
    std::vector<Run> m_runs;
    std::vector<Item> m_items;
    std::vector<Context> m_contexts;
    std::vector<Item> m_scratch;
    // For sorting runs: the planes that they lie in, in the order met and by rank, and for each run its rank and
    // nearness.
    std::vector<uint64_t> m_planes;
    std::vector<uint32_t> m_ranks;
    std::vector<SortKey> m_keys;
    std::vector<SortKey> m_keyScratch;
    // For each large sort of the last collection, in the order made, the runs in their sorted order.
    std::vector<std::vector<uint32_t>> m_sortedBefore;
    size_t m_largeSorts = 0;
    bool m_pointerTargetsOnly = false;
    // The pointer's walk passes over objects that hold no widget that blocks the pointer.
    bool m_onlyHolders = false;
    // As the safety net's lists walk: each widget's children listed in each collection instead of kept, and every
    // widget listed, where the scene's list leaves out those that draw nothing.
    bool m_walkAfresh = false;

    bool m_keeping = false;
    mutable std::vector<Kept> m_kept;
    // The world pose of each kept renderer placed anew, as its view test read it.
    std::vector<Affine> m_keptPoses;
    mutable std::vector<Quad> m_keptQuads;
    // For each kept quad, its corners in its renderer's space, where kCornersKnown.
    mutable std::vector<std::array<Vec2, 4>> m_keptCorners;
    mutable std::vector<std::array<Vec2, 4>> m_cornersDrawn;
    mutable size_t m_paintedQuads = 0;
    // The last painting's pieces, from the canvas's quads or from a store of kept ones, and the same as spans.
    struct Piece {
        const std::vector<Quad>* from = nullptr;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    mutable std::vector<Piece> m_pieces;
    mutable std::vector<std::span<const Quad>> m_painted;
    // What the kept quads were painted for.
    std::vector<View> m_keptViews;
    std::array<int, kLayers> m_keptViewOfLayer{};
    Rect m_keptSafeArea;
    uint64_t m_keptPictures = 0;
    // The listing of DrawnBelowRoots that the places kept are of.
    uint64_t m_keptListing = 0;
    // How many contexts there were when the last one was made or found for m_contextView by ContextIn.
    size_t m_contextsAtView = 0;
    int m_contextView = -1;
    size_t m_keptDrawn = 0;
    size_t m_drawnAnew = 0;
    // The widgets' places are good for one round of keeping.
    mutable std::vector<KeptWidget> m_keptWidgets;
    mutable std::vector<Quad> m_keptWidgetQuads;
    mutable uint32_t m_widgetRound = 0;
    mutable bool m_widgetRoomFull = false;
    mutable size_t m_paintedWidgets = 0;
    mutable size_t m_paintedWidgetQuads = 0;
    mutable size_t m_keptWidgetsDrawn = 0;
    mutable size_t m_placedAnew = 0;
};
