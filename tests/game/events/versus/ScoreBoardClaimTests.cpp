#include "game/economy/currency/Currencies.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ScoreEventCheats.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "support/ClaimCases.h"
#include "support/DiskAtCall.h"
#include "support/GameFixture.h"

namespace {

// The rewards of a score event's leaderboard place once its run has ended: the server settles the claim as it
// answers, and the game pays the place's rewards.
class ScoreBoardClaim : public GameTest {
protected:
    ScoreBoardClaim() {
        Play("skip-tutorial\n settle");
        event.currentEventNameID = "event_score";
        event.leaderBoardID = "board_1";
        event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,100"]])");
    }
    ~ScoreBoardClaim() override {
        UIManager::Instance()->CloseAllUI(false, false);
        event.currentEventNameID.clear();
        event.leaderBoardID.clear();
    }

    static Json Answer(int settled) { return Json::Object({{"result", "ok"}, {"claimed", settled}, {"rank", 0}}); }

    ActivitySystem_FindTreasure& event = *ActivitySystem_FindTreasure::Instance();
};

// Killed after the answer, a start finds the rewards with the run's board settled; an ask that the saves hold and
// whose answer a kill lost is paid by the answer that the claim was settled, once; a claim that they never asked for
// is settled without pay.
TEST_F(ScoreBoardClaim, ThePlacesRewardsArePaidOnceAndOnlyToSavesThatAskedForThem) {
    for (const auto& [name, asked, settled, paid] : ClaimCases(100)) {
        SCOPED_TRACE(name);
        const std::string grant = "FT_board_" + event.ClaimedRun();
        CampKeys::DeleteKey("granted:" + grant);
        // What the saves hold as the answer comes.
        if (asked)
            CampKeys::SetString("FT_AskedBoard", event.ClaimedRun());
        else
            CampKeys::DeleteKey("FT_AskedBoard");
        SaveSet::SaveNow();
        event.isClaimedLeaderBoard = false;
        const int gems = Currencies::Premium();

        event.ParsePoint_ClaimRewards(Answer(settled));
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        EXPECT_TRUE(event.isClaimedLeaderBoard);
        // Killed once the answer's frame has ended, whose save holds the grant, the next start reads the saves as they
        // stand.
        Play("wait 0.1");
        CampKeys::Reload();
        EXPECT_EQ(SaveSet::WasGranted(grant), paid > 0);
        EXPECT_FALSE(CampKeys::HasKey("FT_AskedBoard") && paid > 0);
        // Asked again, the server tells that it was settled: nothing more is paid.
        event.ParsePoint_ClaimRewards(Answer(1));
        Play("wait 1");
        EXPECT_EQ(Currencies::Premium(), gems + paid);
    }
}

// The ask is on disk before the claim goes out, from a save written behind play after the frame of the ask: a kill
// before the answer leaves saves that the answer that the claim was settled pays.
TEST_F(ScoreBoardClaim, AClaimIsSavedAsAskedBeforeItGoesOut) {
    CampKeys::DeleteKey("FT_AskedBoard");
    ASSERT_TRUE(SaveSet::SaveNow());
    const auto disk = DiskAtCall::Install(session.Sdk(), "point-claim_rewards", CampKeys::FILE);
    event.CloudFunction_ClaimReward();
    EXPECT_THAT(disk->rows, testing::IsEmpty()) << "the claim went out within the frame of its ask";
    Play("wait 1");
    ASSERT_EQ(disk->rows.size(), 1u);
    EXPECT_EQ(SmallValueIn(disk->rows[0], "FT_AskedBoard"), event.ClaimedRun());
}

} // namespace

// The board's score follows the saves: a score goes to the server, as a run joins the board and as it is updated
// there, only once a save that holds it is on disk, and it is the score that save holds, so that a kill before the
// save leaves the board no point that the next start lacks.
TEST_F(ScoreBoardClaim, TheBoardHearsOnlyAScoreThatTheDiskHolds) {
    const struct {
        const char* function;
        std::function<void()> send;
    } cases[] = {
        {"point-init", [this] { event.CloudFunction_Init({}); }},
        {"point-update", [this] { event.CloudFunction_Update(); }},
    };
    int points = 40;
    for (const auto& [function, send] : cases) {
        SCOPED_TRACE(function);
        const auto disk = DiskAtCall::Install(session.Sdk(), function, CampKeys::FILE);
        ScoreEventCheats::SetPoints(event, ++points);
        event.Save_CurrentPoints();
        send();
        EXPECT_THAT(disk->rows, testing::IsEmpty()) << "the score went out within the frame that scored";
        Play("wait 3");
        ASSERT_EQ(disk->rows.size(), 1u);
        EXPECT_EQ(SmallValueIn(disk->rows[0], "FT_Points"), std::to_string(points));
    }
}
