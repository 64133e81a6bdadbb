#pragma once

// Gives the panels' framework what only the game around it knows: the area and its level, the tutor, the tips and
// the back key.
namespace InterfaceHooks {
void Install();
} // namespace InterfaceHooks
