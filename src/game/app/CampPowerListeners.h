#pragma once

// Lets the features that go by the dragon power hear it change: the goals, the live events, the achievements, the
// trades, the offers, the maps, the storehouse, the mini-game and the card album.
namespace CampPowerListeners {
void Install();
} // namespace CampPowerListeners
