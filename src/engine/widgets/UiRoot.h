#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/WidgetPanel.h"

// The top of a tree of screen widgets: 1080 units high, centred, and as wide as the window's shape makes it.
// Its object is scaled so that this height is 2 world units, which is what its camera sees.
class UiRoot : public WidgetPanel {
public:
    static constexpr float kHeight = 1080;

    // Draws everything below the root, whatever its layer.
    Ref<Camera> camera;

    UiRoot() : WidgetPanel(Kind::Root) {}

    // A root object with a child "Camera" of that depth, which also draws loose objects of the layer "UI".
    static Ref<UiRoot> Create(const std::string& name, float cameraDepth, Ref<SceneObject> parent = {});
    // The size of the screen in interface units.
    static Vec2 ScreenSize();

    // A child that covers the screen, to hold panels.
    Ref<WidgetPanel> AddLayer(const std::string& name, int depthOfLayer);
};
