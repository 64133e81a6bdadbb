/*
 * Answers requests for scene cameras from the camera manager, through one source object that
 * Install registers.
 */
#include "game/app/SceneCameraHooks.h"

#include "game/core/scene/SceneCameras.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/Component_ShakeWatcher.h"

namespace {

class LiveCameras final : public SceneCameras::Source {
public:
    Ref<Camera> Board() const override { return CameraManager::Camera(); }
    Ref<Camera> InterfaceEffects() const override { return CameraManager::UIVFX_Camera(); }
    Ref<SceneObject> ShakeTarget() const override {
        const Ref<Component_ShakeWatcher> handler = CameraManager::ShakeHandler();
        // Without a shake watcher the target is an empty reference.
        return handler ? handler->Object() : Ref<SceneObject>();
    }
};

// Lives as long as the program, because the registration passes its address.
const LiveCameras s_liveCameras;

} // namespace

void SceneCameraHooks::Install() {
    SceneCameras::SetSource(&s_liveCameras);
}
