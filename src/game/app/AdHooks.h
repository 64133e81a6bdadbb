#pragma once

// Gives the ads what the shop, the area and the board answer, and lets the goals and events count a watched ad.
namespace AdHooks {
void Install();
} // namespace AdHooks
