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
};
