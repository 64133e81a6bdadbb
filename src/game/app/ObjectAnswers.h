#pragma once

// Gives the world's objects what the shop and the levels answer of the player: the bundles bought, the stars earned.
namespace ObjectAnswers {
void Install();
} // namespace ObjectAnswers
