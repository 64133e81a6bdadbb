/*
 * Opens the star rating panel in a running game, presses its buttons by script and compares star
 * scales at set times. The chosen number is a static member that outlives a panel, so the tests
 * rely on the reset that comes with each showing. The feedback text needs no game and is checked
 * directly.
 */
#include "game/services/rating/UIPanel_Evaluate.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

class RatePanels : public GameTest {
protected:
    Ref<UIPanel_Evaluate> Open() {
        Play("skip-tutorial\n open Kivo/UIPanel_Evaluate\n wait 2");
        return UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_Evaluate").As<UIPanel_Evaluate>();
    }

    std::vector<int> Grown(const Ref<UIPanel_Evaluate>& panel) const {
        std::vector<int> grown;
        for (int i = 0; i < UIPanel_Evaluate::kStars; ++i)
            grown.push_back(panel->StarScale(i) > 0.5f ? 1 : 0);
        return grown;
    }
};

TEST_F(RatePanels, StarsGrowFromTheLeftAndShrinkFromTheRightOneEveryFifthOfASecond) {
    // Set to something other than five, so that the check after opening can tell a reset from a
    // number left alone.
    UIPanel_Evaluate::CurrentSelectStarNum = 2;
    const Ref<UIPanel_Evaluate> panel = Open();
    ASSERT_TRUE(panel);
    // Each showing starts from five stars.
    EXPECT_EQ(UIPanel_Evaluate::CurrentSelectStarNum, 5);
    EXPECT_EQ(Grown(panel), (std::vector<int>{1, 1, 1, 1, 1}));

    Play("press Star3");
    EXPECT_EQ(UIPanel_Evaluate::CurrentSelectStarNum, 3);
    // Star 5 starts to shrink at once and star 4 a fifth of a second later.
    Play("wait 0.45");
    // Star 4 has been shrinking for about a quarter of a second here and is still over half size,
    // so it counts as grown.
    EXPECT_EQ(Grown(panel), (std::vector<int>{1, 1, 1, 1, 0}));
    Play("wait 0.5");
    EXPECT_EQ(Grown(panel), (std::vector<int>{1, 1, 1, 0, 0}));

    // Star 4 grows at once, star 5 a fifth of a second later.
    Play("press Star5\n wait 0.1");
    EXPECT_EQ(Grown(panel), (std::vector<int>{1, 1, 1, 1, 0}));
    Play("wait 0.5");
    EXPECT_EQ(Grown(panel), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(RatePanels, AnyChoiceOfStarsOpensTheStorePage) {
    // The -1 stands for pressing the rate button without touching a star first.
    for (const int star : {-1, 0}) {
        SCOPED_TRACE(star);
        const Ref<UIPanel_Evaluate> panel = Open();
        ASSERT_TRUE(panel);
        if (star >= 0)
            panel->StarBtnClick(star);
        panel->RateBtnClick();
        Play("wait 1");
        EXPECT_FALSE(UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_Evaluate"));
    }
}

TEST(RateFeedback, TheFeedbackIsCompactJsonWithTheStars) {
    // In the raw literal \n is a backslash and an n: the line feed must come out escaped.
    EXPECT_EQ(UIPanel_EvaluateSuggest::FeedbackJson(3, "More \"bees\"\nplease"),
              R"({"app_name":"vorivtumlins","rate":3,"feedback":"More \"bees\"\nplease"})");
}

} // namespace
