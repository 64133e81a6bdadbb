#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

using AdPanels = GameTest;

TEST_F(AdPanels, EachBottlePaysOnceAndTheTenthEarnsTheBonus) {
    Play("skip-tutorial\n sdk ad finish");
    AdManager::SetBoatADProgressCount(9);
    DrawnTouchObject::Event_TouchADBottle();
    Play("settle\n press Watch\n wait 5\n expect /counts/Premium_1_Root 1");
    DrawnTouchObject::Event_TouchADBottle_2();
    Play("settle\n press Collect\n wait 5\n expect /counts/Premium_3_Root 1");
    EXPECT_EQ(AdManager::BoatADProgressCount(), 0);
}

TEST_F(AdPanels, AGlassCaseOpensWithItsLastAd) {
    Play("skip-tutorial\n sdk ad finish\n clear");
    MatchObjectDefinition::GetDefinition("Wood_3")->dupeADNumber = 2;
    DrawnObject::CreateAndSwoopAndSetCustomLootBundle("ProgressionDupe_Case_1x1", {0, 20}, "Wood_3");
    Play("wait 3\n settle\n tap-each ProgressionDupe_Case_1x1 1\n settle\n press WatchAD\n wait 3");
    Play("expect /counts/ProgressionDupe_Case_1x1 1\n press WatchAD\n wait 3");
    Play("expect /counts/ProgressionDupe_Case_Purchased_1x1 1\n expect /counts/ProgressionDupe_Case_1x1 0");
}

// Cheap copies are offered for ads in the camp, dearer ones for gems.
TEST_F(AdPanels, TheTableOffersCheapCopiesAtHomeForAds) {
    ConsoleCommands::TEST_ALWAYS_PROGRESSION_DUPE = true;
    for (const auto& [tier, button] : {std::pair{3, "DupeAD"}, std::pair{4, "ProgressionDupe"}}) {
        SCOPED_TRACE(tier);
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
        UIManager::Instance()->CloseAllUI();
    }
}

} // namespace
