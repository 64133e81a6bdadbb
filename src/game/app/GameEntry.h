#pragma once

// Registers the game's scenes with the engine and loads the first one.
void StartGame();
