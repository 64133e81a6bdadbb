#pragma once

// Lets the season's island add its fog and its signs as a board is built.
namespace SeasonIslandListeners {
void Install();
} // namespace SeasonIslandListeners
