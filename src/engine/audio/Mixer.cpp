/*
 * Plays rendered clips on a fixed set of SDL_mixer channels and hands out voice numbers to steer
 * them by. Play finds a free channel, notes the new voice on it and starts a chunk that is
 * rendered once and then kept. The other calls look the voice up again through ChannelOf and do
 * nothing if its channel has since gone to another. All of them share g_mixer, and without an open
 * device Play returns 0.
 */
#include "engine/internal/Mixer.h"

#include "base/Math.h"
#include "engine/internal/SharedLibrary.h"
#include "engine/internal/Synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// The mixer library and its decoders (MIDI, trackers, Vorbis, Opus, FLAC...) hold some 2 MB once loaded, and the
// game plays only what it renders itself, so it is loaded with the sound device: a run without one never holds it.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_SetPanning) setPanning;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_HaltChannel) haltChannel;
};

// Null when the library cannot be loaded; the game is then silent, as without a sound device.
const MixerLibrary* LoadedMixer() {
    // Tried once, on the first call; a failure is remembered too, so the warning comes once.
    static const std::optional<MixerLibrary> mixer = []() -> std::optional<MixerLibrary> {
        using Table = MixerLibrary;
        std::string failure;
        std::optional<MixerLibrary> found = LoadFunctions<Table>(
            "libSDL2_mixer-2.0.so.0", failure, LibraryFunction(&Table::openAudioDevice, "Mix_OpenAudioDevice"),
            LibraryFunction(&Table::allocateChannels, "Mix_AllocateChannels"),
            LibraryFunction(&Table::closeAudio, "Mix_CloseAudio"),
            LibraryFunction(&Table::groupAvailable, "Mix_GroupAvailable"),
            LibraryFunction(&Table::playChannel, "Mix_PlayChannel"), LibraryFunction(&Table::volume, "Mix_Volume"),
            LibraryFunction(&Table::setPanning, "Mix_SetPanning"), LibraryFunction(&Table::pause, "Mix_Pause"),
            LibraryFunction(&Table::resume, "Mix_Resume"), LibraryFunction(&Table::haltChannel, "Mix_HaltChannel"));
        if (!found)
            Log::Warning("No sound: the mixer library " + failure);
        return found;
    }();
    return mixer ? &*mixer : nullptr;
}

constexpr int kChannels = 32;
constexpr int kPitchStepsPerUnit = 25;

struct MixerState {
    // The chunk points into the vector beside it. Map entries stay where they are and none is
    // erased, so a channel can go on reading while others are added.
    struct Chunk {
        std::vector<int16_t> stereo;
        Mix_Chunk chunk{};
    };

    bool open = false;
    int lastVoice = 0;
    // A channel keeps its last voice after the sound has ended, until Play reuses it.
    std::array<int, kChannels> voiceOnChannel{};
    // Rendered on first use, by clip and pitch step.
    std::map<std::pair<std::string, int>, Chunk> chunks;
};

MixerState g_mixer;

Mix_Chunk* ChunkOf(const std::string& clip, const SoundRecipe& recipe, float pitch) {
    // Nearby pitches share a rendering: 1.03 gives step 26, which is pitch 1.04. The least step is
    // 6, pitch 0.24, so zero or a negative pitch still moves through the samples.
    const int step = std::max(Math::RoundToInt(pitch * kPitchStepsPerUnit), kPitchStepsPerUnit / 4);
    auto& [stereo, chunk] = g_mixer.chunks[{clip, step}];
    if (chunk.abuf)
        return &chunk;
    const std::vector<float> samples = recipe.Render();
    // Step 50 takes every second sample, and step 6 repeats each about four times. Each goes in
    // twice, for left and right.
    for (size_t i = 0; i * step / kPitchStepsPerUnit < samples.size(); ++i)
        stereo.insert(stereo.end(), 2, static_cast<int16_t>(samples[i * step / kPitchStepsPerUnit] * INT16_MAX));
    // Set once the vector has stopped growing, as growth would move its buffer. The leading 0
    // tells the mixer that the buffer is not its own to free.
    chunk = {0, reinterpret_cast<Uint8*>(stereo.data()), static_cast<Uint32>(stereo.size() * sizeof(int16_t)),
             MIX_MAX_VOLUME};
    return &chunk;
}

std::optional<int> ChannelOf(int voice) {
    const auto found = std::ranges::find(g_mixer.voiceOnChannel, voice);
    // Voice 0 means none, and must be refused here because it would match a channel not yet used.
    if (!g_mixer.open || voice == 0 || found == g_mixer.voiceOnChannel.end())
        return std::nullopt;
    return static_cast<int>(found - g_mixer.voiceOnChannel.begin());
}

} // namespace

namespace Mixer {

void Open() {
    const MixerLibrary* mix = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? LoadedMixer() : nullptr;
    // The final 0 allows no change of format, so SDL converts for the device and the 16-bit stereo
    // from ChunkOf fits.
    g_mixer.open = mix && mix->openAudioDevice(SoundRecipe::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (g_mixer.open)
        mix->allocateChannels(kChannels);
}

void Close() {
    if (std::exchange(g_mixer.open, false))
        LoadedMixer()->closeAudio();
}

int Play(const std::string& clip, float pitch, bool loop, float volume, float pan) {
    const SoundRecipe* recipe = g_mixer.open ? SoundRecipe::ForClip(clip) : nullptr;
    // When all 32 channels are busy this is -1, and the new sound is dropped rather than cutting
    // off another.
    const int channel = recipe ? LoadedMixer()->groupAvailable(-1) : -1;
    if (channel < 0)
        return 0;
    // Noted before Adjust, which finds the channel by it; volume and pan are then in place before
    // the first sample.
    const int voice = g_mixer.voiceOnChannel[channel] = ++g_mixer.lastVoice;
    Adjust(voice, volume, pan);
    LoadedMixer()->playChannel(channel, ChunkOf(clip, *recipe, pitch), loop ? -1 : 0);
    return voice;
}

void Adjust(int voice, float volume, float pan) {
    if (const auto channel = ChannelOf(voice)) {
        LoadedMixer()->volume(*channel, Math::RoundToInt(Math::Clamp01(volume) * MIX_MAX_VOLUME));
        // The middle is full on both sides, and panning only lowers the far one: 0.5 gives 127
        // left and 255 right.
        LoadedMixer()->setPanning(*channel, 255 * Math::Clamp01(1 - pan), 255 * Math::Clamp01(1 + pan));
    }
}

void SetPaused(int voice, bool paused) {
    if (const auto channel = ChannelOf(voice))
        (paused ? LoadedMixer()->pause : LoadedMixer()->resume)(*channel);
}

void Stop(int voice) {
    if (const auto channel = ChannelOf(voice))
        LoadedMixer()->haltChannel(*channel);
}

} // namespace Mixer
