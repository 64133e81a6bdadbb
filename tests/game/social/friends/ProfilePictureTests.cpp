#include "engine/net/Http.h"
#include "game/core/patterns/GlobalAsset.h"
#include "game/social/friends/panels/Component_Kivo_EditCampProfile.h"
#include "support/GameFixture.h"

namespace {

// The profile editor, open over the camp, with the addresses its tiles asked for.
class ProfilePictures : public GameTest {
protected:
    ProfilePictures() {
        Http::SetLocalServer([this](const HttpRequest& request) -> std::optional<HttpResponse> {
            asked.push_back(request.url);
            HttpResponse response;
            response.status = request.url == kServed ? 200 : 404;
            if (response.status == 200)
                response.body = Bitmap{2, 2, std::vector<uint8_t>(16, 200)}.EncodePng();
            return response;
        });
    }
    ~ProfilePictures() override { Http::SetLocalServer({}); }

    void OpenEditor() {
        Play("skip-tutorial\n press Profile\n settle");
        ASSERT_THAT(DescribeGame(session)["panels"].ToString(), testing::HasSubstr("UIPanel_EditProfile"));
    }

    static Ref<Component_Kivo_CampProfilePic> Tile(const std::string& key) {
        for (const Ref<Component_Kivo_CampProfilePic> tile : Scenes::FindComponents<Component_Kivo_CampProfilePic>())
            if (tile->Object()->Name() == key)
                return tile;
        return {};
    }

    // With TUMLINS_PICTURES set to a folder, the editor is drawn there.
    void Draw(const std::string& name) {
        if (const char* folder = std::getenv("TUMLINS_PICTURES"))
            Play(Format("shot {0}/{1}.png", std::string(folder), name));
    }

    static constexpr const char* kServed = "https://pictures.voriv-tumlins.example/camps/mine.png";
    std::vector<std::string> asked;
};

// The scene may count more pictures than the game ships: a key without a picture of its own is an address. One that
// is no web address asks nothing of the network and shows the fallback picture at once, in the frame of a downloaded
// picture; the tiles of built-in pictures have no frame.
TEST_F(ProfilePictures, KeysBeyondTheBuiltInPicturesShowTheFallbackInTheFrameOfADownload) {
    Scenes::FindComponent<GlobalAsset>()->playerProfileCount = 18;
    OpenEditor();
    Draw("profile_tiles_beyond_built_in");
    for (const char* key : {"Profile_picture_17", "Profile_picture_18"}) {
        const auto tile = Tile(key);
        ASSERT_TRUE(tile) << key;
        EXPECT_FALSE(tile->IsWaitingToLoadPicture()) << key;
        EXPECT_TRUE(tile->FbFrame->IsActiveSelf()) << key;
        EXPECT_FALSE(tile->LoadingIcon->IsActiveSelf()) << key;
        EXPECT_EQ(tile->ProfilePicture->picture.Name(), "Profile_picture_9") << key;
        EXPECT_EQ(tile->ProfilePicture->GetColor().a, 1.f) << key;
    }
    const auto builtIn = Tile("Profile_picture_16");
    ASSERT_TRUE(builtIn);
    EXPECT_FALSE(builtIn->FbFrame->IsActiveSelf());
    EXPECT_EQ(builtIn->ProfilePicture->picture.Name(), "Profile_picture_16");
    EXPECT_THAT(asked, testing::IsEmpty());
}

// A tile given a web address waits, faded under a clock, until it is shown; then it downloads the address once and
// shows what came, or the fallback picture when nothing came.
TEST_F(ProfilePictures, AnAddressIsDownloadedOnceItsTileShowsAndAFailureShowsTheFallback) {
    OpenEditor();
    const auto served = Tile("Profile_picture_1");
    const auto missing = Tile("Profile_picture_2");
    ASSERT_TRUE(served && missing);
    served->Object()->SetActive(false);
    served->Init(kServed, {});
    missing->Init("https://pictures.voriv-tumlins.example/camps/gone.png", {});
    for (const auto& tile : {served, missing}) {
        EXPECT_TRUE(tile->IsWaitingToLoadPicture());
        EXPECT_TRUE(tile->FbFrame->IsActiveSelf());
        EXPECT_TRUE(tile->LoadingIcon->IsActiveSelf());
        EXPECT_EQ(tile->ProfilePicture->picture.Name(), "Profile_picture_9");
        EXPECT_LT(tile->ProfilePicture->GetColor().a, 1.f);
    }
    Draw("profile_tile_waiting");

    Play("wait 1");
    // The hidden tile has asked for nothing yet; the shown one has failed.
    EXPECT_THAT(asked, testing::ElementsAre("https://pictures.voriv-tumlins.example/camps/gone.png"));
    EXPECT_TRUE(served->IsWaitingToLoadPicture());
    EXPECT_FALSE(missing->IsWaitingToLoadPicture());
    EXPECT_FALSE(missing->LoadingIcon->IsActiveSelf());
    EXPECT_EQ(missing->ProfilePicture->picture.Name(), "Profile_picture_9");
    EXPECT_EQ(missing->ProfilePicture->GetColor().a, 1.f);

    served->Object()->SetActive(true);
    Play("wait 1");
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.back(), kServed);
    EXPECT_FALSE(served->IsWaitingToLoadPicture());
    EXPECT_FALSE(served->LoadingIcon->IsActiveSelf());
    EXPECT_EQ(served->ProfilePicture->picture.Name(), kServed);
    EXPECT_EQ(served->ProfilePicture->picture.Size(), Vec2(2, 2));
    EXPECT_TRUE(served->FbFrame->IsActiveSelf());
    Draw("profile_tile_downloaded_and_failed");
}

} // namespace
