#pragma once

#include "engine/internal/Canvas.h"
#include "engine/render/Camera.h"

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
    };

    // The quads of one camera end at `end`.
    struct Pass {
        Camera* camera = nullptr;
        size_t end = 0;
    };

    void CollectScene();
    // Only the widgets that block the pointer.
    void CollectPointerTargets();
    std::vector<Pass> Paint(Canvas& canvas) const;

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
    void VisitWidgetChildren(const SceneObject& object, const Context& context);
    void AddRenderer(Renderer& renderer, const SceneObject& object, Context context);
    void AddItem(Graphic& graphic, const SceneObject& object, const Context& context);
    // Makes a run of the items from `first` on, if there are any.
    void AddRun(size_t first, int layer, int order, int queue, float z);
    // Sorts the runs from `firstRun` on, puts their items in that order, and removes them.
    void Flatten(size_t firstRun, size_t firstItem);
    void SortRuns(std::span<Run> runs);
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
    std::vector<Run> m_runScratch;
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
};
