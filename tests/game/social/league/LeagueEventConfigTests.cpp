/*
 * Checks how the JSON of a league event becomes a LeagueEventConfig, and which prices the gold
 * pass falls back to. TryParseEventJson reads the whole text into the shared config it is given
 * and reports success; after the failure checked here that config is an empty one, not the
 * previous event. Reading a pack also makes it findable among the premium currency packs, so the
 * result reaches beyond the config itself.
 */
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/events/maps/LeagueEventConfig.h"
#include "game/social/league/LeagueSystem.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The numbers are written as strings, so the parser has to convert them before they can be
// compared as integers below.
Json Tier(int point, const char* item) {
    return Json::Object(
        {{"point", std::to_string(point)}, {"item", item}, {"num", "2"}, {"buy_item", "gems"}, {"buy_num", "10"}});
}

} // namespace

TEST(LeagueEventConfig, TiersFillUpToTheirCountAndLeaveTheRestEmpty) {
    Json rewards = Json::Array();
    for (int tier = 1; tier <= 12; ++tier)
        rewards.Push(Tier(tier * 100, "Key_2"));
    // Only the first tier gets a block list, and it has to be written back into the array for the
    // config to carry it.
    Json first = rewards[0];
    first.Set("unlock_Boos", Json::Array({"Salon_Rock_1", "Salon_Rock_2"}));
    rewards.Edit(0) = first;
    const Json config = Json::Object(
        {{"id", "Salon_Week"},
         {"rewards", rewards},
         {"salon_rewards", Json::Array({Tier(1000, "Key_1"), Tier(3000, "Key_2"), Tier(6000, "Key_3")})},
         {"goal_reward", Json::Array({Tier(0, "Key_1"), Tier(0, "Key_2")})},
         {"custom_data", Json::Object({{"level_name", "Level_League"},
                                       {"event_main_icon", "Icon_Trophy"},
                                       {"asset_bundles", Json::Array({"map.assetbundle", "tiles.bin", ""})}})}});
    Shared<LeagueEventConfig> read;
    ASSERT_TRUE(LeagueSystem::TryParseEventJson(config.Dump(), read));
    EXPECT_EQ(read->id, "salon_week");
    // Twelve tiers are given but ten are kept, so the last point is 1000 and those of 1100 and
    // 1200 are dropped.
    EXPECT_EQ(read->point.size(), 10u);
    EXPECT_EQ(read->point.back(), 1000);
    EXPECT_EQ(read->goldRewards[3], (GiftReward{"gems", 10}));
    // Tiers without blocks add no empty list, so an index into blocks is not a tier number.
    EXPECT_THAT(read->blocks, ElementsAre(ElementsAre("Salon_Rock_1", "Salon_Rock_2")));
    // The club has four tier slots; the three given fill the first ones and the fourth stays 0.
    EXPECT_THAT(read->league_point, ElementsAre(1000, 3000, 6000, 0));
    EXPECT_EQ(read->goalRewards[2], GiftReward{});
    EXPECT_EQ(read->custom_data.level_name, "Level_League");
    EXPECT_EQ(read->custom_data.event_main_icon, "Icon_Trophy");
    // The ".assetbundle" ending is turned into ".bin", while a name that already ends so and an
    // empty one pass unchanged.
    EXPECT_THAT(read->custom_data.asset_bundles, ElementsAre("map.bin", "tiles.bin", ""));
}

TEST(LeagueEventConfig, PacksNeedTheirKeyAndAWholePayId) {
    const Json items = Json::Array({Json::Object({{"item", "Key_2"}, {"num", "3"}, {"target", "event"}}),
                                    Json::Object({{"item", "Key_1"}, {"num", "1"}})});
    const Json config =
        Json::Object({{"id", "Week"},
                      {"event_pack3", Json::Object({{"payID", "61"}, {"items", items}})},
                      {"event_pack4_key", "pack4"},
                      {"event_pack4", Json::Object({{"payID", "62"}, {"time", "3600"}, {"items", items}})}});
    Shared<LeagueEventConfig> read;
    ASSERT_TRUE(LeagueSystem::TryParseEventJson(config.Dump(), read));
    // The pack has its pay id and items, but without event_pack3_key it is left out, and this does
    // not fail the read.
    EXPECT_FALSE(read->event_pack3);
    EXPECT_EQ(read->event_pack3_ShowSecond, 0);
    EXPECT_EQ(read->event_pack4_ShowSecond, 3600);
    ASSERT_TRUE(read->event_pack4);
    // The pack is listed under a name that ends in the lowercased event id, "Week" becoming
    // "week".
    EXPECT_EQ(PremiumCurrencyPackDefinition::Find("league_event_pack4_week"), read->event_pack4);

    Json broken = config;
    broken.Set("event_pack3_key", "pack3");
    broken.Set("event_pack3", Json::Object({{"payID", "sixty"}}));
    // With its key present the pack is read, and a pay id that is not a number fails the whole
    // config.
    EXPECT_FALSE(LeagueSystem::TryParseEventJson(broken.Dump(), read));
    // The config held "week" from the good read above; the failure must not leave that id behind.
    EXPECT_TRUE(read->id.empty());
    for (const char* text : {"", "[]", R"({"name": "no id"})", R"({"id": "x", "rewards": {}})"})
        EXPECT_FALSE(LeagueSystem::TryParseEventJson(text, read)) << text;
}

TEST(LeagueEventConfig, TheGoldPassPriceKeepsItsDefaultsForWhatIsMissing) {
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    league->InitGoldPassPrice("no_such_value");
    // The whole struct is compared, so a lookup that cleared even one default would fail here.
    EXPECT_EQ(league->packRemoteConfigPriceInfo, (PackRemoteConfigPriceInfo{true, 68, 900}));
    league->InitGoldPassPrice("leagueevent_pass");
    EXPECT_EQ(league->packRemoteConfigPriceInfo, (PackRemoteConfigPriceInfo{true, 68, 900}));
}
