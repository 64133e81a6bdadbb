/*
 * Declares the entry point for sound effects, with one constant for each clip and bundle of the
 * catalogue. Callers pass these constants, or names looked up from tables, to the static play
 * calls. The pool of idle players is static, while the running loops and the sound switch belong
 * to the instance.
 */
#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/patterns/Singleton.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/SoundCatalogue.h"
#include "game/presentation/audio/SoundName.h"

// A forward declaration is enough, since the class is used here only inside Ref.
class Component_PlayingAudio;

// Plays every sound effect, through a small pool of players. The play operations are static and stay silent until
// the manager has been created, so callers never test for it.
class AudioManager : public Singleton<AudioManager> {
public:
// Each constant carries its own name as text, so SFX_ButtonClick1 holds "SFX_ButtonClick1".
// Renaming a catalogue entry therefore also changes the name by which tables must refer to it.
#define DECLARE_CLIP(name) static constexpr SoundName name{#name};
#define DECLARE_BUNDLE(name, count) static constexpr AudioClipList name{#name, count};
    SOUND_CATALOGUE(DECLARE_CLIP, DECLARE_BUNDLE)
#undef DECLARE_CLIP
#undef DECLARE_BUNDLE

    static constexpr const char* k_prefabName_AudioPlayer3D = "AudioPlayer3D";

    // The percentage is a factor on the player's baseline volume: 1 keeps it, and 0.5 on a
    // baseline of 0.5 plays at 0.25.
    static void Play(const AudioClip& clip, float percentOfBaselineVolume = 1);
    static void Play(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType);
    static void PlayAt(const AudioClip& clip, Vec3 location, float percentOfBaselineVolume = 1);
    static void PlayAt(const AudioClip& clip, float x, float y, float z, float percentOfBaselineVolume = 1);
    static void PlayAt(const AudioClip& clip, Ref<SceneObject> sourceObject, float percentOfBaselineVolume = 1);
    static void PlayAt(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType, Vec3 location,
                       float percentOfBaselineVolume = 1);
    static void PlayAt(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType, Ref<SceneObject> sourceObject,
                       float percentOfBaselineVolume = 1);
    static void PlayAtGui(const AudioClip& clip, Ref<SceneObject> guiObject);
    static void PlayAt_ItemLevelBased(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType,
                                      Ref<SceneObject> sourceObject, int itemLevel, float percentOfBaselineVolume = 1);
    static void PlayAt_ItemLevelBased(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType, Vec3 location,
                                      int itemLevel, float percentOfBaselineVolume = 1);
    static void PlayDialogClosedSound();

    // Both return the loop's id, or -1 when nothing started. A loop always ends with its source.
    static int LoopAt(const AudioClip& clip, Ref<SceneObject> sourceObject, bool killSoundWhenSourceDies = true);
    static int LoopAt(const AudioClipList& bundle, Ref<SceneObject> sourceObject, bool killSoundWhenSourceDies = true);
    static void StopLoop(int loopedClipID);

    static AudioClip GetClipByVariableName(const std::string& variableName);
    static AudioClipList GetBundleByVariableName(const std::string& variableName);
    // The sound of a currency reaching its bar.
    static AudioClip CurrencyHitUI_SFX(CurrencyID currency);

    static Ref<Component_PlayingAudio> SpawnAudioSource();
    static void UnspawnAudioSource(Ref<Component_PlayingAudio> audio);
    void AudioStopped(Ref<Component_PlayingAudio> playingAudioComponent);

    bool IsSoundOff() const { return !IsSoundOn; }
    void SoundToggled(bool isOn) { IsSoundOn = isOn; }

    // Read only when a sound is about to start. Switching it off does not stop sounds or loops
    // that are already playing.
    bool IsSoundOn = true;

private:
    static bool CanPlay(const AudioClip& clip);

    static inline std::vector<Ref<Component_PlayingAudio>> audioSourcePool;
    // Running loops by the id that LoopAt returned. An entry goes when StopLoop is called or when
    // the player reports that it has stopped.
    std::map<int, Ref<Component_PlayingAudio>> m_loopedSounds;
    // The id handed out last, not the next one.
    int m_currentLoopClipGuid = 1;
};
