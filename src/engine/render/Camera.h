#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

// A field of a camera that decides the order of the cameras and which of them draws a layer: it reads as its plain
// value and tells of each change on assignment, so that the order and the main camera are worked out again only then.
template <class T>
class CameraOrderField {
public:
    explicit CameraOrderField(T value) : m_value(value) {}
    CameraOrderField(const CameraOrderField&) = delete;
    CameraOrderField& operator=(T value);
    CameraOrderField& operator=(const CameraOrderField& other) { return *this = other.m_value; }
    CameraOrderField& operator|=(T bits) { return *this = m_value | bits; }
    CameraOrderField& operator&=(T bits) { return *this = m_value & bits; }

    operator T() const { return m_value; }

private:
    T m_value;
};

// An orthographic view, centred on its object, that fills the screen. Cameras draw by rising depth.
class Camera : public Component {
public:
    // Half of the view's height in world units.
    float orthographicSize = 5;
    CameraOrderField<float> depth{0.0f};
    // Which objects it draws, among those that stand under no UiRoot.
    CameraOrderField<uint32_t> layerMask{~(Layers::Mask(Layers::kUi) | Layers::Mask(Layers::kTutorUi))};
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

    // Tells that the cameras' order, or what one of them draws, may have changed.
    static void OrderChanged();
};

template <class T>
CameraOrderField<T>& CameraOrderField<T>::operator=(T value) {
    m_value = value;
    Camera::OrderChanged();
    return *this;
}

// A colour laid over the finished frame, for fades; transparent by default.
namespace ScreenOverlay {
Color GetColor();
void SetColor(Color color);
} // namespace ScreenOverlay
