#pragma once

#include "engine/widgets/Widget.h"

#include <string>

// A widget that can clip what is below it, and lift it out of the order of the tree.
class WidgetPanel : public Widget {
public:
    bool clips = false;
    // Within one camera, all that has a higher layer depth is drawn later. Unset, that of the panel above holds, or 0.
    std::optional<int> layerDepth;
    // For widgets that stand in the world.
    std::string sortingLayer = "Floating Text";
    int sortingOrder = 0;

    WidgetPanel() : Widget(Role::Panel) {}
    void CloneOnto(SceneObject& copy) const override;

    // Told without a cast, since the draw list and the layout ask it of every panel in every frame.
    bool IsRoot() const { return m_kind == Kind::Root; }
    bool IsScrollView() const { return m_kind == Kind::ScrollView; }

protected:
    enum class Kind : uint8_t { Plain, Root, ScrollView };
    explicit WidgetPanel(Kind kind) : Widget(Role::Panel), m_kind(kind) {}

private:
    Kind m_kind = Kind::Plain;
};
