/*
 * Tests three pieces of promotion: an icon's flight and shakes, an app list fetched over HTTP, and
 * a loading record in JSON. The icon tests step the engine and look at running tweens. The list
 * tests start a loopback server, point a static address at it and step until the request has been
 * answered; the app object, its address and its success flag outlive a single test.
 */
#include "game/services/ads/RandomADPackFX.h"
#include "game/services/promotion/CrossPromotionAD.h"
#include "game/services/promotion/LoadingPromotionSystem.h"
#include "support/LoopbackServer.h"
#include "support/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

// Counts frames at sixty to the second: 0.5 gives 30 steps, and a part of a frame counts as a
// whole one.
void RunFor(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame)
        Engine::Step();
}

TEST(RandomADPackFX, RestsUntilAFlightAndThenShakesEachTimeFourSecondsHavePassed) {
    const Ref<RandomADPackFX> icon = SceneObject::Create("Btn_RandomADPack_Icon")->AddComponent<RandomADPackFX>();
    RunFor(9);
    EXPECT_EQ(Tweens::CountKind(icon->Object(), "shake"), 0) << "nothing runs it, so it never shakes";

    icon->SetFX(Vec3(3, 2, 0));
    EXPECT_EQ(Tweens::CountNamed(icon->Object(), RandomADPackFX::kMoveTweenName), 1);
    RunFor(0.5f);
    EXPECT_EQ(icon->Object()->LocalPosition().XY(), Vec2(0, 0));
    EXPECT_EQ(icon->Object()->LocalScale(), Vec3(1, 1, 1));
    int shakes = 0;
    for (int frame = 0; frame < 60 * 13; ++frame) {
        Engine::Step();
        // A shake spans several frames, but the timer stands at zero only as one starts, so each
        // shake adds one.
        shakes += Tweens::CountKind(icon->Object(), "shake") > 0 && icon->timer == 0;
    }
    EXPECT_EQ(shakes, 3) << "at about 4, 8 and 12 seconds";
    Destroy(icon->Object());
}

TEST(RandomADPackFX, TheCurvedFlightEndsOnItsPlace) {
    const Ref<SceneObject> parent = SceneObject::Create("HUD");
    const Ref<RandomADPackFX> icon = SceneObject::Create("Icon", parent)->AddComponent<RandomADPackFX>();
    icon->Object()->SetLocalPosition(Vec3(-4, -3, 0));
    // Set first, so that the false below proves the routine took it back, which happens before its
    // first wait. True again then marks the end of the flight.
    icon->canShake = true;
    icon->StartRoutine(icon->ShowFXTween());
    EXPECT_FALSE(icon->canShake);
    EXPECT_TRUE(LoopbackServer::RunUntil([&] { return icon->canShake; }));
    EXPECT_EQ(icon->Object()->LocalPosition(), Vec3());
    Destroy(parent);
}

// The base is a template over the derived class, so its static members here belong to this class
// alone.
class PromotedApps : public Oxa::CrossPromotionAD::CrossPromotionADBase<PromotedApps> {
public:
    std::string PackageName() const override { return "invalid.example.host"; }
    void ShowAD() override { ++shown; }
    int shown = 0;
};

class CrossPromotionAppList : public testing::Test {
protected:
    CrossPromotionAppList() { StartSdk(); }
    // The address is static and would otherwise keep pointing at a server that has stopped, or
    // stay empty, for later tests.
    ~CrossPromotionAppList() override { PromotedApps::endpoint = BuildSettings::kCrossPromotionAppsUrl; }

    // Sends the list request to a server that answers with the body, and waits until it has been answered.
    void Request(const std::string& reply) {
        const LoopbackServer server([&](const std::string& request) {
            requests.push_back(request);
            return LoopbackServer::Reply{200, reply};
        });
        PromotedApps::endpoint = server.Url("/apps");
        // Counted first, because no request is pending before the start either: only the growth
        // shows that the server was asked. The server lives until this method returns, so the
        // answer must be in by then.
        const size_t before = requests.size();
        PromotedApps::Instance().InitSystem();
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return requests.size() > before && Http::PendingCount() == 0; }));
        RunFor(0.2f);
    }

    std::vector<std::string> requests;
};

TEST_F(CrossPromotionAppList, AnEmptyListIsPreparedAtOnceAndTheDisplayListenerIsAddedOnce) {
    PromotedApps& apps = PromotedApps::Instance();
    Request(R"({"apps": [], "other": 1})");
    EXPECT_TRUE(PromotedApps::initSuccess);
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(Text::StartsWith(requests.back(), "POST /apps?package_name=invalid.example.host "));
    EXPECT_TRUE(Text::Contains(Text::ToLower(requests.back()), "content-type: application/json"));

    Request(R"({"apps": []})");
    EXPECT_EQ(requests.size(), 2u);
    // Two lists have been prepared by now; one call of ShowAD for one event shows that the second
    // did not add another listener.
    ZentaSdkListener::OnCrossPromotionDisplayed.Raise();
    EXPECT_EQ(apps.shown, 1);

    // A reply that does not read clears the flag; one without "apps" changes nothing.
    Request("not json");
    EXPECT_FALSE(PromotedApps::initSuccess);
    Request(R"({"apps": []})");
    Request(R"({"version": 3})");
    EXPECT_TRUE(PromotedApps::initSuccess);

    // A picture that cannot be fetched keeps the flag as it was.
    PromotedApps::initSuccess = false;
    Request(R"({"apps": [{"image": "http://127.0.0.1:1/none.png", "package_name": "invalid.example.a"}]})");
    RunFor(1);
    EXPECT_EQ(apps.CrossPromotionADInfos.size(), 1u);
    EXPECT_FALSE(PromotedApps::initSuccess);
}

TEST_F(CrossPromotionAppList, WithoutAnAddressNothingIsSent) {
    PromotedApps::endpoint = "";
    PromotedApps::initSuccess = false;
    bool answered = false;
    // With no address the callback is not called at all, not even with an empty text, so a caller
    // must not wait on it.
    PromotedApps::Instance().RequestConfigAsync("invalid.example.host", [&](const std::string&) { answered = true; });
    RunFor(1);
    EXPECT_FALSE(answered);
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST(LoadingPromotion, ReadsTheNativeRecord) {
    using Oxa::LoadingPromotion::LoadingPromotionSystem;
    StartSdk();
    LoadingPromotionSystem& system = *LoadingPromotionSystem::Instance();
    system.InitSystem();
    EXPECT_FALSE(system.InitSuccess) << "the stand-in has nothing to promote";

    struct Case {
        const char* record;
        bool reads;
        float anchorY;
        float pivotX;
        bool gif;
    };
    // Numbers may also come as text. A missing anchor_y gives 0.6, while null or an empty text
    // gives 0. Text that is no number makes pivot_x 0 but spoils the whole record as width. The
    // ending .GIF in capitals is not taken for a gif.
    const Case cases[] = {
        {R"({"icon_path": "a/b.gif", "package_name": "p"})", true, 0.6f, 0, true},
        {R"({"icon_path": "a/b.GIF", "anchor_y": ""})", true, 0, 0, false},
        {R"({"anchor_y": "0.25", "pivot_x": 1.5})", true, 0.25f, 1.5f, false},
        {R"({"anchor_y": null, "pivot_x": "left"})", true, 0, 0, false},
        {R"({"width": "wide"})", false, 0, 0, false},
        {"", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        system.ParsePackage(c.record);
        EXPECT_EQ(system.InitSuccess, c.reads) << c.record;
        if (!c.reads)
            continue;
        EXPECT_FLOAT_EQ(system.PackageInfoDict.anchor_y, c.anchorY) << c.record;
        EXPECT_FLOAT_EQ(system.PackageInfoDict.pivot_x, c.pivotX) << c.record;
        EXPECT_FLOAT_EQ(system.PackageInfoDict.pivot_y, 0.5f) << c.record;
        EXPECT_EQ(system.PackageInfoDict.IsGif(), c.gif) << c.record;
    }
    system.ParsePackage(R"({"anchor_x": "0.5"})");
    EXPECT_EQ(system.PackageInfoDict.ToJson()["anchor_x"].AsString(), "0.5");
}

} // namespace
