#pragma once

// Gives the music what it asks of the area being played: whether the camp's creatures are awake and the level's track.
namespace MusicHooks {
void Install();
} // namespace MusicHooks
