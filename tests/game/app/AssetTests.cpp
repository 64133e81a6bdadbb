/*
 * Exercises the asset loader and the addressable system through their static calls: what the cache
 * holds, how failed loads end, which keys sprites get, and how catalogues, downloads and scenes
 * come and go. Asynchronous requests are made first and looked at after Engine::Step() or
 * LoopbackServer::RunUntil has let them move on. The loader's state is shared and static, so the
 * order of loads, destroys, steps and EndWorld is itself part of what is tested. In the network
 * tests an index server hands out a catalogue whose one entry points at a second server holding
 * the file.
 */
#include "game/core/assets/AddressableSystem.h"
#include "game/core/assets/AssetCatalog.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/assets/LoadHandle.h"
#include "game/core/module/SceneAttachment.h"
#include "game/core/patterns/Promise.h"
#include "support/LoopbackServer.h"

#include <atomic>

#include <gmock/gmock.h>

namespace {

using Loader = AssetLoaderService;

// Two copies share one cached template: the sweep after the first is destroyed keeps it, and
// destroying the second drops it without another sweep.
TEST(AssetLoader, ATemplateIsHeldByItsCopiesAndAnyOtherAssetByItsLoads) {
    Templates::Register("Icon_Gem", [](Ref<SceneObject>) {});
    const std::string key = AssetCatalog::TemplateKey("Icon_Gem");
    const auto first = Loader::InstantiatePrefab("Icon_Gem", {}, true);
    const auto second = Loader::InstantiatePrefab("Icon_Gem", {}, true);
    DestroyImmediate(first);
    Loader::RemoveUnUsedAsset();
    EXPECT_TRUE(Loader::IsCached(key));
    DestroyImmediate(second);
    EXPECT_FALSE(Loader::IsCached(key));

    // Loaded without making a copy, the template has nothing to hold it, so the sweep takes it.
    ASSERT_TRUE(Loader::LoadAssetFromKey<TemplateAsset>(key));
    Loader::RemoveUnUsedAsset();
    EXPECT_FALSE(Loader::IsCached(key));

    // The immediate load finishes before the pending one, whose promise must still resolve to the
    // same picture.
    const Promise<Picture> overtaken = Loader::GetAssetAsyncFromKey<Picture>("Icon_Coin");
    ASSERT_TRUE(Loader::GetAssetFromKey<Picture>("Icon_Coin"));
    Engine::Step();
    EXPECT_EQ(overtaken.Result(), Picture("Icon_Coin"));
    // Both loads count as holds: the first Release leaves one and gives false, the second gives up
    // the last and gives true.
    EXPECT_FALSE(Loader::Release("Icon_Coin"));
    EXPECT_TRUE(Loader::Release("Icon_Coin"));
}

TEST(AssetLoader, FailedLoadsRejectTheirPromises) {
    Templates::Register("Crate", [](Ref<SceneObject>) {});
    const auto parent = SceneObject::Create("Parent");
    const auto unknown = Loader::GetTextAssetAsync("no such name");
    const auto wrongType = Loader::GetSpriteAsync("fog_chest");
    const auto orphans = {Loader::InstantiatePrefabAsync("Crate", parent, false),
                          Loader::InstantiatePrefabAsync("Crate", parent, true)};
    // The parent goes while both copies are pending, so the step must reject them and leave no
    // Crate in the scene.
    DestroyImmediate(parent);
    Engine::Step();
    EXPECT_STREQ(unknown.Error().value().what(), "LoadFromResource sprite not existed!");
    EXPECT_THAT(wrongType.Error().value().what(), testing::StartsWith("LoadAssetAsync"));
    for (const auto& orphan : orphans)
        EXPECT_EQ(orphan.State(), Statuses::Rejected);
    EXPECT_FALSE(Scenes::Find("Crate"));
}

TEST(AssetLoader, CollectedAtlasSpritesLoadThroughTheirAtlas) {
    Loader::Initialize(true);
    Engine::Step();
    const std::string key = Loader::KeyOf("Theme_Card", false);
    EXPECT_EQ(key, "Assets/art/theme.spriteatlas[Theme_Card]");
    EXPECT_EQ(Loader::LoadAsset<Picture>(key), Picture("Theme_Card"));
    // An atlas key is the atlas path with the sprite's name in brackets, and Icon_Coin has none
    // under this atlas.
    EXPECT_FALSE(AddressableSystem::ContainsKey("Assets/art/theme.spriteatlas[Icon_Coin]"));
}

// A start that reads its sprites through their atlases does so for its own world: the next names each picture by its
// file, as a start of the game does.
TEST(AssetLoader, ReadingSpritesThroughTheirAtlasesEndsWithTheWorld) {
    Loader::Initialize(true);
    Engine::Step();
    ASSERT_EQ(Loader::KeyOf("Theme_Card", false), "Assets/art/theme.spriteatlas[Theme_Card]");
    Engine::EndWorld();
    // The names are listed at the first ask, and an atlas's sprites a frame later.
    Loader::KeyOf("Theme_Card", false);
    // Without this frame the file's path could be given merely because the atlas's sprites were
    // not listed yet.
    Engine::Step();
    EXPECT_EQ(Loader::KeyOf("Theme_Card", false), "Assets/art/theme/Theme_Card.svg");
}

TEST(Addressables, ACatalogueFromTheNetworkAddsAKeyThatIsDownloadedOnce) {
    const LoopbackServer files([](const std::string&) { return LoopbackServer::Reply{200, "hello"}; });
    const std::string catalogue =
        Json::Object({{"greeting", Json::Object({{"url", files.Url("/greeting")}, {"size", 5}})}}).Dump();
    // The handler captures the catalogue by reference, so the catalogue is declared first and
    // outlives the server.
    const LoopbackServer index([&](const std::string&) { return LoopbackServer::Reply{200, catalogue}; });
    SceneAttachment::AttachCoroutine(AddressableSystem::LoadContentCatalogAsync(index.Url("/"), {}));
    ASSERT_TRUE(LoopbackServer::RunUntil([] { return AddressableSystem::ContainsKey("greeting"); }));
    EXPECT_EQ(AssetCatalog::DownloadSize("greeting"), 5);

    // Both callers ask before either is called back: two arrivals, one request, and the size left
    // to download falls from 5 to 0.
    int arrivals = 0;
    for (int caller = 0; caller < 2; ++caller)
        AddressableSystem::DownloadDependenciesAsync("greeting", [&] { ++arrivals; });
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return arrivals == 2; }));
    EXPECT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(AssetCatalog::DownloadSize("greeting"), 0);
    EXPECT_EQ(Loader::LoadAsset<std::string>("greeting"), "hello");
}

// What a server's catalogue names, and what was downloaded through it, is the world's that asked: the next world in
// one process gets the file as its own server has it now.
TEST(Addressables, ACatalogueFromTheNetworkAndItsDownloadsGoWithTheirWorld) {
    // Read anew at each request, so a later store changes the reply; atomic because that read may
    // come from another thread.
    std::atomic<const char*> body = "hello";
    const LoopbackServer files([&](const std::string&) { return LoopbackServer::Reply{200, body.load()}; });
    const std::string catalogue =
        Json::Object({{"greeting", Json::Object({{"url", files.Url("/greeting")}, {"size", 5}})}}).Dump();
    const LoopbackServer index([&](const std::string&) { return LoopbackServer::Reply{200, catalogue}; });
    // Waits for the catalogue before asking for its key. The checks inside are EXPECT, since
    // ASSERT cannot return from a lambda that gives a value.
    const auto fetch = [&] {
        bool loaded = false;
        SceneAttachment::AttachCoroutine(
            AddressableSystem::LoadContentCatalogAsync(index.Url("/"), [&](const ResourceLocator&) { loaded = true; }));
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return loaded; }));
        bool arrived = false;
        AddressableSystem::DownloadDependenciesAsync("greeting", [&] { arrived = true; });
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return arrived; }));
        return Loader::LoadAsset<std::string>("greeting");
    };
    ASSERT_EQ(fetch(), "hello");
    Engine::EndWorld();
    EXPECT_FALSE(AddressableSystem::ContainsKey("greeting"));
    body = "hi again";
    EXPECT_EQ(fetch(), "hi again");
}

TEST(Addressables, ASceneIsReportedOnceItIsUpAndCanBeUnloaded) {
    Scenes::Register("Yard", [] { SceneObject::Create("Gate"); });
    bool wasUp = false;
    // The callback looks for Gate at the moment it runs, so wasUp stays false if the scene is
    // reported before its objects exist.
    const LoadHandle scene =
        AddressableSystem::LoadSceneAsync("Yard", [&](const std::string&) { wasUp = !!Scenes::Find("Gate"); });
    Engine::Step();
    EXPECT_TRUE(wasUp);
    AddressableSystem::UnLoadSceneAsync(scene, true);
    Engine::Step();
    EXPECT_FALSE(Scenes::Find("Gate"));
}

} // namespace
