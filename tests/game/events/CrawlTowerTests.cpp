/*
 * Checks the tower's rules on a tower object of its own, with the configuration passed in as text,
 * a clock that the tests set and a store opened for each test. Most tests read the configuration
 * first, since floors, weights, prices and the window's end come from it, then set the run's
 * fields by hand and call one rule at a time. FloorDic carries the run: its kCurrentFloor entry
 * holds the chests on offer, and a pick moves one of them under the number of the floor. Draws are
 * seeded, so their results repeat.
 */
#include "game/events/maps/WonderLandCheats.h"
#include "game/persistence/service/CampKeys.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

#include <gmock/gmock.h>

namespace {

using Tower = WonderLandManager;

// A tower of ten floors whose window is a week that repeats: Monday 10:00 to Wednesday 10:00.
std::string Config(const std::string& recover = "3:50,10:80,5:60", const std::string& rewards = R"({
        "lv_1_4": {"items": "T_Common,1,10;T_Rare,2,30"},
        "lv_3_10": "{\"items\": \"T_Epic,1,5;T_Uncommon,3,5;T_Common,1,5\"}"})",
                   const std::string& floors = R"({"a": {"Rarity": "Common,Common,Rare,Legendary", "items": ""},
        "b": {"Rarity": "Time_Epic,Common,Common,Common", "items": "T_TimeEpic,1,4;T_TimeCommon,1,6"}})") {
    // Of the three versions, "late" has not started at any moment tested, and "other" covers half
    // a Saturday with big_reward 99, so a wrong choice of version shows in MaxLevel.
    return Concat(R"({"recover_gems": ")", recover, R"(", "treasure_gems": "5:25", "crawltower_reward": )", rewards,
                  R"(, "versions": [{"late": {"start": "2030-01-01T00:00:00+00:00"}},
        {"weekly": {"cycle": 7, "start": "2024-01-01T10:00:00+00:00", "end": "2024-01-03T10:00:00+00:00",
                    "big_reward": 10, "tumlin_bigreward": "T_Epic", "tumlin_showreward": "T_Common,T_Rare",
                    "floor": )",
                  floors, R"(}},
        {"other": {"cycle": 7, "start": "2024-01-06T00:00:00+00:00", "end": "2024-01-06T12:00:00+00:00",
                   "big_reward": 99}}]})");
}

class CrawlTower : public OnTheClock<SaveTest> {
protected:
    // Wednesday 2026-01-07 09:00 UTC: inside the window of that week.
    CrawlTower() : OnTheClock(DateTime(2026, 1, 7, 9, 0, 0, DateTimeKind::Utc)) {
        // The store is opened before any test touches the tower, because coins and the run are
        // written to it and read back.
        OpenStore();
        static const std::pair<const char*, RarityID> kDefinitions[] = {
            {"T_Common", RarityID::Common}, {"T_Uncommon", RarityID::Uncommon}, {"T_Rare", RarityID::Rare},
            {"T_Epic", RarityID::Epic},     {"T_TimeEpic", RarityID::Epic},     {"T_TimeCommon", RarityID::Common}};
        // Chests on treasure floors are drawn by the rarity of the item's definition, so each T_
        // name needs an entry in the global map.
        for (const auto& [name, rarity] : kDefinitions) {
            const auto definition = MakeShared<MatchObjectDefinition>();
            definition->PrefabName = name;
            definition->Rarity = Rarity::Get(rarity);
            MatchObjectDefinition::GetMap().Set(name, definition);
        }
        tower.ClearReward();
    }
    // The definitions map outlives the fixture, so the names added by the constructor are taken
    // out again.
    ~CrawlTower() override {
        for (const char* name : {"T_Common", "T_Uncommon", "T_Rare", "T_Epic", "T_TimeEpic", "T_TimeCommon"})
            MatchObjectDefinition::GetMap().Remove(name);
    }

    // The second text is the offer's; left empty here, it leaves the offer off.
    void Read(const std::string& config = Config()) { tower.ReadConfigFrom(config, ""); }

    std::vector<std::string> Names(const Tower::PickList& chests) const {
        return Lists::Select(chests, [](const Tower::Pick& pick) { return pick.second.Name; });
    }

    Tower tower;
};

// The moments are tested against a window first given for January 2024. Monday 2026-01-05 is 735
// days after 2024-01-01, exactly 105 cycles of 7 days, so the window starts again that day at
// 10:00.
TEST_F(CrawlTower, TheWindowRepeatsEveryCycleAndItsEndIsExclusive) {
    const std::pair<DateTime, bool> kMoments[] = {
        {{2026, 1, 5, 10, 0, 0, DateTimeKind::Utc}, true},  // Monday 10:00, the start
        {{2026, 1, 7, 9, 59, 59, DateTimeKind::Utc}, true}, // just before the end
        {{2026, 1, 7, 10, 0, 0, DateTimeKind::Utc}, false}, // Wednesday 10:00, the end
        {{2026, 1, 5, 9, 0, 0, DateTimeKind::Utc}, false},
        {{2023, 12, 31, 0, 0, 0, DateTimeKind::Utc}, false}, // before the first window
    };
    for (const auto& [moment, open] : kMoments) {
        // The clock is set before reading, because the reading decides whether the tower is open.
        now = moment;
        tower.ClearReward();
        Read();
        // A closed window is an ordinary state: isInOpenDate turns false while isHaveError stays
        // false.
        EXPECT_EQ(tower.isInOpenDate, open) << moment.ToString("o");
        EXPECT_FALSE(tower.isHaveError);
        if (open) {
            // The first open version in array order is the one read.
            EXPECT_EQ(tower.MaxLevel, 10);
            // EndDate is the end of the repeat that is running, not the one written in the
            // configuration: 2024-01-03 moved on by 105 weeks.
            EXPECT_EQ(tower.EndDate, DateTimeOffset::Parse("2026-01-07T10:00:00+00:00"));
        }
    }
    // With a cycle of 0 the window does not repeat, so one that ended in 2024 stays closed.
    EXPECT_FALSE(tower.IsOpenDate(DateTimeOffset::Parse("2024-01-01T00:00:00Z"),
                                  DateTimeOffset::Parse("2024-01-02T00:00:00Z"), 0));
    // A window that ends at its own start is never open, even with a cycle, and counts as a
    // mistake in the configuration.
    EXPECT_FALSE(tower.IsOpenDate(DateTimeOffset::Parse("2024-01-02T00:00:00Z"),
                                  DateTimeOffset::Parse("2024-01-02T00:00:00Z"), 7));
    EXPECT_TRUE(tower.isHaveError);
    EXPECT_THAT(errors, testing::HasSubstr("date is error in WonderLandManager"));
}

TEST_F(CrawlTower, TheConfigurationFillsTheFloorsAndMistakesCloseTheTower) {
    Read();
    ASSERT_FALSE(tower.isHaveError);
    // The recover limit is the floor of the last pair, whatever the order.
    EXPECT_EQ(tower.MaxCanRecoverLevel, 5);
    // Floor 10 keeps its price although it lies above the recover limit of 5.
    EXPECT_EQ(tower.Recover_gemsDic.Get(10), 80);
    // Overlapping ranges gather the candidates of both, range by range; a member may be a text holding JSON.
    EXPECT_EQ(Lists::Select(tower.AllFloorDic.At(4), [](const RewardPackItem& item) { return item.Name; }),
              (std::vector<std::string>{"T_Common", "T_Rare", "T_Epic", "T_Uncommon", "T_Common"}));
    // The weights run parallel to the candidates, index by index. Floor 4 lies in lv_1_4 (10, 30)
    // and in lv_3_10 (5, 5, 5); T_Common is in both and stays as two entries, each with its own
    // weight.
    EXPECT_EQ(tower.AllWidghtDic.At(4), (std::vector<int>{10, 30, 5, 5, 5}));
    EXPECT_EQ(tower.AllFloorDic.At(1).size(), 2u);
    // The floor lists are keyed by treasure floor, 5 for "a" and 10 for "b", although their names
    // hold no number.
    EXPECT_EQ(tower.AllRarityDic.Keys(), (std::vector<int>{5, 10}));
    EXPECT_EQ(tower.GetChestName(10)[0], "Ch_Tower_Time_Epic");
    // Floor 15 has no list of its own and answers with that of floor 5, whose fourth rarity is
    // Legendary; the list of floor 10 would give Common.
    EXPECT_EQ(tower.GetChestName(15)[3], "Ch_Tower_Legendary");
    EXPECT_EQ(tower.showRewards, (std::vector<std::string>{"T_Common", "T_Rare"}));

    // In turn: a floor given twice, a price that is not a number, and an item without its weight.
    const std::string kBroken[] = {Config("3:50,3:60"), Config("3:x"),
                                   Config("3:50", R"({"lv_1_4": {"items": "A,1"}})")};
    for (const std::string& config : kBroken) {
        tower.ClearReward();
        Read(config);
        EXPECT_TRUE(tower.isHaveError) << config;
    }
    tower.ClearReward();
    tower.ReadConfigFrom("", "");
    EXPECT_TRUE(tower.isHaveError);
    EXPECT_THAT(errors, testing::HasSubstr("RemoteConfig crawltower_config is null"));
}

TEST_F(CrawlTower, TheOfferPackMatchesTheGemsThatLack) {
    // The packs mix the forms a field may take: pay_id and value as number or text, rewards as an
    // object or as text holding JSON. All must read alike.
    tower.ReadConfigFrom(Config(), R"({"title": "Fairyland/Offer/Title", "open": "true", "packages": [
        {"type": "a", "pay_id": 1, "value": "0.5", "rewards": {"name": "Gems", "num": 100}},
        {"type": "b", "pay_id": "2", "value": 0.8, "rewards": "{\"name\": \"Gems\", \"num\": 300}"},
        {"type": "c", "pay_id": 3, "value": "1.25", "rewards": {"name": "Gems", "num": 600}}]})");
    ASSERT_TRUE(tower.isOpenOfferGift);
    EXPECT_EQ(tower.wonderOfferGifts[0].valueStr, "50%");
    EXPECT_EQ(tower.wonderOfferGifts[2].valueStr, "125%");
    // The choice is the smallest pack that covers the lack: 100 still fits the first, 250 needs
    // the pack of 300. No pack covers 900, so the largest is offered.
    const std::pair<int, int> kLacks[] = {{10, 1}, {100, 1}, {250, 2}, {600, 3}, {900, 3}};
    for (const auto& [gems, payId] : kLacks)
        EXPECT_EQ(tower.ChooseOfferGift(gems)->pay_id, payId) << gems;
    // An empty text leaves the packs as they were and turns the offer off.
    tower.ReadConfigFrom(Config(), "");
    EXPECT_FALSE(tower.isOpenOfferGift);
    EXPECT_EQ(tower.wonderOfferGifts.size(), 3u);
}

TEST_F(CrawlTower, MonstersHideOnlyFromFloorThreeAwayFromTreasureFloorsAndSafeFloors) {
    Read();
    Random::Seed(5);
    for (int round = 0; round < 40; ++round) {
        for (const int floor : {1, 2, 3, 4, 5, 7, 10}) {
            // Each round ends with a safe floor set, which would keep monsters away from the next
            // round's floors.
            tower.safeLevelNum = 0;
            const Tower::PickList chests = tower.GetRandomReward(floor).value();
            ASSERT_EQ(chests.size(), 4u) << floor;
            const auto monsters = Lists::CountIf(
                chests, [](const Tower::Pick& pick) { return pick.second.Name.starts_with("EvilMonster_"); });
            // Of the floors tried, 3, 4 and 7 hide exactly one monster; 1 and 2 are too low, 5 and
            // 10 are treasure floors.
            EXPECT_EQ(monsters, floor >= 3 && floor % 5 != 0 ? 1 : 0) << floor;
            for (size_t i = 0; i < chests.size(); ++i)
                EXPECT_EQ(chests[i].first, int(i));
        }
        tower.safeLevelNum = 1;
        const auto safe = tower.GetRandomReward(7).value();
        EXPECT_FALSE(Lists::Any(safe, [](const Tower::Pick& pick) { return pick.second.Name.starts_with("Evil"); }));
    }
    // The configured rewards end at floor 10, so floor 11 yields no chests instead of an empty
    // list.
    EXPECT_FALSE(tower.GetRandomReward(11).has_value());
}

TEST_F(CrawlTower, TreasureChestsDrawByTheirRarityAndTimedListsStayForTheFloor) {
    Read();
    Random::Seed(9);
    for (int round = 0; round < 60; ++round) {
        // Floor 5 (T_Epic, T_Uncommon, T_Common) with Common, Common, Rare, Legendary: a kind without candidates is
        // a uniform pick among all but the last.
        const std::vector<std::string> five = Names(tower.GetRandomReward(5).value());
        EXPECT_EQ(five[0], "T_Common");
        EXPECT_EQ(five[1], "T_Common");
        EXPECT_THAT(five[2], testing::AnyOf("T_Epic", "T_Uncommon"));
        EXPECT_THAT(five[3], testing::AnyOf("T_Epic", "T_Uncommon"));
        // Floor 10: the timed Epic chest switches the list for the three Common chests after it.
        const std::vector<std::string> ten = Names(tower.GetRandomReward(10).value());
        // T_Common is also a candidate of floor 10 through lv_3_10, so its absence shows that the
        // timed list has replaced the ordinary one.
        EXPECT_EQ(ten, (std::vector<std::string>{"T_TimeEpic", "T_TimeCommon", "T_TimeCommon", "T_TimeCommon"}));
    }
}

TEST_F(CrawlTower, TheWeightedPickWalksTheWeightsInOrder) {
    // A (weight 1) and B (weight 3): about a quarter of the picks take A.
    Read(Config("3:50", R"({"lv_1_2": {"items": "A,1,1;B,1,3"}})", "{}"));
    // Floor 1 has neither monsters nor a treasure list, so all four chests come from the weighted
    // pick.
    Random::Seed(2);
    int a = 0;
    for (int i = 0; i < 400; ++i)
        a += Lists::CountIf(tower.GetRandomReward(1).value(),
                            [](const Tower::Pick& pick) { return pick.second.Name == "A"; });
    // 400 rounds of four chests make 1600 picks. The standard error at 0.25 is about 0.011, so
    // 0.04 leaves room for chance but not for equal weights, which would give 0.5.
    EXPECT_NEAR(a / 1600.0, 0.25, 0.04);
}

TEST_F(CrawlTower, SecondChancesDoubleAndRecoverAndTreasurePricesFollowTheFloor) {
    Read();
    const std::pair<int, int> kChances[] = {{0, 10}, {1, 10}, {2, 20}, {3, 40}, {8, 1000}, {9, 1000}, {30, 1000}};
    for (const auto& [monsters, gems] : kChances) {
        // The price starts at 10 and doubles with each monster after the first: three cost 40.
        // Eight would cost 1280 and stop at the cap of 1000. At 30 plain doubling would exceed a
        // 32-bit int, so the cap must hold there too.
        tower.BadChooseNum = monsters;
        EXPECT_EQ(tower.GetSafeGemsNum(), gems) << monsters;
    }
    tower.NowFloorNum = 10;
    // Floor 10 has a recover price, but it is asked only while the run waits to be recovered.
    EXPECT_EQ(tower.GetContinueGems(), 0);
    tower.IsWaitRecover = true;
    EXPECT_EQ(tower.GetContinueGems(), 80);
    tower.NowFloorNum = 4;
    // Still waiting, but recover_gems has no pair for floor 4, so the price is 0.
    EXPECT_EQ(tower.GetContinueGems(), 0);
    EXPECT_EQ(tower.GetTreasureGems(), 20);
    tower.NowFloorNum = 5;
    EXPECT_EQ(tower.GetTreasureGems(), 25);
}

TEST_F(CrawlTower, TheRewardGridKeepsHigherRaritiesFirst) {
    using enum RarityID;
    // Each item's place is the count of the items of its rarity or higher before it.
    const std::pair<RarityID, int> kItems[] = {{Legendary, 0}, {Common, 1}, {Rare, 1}, {Mythical, 0},
                                               {Common, 4},    {NONE, 0},   {Rare, 3}};
    // The second Common follows Legendary, Common, Rare and Mythical, hence 4. NONE gets 0 and is
    // not counted, so the last Rare has only Legendary, Rare and Mythical before it.
    for (const auto& [rarity, place] : kItems) {
        int gridIndex = -1;
        tower.SetRewardRarityIndex(rarity, gridIndex);
        EXPECT_EQ(gridIndex, place) << EnumName(rarity);
    }
    // The counts live in the tower between calls. Without clearing them, Epic would land at 2,
    // behind the Legendary and the Mythical.
    tower.ClearRewardRarityIndex();
    int gridIndex = -1;
    tower.SetRewardRarityIndex(Epic, gridIndex);
    EXPECT_EQ(gridIndex, 0);
}

TEST_F(CrawlTower, PicksBankMonstersWaitAndLeavingLosesWhatWasBanked) {
    Read();
    tower.NowFloorNum = 3;
    tower.FloorDic.Set(1, {{2, RewardPackItem("T_Rare", 2)}});
    tower.FloorDic.Set(Tower::kCurrentFloor, {{0, RewardPackItem("T_Common", 1)},
                                              {1, RewardPackItem("EvilMonster_2", 1)},
                                              {2, RewardPackItem("T_Epic", 1)},
                                              {3, RewardPackItem("T_Rare", 1)}});
    std::string name;
    int num = 0, grid = 0;
    // The result tells whether the chest held a monster; false means that the reward was banked
    // under floor 3.
    EXPECT_FALSE(tower.SelectOneReward(2, false, name, num, grid));
    EXPECT_EQ(tower.FloorDic.At(3).front().second.Name, "T_Epic");
    // A monster waits for its second chance; a replay of the same monster is not counted again.
    EXPECT_TRUE(tower.SelectOneReward(1, false, name, num, grid));
    EXPECT_EQ(name, "EvilMonster_2");
    EXPECT_TRUE(tower.IsWaitPay);
    EXPECT_TRUE(tower.SelectOneReward(1, true, name, num, grid));
    EXPECT_EQ(tower.BadChooseNum, 1);

    // Leaving after a monster empties the bank, the T_Rare of floor 1 included, but keeps the
    // floor number, grants two safe floors and ends the wait for payment. The chests on offer
    // remain, as the next pick shows.
    tower.LeaveFloor();
    EXPECT_EQ(tower.BankedRewards().size(), 0u);
    EXPECT_EQ(tower.NowFloorNum, 3);
    EXPECT_EQ(tower.safeLevelNum, 2);
    EXPECT_FALSE(tower.IsWaitPay);
    // With safe floors the same monster chest is an egg fragment, banked like any reward.
    EXPECT_FALSE(tower.SelectOneReward(1, false, name, num, grid));
    EXPECT_EQ(tower.FloorDic.At(3).front().second.Name, "Universal_Egg_Fragment_3");

    // Safe floors count down on ordinary floors only.
    bool last = false;
    tower.SetNextFloor(last);
    EXPECT_EQ(tower.safeLevelNum, 1);
    EXPECT_EQ(tower.NowFloorNum, 4);
    // These two calls go from floor 4 over treasure floor 5 to 6.
    tower.SetNextFloor(last);
    tower.SetNextFloor(last);
    EXPECT_EQ(tower.safeLevelNum, 0);
    // The step from 9 reaches big_reward, floor 10, and reports it through the flag; the item
    // banked there is tumlin_bigreward.
    tower.NowFloorNum = 9;
    tower.SetNextFloor(last);
    EXPECT_TRUE(last);
    tower.AddLastReward();
    EXPECT_EQ(tower.FloorDic.At(10).front().second.Name, "T_Epic");
}

TEST_F(CrawlTower, TheRunIsKeptInTheStoreAndAnEmptyMapLeavesTheStoredOne) {
    Read();
    tower.NowFloorNum = 4;
    WonderLandCheats::SetCoins(tower, 7);
    tower.AlreadyChooseIndex = 2;
    tower.IsWaitPay = true;
    tower.NextPlayDate = DateTime(2026, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    // The item carries two further texts, so that the comparison after loading covers all that is
    // given to it, not just name and count.
    tower.FloorDic.Set(1, {{3, RewardPackItem("T_Rare", 2, "Level_Home", "tower")}});
    tower.FloorDic.Set(Tower::kCurrentFloor, {{0, RewardPackItem("EvilMonster_1", 1)}});
    tower.SaveData();

    // A second tower stands for the next start of the game: it reads no configuration and knows
    // the run only from the store.
    Tower restarted;
    restarted.LoadData();
    EXPECT_EQ(restarted.NowFloorNum, 4);
    EXPECT_EQ(restarted.Coins(), 7);
    EXPECT_EQ(restarted.AlreadyChooseIndex, 2);
    EXPECT_TRUE(restarted.IsWaitPay);
    EXPECT_EQ(restarted.NextPlayDate, tower.NextPlayDate);
    EXPECT_EQ(restarted.FloorDic, tower.FloorDic);

    const std::string stored = CampKeys::GetString("WonderLand_FloorDic");
    tower.FloorDic.Clear();
    tower.SaveData();
    EXPECT_EQ(CampKeys::GetString("WonderLand_FloorDic"), stored);

    // A date that does not parse becomes MinValue, so a damaged entry does not stop the loading.
    CampKeys::SetString("WonderLand_LastPlayDate", "not a date");
    restarted.LoadData();
    EXPECT_EQ(restarted.NextPlayDate, DateTime::MinValue());
}

TEST_F(CrawlTower, ARunLeftForHomeIsStoredEmpty) {
    Read();
    tower.NowFloorNum = 3;
    tower.FloorDic.Set(1, {{3, RewardPackItem("T_Rare", 2)}});
    tower.FloorDic.Set(Tower::kCurrentFloor, {{0, RewardPackItem("T_Common", 1)}});
    // The run is stored first, so that the store has something to lose. As SaveData leaves the
    // stored map alone when the map is empty, going home has to clear it in its own way.
    tower.SaveData();
    // Only the floor in play is left, so that nothing is taken home here.
    tower.FloorDic.Remove(1);
    tower.GetRewardBack();

    Tower restarted;
    restarted.LoadData();
    EXPECT_EQ(restarted.NowFloorNum, 0);
    EXPECT_TRUE(restarted.FloorDic.IsEmpty());
    EXPECT_TRUE(restarted.BankedRewards().empty());
}

TEST_F(CrawlTower, CoinsAddOnlyPositiveCountsAndANewWindowEndsTheRun) {
    Read();
    tower.AddAmount(0);
    tower.AddAmount(-3);
    EXPECT_EQ(tower.Coins(), 0);
    tower.AddAmount(4);
    // Coins reach the store as they are added, without a call to SaveData.
    EXPECT_EQ(CampKeys::GetInt("WonderLand_CoinNum"), 4);

    tower.NowFloorNum = 6;
    tower.guideNum = 3;
    tower.FloorDic.Set(2, {{0, RewardPackItem("T_Rare", 1)}});
    tower.CheckIsNewTurn();
    EXPECT_EQ(tower.NowFloorNum, 6) << "the window has not ended";
    // One second past the end that Read took from the configuration. The run goes, while coins and
    // guideNum outlast the window.
    now = DateTime(2026, 1, 7, 10, 0, 1, DateTimeKind::Utc);
    tower.CheckIsNewTurn();
    EXPECT_EQ(tower.NowFloorNum, 0);
    EXPECT_TRUE(tower.FloorDic.IsEmpty());
    EXPECT_EQ(tower.Coins(), 4);
    EXPECT_EQ(tower.guideNum, 3);
}

} // namespace
