/*
 * Starts sound effects on pooled players and takes the players back when they finish. The play
 * calls that take a bundle first reduce it to one clip, then go through CanPlay and
 * SpawnAudioSource to a Component_PlayingAudio, which runs by itself from there. When it is done
 * it calls AudioStopped, which forgets its loop id and returns it to the pool. Loops are also kept
 * in a map by id so that StopLoop can reach them. The templates that build a player and the two
 * managers are registered here as well.
 */
#include "game/presentation/audio/AudioManager.h"

#include "game/core/data/CurrencyID.h"
#include "game/presentation/audio/Component_PlayingAudio.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/presentation/audio/SoundName.h"
#include "game/ui/text/GuiManager.h"

namespace {

constexpr size_t kMaxIdlePlayers = 10;
constexpr float kPlayerVolume = 0.5f;

// The catalogue is expanded once for clips and once for bundles, with LEAVE_OUT swallowing the
// other kind each time, so both tables follow the catalogue without separate upkeep.
#define NAME_OF_CLIP(name) #name,
#define LIST_OF_BUNDLE(name, count) AudioManager::name,
#define LEAVE_OUT(...)
constexpr std::string_view kClipNames[] = {SOUND_CATALOGUE(NAME_OF_CLIP, LEAVE_OUT)};
constexpr AudioClipList kBundles[] = {SOUND_CATALOGUE(LEAVE_OUT, LIST_OF_BUNDLE)};
#undef NAME_OF_CLIP
#undef LIST_OF_BUNDLE
#undef LEAVE_OUT

// On creation Component_PlayingAudio takes the volume of the source on its object as its baseline,
// so the source goes on first, with its volume already set.
void BuildAudioPlayer(Ref<SceneObject> root) {
    root->AddComponent<AudioSource>()->volume = kPlayerVolume;
    root->AddComponent<Component_PlayingAudio>();
}

void BuildAudioManagers(Ref<SceneObject> root) {
    root->KeepAcrossScenes();
    const auto sounds = root->AddComponent<AudioManager>();
    Button::AnyClicked().Add(sounds, [] { AudioManager::Play(AudioManager::SFX_ButtonClick1); });

    const auto player = SceneObject::Create("MusicPlayer", root);
    BuildAudioPlayer(player);
    const auto music = root->AddComponent<MusicManager>();
    music->m_audioPlayer = player->GetComponent<Component_PlayingAudio>();
    music->CurrentMusicSource = player->GetComponent<AudioSource>();
    music->MUSIC_Home = {AudioClip("MUSIC_Home_1"), AudioClip("MUSIC_Home_2")};
    music->MUSIC_Level = {AudioClip("MUSIC_Level_1"), AudioClip("MUSIC_Level_2"), AudioClip("MUSIC_Level_3")};
    // One volume for each track: the list takes its length from the track list, so it has to be
    // filled after it.
    music->VOLUME_Home.assign(music->MUSIC_Home.size(), 0.35f);
    music->VOLUME_Level.assign(music->MUSIC_Level.size(), 0.35f);
}

} // namespace

REGISTER_TEMPLATE(AudioManager::k_prefabName_AudioPlayer3D, BuildAudioPlayer);
REGISTER_TEMPLATE("AudioManager", BuildAudioManagers);

// The instance is tested before its flag is read, so a call made before the manager exists is
// merely silent.
bool AudioManager::CanPlay(const AudioClip& clip) {
    return clip && Instance() && Instance()->IsSoundOn;
}

void AudioManager::Play(const AudioClip& clip, float percentOfBaselineVolume) {
    if (const auto camera = Camera::Main())
        PlayAt(clip, camera->Object()->Position(), percentOfBaselineVolume);
}

void AudioManager::Play(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType) {
    Play(AudioBundle::GetClip(bundle, bundlePlayType));
}

void AudioManager::PlayAt(const AudioClip& clip, Vec3 location, float percentOfBaselineVolume) {
    // Only x and y of the location are passed on, so the z given to the overload with three floats
    // has no effect.
    if (CanPlay(clip))
        SpawnAudioSource()->Init(clip, Vec3(location.XY()), percentOfBaselineVolume);
}

void AudioManager::PlayAt(const AudioClip& clip, float x, float y, float z, float percentOfBaselineVolume) {
    PlayAt(clip, Vec3(x, y, z), percentOfBaselineVolume);
}

void AudioManager::PlayAt(const AudioClip& clip, Ref<SceneObject> sourceObject, float percentOfBaselineVolume) {
    if (CanPlay(clip))
        SpawnAudioSource()->Init(clip, sourceObject, percentOfBaselineVolume);
}

void AudioManager::PlayAt(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType, Vec3 location,
                          float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType), location, percentOfBaselineVolume);
}

void AudioManager::PlayAt(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType, Ref<SceneObject> sourceObject,
                          float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType), sourceObject, percentOfBaselineVolume);
}

void AudioManager::PlayAtGui(const AudioClip& clip, Ref<SceneObject> guiObject) {
    // CanPlay is asked here as well as in PlayAt, so that a call that will be silent skips the
    // position conversion.
    if (guiObject && CanPlay(clip))
        PlayAt(clip, GuiManager::GetWorldPositionOfGUI(guiObject));
}

void AudioManager::PlayAt_ItemLevelBased(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType,
                                         Ref<SceneObject> sourceObject, int itemLevel, float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType, itemLevel), sourceObject, percentOfBaselineVolume);
}

void AudioManager::PlayAt_ItemLevelBased(const AudioClipList& bundle, BundlePlayTypeID bundlePlayType, Vec3 location,
                                         int itemLevel, float percentOfBaselineVolume) {
    PlayAt(AudioBundle::GetClip(bundle, bundlePlayType, itemLevel), location, percentOfBaselineVolume);
}

void AudioManager::PlayDialogClosedSound() {
    // Takes the entry at index 1 each time, which leaves the bundle's sequential position
    // untouched.
    Play(SFX_Bundle_PageFlipSound[1]);
}

int AudioManager::LoopAt(const AudioClip& clip, Ref<SceneObject> sourceObject, bool) {
    if (!CanPlay(clip))
        return Component_PlayingAudio::k_NONE;
    // The counter starts at 1 and is raised before use, so the first loop gets id 2 and no id
    // matches k_NONE.
    const int id = ++Instance()->m_currentLoopClipGuid;
    const auto player = SpawnAudioSource();
    // The default location holds only until the player's next Update, which moves it to
    // sourceObject. Without a source object, that same Update ends the loop.
    player->InitLoop(clip, sourceObject, {}, id, true);
    Instance()->m_loopedSounds[id] = player;
    return id;
}

int AudioManager::LoopAt(const AudioClipList& bundle, Ref<SceneObject> sourceObject, bool killSoundWhenSourceDies) {
    return LoopAt(AudioBundle::GetClip(bundle, BundlePlayTypeID::Random), sourceObject, killSoundWhenSourceDies);
}

void AudioManager::StopLoop(int loopedClipID) {
    if (!Instance())
        return;
    // The entry leaves the map before the player is killed, because the kill comes back through
    // AudioStopped, which then finds nothing to erase. An unknown or already finished id yields an
    // empty node, and the call does nothing.
    const auto loop = Instance()->m_loopedSounds.extract(loopedClipID);
    if (loop && loop.mapped())
        loop.mapped()->KillAudioManually();
}

AudioClip AudioManager::GetClipByVariableName(const std::string& variableName) {
    // Only names from the catalogue become clips. Any other name gives an empty clip, which
    // CanPlay turns down.
    return Lists::Contains(kClipNames, variableName) ? AudioClip(variableName) : AudioClip();
}

AudioClipList AudioManager::GetBundleByVariableName(const std::string& variableName) {
    const auto found = std::ranges::find(kBundles, variableName, &AudioClipList::Name);
    return found == std::end(kBundles) ? AudioClipList() : *found;
}

AudioClip AudioManager::CurrencyHitUI_SFX(CurrencyID currency) {
    constexpr CurrencyID kWithBars[] = {CurrencyID::Emblems, CurrencyID::Stone, CurrencyID::Premium,
                                        CurrencyID::Energy};
    return Lists::Contains(kWithBars, currency) ? AudioClip(SFX_EmblemHitsUI) : AudioClip();
}

Ref<Component_PlayingAudio> AudioManager::SpawnAudioSource() {
    if (!audioSourcePool.empty()) {
        const auto pooled = audioSourcePool.back();
        audioSourcePool.pop_back();
        // The pool is static and can outlast the objects it refers to. An entry that is gone or
        // being destroyed is dropped, and a new player is made from the template instead.
        if (pooled && !pooled->Object()->IsBeingDestroyed()) {
            pooled->Object()->SetActive(true);
            return pooled;
        }
    }
    return Templates::Instantiate(k_prefabName_AudioPlayer3D)->GetComponent<Component_PlayingAudio>();
}

void AudioManager::UnspawnAudioSource(Ref<Component_PlayingAudio> audio) {
    if (!audio)
        return;
    audio->ResetForReuse();
    audio->Object()->SetActive(false);
    // With nine players idle this one becomes the tenth; with ten idle it is destroyed, so a burst
    // of sounds does not enlarge the pool for good.
    if (audioSourcePool.size() < kMaxIdlePlayers)
        audioSourcePool.push_back(audio);
    else
        Destroy(audio->Object());
}

void AudioManager::AudioStopped(Ref<Component_PlayingAudio> playingAudioComponent) {
    // The loop id has to be read before UnspawnAudioSource, which resets it to k_NONE. For a
    // single sound it is already k_NONE, and nothing is erased.
    m_loopedSounds.erase(playingAudioComponent->LoopID());
    UnspawnAudioSource(playingAudioComponent);
}
