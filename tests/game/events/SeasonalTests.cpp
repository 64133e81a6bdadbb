#include "game/core/data/GiftReward.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/events/seasonal/panels/UIPanel_ChristmasParty.h"
#include "game/events/seasonal/panels/UIPanel_ComeBack.h"
#include "game/events/seasonal/panels/UIPanel_Returned.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/board/Board.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"
#include "support/ClockFixture.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

namespace {

using Island = SeasonIslandSystem;

} // namespace

TEST(SeasonIsland, TheSeasonFollowsTheMonth) {
    using enum SeasonIsland_Season;
    const std::pair<int, SeasonIsland_Season> kMonths[] = {{1, Season_D}, {2, Season_D},  {3, Season_A},
                                                           {5, Season_A}, {6, Season_B},  {8, Season_B},
                                                           {9, Season_C}, {11, Season_C}, {12, Season_D}};
    for (const auto& [month, season] : kMonths)
        EXPECT_EQ(Island::SeasonOfMonth(month), season) << month;
}

TEST(SeasonIsland, CellsAreKeptAsPairsAndABrokenEntryIsLeftOut) {
    EXPECT_EQ(Island::CellsText({{-4, 0}, {2, -3}}), "-4,0;2,-3");
    EXPECT_EQ(Island::CellsText({}), "");
    const std::vector<IntVector2> read = Island::ParseCells("-4,0;x,1;7;;3,-2");
    EXPECT_EQ(read, (std::vector<IntVector2>{{-4, 0}, {3, -2}}));
    EXPECT_TRUE(Island::ParseCells("").empty());
}

namespace {

// The come-back gift's cycle as the HUD asks about it, day by day on the device clock.
class ComeBack : public OnTheClock<SaveTest, DateTimeOffset> {
protected:
    using Panel = UIPanel_ComeBack;

    ComeBack() : OnTheClock(DateTimeOffset::Parse("2026-12-29T10:00:00Z")) {
        OpenStore();
        Remote("retention_offer", R"({"1":"Energy_1,2","2":"Energy_2,1;broken;Wood_2,x","7":"Energy_3,1"})");
    }

    void Remote(const std::string& key, const std::string& value) {
        sdk->Steer({"remote", key, value});
        Engine::Step();
    }

    // What the panel's claim button books.
    void Claim() {
        ++Panel::collectedProgress;
        Panel::lastCollectedDateTime = now.UtcDateTime();
        Panel::SaveData();
    }

    std::string Offered() {
        Panel::RefreshData();
        if (!Panel::comeBackRewardItemList)
            return "none";
        return Text::Join(";", Lists::Select(*Panel::comeBackRewardItemList, [](const GiftReward& reward) {
                              return Concat(reward.name, ",", reward.num);
                          }));
    }
};

} // namespace

TEST_F(ComeBack, OnlyAnEligiblePlayerStartsACycleWhichThenRunsToItsEnd) {
    EXPECT_FALSE(Panel::CanShowToday());
    EXPECT_FALSE(CampKeys::HasKey(Panel::Key_CurrentDay));

    Remote("display_retention_offer", "2");
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Panel::collectedProgress, 0);
    EXPECT_EQ(Offered(), "Energy_1,2");
    Claim();
    // The day just claimed is still offered, and the flag no longer matters.
    Remote("display_retention_offer", "0");
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Offered(), "Energy_1,2");

    // A pair that is not a name and a count is left out; a count that does not read is 0.
    now = now.AddDays(3);
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Offered(), "Energy_2,1;Wood_2,0");
    // A day without a list offers nothing.
    Claim();
    now = now.AddDays(1);
    EXPECT_EQ(Offered(), "");
}

TEST_F(ComeBack, AFinishedCycleShowsOnItsLastDayAndStartsAgainOnlyWhenEligible) {
    Panel::collectedProgress = 6;
    Panel::lastCollectedDateTime = now.UtcDateTime().AddDays(-1);
    Panel::SaveData();
    EXPECT_EQ(Offered(), "Energy_3,1");
    Claim();
    EXPECT_TRUE(Panel::CanShowToday());

    now = now.AddDays(1);
    EXPECT_FALSE(Panel::CanShowToday());
    Remote("display_retention_offer", "2");
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Offered(), "Energy_1,2");

    Remote("retention_offer", "");
    Remote("display_retention_offer", "2");
    EXPECT_FALSE(Panel::CanShowToday()) << "no reward table, no gift";
}

namespace {

// The holiday party in a running game, configured through the remote values; dates are days from the server's now.
class HolidayParty : public GameTest {
protected:
    using Party = ChristmasPartyActivity;

    HolidayParty() {
        Play("skip-tutorial");
        Play(Concat("sdk remote event_holidayparty ", Goals("A"), "\n wait 0.1"));
    }

    // Two goals a day and a store of two entries, under the ids A and B.
    static std::string Goals(const std::string&) {
        const std::string entry =
            R"({"goals_random_count":0,"goals_definite":[)"
            R"({"GoalID":"Free","Objective_Type":"CompleteLevel","Count":"0","Reward":"Xmas_Score,25"},)"
            R"({"GoalID":"Sell","Objective_Type":"SellAnyItem","Count":"2","Reward":"Xmas_Score,10"}],)"
            R"("exchange_store":[{"Item":"Stone_2_Root,1","Score_Count":"20","Limit":"1"},)"
            R"({"Item":"Energy_1,1","Score_Count":"10","Limit":"0"}]})";
        return Concat(R"({"A":)", entry, R"(,"B":)", entry, "}");
    }

    static std::string At(double days) { return TimeSystem::ServerDateTimeOffsetNow().AddDays(days).ToString("o"); }

    // One "events" entry; a cycle below 0 leaves out the dates.
    static std::string Entry(const std::string& id, double start, double end, int cycle,
                             const std::string& version = "1.0.0") {
        const std::string dates = cycle < 0 ? ""
                                            : Concat(R"(,"dates":[{"startDate":")", At(start), R"(","endDate":")",
                                                     At(end), R"(","cycle":)", cycle, "}]");
        return Concat(R"({"event_id":")", id, R"(","open_version":")", version, "\"", dates, "}");
    }

    // The event that the entries choose at a fresh initialization.
    std::string Chosen(const std::string& entries) {
        Play(Concat(R"(sdk remote holidayparty_config {"events":[)", entries, "]}\n wait 0.1"));
        Party::Instance()->event_id.clear();
        Party::Instance()->InitSystem();
        return Party::Instance()->IsOpen() ? Party::Instance()->event_id : "closed";
    }
};

} // namespace

TEST_F(HolidayParty, TheFirstCurrentWindowWinsAndAnEndedWindowWithoutACycleIsPassedOver) {
    const std::string current = Entry("B", -1, 1, 0);
    const std::pair<std::string, std::string> kCases[] = {
        {current, "B"},
        // Ended once and for all: passed over instead of waited on.
        {Entry("A", -10, -5, 0) + "," + current, "B"},
        // Started a week ago and two hours before: the repeat of the window is current.
        {Entry("A", -7.1, -4, 7), "A"},
        // Between two repeats (the next from day 3 to day 6): the scan goes on.
        {Entry("A", -4, -1, 7) + "," + current, "B"},
        {Entry("A", 0.5, 2, 0) + "," + current, "B"},
        {Entry("A", -1, 1, 0, "99.0.0") + "," + current, "B"},
        {Entry("A", -1, 1, 0) + "," + current, "A"},
        // An entry without dates, or with a negative cycle, ends the scan.
        {Entry("A", 0, 0, -1) + "," + current, "closed"},
        {Entry("A", -10, -5, -2) + "," + current, "closed"},
    };
    for (const auto& [entries, chosen] : kCases)
        EXPECT_EQ(Chosen(entries), chosen) << entries;
}

// The cycle's end was looked at only when the game initialized: a party that ended while the game ran kept its HUD
// button at "0s" and went on paying its goals and its store until the next start.
TEST_F(HolidayParty, APartyThatEndsWhileTheGameRunsLeavesTheHudClosesItsPanelAndPaysNoMore) {
    LevelDataManager::Find("Level_1_2")->TimesWon = 1;
    ASSERT_EQ(Chosen(Entry("A", -1, 20.0 / 86400, 0)), "A");
    const auto shown = [] {
        for (const Ref<Oxa::UI::UIBase> panel : UIManager::Instance()->Stack())
            if (panel && panel->UIPanelData && panel->UIPanelData->UIPrefabName == "Kivo/UIPanel_ChristmasParty")
                return true;
        return false;
    };
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_ChristmasParty", UIShowLayer::Popup);
    Play("wait 2");
    const Ref<SceneObject> button = CommonUISystem::MainPanel()->ChristmasPartyContainer;
    ASSERT_TRUE(button->IsActiveSelf());
    ASSERT_TRUE(shown());
    Party& party = *Party::Instance();
    ASSERT_TRUE(party.TryClaimReward("Free"));
    ASSERT_EQ(party.Score(), 25);

    Play("wait 25\n settle");
    EXPECT_FALSE(party.IsOpen());
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_FALSE(shown());
    EXPECT_FALSE(party.CanShowTip());
    EXPECT_FALSE(party.BuyStoreItem("Stone_2_Root,1")) << "the store spends no points after the end";
    EXPECT_EQ(party.Score(), 25);
}

// An entry of the exchange store is one purchase of the party's rules, which gives the item as it takes the points.
TEST_F(HolidayParty, AStoreEntryBoughtGivesItsItemAsItTakesThePoints) {
    ASSERT_EQ(Chosen(Entry("A", -1, 1, 0)), "A");
    Party& party = *Party::Instance();
    ASSERT_TRUE(party.TryClaimReward("Free"));
    const auto stones = [] {
        int count = 0;
        // On the board, or held by the orb that brings it.
        for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects()) {
            if (!object || object->Dead() || object->IsIcon)
                continue;
            count += object->GetPrefabName() == "Stone_2_Root";
            if (object->HasCustomLoot())
                for (const auto& held : object->CustomLootBundle()->Definitions())
                    count += held->PrefabName == "Stone_2_Root";
        }
        return count;
    };
    const int before = stones();
    EXPECT_TRUE(party.BuyStoreItem("Stone_2_Root,1"));
    EXPECT_EQ(party.Score(), 5);
    Play("settle");
    EXPECT_EQ(stones(), before + 1);
}

TEST_F(HolidayParty, ClaimsPayOnceProgressRunsOnAndTheStoreKeepsItsLimitsForTheCycle) {
    ASSERT_EQ(Chosen(Entry("A", -1, 1, 0)), "A");
    Party& party = *Party::Instance();
    EXPECT_TRUE(party.CanShowTip()) << "a goal of count 0 is claimable at once";
    EXPECT_FALSE(party.TryClaimReward("Sell"));
    EXPECT_FALSE(party.TryClaimReward("Unknown"));
    EXPECT_TRUE(party.TryClaimReward("Free"));
    EXPECT_TRUE(party.TryClaimReward("Free"));
    EXPECT_EQ(party.Score(), 25);

    for (int sale = 0; sale < 3; ++sale)
        party.RegistAction(GameActionTypeID::SellAnyItem);
    party.RegistAction(GameActionTypeID::ShopShopping);
    EXPECT_EQ(party.Progress("Sell"), 3);
    EXPECT_TRUE(party.TryClaimReward("Sell"));
    party.RegistAction(GameActionTypeID::SellAnyItem);
    EXPECT_EQ(party.Progress("Sell"), 4);
    EXPECT_EQ(party.Score(), 35);

    EXPECT_TRUE(party.BuyStoreItem("Stone_2_Root,1"));
    EXPECT_FALSE(party.BuyStoreItem("Stone_2_Root,1")) << "limit 1";
    // An entry never bought passes the limit test whatever its limit; once bought, its limit 0 holds.
    EXPECT_TRUE(party.BuyStoreItem("Energy_1,1"));
    EXPECT_FALSE(party.BuyStoreItem("Energy_1,1"));
    EXPECT_FALSE(party.BuyStoreItem("Wood_1,1"));
    EXPECT_EQ(party.Score(), 5);

    // The same window at the next start keeps everything; a changed end starts a new cycle.
    party.InitSystem();
    EXPECT_EQ(party.Score(), 5);
    EXPECT_EQ(party.Purchases("Stone_2_Root,1"), 1);
    EXPECT_TRUE(party.IsClaimed("Free"));
    ASSERT_EQ(Chosen(Entry("A", -1, 2, 0)), "A");
    EXPECT_EQ(party.Score(), 0);
    EXPECT_EQ(party.Purchases("Stone_2_Root,1"), 0);
    EXPECT_FALSE(party.IsClaimed("Free"));
}

TEST_F(HolidayParty, ACampBuiltAgainMakesNothingNewAndWhatThePlayerMakesCounts) {
    // A goal of making anything at all: no object or category asked for.
    Play(R"(sdk remote event_holidayparty {"A":{"goals_random_count":0,"goals_definite":[)"
         R"({"GoalID":"Make","Objective_Type":"Create","Count":"10","Reward":"Xmas_Score,10"}],)"
         R"("exchange_store":[{"Item":"Energy_1,1","Score_Count":"10","Limit":"1"}]}})"
         "\n wait 0.1");
    ASSERT_EQ(Chosen(Entry("A", -1, 1, 0)), "A");
    Party& party = *Party::Instance();
    // Entering the camp again lays its fog, titles and chest plinth anew, some 640 objects, and brings back the saved
    // ones; what its first seconds of play make (a tree's seed) may count.
    Play("enter Level_1_1\n wait 3\n enter Level_Home\n wait 3");
    const int entered = party.Progress("Make");
    EXPECT_LE(entered, 2);
    Play("fill Dreamflower_1 2");
    EXPECT_EQ(party.Progress("Make"), entered + 2);
}

TEST_F(HolidayParty, SpendingCountsWhatEachCurrencyCharges) {
    Play(R"(sdk remote event_holidayparty {"A":{"goals_random_count":0,"goals_definite":[)"
         R"({"GoalID":"Gems","Objective_Type":"CurrencySpend","Count":"400","Reward":"Xmas_Score,20"},)"
         R"({"GoalID":"Emblems","Objective_Type":"CoinSpend","Count":"50","Reward":"Xmas_Score,10"}],)"
         R"("exchange_store":[{"Item":"Energy_1,1","Score_Count":"10","Limit":"1"}]}})"
         "\n wait 0.1\n give gems 500\n give emblems 60");
    ASSERT_EQ(Chosen(Entry("A", -1, 1, 0)), "A");
    Party& party = *Party::Instance();
    for (const auto& [currency, cost] :
         {std::pair{CurrencyID::Premium, 150}, {CurrencyID::Premium, 250}, {CurrencyID::Emblems, 40}})
        ASSERT_TRUE((Spend{.currency = currency, .cost = cost, .reason = "test"}.Make()));
    EXPECT_EQ(party.Progress("Gems"), 400);
    EXPECT_EQ(party.Progress("Emblems"), 40);
    EXPECT_TRUE(party.TryClaimReward("Gems"));
    EXPECT_FALSE(party.TryClaimReward("Emblems"));
}

// A merge counts once, however many pieces it takes, and the driver's emptied camp counts like any other.
TEST_F(HolidayParty, EachMergeCountsOnceAlsoInAClearedCamp) {
    Play(
        R"(sdk remote event_holidayparty {"A":{"goals_random_count":0,"goals_definite":[)"
        R"({"GoalID":"Merge","Objective_Type":"Match","Target_Category":"ANY","Count":"20","Reward":"Xmas_Score,10"}],)"
        R"("exchange_store":[{"Item":"Energy_1,1","Score_Count":"10","Limit":"1"}]}})"
        "\n wait 0.1");
    ASSERT_EQ(Chosen(Entry("A", -1, 1, 0)), "A");
    Party& party = *Party::Instance();
    Play("clear\n wait 1\n fill PlainGrass 3\n merge-all PlainGrass 3\n wait 2");
    const int first = party.Progress("Merge");
    EXPECT_EQ(first, 1);
    Play("clear\n wait 1\n fill PlainGrass 5\n merge-all PlainGrass 3\n wait 2");
    EXPECT_EQ(party.Progress("Merge"), first + 1) << "five pieces in one merge";
}

// A merge's point flies from the merge to the HUD's party button as a picture: it takes no cell, counts as nothing in
// the camp, and goes once it arrives.
TEST_F(HolidayParty, AMergesPointFliesToTheButtonAsAPictureOnly) {
    Play(
        R"(sdk remote event_holidayparty {"A":{"OutputProbability":1,"goals_random_count":0,"goals_definite":[)"
        R"({"GoalID":"Merge","Objective_Type":"Match","Target_Category":"ANY","Count":"20","Reward":"Xmas_Score,10"}],)"
        R"("exchange_store":[{"Item":"Energy_1,1","Score_Count":"10","Limit":"1"}]}})"
        "\n wait 0.1");
    ASSERT_EQ(Chosen(Entry("A", -1, 1, 0)), "A");
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&warnings](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Warning)
            warnings.push_back(message);
    });
    // The party's button shows once the second level is won.
    LevelDataManager::Find("Level_1_2")->TimesWon = 1;
    Play("clear\n wait 2\n fill PlainGrass 3");
    const std::string point = Party::Instance()->ScoreItemName();
    const int score = Party::Instance()->Score();
    const size_t freeCells = Board::Instance()->EmptyLivingCells.size();
    Play("merge-all PlainGrass 3");
    ASSERT_EQ(Party::Instance()->Score(), score + 1) << Party::Instance()->Progress("Merge");

    std::vector<Ref<DrawnObject>> flying;
    for (const Ref<DrawnObject> object : Scenes::FindComponents<DrawnObject>())
        if (object->GetPrefabName() == point)
            flying.push_back(object);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(flying[0]->IsIcon);
    EXPECT_TRUE(DrawnObject::GetDefObject(point).empty());
    EXPECT_EQ(Board::Instance()->EmptyLivingCells.size(), freeCells + 2) << "the three grasses became one";

    Play("wait 10\n settle");
    EXPECT_FALSE(flying[0]);
    EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("DestroyDrawnObject"))));
    Log::RemoveSink(sink);
}

TEST_F(HolidayParty, EachLookShowsItsRowsInItsOwnViews) {
    // The look, its views and the sprite of a goal row's points (none: the point item's icon).
    const std::tuple<std::string, std::string, std::string> kLooks[] = {
        {Party::ChristmasId, "Goals", ""},
        {Party::ChineseNewYearId, "NewYear_Goals", "Festivalicon1"},
        {Party::FamilyDayId, "FamilyDay_Goals", "Valentinedecorate3"},
    };
    for (const auto& [eventId, views, pointSprite] : kLooks) {
        Play(Concat("sdk remote event_holidayparty ", Text::Replace(Goals(""), R"("A":)", "\"" + eventId + "\":"),
                    "\n wait 0.1"));
        ASSERT_EQ(Chosen(Entry(eventId, -1, 1, 0)), eventId);
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_ChristmasParty", UIShowLayer::Popup);
        Play("wait 1");
        const Ref<UIPanel_ChristmasParty> panel =
            UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ChristmasParty").As<UIPanel_ChristmasParty>();
        ASSERT_TRUE(panel) << eventId;
        const ChristmasPartyViews& shown = panel->CurrentViews();
        EXPECT_EQ(shown.goalsView->Name(), views);
        EXPECT_EQ(shown.goalsGrid->GetComponentsInChildren<UI_Christmas_Item>().size(), 2u) << eventId;
        for (const Ref<UI_Christmas_Item>& row : shown.goalsGrid->GetComponentsInChildren<UI_Christmas_Item>()) {
            const Ref<SceneObject> sprite = row->Object()->Find("PointSprite");
            const Ref<SceneObject> icon = row->Object()->Find("RewardIcon");
            ASSERT_TRUE(sprite && icon) << eventId;
            EXPECT_EQ(sprite->IsActiveSelf(), !pointSprite.empty()) << eventId;
            EXPECT_EQ(icon->IsActiveSelf(), pointSprite.empty()) << eventId;
            if (!pointSprite.empty()) {
                EXPECT_EQ(sprite->GetComponent<Image>()->picture.Name(), pointSprite) << eventId;
                EXPECT_EQ(sprite->GetComponent<Widget>()->Size().x, 39) << eventId;
            }
        }
        const auto lists = panel->Object()->GetComponentsInChildren<ScrollView>();
        EXPECT_EQ(std::ranges::count_if(lists, [](const Ref<ScrollView>& list) { return list->IsActiveAndEnabled(); }),
                  1)
            << eventId << ": only the look's goal list shows";
        panel->SwitchTab(1, false);
        EXPECT_TRUE(shown.storeView->IsActiveInHierarchy()) << eventId;
        EXPECT_FALSE(shown.goalsView->IsActiveInHierarchy()) << eventId;
        EXPECT_EQ(shown.storeGrid->GetComponentsInChildren<UI_Christmas_StoreItem>().size(), 2u) << eventId;
        UIManager::Instance()->CloseAllUI();
        Play("wait 1");
    }
}

namespace {

class ReturnedPacks : public GameTest {
protected:
    ReturnedPacks() { Play("skip-tutorial"); }
};

} // namespace

TEST_F(ReturnedPacks, TheStripShowsItsEndOnceTheFirstPackIsSoldOutAndTheCountdownTakesANewEnd) {
    const auto returned = EventReturnedPlayerManager::Instance();
    returned->isSync = true;
    returned->returnedRewardOpen = true;
    returned->tumlinPower = 50;
    returned->returnedRewardStartTime = EventReturnedPlayerManager::DayText(DateTime::UtcNow());
    UIManager::Instance()->OpenUIPanel("Kivo/Returned/UIPanel_ReturnedGifts", UIShowLayer::Popup);
    Play("wait 1");
    const Ref<UIPanel_ReturnedPack> panel =
        UIManager::Instance()->GetUIByPrefabName("Kivo/Returned/UIPanel_ReturnedGifts").As<UIPanel_ReturnedPack>();
    ASSERT_TRUE(panel);
    const Ref<ScrollView> strip = panel->Object()->GetComponentInChildren<ScrollView>();
    ASSERT_GT(strip->MaxOffset(), 0) << "the packs overflow the strip";

    panel->SetScrollPosition(strip->MaxOffset() / 2);
    EXPECT_FLOAT_EQ(strip->Offset(), strip->MaxOffset() / 2);
    panel->SetScrollPosition(0);
    panel->ScrollToEndWhenFirstSoldOut();
    EXPECT_EQ(strip->Offset(), 0) << "the first pack is still on sale";
    const int limit = returned->GiftLists().returnedGiftData.front().buyLimit;
    for (int i = 0; i < limit; ++i)
        returned->AddGiftPackBuy(0);
    panel->ScrollToEndWhenFirstSoldOut();
    EXPECT_FLOAT_EQ(strip->Offset(), strip->MaxOffset());

    const Ref<Label> countdown = panel->Object()->Find("TimeLeft")->GetComponent<Label>();
    // Days, hours and minutes, with half a minute over: the three units hold still for the check.
    const TimeSpan left =
        TimeSpan::FromDays(3) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7) + TimeSpan::FromSeconds(30);
    panel->SetCountDownEnd(TimeSystem::ServerUtcNow() + left);
    Play("wait 1.5");
    EXPECT_EQ(countdown->GetText(), UIGlobal::GetFormatTime_BySecond_ThreeUnit(left));
}
