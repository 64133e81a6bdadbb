#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

// An orthographic view, centred on its object, that fills the screen. Cameras draw by rising depth.
class Camera : public Component {
public:
    // Half of the view's height in world units.
    float orthographicSize = 5;
    float depth = 0;
    // Which objects it draws, among those that stand under no UiRoot.
    uint32_t layerMask = ~(Layers::Mask(Layers::kUi) | Layers::Mask(Layers::kTutorUi));
    // Fills the screen first; without one, earlier cameras show through.
    std::optional<Color> background;
    // Blurs all that is drawn up to and including this camera, by about that many pixels.
    float blur = 0;

    // The first enabled camera that draws the default layer.
    static Ref<Camera> Main();
    // The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();
    // The camera that draws the object.
    static Ref<Camera> Of(Ref<SceneObject> object);

    float Aspect() const;
    Rect WorldRect() const;
    // Screen points are pixels from the bottom left, viewport points run from 0 to 1; z is the distance in front.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

// A colour laid over the finished frame, for fades; transparent by default.
namespace ScreenOverlay {
Color GetColor();
void SetColor(Color color);
} // namespace ScreenOverlay
