#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

using ChestUnlock = GameTest;

// A chest locked for gems costs what its confirmation shows: the cost less the discount that ads have earned on it,
// which lives in the save set, or in the preferences where an older version left it.
TEST_F(ChestUnlock, TheUnlockChargesTheCostLessTheDiscountThatAdsEarned) {
    Play("skip-tutorial\ngive gems 100");
    struct Case {
        const char* where;
        std::function<void(const std::string& key)> earn;
    };
    const Case cases[] = {
        {"in the save set", [](const std::string& key) { CampKeys::SetInt(key, 5); }},
        {"in an older version's preferences",
         [](const std::string& key) {
             const StoreGate::Unwatched olderVersion("the stores as an older version left them");
             Preferences::SetInt(key, 5);
         }},
    };
    for (const Case& c : cases) {
        const Ref<DrawnObject> chest = DrawnObject::Create("Egg_Chest_1");
        ASSERT_TRUE(chest) << c.where;
        // Its first frame gives it its id.
        Play("wait 0.1");
        ASSERT_FALSE(chest->m_guidString.empty()) << c.where;
        const std::string key = "ReduceOpenChestCost_" + chest->m_guidString;
        c.earn(key);
        const int before = Currencies::GetCurrencyAmount(CurrencyID::Premium);
        chest->TapPaymentConfirmed();
        EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), before - (20 - 5)) << c.where;
        EXPECT_FALSE(CampKeys::HasKey(key, CampKeys::From::Preferences)) << "the discount is spent, " << c.where;
    }
}
