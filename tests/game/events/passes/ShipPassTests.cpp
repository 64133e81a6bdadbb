/*
 * Checks the ship pass first through functions that need no running game, such as the window, the
 * name turn, the track value and the record's JSON form, and then through the one shared manager
 * instance inside a game fixture. The fixture tests write straight into the manager's current
 * record and its ended record, call one step such as a purchase or a start-up, and look at the
 * currency, the rewards or the open panel. Because that instance outlives a single test, the
 * fixture clears the round state both before and after each one.
 */
#include "game/core/assets/AssetLoaderService.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/events/passes/panels/UIPanel_DivoShipBattlePassPanel.h"
#include "game/goals/quest/DailyQuest.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

using Pass = DivoShipBattlePassManager;

DateTimeOffset March(int day) {
    return DateTimeOffset(2026, 3, day, 0, 0, 0, TimeSpan());
}

TEST(ShipPassWindow, TheCurrentWindowIsTheOneThatHoldsNow) {
    struct Case {
        const char* what;
        DateTimeOffset start, end;
        int cycle;
        DateTimeOffset now;
        std::optional<DateTimeOffset> found;
    };
    // A window includes its start and excludes its end: with 14-day cycles from March 1, midnight
    // on March 15 already belongs to the window starting that day. The cycle sets the distance
    // between starts and the end only the length, so March 1 to 11 leaves a gap in which March 12
    // finds nothing. A cycle of 0 means no repetition.
    const Case cases[] = {
        {"inside the first window", March(1), March(15), 14, March(3), March(1)},
        {"a later window", March(1), March(15), 14, March(20), March(15)},
        {"at the end of a window the next begins", March(1), March(15), 14, March(15), March(15)},
        {"between windows shorter than the cycle", March(1), March(11), 14, March(12), std::nullopt},
        {"before the first window", March(10), March(15), 14, March(3), std::nullopt},
        {"an ended window that does not repeat", March(1), March(15), 0, March(20), std::nullopt},
        {"an inverted window", March(15), March(1), 14, March(3), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = Pass::CurrentWindow(c.start, c.end, c.cycle, c.now);
        ASSERT_EQ(window.has_value(), c.found.has_value());
        if (window) {
            EXPECT_EQ(window->first, *c.found);
            // A later window keeps the length of the configured one; only its start moves by whole
            // cycles.
            EXPECT_EQ(window->second - window->first, c.end - c.start);
        }
    }
}

TEST(ShipPassTumlins, TheCreatureNamesTurnTwoOnEachCycle) {
    const std::vector<std::string> five = {"A", "B", "C", "D", "E"};
    std::vector<std::pair<std::string, std::string>> seen;
    int position = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The first cycle keeps position 0 and each later one moves on by two, so five names give
        // A B, then C D, then E with A again, as the pair wraps round the end of the list.
        position = Pass::NextReplacePosition(position, cycle == 0, 5);
        seen.push_back(Pass::TumlinsAt(five, position));
    }
    EXPECT_THAT(seen, testing::ElementsAre(std::pair{"A", "B"}, std::pair{"C", "D"}, std::pair{"E", "A"}));

    // One name stays that name, however far the position has gone.
    EXPECT_EQ(Pass::NextReplacePosition(0, false, 1), 0);
    EXPECT_EQ(Pass::TumlinsAt({"A"}, 7), (std::pair<std::string, std::string>{"A", "A"}));
    // An empty list has to give two empty names rather than index into nothing or take a remainder
    // by zero.
    EXPECT_EQ(Pass::TumlinsAt({}, 3), (std::pair<std::string, std::string>{}));
}

// Without a remote configuration the pass reads the built-in one, found by its resource name.
TEST(ShipPassConfiguration, TheBuiltInDefaultIsFoundByItsResourceName) {
    const std::optional<std::string> text = AssetLoaderService::GetTextAsset(Pass::BuiltInConfig);
    ASSERT_TRUE(text);
    const Json config = Json::Parse(*text);
    // The built-in configuration must carry one reward entry for each exchange of a season, so
    // changing the constant or the asset alone breaks this.
    EXPECT_EQ(config["rewards"].Items().size(), size_t(Pass::k_exchangesPerSeason));
    EXPECT_EQ(config["cycle"].AsInt(), 14);
}

TEST(ShipPassPanel, TheTrackReachesTheRowsAndThePartOfTheExchange) {
    using Panel = UIPanel_DivoShipBattlePassPanel;
    // The first row lies at 0.03 and each further one 0.074 higher. Three rows and half an
    // exchange give 0.03 + 2 * 0.074 + 0.037 = 0.215. A part of exactly 1 adds nothing, hence
    // 0.178 for three rows. At row 14 the same sum would pass 1, and the value stays at 1.
    EXPECT_FLOAT_EQ(Panel::TrackValue(0, 0.5f), 0.015f);
    EXPECT_FLOAT_EQ(Panel::TrackValue(1, 0), 0.03f);
    EXPECT_FLOAT_EQ(Panel::TrackValue(3, 0.5f), 0.215f);
    EXPECT_FLOAT_EQ(Panel::TrackValue(3, 1), 0.178f);
    EXPECT_FLOAT_EQ(Panel::TrackValue(14, 0.3f), 1);
}

TEST(ShipPassRecord, TheStoredTextGivesTheRecordBack) {
    Pass::DivoShipBattlePassData record;
    record.startId = "3/15/2026 12:00:00 AM +00:00";
    record.isPay = true;
    record.payID = 621;
    record.unLockCount = 4;
    // The two-hour offset is deliberate: the time comes back as the same instant with offset zero,
    // so the two compare equal although their clock readings differ.
    record.lastCompletedTime = DateTimeOffset(2026, 3, 16, 9, 30, 0, TimeSpan(2, 0, 0));
    record.lastUnlockIcon = "Dreamflower_2";
    record.lastUnlockIconCount = 3;
    record._startTime = March(1);
    record._endTime = March(15);
    record.cycle = 14;
    record.normals = {GiftItem("gems", 5), GiftItem("Energy_1", 1)};
    record.golds = {GiftItem("Dragon_Grass_1_Root", 1)};
    record.gems = {20, 30};
    record.allData = {
        MakeShared<DailyQuestData>(DailyQuestData{"Request_1", RangeI(0, 9), 10, "Wood_2", RangeI(2, 4)})};

    const Json stored = Json::Parse(record.ToJson().Dump());
    // ElementsAre also fixes the order of the keys, which matters because a reading that fails
    // keeps what came earlier. Members this test never sets, such as dataById, are written too.
    EXPECT_THAT(stored.Keys(),
                testing::ElementsAre("startId", "isPay", "payID", "unLockCount", "lastCompletedTime", "lastUnlockCount",
                                     "isnewQuestIndicator", "lastUnlockIcon", "lastUnlockIconCount", "_startTime",
                                     "_endTime", "cycle", "normals", "golds", "gems", "allData", "dataById"));
    Pass::DivoShipBattlePassData read;
    read.ReadJson(stored);
    EXPECT_EQ(read.startId, record.startId);
    EXPECT_TRUE(read.isPay);
    EXPECT_EQ(read.payID, 621);
    EXPECT_EQ(read.unLockCount, 4);
    EXPECT_EQ(read.lastCompletedTime, record.lastCompletedTime);
    EXPECT_EQ(read.lastCompletedTime.Offset(), TimeSpan());
    EXPECT_EQ(read._endTime, March(15));
    EXPECT_EQ(read.cycle, 14);
    EXPECT_EQ(read.normals[1].name, "Energy_1");
    EXPECT_EQ(read.golds[0].num, 1);
    EXPECT_THAT(read.gems, testing::ElementsAre(20, 30));

    // A member that does not parse stops the reading there; those before it stay.
    Pass::DivoShipBattlePassData partly;
    // The failed read is not rolled back: whoever catches the error holds a half-filled record,
    // here with isPay and payID set and cycle still at its default of 0.
    EXPECT_THROW(partly.ReadJson(Json::Parse(R"({"isPay":true,"payID":7,"unLockCount":"many","cycle":3})")), Error);
    EXPECT_TRUE(partly.isPay);
    EXPECT_EQ(partly.payID, 7);
    EXPECT_EQ(partly.cycle, 0);
}

class ShipPass : public GameTest {
protected:
    // The manager may still hold a round from an earlier test, so the ended record, its flag and
    // the current record start out empty here.
    ShipPass() {
        pass->battlePassEndata = nullptr;
        pass->isShowEndPanel = false;
        pass->end_Index = 0;
        pass->battlePassData = {};
    }

    // The round state goes before the base class tears the game down, so no ended round is left
    // pending while that runs.
    void TearDown() override {
        pass->battlePassEndata = nullptr;
        pass->isShowEndPanel = false;
        pass->battlePassData = {};
        GameTest::TearDown();
    }

    const Ref<Pass> pass = Pass::Instance();
    const Shared<PremiumCurrencyPackDefinition> product =
        MakeShared<PremiumCurrencyPackDefinition>(Pass::SaveID_PremiumPackDef_Prefix, "621", 0.0f);
};

// With an ended round on show, the purchase belongs to that round. Two unlocked rows pay 7 + 11 =
// 18; the 13 of the third row stays locked, and the 1000s of the running cycle would stand out at
// once if the wrong record were paid.
TEST_F(ShipPass, TheGoldPassBoughtAtTheEndOfACyclePaysThatCyclesGoldRewards) {
    pass->battlePassData.golds = {GiftItem("gems", 1000), GiftItem("gems", 1000)};
    pass->battlePassData.unLockCount = 0;
    pass->battlePassEndata = MakeShared<Pass::DivoShipBattlePassData>();
    pass->battlePassEndata->golds = {GiftItem("gems", 7), GiftItem("gems", 11), GiftItem("gems", 13)};
    pass->battlePassEndata->unLockCount = 2;
    pass->isShowEndPanel = true;
    const int before = Currencies::Premium();

    pass->PaySucessAction(product);

    EXPECT_EQ(Currencies::Premium(), before + 18);
    EXPECT_TRUE(pass->battlePassEndata->isPay);
    EXPECT_FALSE(pass->battlePassData.isPay);
}

// The unlocked count may exceed the number of gold rows. Four unlocked with two rows pays 3 + 5 =
// 8, so the payment has to stop at the end of the list.
TEST_F(ShipPass, TheGoldPassPaysEveryUnlockedRowThatTheConfigurationHolds) {
    pass->battlePassData.golds = {GiftItem("gems", 3), GiftItem("gems", 5)};
    pass->battlePassData.unLockCount = 4;
    const int before = Currencies::Premium();

    pass->PaySucessAction(product);

    EXPECT_EQ(Currencies::Premium(), before + 8);
    EXPECT_TRUE(pass->battlePassData.isPay);
}

// The creature list is the score events' list of words, which stand inside reward names: a row's template holds the
// word's place, so that each cycle's gold rewards are creatures of the game.
TEST_F(ShipPass, TheSharedWordsFillTheRowsTemplatesIntoCreatures) {
    pass->dailyTumlinForm = {"Grass", "Aqua", "Rock"};
    pass->dailyTumlinItem_v2 = {"Dragon_Tumlin1_1_Root", "Dragon_Tumlin2_1_Root", "gems"};
    pass->dailyTumlinNum_v2 = {1, 2, 30};
    pass->battlePassData.golds = {GiftItem("gems", 1), GiftItem("gems", 1), GiftItem("gems", 1)};
    // With no last event remembered and no turns counted, the next call is the first cycle and
    // takes the pair at position 0.
    pass->lastDailyEventID.clear();
    pass->tumlinReplaceTimes = 0;
    // Reads the rows anew at each call, so the same lambda shows them before and after the second
    // turn.
    const auto golds = [this] {
        return Lists::Select(pass->battlePassData.golds,
                             [](const GiftItem& gold) { return gold.name + " " + ToText(gold.num); });
    };
    pass->TryRefrehTumlinReward("2026-01-05T00:00:00+00:00");
    EXPECT_THAT(golds(), testing::ElementsAre("Dragon_Grass_1_Root 1", "Dragon_Aqua_1_Root 2", "gems 30"));
    // A different event id turns the three words by two: Tumlin1 becomes Rock and Tumlin2 wraps
    // round to Grass. The gems row has no place to fill and keeps its name, while the counts come
    // from dailyTumlinNum_v2 both times.
    pass->TryRefrehTumlinReward("2026-01-19T00:00:00+00:00");
    EXPECT_THAT(golds(), testing::ElementsAre("Dragon_Rock_1_Root 1", "Dragon_Grass_1_Root 2", "gems 30"));
    for (const std::string word : {"Grass", "Aqua", "Rock"})
        EXPECT_TRUE(MatchObjectDefinition::GetDefinition("Dragon_" + word + "_1_Root")) << word;
    // The fixture's own TearDown does not touch the state of the turn, so this test resets it
    // itself.
    pass->ResetTumlinReplaceData();
}

} // namespace

// The end-of-cycle screen says once that the round is over: on its grey give button, with no clock line repeating it.
TEST_F(ShipPass, TheEndOfCycleScreenSaysOnceThatTheRoundIsOver) {
    // The ended record is a copy, so raising its unlocked count leaves the running round as it
    // was.
    pass->battlePassEndata = MakeShared<Pass::DivoShipBattlePassData>(pass->battlePassData);
    pass->battlePassEndata->unLockCount = 2;
    pass->isShowEndPanel = true;
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_DivoShipBattlePassPanel", UIShowLayer::Popup,
                                       ShowUIType::AddFirst);
    Play("wait 2");
    Ref<UIPanel_DivoShipBattlePassPanel> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Kivo/UIPanel_DivoShipBattlePassPanel", panel));
    const std::string over = ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Title");
    // Only visible labels count, and they are compared with the localized text, so the check does
    // not depend on the language. The total of one together with the text of lbl_exchange proves
    // that no other label says it.
    int saying = 0;
    for (const Ref<Label> label : panel->Object()->GetComponentsInChildren<Label>())
        saying += label->IsVisible() && label->GetText() == over ? 1 : 0;
    EXPECT_EQ(saying, 1);
    EXPECT_EQ(panel->lbl_exchange->GetText(), over);
}

// A round's end comes up by itself to a camp that took part in it, and not to a new camp, too weak to open the ship's
// pass, that never had the round; either way the ended round waits for the ship's panel.
class ShipPassRoundOver : public ShipPass, public testing::WithParamInterface<int> {};

TEST_P(ShipPassRoundOver, ItsEndOfCycleScreenComesByItselfOnlyToACampThatTookPart) {
    const int unlocked = GetParam();
    // The case only means something while the camp is below the power that opens the pass; a
    // stronger starting camp would make it test something else, so it stops here.
    ASSERT_LT(DrawnObject::TotalDragonPower, DailyQuestManager::k_powerToOpen);
    pass->battlePassData.startId = "3/15/2026 12:00:00 AM +00:00";
    pass->battlePassData.unLockCount = unlocked;
    pass->SaveData();
    // The next start-up, which finds the cycle changed.
    pass->isInfoed = false;
    // Clearing isInfoed and the remembered start id lets Info() run again in the same process as
    // if the game had just started.
    pass->isInfoSuccess = true;
    pass->startIdFromJson.clear();
    pass->Info();
    ASSERT_TRUE(pass->isShowEndPanel);
    Play("wait 2");
    // The ended round is pending for both parameters, as asserted above; only the panel's opening
    // by itself depends on having unlocked a row.
    EXPECT_EQ(DescribeGame(session)["panels"].ToString().find(Pass::PanelKey) != std::string::npos, unlocked > 0);
}

INSTANTIATE_TEST_SUITE_P(Unlocked, ShipPassRoundOver, testing::Values(0, 3));
