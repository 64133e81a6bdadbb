/*
 * Runs one audio source through its life as a single sound, a loop or a music track. An init call
 * sets up the source and the state; Update then steps fades, follows the source object and notices
 * when the sound is over. Sounds and loops end in Invokable_AudioDone, which gives the player back
 * to AudioManager, while a music player stays with its owner. Fades move the volume towards a
 * target derived from m_baselineVolume, which only the music path sets.
 */
#include "game/presentation/audio/Component_PlayingAudio.h"

#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"

void Component_PlayingAudio::OnCreate() {
    m_source = Object()->GetOrAddComponent<AudioSource>();
    // Read once, before an init call alters the volume. SharedInit multiplies this value and not
    // the current volume, so a reused player does not inherit the loudness of its last sound.
    k_MASTER_BASELINE_VOLUME = m_source->volume;
}

void Component_PlayingAudio::Update() {
    if (AudioState == AudioStateID::FadingIn || AudioState == AudioStateID::FadingOut)
        StepFade();
    if (AudioState == AudioStateID::NotStarted || AudioState == AudioStateID::Finished)
        return;
    // A player follows its source instead of being its child, so that a merge does not cut its own sound off.
    if (m_attachedTo)
        Object()->SetPosition(m_attachedTo->Position());
    // A loop ends as soon as its source object is gone or inactive. A single sound is not tied
    // that way: it plays on where it last was until its clip length has run out, counted in
    // unscaled time, so the game's time scale does not delay its return.
    if (m_autoKillIfParentDies && !(m_attachedTo && m_attachedTo->IsActiveInHierarchy()))
        KillAudioManually();
    else if (!IsLooped() && (m_secondsUntilDone -= Time::UnscaledDelta()) <= 0)
        Invokable_AudioDone();
}

Ref<Component_PlayingAudio> Component_PlayingAudio::Init(const AudioClip& clip, Ref<SceneObject> sourceObject,
                                                         float percentOfBaselineVolume) {
    // The overload that takes a position leaves m_attachedTo alone, so the object set here is
    // still followed. Without an object the sound plays at the default position.
    m_attachedTo = sourceObject;
    return Init(clip, sourceObject ? sourceObject->Position() : Vec3(), percentOfBaselineVolume);
}

Ref<Component_PlayingAudio> Component_PlayingAudio::Init(const AudioClip& clip, Vec3 location,
                                                         float percentOfBaselineVolume) {
    Object()->SetPosition(location);
    SharedInit(clip, false, k_NONE, false, percentOfBaselineVolume);
    return this;
}

void Component_PlayingAudio::InitLoop(const AudioClip& clip, Ref<SceneObject> sourceObject, Vec3 location,
                                      int clipLoopID, bool autoKillIfParentDies) {
    m_attachedTo = sourceObject;
    Object()->SetPosition(location);
    SharedInit(clip, true, clipLoopID, autoKillIfParentDies, 1);
}

void Component_PlayingAudio::SharedInit(const AudioClip& clip, bool loop, int clipLoopID, bool autoKillIfParentDies,
                                        float percentOfBaselineVolume) {
    m_source->volume = k_MASTER_BASELINE_VOLUME * percentOfBaselineVolume;
    m_source->clip = clip;
    m_source->loop = loop;
    m_source->Play();
    m_clipLoopID = clipLoopID;
    m_autoKillIfParentDies = autoKillIfParentDies;
    m_secondsUntilDone = clip.Length();
    AudioState = AudioStateID::PlayingNormally;
}

Ref<AudioSource> Component_PlayingAudio::InitMusic(const AudioClip& clip, float volume, float delay, bool fadeIn,
                                                   float fadeInTime) {
    m_source->clip = clip;
    m_source->loop = true;
    // This sets the baseline that FadeIn climbs to, so it has to come before the fade.
    SetCurrentVolume(volume, true);
    m_clipLoopID = k_MUSIC;
    m_autoKillIfParentDies = false;
    m_isMusic = true;
    // Switched-off music is muted and still started, so the track keeps running silently.
    m_source->mute = MusicManager::Instance() && MusicManager::Instance()->IsMusicOff();
    // FadeIn returns at once if a fade-in is under way, so the state left by an earlier track has
    // to be replaced first.
    AudioState = AudioStateID::PlayingNormally;
    m_source->PlayDelayed(delay);
    if (fadeIn)
        FadeIn(fadeInTime, true);
    return m_source;
}

void Component_PlayingAudio::ResetForReuse() {
    // Needed because a sound started at a plain position does not set this; a reused player would
    // otherwise follow the object of its previous sound.
    m_attachedTo = {};
    m_clipLoopID = k_NONE;
    m_autoKillIfParentDies = false;
    m_fadeToVolume = 0;
    m_fadeToPause = false;
    m_source->loop = false;
}

void Component_PlayingAudio::SetCurrentVolume(float newVolume, bool makeThisNewBaselineVolume) {
    m_source->volume = newVolume;
    if (makeThisNewBaselineVolume)
        SetBaseVolume(newVolume);
}

void Component_PlayingAudio::SetBaseVolume(float newVolume) {
    m_baselineVolume = std::max(newVolume, 0.f);
}

void Component_PlayingAudio::ResetVolume() {
    m_source->volume = m_baselineVolume;
}

float Component_PlayingAudio::Volume() const {
    return m_source->volume;
}

void Component_PlayingAudio::FadeIn(float fadeSeconds, bool forceToNoVolumeFirst) {
    if (AudioState == AudioStateID::FadingIn)
        return;
    if (AudioState == AudioStateID::Paused) {
        m_source->volume = 0;
        m_source->Resume();
    } else if (forceToNoVolumeFirst) {
        m_source->volume = 0;
    } else if (Volume() == m_baselineVolume) {
        return;
    }
    // Only a volume below the baseline can rise to it. A louder one is brought down by FadeOut
    // with a target of 100 percent and no pause at the end.
    if (Volume() > m_baselineVolume)
        return FadeOut(fadeSeconds, 1, false);
    m_fadeToVolume = m_baselineVolume;
    AudioState = AudioStateID::FadingIn;
    SetFadeTimer(fadeSeconds);
}

void Component_PlayingAudio::FadeOut(float fadeSeconds, float percentOfBaselineVolumeToFadeTo, bool pauseAfterFade) {
    const bool nothingToFade = AudioState == AudioStateID::NotStarted || AudioState == AudioStateID::Paused ||
                               AudioState == AudioStateID::FadingOut || Volume() <= 0;
    if (nothingToFade)
        return CompleteFadeOut();
    m_fadeToPause = pauseAfterFade;
    // The target is a share of the baseline, not of the current volume: FadeToSoft on a baseline
    // of 0.35 aims for 0.25 * 0.35 = 0.0875.
    m_fadeToVolume = m_baselineVolume * percentOfBaselineVolumeToFadeTo;
    AudioState = AudioStateID::FadingOut;
    SetFadeTimer(fadeSeconds);
}

void Component_PlayingAudio::FadeToSoft(float fadeSeconds) {
    FadeOut(fadeSeconds, 0.25f, false);
}

void Component_PlayingAudio::Pause(bool fadeOut) {
    if (!m_source)
        return;
    // The source keeps playing for the one-second fade, and CompleteFadeOut pauses it once the
    // volume has reached zero.
    if (fadeOut)
        return FadeOut(1, 0, true);
    m_source->Pause();
    AudioState = AudioStateID::Paused;
}

void Component_PlayingAudio::UnPause(bool fadeIn) {
    if (!m_source)
        return;
    if (fadeIn)
        FadeIn(1, false);
    else
        AudioState = AudioStateID::PlayingNormally;
    m_source->Resume();
}

void Component_PlayingAudio::KillAudioManually() {
    m_source->Stop();
    Invokable_AudioDone();
}

void Component_PlayingAudio::Invokable_AudioDone() {
    // Finished keeps Update from acting on this player until the next init. It stays set in the
    // pool, as ResetForReuse does not touch the state.
    AudioState = AudioStateID::Finished;
    if (!m_isMusic && AudioManager::Instance())
        AudioManager::Instance()->AudioStopped(this);
}

void Component_PlayingAudio::SetFadeTimer(float fadeSeconds) {
    m_fadeSeconds = fadeSeconds;
    m_fadeElapsed = 0;
    // A fade starts from the volume at this moment, so a jump to zero must be made before this
    // call, and a fade that replaces another goes on without a step.
    m_fadeFromVolume = Volume();
}

void Component_PlayingAudio::StepFade() {
    m_fadeElapsed += Time::Delta();
    // A fade of 0 seconds takes the second branch, which avoids dividing by zero and finishes in
    // one step. Half a second into a one-second fade from 0 to 0.35, the fraction is 0.5 and the
    // volume 0.175.
    const float fraction = m_fadeElapsed < m_fadeSeconds ? m_fadeElapsed / m_fadeSeconds : 1;
    m_source->volume = Math::Lerp(m_fadeFromVolume, m_fadeToVolume, fraction);
    if (AudioState == AudioStateID::FadingOut) {
        if (fraction == 1 || Volume() <= m_fadeToVolume)
            CompleteFadeOut();
    } else if (fraction == 1 || Volume() >= m_fadeToVolume) {
        m_source->volume = m_fadeToVolume;
        AudioState = AudioStateID::PlayingNormally;
    }
}

void Component_PlayingAudio::CompleteFadeOut() {
    m_source->volume = m_fadeToVolume;
    if (m_fadeToPause)
        m_source->Pause();
    AudioState = m_fadeToPause ? AudioStateID::Paused : AudioStateID::PlayingNormally;
    // Reported last, so MusicManager finds the final volume and state. Fades that stop above
    // silence are reported too.
    if (const auto music = MusicManager::Instance())
        music->Event_FadeOutComplete();
}
