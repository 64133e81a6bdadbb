/*
 * Gives drawn things their world bounds, their sorting layer and the look a clone takes over.
 * Layer names become indexes into a list that is read once, and a renderer holds just the index. A
 * clone's look is copied in steps, the Graphic part first and then the sorting fields.
 */
#include "engine/render/Renderer.h"

#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/internal/JsonValues.h"

Bounds Graphic::WorldBounds() const {
    const Rect world = Object()->LocalToWorld().Enclose(LocalRect());
    return {{world.Center(), Object()->Position().z}, world.Size()};
}

void Graphic::CopyLookTo(Graphic& copy) const {
    copy.m_shading = m_shading;
    copy.m_color = m_color;
    copy.SetEnabled(IsEnabled());
}

namespace SortingLayers {

// Read on the first call and kept for the whole run, so an index stays valid once handed out. A
// blank line takes up no index, and an unreadable file leaves "Default" as the sole layer.
static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names =
        Text::SplitAny(Assets::TryRead("templates/sorting_layers.txt").value_or("Default"), "\r\n", Text::RemoveEmpty);
    return names;
}

int IndexOf(const std::string& name) {
    const auto found = std::ranges::find(Names(), name);
    if (found != Names().end())
        return static_cast<int>(found - Names().begin());
    // Remembers the names already logged, so that a name asked for again and again is reported
    // once.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        Log::Error("Missing sorting layer: " + name);
    // A list without "Default" would otherwise make this call itself forever; index 0 ends it.
    return name == "Default" ? 0 : IndexOf("Default");
}

const std::string& NameOf(int index) {
    return Names().at(index);
}

} // namespace SortingLayers

Renderer::Renderer(Role role) : Graphic(role), m_sortingLayer(SortingLayers::IndexOf("Default")) {}

void Renderer::Configure(const Json& settings) {
    SetSortingLayer(settings["layer"].AsString(SortingLayer()));
    sortingOrder = settings["order"].AsInt(sortingOrder);
    additive = settings["additive"].AsBool(additive);
    SetColor(JsonColor(settings["color"], GetColor()));
}

void Renderer::CopyLookTo(Renderer& copy) const {
    Graphic::CopyLookTo(copy);
    copy.m_sortingLayer = m_sortingLayer;
    copy.sortingOrder = sortingOrder;
    copy.renderQueue = renderQueue;
    copy.additive = additive;
}

void SortingGroup::CloneOnto(SceneObject& copy) const {
    CopyLookTo(*copy.AddComponent<SortingGroup>());
}
