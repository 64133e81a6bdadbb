#pragma once

// The state behind Time, which the frame loop moves on.
struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    double realTime = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
    bool paused = false;
};

inline constinit FrameClock g_frameClock;

// Swaps in the scene that was asked for, if any.
void FinishSceneLoad();
// Forgets the scene that was shown and one asked for and not yet swapped in, as their world ends.
void ForgetScenesShown();
