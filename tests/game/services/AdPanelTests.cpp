/*
 * Drives the ad offers of the bottles, the energy clock and the glass cases through their panels
 * and checks what each one pays. Scripts given to Play press the buttons and let time pass, while
 * direct calls set counters beforehand and read the panels while they are open. The bottle tests
 * start AdManager's progress count at 9, so that a single watched ad reaches the bonus at ten.
 * Where an ad is to be watched, the script first has the SDK finish its ads, so that a press leads
 * on to the reward.
 */
#include "game/core/data/CurrencyID.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/economy/ads/panels/UIPanel_BoatAD.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/currency/panels/Component_EnergyAppointment.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

using AdPanels = GameTest;

// The first bottle's ad takes the count from 9 to 10, so the second bottle offers Collect instead
// of Watch, and collecting puts the count back to 0.
TEST_F(AdPanels, EachBottlePaysOnceAndTheTenthEarnsTheBonus) {
    Play("skip-tutorial\n sdk ad finish");
    AdManager::SetBoatADProgressCount(9);
    DrawnTouchObject::Event_TouchADBottle();
    Play("settle\n press Watch\n wait 5\n expect /counts/Premium_1_Root 1");
    DrawnTouchObject::Event_TouchADBottle_2();
    Play("settle\n press Collect\n wait 5\n expect /counts/Premium_3_Root 1");
    EXPECT_EQ(AdManager::BoatADProgressCount(), 0);
}

TEST_F(AdPanels, ABottleShowsThreeOfItsRewardsAndPaysThemAll) {
    Play("skip-tutorial\n sdk ad finish\n clear");
    AdManager::SetBoatADProgressCount(9);
    const auto reward = [](const char* name, int count) { return RewardLine{name, count}; };
    int watched = 0;
    // Opens the panel anew with the same two lists, since the second half needs it drawn at the
    // new progress. The callback only counts the ad, so the rewards found in the camp cannot come
    // from it.
    const auto open = [&] {
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_BoatAD>(
            "Bottle", BoatType::Bottle,
            UIPanelData_BoatAD::Rewards{reward("Premium_1_Root", 1), reward("Stone_2_Root", 2),
                                        reward("Magic_Coin_2_Root", 3), reward("Life_Orb_2_Root", 1)},
            UIPanelData_BoatAD::Rewards{reward("Premium_3_Root", 1), reward("Stone_2_Root", 4)},
            [&watched] { ++watched; }, "bottle1"));
        Play("settle");
        return Scenes::FindComponent<UIPanel_BoatAD>();
    };
    Ref<UIPanel_BoatAD> panel = open();
    ASSERT_TRUE(panel);
    std::vector<std::string> shown;
    // An inactive slot is noted as "hidden", so a slot left unfilled fails the comparison instead
    // of passing with an old label.
    for (const Ref<UI_GiftReward_Item>& slot : panel->adRewards)
        shown.push_back(slot->Object()->IsActiveSelf() ? slot->countLabel->GetText() : "hidden");
    // Three slots serve four rewards: the labels hold the first three counts, and the
    // Life_Orb_2_Root goes unshown although it is paid below.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(panel->slider->label->GetText(), "9/10");
    EXPECT_FALSE(panel->rewardBtnSprite->animates);
    // A heap of gems is labelled with what it is worth.
    EXPECT_EQ(panel->rewardCurrency->countLabel->GetText(),
              ToText(static_cast<int>(MatchObjectDefinition::GetDefinition("Premium_3_Root")->Strength)));

    Play("press Watch\n wait 5");
    EXPECT_EQ(watched, 1);
    // Each reward of the list, the fourth too, drops into the camp.
    const auto count = [this](const char* name) { return DescribeGame(session)["counts"][name].AsInt(); };
    for (const char* paid : {"Premium_1_Root", "Stone_2_Root", "Magic_Coin_2_Root", "Life_Orb_2_Root"})
        EXPECT_GE(count(paid), 1) << paid;

    // At ten the collect button is green, and collecting pays the whole bonus list.
    panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->slider->label->GetText(), "10/10");
    EXPECT_TRUE(panel->rewardBtnSprite->animates);
    // Stone_2_Root is in both lists, so the camp is cleared before collecting; otherwise the
    // stones of the first payout could satisfy the check for the bonus.
    Play("clear\n press Collect\n wait 5");
    EXPECT_GE(count("Premium_3_Root"), 1);
    EXPECT_GE(count("Stone_2_Root"), 1);
    EXPECT_EQ(AdManager::BoatADProgressCount(), 0);
    EXPECT_EQ(panel->slider->label->GetText(), "0/10");
}

// The energy clock's offer counts down and, rewarded interstitials being off, closes by itself without an ad; a tap on
// its button plays the rewarded ad at once.
TEST_F(AdPanels, TheCountingOfferClosesWithoutAnAdUnlessItsButtonIsTapped) {
    Play("skip-tutorial\n sdk ad finish");
    // From zero, one paid ad shows as exactly 1, and an offer that closed without an ad leaves 0.
    CurrencyCheats::Set(CurrencyID::Energy, 0);
    UIManager::Show(Component_EnergyAppointment::MakeAdOffer());
    Play("wait 0.1");
    std::vector<int> shown;
    // Starts at 0.1 because the script has already waited that long before the first look.
    float openFor = 0.1f;
    // Looks at the popup every tenth of a second and notes ShowTime only when it changes. The loop
    // ends once the popup is gone or closing, or after ten seconds if it never closes.
    for (Ref<UIPanel_Dialogue_AdConfirm> popup;
         (popup = Scenes::FindComponent<UIPanel_Dialogue_AdConfirm>()) && !popup->IsClosing() && openFor < 10;
         openFor += 0.1f) {
        if (shown.empty() || shown.back() != popup->ShowTime)
            shown.push_back(popup->ShowTime);
        Play("wait 0.1");
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_NEAR(openFor, 5.5f, 0.25f);
    // Two more seconds would let an ad started by the closing popup finish and pay, so energy
    // still at 0 shows that none was played.
    Play("wait 2");
    EXPECT_EQ(Currencies::Energy(), 0);
    EXPECT_THAT(DescribeGame(session)["panels"].ToString(), testing::Not(testing::HasSubstr("AdConfirm")));

    // The second offer is tapped after about a second, well before its count runs out, so the
    // point of energy comes from the button.
    UIManager::Show(Component_EnergyAppointment::MakeAdOffer());
    Play("settle\n wait 1\n press AutoADBtn\n wait 3");
    EXPECT_EQ(Currencies::Energy(), 1);
}

TEST_F(AdPanels, AGlassCaseOpensWithItsLastAd) {
    Play("skip-tutorial\n sdk ad finish\n clear");
    // Two ads are needed, so the first must leave the case shut. WatchAD is then pressed again
    // without another tap on the case, which requires the panel to be still usable.
    MatchObjectDefinition::GetDefinition("Wood_3")->dupeADNumber = 2;
    DrawnObject::CreateAndSwoopAndSetCustomLootBundle("ProgressionDupe_Case_1x1", {0, 20}, "Wood_3");
    Play("wait 3\n settle\n tap-each ProgressionDupe_Case_1x1 1\n settle\n press WatchAD\n wait 3");
    Play("expect /counts/ProgressionDupe_Case_1x1 1\n press WatchAD\n wait 3");
    Play("expect /counts/ProgressionDupe_Case_Purchased_1x1 1\n expect /counts/ProgressionDupe_Case_1x1 0");
}

// Cheap copies are offered for ads in the camp, dearer ones for gems.
TEST_F(AdPanels, TheTableOffersCheapCopiesAtHomeForAds) {
    ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = true;
    // Both tiers go through the same steps and differ in the panel expected: 3 puts Dreamflower_3
    // and looks for UIPanel_DupeAD, 4 puts Dreamflower_4 and looks for UIPanel_ProgressionDupe.
    for (const auto& [tier, button] : {std::pair{3, "DupeAD"}, std::pair{4, "ProgressionDupe"}}) {
        SCOPED_TRACE(tier);
        // Two copies stand side by side at 7 24 and 8 24. The third waits apart at 6 22, so that
        // the drag to 6 24 completes the row of three.
        Play(Format(R"(skip-tutorial
                       clear
                       put Dreamflower_{0} 7 24
                       put Dreamflower_{0} 8 24
                       put Dreamflower_{0} 6 22
                       drag 6 22 6 24
                       settle
                       wait 1
                       tap-each ProgressionDupe_Case_1x1 1
                       settle
                       expect /panels/0 Kivo/UIPanel_{1})",
                    tier, button));
        // Without this the panel of tier 3 would still be open when tier 4 looks at the first
        // panel.
        UIManager::Instance()->CloseAllUI();
    }
}

} // namespace
