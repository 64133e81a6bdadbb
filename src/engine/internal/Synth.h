#pragma once

#include "base/Geometry.h"

#include <string>
#include <vector>

class Json;

// A sound as content/sound describes it: a few instruments, each playing a line of notes. See docs/sound.md.
class SoundRecipe {
public:
    static constexpr int kSampleRate = 44100;

    // The recipe behind a clip's name, transposed as clips.csv says; null when there is none.
    static const SoundRecipe* ForClip(const std::string& clip);

    SoundRecipe(const Json& recipe, const Json& instruments, float semitones);
    float Length() const { return m_length; }
    // Mono, from -1 to 1.
    std::vector<float> Render() const;

private:
    struct Instrument {
        // (multiple of the pitch, loudness); higher ones die away sooner.
        std::vector<Vec2> partials;
        // Loudness of noise, filtered down to about the note's pitch.
        float noise = 0;
        float attack = 0;
        // How fast it dies away, a second.
        float decay = 0;
        float release = 0;
        float vibrato = 0;
    };

    struct Note {
        size_t instrument = 0;
        float start = 0;
        float length = 0;
        float pitch = 0;
        // The pitch at its end.
        float slide = 0;
        float gain = 1;
    };

    void ReadLine(const Json& line, float beat, float semitones);
    void Play(const Note& note, std::vector<float>& samples) const;

    std::vector<Instrument> m_instruments;
    std::vector<Note> m_notes;
    float m_length = 0;
    float m_echo = 0;
    bool m_loops = false;
};
