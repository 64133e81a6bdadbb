/*
 * Checks the arithmetic and ordering behind the task pass and puzzle panels with small hand-made
 * data, without opening a panel. The last test instead plays two levels in the running game, opens
 * the pass from the puzzle and compares the drawn bounds of a tier's tip with those of its points.
 */
#include "game/events/passes/panels/PuzzlePanel.h"
#include "game/events/passes/panels/UIPanel_NewPass.h"
#include "support/GameFixture.h"

namespace {

// Tiers are keyed from 1 and their thresholds add up: with 10 each, four tiers need 10, 20, 30 and
// 40 points.
TaskPassInfo Tiers(int points, int count, int each) {
    TaskPassInfo info;
    info.Points = points;
    for (int k = 1; k <= count; ++k)
        info.CurrentPass.Set(k, MakeShared<PassInfo>(PassInfo{k, false, k * each, each, RewardPackContainer(), false}));
    return info;
}

Shared<TaskInfo> Task(const char* id, bool claimable, bool finished) {
    auto task = MakeShared<TaskInfo>(id, "Match", "", "", "");
    task->CanClaim = claimable;
    task->IsFinish = finished;
    return task;
}

} // namespace

TEST(TaskPassPanel, TheBarReachesTheCardsOfTheTiersThePointsReach) {
    // With 25 points two tiers are reached and half of the third is done, so the bar holds 0.1 for
    // the first card, a third for the second and half of a quarter, about 0.558. Below the first
    // tier the progress is scaled to that first 0.1: 5 points give about 0.05.
    const struct {
        int points;
        int reached;
        float value;
    } cases[] = {
        {25, 2, 0.1f + 1.0f / 3 + 0.5001f / 4},
        {0, 0, 0.0001f * 0.1f},
        {5, 0, 0.5001f * 0.1f},
        {40, 4, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.points);
        const NewPassPanel::TrackFill fill = NewPassPanel::Fill(Tiers(test.points, 4, 10));
        EXPECT_EQ(fill.reached, test.reached);
        EXPECT_NEAR(fill.value, test.value, 1e-4);
    }
    EXPECT_EQ(NewPassPanel::Fill(TaskPassInfo()).value, 0) << "no tiers";
}

// The early tiers need no scrolling, so 4 of 20 still gives 0. Tier 6 gives 0.119 + 0.17 = 0.289,
// and a tier beyond the count stops at the end of the track, 1.
TEST(TaskPassPanel, TheTrackStartsNearTheFirstTierLeftToClaim) {
    EXPECT_EQ(NewPassPanel::BeginScroll(0, 20), 0);
    EXPECT_EQ(NewPassPanel::BeginScroll(4, 20), 0);
    EXPECT_NEAR(NewPassPanel::BeginScroll(6, 20), 0.085f * 1.4f + 0.085f * 2, 1e-5);
    EXPECT_EQ(NewPassPanel::BeginScroll(30, 20), 1);
}

TEST(TaskPassPanel, AnimatedTasksComeFirstThenClaimableThenInProgressAndFinishedLast) {
    const std::vector<Shared<TaskInfo>> tasks{Task("done", false, true), Task("working", false, false),
                                              Task("ready", true, false), Task("played", false, false),
                                              Task("ready2", true, false)};
    // The result holds indices into the task list, here 3, 2, 4, 1, 0. Being animated outranks the
    // other states, and tasks of equal rank keep their list order, so ready stays before ready2.
    const std::vector<int> order =
        NewPassPanel::QuestOrder(tasks, [](const TaskInfo& task) { return task.TaskID == "played"; });
    std::vector<std::string> ids;
    for (const int i : order)
        ids.push_back(tasks[size_t(i)]->TaskID);
    EXPECT_EQ(ids, (std::vector<std::string>{"played", "ready", "ready2", "working", "done"}));
}

TEST(TaskPassPanel, ATaskBarShowsTheStarWorkedOnAndAFinishedTaskAFullBar) {
    TaskInfo task("merge", "Match", "", "", "");
    task.progress = 12;
    task.targtCount = 30;
    EXPECT_EQ(NewPassQuestSlot::BarOf(task), (std::pair<std::string, float>("12/30", 0.4f)));
    // Progress beyond the target is cut in both the text and the fraction, so 75 of 60 reads 60/60
    // and the bar does not overrun.
    task.progress = 75;
    task.targtCount = 60;
    EXPECT_EQ(NewPassQuestSlot::BarOf(task), (std::pair<std::string, float>("60/60", 1.0f)));
    task.targetRewardPoint = 10;
    EXPECT_EQ(NewPassPanel::FlyingPoints(task), 2);
    task.targetRewardPoint = 3;
    // A small reward rounds down to no flying points at all, so callers have to cope with zero.
    EXPECT_EQ(NewPassPanel::FlyingPoints(task), 0);
}

// The first box is worth 0.16 and the others 0.2 each. With 10 revealed, the boxes at 4 and 8 are
// passed and 2 of the next 8 are done: 0.16 + 0.2 + 0.05 = 0.41. All five boxes end at 0.96, not
// 1.
TEST(PuzzlePanel, TheFirstBoxWeighsLessOnTheBarThanTheOthers) {
    const std::vector<int> boxes{4, 8, 16, 24, 32};
    const struct {
        int revealed;
        float value;
    } cases[] = {{0, 0}, {2, 0.08f}, {4, 0.16f}, {10, 0.16f + 0.2f + 0.2f * 2 / 8}, {32, 0.96f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.revealed);
        EXPECT_NEAR(PuzzlePanel::BarValue(test.revealed, boxes), test.value, 1e-5);
    }
    EXPECT_EQ(PuzzlePanel::BarValue(5, {}), 0) << "a puzzle without boxes";
}

// A tier's tip, opened by the puzzle's way to the pass with the first tier's and by a press on a tier at either end of
// the track, points at the tier from under its points: neither its arrow nor its sheet hides them.
TEST_F(GameTest, ATiersTipPointsAtItFromUnderItsPoints) {
    Play("skip-tutorial\n enter Level_1_1\n press GuidedControl\n wait 1\n merge-all PlainGrass 3\n"
         "merge-all ElderStatue_Broken_Root 3\n wait 30\n touch 640 600\n wait 3\n settle\n back\n settle");
    CloseSelfOpeningOffers();
    Play("enter Level_1_2\n press ToWinPanel/Card\n merge-all Dreamflower_1 3\n merge-all PlainGrass 3\n"
         "merge-all ElderStatue_Broken_Root 3\n wait 30\n touch 640 600\n wait 3\n settle\n back\n settle\n"
         "fill Dragon_Grass_3_Root 6\n wait 3");
    CloseSelfOpeningOffers();
    Play("press Puzzle\n wait 3\n press Go\n wait 2");
    const Ref<NewPassPanel> panel = Scenes::FindComponent<NewPassPanel>();
    ASSERT_TRUE(panel);
    for (const int tier : {1, 2, 8}) {
        // Tier 1 is not pressed because its tip is already open on arrival from the puzzle; the
        // others are opened by their gift.
        if (tier != 1)
            Play(Format("press Tier{0}/Gift\n wait 1", tier));
        ASSERT_TRUE(panel->RewardCards_tip->IsActiveInHierarchy()) << "tier " << tier;
        // Tiers count from 1 and the grid's children from 0, so this relies on the cards standing
        // in tier order.
        const Ref<SceneObject> card = panel->RewardCards_grid->Children()[size_t(tier - 1)];
        const Rect points = card->GetComponent<NewPassRewardSlot>()->pointLabel->WorldBounds().ToRect();
        for (const Ref<SceneObject>& part : {panel->RewardCards_tipArrow, panel->RewardCards_tip}) {
            const Rect drawn = part->GetComponent<Widget>()->WorldBounds().ToRect();
            // The arrow's point may touch the points' lower edge.
            EXPECT_LE(drawn.max.y, points.min.y + points.Height() / 100)
                << "tier " << tier << ": " << part->Name() << " over the points";
            // The two horizontal spans must truly overlap; merely touching edges fail. Together
            // with the height check this puts each part below the points of its own tier.
            EXPECT_TRUE(drawn.min.x < points.max.x && points.min.x < drawn.max.x)
                << "tier " << tier << ": " << part->Name() << " away from the tier";
        }
    }
}
