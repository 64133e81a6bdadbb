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
// Tells everyone that the application quits, then ends the world.
void Shutdown();
// Destroys the whole scene, what is kept across scenes too, with every routine and tween, lets go of the platform and
// of the preferences' store, and starts the frame clock again. What a plain manager made for the world that ended is
// made anew on its next use.
void EndWorld();
// How many worlds have ended, which tells a manager whether it was made for the present one.
int WorldsEnded();
// Has `forget` called at the end of every world, once its scene has gone, for what a part keeps for one world outside
// the scene (tables, caches, flags). Registered as the program starts, or as a manager of one world is first made; the
// calls go in the order of registration.
bool OnWorldEnd(void (*forget)());

} // namespace Engine
