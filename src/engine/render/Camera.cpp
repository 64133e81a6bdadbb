#include "engine/render/Camera.h"

#include "engine/app/Application.h"
#include "engine/widgets/UiRoot.h"

namespace {

std::vector<Ref<Camera>> g_enabledCameras;
constinit Color g_overlayColor = Color::Clear();

Ref<Camera> FirstDrawing(int layer) {
    for (const Ref<Camera> camera : Camera::All())
        if (camera->layerMask & Layers::Mask(layer))
            return camera;
    return {};
}

// The nearest root of an interface at or above the object, as GetComponentInParent<UiRoot> finds it, but told by the
// panels' own flag: signs and effects ask it of many objects in every frame, and a cast per component costs more than
// the rest of their work. Of several roots on one object, the first added, as among the components.
const UiRoot* RootAbove(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        // Renderers lie at the end of the graphics; the others at the front, the latest added first.
        const std::vector<Graphic*>& graphics = at->Graphics();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->GetRole() == Graphic::Role::Panel && static_cast<WidgetPanel*>(*graphic)->IsRoot())
                return static_cast<const UiRoot*>(*graphic);
    }
    return nullptr;
}

} // namespace

Ref<Camera> Camera::Main() {
    return FirstDrawing(Layers::kDefault);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = g_enabledCameras;
    std::ranges::sort(cameras, {},
                      [](Ref<Camera> camera) { return std::pair(camera->depth, camera->Object()->InstanceId()); });
    return cameras;
}

Ref<Camera> Camera::Of(Ref<SceneObject> object) {
    const UiRoot* root = RootAbove(*object);
    return root ? root->camera : FirstDrawing(object->Layer());
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::WorldRect() const {
    return Rect::Around(Object()->Position().XY(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / Screen::Width(), screen.y / Screen::Height(), screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world).Scaled({Screen::Size(), 1});
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Rect view = WorldRect();
    return {view.min + viewport.XY().Scaled(view.Size()), Object()->Position().z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Rect view = WorldRect();
    return {(world.x - view.min.x) / view.Width(), (world.y - view.min.y) / view.Height(),
            world.z - Object()->Position().z};
}

void Camera::OnEnable() {
    g_enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(g_enabledCameras, this);
}

Color ScreenOverlay::GetColor() {
    return g_overlayColor;
}

void ScreenOverlay::SetColor(Color color) {
    g_overlayColor = color;
}
