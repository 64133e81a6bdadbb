/*
 * Shifts a layer by a share of the camera's travel from an origin point, then carries children
 * that have left a box round the camera to its far side. OnStart sizes that box from the
 * children's spread; LateUpdate moves the layer first, so the wrap test sees this frame's
 * positions.
 */
#include "game/presentation/motion/ParallaxLayer.h"

#include "game/ui/text/GuiManager.h"

void ParallaxLayer::OnStart() {
    if (!m_cameraOriginPoint) {
        GuiManager::ErrorMessage("Parallax Layer's Origin Point is not set. (" + ObjectName() + ")");
        return Destroy(Ref<Component>(this));
    }
    m_startingLocalPosition = Object()->LocalPosition();
    if (Object()->ChildCount() == 0) {
        // The code below reads Child(0), so an empty layer leaves early; it still follows the
        // camera.
        x.wraps = y.wraps = false;
        return;
    }
    constexpr float k_wrapBuffer = 12;
    Bounds around(Object()->Child(0)->Position(), {});
    for (const auto& child : Object()->Children())
        around.Encapsulate(child->Position());
    m_bounds = {0, around.Size().x + k_wrapBuffer, 0, around.Size().y + k_wrapBuffer};
}

void ParallaxLayer::LateUpdate() {
    if (!Camera::Main() || !m_cameraOriginPoint)
        return;
    const Vec3 camera = Camera::Main()->Object()->Position();
    // With a factor of 0.5 and the camera 10 to the right, a background moves 5 right and a
    // foreground 5 left.
    const float factor = m_parallaxType == ParallaxTypeID::Foreground ? -m_movementFactor : m_movementFactor;
    const Vec3 offset = (camera - m_cameraOriginPoint->Position()) * factor;
    Object()->SetLocalPosition(m_startingLocalPosition + Vec3(x.locked ? 0 : offset.x, y.locked ? 0 : offset.y));

    m_bounds.CenterOn(camera.x, camera.y);
    for (const auto& child : Object()->Children()) {
        const Vec3 at = child->Position();
        const Vec3 shift(WrapShift(x, at.x, m_bounds.Left, m_bounds.Right),
                         WrapShift(y, at.y, m_bounds.Bottom, m_bounds.Top));
        if (shift != Vec3())
            child->SetLocalPosition(child->LocalPosition() + shift);
    }
}

float ParallaxLayer::WrapShift(const Axis& axis, float at, float low, float high) {
    const auto mayEnterAt = [&](float edge) {
        return axis.wraps && (!axis.wrapLimit || axis.wrapLimit->Contains(edge));
    };
    const float span = high - low;
    // Whole spans are added, so a far jump needs one step: in a box from 0 to 42, a child at -50
    // moves by 84 to 34.
    if (at < low && mayEnterAt(high))
        return (std::floor((low - at) / span) + 1) * span;
    if (at > high && mayEnterAt(low))
        return -(std::floor((at - high) / span) + 1) * span;
    return 0;
}
