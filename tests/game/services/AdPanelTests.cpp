#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/services/ads/AdManager.h"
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

} // namespace
