#include "game/social/rankings/Rank_Event.h"

#include "game/backend/documents/AccountDocuments.h"
#include "support/GameFixture.h"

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

} // namespace
