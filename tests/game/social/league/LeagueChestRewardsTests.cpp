/*
 * Checks how a club chest's level, price and rewards are worked out from plain numbers and JSON
 * text. Two tables feed the rewards: one gives the items and counts of a chest level, the other
 * the names that a random type may become. ParseConfig has to fill both before
 * GetLeagueChestRewardName builds its lists, which stay on the league system with the cost and
 * chest index.
 */
#include "game/social/league/LeagueSystem.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// A reached threshold is subtracted before the next is tried, so thresholds are steps, not running
// totals: 1000 falls to 900, 600 and 100, which misses the fourth. The level is the position of
// the last one reached: 300 against {500, 100} skips the first and gives level 2 with 200 left.
TEST(LeagueChestRewards, TheLevelWalkTakesEachReachedThresholdOffAndGoesPastMissedOnes) {
    const struct {
        std::vector<int> thresholds;
        int total;
        int level;
        int remaining;
    } cases[] = {
        {{100, 300, 500, 1000}, 1000, 3, 100},
        {{500, 100}, 300, 2, 200},
        {{100, 300}, 250, 1, 150},
        {{100, 300}, 50, 0, 50},
        {{}, 900, 0, 900},
    };
    for (const auto& c : cases) {
        const auto walk = LeagueChestLevelWalk::Of(c.thresholds, c.total);
        EXPECT_EQ(walk.level, c.level) << c.total;
        EXPECT_EQ(walk.remaining, c.remaining) << c.total;
    }
}

TEST(LeagueChestRewards, TheAdvancedChestPriceFollowsTheLevel) {
    std::vector<int> prices;
    for (const int level : {0, 1, 2, 3, 4, 5, 9})
        prices.push_back(LeagueAdvancedChestPrice(level));
    // Of the levels tried, those outside 1 to 4 fall to the highest price, so 0 costs as much as
    // 9.
    EXPECT_THAT(prices, ElementsAre(400, 40, 120, 200, 290, 400, 400));
}

TEST(LeagueChestRewards, TablesReadWholeOrNotAtAll) {
    LeagueChestRewardData data;
    EXPECT_TRUE(data.ParseConfig(R"({"league_chest_1": "Tumlin_Dragon_0,1;Loot_Random_Egg,2"})",
                                 R"({"Loot_Random_Egg": "Dragon_Grass_0,Dragon_Rock_0"})"));
    EXPECT_EQ(*data.LeagueChestDict.at("league_chest_1").Find("Loot_Random_Egg"), 2);
    EXPECT_THAT(data.RewardDict.at("Loot_Random_Egg"), ElementsAre("Dragon_Grass_0", "Dragon_Rock_0"));

    // The same object parsed good tables just before, so a failed read must also take back its
    // success flag.
    for (const char* broken : {R"({"league_chest_1": "Tumlin_Dragon_0,1;"})",
                               R"({"league_chest_1": "Loot_Random_Egg,1;Loot_Random_Egg,2"})", "[]", ""}) {
        EXPECT_FALSE(data.ParseConfig(broken, R"({"Loot_Random_Egg": "Dragon_Grass_0"})")) << broken;
        EXPECT_FALSE(data.IsInitConfigSuccess);
    }
    EXPECT_THROW(LeagueChestRewardData::LevelOfKey("chest_1"), std::exception);
    EXPECT_EQ(LeagueChestRewardData::LevelOfKey("league_chest_4_gold"), 4);
}

TEST(LeagueChestRewards, ARandomTypeDrawsEveryNameIncludingTheLast) {
    LeagueChestRewardData data;
    ASSERT_TRUE(data.ParseConfig(R"({"league_chest_1": "Loot_Random_Egg,1"})",
                                 R"({"Loot_Random_Egg": "A,B,C", "Loot_One": "Only"})"));
    std::set<std::string> drawn;
    // With even draws, 200 tries miss a given name with a chance of (2/3)^200, so a failure here
    // means a name cannot be drawn.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(data.PickRandom("Loot_Random_Egg").value());
    EXPECT_THAT(drawn, ElementsAre("A", "B", "C"));
    EXPECT_EQ(data.PickRandom("Loot_One"), "Only");
    EXPECT_EQ(data.PickRandom("Loot_Unknown"), std::nullopt);
}

TEST(LeagueChestRewards, AnAdvancedChestDoublesEachCountAndDrawsItsOwnEggs) {
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    ASSERT_TRUE(league->leagueChestRewardData.ParseConfig(
        R"({"league_chest_2": "Tumlin_Dragon_0,1;Loot_Random_Egg,2", "league_chest_3": "Tumlin_Dragon_Nest,1"})",
        R"({"Loot_Random_Egg": "Dragon_Grass_0"})"));
    // The pool holds a single name, which makes the random draw predictable; the advanced counts
    // are 1 * 2 and 2 * 2.
    league->GetLeagueChestRewardName(2);
    EXPECT_THAT(league->ordinaryRewardTexts, ElementsAre("Tumlin_Dragon_0,1", "Dragon_Grass_0,2"));
    EXPECT_THAT(league->advancedRewardTexts, ElementsAre("Tumlin_Dragon_0,2", "Dragon_Grass_0,4"));
    EXPECT_EQ(league->cost, 120);

    // A level that no entry names keeps the lists of the last one.
    league->GetLeagueChestRewardName(5);
    EXPECT_EQ(league->chestIndex, 2);
    EXPECT_THAT(league->ordinaryRewardTexts, ElementsAre("Tumlin_Dragon_0,1", "Dragon_Grass_0,2"));

    for (const char* name : {"Salon_Box_3", "Salon_Box_Advanced_3"})
        EXPECT_TRUE(league->CheckIsLeagueChestRewards(name)) << name;
    // A fitting prefix is not enough: the level behind it counts too, and 6 and 0 are refused.
    for (const char* name : {"Salon_Box_6", "Salon_Box_Advanced_0", "Treasure_Chest_3"})
        EXPECT_FALSE(league->CheckIsLeagueChestRewards(name)) << name;
}
