/*
 * Checks the level pass and the power pass from served configuration to claimed reward, first on
 * the managers alone, then through the level pass panel in a running game. Configuration comes in
 * as a remote value, ReadConfig takes it up, and LoadGameFromSave then fits the stored claim flags
 * to its rows, so the tests call them in that order. Claims and purchases change those flags and
 * the saved keys. The managers share the remote values and the camp's keys, so a test sets up what
 * its pass is to find there before it reads. The track tests between need neither store nor game,
 * as they check plain calculations.
 */
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/passes/panels/UIPanel_ProgressPass.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

namespace {

// Row i asks for 10 * (i + 1), so three rows stand at 10, 20 and 30. The level pass reads its
// threshold under "lv" and the power pass under "power", hence the key as a parameter.
Json Rows(const char* thresholdKey, int count) {
    Json rows = Json::Array();
    for (int i = 0; i < count; ++i)
        rows.Push(Json::Object({{thresholdKey, 10 * (i + 1)}, {"free", "gems,5"}, {"gold", "Mystery_Egg_3,1"}}));
    return rows;
}

Json Config(const char* thresholdKey, int rows, const std::string& payId = "705") {
    return Json::Object({{"unlock", 3}, {"payid", payId}, {"text_1", "t"}, {"rewards", Rows(thresholdKey, rows)}});
}

// A level pass configuration of one row.
Json OneRow(const Json& row, bool withText = true) {
    Json config = Json::Object({{"unlock", 3}, {"payid", 705}, {"rewards", Json::Array({row})}});
    if (withText)
        config.Set("text_1", "t");
    return config;
}

class ProgressPasses : public SaveTest {
protected:
    ProgressPasses() {
        OpenStore();
        InnerMetrics::Init(nullptr);
    }

    void Serve(const std::string& key, const Json& value) { sdk->Steer({"remote", key, value.Dump()}); }
    // The two configurations differ in pay id, 704 against 705, and a test gives them different
    // row counts where it must tell which one is in use. Both remote keys get the same value, so
    // the outcome does not hang on which of them the manager reads.
    void ServePower(int firstRows, int secondRows) {
        const Json both =
            Json::Object({{"config_1", Config("power", firstRows, "704")}, {"config_2", Config("power", secondRows)}});
        Serve(TumlinPowerPassManager::RemoteKey, both);
        Serve(TumlinPowerPassManager::RemoteKeyV2, both);
    }
    // Moves the stored time back instead of the clock forward, written in the manager's own format
    // so that it can be read again. Call it after the free rows are claimed, because the last of
    // those claims writes the same key.
    static void ClaimedAllFreeDaysAgo(double days) {
        CampKeys::SetString(TumlinPowerPassManager::SaveKey_CompletedFreeTime,
                            DateTime::Now().AddDays(-days).ToString(TumlinPowerPassManager::kLocalTimeFormat));
    }
};

} // namespace

TEST_F(ProgressPasses, AConfigurationWithAMissingOrMalformedPartStopsThePass) {
    struct Case {
        const char* name;
        Json config;
        bool error;
    };
    // A valid row, so that the case without text_1 has no other fault. The cases after it that use
    // OneRow keep the text and spoil one part of the row.
    const Json row = Json::Object({{"lv", 1}, {"free", "gems,1"}, {"gold", "gems,1"}});
    const Case cases[] = {
        {"whole", Config("lv", 2), false},
        {"without text_1", OneRow(row, false), true},
        {"a reward without a count", OneRow(Json::Object({{"lv", 1}, {"free", "gems"}, {"gold", "gems,1"}})), true},
        {"a row key that is no number", OneRow(Json::Object({{"lv", "x"}, {"free", "gems,1"}, {"gold", "gems,1"}})),
         true},
        {"not an object", Json::Array(), true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Serve(LevelPassManager::RemoteKey, test.config);
        // Each case needs a pass of its own, since an error once set stays with the object and
        // would carry over into the next case.
        LevelPassManager pass;
        pass.ReadConfig();
        EXPECT_EQ(pass.isHaveError, test.error);
        if (!test.error) {
            EXPECT_EQ(pass.RowCount(), 2);
            EXPECT_EQ(pass.UnlockLv(), 3);
        }
        pass.LoadGameFromSave();
        EXPECT_EQ(pass.isFreeReceived.size(), test.error ? 0u : 2u) << "a stopped pass reads nothing";
    }
}

TEST_F(ProgressPasses, AnErrorStaysForTheRun) {
    LevelPassManager pass;
    Serve(LevelPassManager::RemoteKey, Json::Array());
    pass.ReadConfig();
    EXPECT_TRUE(pass.isHaveError);
    // This configuration is valid and would be accepted by a new pass; reading it into the same
    // object shows that ReadConfig does not clear the error.
    Serve(LevelPassManager::RemoteKey, Config("lv", 2));
    pass.ReadConfig();
    EXPECT_TRUE(pass.isHaveError);
}

TEST_F(ProgressPasses, APayIdThatIsNoNumberFallsBackForTheProductAndNotForThePrice) {
    Serve(LevelPassManager::RemoteKey, Config("lv", 1, "abc"));
    LevelPassManager pass;
    pass.ReadConfig();
    ASSERT_FALSE(pass.isHaveError);
    EXPECT_EQ(pass.PayID, 19);
    // The price information does not share the fallback: it holds 0 for "abc" while the product
    // goes by 19. It still counts as something to pay for.
    EXPECT_EQ(pass.packRemoteConfigPriceInfo.payID, 0);
    EXPECT_TRUE(pass.packRemoteConfigPriceInfo.isPay);
    EXPECT_EQ(pass.PremiumPackDef()->VantelID, "19");
    EXPECT_EQ(pass.PremiumPackDef()->SaveID, "level_pass");
}

TEST_F(ProgressPasses, AnEmptyRowListKeepsThePassHidden) {
    Serve(LevelPassManager::RemoteKey,
          Json::Object({{"unlock", 3}, {"payid", 705}, {"text_1", "t"}, {"rewards", Json::Array()}}));
    LevelPassManager pass;
    pass.ReadConfig();
    EXPECT_FALSE(pass.isHaveError);
    // The configuration says 3 and 705, yet neither is taken over: without rows the unlock level
    // stays 0 and the pay id 19, although this is no error.
    EXPECT_EQ(pass.UnlockLv(), 0);
    EXPECT_EQ(pass.PayID, 19);
}

// The gold key ends with a blank; flags of another length than the rows are fitted by index. Both passes keep their
// flags so, each under its own names.
TEST_F(ProgressPasses, StoredFlagsAreReadUnderTheirExactKeysAndFittedToTheRows) {
    struct Case {
        std::string prefix;
        ProgressPass* pass;
    };
    ServePower(3, 3);
    Serve(LevelPassManager::RemoteKey, Config("lv", 3));
    LevelPassManager levelPass;
    for (const Case& test :
         {Case{"LevelPass_", &levelPass}, Case{"TumlinPowerPass_", &*TumlinPowerPassManager::Instance()}}) {
        SCOPED_TRACE(test.prefix);
        ProgressPass& pass = *test.pass;
        // Five flags for three rows: the first three are kept by index and the last two dropped.
        CampKeys::SetString(test.prefix + "IsFreeReceived", "[true,false,true,true,true]");
        // Written without the trailing blank on purpose. The pass must not find this value, so its
        // gold flags all start as false.
        CampKeys::SetString(test.prefix + "IsGoldReceived", "[true]");
        CampKeys::SetBool(test.prefix + "IsPay", true);
        pass.ReadConfig();
        pass.LoadGameFromSave();
        EXPECT_EQ(pass.isFreeReceived, (std::vector<bool>{true, false, true}));
        EXPECT_EQ(pass.isGoldReceived, (std::vector<bool>{false, false, false})) << "the key without its blank";
        EXPECT_TRUE(pass.isPay);
        // Changes one gold flag in memory, so that the saved text shows both the right index and
        // the key with its blank. Free row 1 and gold rows 0 and 2 stay open, which is why the
        // pass is not all claimed.
        pass.isGoldReceived[1] = true;
        pass.SaveData();
        EXPECT_EQ(CampKeys::GetString(test.prefix + "IsGoldReceived "), "[false,true,false]");
        EXPECT_EQ(CampKeys::GetString(test.prefix + "IsFreeReceived"), "[true,false,true]");
        EXPECT_FALSE(pass.IsAllClaimed());

        // Numbers in place of true and false make the load throw instead of being converted. The
        // key is deleted afterwards so that no later read meets the bad value.
        CampKeys::SetString(test.prefix + "IsFreeReceived", "[1,0]");
        EXPECT_ANY_THROW(pass.LoadGameFromSave());
        CampKeys::DeleteKey(test.prefix + "IsFreeReceived");
    }
    // Index 7 lies beyond the three rows; the claim must be ignored and leave the stored gold
    // flags as they were.
    levelPass.ReceiveGift(false, 7);
    EXPECT_EQ(CampKeys::GetString("LevelPass_IsGoldReceived "), "[false,true,false]");
}

TEST_F(ProgressPasses, TheGoldPassMarksItselfBoughtAndKeepsIt) {
    Serve(LevelPassManager::RemoteKey, Config("lv", 2));
    LevelPassManager pass;
    pass.ReadConfig();
    pass.LoadGameFromSave();
    pass.OnPayGoldPass(pass.PremiumPackDef());
    EXPECT_TRUE(pass.isPay);
    pass.ReloadGameAction();
    EXPECT_TRUE(pass.isPay);
}

TEST_F(ProgressPasses, ThePowerPassMovesOnThreeDaysAfterItsFreeRowsUnlessABoughtRowWaits) {
    ServePower(5, 4);
    const auto pass = TumlinPowerPassManager::Instance();
    pass->ReadConfig();
    pass->LoadGameFromSave();
    ASSERT_EQ(pass->RowCount(), 5);
    // The first argument picks the side, true for free and false for gold. The result tells
    // whether the claim finished the configuration, so even the fifth free claim gives false: it
    // only starts the three days.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(pass->ReceiveGift(true, i));
    EXPECT_TRUE(CampKeys::GetBool(TumlinPowerPassManager::SaveKey_CompletedFree));
    EXPECT_FALSE(CampKeys::GetString(TumlinPowerPassManager::SaveKey_CompletedFreeTime).empty());

    ClaimedAllFreeDaysAgo(2);
    pass->ReadConfig();
    pass->LoadGameFromSave();
    EXPECT_EQ(pass->RowCount(), 5) << "two days on";

    // The purchase has to be saved as well as set, because the load below takes the flag from the
    // save. Four days are past the limit, so only the unclaimed gold rows now hold the first
    // configuration.
    pass->isPay = true;
    pass->SaveData();
    ClaimedAllFreeDaysAgo(4);
    pass->ReadConfig();
    pass->LoadGameFromSave();
    EXPECT_EQ(pass->RowCount(), 5) << "a bought gold row is left to claim";

    // Four of the five gold rows leave the configuration open. The fifth switches at once, without
    // another read or load: the new rows start unclaimed and the gold pass has to be bought again.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(pass->ReceiveGift(false, i));
    EXPECT_TRUE(pass->ReceiveGift(false, 4)) << "the last claim finishes the first configuration";
    EXPECT_EQ(pass->RowCount(), 4);
    EXPECT_FALSE(pass->isPay);
    EXPECT_EQ(pass->isFreeReceived, std::vector<bool>(4, false));
    EXPECT_TRUE(CampKeys::GetBool(TumlinPowerPassManager::SaveKey_CompletedConfig_1));
    EXPECT_EQ(pass->PremiumPackDef()->VantelID, "705");
}

TEST_F(ProgressPasses, WithoutTheGoldPassThePowerPassMovesOnAtTheFirstLoadAfterThreeDays) {
    ServePower(2, 3);
    const auto pass = TumlinPowerPassManager::Instance();
    pass->ReadConfig();
    pass->LoadGameFromSave();
    pass->ReceiveGift(true, 0);
    pass->ReceiveGift(true, 1);
    // The gold rows are unclaimed here too, but without the gold pass they do not hold the pass
    // back.
    ClaimedAllFreeDaysAgo(4);
    pass->ReadConfig();
    pass->LoadGameFromSave();
    EXPECT_EQ(pass->RowCount(), 3);
    EXPECT_TRUE(pass->complete_Config_1);
    // Reads once more after the switch, to show that the pass does not return to the two rows of
    // the first configuration.
    pass->ReadConfig();
    EXPECT_EQ(pass->RowCount(), 3) << "the switch is for good";
}

TEST(ProgressPassTrack, FillsToTheCentreOfEachReachedRowAndPartOfTheWayOn) {
    struct Case {
        int reached;
        float frac;
        int rows;
        float fill;
    };
    // With a row reached, the fill is (reached - 0.5 + frac) / rows: 2 reached and 0.8 on the way
    // give 2.3 / 4 = 0.575. Before the first row only half a slot lies ahead, so 0.5 gives 0.25 /
    // 4 = 0.0625. The result is not capped at 1, as 4.5 / 4 = 1.125 shows, and no rows give 0
    // instead of a division by zero.
    for (const Case test : {Case{0, 0.5f, 4, 0.0625f}, Case{0, 0.0f, 4, 0}, Case{1, 0.5f, 4, 0.25f},
                            Case{2, 0.8f, 4, 0.575f}, Case{4, 1, 4, 1.125f}, Case{0, 1, 0, 0}}) {
        EXPECT_FLOAT_EQ(UIPanel_ProgressPass::TrackFill(test.reached, test.frac, test.rows), test.fill)
            << test.reached << " of " << test.rows;
    }
}

// In the bar's frame the first slot's centre stands at -350 and each slot is 214 wide: the back runs from 25 inside
// the first slot's left edge to 25 inside the last slot's right edge, and the fill sits 3 inside it, one to the left.
TEST(ProgressPassTrack, TheBarSpansTheSlotRowWithItsFillInsideTheBack) {
    for (const int rows : {1, 2, 7}) {
        const auto places = UIPanel_ProgressPass::TrackGeometry(rows);
        const float firstLeft = -350 - 107;
        // For two rows the slots run from -457 to -29. The back then goes from -432 to -54, 378
        // wide around -243, and the fill from -430 to -58, 372 wide around -244.
        const float lastRight = float(rows - 1) * 214 - 350 + 107;
        EXPECT_FLOAT_EQ(places.backX - places.backWidth / 2, firstLeft + 25) << rows;
        EXPECT_FLOAT_EQ(places.backX + places.backWidth / 2, lastRight - 25) << rows;
        EXPECT_FLOAT_EQ(places.foreX - places.foreWidth / 2, firstLeft + 28 - 1) << rows;
        EXPECT_FLOAT_EQ(places.foreX + places.foreWidth / 2, lastRight - 28 - 1) << rows;
    }
}

using ProgressPassPanels = GameTest;

// The level pass's slots keep their rows as level rows. Their glows are clipped to their area, which spans the slot
// row's view from side to side and leaves them free above and below; a claimed reward's back is dimmed.
TEST_F(ProgressPassPanels, TheGlowsShowAcrossTheRowsViewAndAClaimDimsTheRewardsBack) {
    Play("skip-tutorial");
    // The first row asks for level 0, so it is reached from the start and can be claimed below
    // without playing a level.
    Play(R"(sdk remote levelpass_reward {"unlock":1,"payid":"705","text_1":"t","rewards":[)"
         R"({"lv":0,"free":"gems,7","gold":"gems,30"},{"lv":1,"free":"gems,9","gold":"Treasure_Chest_2,1"}]})");
    const auto pass = LevelPassManager::Instance();
    pass->ReadConfig();
    pass->LoadGameFromSave();
    ASSERT_EQ(pass->RowCount(), 2);
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(pass->PanelKey(), UIShowLayer::Popup));
    Play("wait 1");
    Ref<UIPanel_LevelPass> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(pass->PanelKey(), panel));
    ASSERT_EQ(panel->slots.size(), 2u);
    const Ref<UIPanel_LevelPassSlot> first = panel->slots[0]->GetComponent<UIPanel_LevelPassSlot>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 0);
    EXPECT_EQ(first->levelPassReward.goldGift->num, 30);

    const Rect view = panel->bar->WorldRect();
    const Rect glows = first->effectTran->GetComponent<Widget>()->WorldRect();
    // The size in the world of one unit of the bar's own width, used as the tolerance so that the
    // check holds at whatever scale the panel is drawn.
    const float pixel = view.Width() / panel->bar->Width();
    EXPECT_NEAR(glows.min.x, view.min.x, pixel);
    EXPECT_NEAR(glows.max.x, view.max.x, pixel);
    EXPECT_LT(glows.min.y, view.min.y - 5);
    EXPECT_GT(glows.max.y, view.max.y + 5);
    EXPECT_TRUE(first->free_effectSprite->IsActiveInHierarchy());
    EXPECT_EQ(first->free_effectSprite->Position().XY(), first->free_btn->Position().XY());

    Play("press Slot0/Card/Free/Slot\n wait 1");
    EXPECT_TRUE(pass->IsFreeReceived(0));
    EXPECT_FLOAT_EQ(first->free_back_1->GetComponent<Widget>()->Alpha(), UIPanel_ProgressPassSlot::kClaimedAlpha);
    // Only the free side was claimed, so the gold back of the same row keeps its full alpha.
    EXPECT_FLOAT_EQ(first->gold_back_1->GetComponent<Widget>()->Alpha(), 1);
    EXPECT_FALSE(first->free_effectSprite->IsActiveSelf());
}

// The word "Claim" under a reached row's reward claims it when tapped, as the reward itself does; it shows on no row
// that is not reached, nor once the reward is claimed, and the gold side shows none without the gold pass.
TEST_F(ProgressPassPanels, TheClaimWordUnderAReachedRewardClaimsIt) {
    Play("skip-tutorial");
    // Two rows at level 0 are reached and the one at level 9 is not. The free rewards are 7, 9 and
    // 11 gems, so the balance tells which row was paid.
    Play(R"(sdk remote levelpass_reward {"unlock":1,"payid":"705","text_1":"t","rewards":[)"
         R"({"lv":0,"free":"gems,7","gold":"gems,30"},{"lv":0,"free":"gems,9","gold":"gems,40"},)"
         R"({"lv":9,"free":"gems,11","gold":"gems,50"}]})");
    const auto pass = LevelPassManager::Instance();
    pass->ReadConfig();
    pass->LoadGameFromSave();
    ASSERT_EQ(pass->RowCount(), 3);
    ASSERT_TRUE(pass->IsReached(1));
    ASSERT_FALSE(pass->IsReached(2));
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(pass->PanelKey(), UIShowLayer::Popup));
    Play("wait 1");
    // Describes the game anew at each call, so a check after a press sees the new state. The quote
    // that closes each path searched for makes it match only where the path ends there.
    const auto pressable = [this] { return DescribeGame(session)["pressable"].ToString(); };
    EXPECT_THAT(pressable(), testing::HasSubstr("/Slot1/Card/Free/Claim\""));
    EXPECT_THAT(pressable(), testing::Not(testing::HasSubstr("/Slot2/Card/Free/Claim\"")));
    EXPECT_THAT(pressable(), testing::Not(testing::HasSubstr("/Slot1/Card/Gold/Claim\"")));

    const int gems = DescribeGame(session)["balances"]["gems"].AsInt();
    Play("press Slot1/Card/Free/Claim\n wait 1");
    EXPECT_TRUE(pass->IsFreeReceived(1));
    // The tap on the second row's word must claim that row alone; the first, reached as well,
    // keeps its own word to tap.
    EXPECT_FALSE(pass->IsFreeReceived(0));
    EXPECT_EQ(DescribeGame(session)["balances"]["gems"].AsInt(), gems + 9);
    EXPECT_THAT(pressable(), testing::Not(testing::HasSubstr("/Slot1/Card/Free/Claim\"")));
    EXPECT_THAT(pressable(), testing::HasSubstr("/Slot0/Card/Free/Claim\""));
}
