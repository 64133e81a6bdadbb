#pragma once

// The publisher's own audio layer, which stands beside the game's. It is silent until it is initialised.
namespace Oxa::Audio {

// Sounds by name. Names are kept without spaces.
class AudioSoundConfigScriptable {
public:
    static std::string Normalised(const std::string& key);
    // Pairs the lists "keys" and "values" up, as far as the shorter one goes.
    static Shared<AudioSoundConfigScriptable> FromJson(const Json& saved);
    // Files a nameless entry under its clip's name first.
    Json ToJson();

    void Add(const std::string& key, const AudioClip& clip) { soundConfiguration.Set(Normalised(key), clip); }
    void AddEmptySound();
    void RemoveEmptySound();
    void KeyTrim();

    OrderedMap<std::string, AudioClip> soundConfiguration;
};

// The state of the service.
struct AudioModel {
    static constexpr const char* AudioSoundConfigCollectionName = "AudioSoundConfigScriptable";

    static inline bool IsMusicActive = false;
    static inline bool IsSoundActive = false;
    static inline std::string CurentMusicName;
    static inline AudioClip MusicClip;
    static inline Shared<AudioSoundConfigScriptable> audioSoundConfigCollection;
};

// Owns the service's channels: three for sounds, and two on which music tracks take turns.
class AudioController : public Component {
public:
    // Made on first use, and kept across scenes.
    static Ref<AudioController> Instance();

    void OnCreate() override;
    void OnDisable() override;
    bool IsInitSuccess() const { return initSuccess; }

    void SetConfiguration(const Shared<AudioSoundConfigScriptable>& configuration) { m_sounds = configuration; }
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    void PlaySound(const std::string& soundName);
    void PlayOneShotSound(const AudioClip& clip);
    bool IsPlayingSound(const std::string& name) const;
    void StartNextMusic(const AudioClip& clip);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    int usedMusicChannelIndex = 0;

private:
    Routine CreateChannels();

    std::vector<Ref<AudioSource>> soundChannels;
    std::vector<Ref<AudioSource>> musicChannels;
    Shared<AudioSoundConfigScriptable> m_sounds;
    float soundVolume = 0.2f;
    float musicVolume = 0.28f;
    bool isMusicPausing = false;
    bool initSuccess = false;
};

// Plays named sounds from the sound table, and one music track.
class AudioService {
public:
    static void Initialize();
    static void SetMusicVolume(float value) { AudioController::Instance()->SetMusicVolume(value); }
    static void SetSoundVolume(float value) { AudioController::Instance()->SetSoundVolume(value); }
    // The first call only loads the table.
    static void PlaySound(const std::string& soundName);
    static bool IsPlayingSound(const std::string& name) { return AudioController::Instance()->IsPlayingSound(name); }
    static void PlayMusic(const std::string& musicName);
    static void StopMusic();
    static void PauseMusic() { AudioController::Instance()->PauseMusic(); }
    static void ResumeMusic() { AudioController::Instance()->ResumeMusic(); }
    static void OnMusicActiveChanged(bool value);
    static void OnSoundActiveChanged(bool value);

private:
    static void LoadSoundTable();
};

// Plays a sound of the table when the button on its object is clicked.
class AudioButtonComponent : public Component {
public:
    void OnClick() override { AudioService::PlaySound(soundName); }

    std::string soundName;
};

// A pool of plain audio sources, for single and looped clips.
class AudioSystem {
public:
    static void PlayOnce(const AudioClip& clip, float volume, Vec3 position = {});
    static Ref<AudioSource> PlayLoop(const AudioClip& clip, float volume, Vec3 position = {});
    static void StopLoop(Ref<AudioSource> source);

private:
    static Ref<AudioSource> Start(const AudioClip& clip, float volume, Vec3 position, bool loop);
    static Ref<AudioSource> Take();

    static inline std::vector<Ref<AudioSource>> asPool;
    static inline Ref<SceneObject> rootTran;
};

} // namespace Oxa::Audio
