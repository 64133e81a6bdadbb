#pragma once

// Lets the goals, the passes, the first week's tasks and the creatures' book hear what the board counts: the objects
// that the player has, the object that wins the level, the land healed.
namespace BoardCountListeners {
void Install();
} // namespace BoardCountListeners
