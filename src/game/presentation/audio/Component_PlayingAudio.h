/*
 * Keeps one sound source together with its playback state and the progress of a single fade. The
 * Init methods tie a clip to an object, a place, a loop or the music, and the volume and fade
 * methods work against a baseline volume. MusicManager steers its player from outside: it reads
 * the public state and the volumes, then asks for a fade, a pause or a new clip.
 */
#pragma once

NAMED_ENUM(AudioStateID, NotStarted = 0, PlayingNormally = 1, Paused = 2, FadingIn = 3, FadingOut = 4, Finished = 5)

// One audio player: runs a one-shot, a loop or the music on its source, and fades its volume.
class Component_PlayingAudio : public Component {
public:
    static constexpr int k_NONE = -1;
    static constexpr int k_MUSIC = -2;
    static inline float k_MASTER_BASELINE_VOLUME = 0.5f;

    void OnCreate() override;
    void Update() override;

    Ref<Component_PlayingAudio> Init(const AudioClip& clip, Ref<SceneObject> sourceObject,
                                     float percentOfBaselineVolume);
    Ref<Component_PlayingAudio> Init(const AudioClip& clip, Vec3 location, float percentOfBaselineVolume);
    void InitLoop(const AudioClip& clip, Ref<SceneObject> sourceObject, Vec3 location, int clipLoopID,
                  bool autoKillIfParentDies);
    Ref<AudioSource> InitMusic(const AudioClip& clip, float volume, float delay, bool fadeIn, float fadeInTime);
    // Forgets the last sound, so that a pooled player starts clean.
    void ResetForReuse();

    void SetCurrentVolume(float newVolume, bool makeThisNewBaselineVolume);
    void SetBaseVolume(float newVolume);
    void ResetVolume();
    float Volume() const;
    // MusicManager compares this with Volume(): music playing below its baseline is faded back up,
    // and a baseline of 0 makes it choose a track again.
    float BaselineVolume() const { return m_baselineVolume; }

    void FadeIn(float fadeSeconds, bool forceToNoVolumeFirst = false);
    void FadeOut(float fadeSeconds, float percentOfBaselineVolumeToFadeTo = 0, bool pauseAfterFade = false);
    void FadeToSoft(float fadeSeconds);
    void Pause(bool fadeOut = false);
    void UnPause(bool fadeIn = false);
    void KillAudioManually();

    // Compares with k_NONE alone, so a player whose loop ID is k_MUSIC (-2) counts as looped as
    // well.
    bool IsLooped() const { return m_clipLoopID != k_NONE; }
    int LoopID() const { return m_clipLoopID; }

    AudioStateID AudioState = AudioStateID::NotStarted;

private:
    void SharedInit(const AudioClip& clip, bool loop, int clipLoopID, bool autoKillIfParentDies,
                    float percentOfBaselineVolume);
    void Invokable_AudioDone();
    void SetFadeTimer(float fadeSeconds);
    void StepFade();
    void CompleteFadeOut();

    Ref<AudioSource> m_source;
    Ref<SceneObject> m_attachedTo;
    // Starts as k_NONE so that IsLooped() is false until an ID is assigned.
    int m_clipLoopID = k_NONE;
    bool m_autoKillIfParentDies = false;
    bool m_isMusic = false;
    float m_secondsUntilDone = 0;
    float m_baselineVolume = 0;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
    float m_fadeFromVolume = 0;
    float m_fadeToVolume = 0;
    bool m_fadeToPause = false;
};
