#pragma once

// Registers with the state of play, the level being played, the daily quests and the camp visits how the running game
// answers them and carries them out. Called once as the application object is made.
void RegisterPlayAnswers();
