#include "engine/animation/Tweens.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/economy/spend/Spend.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/versus/ActivityData_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ScoreEventCheats.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/DiskAtCall.h"
#include "support/GameFixture.h"

#include <sqlite3.h>

namespace {

int s_settled = 0;

void CountSettled(const Shared<MatchObjectDefinition>&, bool) {
    ++s_settled;
}

class Spending : public GameTest {
protected:
    Spending() { Play("skip-tutorial\n give gems 100\n wait 3"); }

    // The gems and the stone of the player record on disk, as a start after a kill now would find them.
    static std::pair<int, int> OnDisk() {
        EXPECT_TRUE(ZoSaveLoad::WaitForDisk());
        const auto record = ZoSaveLoad::Load<SaveData_PlayerData>(ZoSaveLoad::PLAYER);
        return record ? std::pair{record->m_premium, record->m_stone} : std::pair{-1, -1};
    }

    // The text of a file's row in the store's database once every write so far is there.
    static std::string RowOnDisk(const std::string& fileId) {
        EXPECT_TRUE(ZoSaveLoad::WaitForDisk());
        return RowOnDiskNow(fileId);
    }
};

// A spend's grant that saves at once, as features do with their own records, is held to the spend's end: no save on
// disk holds what was granted without its charge, and the save that holds both is written within the frame.
TEST_F(Spending, WhatASpendGrantsIsSavedWithItsChargeAndNeverWithoutIt) {
    const struct {
        const char* name;
        std::function<void()> save;
    } cases[] = {
        {"the whole set at once", [] { SaveSet::SaveNow(); }},
        {"the feature's own record", [] { ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject()); }},
        {"a save within the frame", [] { SaveSet::Request(0); }},
        {"no save", [] {}},
    };
    for (const auto& [name, save] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SaveSet::SaveNow());
        const std::pair<int, int> before = OnDisk();
        const bool made = Spend{
            .cost = 10, .reason = "test", .grant = [&save] {
                Currencies::Grant(CurrencyID::Stone, 5);
                save();
                return true;
            }}.Make();
        ASSERT_TRUE(made);
        const std::pair<int, int> paid{before.first - 10, before.second + 5};
        EXPECT_THAT(OnDisk(), testing::AnyOf(before, paid));
        Play("wait 0.05");
        EXPECT_EQ(OnDisk(), paid);
    }
}

// What a grant or a spend writes beside the set (the payment history that an order's delivery counts) reaches the
// disk only in the save that holds the grant's mark and its goods: ahead of it, a kill would leave the order counted
// and ungranted, and the next start would grant it and count it again.
TEST_F(Spending, WhatAGrantWritesBesideTheSetReachesTheDiskOnlyInTheGrantsSave) {
    int order = 0;
    const struct {
        const char* name;
        std::function<void(const std::function<bool()>&)> make;
    } cases[] = {
        {"a grant", [&](const auto& grant) { SaveSet::GrantOnce(Concat("test_order_", ++order), grant); }},
        {"a spend", [](const auto& grant) { Spend{.cost = 10, .reason = "test", .grant = grant}.Make(); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SaveSet::SaveNow());
        const std::string before = RowOnDisk(ZoSaveLoad::User_Action_Data);
        make([&] {
            Currencies::Grant(CurrencyID::Premium, 5);
            UserDayAction::OnPurchaseSuccess("test_pack", 1.99f);
            EXPECT_EQ(RowOnDisk(ZoSaveLoad::User_Action_Data), before) << "counted on disk before its grant";
            return true;
        });
        Play("wait 0.05");
        EXPECT_NE(RowOnDisk(ZoSaveLoad::User_Action_Data), before);
        EXPECT_EQ(OnDisk().first, Currencies::Premium());
        if (order > 0 && std::string_view(name) != "a spend")
            EXPECT_THAT(RowOnDisk(CampKeys::FILE), testing::HasSubstr(Concat("test_order_", order)));
    }
}

// An ad's reward and the ad's count in the day's history, a file beside the set, reach the disk in one save within the
// frame: the history written alone ahead of the reward left a kill between the two with the ad counted and its reward
// lost.
TEST_F(Spending, AnAdsRewardAndItsCountReachTheDiskInOneSave) {
    ASSERT_TRUE(SaveSet::SaveNow());
    const std::string before = RowOnDisk(ZoSaveLoad::User_Action_Data);
    const int gems = OnDisk().first;
    Play("sdk ad finish");
    bool paid = false;
    AdManager::PlayAd(ADTag::Energy, [&paid] {
        Currencies::Grant(CurrencyID::Premium, 5);
        SaveSet::Request();
        paid = true;
    });
    for (int frame = 0; frame < 300 && !paid; ++frame)
        Play("wait 0.02");
    ASSERT_TRUE(paid);
    EXPECT_NE(RowOnDisk(ZoSaveLoad::User_Action_Data), before) << "the ad is counted in the history";
    EXPECT_EQ(OnDisk().first, gems + 5) << "the history on disk counts the ad without its reward";
}

// What a purchase's caller does once the order is paid (the pack that it marks bought) is saved with the order's goods
// and its mark: after that save it stood unsaved, and a kill left the order delivered and the pack for sale again.
TEST_F(Spending, WhatAPurchasesCallerMarksOnSuccessIsSavedWithTheOrder) {
    Play("sdk payment buy");
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_1"),
                             [](const auto&) { CampKeys::SetBool("test_pack_bought", true); });
    std::string first;
    for (int frame = 0; frame < 300 && first.empty(); ++frame) {
        Play("wait 0.02");
        if (const std::string keys = RowOnDisk(CampKeys::FILE); keys.find("order_") != std::string::npos)
            first = keys;
    }
    ASSERT_FALSE(first.empty()) << "the order was never granted";
    EXPECT_THAT(first, testing::HasSubstr("test_pack_bought"));
}

namespace {

// A feature that counts a delivered order as the frame goes on, after the delivery's own call: as the effect that flies
// the goods ends (a tween, run after the frame's routines), the way a pass or a task counts what lands.
struct CountedAsTheFrameGoesOn : Tracked {
    static constexpr const char* kKey = "test_counted_later";
    CountedAsTheFrameGoesOn() {
        PurchaseDelivery::OnDelivering.Add(this, [](const std::string&) {
            Tweens::DelayedCall(0, [] {
                CampKeys::SetInt(kKey, CampKeys::GetInt(kKey) + 1);
                SaveSet::Request();
            });
        });
    }
    ~CountedAsTheFrameGoesOn() { PurchaseDelivery::OnDelivering.RemoveAll(this); }
    static int In(const SaveFiles& files) {
        const auto keys = files.Get(CampKeys::FILE).As<SaveData_CampKeys>();
        return keys ? Parse::Int(keys->Export().TryGetString(kKey).value_or("0")).value_or(-1) : -1;
    }
};

bool HoldsAnOrder(const SaveFiles& files) {
    const auto keys = files.Get(CampKeys::FILE).As<SaveData_CampKeys>();
    return keys && Text::Contains(keys->Export().WriteToJson(), "granted:order_");
}

} // namespace

// A store's order is one step: the first write that holds its mark holds its gems, the purchase counted and what a
// feature counts of it later in the frame, so that a kill after that write never finds the order delivered, and so
// consumed at the next start, with a count short for good.
TEST_F(Spending, TheFirstWriteThatHoldsAnOrderHoldsEveryCountItsGoodsRaise) {
    const CountedAsTheFrameGoesOn counter;
    Play("sdk payment buy");
    struct Counts {
        int gems;
        int purchases;
        int later;
    };
    const auto counts = [&](const SaveFiles& files) {
        const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
        const auto metrics = files.Get(ZoSaveLoad::METRICS).As<SaveData_InnerMetrics>();
        return Counts{player ? player->m_premium : -1, metrics ? metrics->NumPurchasesMade : -1,
                      CountedAsTheFrameGoesOn::In(files)};
    };
    const Counts before = counts(SaveSet::Peek());
    std::vector<Counts> marked;
    Tracked watch;
    SaveSet::OnWriting.Add(&watch, [&](const SaveFiles& files) {
        if (HoldsAnOrder(files))
            marked.push_back(counts(files));
    });
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_1"));
    Play("wait 3");
    SaveSet::OnWriting.RemoveAll(&watch);
    ASSERT_FALSE(marked.empty()) << "no write holds the order";
    EXPECT_EQ(marked.front().gems, before.gems + 40);
    EXPECT_EQ(marked.front().purchases, before.purchases + 1);
    EXPECT_EQ(marked.front().later, before.later + 1)
        << "the count made later in the frame is not in the order's write";
}

namespace {

// Runs a statement on a database of the data folder through a connection of its own, and gives the first column of
// its first row.
std::string Sql(const std::string& database, const std::string& statement) {
    sqlite3* connection = nullptr;
    sqlite3_open((Application::DataFolder() / database).string().c_str(), &connection);
    sqlite3_busy_timeout(connection, 5000);
    sqlite3_stmt* step = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, statement.c_str(), -1, &step, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    std::string first;
    if (sqlite3_step(step) == SQLITE_ROW && sqlite3_column_text(step, 0))
        first = reinterpret_cast<const char*>(sqlite3_column_text(step, 0));
    sqlite3_finalize(step);
    sqlite3_close(connection);
    return first;
}

// From here on the save store refuses every row, as a full disk does, until the game is started again.
void FillTheDisk() {
    Sql("md_db.db", "CREATE TRIGGER refuse BEFORE INSERT ON storage BEGIN SELECT RAISE(ABORT, 'disk full'); END");
}

struct KillAtAnOrder {
    const char* name;
    // Whether the disk fills as the order is delivered, before any write holds it, or once the first write that
    // holds it is on disk.
    bool afterItsFirstWrite;
    // Whether the store reports the order again as it is delivered, before the save that holds it.
    bool reportedAgain = false;
};

class OrderKilled : public Spending, public testing::WithParamInterface<KillAtAnOrder> {};

} // namespace

// The game is killed at an order's delivery: before any write holds it, or once the first write that holds it is on
// disk and no save after it is. The next start finds the order delivered once, its gems and what a feature counted of
// it later in its frame all there, and the order consumed.
TEST_P(OrderKilled, TheNextStartFindsItOnceWithEveryCount) {
    const KillAtAnOrder& kill = GetParam();
    std::optional<CountedAsTheFrameGoesOn> counter(std::in_place);
    Play("sdk payment buy\n wait 1");
    const int gems = Currencies::Premium();
    Tracked watch;
    bool filled = false;
    const auto fill = [&] {
        if (!std::exchange(filled, true))
            FillTheDisk();
    };
    bool held = false;
    std::string answer;
    ZentaSdkListener::OnPaymentSuccessWithPurchase.Add(&watch, [&](const std::string& data) { answer = data; });
    if (kill.afterItsFirstWrite)
        SaveSet::OnWriting.Add(&watch, [&](const SaveFiles& files) {
            if (held) {
                ASSERT_TRUE(ZoSaveLoad::WaitForDisk());
                fill();
            }
            held |= HoldsAnOrder(files);
        });
    else
        PurchaseDelivery::OnDelivering.Add(&watch, [&](const std::string&) {
            fill();
            if (kill.reportedAgain)
                ZentaSdkListener::OnPaymentSuccessWithPurchase.Raise(answer);
        });
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_1"));
    Play("wait 3\n expect-error \"disk full\"");
    ASSERT_TRUE(filled);
    ASSERT_EQ(Currencies::Premium(), gems + 40);
    ASSERT_TRUE(!kill.reportedAgain || !answer.empty()) << "the store gave no answer to report again";
    SaveSet::OnWriting.RemoveAll(&watch);
    ZentaSdkListener::OnPaymentSuccessWithPurchase.RemoveAll(&watch);
    PurchaseDelivery::OnDelivering.RemoveAll(&watch);
    counter.reset();
    Engine::EndWorld();

    // The folder as the kill left it on disk, started again.
    LaunchOptions options;
    options.dataFolder =
        Application::DataFolder().parent_path() / (Application::DataFolder().filename().string() + "_again");
    std::filesystem::copy(Application::DataFolder(), options.dataFolder, std::filesystem::copy_options::recursive);
    options.Apply();
    Sql("md_db.db", "DROP TRIGGER refuse");
    const CountedAsTheFrameGoesOn again;
    Session restarted(options, 1, std::nullopt);
    restarted.Settle();
    Script script(restarted, 1);
    script.Run("wait 5");
    EXPECT_EQ(Currencies::Premium(), gems + 40);
    EXPECT_EQ(CampKeys::GetInt(CountedAsTheFrameGoesOn::kKey), 1) << "the count made later in the frame is lost";
    EXPECT_EQ(Sql("device.db", "SELECT count(*) FROM orders"), "0") << "the order is still open at the store";
    EXPECT_THAT(restarted.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kills, OrderKilled,
                         testing::Values(KillAtAnOrder{"AsItIsDelivered", false},
                                         KillAtAnOrder{"AfterItsFirstWrite", true},
                                         KillAtAnOrder{"AsTheStoreReportsItAgain", false, true}),
                         [](const auto& info) { return info.param.name; });

// The store's word that a payment went through, by its product and payload alone, delivers nothing by itself: what
// the player bought is delivered by the order under its token, once, whatever the store repeats.
TEST_F(Spending, AStoresPaymentCallbackDeliversOnlyTheOrderAndOnlyOnce) {
    Play("sdk payment buy");
    const int gems = Currencies::Premium();
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_1"));
    Play("wait 3");
    ASSERT_EQ(Currencies::Premium(), gems + 40);
    for (int again = 0; again < 2; ++again) {
        ZentaSdkListener::OnPaymentEvent.Raise(PaymentResult::Success, 11);
        ZentaSdkListener::OnPaymentWithPayloadEvent.Raise(PaymentResult::Success, 11, "gems_1&11&1.99&0&");
        Play("wait 2");
    }
    EXPECT_EQ(Currencies::Premium(), gems + 40);
}

// A step of a spend or a grant that reads a file which an earlier step wrote finds what was written, though the
// write waits for the end (of the spend, or of the grant's frame): two rewards sent home by one purchase both
// arrive, and the save that holds the grant holds them.
TEST_F(Spending, AStepFindsWhatAnEarlierStepOfTheSameSpendWrote) {
    const auto sentHome = [] {
        const auto record = ZoSaveLoad::LoadBringHomeData();
        return record ? Lists::Count(record->m_drawnObjectsData) : 0;
    };
    const auto sendTwo = [] {
        SaveLoad::AddItemToSavedBringHomeRewards("Dragon_Grass_0");
        SaveLoad::AddItemToSavedBringHomeRewards("Dragon_Grass_0");
        return true;
    };
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        // First, so that what it kept for the save of its frame, once written, stands in for the file no more.
        {"a grant", [&] { SaveSet::GrantOnce("test_two_rewards", sendTwo); }},
        {"a spend", [&] { Spend{.cost = 10, .reason = "test", .grant = sendTwo}.Make(); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const int before = sentHome();
        make();
        EXPECT_EQ(sentHome(), before + 2);
        Play("wait 0.05");
        EXPECT_EQ(sentHome(), before + 2);
    }
}

// A spend that cannot be paid, or whose grant gives nothing, leaves the balance, the marks and the counts as they were.
TEST_F(Spending, ASpendThatCannotBePaidOrGrantsNothingChargesNothing) {
    s_settled = 0;
    Spend::OnSettled.Add(&CountSettled);
    const struct {
        const char* name;
        int cost;
        bool grants;
        bool grantRuns;
    } cases[] = {
        {"a cost above the balance", 100000, true, false},
        {"a grant that gives nothing", 10, false, true},
    };
    for (const auto& [name, cost, grants, grantRuns] : cases) {
        SCOPED_TRACE(name);
        const int gems = Currencies::Premium();
        bool ran = false;
        const bool made = Spend{
            .cost = cost,
            .reason = "test",
            .limitCounted = "Dragon_Crimson_1_Root",
            .counts = Spend::kShoppingGoal | Spend::kSettled,
            .grant = [&, grants] {
                ran = true;
                return grants;
            }}.Make();
        EXPECT_FALSE(made);
        EXPECT_EQ(ran, grantRuns);
        EXPECT_EQ(Currencies::Premium(), gems);
        EXPECT_EQ(s_settled, 0);
    }
    Spend::OnSettled.Remove(&CountSettled);
}

// A grant that fails halfway holds no later save: what it did before the failure is saved as any change is, the
// writes of the set are no longer held, and a spend whose grant failed charges nothing.
TEST_F(Spending, AGrantThatFailsHoldsNoLaterSave) {
    const auto failing = []() -> bool {
        Currencies::Grant(CurrencyID::Stone, 5);
        SaveSet::SaveNow();
        throw Error("no room");
    };
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a spend", [&] { Spend{.cost = 10, .reason = "test", .grant = failing}.Make(); }},
        {"a grant", [&] { SaveSet::GrantOnce("test_failing", failing); }},
        {"a grant within a spend",
         [&] {
             Spend{.cost = 10, .reason = "test", .grant = [&] { return SaveSet::GrantOnce("test_within", failing); }}
                 .Make();
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const int gems = Currencies::Premium();
        EXPECT_THROW(make(), Error);
        EXPECT_FALSE(SaveSet::IsGranting());
        EXPECT_EQ(Currencies::Premium(), gems);
        Currencies::Grant(CurrencyID::Stone, 1);
        ASSERT_TRUE(SaveSet::SaveNow());
        EXPECT_EQ(OnDisk(), std::pair(gems, Currencies::Stone()));
    }
}

// A spend given back (a bring-home pick put back, a level's entry returned) leaves every count where it stood before
// the spend: what its charge counted, also a count that stopped at its target and so took in less than the charge, and
// what its shopping counted.
TEST_F(Spending, ARefundTakesBackWhatItsChargeCountedAndNoMore) {
    Play("give emblems 500\n give gems 500");
    Shared<DailyGoalDefinition> flowers;
    ASSERT_TRUE(DailyGoalDefinition::TryGetDefinition("Daily_Flowers", flowers));
    const auto goalOf = [&](GameActionTypeID action, int count, int done) {
        const auto definition = MakeShared<DailyGoalDefinition>(*flowers);
        definition->ObjectiveType = action;
        definition->Count = count;
        const auto goal = MakeShared<DailyGoals>(definition);
        goal->TimesDoneSoFar = done;
        DailyGoalsManager::Instance()->TodayGoals = {goal};
    };
    const auto goalDone = [] { return DailyGoalsManager::Instance()->TodayGoals[0]->TimesDoneSoFar; };
    const auto party = [this](const char* goal, int count) {
        return [=, this] {
            Play(Concat(R"(sdk remote event_holidayparty {"A":{"goals_random_count":0,"goals_definite":[)",
                        R"({"GoalID":")", goal, R"(","Objective_Type":")", goal, R"(","Count":")", count,
                        R"(","Reward":"Xmas_Score,10"}],"exchange_store":[]}})", "\n wait 0.1"));
            const auto at = [](double days) {
                return TimeSystem::ServerDateTimeOffsetNow().AddDays(days).ToString("o");
            };
            Play(Concat(R"(sdk remote holidayparty_config {"events":[{"event_id":"A","open_version":"1.0.0",)",
                        R"("dates":[{"startDate":")", at(-1), R"(","endDate":")", at(1), R"(","cycle":0}]}]})",
                        "\n wait 0.1"));
            ChristmasPartyActivity::Instance()->event_id.clear();
            ChristmasPartyActivity::Instance()->InitSystem();
            ASSERT_TRUE(ChristmasPartyActivity::Instance()->IsOpen());
            // What the party counted before stays.
            const bool coins = std::string_view(goal) == "CoinSpend";
            ASSERT_TRUE(Currencies::Pay(
                {.currency = coins ? CurrencyID::Emblems : CurrencyID::Premium, .cost = 5, .reason = "test"}));
        };
    };
    const auto partyDone = [](const char* goal) {
        return [=] { return ChristmasPartyActivity::Instance()->Progress(goal); };
    };
    // The treasure hunt in its run, at 20 of a task's 1000 points, whose mission is the one given.
    const auto hunt = [](const char* mission) {
        return [=] {
            ActivitySystem_FindTreasure& event = *ActivitySystem_FindTreasure::Instance();
            event.InitSystem = event.InitOpenDateSuccess = event.InOpenData = true;
            event.InitEventConfigSuccess = event.InitRemoteConfigSuccess = event.IsActivityStart = true;
            // The hunt keeps closed on a player's first day.
            InnerMetrics::Debug_SetFirstSession(TimeStamp(TimeSystem::ServerUtcNow() - TimeSpan::FromDays(3)));
            event.activityState = ActivityState::InProgress;
            event.FindTreasureActivityData = ActivityData_FindTreasure::Parse(
                Concat(R"({"active":"true","tasks":[{"points":1000,"progressPoint":10,"target":"ANY","mission":")",
                       mission, R"("}]})"),
                [] { return "Leo"; });
            event.FindTreasureActivityData->ApplyCurrentTask(20);
            ScoreEventCheats::SetPoints(event, 20);
        };
    };
    const auto huntPoints = [] { return ActivitySystem_FindTreasure::Instance()->Points(); };
    const struct {
        const char* name;
        CurrencyID currency;
        int cost;
        std::function<void()> open;
        std::function<int()> count;
        int counted;
        // A purchase of the shop, which counts its shopping beside its charge; else a plain charge.
        bool shopping = false;
    } cases[] = {
        {"a daily goal", CurrencyID::Emblems, 40, [&] { goalOf(GameActionTypeID::CoinSpend, 100, 30); }, goalDone, 70},
        {"a daily goal that the charge completes", CurrencyID::Emblems, 40,
         [&] { goalOf(GameActionTypeID::CoinSpend, 50, 30); }, goalDone, 50},
        {"a daily goal of gems", CurrencyID::Premium, 25, [&] { goalOf(GameActionTypeID::CurrencySpend, 100, 10); },
         goalDone, 35},
        {"the gems spent", CurrencyID::Premium, 25, [] {}, [] { return InnerMetrics::GemsSpent(); }, -1},
        {"the holiday party's coins", CurrencyID::Emblems, 40, party("CoinSpend", 100), partyDone("CoinSpend"), 45},
        {"the holiday party's gems", CurrencyID::Premium, 25, party("CurrencySpend", 100), partyDone("CurrencySpend"),
         30},
        {"the daily goals' shopping", CurrencyID::Emblems, 40,
         [&] {
             // The day's goals count a purchase of the shop once the camp is strong enough for them.
             LevelDataManager::Find("Level_1_1")->TimesWon = 1;
             while (DrawnObject::TotalDragonPower < 15)
                 Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
             Play("skip-tutorial\n wait 2");
             ASSERT_TRUE(DailyGoalsManager::IsOpen());
             goalOf(GameActionTypeID::ShopShopping, 5, 1);
         },
         goalDone, 2, true},
        {"the holiday party's shopping", CurrencyID::Emblems, 40, party("ShopShopping", 100), partyDone("ShopShopping"),
         1, true},
        {"the treasure hunt's coins", CurrencyID::Emblems, 40, hunt("CoinSpend"), huntPoints, 60},
        {"the treasure hunt's shopping", CurrencyID::Emblems, 40, hunt("ShopShopping"), huntPoints, 21, true},
    };
    const auto egg = MatchObjectDefinition::GetDefinition("Egg_Chest_1");
    ASSERT_TRUE(egg);
    for (const auto& [name, currency, cost, open, count, counted, shopping] : cases) {
        SCOPED_TRACE(name);
        open();
        const int before = count();
        const int balance = Currencies::GetCurrencyAmount(currency);
        const Currencies::Receipt paid =
            shopping ? Spend{.currency = currency,
                             .cost = cost,
                             .reason = "test",
                             .object = egg,
                             .counts = Spend::kShoppingGoal | Spend::kSettled | Spend::kShoppingTasks}
                           .Make()
                           .charge
                     : Currencies::Pay({.currency = currency, .cost = cost, .reason = "test"})
                           .value_or(Currencies::Receipt());
        ASSERT_EQ(paid.Moved(), -cost);
        EXPECT_EQ(count(), counted < 0 ? before + cost : counted) << "the spend counts";
        Currencies::Refund(paid, "test");
        EXPECT_EQ(count(), before);
        EXPECT_EQ(Currencies::GetCurrencyAmount(currency), balance);
    }
}

// A charge made while a spend's shopping is counted (a listener of the settled spend that pays a price of its own)
// keeps its counts in its own receipt: the refund of the spend leaves them, and each refund takes back its own alone.
TEST_F(Spending, ARefundLeavesWhatAChargeInsideItsCountsCounted) {
    const int gems = Currencies::Premium();
    std::optional<Currencies::Receipt> inner;
    Tracked listening;
    Spend::OnSettled.Add(&listening, [&](const Shared<MatchObjectDefinition>&, bool) {
        inner = Currencies::Pay({.currency = CurrencyID::Premium, .cost = 7, .reason = "test"});
    });
    const int before = InnerMetrics::GemsSpent();
    const Currencies::Receipt outer = Spend{.currency = CurrencyID::Premium,
                                            .cost = 30,
                                            .reason = "test",
                                            .object = MakeShared<MatchObjectDefinition>(),
                                            .counts = Spend::kSettled}
                                          .Make()
                                          .charge;
    ASSERT_TRUE(inner);
    EXPECT_EQ(InnerMetrics::GemsSpent(), before + 37);
    Currencies::Refund(outer, "test");
    EXPECT_EQ(InnerMetrics::GemsSpent(), before + 7);
    Currencies::Refund(*inner, "test");
    EXPECT_EQ(InnerMetrics::GemsSpent(), before);
    EXPECT_EQ(Currencies::Premium(), gems);
}

} // namespace
