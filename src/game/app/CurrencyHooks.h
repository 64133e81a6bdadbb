#pragma once

// Gives the bottom of the game the player's currencies, as the economy keeps them.
namespace CurrencyHooks {
void Install();
} // namespace CurrencyHooks
