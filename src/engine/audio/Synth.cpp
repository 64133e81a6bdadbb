/*
 * Builds sounds from text recipes and renders them to samples. ForClip reads the sound folder on
 * first use and keeps a recipe for each clip; the constructor turns each line of a recipe into an
 * instrument and timed notes, and Render adds the notes up, then the echoes, then limits the sum.
 * Looping recipes wrap whatever runs past the end to the start, while others are made long enough
 * to ring out.
 */
#include "engine/internal/Synth.h"

#include "base/Csv.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/app/Random.h"
#include "engine/assets/Assets.h"
#include "engine/internal/JsonValues.h"

namespace {

constexpr float kEchoSeconds = 0.17f;
constexpr float kVibratoRate = 5.5f;

// "A4" is 440 Hz; "#" and "b" may follow the letter.
float PitchOf(std::string_view name, float semitones) {
    // The place in the string is the number of semitones above C: D is 2, A is 9. So "Bb3" is 11 -
    // 1 - 9 = 1 semitone above A, an octave down, or about 233 Hz.
    const size_t letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name.front());
    if (letter == name.npos || name.size() < 2)
        throw Error("Not a note: " + std::string(name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = Parse::IntOrThrow(name.substr(accidental == 0 ? 1 : 2));
    return 440 * std::exp2((static_cast<int>(letter) + accidental - 9 + semitones) / 12 + octave - 4);
}

// One cycle a unit. A table, because a tune asks for millions of values.
float SineAt(double cycles) {
    constexpr int kSteps = 8192;
    static const std::vector<float> table = [] {
        std::vector<float> values;
        for (int i = 0; i < kSteps; ++i)
            values.push_back(std::sin(2 * Math::kPi * i / kSteps));
        return values;
    }();
    // The mask drops whole cycles, which works because the table's size is a power of two: 1.25
    // cycles is entry 10240, which becomes 2048, a quarter of the way round.
    return table[static_cast<int64_t>(cycles * kSteps) & (kSteps - 1)];
}

std::map<std::string, SoundRecipe> ReadSoundFolder() {
    Json recipes;
    for (const std::string& path : Assets::List("sound/recipes", ".json"))
        for (const auto& [name, recipe] : Json::Parse(Assets::Read(path)).Members())
            recipes.Set(name, recipe);
    const Json instruments = Json::Parse(Assets::Read("sound/instruments.json"));

    std::map<std::string, SoundRecipe> clips;
    for (const Csv::Record& row : Csv::ParseRecords(Assets::Read("sound/clips.csv"))) {
        // Guarded row by row, so that a bad row costs its own clip and not the rest.
        Log::Guard("sound/clips.csv: " + row.at("clip"), [&] {
            if (!recipes.Has(row.at("recipe")))
                throw Error("There is no recipe " + row.at("recipe"));
            // If a clip is listed twice, the first row stands.
            clips.try_emplace(row.at("clip"), recipes[row.at("recipe")], instruments,
                              Parse::Float(row.at("semitones")).value_or(0));
        });
    }
    return clips;
}

} // namespace

const SoundRecipe* SoundRecipe::ForClip(const std::string& clip) {
    // The map never changes once read, so the pointers given out stay valid.
    static const auto clips = [] {
        std::map<std::string, SoundRecipe> read;
        Log::Guard("sounds", [&] { read = ReadSoundFolder(); });
        return read;
    }();
    const auto found = clips.find(clip);
    return found == clips.end() ? nullptr : &found->second;
}

SoundRecipe::SoundRecipe(const Json& recipe, const Json& instruments, float semitones)
    : m_echo(recipe["echo"].AsFloat()), m_loops(recipe["loop"].AsBool()) {
    for (const Json& line : recipe["lines"].Items()) {
        const Json& sound = instruments[line["instrument"].AsString()];
        if (sound.IsNull())
            throw Error("There is no instrument " + line["instrument"].AsString());
        Instrument& instrument = m_instruments.emplace_back(Instrument{{},
                                                                       sound["noise"].AsFloat(),
                                                                       sound["attack"].AsFloat(0.003f),
                                                                       sound["decay"].AsFloat(),
                                                                       sound["release"].AsFloat(0.05f),
                                                                       sound["vibrato"].AsFloat()});
        for (const Json& partial : sound["partials"].Items())
            instrument.partials.push_back(JsonVec2(partial));
        ReadLine(line, recipe["beat"].AsFloat(0.1f), semitones);
    }
    // Room for the three echoes, 0.51 seconds in all. It comes after every line has been read,
    // because ReadLine takes the longest line and would otherwise swallow it. A loop needs none,
    // as its echoes wrap.
    if (!m_loops && m_echo > 0)
        m_length += 3 * kEchoSeconds;
}

// Words such as "C5", "C5:2" (two beats), "C4+E4+G4" (together), "C5>G5" (a slide) and "-" (a rest).
void SoundRecipe::ReadLine(const Json& line, float beat, float semitones) {
    // An array of strings is joined into one; the "|" between bars separates words just as a space
    // does.
    const std::string notes = line["notes"].IsArray() ? JoinText(" ", line["notes"].Items()) : line["notes"].AsString();
    float time = 0;
    for (int round = 0; round < line["repeat"].AsInt(1); ++round) {
        for (const std::string& word : Text::SplitAny(notes, " |", Text::RemoveEmpty)) {
            const std::vector<std::string> fields = Text::Split(word, ':');
            const float length = beat * (fields.size() > 1 ? Parse::FloatOrThrow(fields[1]) : 1);
            for (const std::string& tone :
                 fields[0] == "-" ? std::vector<std::string>() : Text::Split(fields[0], '+')) {
                // Without ">" both ends are the same word, so the slide goes nowhere.
                const std::vector<std::string> ends = Text::Split(tone, '>');
                m_notes.push_back({m_instruments.size() - 1, time, length, PitchOf(ends.front(), semitones),
                                   PitchOf(ends.back(), semitones), line["gain"].AsFloat(0.4f)});
            }
            time += length;
        }
    }
    // At a beat of 0.1, "C5 C5:2 -" lasts 0.4 seconds, and a release of 0.05 makes it 0.45. A loop
    // leaves the release out, or each round would start late.
    m_length = std::max(m_length, time + (m_loops ? 0 : m_instruments.back().release));
}

std::vector<float> SoundRecipe::Render() const {
    // At least one sample, because Play and the echoes take remainders by the size.
    std::vector<float> samples(std::max<size_t>(m_length * kSampleRate, 1));
    for (const Note& note : m_notes)
        Play(note, samples);

    // Echoes are taken from this copy, so that they are not echoed in turn. With an echo of 0.5
    // the three come at gains 0.5, 0.25 and 0.125.
    const std::vector<float> dry = samples;
    constexpr auto kDelay = static_cast<size_t>(kEchoSeconds * kSampleRate);
    for (size_t repeat = 1; m_echo > 0 && repeat <= 3; ++repeat) {
        const float gain = std::pow(m_echo, static_cast<float>(repeat));
        for (size_t i = 0; i < dry.size() && (m_loops || i + repeat * kDelay < dry.size()); ++i)
            samples[(i + repeat * kDelay) % dry.size()] += dry[i] * gain;
    }
    // A soft limiter, for chords that add up to more than fits.
    for (float& sample : samples)
        sample /= std::sqrt(1 + sample * sample);
    return samples;
}

// What rings past the end of a loop is heard at its start.
void SoundRecipe::Play(const Note& note, std::vector<float>& samples) const {
    const Instrument& instrument = m_instruments[note.instrument];
    const auto first = static_cast<size_t>(note.start * kSampleRate);
    const auto count = static_cast<size_t>((note.length + instrument.release) * kSampleRate);
    // The factor for one sample that, applied over the note's whole length, takes the pitch to
    // that of the slide; 1 when there is none.
    const float glide = std::pow(note.slide / note.pitch, 1 / (note.length * kSampleRate));

    // Noise is a partial of multiple 0.
    std::vector<Vec2> partials = instrument.partials;
    if (instrument.noise > 0)
        partials.emplace_back(0, instrument.noise);
    const auto rising = [&](float time) {
        return instrument.attack > 0 ? std::min(time / instrument.attack, 1.f) : 1.f;
    };
    for (const auto [multiple, loudness] : partials) {
        RandomSource hiss(first);
        // Higher partials die away sooner: multiple 4 fades twice as fast as multiple 1. Those
        // below 1, noise among them, fade at the plain rate.
        const float fading = std::exp(-instrument.decay * std::sqrt(std::max(multiple, 1.f)) / kSampleRate);
        float level = note.gain * loudness;
        // In cycles a sample, so that 0.5 is the highest pitch the samples can hold. The loop ends
        // a partial at 0.45, even midway through a rising slide, before it would fold back as a
        // false lower tone.
        float step = note.pitch / kSampleRate;
        float filtered = 0;
        double phase = 0;
        for (size_t i = 0; i < count && step * multiple < 0.45f; ++i, level *= fading) {
            const float time = static_cast<float>(i) / kSampleRate;
            step *= time < note.length ? glide : 1;
            // The phase is added up rather than worked out from the time, so that a slide or
            // vibrato bends the wave without a jump.
            phase += step * multiple * (1 + instrument.vibrato * SineAt(time * kVibratoRate));
            // Random values smoothed by a low-pass filter that follows the note's pitch, so a
            // higher note hisses brighter. The cap at 1 keeps the filter from overshooting.
            if (multiple == 0)
                filtered += (hiss.Range(-1.f, 1.f) - filtered) * std::min(2 * Math::kPi * step, 1.f);
            // Falls from 1 to 0 over the release and is squared below: halfway through, a quarter
            // of the level is left.
            const float ending =
                time < note.length ? 1 : Math::InverseLerp(note.length + instrument.release, note.length, time);
            samples[(first + i) % samples.size()] +=
                (multiple == 0 ? filtered : SineAt(phase)) * level * rising(time) * ending * ending;
        }
    }
}
