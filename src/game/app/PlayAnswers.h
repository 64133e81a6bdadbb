#pragma once

// Registers with the features below the application object how the running game answers what they ask of it and
// carries out what they hand up: the state of play and the level being played, the daily quests, a friend's camp and
// the back key's path. Called once as the application object is made.
void RegisterPlayAnswers();
