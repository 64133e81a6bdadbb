#pragma once

#include "engine/scene/Component.h"

#include <string>

// A sound or tune of content/sound, by name. A cheap value.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}
    // An unknown name gives no clip.
    explicit AudioClip(const std::string& name);

    explicit operator bool() const { return !m_name.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return m_name; }
    // In seconds.
    float Length() const;

private:
    std::string m_name;
};

// Plays one clip at a time. Without a sound device it keeps time all the same, in silence.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    // From -1, left, to 1.
    float pan = 0;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    void Play();
    void PlayDelayed(float seconds);
    // Plays beside the source's own clip, and cannot be stopped.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return m_state == State::Playing; }
    // Seconds into the clip.
    float PlaybackTime() const { return std::max(m_time, 0.f); }

    // A factor on every sound.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Sound();
    void Silence();

    State m_state = State::Stopped;
    float m_time = 0;
    int m_voice = 0;
};
