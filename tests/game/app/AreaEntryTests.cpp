#include "game/app/Game.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "support/GameFixture.h"

namespace {

// The day's offer, told apart from another day's by the identity of its entries.
std::vector<const void*> TodaysOffer() {
    return Lists::Select(ShopSaveManager::SmartTimedShopEntries,
                         [](const auto& entry) { return static_cast<const void*>(entry.Get()); });
}

TEST_F(GameTest, TheTimedShopRollsAtEachMidnightWhileThePlayerStaysInTheCamp) {
    Play("skip-tutorial");
    const DateTimeOffset firstMidnight = DateTime::SpecifyKind(DateTime::Now().Date().AddDays(1), DateTimeKind::Local);
    EXPECT_EQ(Game::Instance()->nextRefreshTimeShopTime.ToString(), firstMidnight.ToString());

    auto offer = TodaysOffer();
    for (int day = 1; day <= 3; ++day) {
        Play("away 86400\n wait 2");
        EXPECT_NE(TodaysOffer(), offer) << "day " << day;
        EXPECT_EQ(Game::Instance()->nextRefreshTimeShopTime.ToString(), firstMidnight.AddDays(day).ToString())
            << "day " << day;
        offer = TodaysOffer();
    }
}

} // namespace
