/*
 * Plays the league window of a running game by scripted presses and checks its search options
 * drawer and its top tip. Every test starts with the window open on the first finder tab and the
 * drawer component already found; if it is missing, the test body does not run. Waits follow the
 * presses so that positions and heights are read after the movement has ended.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

class LeagueSearchTab : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial\nsettle");
        UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Popup);
        Play("settle\npress FinderTabs/Tab0\nwait 1");
        drawer = Scenes::FindComponent<UI_LeagueSearch_Tween>();
        ASSERT_TRUE(drawer);
    }

    void TearDown() override {
        UIManager::Instance()->CloseAllUI(false, false);
        // Lets the closing windows run on for a while before the base fixture takes the game down.
        Play("wait 0.5");
        GameTest::TearDown();
    }

    // Checks the options' buttons as well as the drawer's flag and size, since a drawer that only
    // looks closed could still take taps.
    void ExpectClosed() {
        EXPECT_FALSE(drawer->isShowContainer);
        for (const Ref<Button>& option : drawer->colliders)
            EXPECT_FALSE(option->IsEnabled()) << option->Object()->Name();
        EXPECT_NEAR(drawer->containerTran->LocalPosition().y, UI_LeagueSearch_Tween::kClosedContainerY, 0.01f);
        EXPECT_NEAR(drawer->bgSprite->Height(), UI_LeagueSearch_Tween::kClosedHeight, 0.01f);
    }

    Ref<UI_LeagueSearch_Tween> drawer;
};

TEST_F(LeagueSearchTab, TheOptionsDrawerOpensWithItsTapsAndStartsClosedAgainOnTheNextVisit) {
    ExpectClosed();
    // The loops over the options would pass on an empty list, so their number is pinned first.
    ASSERT_EQ(drawer->colliders.size(), 3u);
    Play("press MoreOptions\nwait 1");
    EXPECT_TRUE(drawer->isShowContainer);
    for (const Ref<Button>& option : drawer->colliders)
        EXPECT_TRUE(option->IsEnabled()) << option->Object()->Name();
    EXPECT_NEAR(drawer->containerTran->LocalPosition().y, 0, 0.01f);
    EXPECT_GT(drawer->bgSprite->Height(), UI_LeagueSearch_Tween::kClosedHeight);
    // The type option answers while the drawer is open.
    Play("press OptionType\nwait 0.2");

    // Away to the form and back: the drawer is closed, and so are its taps.
    Play("press FinderTabs/Tab1\nwait 1\npress FinderTabs/Tab0\nwait 1");
    ExpectClosed();
    Play("press MoreOptions\nwait 1\npress MoreOptions\nwait 1");
    ExpectClosed();
}

TEST_F(LeagueSearchTab, TheTopTipShowsTheLastTextsAndClosesOnce) {
    const Ref<UIPanel_League> panel = Scenes::FindComponent<UIPanel_League>();
    ASSERT_TRUE(panel);
    // Two calls with no wait between them: the second must replace the texts of the first.
    panel->ShowTopWindow("First", "one");
    panel->ShowTopWindow("Second", "two");
    const Ref<UI_League_TopTipWindow> tip = Scenes::FindComponent<UI_League_TopTipWindow>();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->Object()->IsActiveSelf());
    EXPECT_EQ(tip->lbl_Title->GetText(), "Second");
    EXPECT_EQ(tip->lbl_Desc->GetText(), "two");
    Play("wait 0.5\npress TipClose\nwait 0.2");
    EXPECT_FALSE(tip->Object()->IsActiveSelf());
    // Hiding a tip that is already hidden must leave it hidden.
    tip->HideTopWindow();
    EXPECT_FALSE(tip->Object()->IsActiveSelf());
}

} // namespace
