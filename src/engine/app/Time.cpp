/*
 * Gives the game its view of the shared frame clock, with the running totals narrowed to float;
 * only SetScale writes to it.
 */
#include "engine/app/Time.h"

#include "engine/internal/FrameClock.h"

namespace Time {

float Delta() {
    // Inside a fixed step the frame's own length is left out.
    return g_frameClock.inFixedStep ? kFixedDelta : g_frameClock.delta;
}
float UnscaledDelta() {
    return g_frameClock.unscaledDelta;
}
float Now() {
    return static_cast<float>(g_frameClock.now);
}
float UnscaledNow() {
    return static_cast<float>(g_frameClock.unscaledNow);
}
float RealTime() {
    return static_cast<float>(g_frameClock.realTime);
}
float SinceSceneLoad() {
    return static_cast<float>(g_frameClock.now - g_frameClock.sceneLoadedAt);
}
int FrameCount() {
    return g_frameClock.frame;
}
float Scale() {
    return g_frameClock.scale;
}
void SetScale(float scale) {
    // A negative scale is stored as 0.
    g_frameClock.scale = std::max(scale, 0.f);
}

} // namespace Time
