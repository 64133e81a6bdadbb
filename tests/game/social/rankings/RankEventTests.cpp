#include "game/social/rankings/Rank_Event.h"

#include "game/backend/documents/AccountDocuments.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/live/ZoEventManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventList.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "support/ClaimCases.h"
#include "support/DiskAtCall.h"
#include "support/GameFixture.h"
#include "support/LoadedRecordTestDoor.h"

#include <gmock/gmock.h>

namespace {

TEST(RankEvent, RewardTextsReadAsNameAndCountPairs) {
    const std::vector<GiftReward> rewards = Rank_Event::ConvertReward("gems,10;broken;Dreamflower_1,-5");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], (GiftReward{"gems", 10}));
    EXPECT_EQ(rewards[1], (GiftReward{"Dreamflower_1", 0}));
    EXPECT_TRUE(Rank_Event::ConvertReward("").empty());
}

TEST(RankEvent, EntriesSortByRankWhereBothHaveOneElseByScore) {
    std::vector<Json> ranked = {Json::Parse(R"({"uid":"b","rank":2,"score":"10"})"),
                                Json::Parse(R"({"uid":"a","rank":0,"score":"5"})"),
                                Json::Parse(R"({"uid":"c","rank":"1","score":"7"})")};
    Rank_Event::SortEntries(ranked);
    EXPECT_EQ(ranked[0]["uid"].AsString(), "a");
    EXPECT_EQ(ranked[1]["uid"].AsString(), "c");
    std::vector<Json> scored = {Json::Parse(R"({"uid":"low","score":"3"})"),
                                Json::Parse(R"({"uid":"high","score":"300"})")};
    Rank_Event::SortEntries(scored);
    EXPECT_EQ(scored[0]["uid"].AsString(), "high");
}

class RankEventScore : public GameTest {
protected:
    void TearDown() override {
        Black_Board::Instance()->ParseCloudData("{}");
        GameTest::TearDown();
    }
};

// A score past the ceiling goes as the capped score, unless the account's block document exempts it.
TEST_F(RankEventScore, APastTheCeilingScoreIsCappedUnlessTheAccountIsExempt) {
    struct Case {
        const char* board;
        int progress, sent;
    };
    for (const Case& c : {Case{"{}", -4, 0}, Case{"{}", 999'999, 999'999}, Case{"{}", 1'000'000, 65000},
                          Case{R"({"unblock_event_point": false})", 3'000'000, 65000},
                          Case{R"({"unblock_event_point": true})", 3'000'000, 3'000'000},
                          Case{R"({"unblock_event_point": 1})", 1'000'000, 1'000'000},
                          Case{R"({"unblock_event_point": true})", -1, 0}}) {
        Black_Board::Instance()->ParseCloudData(c.board);
        EXPECT_EQ(Rank_Event::ScoreToSend(c.progress), c.sent) << c.board << " " << c.progress;
        EXPECT_EQ(Black_Board::UnBlock_EventPoint(),
                  std::string(c.board).find("false") == std::string::npos && std::string(c.board) != "{}")
            << c.board;
    }
    EXPECT_FALSE(Rank_Event::IsCurrentEventSettlementTime());
}

// The rewards of an ended score event's place: the server settles the claim as it answers, the game pays the rewards.
class RankEventReward : public GameTest {
protected:
    RankEventReward() {
        Play("skip-tutorial\n settle");
        record->m_leaderBoardId = "board_1";
        record->m_timeOfEventEnd = 1'800'000'000;
        SaveData_PlayerData player;
        SaveData_EventList::Hand(player, {record});
        LoadedRecordTestDoor::LoadEvents(player);
        Rank_Event::Instance()->Data["event_harvest"] = {};
    }
    ~RankEventReward() override {
        LoadedRecordTestDoor::LoadEvents(SaveData_PlayerData());
        Rank_Event::Instance()->Data.erase("event_harvest");
    }

    static Json Answer(int settled) {
        return Json::Object(
            {{"result", "ok"}, {"event", "event_harvest"}, {"claimed", settled}, {"rewards", "gems,10"}});
    }

    Shared<SaveData_Event> record = MakeShared<SaveData_Event>("Level_Event_Harvest", "event_harvest");
};

// Killed after the answer, a start finds the rewards with their mark; an ask that the saves hold and whose answer a
// kill lost is paid by the answer that the claim was settled, once; a claim that they never asked for is not paid.
TEST_F(RankEventReward, ThePlacesRewardsArePaidOnceAndOnlyToSavesThatAskedForThem) {
    const std::string key = record->GetPeriodsNumberKey();
    for (const auto& [name, asked, settled, paid] : ClaimCases(10)) {
        SCOPED_TRACE(name);
        record->m_hasRankRewards = false;
        CampKeys::DeleteKey("granted:event_rank_" + key);
        // What the saves hold as the answer comes.
        CampKeys::SetBool("EventRank_Asked_" + key, asked);
        SaveSet::SaveNow();
        const int gems = Currencies::Premium();

        Rank_Event::Instance()->Response_EventRankGetReward(Answer(settled));
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        EXPECT_TRUE(record->m_hasRankRewards);
        // Killed once the answer's frame has ended, whose save holds the grant, the next start reads the saves as they
        // stand.
        Play("wait 0.1");
        CampKeys::Reload();
        EXPECT_EQ(SaveSet::WasGranted("event_rank_" + key), paid > 0);
        // Asked again, the server tells that it was settled: nothing more is paid.
        Rank_Event::Instance()->Response_EventRankGetReward(Answer(1));
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        Play("wait 2");
        EXPECT_EQ(Currencies::Premium(), gems + paid);
    }
}

// The ask is on disk before the claim goes out, from a save written behind play after the frame of the ask: a kill
// before the answer leaves saves that the answer that the claim was settled pays.
TEST_F(RankEventReward, AClaimIsSavedAsAskedBeforeItGoesOut) {
    const std::string asked = "EventRank_Asked_" + record->GetPeriodsNumberKey();
    CampKeys::DeleteKey(asked);
    ASSERT_TRUE(SaveSet::SaveNow());
    const auto disk = DiskAtCall::Install(session.Sdk(), "rank-claim_rewards", CampKeys::FILE);
    Rank_Event::Instance()->Request_EventRankGetReward(record);
    EXPECT_THAT(disk->rows, testing::IsEmpty()) << "the claim went out within the frame of its ask";
    Play("wait 1");
    ASSERT_EQ(disk->rows.size(), 1u);
    EXPECT_EQ(SmallValueIn(disk->rows[0], asked), "1");
}

// The server's document of the player's events keeps a copy of the mark that the place's rewards were given, which
// follows the save that holds them to the disk: sent before it, a kill in between would leave the copy telling of
// rewards that no save holds.
TEST_F(RankEventReward, TheCopyOfTheRewardsMarkFollowsTheirSaveToTheDisk) {
    const std::string key = record->GetPeriodsNumberKey();
    CampKeys::SetBool("EventRank_Asked_" + key, true);
    ASSERT_TRUE(SaveSet::SaveNow());
    const auto disk = DiskAtCall::Install(session.Sdk(), "player_event", CampKeys::FILE, "updateFirestore");
    Rank_Event::Instance()->Response_EventRankGetReward(Answer(0));
    Play("wait 2");
    ASSERT_EQ(disk->rows.size(), 1u) << "the copy of the mark was not sent once";
    EXPECT_EQ(SmallValueIn(disk->rows[0], "granted:event_rank_" + key), "1");
}

} // namespace
