#pragma once

// Gives the debug setting what only the features above it know: the event schedule's switch and the replacement of
// the local game by a copy of another player's cloud data.
namespace DebugSettingHooks {
void Install();
} // namespace DebugSettingHooks
