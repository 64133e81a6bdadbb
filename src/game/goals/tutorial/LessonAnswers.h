#pragma once

class LevelData;

// Gives the world what the lessons and the first level answer about a new player.
namespace LessonAnswers {
// The level being played is read through currentLevel, which gives null while none is.
void Install(Shared<LevelData> (*currentLevel)());
} // namespace LessonAnswers
