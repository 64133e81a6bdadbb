/*
 * Buys through the game's purchase rules in a running game and checks that the price is taken, the
 * goods are there and the save holds the charge. The first test is a table: a row's arrange step
 * prepares the world and returns the price, the purchase and the check of its goods, and one loop
 * runs the rows in order within one session, so a row starts from what earlier ones left. The
 * second test makes two purchases while a fog clears and compares the land's counts in the saves
 * written meanwhile with the board at that moment.
 */
#include "game/core/data/CurrencyID.h"
#include "game/creatures/book/TumlinsBookShop.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/spend/Purchases.h"
#include "game/economy/spend/Spend.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/daily/UIHelper.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/trade/FarmPanelData.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventCheats.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/fog/FogMap.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

int s_purchasesSettled = 0;

// A free function rather than a lambda, because the handler is taken off again by the address it
// was added under.
void CountPurchaseSettled(const Shared<MatchObjectDefinition>&, bool) {
    ++s_purchasesSettled;
}

// What a case buys: the price, the purchase through its rule, and whether its goods are there.
struct Bought {
    // Premium by default, so a row names its currency only when it may be paid otherwise.
    CurrencyID currency = CurrencyID::Premium;
    int cost = 0;
    std::function<bool()> buy;
    std::function<bool()> goods;
    // How long the goods take to show: a fog lifts over seconds.
    double seconds = 0.05;
};

// What the first write to the store from its making on holds of a balance: a purchase whose goods are written ahead
// of its charge writes the balance as it was, or no player record at all (-1).
class FirstWrite : public Tracked {
public:
    explicit FirstWrite(CurrencyID currency) {
        SaveSet::OnWriting.Add(this, [this, currency](const SaveFiles& files) {
            // Later writes are ignored. A purchase that saved its goods first and its charge
            // second would end with a correct save, and only the first write shows the gap between
            // them.
            if (balance)
                return;
            const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
            balance = !player ? -1 : currency == CurrencyID::Premium ? player->m_premium : player->m_emblems;
        });
    }
    // The handler holds this object's address, and the table makes a new one for each row, so it
    // has to be gone before the row ends.
    ~FirstWrite() override { SaveSet::OnWriting.RemoveAll(this); }

    // Empty until something is written. An empty value equals no number, so a purchase that writes
    // nothing fails the comparison as well.
    std::optional<int> balance;
};

class Purchasing : public GameTest {
protected:
    // One stock of both currencies serves the whole table, so the prices of the rows together have
    // to fit into it.
    Purchasing() { Play("skip-tutorial\n give gems 2000\n give emblems 2000\n wait 3"); }

    static Shared<MatchObjectDefinition> Def(const char* name) { return MatchObjectDefinition::GetDefinition(name); }

    // Waits for pending writes before it loads, so the answer is what the disk holds and not what
    // is still on its way. A missing record gives -1, which matches no balance a row expects.
    static int OnDisk(CurrencyID currency) {
        EXPECT_TRUE(ZoSaveLoad::WaitForDisk());
        const auto record = ZoSaveLoad::Load<SaveData_PlayerData>(ZoSaveLoad::PLAYER);
        if (!record)
            return -1;
        return currency == CurrencyID::Premium ? record->m_premium : record->m_emblems;
    }

    // No record counts as nothing sent home, so a row can compare before and after without a
    // special case.
    static int SentHome() {
        const auto record = ZoSaveLoad::LoadBringHomeData();
        return record ? Lists::Count(record->m_drawnObjectsData) : 0;
    }

    static Shared<SaveData_Event> EndedEvent() {
        const auto record = MakeShared<SaveData_Event>("event_test");
        // With 25 points against steps of 10, 20, 30 and 40, the first two are reached and the
        // last two are not. The last item, at index 3, is therefore still unearned and can be
        // sold.
        SaveData_EventCheats::SetPoints(*record, 25);
        for (const int threshold : {10, 20, 30, 40}) {
            record->m_rewardProgressThresholds.push_back(threshold);
            record->m_rewardIds.push_back("Coin");
            record->m_rewardCounts.push_back(15);
        }
        return record;
    }
};

// Each purchase that a panel asks of its feature's rules charges its price, gives its goods and leaves both in the
// save that a start after a kill would find, within the frame.
TEST_F(Purchasing, EachRuleChargesGrantsAndSavesWhatItSells) {
    Spend::OnSettled.Add(&CountPurchaseSettled);
    // Declared outside the table because the purchase and goods functions hold these by reference
    // and run after their arrange step has returned.
    Shared<Goal> goal;
    Shared<ChallengeLevelData> stage;
    Shared<SaveData_Event> ended;
    std::optional<Currencies::Receipt> pick;
    int before = 0;
    const struct {
        const char* name;
        std::function<Bought()> arrange;
    } cases[] = {
        {"a goal skipped",
         [&] {
             goal = Lists::Find(GoalManager::StarGoals(), [](const auto& star) { return !star->Complete(); });
             EXPECT_TRUE(goal);
             // Sets a known price, so the row does not depend on which unfinished goal was found.
             goal->SkipCostGems = 25;
             return Bought{.cost = 25,
                           .buy = [&] { return Purchases::BuySkippedGoal(goal); },
                           .goods = [&] { return goal->Complete() && goal->TimesDoneSoFar == goal->TimesToComplete; }};
         }},
        {"a step of the daily circle claimed again",
         [&] {
             // Completes the day's circle first, so that the purchase is a second claim: the goods
             // check wants the first step received twice.
             DailyGoalsManager::Instance()->FinishCompleteDaily({});
             return Bought{
                 .cost = UIHelper::GetDailyObjectivesRewards().at(0).m_gemsToAgain,
                 .buy = [] { return Purchases::BuyDailyStepAgain(0, {}); },
                 .goods =
                     [] { return DailyGoalsManager::Instance()->GetPermanentCircle().at(0).m_receivedTimes == 2; }};
         }},
        {"a challenge's reward doubled",
         [&] {
             stage = MakeShared<ChallengeLevelData>();
             stage->Reward = Def("Dragon_Grass_0");
             stage->RewardDupeCostGems = 30;
             before = SentHome();
             // Doubling is seen as two more objects in the bring-home record than before the
             // purchase, the reward and its copy.
             return Bought{.cost = 30,
                           .buy = [&] { return Purchases::BuyDoubleChallengeReward(*stage); },
                           .goods = [&] { return SentHome() == before + 2; }};
         }},
        {"a pick to take home",
         [&] {
             return Bought{.cost = 20,
                           .buy =
                               [&] {
                                   pick = Purchases::BuyBringHomePick(Def("Dragon_Grass_0"), CurrencyID::Premium, 20);
                                   return pick.has_value();
                               },
                           // The pick's goods are the menu's record; what the purchase gives back is its receipt.
                           .goods =
                               [&] {
                                   const int gems = Currencies::Premium();
                                   Currencies::Refund(*pick, "test");
                                   const bool whole = Currencies::Premium() == gems + 20;
                                   // Pays the refunded 20 again. The loop still compares the disk
                                   // with the charged balance after this check, so the balance
                                   // must not be left 20 too high.
                                   EXPECT_TRUE(Currencies::Pay({.cost = 20, .reason = "test"}));
                                   return whole;
                               }};
         }},
        {"a building upgraded",
         [&] {
             // The board is cleared first, so that the goods check can demand no building of the
             // old kind and exactly one of the new.
             Play("clear\n put Temple_1 7 24\n settle");
             const Ref<DrawnObject> building = DrawnObject::GetDefObject("Temple_1").at(0);
             return Bought{.cost = static_cast<int>(building->Strength()),
                           .buy = [building] { return Purchases::BuyBuildingUpgrade(building, Def("Temple_2")); },
                           .goods =
                               [] {
                                   return DrawnObject::GetDefObject("Temple_1").empty() &&
                                          Lists::Count(DrawnObject::GetDefObject("Temple_2")) == 1;
                               }};
         }},
        {"a copy in a glass case",
         [&] {
             // The switch is on just while the third Water_4 is dragged to the other two, so the
             // rows that follow play without it.
             ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = true;
             Play("clear\n put Water_4 7 24\n put Water_4 8 24\n put Water_4 6 22\n drag 6 22 6 24\n settle\n wait 1");
             ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = false;
             const Ref<DrawnObject> glassCase = DrawnObject::ProgressionDupeList.at(0);
             // The name is copied now because the purchase replaces the case, and the check
             // afterwards needs the old name to see that one case is left and that it is a
             // different one.
             const std::string caseName = glassCase->Definition->PrefabName;
             return Bought{.cost = Def("Water_5")->GetDupeCostGems(false),
                           .buy = [glassCase] { return Purchases::BuyDupeCase(glassCase, Def("Water_5")); },
                           .goods =
                               [caseName] {
                                   return DrawnObject::GetDefObject(caseName).empty() &&
                                          DrawnObject::ProgressionDupeList.size() == 1 &&
                                          DrawnObject::ProgressionDupeList[0]->Definition->PrefabName != caseName;
                               }};
         }},
        {"an egg from the book",
         [&] {
             Shared<ShopMenu_ItemDefinition> entry;
             for (const auto& row : Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::EggShop))
                 if (row->PrefabName() == "Dragon_Grass_0")
                     entry = row;
             EXPECT_TRUE(entry);
             before = Lists::Count(DrawnObject::GetDefObject("Dragon_Grass_0"));
             // Read once and used both as the expected charge and as the price handed to the
             // purchase, so the two cannot drift apart.
             const int cost = entry->GetCurrentCost();
             // Earlier rows may have raised the counter. From zero, a value of exactly 1 shows
             // that this purchase was reported, and reported once.
             s_purchasesSettled = 0;
             // The holiday party counts the settled purchase; the tasks counted the press already.
             return Bought{.currency = entry->CurrencyType,
                           .cost = cost,
                           .buy = [entry, cost] { return bool(TumlinsBookShop::BuyEgg(*entry, cost, {7, 24})); },
                           .goods =
                               [&] {
                                   return Lists::Count(DrawnObject::GetDefObject("Dragon_Grass_0")) == before + 1 &&
                                          s_purchasesSettled == 1;
                               }};
         }},
        {"an ended event's last item",
         [&] {
             ended = EndedEvent();
             const auto moon = ActivitySystem_Moon::Instance();
             // Cleared first, so that finding it set proves this purchase did it. The price is in
             // gems and the item is 15 coins, so the emblem balance should move by the goods
             // alone.
             moon->isBuyExtraReward = false;
             before = Currencies::Emblems();
             return Bought{
                 .cost = 240,
                 .buy = [&, moon] { return moon->BuyEndItem(ended, 3, false, 240).has_value(); },
                 .goods = [&, moon] { return moon->isBuyExtraReward && Currencies::Emblems() == before + 15; }};
         }},
        {"a spin of an ended event's double reward",
         [&] {
             ended = EndedEvent();
             const auto moon = ActivitySystem_Moon::Instance();
             return Bought{
                 .cost = ActivitySystem_Moon::EndDoubleSpinCost(0),
                 .buy =
                     [&, moon] {
                         return moon->BuyEndDoubleSpin(*ended, ActivitySystem_Moon::EndDoubleSpinCost(0), 0, 3, 10)
                             .has_value();
                     },
                 .goods =
                     [moon] {
                         // Three marks, as many as the 3 handed to the purchase; the price moved
                         // on from spin 0 to that of spin 1; and the spin's key present in the
                         // key-value store.
                         const auto& marks = moon->endDoublePanel_doublingVector;
                         return std::count(marks.begin(), marks.end(), true) == 3 &&
                                moon->endDoublePanel_purchaseCost == ActivitySystem_Moon::EndDoubleSpinCost(1) &&
                                CampKeys::HasKey(ActivitySystem_Moon::Key_EndDoubleSpin, CampKeys::From::KeyValueStore);
                     }};
         }},
        {"a trade order paid in coins",
         [&] {
             // The total is read again after each dragon, so none is added when the land already
             // has 60.
             while (DrawnObject::TotalDragonPower < 60)
                 Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
             const auto board = FarmPanelManager::Instance();
             // The order asks for 30 coins, which is why the row expects a charge of 30 in emblems
             // and not in gems.
             board->farmPanelData->slots[0].order = FarmEventBaseData{.Quest_ID = "Test",
                                                                      .Requested_Item_ID = "Coin",
                                                                      .Reward_ID = "Wood_2",
                                                                      .Reward_Amount = 1,
                                                                      .Requested_Amount = 30};
             return Bought{
                 .currency = CurrencyID::Emblems,
                 .cost = 30,
                 .buy = [board] { return Purchases::BuyTradeOrder(*board->farmPanelData->slots[0].order, 0); },
                 .goods = [board] { return board->farmPanelData->slots[0].isTraded; }};
         }},
        {"a trade slot opened",
         [&] {
             // Uses slot 1, as the row before has already traded in slot 0.
             const auto board = FarmPanelManager::Instance();
             return Bought{.cost = 40,
                           .buy = [] { return Purchases::BuyTradeSlot(1, 40); },
                           .goods = [board] { return board->farmPanelData->slots[1].isBought; }};
         }},
        {"a keyed fog lifted",
         [&] {
             // The search below looks at living cells only, so the fogs that open by a goal are
             // lifted and the land is healed before a keyhole is looked for.
             for (const Ref<Component_FogArea> area : Board::Instance()->m_fogMap->AllAreas())
                 if (area->m_fogGoal && !area->IsAnyPremiumType())
                     area->Unfog();
             Play("wait 10\n heal\n enter Level_1_4\n enter Level_Home");
             const Ref<Cell> keyhole = Lists::Find(Board::Instance()->LivingCells, [](const Ref<Cell>& cell) {
                 return cell->KeyObjectSilhoutte && cell->KeyedFogGroupId != FogGroupID::NONE;
             });
             EXPECT_TRUE(keyhole);
             // Keeps the group's id rather than the area, since the check asks the map for an area
             // that should no longer be there.
             const FogGroupID fog = keyhole->KeyedFogGroupId;
             return Bought{.cost = 50,
                           .buy = [key = keyhole->KeyObjectSilhoutte] { return Purchases::BuyCloudUnlock(key, 50); },
                           .goods = [fog] { return !Board::Instance()->m_fogMap->GetFogArea(fog); },
                           .seconds = 6};
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        const Bought bought = arrange();
        ASSERT_GT(bought.cost, 0);
        // Writes out everything the arrange step changed. Without this, a save still pending from
        // the preparation could be taken for the purchase's first write.
        ASSERT_TRUE(SaveSet::SaveNow());
        const int balance = Currencies::GetCurrencyAmount(bought.currency);
        const FirstWrite first(bought.currency);
        ASSERT_TRUE(bought.buy());
        // Checked before any frame is played, so the charge has to happen within the call itself.
        EXPECT_EQ(Currencies::GetCurrencyAmount(bought.currency), balance - bought.cost) << "the charge";
        Play(Concat("wait ", bought.seconds));
        EXPECT_TRUE(bought.goods()) << "the goods";
        // With a balance of 2000 and a price of 25, the first write must already hold 1975; 2000
        // here would mean that goods could be saved without their charge.
        EXPECT_EQ(first.balance, balance - bought.cost) << "the purchase's first write";
        EXPECT_EQ(OnDisk(bought.currency), balance - bought.cost) << "the save that holds the charge";
    }
    // The event outlives this test, so the handler would go on counting in later ones.
    Spend::OnSettled.Remove(&CountPurchaseSettled);
}

// A gem purchase and a store's order made in the frames in which an opened fog clears are each charged and delivered
// once, and every save of the set that they and the clearing write holds the land's counts as the land stands in it:
// the purchase's save finishes the clearing before it takes the land, and what the clearing counts after it goes with
// the next save.
TEST_F(Purchasing, APurchaseWhileTheFogClearsIsChargedOnceAndSavedWithTheLandsCounts) {
    const std::vector<Ref<Component_FogArea>> areas = Board::Instance()->m_fogMap->AllAreas();
    const auto fog = std::ranges::find_if(areas, [](const Ref<Component_FogArea>& area) {
        // More than three tiles, so that the clearing is still under way when the purchases are
        // made. Premium and keyed fogs are passed over, as they are not opened by a goal alone.
        return area->m_fogGoal && !area->IsAnyPremiumType() && !area->isKeyedFog && area->Fog.size() > 3;
    });
    ASSERT_NE(fog, areas.end());
    const FogGroupID group = (*fog)->m_fogGroup;
    const Shared<Goal> goal = Lists::Find(GoalManager::StarGoals(), [](const auto& star) { return !star->Complete(); });
    ASSERT_TRUE(goal);
    goal->SkipCostGems = 25;
    const int gems = Currencies::Premium();

    // Pairs what a write holds with what the board shows at that same moment; compared later, the
    // board would have moved on.
    struct Written {
        int fogSaved, fogOnBoard, healedSaved, healedOnBoard;
        bool clearing;
    };
    std::vector<Written> writes;
    Tracked watch;
    SaveSet::OnWriting.Add(&watch, [&](const SaveFiles& files) {
        const auto stats = files.Get(ZoSaveLoad::HOME_STATS).As<SaveData_HomeStats>();
        // A write without the land's record has nothing to compare and is not counted.
        if (!stats)
            return;
        int unhealed = 0, healed = 0, fogged = 0;
        Board::Instance()->SetLandHealthStats(unhealed, healed, fogged);
        writes.push_back(
            {stats->m_fogTilesLeft, fogged, stats->m_healedLand, healed, Component_FogArea::AnyClearing()});
    });
    Play("sdk payment buy");
    (*fog)->Unfog();
    Play("wait 0.3");
    // The case means nothing unless the fog is still clearing here, so it stops if the wait was
    // too long or the clearing too quick.
    ASSERT_TRUE(Component_FogArea::AnyClearing());
    ASSERT_TRUE(Purchases::BuySkippedGoal(goal));
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_1"));
    Play("wait 8");
    // Taken off before the checks, so that the list they walk is complete and no longer grows.
    SaveSet::OnWriting.RemoveAll(&watch);

    EXPECT_FALSE(Board::Instance()->m_fogMap->GetFogArea(group)) << "the fog did not clear";
    EXPECT_TRUE(goal->Complete());
    // Minus 25 for the goal, plus 40 for the store's pack: 2000 gems would become 2015. A pack
    // delivered twice would give 2055.
    EXPECT_EQ(Currencies::Premium(), gems - 25 + 40);
    EXPECT_EQ(OnDisk(CurrencyID::Premium), gems - 25 + 40);
    // Guards the loop below, which would pass without checking anything if no write had been seen.
    ASSERT_GE(writes.size(), 2u);
    for (size_t n = 0; n < writes.size(); ++n) {
        EXPECT_EQ(writes[n].fogSaved, writes[n].fogOnBoard) << "write " << n;
        EXPECT_EQ(writes[n].healedSaved, writes[n].healedOnBoard) << "write " << n;
        EXPECT_FALSE(writes[n].clearing) << "write " << n << " holds part of an opened fog";
    }
    // By now the clearing is over, so the last save must also hold what was counted after the
    // purchase's own save.
    const auto saved = ZoSaveLoad::Load<SaveData_HomeStats>(ZoSaveLoad::HOME_STATS);
    ASSERT_TRUE(saved);
    int unhealed = 0, healed = 0, fogged = 0;
    Board::Instance()->SetLandHealthStats(unhealed, healed, fogged);
    EXPECT_EQ(saved->m_fogTilesLeft, fogged);
    EXPECT_EQ(saved->m_healedLand, healed);
}

} // namespace
