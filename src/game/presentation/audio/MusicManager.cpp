/*
 * Picks a track and volume for the current area and hands them to one audio player. A request is
 * first stored as the next track. If a track is current and may fade, the player fades out and
 * Event_FadeOutComplete() begins the stored one; otherwise it begins at once. BeginNextTrack()
 * empties the slot, so a fade-out with nothing stored ends in silence.
 */
#include "game/presentation/audio/MusicManager.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/text/GuiManager.h"

Ref<Component_PlayingAudio> MusicManager::AudioPlayer() {
    return Instance() ? Instance()->m_audioPlayer : Ref<Component_PlayingAudio>();
}

// Without a manager or a player this is false for every state, NotStarted included, so
// TryStartOrContinueTrack() then does nothing.
bool MusicManager::Is(AudioStateID state) {
    return AudioPlayer() && AudioPlayer()->AudioState == state;
}

void MusicManager::SetMusic(bool isOn) {
    IsMusicOn = isOn;
    UpdateMute();
    ZentaSdk::Instance()->MuteAudio(!isOn);
}

void MusicManager::UpdateMute() {
    CurrentMusicSource->mute = !IsMusicOn;
}

void MusicManager::StartTrack() {
    const auto request = [this](const AudioClip& track, float volume) {
        constexpr float kFadeSeconds = 1;
        constexpr float kPauseSeconds = 3;
        // A current track fades for 1 second, then the new one gets a delay of 3, so it is heard
        // about 4 seconds after the request.
        RequestTrack(track, volume, true, kFadeSeconds, kPauseSeconds, false, kFadeSeconds);
    };
    if (PlayState::InAHomeArea() && !MUSIC_Home.empty()) {
        // The camp is silent while its creatures sleep.
        const int index = GlobalValues::DecorRandomInt(0, Lists::Count(MUSIC_Home) - 1);
        const bool awake = CampCreaturesAwake && CampCreaturesAwake();
        // The volume lists run parallel to the track lists; at() throws if one is shorter.
        request(MUSIC_Home[index], awake ? VOLUME_Home.at(index) : 0);
    } else if (PlayState::InAwayLevel() && !MUSIC_Level.empty()) {
        int index = LevelTrackIndex ? LevelTrackIndex() : -1;
        // An index past the end picks at random: with 5 tracks, 7 becomes one of 0 to 4. A
        // negative index requests nothing and leaves the music as it is.
        if (index >= Lists::Count(MUSIC_Level))
            index = GlobalValues::DecorRandomInt(0, Lists::Count(MUSIC_Level) - 1);
        if (index >= 0)
            request(MUSIC_Level[index], VOLUME_Level.at(index));
    } else {
        GuiManager::ErrorMessage("Trying to start a music track from an unhandled scene in MusicManager.");
    }
}

void MusicManager::RequestTrack(const AudioClip& requestedMusicTrack, float volume, bool fadeOutCurrentTrack,
                                float fadeOutTime, float pauseBetweenTracks, bool fadeInNextTrack, float fadeInTime) {
    // The volume is compared too, so the same camp track is requested anew when its volume goes
    // from 0 to audible.
    if (!requestedMusicTrack || (requestedMusicTrack == CurrentMusicTrack && volume == m_nextTrackVolume))
        return;
    m_nextTrack = requestedMusicTrack;
    m_nextTrackVolume = volume;
    m_delayBetweenTracks = pauseBetweenTracks;
    m_fadeInNextTrack = fadeInNextTrack;
    m_fadeInNextTrackTime = fadeInTime;
    // The new track waits in m_nextTrack. A further request during the fade overwrites it, so the
    // last one wins.
    if (CurrentMusicTrack && fadeOutCurrentTrack)
        return m_audioPlayer->FadeOut(fadeOutTime, 0, false);
    if (CurrentMusicTrack)
        m_audioPlayer->KillAudioManually();
    BeginNextTrack(fadeInNextTrack, fadeInTime);
}

void MusicManager::TryStartOrContinueTrack() {
    const auto player = m_audioPlayer;
    // A track playing at baseline 0 is the silent camp's; StartTrack() asks again whether the
    // creatures are awake.
    const bool playing = Is(AudioStateID::PlayingNormally);
    if (Is(AudioStateID::Paused))
        player->UnPause(true);
    else if (Is(AudioStateID::NotStarted) || (playing && player->BaselineVolume() == 0))
        StartTrack();
    else if (Is(AudioStateID::FadingOut) || (playing && player->Volume() < player->BaselineVolume()))
        player->FadeIn(1, false);
}

void MusicManager::BeginNextTrack(bool fadeIn, float fadeInTime) {
    // Emptying the slot keeps a later fade-out from starting this track a second time.
    CurrentMusicTrack = std::exchange(m_nextTrack, {});
    if (!CurrentMusicTrack)
        return GuiManager::ErrorMessage(
            "BeginNextTrack() in MusicManager cannot play next track because m_nextTrack is null.");
    m_audioPlayer->InitMusic(CurrentMusicTrack, m_nextTrackVolume, m_delayBetweenTracks, fadeIn, fadeInTime);
    // Applied again for each track, so that one begun while the music is off is muted too.
    UpdateMute();
}

void MusicManager::StopTrack() {
    m_audioPlayer->FadeOut(1, 0, false);
    // Forgotten at once, so that the same track can be requested again without RequestTrack()
    // taking it for the current one.
    CurrentMusicTrack = {};
}

void MusicManager::Pause() {
    if (!Is(AudioStateID::Paused))
        m_audioPlayer->Pause(false);
}

void MusicManager::UnPause() {
    m_audioPlayer->UnPause(false);
}

void MusicManager::Event_FadeOutComplete() {
    if (m_nextTrack)
        BeginNextTrack(m_fadeInNextTrack, m_fadeInNextTrackTime);
}

AT_START_UP(NeededAnswers::Need("level music track", [] { return MusicManager::LevelTrackIndex != nullptr; }));
AT_START_UP(NeededAnswers::Need("camp music of waking creatures",
                                [] { return MusicManager::CampCreaturesAwake != nullptr; }));
