#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

#include <optional>

// Where a camera draws what shows of an object on the screen; none when nothing of it shows.
inline std::optional<Rect> DrawnOnScreen(const Ref<SceneObject>& object,
                                         const Ref<::Camera>& camera = ::Camera::Main()) {
    std::optional<Rect> rect;
    for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) {
            const Rect world = graphic->WorldBounds().ToRect();
            const Rect screen(camera->WorldToScreenPoint(Vec3(world.min)).XY(),
                              camera->WorldToScreenPoint(Vec3(world.max)).XY());
            rect = rect ? rect->Union(screen) : screen;
        }
    return rect;
}
