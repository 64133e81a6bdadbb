#pragma once

// Gives the analytics the figures of the player and the area that the features keep.
namespace AnalyticsHooks {
void Install();
// The game that gave the figures has ended: what the analytics send after it holds none of its figures.
void Withdraw();
} // namespace AnalyticsHooks
