#pragma once

// The frame loop, without a window or a clock of its own: the caller feeds it time.
// A unit test needs no set-up: it creates objects and calls Step or Run.
namespace Engine {

inline constexpr float kFrameSeconds = 1.f / 60;

// One frame: scene loads, input, native callbacks, fixed steps, first-frame hooks, updates, routines and tweens,
// late updates, layout, drawing, destruction.
void Step(float realSeconds = kFrameSeconds, void (*draw)() = nullptr);
void StepFrames(int count);
// Frames of the usual length for that long.
void Run(float seconds);

void SetPaused(bool paused);
// Lets real time go by without a frame, as it does while the application is paused.
void SkipRealTime(double seconds);
// Tells everyone that the application quits, then destroys the scene.
void Shutdown();

} // namespace Engine
