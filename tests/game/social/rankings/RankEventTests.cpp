#include "game/social/rankings/Rank_Event.h"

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

} // namespace
