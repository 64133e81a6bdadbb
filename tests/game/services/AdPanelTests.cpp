#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/services/ads/AdManager.h"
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

} // namespace
