#pragma once

// Gives the bottom of the game the board's camera, the camera of the interface's effects and the board's shake target.
namespace SceneCameraHooks {
void Install();
} // namespace SceneCameraHooks
