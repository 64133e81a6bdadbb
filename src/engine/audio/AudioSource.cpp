/*
 * Runs a clock of its own for each source beside the voice that the mixer plays. LateUpdate moves
 * the clock, starts a delayed sound, passes on volume and pan, and decides when the clip is over,
 * so the state is right even when the mixer gave no voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Time.h"
#include "engine/internal/Mixer.h"
#include "engine/internal/Synth.h"

namespace {

constinit float g_masterVolume = 1;

} // namespace

AudioClip::AudioClip(const std::string& name) : m_name(SoundRecipe::ForClip(name) ? name : std::string()) {}

float AudioClip::Length() const {
    return m_name.empty() ? 0 : SoundRecipe::ForClip(m_name)->Length();
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip)
        return;
    m_state = State::Playing;
    // A time below 0 is a delay still to run: PlayDelayed(0.5) starts at -0.5, and LateUpdate
    // sounds the clip once 0 is reached.
    m_time = -std::max(seconds, 0.f);
    if (m_time == 0)
        Sound();
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!mute)
        Mixer::Play(shot.Name(), pitch, false, volume * volumeScale * g_masterVolume, pan);
}

void AudioSource::Stop() {
    Silence();
    m_state = State::Stopped;
    m_time = 0;
}

void AudioSource::Pause() {
    if (m_state == State::Playing)
        m_state = State::Paused;
    Mixer::SetPaused(m_voice, true);
}

void AudioSource::Resume() {
    if (m_state == State::Paused)
        m_state = State::Playing;
    Mixer::SetPaused(m_voice, false);
}

float AudioSource::MasterVolume() {
    return g_masterVolume;
}
void AudioSource::SetMasterVolume(float volume) {
    g_masterVolume = volume;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::LateUpdate() {
    if (m_state != State::Playing)
        return;
    const bool wasWaiting = m_time < 0;
    // A delay runs in plain seconds; within the clip, pitch 2 covers two seconds of it each
    // second.
    m_time += Time::UnscaledDelta() * (wasWaiting ? 1 : pitch);
    if (wasWaiting && m_time >= 0)
        Sound();
    Mixer::Adjust(m_voice, mute ? 0 : volume * g_masterVolume, pan);
    // The mixer repeats a looping voice itself, so only the clock goes back.
    if (m_time >= clip.Length() && loop)
        m_time = 0;
    else if (m_time >= clip.Length())
        Stop();
}

void AudioSource::Sound() {
    m_voice = Mixer::Play(clip.Name(), pitch, loop, mute ? 0 : volume * g_masterVolume, pan);
}

void AudioSource::Silence() {
    Mixer::Stop(std::exchange(m_voice, 0));
}
