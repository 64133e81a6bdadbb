/*
 * Runs the cross promotion system and its carousel panel inside a scripted game. The system is one
 * shared object that holds the parsed app list, the texts and the flag for a showing panel, while
 * the times behind the quiet periods sit in the save under three keys. SetUp clears those keys
 * before each test, and the quiet time test writes times back in Unix milliseconds to land before
 * or after a limit. Panel tests show the panel, let scripted time pass for its slide, and then
 * read the system's flag along with the scene.
 */
#include "BuildSettings.h"
#include "game/devtools/DeveloperActions.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/services/promotion/DrennicSystem.h"
#include "game/services/promotion/DrennicUI_ResumePromotion.h"
#include "support/GameFixture.h"

namespace {

using namespace Oxa::CrossPromotion;

// Same unit and epoch as the times that the system saves, so a test can subtract from it and store
// the result.
int64_t NowMs() {
    return static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
}

class ResumePromotion : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial");
        // Must be read before the keys are deleted below, or it would be false whatever start-up
        // had done.
        checkedAtStart = SaveUtils::HasKey(CrossPromotionSystem::kFirstEnterKey);
        for (const char* key : {CrossPromotionSystem::kFirstEnterKey, CrossPromotionSystem::kLastPauseKey,
                                CrossPromotionSystem::kLastShowKey})
            SaveUtils::DeleteKey(key);
        system = CrossPromotionSystem::GetInstance();
        ASSERT_TRUE(system);
    }

    void TearDown() override {
        // The locale is set for the whole application, so it is put back here for the tests that
        // follow, even when one stops at a failed assertion.
        Application::SetSystemLocale("en_US");
        GameTest::TearDown();
    }

    // Gives null when no panel stands in the scene, so callers assert on it before use. The second
    // of waiting outlasts the slide.
    Ref<DrennicUI_ResumePromotion> OpenPanel() {
        system->ShowResumePromotionUI();
        Play("wait 1");
        return Scenes::FindComponent<DrennicUI_ResumePromotion>();
    }

    Ref<CrossPromotionSystem> system;
    bool checkedAtStart = false;
};

TEST_F(ResumePromotion, StartUpReadsTheBuiltInListAndTakesTheRunningAppOut) {
    ASSERT_TRUE(system->InitSuccess);
    AppInfo current;
    ASSERT_TRUE(system->TryGetCurrentAppInfo(current));
    EXPECT_EQ(current.android, BuildSettings::kStoreId);

    const std::optional<std::vector<AppInfo>> carousel = system->GetShowResumePromotionAppInfo();
    // An empty optional means that no list was read, which differs from a list that was read and
    // has no carousel apps.
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->size(), 9u);
    EXPECT_TRUE(
        std::ranges::none_of(*carousel, [](const AppInfo& app) { return app.Matches(BuildSettings::kStoreId); }));
    const std::vector<AppInfo> moreGames = system->GetShowMoreGameAppInfo();
    EXPECT_EQ(moreGames.size(), 4u);
    EXPECT_TRUE(
        std::ranges::none_of(moreGames, [](const AppInfo& app) { return app.Matches(BuildSettings::kStoreId); }));
    // The picture folder is a build setting, empty unless a release sets it.
    EXPECT_EQ(system->Info().texture_url, BuildSettings::kPromotionPictureFolder);
    EXPECT_EQ(system->GetCrossPromoteBgUrl(BuildSettings::kStoreId), "");

    // Nothing in the game runs the resume check: start-up and the first play leave it unasked and the panel shut.
    EXPECT_FALSE(checkedAtStart);
    EXPECT_FALSE(system->IsShowingResumePromotion);
}

TEST_F(ResumePromotion, TextsFollowTheDeviceCultureThenItsLanguageThenEnglish) {
    struct Case {
        const char* locale;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"en_US", "play_now", "Play Now"},
        {"zh_CN", "play_now", "立即游玩"},
        {"pt_BR", "play_now", "Jogue Agora"},
        {"de_AT", "play_now", "Jetzt Spielen"},
        {"pt_PT", "play_now", "Play Now"},
        {"zh_HK", "name_lanternlane", "燈籠小巷"},
        {"fr_FR", "name_lanternlane", "Lantern Lane"},
        {"en_US", "Star Fold", "Star Fold"},
        {"en_US", "", ""},
    };
    // The cases reach each step of the fallback: de_AT has no text of its own and takes the German
    // one, while pt_PT does not borrow the Brazilian text and gets English. A key without a text
    // comes back as it is, so "Star Fold" can serve as its own name.
    for (const Case& c : cases) {
        Application::SetSystemLocale(c.locale);
        EXPECT_EQ(system->GetLocalizedText(c.key), c.text) << c.locale << " " << c.key;
    }
}

TEST_F(ResumePromotion, TheQuietTimesKeepThePanelAway) {
    EXPECT_FALSE(system->CanShowResumePromotion()) << "the first check only notes the first start";
    EXPECT_TRUE(SaveUtils::HasKey(CrossPromotionSystem::kFirstEnterKey));
    EXPECT_FALSE(system->CanShowResumePromotion()) << "six hours must pass after the first start";

    const int64_t now = NowMs();
    // Seven hours, 25,200,000 ms, clears the six-hour limit and still fits an int. From here the
    // times are set so that each refusal has a single cause.
    SaveUtils::SetLong(CrossPromotionSystem::kFirstEnterKey, now - 7 * 3600 * 1000);
    SaveUtils::SetLong(CrossPromotionSystem::kLastShowKey, now - 2 * 60 * 1000);
    EXPECT_FALSE(system->CanShowResumePromotion()) << "shown two minutes ago";
    SaveUtils::SetLong(CrossPromotionSystem::kLastShowKey, now - 6 * 60 * 1000);
    SaveUtils::SetLong(CrossPromotionSystem::kLastPauseKey, now - 60 * 1000);
    EXPECT_FALSE(system->CanShowResumePromotion()) << "paused a minute ago";
    SaveUtils::DeleteKey(CrossPromotionSystem::kLastPauseKey);
    EXPECT_TRUE(system->CanShowResumePromotion());

    // The check shows it, and notes when.
    system->StartRoutine(system->CheckCanShow());
    Play("wait 1");
    EXPECT_TRUE(system->IsShowingResumePromotion);
    // The time stored above lies six minutes before now, so reaching now proves that showing the
    // panel wrote the key again.
    EXPECT_GE(SaveUtils::GetLong(CrossPromotionSystem::kLastShowKey), now);
    EXPECT_FALSE(system->CanShowResumePromotion());
}

TEST_F(ResumePromotion, AnUnreadableListLeavesEverythingEmpty) {
    // This is the shared object under another name: it still holds the list from start-up, which
    // the first unreadable text must clear.
    const Ref<CrossPromotionSystem> fresh = system;
    for (const char* text : {"", "[1, 2]", R"({"app_info": "none"})", R"({"resume_promotion": {"show": "yes"}})"}) {
        fresh->Parse(text);
        EXPECT_FALSE(fresh->InitSuccess) << text;
    }
    EXPECT_FALSE(fresh->CanShowResumePromotion());
    EXPECT_FALSE(fresh->GetShowResumePromotionAppInfo()) << "nothing of the list read at start-up is left";
    EXPECT_EQ(fresh->GetLocalizedText("play_now"), "play_now");
    EXPECT_TRUE(fresh->GetShowMoreGameAppInfo().empty());
    EXPECT_EQ(fresh->GetCrossPromoteBannerUrl("invalid.example.puddlehop"), "");

    // A later app with the picture answers for a first match without it.
    fresh->Parse(R"({"texture_url": "https://x.invalid",
        "app_info": [{"android": "a.b", "more_game": {"icon": "i.png"}},
                     {"ios": "a.b", "more_game": {"bg": "b.jpg", "icon": "j.png", "banner": "n.png"}},],})");
    // The stray commas at the end of the list and of the object do not stop the reading.
    ASSERT_TRUE(fresh->InitSuccess);
    EXPECT_EQ(fresh->GetCrossPromoteBgUrl("a.b"), "https://x.invalid/b.jpg");
    EXPECT_EQ(fresh->GetCrossPromoteIconUrl("a.b"), "https://x.invalid/i.png");
    EXPECT_EQ(fresh->GetShowMoreGameAppInfo().size(), 1u);
    // The optional has a value here, as the list was read, and only its content is empty.
    EXPECT_FALSE(fresh->GetShowResumePromotionAppInfo()->size()) << "no app has a carousel block";
    EXPECT_FALSE(fresh->CanShowCurrentAppInfo()) << "the running app is not in that list";
    // Reads the built-in list again, which puts the running app back.
    fresh->InitSystem();
    EXPECT_TRUE(fresh->CanShowCurrentAppInfo());
}

TEST_F(ResumePromotion, TheCarouselShowsEveryOtherAppAndFlicksRoundBothEnds) {
    const Ref<DrennicUI_ResumePromotion> panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(system->IsShowingResumePromotion);
    const Ref<BottomScroll> scroll = panel->bottomScroller;
    const Ref<CellScroller> list = scroll->_scroller;
    ASSERT_EQ(list->NumberOfCells(), 9);
    const auto cell = list->CellAt(0)->GetComponent<DrennicUI_ResumePromotion_BottomItemRoot>();
    ASSERT_TRUE(cell->bottomItem);
    EXPECT_EQ(cell->bottomItem->txt_playNow->GetText(), "Play Now");
    EXPECT_EQ(scroll->txt_Title->GetText(), system->GetLocalizedText(scroll->Data()[0].appInfo.nameKey));

    const Ref<BottomFlickSnap> snap = scroll->flickSnap;
    // The flicks form a chain, each starting where the last one came to rest: 0 to 8, 8 to 0, 0 to
    // 1, and 1 to 8. Reordering them changes the expected indexes.
    struct Flick {
        float dx;
        int landsOn;
    };
    // Rightwards on the first lands on the last, leftwards on the last on the first; no movement on the last.
    for (const Flick flick : {Flick{+200, 8}, Flick{-200, 0}, Flick{-200, 1}, Flick{0, 8}}) {
        snap->OnBeginDrag(Vec2(500, 300));
        snap->OnEndDrag(Vec2(500 + flick.dx, 300));
        // The snap has to finish before the next round, since a drag begun during its tween would
        // be ignored.
        Play("wait 0.5");
        EXPECT_EQ(list->StartDataIndex(), flick.landsOn) << flick.dx;
    }

    // A drag that starts during a tween is ignored, its end included.
    list->JumpToDataIndex(3, 0.3f, Ease::OutQuad);
    // The jump takes 0.3 seconds and has only just begun. Taken as a flick, these 200 units
    // leftwards would end on 4 instead of 3.
    snap->OnBeginDrag(Vec2(500, 300));
    snap->OnEndDrag(Vec2(300, 300));
    Play("wait 0.5");
    EXPECT_EQ(list->StartDataIndex(), 3);
    EXPECT_EQ(scroll->txt_Title->GetText(), system->GetLocalizedText(scroll->Data()[3].appInfo.nameKey));

    // Left alone, it moves on by itself some seconds after the last rest.
    Play("wait 6");
    // One step from 3: the wait is long enough for a single move but not for a second.
    EXPECT_EQ(list->StartDataIndex(), 4);

    Play("press DrennicUI_ResumePromotion/Slide/Close\nwait 1");
    EXPECT_FALSE(system->IsShowingResumePromotion);
    EXPECT_FALSE(Scenes::FindComponent<DrennicUI_ResumePromotion>());
}

// The second click of a double click on what opens the panel, such as the console's button, lands on its new shade:
// the shade waits until the panel has slid up, and then closes it.
TEST_F(ResumePromotion, ItsShadeClosesItOnlyOnceItHasSlidUp) {
    // Above the slide, where only the shade lies.
    const std::string shade = "touch 640 40";
    system->ShowResumePromotionUI();
    Play(shade + "\n" + shade + "\n wait 1");
    ASSERT_TRUE(Scenes::FindComponent<DrennicUI_ResumePromotion>());
    EXPECT_TRUE(system->IsShowingResumePromotion);
    Play(shade + "\n wait 1");
    EXPECT_FALSE(Scenes::FindComponent<DrennicUI_ResumePromotion>());
    EXPECT_FALSE(system->IsShowingResumePromotion);
}

// The carousel stands over every panel: the back key closes it first, as it closes the topmost panel, and leaves what
// lies under it to the next press. The console's button opens no second carousel over one that is open.
TEST_F(ResumePromotion, TheBackKeyClosesItFirstAndTheConsoleOpensNoSecond) {
    const auto carousels = [] { return Scenes::FindComponents<DrennicUI_ResumePromotion>().size(); };
    const auto panels = [this] { return DescribeGame(session)["panels"].ToString(); };
    for (const bool overAPanel : {false, true}) {
        SCOPED_TRACE(overAPanel ? "over the settings" : "over the camp");
        if (overAPanel)
            Play("open Kivo/UIPanel_Setting\n wait 1");
        // Taken before the carousel opens, to be matched after it has closed.
        const std::string under = panels();
        DeveloperActions::ShowResumePromotion();
        // The second call comes while the panel is still sliding and the third once it rests;
        // neither may add a carousel.
        Play("wait 0.1");
        DeveloperActions::ShowResumePromotion();
        Play("wait 1");
        DeveloperActions::ShowResumePromotion();
        Play("wait 1");
        EXPECT_EQ(carousels(), 1u);

        Play("back\n wait 1");
        EXPECT_EQ(carousels(), 0u);
        EXPECT_FALSE(system->IsShowingResumePromotion);
        EXPECT_EQ(panels(), under) << "the press went no further than the carousel";
        if (overAPanel) {
            Play("back\n wait 1");
            EXPECT_EQ(panels(), "[]");
        }
    }
    // Closed, it opens again.
    DeveloperActions::ShowResumePromotion();
    Play("wait 1");
    EXPECT_EQ(carousels(), 1u);
}

TEST_F(ResumePromotion, APanelThatFailsToBuildLeavesTheNextCheckFree) {
    const std::string key = CrossPromotionSystem::GetUIPath() + CrossPromotionSystem::kPanelName;
    // Registering under the same key replaces the template. The real one goes back right after the
    // call, since the registry would otherwise keep the broken one for OpenPanel below.
    Templates::Register(key, [](Ref<SceneObject>) { throw Error("broken template"); });
    system->ShowResumePromotionUI();
    Templates::Register(key, [](Ref<SceneObject> root) { BuildPanel<DrennicUI_ResumePromotion>(root); });
    // The error did not come out of ShowResumePromotionUI; it was noted by the session and has to
    // be forgiven by its text.
    EXPECT_TRUE(session.Forgive("broken template"));
    EXPECT_FALSE(system->IsShowingResumePromotion);

    ASSERT_TRUE(OpenPanel());
    EXPECT_TRUE(system->IsShowingResumePromotion);
}

TEST_F(ResumePromotion, ACellKeepsItsBlockForTheSameTemplateAndRebindsIt) {
    const Ref<SceneObject> object = Templates::Instantiate(DrennicUI_ResumePromotion_BottomItemRoot::kTemplateKey);
    const auto cell = object->GetComponent<DrennicUI_ResumePromotion_BottomItemRoot>();
    AppInfo first;
    first.nameKey = "name_puddlehop";
    first.resume_promotion.bottom = "DrennicUI_ResumePromotion_BottomItem_PuddleHop";
    cell->SetData(first);
    const Ref<SceneObject> block = cell->gO;
    ASSERT_TRUE(block);
    // A copy with the same bottom template name, so the block can stay while the app data behind
    // it changes.
    AppInfo second = first;
    second.android = "invalid.example.other";
    cell->SetData(second);
    EXPECT_EQ(cell->gO, block);
    EXPECT_EQ(cell->_appInfo.android, "invalid.example.other");

    second.resume_promotion.bottom = "DrennicUI_ResumePromotion_BottomItem_Missing";
    cell->SetData(second);
    EXPECT_FALSE(cell->gO) << "a missing template leaves the cell empty";
    Destroy(object);
}

// The game takes one press or release a frame, so that at a low frame rate the four of a double click outlast the
// slide: the second click still must not close the panel.
TEST_F(ResumePromotion, ADoubleClickOnItsShadeAtALowFrameRateLeavesItOpen) {
    const Vec2 shade{640, 680};
    // One frame passes before the four input events, so the last release comes five frames after
    // opening: 0.08 seconds at 60 frames a second but 0.625 at 8.
    for (const float frame : {1.f / 60, 1.f / 20, 1.f / 12, 1.f / 8}) {
        SCOPED_TRACE(frame);
        system->ShowResumePromotionUI();
        Engine::Step(frame);
        for (const auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp, InputEvent::Kind::MouseDown,
                                InputEvent::Kind::MouseUp}) {
            Input::Push({kind, shade});
            Engine::Step(frame);
        }
        Play("wait 1");
        ASSERT_TRUE(Scenes::FindComponent<DrennicUI_ResumePromotion>());
        Play("touch 640 40\n wait 1");
        EXPECT_FALSE(Scenes::FindComponent<DrennicUI_ResumePromotion>());
    }
}

} // namespace
