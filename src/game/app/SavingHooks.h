#pragma once

// Gives saving what only the features above it know: what the live game writes into the player's record and takes
// back from a loaded one, and the area being played that the save set holds.
namespace SavingHooks {
void Install();
} // namespace SavingHooks
