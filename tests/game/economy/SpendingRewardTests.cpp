/*
 * Checks the events that reward spending: the phase reached by points, the points shown on packs,
 * the entry's pip, the count of paid days and the panel that shows it. The rule tests parse a
 * small configuration straight into a manager of their own and put the points in the saved key
 * that the manager reads. The tests of whole flows run the game with Play scripts and ask the
 * shared manager instances, so the order of script steps and calls matters there.
 */
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/LoyaltyEvent.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/TermTables.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

// The thresholds are totals, not steps: phase 2 is reached at 300 points in all, 200 after phase
// 1. The expected values of the phase and pip tests below are worked out from 100, 300 and 600, so
// they change together.
constexpr const char* kThreePhases = R"({
    "openTime": "2026-01-05 00:00:00", "endTime": "2030-12-31 00:00:00",
    "dataList": [{"phase": 1, "needPayNum": 100, "rewards": [{"name": "gems", "num": 5}]},
                 {"phase": 2, "needPayNum": 300, "rewards": []},
                 {"phase": 3, "needPayNum": 600, "rewards": []}],
    "points": {"gems_1": 20}})";

// Phase is 1 both before and after the first threshold, at 50 points as at 150; beforeFirst tells
// the two apart. The bar is the share of the way from the last threshold reached, or from 0, to
// the next one.
struct PhaseCase {
    int points;
    int phase;
    int leftToNext;
    bool beforeFirst;
    bool all;
    float bar;
};

class SpendingPhases : public testing::TestWithParam<PhaseCase> {};

} // namespace

TEST_P(SpendingPhases, FollowTheThresholds) {
    const PhaseCase& c = GetParam();
    CumulativePaymentManager payments;
    payments.config = CumulativePaymentConfig::Parse(kThreePhases);
    // The count goes in through the saved key, so the manager's answers have to come from what is
    // stored.
    CampKeys::SetInt("CumulativePayment_CurrentPayNum", c.points);
    EXPECT_EQ(payments.GetCurPhase(), c.phase);
    EXPECT_EQ(payments.GetNextLevelLeftPay(), c.leftToNext);
    EXPECT_EQ(payments.CheckIfNotToOne(), c.beforeFirst);
    EXPECT_EQ(payments.CheckIfSatisfyAll(), c.all);
    EXPECT_FLOAT_EQ(payments.GetSliderValue(), c.bar);
}

// At 150 points the bar is (150 - 100) / (300 - 100) = 0.25 with 300 - 150 = 150 left. Exactly on
// a threshold the bar starts again at 0, except at the last, where it stays at 1 with nothing
// left, however far the points go beyond 600.
INSTANTIATE_TEST_SUITE_P(Points, SpendingPhases,
                         testing::Values(PhaseCase{0, 1, 100, true, false, 0}, PhaseCase{50, 1, 50, true, false, 0.5f},
                                         PhaseCase{100, 1, 200, false, false, 0},
                                         PhaseCase{150, 1, 150, false, false, 0.25f},
                                         PhaseCase{450, 2, 150, false, false, 0.5f},
                                         PhaseCase{600, 3, 0, false, true, 1}, PhaseCase{9000, 3, 0, false, true, 1}));

// Packs such as event_pack2_a have their points without being in the list, yet a configuration
// without phases takes even those away.
TEST(SpendingBadge, FixedEventPacksShowTheirPointsAndOthersOnlyWhenListed) {
    CumulativePaymentManager payments;
    EXPECT_EQ(payments.BadgePoints("gems_1"), std::nullopt);
    payments.config = CumulativePaymentConfig::Parse(kThreePhases);
    EXPECT_EQ(payments.BadgePoints("gems_1"), 20);
    EXPECT_EQ(payments.BadgePoints("gems_2"), std::nullopt);
    EXPECT_EQ(payments.BadgePoints("event_pack2_a"), 400);
    EXPECT_EQ(payments.BadgePoints("event_pack3_b"), 800);
    EXPECT_EQ(payments.BadgePoints("event_pack4_c"), 120);
    EXPECT_EQ(payments.BadgePoints(""), std::nullopt);

    payments.config = CumulativePaymentConfig::Parse(R"({"dataList": []})");
    EXPECT_EQ(payments.BadgePoints("event_pack3_b"), std::nullopt);
}

TEST(SpendingConfig, ShapesThatAreNoObjectFailTheRead) {
    EXPECT_THROW(CumulativePaymentConfig::Parse("[1]"), std::exception);
    EXPECT_THROW(CumulativePaymentConfig::Parse("{broken"), std::exception);
}

// A part without a comma, a count that is no number, an empty part and a count of 0 are dropped,
// and the rest keep their order.
TEST(SpendingDays, RewardTextsKeepOnlyWholePairs) {
    const std::vector<GiftReward> rewards = ParseLoyaltyRewards("gems,20;Life_Orb_3_Root,2;broken;egg,x;;nest,0");
    EXPECT_THAT(rewards, testing::ElementsAre(GiftReward{"gems", 20}, GiftReward{"Life_Orb_3_Root", 2}));
}

// The entry's pip shows while a phase has its progress and is not yet claimed.
TEST_F(GameTest, TheSpendingPipWaitsForAPhaseReachedAndUnclaimed) {
    struct PipCase {
        int points;
        std::vector<int> claimed;
        bool pip;
    };
    // The row with 2 and 3 claimed at 9000 points shows that every phase is looked at: phase 1 is
    // still due though later ones are done. At 450 with 1 and 2 claimed, phase 3 is not reached
    // and nothing waits.
    const PipCase cases[] = {
        {0, {}, false},       {100, {}, true},      {100, {1}, false},        {450, {1}, true},
        {450, {1, 2}, false}, {9000, {1, 2}, true}, {9000, {1, 2, 3}, false}, {9000, {2, 3}, true},
    };
    // The event opens for a camp of enough power; the check in the loop makes sure that a missing
    // pip comes from points and claims, not from a closed event.
    DrawnObject::TotalDragonPower = 100;
    for (const PipCase& c : cases) {
        CumulativePaymentManager payments;
        payments.config = CumulativePaymentConfig::Parse(kThreePhases);
        ASSERT_TRUE(payments.IsOpen());
        CampKeys::SetInt("CumulativePayment_CurrentPayNum", c.points);
        // All three phases are written, the unclaimed ones as false, so that no case depends on
        // what an earlier one claimed.
        for (const int phase : {1, 2, 3})
            payments.SetFinishState(phase, std::ranges::count(c.claimed, phase) > 0);
        EXPECT_EQ(payments.CheckIfCanReceive(), c.pip) << c.points << " points, " << c.claimed.size() << " claimed";
    }
}

// A camp that grows strong enough for the events in the middle of a run: what its purchases count before the HUD next
// looks at the events' windows is kept by that look.
TEST_F(GameTest, WhatIsCountedBeforeTheFirstLookAtTheWindowStays) {
    Play("skip-tutorial");
    const auto payments = CumulativePaymentManager::Instance();
    const auto days = CumulativeByDayManager::Instance();
    ASSERT_FALSE(payments->IsOpen());
    // The first week's tasks open after the camp's two tips.
    Play("unfog\nfill Dragon_Grass_3_Root 3\nwait 2\npress TipNext\nwait 1\npress TipNext\nwait 2\n"
         "press UIPanel_SevenDayTask/Container/Sheet/Close\nwait 1");
    ASSERT_TRUE(payments->IsOpen());
    ASSERT_TRUE(days->IsOpen());
    // Both events are open by now, but the HUD has not looked yet. If its look on entering the
    // camp started the counts afresh, the 40 points and the paid day would be gone.
    payments->SetPayNum(40);
    days->TrySetPayToday();
    Play("enter Level_Home\nwait 2");
    EXPECT_EQ(payments->curPayNum(), 40);
    EXPECT_EQ(days->curPayDay(), 1);
}

// Each phase of the pay-days panel holds its number, what it asks and the days counted so far within its card, in every
// language.
TEST_F(GameTest, EachPayDaysPhaseHoldsItsTextsInEveryLanguage) {
    Play("skip-tutorial");
    CumulativeByDayManager::Instance()->LoadRemoteConfig();
    for (const TermTables::Language& language : TermTables::Languages()) {
        SCOPED_TRACE(language.code);
        LanguageManager::SetCurrentLangaugeCode(language.code);
        UIManager::Instance()->ShowUI(ModalDialogDefinition::Create(CumulativeByDayManager::PanelKey));
        Play("wait 1.5");
        const auto panel = UIManager::Instance()->GetUIByPrefabName(CumulativeByDayManager::PanelKey);
        ASSERT_TRUE(panel);
        int phases = 0;
        for (const Ref<Widget>& card : panel->Object()->GetComponentsInChildren<Widget>()) {
            // Other widgets of the panel are passed over; a phase's card is known by its name and
            // its Head child.
            if (card->Object()->Name() != "Phase" || !card->Object()->Find("Head"))
                continue;
            ++phases;
            const Rect around = card->ScreenRect();
            for (const Ref<Label>& label : card->Object()->Find("Head")->GetComponentsInChildren<Label>()) {
                const Rect rect = label->ScreenRect();
                // Both rectangles lie along the axes, so two opposite corners inside mean the
                // whole label is inside.
                EXPECT_TRUE(around.Contains(rect.min) && around.Contains(rect.max))
                    << label->Object()->Path() << " " << label->GetText();
            }
        }
        // Without this count the test would pass with no card found at all.
        EXPECT_GE(phases, 3);
        // The panel is closed before the next language is set, so that the next lookup finds one
        // opened in that language.
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    }
    // The language is shared state and is put back for whatever runs next.
    LanguageManager::SetCurrentLangaugeCode("en");
}
