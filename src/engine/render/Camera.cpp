#include "engine/render/Camera.h"

#include "engine/app/Application.h"
#include "engine/widgets/UiRoot.h"

namespace {

std::vector<Ref<Camera>> g_enabledCameras;
// Rises as a camera is enabled or disabled, or its depth or layers are set.
uint64_t g_camerasChanged = 0;
constinit Color g_overlayColor = Color::Clear();

// The enabled cameras by rising depth, then by age. Signs, bars and arrows in the world ask for the main camera
// hundreds of times a frame, so the order is kept until a camera is turned on or off or its depth is set.
const std::vector<Ref<Camera>>& SortedCameras() {
    static std::vector<Ref<Camera>> sorted;
    static uint64_t sortedAt = std::numeric_limits<uint64_t>::max();
    const auto order = [](const Ref<Camera>& camera) {
        return std::pair(static_cast<float>(camera->depth), camera->Object()->InstanceId());
    };
    if (std::exchange(sortedAt, g_camerasChanged) != g_camerasChanged) {
        sorted = g_enabledCameras;
        std::ranges::sort(sorted, {}, order);
    }
    return sorted;
}

Ref<Camera> FirstDrawing(int layer) {
    for (const Ref<Camera>& camera : SortedCameras())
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
    static Ref<Camera> main;
    static uint64_t foundAt = std::numeric_limits<uint64_t>::max();
    if (std::exchange(foundAt, g_camerasChanged) != g_camerasChanged)
        main = FirstDrawing(Layers::kDefault);
    return main;
}

std::vector<Ref<Camera>> Camera::All() {
    return SortedCameras();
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
    ++g_camerasChanged;
}

void Camera::OnDisable() {
    std::erase(g_enabledCameras, this);
    ++g_camerasChanged;
}

void Camera::OrderChanged() {
    ++g_camerasChanged;
}

Color ScreenOverlay::GetColor() {
    return g_overlayColor;
}

void ScreenOverlay::SetColor(Color color) {
    g_overlayColor = color;
}
