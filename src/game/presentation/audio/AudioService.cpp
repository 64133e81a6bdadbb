/*
 * Plays named sounds and one music track through a single AudioController, and runs a separate
 * pool of plain sources in AudioSystem. AudioService checks the switches in AudioModel, loads the
 * sound table when it is needed and passes the work on to the controller. The controller creates
 * its channels over several fixed steps, and until they exist its play calls do nothing.
 * AudioModel remembers the wanted track by name apart from the clip now in use, which lets music
 * come back after being switched off.
 */
#include "game/presentation/audio/AudioService.h"

namespace Oxa::Audio {

namespace {
constexpr const char* kEmptySoundKey = "NULL";
constexpr size_t kSoundChannels = 3;
constexpr size_t kMusicChannels = 2;
constexpr size_t kMaxIdleSources = 11;

void Silence(const std::vector<Ref<AudioSource>>& channels) {
    for (const auto& channel : channels) {
        if (!channel)
            continue;
        channel->Stop();
        channel->clip = {};
    }
}
} // namespace

std::string AudioSoundConfigScriptable::Normalised(const std::string& key) {
    // Removes spaces inside the name as well as around it, so " Coin Drop " becomes "CoinDrop".
    return Text::Replace(Text::Trim(key), " ", "");
}

Shared<AudioSoundConfigScriptable> AudioSoundConfigScriptable::FromJson(const Json& saved) {
    const auto table = MakeShared<AudioSoundConfigScriptable>();
    for (int i = 0; i < std::min(saved["keys"].Size(), saved["values"].Size()); ++i)
        table->Add(saved["keys"][i].AsString(), AudioClip(saved["values"][i].AsString()));
    return table;
}

// Saving changes the table itself: KeyTrim rewrites the keys before the two lists are taken, so
// the saved keys are normalised and each one stands at the same index as its clip name.
Json AudioSoundConfigScriptable::ToJson() {
    if (const AudioClip nameless = soundConfiguration.Get(""))
        Add(nameless.Name(), nameless);
    soundConfiguration.Remove("");
    KeyTrim();
    const auto names = Lists::Select(soundConfiguration.Values(), [](const AudioClip& clip) { return clip.Name(); });
    return Json::Object({{"keys", soundConfiguration.Keys()}, {"values", names}});
}

void AudioSoundConfigScriptable::AddEmptySound() {
    soundConfiguration.TryAdd(kEmptySoundKey, {});
}

void AudioSoundConfigScriptable::RemoveEmptySound() {
    for (const std::string& key : soundConfiguration.Keys())
        if (key.empty() || key == kEmptySoundKey || !soundConfiguration.At(key))
            soundConfiguration.Remove(key);
}

void AudioSoundConfigScriptable::KeyTrim() {
    // The old map is moved out and an empty one left in its place, so Add can refill the table
    // without touching what is being iterated. Keys that differ only in spaces end up as one
    // entry.
    for (const auto& [key, clip] : std::exchange(soundConfiguration, {}))
        Add(key, clip);
}

Ref<AudioController> AudioController::Instance() {
    static Ref<AudioController> instance;
    if (!instance) {
        const auto object = SceneObject::Create("AudioController");
        object->KeepAcrossScenes();
        instance = object->AddComponent<AudioController>();
    }
    return instance;
}

void AudioController::OnCreate() {
    StartRoutine(CreateChannels());
}

Routine AudioController::CreateChannels() {
    auto sources = Object()->GetComponents<AudioSource>();
    // Sources already on the object are used first, and at most one is added per fixed step. Both
    // channel lists stay empty until all five are there.
    while (sources.size() < kSoundChannels + kMusicChannels) {
        sources.push_back(Object()->AddComponent<AudioSource>());
        co_await NextFixedStep();
    }
    // Sources 0 to 2 become sound channels, 3 and 4 music channels.
    const auto firstMusic = sources.begin() + kSoundChannels;
    soundChannels.assign(sources.begin(), firstMusic);
    musicChannels.assign(firstMusic, firstMusic + kMusicChannels);
    // A volume set while the lists were still empty reached only its field, so both are applied
    // again now.
    SetSoundVolume(soundVolume);
    SetMusicVolume(musicVolume);
    initSuccess = true;
}

void AudioController::OnDisable() {
    Silence(soundChannels);
    Silence(musicChannels);
}

void AudioController::SetSoundVolume(float value) {
    soundVolume = value;
    for (const auto& channel : soundChannels)
        channel->volume = value;
}

void AudioController::SetMusicVolume(float value) {
    musicVolume = value;
    for (const auto& channel : musicChannels)
        channel->volume = value;
}

void AudioController::PlaySound(const std::string& soundName) {
    if (m_sounds)
        PlayOneShotSound(m_sounds->soundConfiguration.Get(soundName));
}

void AudioController::PlayOneShotSound(const AudioClip& clip) {
    if (!clip || soundChannels.empty())
        return;
    const auto playing = Lists::Find(soundChannels, [](const auto& channel) { return channel->IsPlaying(); });
    (playing ? playing : soundChannels.front())->PlayOneShot(clip);
}

bool AudioController::IsPlayingSound(const std::string& name) const {
    return Lists::Any(soundChannels,
                      [&](const auto& channel) { return channel->clip.Name() == name && channel->IsPlaying(); });
}

void AudioController::StartNextMusic(const AudioClip& clip) {
    if (musicChannels.empty())
        return;
    Silence({musicChannels[usedMusicChannelIndex]});
    // With two channels the index goes 0, 1, 0. The channel in use is silenced before the step, so
    // the old track does not play on beneath the new one.
    usedMusicChannelIndex = (usedMusicChannelIndex + 1) % Lists::Count(musicChannels);
    const auto channel = musicChannels[usedMusicChannelIndex];
    channel->clip = clip;
    channel->loop = true;
    if (!isMusicPausing)
        channel->Play();
}

void AudioController::StopMusic() {
    Silence(musicChannels);
}

void AudioController::PauseMusic() {
    // The exchange makes a repeated pause do nothing. ResumeMusic likewise acts only after a
    // pause.
    if (!std::exchange(isMusicPausing, true))
        for (const auto& channel : musicChannels)
            channel->Pause();
}

void AudioController::ResumeMusic() {
    if (std::exchange(isMusicPausing, false))
        for (const auto& channel : musicChannels)
            channel->Resume();
}

void AudioService::Initialize() {
    AudioModel::IsMusicActive = true;
    AudioModel::IsSoundActive = true;
    // Setting the volume asks for the controller, so its channels start being created here and not
    // at the first sound.
    SetMusicVolume(0.28f);
    SetSoundVolume(0.2f);
}

void AudioService::PlaySound(const std::string& soundName) {
    if (!AudioModel::IsSoundActive)
        return;
    if (AudioModel::audioSoundConfigCollection)
        AudioController::Instance()->PlaySound(soundName);
    else
        LoadSoundTable();
}

void AudioService::PlayMusic(const std::string& musicName) {
    // An empty name replays the remembered track. A new name is stored even while music is off, so
    // that switching music on can start it.
    if (!musicName.empty())
        AudioModel::CurentMusicName = musicName;
    const AudioClip clip(AudioModel::CurentMusicName);
    if (!AudioModel::IsMusicActive || !clip)
        return;
    AudioModel::MusicClip = clip;
    AudioController::Instance()->StartNextMusic(clip);
}

void AudioService::StopMusic() {
    AudioController::Instance()->StopMusic();
    // Only the clip is forgotten. The track name stays, and the mismatch between the two is what
    // makes OnMusicActiveChanged start the track again.
    AudioModel::MusicClip = {};
}

void AudioService::OnMusicActiveChanged(bool value) {
    AudioModel::IsMusicActive = value;
    if (!value)
        StopMusic();
    else if (AudioModel::MusicClip.Name() != AudioModel::CurentMusicName)
        PlayMusic(AudioModel::CurentMusicName);
}

void AudioService::OnSoundActiveChanged(bool value) {
    AudioModel::IsSoundActive = value;
    if (!value)
        AudioModel::audioSoundConfigCollection = {};
    else if (!AudioModel::audioSoundConfigCollection)
        LoadSoundTable();
}

void AudioService::LoadSoundTable() {
    const auto text = Assets::TryRead(Format("data/{0}.json", AudioModel::AudioSoundConfigCollectionName));
    // The model and the controller get the new table only once the text has parsed, so a failed
    // load leaves both as they were.
    if (const auto saved = Json::TryParse(text.value_or(""))) {
        AudioModel::audioSoundConfigCollection = AudioSoundConfigScriptable::FromJson(*saved);
        AudioController::Instance()->SetConfiguration(AudioModel::audioSoundConfigCollection);
    }
}

void AudioSystem::PlayOnce(const AudioClip& clip, float volume, Vec3 position) {
    // When nothing was started there is no source to return, so no timer is set.
    if (const auto source = Start(clip, volume, position, false))
        Routines::After(clip.Length(), [source] { StopLoop(source); });
}

Ref<AudioSource> AudioSystem::PlayLoop(const AudioClip& clip, float volume, Vec3 position) {
    return Start(clip, volume, position, true);
}

// The source may be handed out again by Take at any time after this, so a caller must let go of
// it. AddUnique keeps a repeated stop from pooling the same source twice.
void AudioSystem::StopLoop(Ref<AudioSource> source) {
    if (!source)
        return;
    source->clip = {};
    source->Object()->SetActive(false);
    if (asPool.size() < kMaxIdleSources)
        Lists::AddUnique(asPool, source);
    else
        Destroy(source->Object());
}

Ref<AudioSource> AudioSystem::Start(const AudioClip& clip, float volume, Vec3 position, bool loop) {
    // A single clip at volume 0 is skipped, but a loop at volume 0 does start, since its caller
    // gets the source back and can raise the volume later.
    if (!clip || (volume == 0 && !loop))
        return {};
    const auto source = Take();
    source->Object()->SetPosition(position);
    source->loop = loop;
    source->clip = clip;
    source->volume = volume;
    source->Play();
    return source;
}

Ref<AudioSource> AudioSystem::Take() {
    // Entries whose source has gone are dropped first, so the last one left can be used without a
    // further test.
    std::erase(asPool, nullptr);
    if (!asPool.empty()) {
        const auto source = asPool.back();
        asPool.pop_back();
        source->Object()->SetActive(true);
        return source;
    }
    // Sources are made under a root that is kept across scenes, so pooled ones outlive a scene
    // change.
    if (!rootTran) {
        rootTran = SceneObject::Create("AudioSourcePool");
        rootTran->KeepAcrossScenes();
    }
    return SceneObject::Create("AudioSource", rootTran)->AddComponent<AudioSource>();
}

} // namespace Oxa::Audio
