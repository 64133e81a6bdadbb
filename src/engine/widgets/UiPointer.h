#pragma once

#include "engine/widgets/Widget.h"

#include <vector>

// Routes the pointer to widgets, at the start of each frame: presses, clicks, hovering, drags and the wheel.
namespace UiPointer {

// The topmost widget that blocks the pointer at a pixel.
Ref<Widget> WidgetAt(Vec2 screenPoint);
// Whether a widget was under the pointer when this frame began; the world then ignores it.
bool IsOverWidget();
Ref<SceneObject> Hovered();
// The object that took the press, until the frame after its release.
Ref<SceneObject> Pressed();

// Raised with the object that was hit, or an empty handle for the world, before the object's own handlers.
Event<Ref<SceneObject>, bool>& AnyPress();
Event<Ref<SceneObject>>& AnyClick();

// While anyone holds the pointer off, widgets still shield the world but get no events. Each holder, named, lets go
// of its own hold only, so that a pause that ends leaves another one standing.
void HoldOff(const std::string& holder);
void LetGo(const std::string& holder);
bool IsEnabled();
// Lets go of every hold and of the press, hover and drag under way, which belonged to a world that has ended.
void Forget();

// Sends a click to the object's components, as a pointer would.
void Click(Ref<SceneObject> object);

struct Target {
    Ref<Widget> widget;
    Vec2 screenPoint;
};
// The widgets that a press could reach now, topmost first, each with a pixel at which it would.
std::vector<Target> Reachable();

// For the frame loop.
void Dispatch();

} // namespace UiPointer
