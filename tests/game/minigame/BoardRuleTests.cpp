/*
 * Checks the rules of the merging board without playing it: parsed tables, chains, loot draws,
 * charge clocks, saved records and the outcome of a drop or click. Small tables written in the
 * code feed the static registries; Make and Board then build records and boards whose counters and
 * dates the tests set directly before calling a method and reading the fields back. Drop and click
 * tests hand such a board to a VorivController as its MapData, without entering a map. Item
 * configs are shared through the static table, so a changed one has to be put back. Due dates are
 * moved against ItemNow, not the clock itself.
 */
#include "engine/app/Engine.h"
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "game/minigame/host/VorivTwoEnergyCheats.h"
#include "game/minigame/host/VorivTwoTool.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/SaveFixture.h"

namespace {

using MiniGame::VorivTwo::VorivKeys;

namespace mg = MiniGame::VorivTwo;
using mg::VorivGridPos;
using mg::VorivItemCategoryType;
using mg::VorivItemConfig;
using mg::VorivItemData;
using mg::VorivMapData;
using mg::VorivRewardItem;
using mg::VorivRewardItemPool;

// A small table: a chain of four leaves (the third missing from its place), a producer that draws from a loot table,
// a finite box, a swallower, a wake item and a booster.
constexpr const char* kItems = R"({"Sheet": {
  "1": {"PrefabName": "Leaf_1", "Level": 1, "Key - Chain": "Leaf", "Can Voriv": "x", "Can Move": "x",
        "Default Output": "Leaf_2", "Points": 2, "Bubble_equl": 10.5, "FixdSpawn": "Leaf_1,2;bad", "Origin": "Pot;Bag&Shop"},
  "2": {"PrefabName": "Leaf_2", "Level": 2, "Key - Chain": "Leaf", "Can Voriv": "x", "Default Output": "Leaf_4",
        "LightningDisplay": "TRUE", "StarDisplay": "x"},
  "4": {"PrefabName": "Leaf_4", "Level": 4, "Key - Chain": "Leaf"},
  "9": {"PrefabName": "Leaf_9", "Level": 19, "Key - Chain": "Leaf"},
  "s1": {"PrefabName": "Stone_1", "Level": 1, "Key - Chain": "Stone", "Can Voriv": "x", "Default Output": "Stone_2"},
  "s2": {"PrefabName": "Stone_2", "Level": 2, "Key - Chain": "Stone"},
  "pot": {"PrefabName": "Pot", "Categories": "container", "Pond": "Loot_Pot", "CreateCount": 3, "LoopTime": 2,
          "LoopCD": 60, "ResetCDCost": 10, "Can Select": "no"},
  "box": {"PrefabName": "Crate", "Categories": 12, "CreateCount": 2, "LoopTime": 1, "BoxOpenTime": 600,
          "UnlockChapter": "3,A;1,B;3,C"},
  "sw": {"PrefabName": "Mouth", "Categories": "swallowC", "EatenProps": "Leaf_1,2;Loot_Pot,1;x", "LoopTime": 2,
         "CreateCount": 1},
  "swb": {"PrefabName": "Bin", "Categories": "swallowB", "EatenProps": "Leaf_1,1;Stone_1,2", "Pond": "Loot_Pot"},
  "auto": {"PrefabName": "Spring", "Categories": "produced", "CreateCount": 3, "AutomaticOutput": "Leaf_1"},
  "auto2": {"PrefabName": "Fountain", "Categories": "produced", "CreateCount": 3, "AutomaticOutput": "Leaf_1",
            "LoopTime": 2, "LoopCD": 30},
  "sleep": {"PrefabName": "Owl", "Categories": "wake", "LoopCD": 300, "LoopTime": 2},
  "ms": {"PrefabName": "Switch", "Categories": "modelSwitch", "Pond": "Leaf_1", "CreateCount": "2;5"},
  "dup": {"PrefabName": "Leaf_1", "Level": 7, "Categories": "clean"},
  "u": {"PrefabName": "Wand", "Categories": "universal", "Can Move": "x"},
  "sp": {"PrefabName": "Axe", "Categories": "splitUp", "Can Move": "x"},
  "cl": {"PrefabName": "Brush", "Categories": "clean", "Can Move": "x"},
  "tree": {"PrefabName": "Tree", "Categories": "container", "Pond": "Leaf_1", "NeedEnergy": "x", "CreateCount": 9,
           "LoopTime": 1, "LoopCD": 60, "Can Voriv": "x", "Default Output": "Tree_2", "Level": 1},
  "tree2": {"PrefabName": "Tree_2", "Categories": "container", "Pond": "Stone_2", "NeedEnergy": "x"},
  "odd": {"PrefabName": "Odd", "Can Voriv": "x", "Default Output": "Missing"},
  "coin": {"PrefabName": "Coin", "Categories": "consumable", "Strength": "gems,5"}
}})";

// Loot_Pot can yield only Leaf_1 at weight 1 and Stone_1 at weight 3, so a stone comes three times
// in four: the x and the 0 count as no weight, and Item13 lies past the twelve entries that are
// read. Loot_Chain leads on to Loot_Pot, and Loot_Self names itself.
constexpr const char* kLoot = R"({"Sheet": {
  "a": {"LootTableName": "Loot_Pot", "Item1": "Leaf_1", "Chance1": 1, "Item2": "Stone_1", "Chance2": 3,
        "Item3": "Leaf_2", "Chance3": "x", "Item13": "Leaf_4", "Chance13": 5, "Item4": "Leaf_4", "Chance4": 0},
  "b": {"LootTableName": "Loot_Self", "Item1": "Loot_Self", "Chance1": 1},
  "c": {"LootTableName": "Loot_Chain", "Item1": "Loot_Pot", "Chance1": 1}
}})";

// Four of the 7 × 9 = 63 cells are listed. The # line belongs to the text, and the reader has to
// pass over it for the layout to parse.
constexpr const char* kLayout = R"({"Layout": {"LevelName": "Garden", "LevelType": 1, "GridX": 7, "GridY": 9, "Map": [
  {"X": 1, "Y": 1, "Prefab": "Pot"}, {"X": 2, "Y": 1, "Prefab": "Leaf_1", "Lock": "x"},
  {"X": 3, "Y": 1, "Prefab": "Crate", "InBox": "x", "Limit": 4}, {"X": 4, "Y": 1, "Prefab": "Owl"}
  # the other cells follow
]}})";

class BoardRules : public SaveTest {
protected:
    BoardRules() {
        // The registries last the run, as the game reads its table once.
        if (VorivItemConfig::TotalConfigDict.IsEmpty())
            VorivItemConfig::LoadDefinition(kItems);
        // Discovery and loot are set up again for each test, so a test may leave them changed; the
        // loot test ends with loads that throw.
        mg::VorivItemDiscoverySystem::Init();
        mg::VorivTwoLootTable::Init(kLoot);
    }

    // A record as a layout gives it, with its charges full. The flags and the number after the
    // cell are off, so it is neither boxed nor locked and has no limit.
    static Shared<VorivItemData> Make(const std::string& name, VorivGridPos pos = {1, 1}) {
        return VorivItemData::CreateFromLayout(VorivItemConfig::Find(name), pos, false, false, 0);
    }

    // A board of `width` × `height` cells, with the listed items on it.
    static Shared<VorivMapData> Board(int width, int height, std::vector<std::pair<VorivGridPos, std::string>> items,
                                      std::vector<VorivGridPos> holes = {}) {
        // Cells count from 1, and a hole has no entry in GridDataDic at all, which sets it apart
        // from a cell that is free. Items go straight into ItemDataDic and are not checked against
        // the cells, so a test has to place them on cells that exist.
        auto data = MakeShared<VorivMapData>();
        data->LevelName = "Test";
        data->GridXCount = width;
        data->GridYCount = height;
        for (int y = 1; y <= height; ++y)
            for (int x = 1; x <= width; ++x)
                if (!Lists::Contains(holes, VorivGridPos{x, y}))
                    data->GridDataDic.Set({x, y}, MakeShared<mg::VorivGridData>(mg::VorivGridData{{x, y}}));
        for (const auto& [pos, name] : items)
            data->ItemDataDic.Set(pos, Make(name, pos));
        return data;
    }
};

TEST_F(BoardRules, TheItemTableReadsItsColumnsByCategory) {
    const auto leaf = VorivItemConfig::Find("Leaf_1");
    EXPECT_EQ(leaf->Level, 1) << "the first row of a name answers";
    EXPECT_TRUE(leaf->CanVoriv && leaf->CanMove && leaf->CanSelect);
    EXPECT_FLOAT_EQ(leaf->BubbleEqul, 10.5f);
    ASSERT_TRUE(leaf->fixedSpawnList);
    // The cell reads Leaf_1,2;bad. The entry without a count is dropped and logged with the whole
    // cell, and the good one is kept.
    EXPECT_EQ(*leaf->fixedSpawnList, (std::vector<VorivRewardItem>{{"Leaf_1", 2, ""}}));
    EXPECT_THAT(errors, testing::HasSubstr("data error！Leaf_1,2;bad"));
    // From Pot;Bag&Shop the part from the & on is left out.
    EXPECT_EQ(leaf->originList, (std::vector<std::string>{"Pot", "Bag"}));
    EXPECT_EQ(VorivItemConfig::TotalCategoryObjects[VorivItemCategoryType::clean].size(), 2u)
        << "a second row of a name is listed too";

    const auto leaf2 = VorivItemConfig::Find("Leaf_2");
    // These two columns want TRUE: Leaf_2 has TRUE in LightningDisplay and x in StarDisplay, so
    // the x that turns on other flags does nothing here.
    EXPECT_TRUE(leaf2->NeedShowChargeIcon);
    EXPECT_FALSE(leaf2->NeedShowParticle);

    const auto pot = VorivItemConfig::Find("Pot");
    EXPECT_FALSE(pot->CanSelect) << "a Can Select cell that is not x";
    EXPECT_EQ(pot->CanSpawnCountByOneCharge, 3);
    EXPECT_EQ(pot->TotalChargeCount, 2);
    EXPECT_EQ(pot->ChargeLoopCDSecond, 60);

    const auto spring = VorivItemConfig::Find("Spring");
    EXPECT_EQ(spring->CanSpawnCountByOneCharge_Auto, 3);
    // Spring has no LoopTime, and one charge is the default.
    EXPECT_EQ(spring->TotalChargeCount_Auto, 1);
    const auto crate = VorivItemConfig::Find("Crate");
    // Categories may be a number, here 12, as well as a name. UnlockChapter 3,A;1,B;3,C keeps its
    // keys in the order they first appear, and the later pair for 3 overwrites A with C.
    EXPECT_EQ(crate->CategoryType, VorivItemCategoryType::taskBox);
    EXPECT_EQ(crate->taskBoxPondDict.Keys(), (std::vector<int>{3, 1}));
    EXPECT_EQ(crate->taskBoxPondDict.At(3), "C");
    const auto switcher = VorivItemConfig::Find("Switch");
    EXPECT_EQ(switcher->ModelSwitchSpawnCount1, 2);
    EXPECT_EQ(switcher->ModelSwitchSpawnCount2, 5);
    EXPECT_TRUE(switcher->ModelSwitchPondID1.empty()) << "a pond without ';' sets neither";
    // The trailing x of EatenProps has no count and is dropped.
    EXPECT_EQ(VorivItemConfig::Find("Mouth")->swallowPondIdList, (std::vector<std::string>{"Leaf_1", "Loot_Pot"}));
}

TEST_F(BoardRules, ChainsClimbAndDescendAndSkipWhatTheyDoNotHold) {
    using mg::VorivItemChain;
    const auto chain = VorivItemChain::TotalChainsDict.At("Leaf");
    EXPECT_EQ(chain->ChainSize, 3) << "levels 1, 2 and 4; 19 holds no slot";
    Shared<VorivItemConfig> found;
    // Level 3 is missing, so Leaf_2 has no successor here although its Default Output is Leaf_4:
    // the chain goes by levels, not by outputs.
    EXPECT_FALSE(VorivItemChain::GetAfterChainItem(VorivItemConfig::Find("Leaf_2"), found));
    EXPECT_TRUE(VorivItemChain::GetBeforeChainItem(VorivItemConfig::Find("Leaf_2"), found));
    EXPECT_EQ(found->PrefabName, "Leaf_1");
    EXPECT_FALSE(VorivItemChain::GetBeforeChainItem(VorivItemConfig::Find("Leaf_1"), found));
    EXPECT_TRUE(VorivItemChain::GetAfterChainItem(VorivItemConfig::Find("Stone_1"), found));
    EXPECT_EQ(found->PrefabName, "Stone_2");
    EXPECT_FALSE(chain->GetNextAfter(VorivItemConfig::Find("Leaf_4")));
    // The index is the level, counted from 1, so 2 gives Leaf_2; Leaf_4 serves only to tell which
    // chain is meant.
    EXPECT_EQ(VorivItemChain::GetChainSiblingAtIndex(VorivItemConfig::Find("Leaf_4"), 2)->PrefabName, "Leaf_2");

    const auto names = [](const std::vector<Shared<VorivItemConfig>>& configs) {
        std::vector<std::string> list;
        for (const auto& config : configs)
            list.push_back(config->PrefabName);
        return list;
    };
    // With true the list ends one step past what has been discovered. Nothing is discovered yet,
    // so it holds the first leaf alone; once Leaf_1 is unlocked, Leaf_2 joins it. With false the
    // three leaves are listed regardless.
    EXPECT_EQ(names(VorivItemChain::GetConfigsInChain("Leaf_4", true)), (std::vector<std::string>{"Leaf_1"}));
    EXPECT_TRUE(mg::VorivItemDiscoverySystem::TryDiscovery("Leaf_1", mg::VorivItemDiscoveryState::Unlock));
    // A state already reached is no discovery, so the second call reports false.
    EXPECT_FALSE(mg::VorivItemDiscoverySystem::TryDiscovery("Leaf_1", mg::VorivItemDiscoveryState::Unlock));
    EXPECT_EQ(VorivKeys::GetInt("MMT_BookMap_Leaf_1"), 2);
    EXPECT_EQ(names(VorivItemChain::GetConfigsInChain("Leaf_1", true)), (std::vector<std::string>{"Leaf_1", "Leaf_2"}));
    EXPECT_EQ(names(VorivItemChain::GetConfigsInChain("Leaf_1", false)).size(), 3u);
    // Pot draws from Loot_Pot, and entries without weight are not probable outputs.
    EXPECT_EQ(names(VorivItemConfig::Find("Pot")->GetProbableOutput()),
              (std::vector<std::string>{"Leaf_1", "Stone_1"}));
}

// The world's end lets the item table go, the items of a chain as well as the others, though a chain and its levels
// hold one another.
TEST_F(BoardRules, TheWorldsEndLetsTheItemTableGo) {
    // Weak pointers watch the configs without keeping them alive; strong ones held here would make
    // the test fail by themselves.
    std::map<std::string, std::weak_ptr<VorivItemConfig>> loaded;
    for (const auto& [name, config] : VorivItemConfig::TotalConfigDict)
        loaded[name] = config.Pointer();
    // Guards against a pass on an empty table.
    ASSERT_TRUE(loaded.contains("Leaf_1"));
    Engine::EndWorld();
    std::vector<std::string> stillHeld;
    for (const auto& [name, config] : loaded)
        if (!config.expired())
            stillHeld.push_back(name);
    EXPECT_THAT(stillHeld, testing::IsEmpty());
}

TEST_F(BoardRules, LootDrawsFollowTheWeightsAndLeaveOutCrowdedChains) {
    // The seed makes the draws repeatable. Weights 1 and 3 give about 100 leaves and 300 stones in
    // 400 draws, well clear of the factor of 2 asked for below.
    Random::Seed(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i)
        ++drawn[VorivRewardItemPool::FindItemFromPool("Loot_Chain", nullptr).name];
    EXPECT_EQ(drawn.size(), 2u) << "no weightless entry and no entry past twelve is drawn";
    EXPECT_GT(drawn["Stone_1"], 2 * drawn["Leaf_1"]);
    // Names are matched by case: loot_pot is no table and comes back as a plain item, one piece.
    // Loot_None has the table prefix but no table, and Loot_Self leads only to itself; both give
    // an empty reward instead of an endless search.
    EXPECT_EQ(VorivRewardItemPool::FindItemFromPool("loot_pot", nullptr), (VorivRewardItem{"loot_pot", 1, ""}));
    EXPECT_EQ(VorivRewardItemPool::FindItemFromPool("Loot_Self", nullptr), VorivRewardItem{});
    EXPECT_EQ(VorivRewardItemPool::FindItemFromPool("Loot_None", nullptr), VorivRewardItem{});

    // Three finished stones crowd their chain out, unless a task needs it.
    const auto board = Board(4, 4, {{{1, 1}, "Stone_2"}, {{2, 1}, "Stone_2"}, {{3, 1}, "Stone_2"}});
    // Without the rule a leaf has one chance in four, so fifty in a row would practically not
    // happen.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(VorivRewardItemPool::FindItemFromPool_Without3("Loot_Pot", nullptr, board.Get()).name, "Leaf_1");
    // The hook names the chains that current tasks need. Stone is let in again although three
    // Stone_2 still lie on the board.
    mg::VorivTwoSystem::GetCurrentTaskChainInfo = [] { return std::vector<std::string>{"Stone"}; };
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i)
        names.insert(VorivRewardItemPool::FindItemFromPool_Without3("Loot_Pot", nullptr, board.Get()).name);
    EXPECT_EQ(names, (std::set<std::string>{"Leaf_1", "Stone_1"}));
    // A table name given twice and an empty text are refused with an error.
    EXPECT_THROW(mg::VorivTwoLootTable::Init(R"({"S": {"a": {"LootTableName": "L"}, "b": {"LootTableName": "L"}}})"),
                 Error);
    EXPECT_THROW(mg::VorivTwoLootTable::Init(""), Error);
}

TEST_F(BoardRules, AContainerBooksItsChargesFromWhenTheyWereDue) {
    const auto pot = Make("Pot");
    ASSERT_EQ(pot->totalChargedCount, 2) << "a layout item starts full";
    // Pot holds two charges of three uses and refills one per 60 s. With no charge open, the first
    // product opens one: charges go from 2 to 1, uses are 3 less this one = 2, and the clock
    // starts because the store is no longer full.
    pot->SpawnOneItem_ByInfiniteContainer(nullptr);
    EXPECT_EQ(pot->totalChargedCount, 1);
    EXPECT_EQ(pot->chargeRemainUseTimes, 2);
    const DateTime due = pot->ChargeFinishDate;
    EXPECT_NEAR((due - mg::ItemNow()).TotalSeconds(), 60, 1);
    // Two products take the open charge down to 0 and the third opens the last one, again leaving
    // 2 uses. The clock is already running, so its due date stays.
    pot->SpawnOneItem_ByInfiniteContainer(nullptr);
    pot->SpawnOneItem_ByInfiniteContainer(nullptr);
    pot->SpawnOneItem_ByInfiniteContainer(nullptr);
    EXPECT_EQ(pot->totalChargedCount, 0);
    EXPECT_EQ(pot->chargeRemainUseTimes, 2);
    EXPECT_EQ(pot->ChargeFinishDate, due);
    EXPECT_EQ(pot->spawnCount, 2) << "of the four products only the two uses of an open charge count";

    // Two charges fell due while nobody looked: each counts from the one before, and the full store drops the rest.
    pot->ChargeFinishDate = mg::ItemNow() - TimeSpan::FromSeconds(70);
    // The first charge was due 70 s ago and the next 60 s after it, 10 s ago, so both are booked
    // and the store goes from 0 to 2. Being full, it stops the clock, shown as LatestTime, and the
    // two open uses are gone.
    pot->TryRefreshChargeDate_ByInfiniteContainer(nullptr);
    EXPECT_EQ(pot->totalChargedCount, 2);
    EXPECT_EQ(pot->chargeRemainUseTimes, 0);
    EXPECT_EQ(pot->ChargeFinishDate, mg::LatestTime());

    pot->SpawnOneItem_ByInfiniteContainer(nullptr);
    pot->ChargeFinishDate = mg::ItemNow() + TimeSpan::FromSeconds(45);
    pot->totalChargedCount = 0;
    pot->chargeRemainUseTimes = 0;
    EXPECT_TRUE(pot->IsInCD());
    // ResetCDCost is 10 for the whole 60 s; with 45 s left that is 10 × 45 / 60 = 7.5, charged as
    // 8.
    EXPECT_EQ(pot->GetClearCDCost(), 8);
    pot->ClearCD(nullptr);
    EXPECT_EQ(pot->totalChargedCount, 1);
    EXPECT_FALSE(pot->IsInCD());
}

TEST_F(BoardRules, AnAutomaticProducerBooksItsDueChargesOnItsOwnClock) {
    struct Case {
        int dueSecondsAgo;
        int charges;
        int usesLeft;
        bool stopped;
    };
    // A cycle of 30 s and room for two charges: the second due charge fills it and stops the clock.
    for (const Case& c : {Case{20, 1, 1, false}, Case{40, 2, 0, true}}) {
        const auto fountain = Make("Fountain");
        ASSERT_EQ(fountain->ItemConfig->TotalChargeCount_Auto, 2);
        // One use is left open to see whether booking keeps it: it survives a single charge but is
        // dropped when the store fills.
        fountain->totalChargedCount_Auto = 0;
        fountain->chargeRemainUseTimes_Auto = 1;
        fountain->ChargeFinishDate_Auto = mg::ItemNow() - TimeSpan::FromSeconds(c.dueSecondsAgo);
        const int manualCharges = fountain->totalChargedCount;
        fountain->TryRefreshChargeDate_ByAutoContainer(nullptr);
        EXPECT_EQ(fountain->totalChargedCount_Auto, c.charges) << c.dueSecondsAgo;
        EXPECT_EQ(fountain->chargeRemainUseTimes_Auto, c.usesLeft) << c.dueSecondsAgo;
        // Due 20 s ago, one charge is booked and the next is due in 30 - 20 = 10 s. Due 40 s ago,
        // the second fell due 10 s ago as well, and a full store has nothing left to wait for.
        if (c.stopped)
            EXPECT_EQ(fountain->ChargeFinishDate_Auto, mg::LatestTime());
        else
            EXPECT_NEAR((fountain->ChargeFinishDate_Auto - mg::ItemNow()).TotalSeconds(), 30 - c.dueSecondsAgo, 1);
        EXPECT_EQ(fountain->totalChargedCount, manualCharges) << "the hand-filled store is another clock";
    }
}

TEST_F(BoardRules, AnAutomaticProducerSpendsAUseOrOpensAChargeAndCountsEither) {
    const auto fountain = Make("Fountain");
    fountain->totalChargedCount_Auto = 2;
    fountain->chargeRemainUseTimes_Auto = 0;
    fountain->ChargeFinishDate_Auto = mg::LatestTime();
    // A full store opens a charge of three uses, takes the first and starts its clock.
    fountain->SpawnOneItem_ByAutoContainer(nullptr);
    EXPECT_EQ(fountain->totalChargedCount_Auto, 1);
    EXPECT_EQ(fountain->chargeRemainUseTimes_Auto, 2);
    // The product that opens a charge counts here, whereas spawnCount of a container used by hand
    // leaves such a product out.
    EXPECT_EQ(fountain->autoSpawnCount, 1);
    EXPECT_NEAR((fountain->ChargeFinishDate_Auto - mg::ItemNow()).TotalSeconds(), 30, 1);
    // A use taken while the clock stands still short of a full store starts it again.
    fountain->ChargeFinishDate_Auto = mg::LatestTime();
    fountain->SpawnOneItem_ByAutoContainer(nullptr);
    EXPECT_EQ(fountain->chargeRemainUseTimes_Auto, 1);
    EXPECT_EQ(fountain->autoSpawnCount, 2);
    EXPECT_NEAR((fountain->ChargeFinishDate_Auto - mg::ItemNow()).TotalSeconds(), 30, 1);
    // The hand-filled store's count of products is another.
    EXPECT_EQ(fountain->spawnCount, 0);
}

TEST_F(BoardRules, ABoxedItemIsNamedAndDescribedAfterTheItemItStandsFor) {
    // Builds a config that is not in the item table, so the texts can rest only on its prefab
    // name.
    const auto named = [](const std::string& prefab) {
        const auto item = MakeShared<VorivItemConfig>();
        item->PrefabName = prefab;
        return item;
    };
    const auto text = [](const char* term, const std::string& chain) {
        return Text::Replace(ScriptLocalization::Get(term), "{0}", chain);
    };
    // An item named after another takes the chain of the first of its chain, which must have a name of its own.
    const auto leaf = VorivItemConfig::Find("Leaf_1");
    // The config is the shared one, so its own key is kept and put back at the end of the test.
    // The checks between are EXPECT, which let the test run on to that line.
    const std::string unnamed = std::exchange(leaf->locKey_Name, "Obj/Chain/Fruit Trees");
    const std::string leafChain = ScriptLocalization::Get(leaf->locKey_Chain);
    const auto boxed = named("Leaf_Boxed");
    EXPECT_EQ(VorivTwoTool::GetTranslatedItemName(boxed), text("Obj/Name/itemBoxed", leafChain));
    EXPECT_EQ(VorivTwoTool::GetTranslatedChainName(boxed), text("Obj/Name/itemBoxed", leafChain));
    EXPECT_EQ(VorivTwoTool::GetTranslatedItemDesc(boxed), text("Obj/Desc/itemBoxed", leafChain));
    // Guards the comparisons above: two terms that gave the same text would satisfy them as well.
    EXPECT_NE(VorivTwoTool::GetTranslatedItemName(boxed), VorivTwoTool::GetTranslatedItemDesc(boxed));
    // A chest of an item the table lacks names its chain with question marks.
    EXPECT_EQ(VorivTwoTool::GetTranslatedItemName(named("Moss_RewardChest")), text("Obj/Name/RewarditemChest", "???"));
    // Any other item keeps its own name and chain.
    EXPECT_EQ(VorivTwoTool::GetTranslatedItemName(leaf), ScriptLocalization::Get(leaf->locKey_Name));
    EXPECT_EQ(VorivTwoTool::GetTranslatedChainName(leaf), leafChain);
    EXPECT_EQ(VorivTwoTool::GetTranslatedItemName(nullptr), "");
    leaf->locKey_Name = unnamed;
}

TEST_F(BoardRules, BoxesWakersAndSwitchersProduceOnlyInTheirTime) {
    const auto crate = Make("Crate");
    EXPECT_FALSE(crate->CanSpawnItem_ByContainer());
    // The box has entries for 3 and 1 and the callback answers 2; the pond taken is that of 3,
    // which is C after the overwrite. Opening takes 600 s, during which the box counts as cooling
    // down.
    mg::VorivTwoSystem::CurrentLevelCallBack = [] { return 2; };
    crate->StartOpenDelay(nullptr);
    EXPECT_EQ(crate->firstOpenTaskBoxPond, "C");
    EXPECT_TRUE(crate->IsInCD());
    EXPECT_FALSE(crate->CanSpawnItem_ByContainer());
    crate->ClearCD(nullptr);
    EXPECT_TRUE(crate->CanSpawnItem_ByContainer());
    // CreateCount is 2 and there is a single charge, so two products finish the box.
    crate->SpawnOneItem_ByFiniteContainer(nullptr);
    crate->SpawnOneItem_ByFiniteContainer(nullptr);
    EXPECT_TRUE(crate->IsSpawnFinish_ByFiniteContainer());

    const auto owl = Make("Owl");
    // A wake item begins by waiting out its LoopCD of 300 s, where a container from a layout is
    // ready at once.
    EXPECT_NEAR((owl->ChargeFinishDate - mg::ItemNow()).TotalSeconds(), 300, 1);
    EXPECT_FALSE(owl->CanSpawnItem_ByContainer());

    const auto switcher = Make("Switch");
    // Two products use up the first count of 2;5. Once switched, the second count of 5 applies, so
    // the item is no longer finished.
    switcher->SpawnOneItem_ByModelSwitch(nullptr);
    switcher->SpawnOneItem_ByModelSwitch(nullptr);
    EXPECT_TRUE(switcher->IsSpawnFinish_ByModelSwitch());
    switcher->CheckModelSwitch();
    EXPECT_TRUE(switcher->modelSwitchChanged) << "a switch time of 0 switches at the first look";
    EXPECT_FALSE(switcher->IsSpawnFinish_ByModelSwitch());
}

TEST_F(BoardRules, SwallowersEatWhatTheyWantAndTurnToProducers) {
    Random::Seed(3);
    const auto mouth = Make("Mouth");
    ASSERT_TRUE(mouth->canSwallow);
    // The Loot_Pot entry is replaced by an item drawn from it. If that is Leaf_1, no further key
    // is added, the last key is Leaf_1 itself and the later `if` skips the extra feeding, so the
    // test holds for either draw.
    const std::string drawn = mouth->curSwallowItemDic->Keys().back();
    EXPECT_EQ(mouth->curSwallowItemDic->At("Leaf_1"), 2);
    EXPECT_FALSE(mouth->SwallowVorivItem("Leaf_4"));
    EXPECT_TRUE(mouth->SwallowVorivItem("Leaf_1"));
    EXPECT_TRUE(mouth->SwallowVorivItem("Leaf_1"));
    EXPECT_FALSE(mouth->SwallowVorivItem("Leaf_1"));
    if (drawn != "Leaf_1")
        EXPECT_TRUE(mouth->SwallowVorivItem(drawn));
    // Two leaves and the drawn item fill the mouth, which turns it into a producer. LoopTime 2
    // gives two charges and CreateCount 1 one product each, so two products spend them.
    EXPECT_FALSE(mouth->canSwallow);
    EXPECT_EQ(mouth->totalChargedCount, 2);
    EXPECT_TRUE(mouth->CanSpawnItem_ByContainer());
    mouth->SpawnOneItem_BySwallowC(nullptr);
    mouth->SpawnOneItem_BySwallowC(nullptr);
    EXPECT_TRUE(mouth->canSwallow) << "wants food again once its charges are spent";

    const auto bin = Make("Bin");
    // Bin wants one leaf and two stones. Once full, it refuses even what it wanted before.
    for (const char* name : {"Leaf_1", "Stone_1", "Stone_1"})
        EXPECT_TRUE(bin->SwallowVorivItem(name)) << name;
    EXPECT_TRUE(bin->IsFullSwallow());
    EXPECT_FALSE(bin->SwallowVorivItem("Leaf_1"));
}

TEST_F(BoardRules, ARecordSavesOnlyWhatItHoldsAndReadsBackTheSame) {
    const auto plain = Make("Leaf_1", {3, 5});
    // Fields at their defaults are not written, so an item without state costs its name and cell
    // only.
    EXPECT_EQ(VorivItemData::DataToJson(plain).Dump(), R"({"name":"Leaf_1","x":3,"y":5})");

    // Made in play, Pot is saved with a remainTotal of 1, where a layout starts it with two
    // charges.
    const auto placed = VorivItemData::CreateInPlay("Pot", {2, 2}, false, 0, 0);
    EXPECT_EQ(VorivItemData::DataToJson(placed).Dump(), R"({"name":"Pot","x":2,"y":2,"remainTotal":1})");

    const auto busy = Make("Mouth", {4, 4});
    busy->InBox = true;
    busy->Locked = true;
    // An afternoon hour and single digits bring out the saved format: month first, no leading
    // zeros in month, day or hour, a twelve-hour clock and the offset at the end.
    busy->ChargeFinishDate = DateTime(2025, 3, 7, 16, 5, 9);
    busy->modelSwitchStartTime = mg::LatestTime();
    busy->SwallowVorivItem("Leaf_1");
    const Json saved = VorivItemData::DataToJson(busy);
    EXPECT_EQ(saved["chargeFinish"].AsString(), "3/7/2025 4:05:09 PM +00:00");
    EXPECT_EQ(saved["modelSwitchStartTime"].AsString(), "12/31/9999 11:59:59 PM +00:00");
    EXPECT_TRUE(saved["openBoxLimit"].IsNull()) << "a box without a limit";
    const auto back = VorivItemData::JsonToData(Json::Parse(saved.Dump()));
    ASSERT_TRUE(back);
    // Comparing the two texts checks the written fields at once, after a trip through dump and
    // parse like the one a restart makes.
    EXPECT_EQ(VorivItemData::DataToJson(back).Dump(), saved.Dump());
    EXPECT_EQ(back->swallowedItemDic->At("Leaf_1"), 1);

    // A saved cell that is no number, or an item the table lacks, is logged and gives no record,
    // so a caller has to test the result.
    EXPECT_FALSE(VorivItemData::JsonToData(Json::Parse(R"({"name":"Leaf_1","x":"a","y":2})")));
    EXPECT_THAT(errors, testing::HasSubstr("存储的数据没有格子坐标错误！x:a,y:2"));
    EXPECT_FALSE(VorivItemData::JsonToData(Json::Parse(R"({"name":"Nothing","x":1,"y":2})")));
    EXPECT_THAT(errors, testing::HasSubstr("JsonToData error!----------"));
}

TEST_F(BoardRules, ALayoutReadsItsCellsOrFailsAsAWhole) {
    Shared<mg::VorivMapConfig> layout;
    ASSERT_TRUE(mg::VorivMapConfig::TryParseMapConfig(kLayout, layout));
    EXPECT_EQ(layout->levelType, mg::VorivLevelType::normal);
    // Only listed cells exist; GridX and GridY do not fill in the others.
    EXPECT_EQ(layout->gridDataDict.Count(), 4);
    EXPECT_TRUE(layout->itemDataDict.At({2, 1})->Locked);
    EXPECT_EQ(layout->itemDataDict.At({3, 1})->OpenBoxLimit, 4);
    EXPECT_EQ(layout->itemDataDict.At({1, 1})->totalChargedCount, 2);

    struct Case {
        const char* map;
        bool parses;
    };
    // An empty or non-numeric coordinate is let through, while a missing X, a cell given twice or
    // an unknown prefab makes the whole layout fail.
    const Case cases[] = {
        {R"([{"X": "", "Y": 1, "Prefab": "Leaf_1"}])", true},
        {R"([{"X": "a", "Y": 2}])", true},
        {R"([{"Y": 2}])", false},
        {R"([{"X": 1, "Y": 1}, {"X": 1, "Y": 1}])", false},
        {R"([{"X": 1, "Y": 1, "Prefab": "Unknown"}])", false},
    };
    for (const Case& c : cases) {
        const std::string text =
            Format(R"({{"L": {{"LevelName": "Other", "LevelType": "Normal", "Map": {0}}}}})", c.map);
        EXPECT_EQ(mg::VorivMapConfig::TryParseMapConfig(text, layout), c.parses) << c.map;
    }
    // LevelType is the word Normal in these texts and is read as none, where the number 1 in
    // kLayout gives normal.
    EXPECT_EQ(layout->levelType, mg::VorivLevelType::none);
    EXPECT_FALSE(mg::VorivMapConfig::TryParseMapConfig(R"({"a": {}, "b": {}})", layout));
    EXPECT_THROW(mg::VorivMapConfig::TryParseMapConfig("", layout), Error);
}

TEST_F(BoardRules, TheSavedBoardComesBackAfterARestartAndAnEmptiedBoardStaysEmpty) {
    Shared<mg::VorivMapConfig> layout;
    ASSERT_TRUE(mg::VorivMapConfig::TryParseMapConfig(kLayout, layout));
    auto board = VorivMapData::AddMap(layout);
    // A null record takes the item off the cell, here the owl.
    board->ChangeItemData(nullptr, {4, 1}, nullptr);
    board->AddToStorePackList(Make("Leaf_2"), -1);
    board->AddDataToBubbleList(VorivItemData::CreateBubble("Leaf_1", 30));
    board->SaveAllData();
    EXPECT_EQ(VorivKeys::GetString("MMT_LevelName_Total"), R"(["Garden"])");

    // A second AddMap stands for the restart. The saved board goes before the layout, or the
    // removed owl would be back: 4 items less 1 are 3.
    board = VorivMapData::AddMap(layout);
    EXPECT_EQ(board->ItemDataDic.Count(), 3);
    EXPECT_FALSE(board->ItemDataDic.ContainsKey({4, 1}));
    ASSERT_EQ(board->StorePackList.size(), 1u);
    EXPECT_EQ(board->BubbleDataList.size(), 1u);
    // The bag counts as the player's, and the one Leaf_2 lies there. The Leaf_1 held in the bubble
    // does not count below, no more than the locked one on the board.
    EXPECT_EQ(board->GetPrefabCount("Leaf_2"), 1);
    EXPECT_EQ(board->GetPrefabCount("Leaf_1"), 0) << "a locked item is not the player's yet";

    // An emptied board is written as such, so the layout's items do not come back.
    for (const VorivGridPos pos : board->ItemDataDic.Keys())
        board->ChangeItemData(nullptr, pos, nullptr);
    board->StorePackList.clear();
    board->SaveAllData();
    // An empty bag has its key removed, unlike the board, whose empty state has to stay on record.
    EXPECT_FALSE(VorivKeys::HasKey("MMT_LevelStorePackData_Garden"));
    board = VorivMapData::AddMap(layout);
    EXPECT_EQ(board->ItemDataDic.Count(), 0);

    // The cloud part restores the board, the bag and the reward box, also a queue read in this run.
    mg::RewardBoxSystem& box = mg::RewardBoxSystem::Instance();
    box.AddItem("Garden", {"Leaf_1", 2, ""}, false, nullptr);
    VorivMapData::SetLocalData("Garden", Json::Parse(R"({"map": [{"name": "Pot", "x": 1, "y": 1}],
        "store": [{"name": "Leaf_1", "x": 9, "y": 9}], "rewardBox": ["Stone_1"]})"));
    // `board` is the object taken before the call, so SetLocalData reaches the live board and not
    // just the stored text. The bag entry's cell 9,9 lies off the board, which does not matter in
    // the bag. Stone_1 replaces the two Leaf_1 queued before.
    EXPECT_EQ(board->ItemDataDic.Count(), 1);
    EXPECT_EQ(board->StorePackList.size(), 1u);
    std::string first;
    EXPECT_TRUE(box.TryGetFirstItem("Garden", first));
    EXPECT_EQ(first, "Stone_1");
    EXPECT_EQ(VorivMapData::GetLocalData("Garden")["rewardBox"].Dump(), R"(["Stone_1"])");
}

TEST_F(BoardRules, TheBagAndTheRewardBoxKeepTheirOrder) {
    auto board = Board(3, 3, {});
    std::vector<Shared<VorivItemData>> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back(Make("Leaf_1"));
    for (int i = 0; i < 5; ++i)
        board->AddToStorePackList(entries[i], -1);
    board->AddToStorePackList(entries[5], 0);
    EXPECT_EQ(board->StorePackList.size(), 5u) << "a full bag takes nothing";
    // The index given back allows an entry to be put in its old place, as done below.
    EXPECT_EQ(board->RemoveStorePackListWithCount(entries[2]), 2);
    // entries[4] stands last now and answers -1 instead of its index 3; -1 is also what
    // AddToStorePackList is given above to append.
    EXPECT_EQ(board->RemoveStorePackListWithCount(entries[4]), -1);
    board->AddToStorePackList(entries[2], 2);
    EXPECT_EQ(board->StorePackList[2], entries[2]);

    mg::RewardBoxSystem& box = mg::RewardBoxSystem::Instance();
    // Each piece is an entry of its own: three A, one B and none for C with its amount of 0.
    // RemoveItem takes a single A, which leaves A, A, B, and the key is written without a separate
    // save.
    box.AddItem("L", {"A", 3, ""}, false, nullptr);
    box.AddItem("L", {"B", 1, ""}, false, nullptr);
    box.AddItem("L", {"C", 0, ""}, false, nullptr);
    box.RemoveItem("L", "A");
    EXPECT_EQ(VorivKeys::GetString("MMT_RewardBox_L"), R"(["A","A","B"])");
    box.ResetData("L");
    std::string first;
    EXPECT_FALSE(box.TryGetFirstItem("L", first));
    EXPECT_FALSE(VorivKeys::HasKey("MMT_RewardBox_L"));
}

TEST_F(BoardRules, FreeCellSearchesLeanUpAndLeft) {
    auto& controller = *SceneObject::Create("Board")->AddComponent<mg::VorivController>();
    controller.MapData = Board(7, 9, {{{1, 1}, "Leaf_1"}, {{4, 4}, "Leaf_1"}, {{3, 3}, "Leaf_1"}}, {{3, 4}});
    struct Case {
        VorivGridPos start;
        VorivGridPos found;
    };
    // A free start answers itself, as 5,5 does. From 1,1 the cell below wins over the one to the
    // right; from 4,4 the left neighbour is the hole 3,4, so the cell above is taken.
    for (const Case& c : {Case{{1, 1}, {1, 2}}, Case{{4, 4}, {4, 3}}, Case{{5, 5}, {5, 5}}}) {
        VorivGridPos found;
        EXPECT_TRUE(controller.TryGetNearEmptyGrid(c.start, found, false));
        EXPECT_EQ(found, c.found) << c.start.x << "," << c.start.y;
    }
    VorivGridPos found;
    // The left neighbour comes first, then the one above; the diagonal 2,2 is free both times and
    // is passed over.
    EXPECT_TRUE(controller.TryGetEmptyGridAround({3, 3}, found, true));
    EXPECT_EQ(found, (VorivGridPos{2, 3}));
    controller.MapData->ItemDataDic.Set({2, 3}, Make("Leaf_1"));
    EXPECT_TRUE(controller.TryGetEmptyGridAround({3, 3}, found, true));
    EXPECT_EQ(found, (VorivGridPos{3, 2}));

    // The bounds fit cells of 150 about a centred origin: 7 × 150 / 2 = 525 to the side and 9 ×
    // 150 / 2 = 675 up. A point exactly on the left or upper edge is outside, while -375, the
    // right edge of column 1, still belongs to that column.
    EXPECT_TRUE(controller.ConvertLocalPositionToGrid({-375, 674, 0}, found));
    EXPECT_EQ(found, (VorivGridPos{1, 1}));
    EXPECT_FALSE(controller.ConvertLocalPositionToGrid({-375, 675, 0}, found));
    EXPECT_FALSE(controller.ConvertLocalPositionToGrid({-525, 600, 0}, found));
}

// A board of 4 × 3 with what the drops act on; each case drops the item at `from` on `to`.
TEST_F(BoardRules, ADropTakesTheFirstRuleThatApplies) {
    using Drop = mg::VorivController::DropResult;
    // `atTarget` and `atOrigin` name what each cell holds afterwards, null for an empty cell. For
    // a swap `atOrigin` is not read: the origin is compared with the target's name instead.
    struct Case {
        const char* dragged;
        const char* target;
        bool targetLocked;
        Drop result;
        const char* atTarget;
        const char* atOrigin;
    };
    // Odd may merge, but its output Missing is not in the table, so it flies back. The wand needs
    // a next level and the axe a lower one: Stone_2 is the top of its chain, Crate has no chain
    // and Stone_1 is the bottom, so those drops become swaps. A lock does not stop a merge of
    // equals, an upgrade or a cleaning, but a locked Leaf_1 sends the stone back.
    const Case cases[] = {
        {"Leaf_1", nullptr, false, Drop::Moved, "Leaf_1", nullptr},
        {"Stone_1", "Stone_1", false, Drop::Merged, "Stone_2", nullptr},
        {"Stone_1", "Stone_1", true, Drop::Merged, "Stone_2", nullptr},
        {"Odd", "Odd", false, Drop::FlyBack, "Odd", "Odd"},
        {"Leaf_1", "Bin", false, Drop::Swallowed, "Bin", nullptr},
        {"Brush", "Stone_1", true, Drop::Cleaned, "Stone_1", nullptr},
        {"Wand", "Stone_1", false, Drop::Upgraded, "Stone_2", nullptr},
        {"Wand", "Stone_1", true, Drop::Upgraded, "Stone_2", nullptr},
        {"Wand", "Stone_2", false, Drop::Swapped, "Wand", nullptr},
        {"Wand", "Crate", false, Drop::Swapped, "Wand", nullptr},
        {"Axe", "Stone_2", false, Drop::Split, "Stone_1", nullptr},
        {"Axe", "Stone_1", false, Drop::Swapped, "Axe", nullptr},
        {"Stone_1", "Leaf_1", true, Drop::FlyBack, "Leaf_1", "Stone_1"},
    };
    for (const Case& c : cases) {
        auto& controller = *SceneObject::Create("Board")->AddComponent<mg::VorivController>();
        controller.MapData = Board(4, 3, {{{1, 2}, c.dragged}});
        if (c.target) {
            controller.MapData->ItemDataDic.Set({2, 2}, Make(c.target, {2, 2}));
            controller.MapData->ItemDataDic.At({2, 2})->Locked = c.targetLocked;
        }
        // The target's left side is the origin; its other sides are full, so a swap exchanges the two.
        for (const VorivGridPos pos : {VorivGridPos{2, 1}, {2, 3}, {3, 2}})
            controller.MapData->ItemDataDic.Set(pos, Make("Leaf_4", pos));
        EXPECT_EQ(controller.TryVorivItem(controller.MapData->ItemDataDic.At({1, 2}), {2, 2}), c.result)
            << c.dragged << " on " << (c.target ? c.target : "nothing");
        const auto nameAt = [&](VorivGridPos pos) -> std::string {
            const auto record = controller.MapData->ItemDataDic.Get(pos);
            return record ? record->PrefabName : "";
        };
        EXPECT_EQ(nameAt({2, 2}), c.atTarget ? c.atTarget : "") << c.dragged;
        if (c.result == Drop::Swapped)
            EXPECT_EQ(nameAt({1, 2}), c.target) << c.dragged;
        else
            EXPECT_EQ(nameAt({1, 2}), c.atOrigin ? c.atOrigin : "") << c.dragged;
        // Stone_2 becomes two Stone_1, one on the target and one in another cell, as the origin
        // was just found empty.
        if (c.result == Drop::Split)
            EXPECT_EQ(controller.MapData->GetPrefabCount("Stone_1"), 2);
        // What replaces a locked item is free of the lock.
        if (c.targetLocked && (c.result == Drop::Merged || c.result == Drop::Upgraded))
            EXPECT_FALSE(controller.MapData->ItemDataDic.At({2, 2})->Locked);
    }
}

TEST_F(BoardRules, AMergeOfTwoContainersCarriesTheirUsesAndAMergeOnAQuickLevelMakesNoBubble) {
    auto& controller = *SceneObject::Create("Board")->AddComponent<mg::VorivController>();
    controller.MapData = Board(4, 4, {{{1, 1}, "Tree"}, {{2, 1}, "Tree"}});
    // Charges are set to 0 on both trees, so that open uses alone are added up: 3 + 2 = 5.
    controller.MapData->ItemDataDic.At({1, 1})->chargeRemainUseTimes = 3;
    controller.MapData->ItemDataDic.At({1, 1})->totalChargedCount = 0;
    controller.MapData->ItemDataDic.At({2, 1})->chargeRemainUseTimes = 2;
    controller.MapData->ItemDataDic.At({2, 1})->totalChargedCount = 0;
    EXPECT_EQ(controller.TryVorivItem(controller.MapData->ItemDataDic.At({1, 1}), {2, 1}),
              mg::VorivController::DropResult::Merged);
    EXPECT_EQ(controller.MapData->ItemDataDic.At({2, 1})->chargeRemainUseTimes, 5);

    // Leaf_1 releases a bubble one merge in ten and drops two more leaves; a quick level does neither.
    Random::Seed(11);
    // At one in ten, forty merges go without a bubble about 1.5 times in a hundred (0.9 to the
    // power of 40), so the seed settles the outcome.
    int bubbles = 0;
    for (const auto type : {mg::VorivLevelType::normal, mg::VorivLevelType::quickly_voriv}) {
        for (int i = 0; i < 40; ++i) {
            controller.MapData = Board(5, 5, {{{1, 1}, "Leaf_1"}, {{2, 1}, "Leaf_1"}});
            controller.MapData->LevelType = type;
            controller.TryVorivItem(controller.MapData->ItemDataDic.At({1, 1}), {2, 1});
            bubbles += Lists::Count(controller.MapData->BubbleDataList);
            // The two merged leaves have become a Leaf_2, so those counted are the two dropped by
            // FixdSpawn Leaf_1,2.
            EXPECT_EQ(controller.MapData->GetPrefabCount("Leaf_1"), type == mg::VorivLevelType::normal ? 2 : 0);
        }
        if (type == mg::VorivLevelType::normal)
            EXPECT_GT(bubbles, 0);
        else
            EXPECT_EQ(bubbles, 0) << "none more on the quick level";
        bubbles = 0;
    }
}

TEST_F(BoardRules, AProducerSpendsEnergyAndDoubleEnergyGivesTheNextTier) {
    struct Case {
        bool doubleEnergy;
        int energy;
        const char* produced;
        int energyLeft;
        bool tip;
    };
    // Double energy costs 2 instead of 1 and gives Leaf_2 in place of Leaf_1: 5 - 2 = 3. With only
    // 1 left it does not fall back to a single product; nothing is spent and the tip shows.
    const Case cases[] = {
        {false, 5, "Leaf_1", 4, false},
        {true, 5, "Leaf_2", 3, false},
        {true, 1, nullptr, 1, true},
        {false, 0, nullptr, 0, true},
    };
    struct Tip : Tracked {
        void Show() { ++shown; }
        int shown = 0;
    };
    for (const Case& c : cases) {
        Tip tip;
        mg::EventManager::RegisterEvent<>(mg::VorivTwoConsts::VorivTwoEvent_ShowEnergyLessTip, {&tip, &Tip::Show});
        auto& controller = *SceneObject::Create("Board")->AddComponent<mg::VorivController>();
        controller.MapData = Board(3, 3, {{{2, 2}, "Tree"}});
        const auto tree = controller.MapData->ItemDataDic.At({2, 2});
        mg::VorivTwoSystem::DoubleEnergyType = c.doubleEnergy;
        VorivTwoEnergyCheats::Set(c.energy);
        controller.SetCurrentSelectData(tree);
        controller.OnClickSelectItem(tree);
        EXPECT_EQ(controller.MapData->GetPrefabCount(c.produced ? c.produced : "Leaf_1"), c.produced ? 1 : 0)
            << c.energy;
        EXPECT_EQ(VorivTwoEnergy::Amount(), c.energyLeft) << c.energy;
        EXPECT_EQ(tip.shown > 0, c.tip) << c.energy;
        if (c.produced) {
            EXPECT_EQ(controller.MapData->ItemDataDic.Count(), 2);
            EXPECT_TRUE(controller.MapData->ItemDataDic.ContainsKey({1, 1})) << "the ring search leans up and left";
        }
    }
}

TEST_F(BoardRules, AFullBoardKeepsTheEnergyAndAConsumablePaysOutOnce) {
    auto& controller = *SceneObject::Create("Board")->AddComponent<mg::VorivController>();
    controller.MapData = Board(2, 1, {{{1, 1}, "Tree"}, {{2, 1}, "Coin"}});
    mg::VorivTwoSystem::DoubleEnergyType = false;
    VorivTwoEnergyCheats::Set(3);
    const auto tree = controller.MapData->ItemDataDic.At({1, 1});
    controller.SetCurrentSelectData(tree);
    // Tree and coin fill the 2 × 1 board, so a product has no cell to go to, and neither the
    // energy nor the one charge is spent.
    controller.OnClickSelectItem(tree);
    EXPECT_EQ(VorivTwoEnergy::Amount(), 3);
    EXPECT_EQ(tree->totalChargedCount, 1) << "its counters are not touched";

    // Stands in for the panel and records payouts; the empty methods are there only because the
    // interface demands them.
    struct Panel : mg::IVorivPanel {
        void RefreshSelectItemInfo() override {}
        void RefreshRewardBox() override {}
        void RefreshStoreEffect(bool) override {}
        void RefreshBottomStore(int) override {}
        void TryTweenTaskBack() override {}
        void GiveRewardItem_Outside(const VorivRewardItem& item, const std::string& season, Vec3) override {
            paid.push_back(item);
            EXPECT_EQ(season, "CollectOnMap");
        }
        std::vector<VorivRewardItem> paid;
    } panel;
    controller.VorivPanel = &panel;
    const auto coin = controller.MapData->ItemDataDic.At({2, 1});
    controller.SetCurrentSelectData(coin);
    controller.OnClickSelectItem(coin);
    // Strength gems,5 is paid as item and amount. The coin leaves both the board and the selection
    // with the click, so nothing remains to be paid out twice.
    EXPECT_EQ(panel.paid, (std::vector<VorivRewardItem>{{"gems", 5, ""}}));
    EXPECT_FALSE(controller.MapData->ItemDataDic.ContainsKey({2, 1}));
    EXPECT_FALSE(controller.SelectItemData);
}

} // namespace
