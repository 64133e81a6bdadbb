#pragma once

// Gives the reward helpers the objects' definitions, the island's season, the reward texts and the counters that are
// no currency.
namespace RewardHooks {
void Install();
} // namespace RewardHooks
