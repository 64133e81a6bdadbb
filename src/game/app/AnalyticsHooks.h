#pragma once

// Gives the analytics the figures of the player and the area that the features keep.
namespace AnalyticsHooks {
void Install();
} // namespace AnalyticsHooks
