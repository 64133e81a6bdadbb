#pragma once

namespace MiniGame::VorivTwo {

// One sound of the mini-game with its own volume factor.
struct AudioClipData {
    float volumn = 1;
    AudioClip audioClip;
};

// The data asset "SO_AudioClip": one sound per moment of the mini-game, and the rising merge sounds.
class AudioClipSO {
public:
    // The slots in the order of the asset.
    static const std::vector<std::string>& SlotNames();

    // The asset's JSON form: "MainVolumn", each slot as {"clip", "volumn"}, and "Composites" as a list of them.
    static Shared<AudioClipSO> FromJson(const Json& json);
    // None for a slot the asset lacks.
    const AudioClipData* Slot(const std::string& name) const { return slots.Find(name); }

    float MainVolumn = 1;
    OrderedMap<std::string, AudioClipData> slots;
    std::vector<AudioClipData> Composites;
};

// Plays the mini-game's sounds under the host's sound switch, on the SDK's one-shot player.
class AudioSystem {
public:
    static void Init(Shared<AudioClipSO> audioClipSO) { AudioClipSO = std::move(audioClipSO); }

    static void PlayEffectClip(const AudioClipData* audioData, float globalAudioVolumn);
    // The named slot of the stored asset; nothing without an asset.
    static void PlayEffectClip(const std::string& slot, float globalAudioVolumn = 1);
    // The merge sound of an item level: entry level − 1, the last entry beyond the list, nothing at level 0 or less.
    static void PlayVorivSound(int itemLevel, float globalAudioVolumn);

    static inline Shared<VorivTwo::AudioClipSO> AudioClipSO;
};

} // namespace MiniGame::VorivTwo
