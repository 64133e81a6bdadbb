#pragma once

// The frame clocks, in seconds. The calendar is DateTime's.
namespace Time {

// The length of this frame, capped and scaled. In a fixed step, the length of that step.
float Delta();
float UnscaledDelta();
inline constexpr float kFixedDelta = 0.02f;

// Scaled time since the start.
float Now();
float UnscaledNow();
// Time since the start that also runs while the application is paused.
float RealTime();
float SinceSceneLoad();
int FrameCount();

float Scale();
void SetScale(float scale);

} // namespace Time
