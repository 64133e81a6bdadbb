/*
 * Checks that catalogue names resolve to clips with a length, that loops end by number or with
 * their source, that nothing starts while sound is off, and that music fades between tracks. Tests
 * start sounds through the managers, let engine time pass, then look at which AudioSource
 * components are playing. The fixture instantiates the manager's template and steps once before
 * each test body.
 */
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/Component_PlayingAudio.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/presentation/audio/SoundCatalogue.h"

#include <gmock/gmock.h>

namespace {

class Sounds : public testing::Test {
protected:
    Sounds() {
        Templates::Instantiate("AudioManager");
        Engine::Step();
    }

    // Searches the scenes afresh at each call, so a player that has fallen silent drops out even
    // if its object lives on.
    static std::vector<Ref<AudioSource>> Playing() {
        return Lists::Where(Scenes::FindComponents<AudioSource>(),
                            [](const auto& source) { return source->IsPlaying(); });
    }

    const Ref<SceneObject> source = SceneObject::Create("source");
};

TEST_F(Sounds, EveryNameOfTheCatalogueHasASound) {
// The catalogue entry itself becomes the string looked up, so a name without a matching clip fails
// with that name in the message.
#define CHECK_CLIP(name) EXPECT_GT(AudioManager::GetClipByVariableName(#name).Length(), 0) << #name;
#define CHECK_BUNDLE(name, count)                                                                                      \
    for (int i = 0; i < count; ++i)                                                                                    \
        EXPECT_GT(AudioManager::GetBundleByVariableName(#name)[i].Length(), 0) << #name;
    SOUND_CATALOGUE(CHECK_CLIP, CHECK_BUNDLE)
#undef CHECK_CLIP
#undef CHECK_BUNDLE
    for (const auto& tracks : {MusicManager::Instance()->MUSIC_Home, MusicManager::Instance()->MUSIC_Level})
        for (const AudioClip& track : tracks)
            EXPECT_GT(track.Length(), 10);
    EXPECT_FALSE(AudioManager::GetClipByVariableName("SFX_Unknown"));
}

TEST_F(Sounds, ALoopPlaysUntilItIsStoppedOrItsSourceDies) {
    const auto other = SceneObject::Create("other");
    // Only the first loop's number is kept, as the second loop has to end through the destruction
    // of its source.
    const int first = AudioManager::LoopAt(AudioManager::SFX_ButtonClick1, source);
    AudioManager::LoopAt(AudioManager::SFX_ButtonClick1, other);
    Engine::Run(5);
    EXPECT_EQ(Playing().size(), 2);

    AudioManager::StopLoop(first);
    Engine::Step();
    EXPECT_EQ(Playing().size(), 1);
    Destroy(other);
    Engine::Run(2);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(Sounds, APooledPlayerForgetsItsLoop) {
    const int loop = AudioManager::LoopAt(AudioManager::SFX_ButtonClick1, source);
    const Ref<AudioSource> player = Playing().at(0);
    AudioManager::StopLoop(loop);

    // The stopped player is taken up again for this sound, so the second StopLoop with the old
    // number must leave it playing.
    AudioManager::PlayAt(AudioManager::SFX_BuyFromShop, Vec3());
    AudioManager::StopLoop(loop);
    EXPECT_TRUE(player->IsPlaying());
    Engine::Run(5);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(Sounds, NothingStartsWhileSoundIsOff) {
    AudioManager::Instance()->SoundToggled(false);
    AudioManager::PlayAt(AudioManager::SFX_BuyFromShop, source);
    EXPECT_EQ(AudioManager::LoopAt(AudioManager::SFX_BuyFromShop, source), -1);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(Sounds, MusicLoopsAndFadesOutBeforeTheNextTrack) {
    const auto music = MusicManager::Instance();
    const auto player = music->CurrentMusicSource;
    music->RequestTrack(music->MUSIC_Home[0], 0.4f, true, 1, 0, false, 1);
    Engine::Run(music->MUSIC_Home[0].Length() + 2);
    ASSERT_TRUE(player->IsPlaying());
    const float full = player->volume;

    music->RequestTrack(music->MUSIC_Level[0], 0.4f, true, 1, 0, false, 1);
    // Half a second in, the old clip is still on at half volume; a second later the new one is at
    // full.
    Engine::Run(0.5f);
    EXPECT_EQ(player->clip, music->MUSIC_Home[0]);
    EXPECT_NEAR(player->volume, full / 2, full / 10);
    Engine::Run(1);
    EXPECT_EQ(player->clip, music->MUSIC_Level[0]);
    EXPECT_FLOAT_EQ(player->volume, full);
}

} // namespace
