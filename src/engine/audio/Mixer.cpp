#include "engine/internal/Mixer.h"

#include "base/Math.h"
#include "engine/internal/Synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kChannels = 32;
constexpr int kPitchStepsPerUnit = 25;

struct MixerState {
    struct Chunk {
        std::vector<int16_t> stereo;
        Mix_Chunk chunk{};
    };

    bool open = false;
    int lastVoice = 0;
    std::array<int, kChannels> voiceOnChannel{};
    // Rendered on first use, by clip and pitch step.
    std::map<std::pair<std::string, int>, Chunk> chunks;
};

MixerState g_mixer;

Mix_Chunk* ChunkOf(const std::string& clip, const SoundRecipe& recipe, float pitch) {
    const int step = std::max(Math::RoundToInt(pitch * kPitchStepsPerUnit), kPitchStepsPerUnit / 4);
    auto& [stereo, chunk] = g_mixer.chunks[{clip, step}];
    if (chunk.abuf)
        return &chunk;
    const std::vector<float> samples = recipe.Render();
    for (size_t i = 0; i * step / kPitchStepsPerUnit < samples.size(); ++i)
        stereo.insert(stereo.end(), 2, static_cast<int16_t>(samples[i * step / kPitchStepsPerUnit] * INT16_MAX));
    chunk = {0, reinterpret_cast<Uint8*>(stereo.data()), static_cast<Uint32>(stereo.size() * sizeof(int16_t)),
             MIX_MAX_VOLUME};
    return &chunk;
}

std::optional<int> ChannelOf(int voice) {
    const auto found = std::ranges::find(g_mixer.voiceOnChannel, voice);
    if (!g_mixer.open || voice == 0 || found == g_mixer.voiceOnChannel.end())
        return std::nullopt;
    return static_cast<int>(found - g_mixer.voiceOnChannel.begin());
}

} // namespace

namespace Mixer {

void Open() {
    g_mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudioDevice(SoundRecipe::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (g_mixer.open)
        Mix_AllocateChannels(kChannels);
}

void Close() {
    if (std::exchange(g_mixer.open, false))
        Mix_CloseAudio();
}

int Play(const std::string& clip, float pitch, bool loop, float volume, float pan) {
    const SoundRecipe* recipe = g_mixer.open ? SoundRecipe::ForClip(clip) : nullptr;
    const int channel = recipe ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0)
        return 0;
    const int voice = g_mixer.voiceOnChannel[channel] = ++g_mixer.lastVoice;
    Adjust(voice, volume, pan);
    Mix_PlayChannel(channel, ChunkOf(clip, *recipe, pitch), loop ? -1 : 0);
    return voice;
}

void Adjust(int voice, float volume, float pan) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_Volume(*channel, Math::RoundToInt(Math::Clamp01(volume) * MIX_MAX_VOLUME));
        Mix_SetPanning(*channel, 255 * Math::Clamp01(1 - pan), 255 * Math::Clamp01(1 + pan));
    }
}

void SetPaused(int voice, bool paused) {
    if (const auto channel = ChannelOf(voice))
        (paused ? Mix_Pause : Mix_Resume)(*channel);
}

void Stop(int voice) {
    if (const auto channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

} // namespace Mixer
