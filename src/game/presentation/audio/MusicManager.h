#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/presentation/audio/Component_PlayingAudio.h"

// Chooses the background music of the area and changes tracks with a fade and a pause.
class MusicManager : public Singleton<MusicManager> {
public:
    // What the area tells the music, which the features answer at start-up. Until they have, the camp's creatures
    // sleep and no level names a track.
    static inline std::function<bool()> CampCreaturesAwake;
    static inline std::function<int()> LevelTrackIndex;

    static Ref<Component_PlayingAudio> AudioPlayer();
    static bool Is(AudioStateID state);

    void SetMusic(bool isOn);
    void MusicToggled(bool isOn) { SetMusic(isOn); }
    bool IsMusicOff() const { return !IsMusicOn; }
    void UpdateMute();

    void StartTrack();
    void RequestTrack(const AudioClip& requestedMusicTrack, float volume, bool fadeOutCurrentTrack, float fadeOutTime,
                      float pauseBetweenTracks, bool fadeInNextTrack, float fadeInTime);
    void TryStartOrContinueTrack();
    void BeginNextTrack(bool fadeIn, float fadeInTime);
    void StopTrack();
    void Pause();
    void UnPause();
    void Event_FadeOutComplete();

    std::vector<AudioClip> MUSIC_Home;
    std::vector<AudioClip> MUSIC_Level;
    std::vector<float> VOLUME_Home;
    std::vector<float> VOLUME_Level;
    Ref<Component_PlayingAudio> m_audioPlayer;
    Ref<AudioSource> CurrentMusicSource;
    AudioClip CurrentMusicTrack;
    bool IsMusicOn = true;

private:
    AudioClip m_nextTrack;
    float m_nextTrackVolume = 0.5f;
    float m_delayBetweenTracks = 0;
    bool m_fadeInNextTrack = false;
    float m_fadeInNextTrackTime = 1;
};
