#pragma once

#include <string>

// The sound device. Until it is opened, and where there is none, every call does nothing.
namespace Mixer {

void Open();
void Close();

// Gives a voice's number, or 0 when nothing plays.
int Play(const std::string& clip, float pitch, bool loop, float volume, float pan);
// A voice that has ended is ignored.
void Adjust(int voice, float volume, float pan);
void SetPaused(int voice, bool paused);
void Stop(int voice);

} // namespace Mixer
