#pragma once

#include "engine/render/Graphic.h"

#include <optional>
#include <string>
#include <vector>

// The named planes of the world, back to front, as content/templates/sorting_layers.txt lists them.
namespace SortingLayers {
// An unknown name logs an error and counts as "Default".
int IndexOf(const std::string& name);
const std::string& NameOf(int index);
} // namespace SortingLayers

// Something drawn in the world. The order is: sorting layer, sorting order, render queue, then far (large z) to near.
// Under a widget, renderers are drawn in that widget's place, faded and clipped with it, and the order only
// holds among those of that widget.
class Renderer : public Graphic {
public:
    static constexpr int kDefaultRenderQueue = 3000;

    LookField<int> sortingOrder = 0;
    LookField<int> renderQueue = kDefaultRenderQueue;
    // Adds its light to what is behind.
    LookField<bool> additive = false;
    // In world units, on top of the clipping of the widgets above.
    LookField<std::optional<Rect>> clipArea;
    // Makes `clipArea` the ellipse within it.
    LookField<bool> clipRound = false;

    Renderer() : Renderer(Role::Renderer) {}
    const std::string& SortingLayer() const { return SortingLayers::NameOf(m_sortingLayer); }
    void SetSortingLayer(const std::string& name) { SetSortingLayerIndex(SortingLayers::IndexOf(name)); }
    int SortingLayerIndex() const { return m_sortingLayer; }
    void SetSortingLayerIndex(int index) {
        if (std::exchange(m_sortingLayer, index) != index)
            MarkDrawnChanged();
    }
    // Whether the draw list may keep its quads from one frame to the next while nothing tells it of a change: true
    // for a renderer whose quads follow from its pose, its look and its camera alone.
    bool KeepsQuads() const { return m_keepsQuads; }

    void Configure(const Json& settings) override;

protected:
    explicit Renderer(Role role);
    void CopyLookTo(Renderer& copy) const;

    bool m_keepsQuads = false;

private:
    int m_sortingLayer;
};

// Draws nothing itself, but makes all renderers on and below its object sort as one, by its own layer, order and depth.
class SortingGroup : public Renderer {
public:
    SortingGroup() : Renderer(Role::Group) {}
    Rect LocalRect() const override { return {}; }
    void CloneOnto(SceneObject& copy) const override;
};
