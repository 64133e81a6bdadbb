#include "game/backend/CloudFunctionDispatcher.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ScoreEventCheats.h"
#include "game/events/versus/panels/UIPanel_FindTreasure.h"
#include "game/persistence/service/CampKeys.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/DiskAtCall.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

// The live score event in a camp, on the calendar's detail document, in the middle of its run.
class ScoreVault : public GameTest {
protected:
    ScoreVault() {
        Play("skip-tutorial");
        ActivitySystem_FindTreasure& event = Event();
        event.InitSystem = event.InitOpenDateSuccess = event.InOpenData = true;
        event.InitEventConfigSuccess = event.InitRemoteConfigSuccess = event.IsActivityStart = true;
        const DateTime now = TimeSystem::ServerUtcNow();
        event.activityStartDateTime = now - TimeSpan::FromDays(1);
        event.activityEndDateTime = now + TimeSpan::FromDays(4);
        event.activityShowResultEndDateTime = now + TimeSpan::FromDays(5);
        event.RefreshActivity_ByDateTime();
        event.ParseFindTreasureActivity_EventJson(*Assets::TryRead("remote/documents/configs/event_score.json"));
        CurrencyCheats::Set(CurrencyID::Premium, 2000);
    }

    static ActivitySystem_FindTreasure& Event() { return *ActivitySystem_FindTreasure::Instance(); }
};

// An action on an object counts for the task only where the player is in a camp, an event's area or a level away:
// where no area is being played, the same action counts nothing.
TEST_F(ScoreVault, AnActionCountsOnlyInAnAreaOfPlay) {
    ActivitySystem_FindTreasure& event = Event();
    // Past the player's first day, on which the event stays closed.
    InnerMetrics::Debug_SetFirstSession(
        TimeStamp(DateTime::SpecifyKind(TimeSystem::ServerUtcNow() - TimeSpan::FromDays(3), DateTimeKind::Utc)));
    ActivityData_FindTreasure& task = *event.FindTreasureActivityData;
    task.TargetType = CategoryID::ANY;
    task.itemLevel = 0;
    task.chain.clear();
    const auto definition = MakeShared<MatchObjectDefinition>();
    definition->ItemLevel = 3;
    const int before = event.Points();
    event.FindTreasure_CategoryBasedGoalAction(task.MissionType, definition);
    const int counted = event.Points() - before;
    ASSERT_GT(counted, 0);
    const PlayState::AreaSource* const played = PlayState::SetAreaSource(nullptr);
    event.FindTreasure_CategoryBasedGoalAction(task.MissionType, definition);
    PlayState::SetAreaSource(played);
    EXPECT_EQ(event.Points() - before, counted);
}

TEST_F(ScoreVault, TheFirstCardIsFreeEveryThreeHoursAndAnAdBringsItAnHourCloser) {
    ActivitySystem_FindTreasure& event = Event();
    struct Buy {
        int pack;
        bool bought;
        int gems;   // charged
        int points; // added
    };
    const Buy buys[] = {{0, true, 0, 5},     {0, true, 8, 5},  {1, true, 60, 30},
                        {3, true, 690, 400}, {4, false, 0, 0}, {-1, false, 0, 0}};
    for (const Buy& buy : buys) {
        const int gems = Currencies::Premium();
        const int points = event.Points();
        EXPECT_EQ(event.TryBuyEventPack(buy.pack), buy.bought) << buy.pack;
        EXPECT_EQ(gems - Currencies::Premium(), buy.gems) << buy.pack;
        EXPECT_EQ(event.Points() - points, buy.points) << buy.pack;
        Play("wait 1");
    }
    // Bought for 8 gems, the first card still waits three hours; two ads bring it two hours closer.
    const TimeSpan wait = event.GetNextFreeCardCanCollectedDateTime() - TimeSystem::ServerUtcNow();
    EXPECT_NEAR(wait.TotalHours(), 3, 0.01);
    event.MinusOneHourFreeCardCanCollectedTime();
    event.MinusOneHourFreeCardCanCollectedTime();
    EXPECT_NEAR((event.GetNextFreeCardCanCollectedDateTime() - TimeSystem::ServerUtcNow()).TotalHours(), 1, 0.01);
    EXPECT_FALSE(event.CanCollectedFreeCard());
}

TEST_F(ScoreVault, TheGoldPassIsChargedOnceAndOpensEveryReachedGoldTier) {
    ActivitySystem_FindTreasure& event = Event();
    ScoreEventCheats::SetPoints(event, 45); // four tasks: ten progress points, four tiers
    ASSERT_EQ(event.CurrentProgressPoints(), 10);
    EXPECT_FALSE(event.IsGoldPassCanCollect(0));
    EXPECT_TRUE(event.IsFreeCanCollect(3));
    EXPECT_FALSE(event.IsFreeCanCollect(4));
    const int gems = Currencies::Premium();
    EXPECT_TRUE(event.TryBuyGoldPass());
    EXPECT_TRUE(event.TryBuyGoldPass());
    EXPECT_EQ(gems - Currencies::Premium(), 600);
    for (int tier = 0; tier < 4; ++tier)
        EXPECT_TRUE(event.IsGoldPassCanCollect(tier)) << tier;
    event.GiveReward(false, 2);
    EXPECT_FALSE(event.IsGoldPassCanCollect(2));
    EXPECT_TRUE(event.GoldPassCollectedArray[2]);
    EXPECT_FALSE(event.FreeCollectedArray[2]);
    EXPECT_TRUE(event.HasRewardCollected());
}

// The vault sells its cards as often as the player likes: four of the largest bought within a minute add more than
// the board takes at once. The board refuses the jump, and the game keeps sending its score each minute until the
// board holds all of it, a few minutes later.
TEST_F(ScoreVault, CardsBoughtPastWhatTheBoardTakesAtOnceReachItAFewMinutesLater) {
    ActivitySystem_FindTreasure& event = Event();
    InnerMetrics::Debug_SetFirstSession(
        TimeStamp(DateTime::SpecifyKind(TimeSystem::ServerUtcNow() - TimeSpan::FromDays(3), DateTimeKind::Utc)));
    CloudFunctionDispatcher::OnRegistCloudFunction();
    ZentaSdk::Instance()->SignIn();
    const auto boardScore = [&] {
        event.CloudFunction_GetRank({});
        Play("wait 1");
        for (const Activity_Rank_PlayerData& row : event.rankingListDataList)
            if (row.uid == event.UID)
                return row.score;
        return std::string("none");
    };
    // Four tasks done join the board.
    ScoreEventCheats::SetPoints(event, 45);
    event.Save_CurrentPoints();
    event.UploadAfterScoring();
    Play("wait 10");
    ASSERT_FALSE(event.leaderBoardID.empty());
    ASSERT_EQ(boardScore(), "45");

    const auto sent = DiskAtCall::Install(session.Sdk(), "point-update", CampKeys::FILE);
    CurrencyCheats::Set(CurrencyID::Premium, 4 * 690);
    for (int card = 0; card < 4; ++card) {
        ASSERT_TRUE(event.TryBuyEventPack(3));
        Play("wait 5");
    }
    ASSERT_EQ(event.Points(), 1645);
    Play("wait 60");
    EXPECT_NE(boardScore(), "1645") << "the board took 1600 points at once";
    Play("wait 420");
    EXPECT_EQ(boardScore(), "1645");
    // A score that the board took is not sent again.
    const size_t sends = sent->rows.size();
    Play("wait 180");
    EXPECT_EQ(sent->rows.size(), sends);
}

// The hunt's ten points, which nothing in the game gives: saved, and the task follows them.
TEST_F(ScoreVault, AddPointsGivesTenSavedPointsAndMovesTheTask) {
    ActivitySystem_FindTreasure& event = Event();
    const std::vector<FindTreasureTask>& tasks = *event.FindTreasureActivityData->Tasks;
    ASSERT_GE(tasks.size(), 2u);
    ASSERT_NE(tasks[1].mission, GameActionTypeID::None);
    ScoreEventCheats::SetPoints(event, tasks[0].needCount - 5);
    event.Save_CurrentPoints();
    event.FindTreasureActivityData->MissionType = GameActionTypeID::None;
    event.AddPoints();
    EXPECT_EQ(event.Points(), tasks[0].needCount + 5);
    EXPECT_EQ(event.FindTreasureActivityData->MissionType, tasks[1].mission);
    ScoreEventCheats::SetPoints(event, 0);
    event.LoadData();
    EXPECT_EQ(event.Points(), tasks[0].needCount + 5);
}

// On the result day the board of the run takes no more scores: its refusal is not sent again each minute.
TEST_F(ScoreVault, TheRefusalOfAnEndedRunIsNotSentAgain) {
    ActivitySystem_FindTreasure& event = Event();
    InnerMetrics::Debug_SetFirstSession(
        TimeStamp(DateTime::SpecifyKind(TimeSystem::ServerUtcNow() - TimeSpan::FromDays(9), DateTimeKind::Utc)));
    CloudFunctionDispatcher::OnRegistCloudFunction();
    ZentaSdk::Instance()->SignIn();
    const DateTime now = TimeSystem::ServerUtcNow();
    event.activityStartDateTime = now - TimeSpan::FromDays(6);
    event.activityEndDateTime = now - TimeSpan::FromHours(1);
    event.activityShowResultEndDateTime = now + TimeSpan::FromDays(1);
    event.RefreshActivity_ByDateTime();
    ASSERT_EQ(event.activityState, ActivityState::ShowResult);
    event.isClaimedLeaderBoard = true;
    event.leaderBoardID = "board_1";
    ScoreEventCheats::SetPoints(event, 60);
    event.Save_CurrentPoints();
    event.lastUpdateScore = 10;
    const auto sent = DiskAtCall::Install(session.Sdk(), "point-update", CampKeys::FILE);
    Play("wait 200");
    EXPECT_EQ(sent->rows.size(), 1u);
}

// The timed merge event's row of the same track records and pays its own halves: the normal one, with the gold one
// when the event is paid, each only once; a half that is not to be taken shows its object instead.
TEST_F(ScoreVault, TheTimedMergeRowPaysEachHalfOnce) {
    Play("skip-tutorial\n wait 1");
    const UiNode sheet = UiNode(UIManager::Instance()->popupRootTran).Layer("Rows");
    const auto paid = AddPart<UI_FindTreasure_Item>(sheet, "Paid");
    const int gems = Currencies::Premium();
    paid->SetItemInfoForCrazyVoriv(3, "gems", 10, "gems", 5, true, true, false, false);
    paid->ClickUpItemBtn();
    Play("wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 15);
    EXPECT_TRUE(paid->upCheckIconGO->IsActiveSelf());
    EXPECT_TRUE(paid->downCheckIcon->IsActiveSelf());
    paid->ClickUpItemBtn();
    paid->ClickDownItemBtn();
    Play("wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 15);

    const auto unpaid = AddPart<UI_FindTreasure_Item>(sheet, "Unpaid");
    unpaid->SetItemInfoForCrazyVoriv(4, "gems", 10, "gems", 5, true, false, false, false);
    unpaid->ClickDownItemBtn();
    Play("wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 15);
    unpaid->ClickUpItemBtn();
    Play("wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 25);
    EXPECT_FALSE(unpaid->downCheckIcon->IsActiveSelf());
}

} // namespace
