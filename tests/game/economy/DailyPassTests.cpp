#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/panels/ModalDefinition_DailyPassConfirm_v2.h"
#include "game/economy/purchase/Billing.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/ui/framework/UIManager.h"
#include "support/ClockFixture.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

// A pass whose clock the test moves. The server's time is unknown here, so the passes read the device's clock.
class DailyPasses : public OnTheClock<testing::Test> {
protected:
    DailyPasses() : OnTheClock(DateTime(2026, 12, 29, 23, 50, 0, DateTimeKind::Utc)) {}
    ~DailyPasses() override { DailyPass::Clear(); }

    static Shared<PremiumCurrencyPackDefinition> Card() {
        auto card = MakeShared<PremiumCurrencyPackDefinition>("dailypass1", "310", 3.99f);
        card->NumberOfGems = 25;
        card->SubscriptionDays = 30;
        return card;
    }
};

} // namespace

TEST_F(DailyPasses, CollectOncePerUtcDateAndLoseWholeMissedDays) {
    DailyGemPass pass(Card());
    EXPECT_TRUE(pass.TryGiveTodaysGems());
    EXPECT_FALSE(pass.TryGiveTodaysGems());
    now = now.AddMinutes(20);
    EXPECT_TRUE(pass.TryGiveTodaysGems());
    EXPECT_EQ(pass.DaysLeftToCollect, 28);

    // 24 hours and 2 minutes later nothing is missed; three whole periods miss two days.
    now = now.AddHours(24).AddMinutes(2);
    EXPECT_TRUE(pass.TryGiveTodaysGems());
    EXPECT_EQ(pass.DaysMissed(), 0);
    now = now.AddHours(73);
    EXPECT_TRUE(pass.TryGiveTodaysGems());
    EXPECT_EQ(pass.DaysMissed(), 2);
    EXPECT_EQ(pass.DaysLeftToCollect, 24);
}

TEST_F(DailyPasses, APassWithNoDayLeftIsNeitherCollectedNorKept) {
    DailyGemPass pass(Card());
    pass.DaysLeftToCollect = 0;
    EXPECT_FALSE(pass.TryGiveTodaysGems());
    EXPECT_EQ(pass.GetSaveDataObject(), nullptr);

    pass.DaysLeftToCollect = 2;
    const auto record = pass.GetSaveDataObject();
    now = now.AddDays(40);
    DailyPass::InitFromSaveData(record);
    EXPECT_EQ(DailyPass::Instance(), nullptr);
}

// A second card bought while one runs lengthens it instead of being lost.
TEST_F(DailyPasses, ASecondCardAddsItsDays) {
    DailyPass::NewDailyPassPurchased(Card());
    DailyPass::Instance()->DaysLeftToCollect = 10;
    DailyPass::NewDailyPassPurchased(Card());
    EXPECT_EQ(DailyPass::Instance()->DaysLeftToCollect, 40);
    EXPECT_EQ(DailyPass::Instance()->TotalDaysStartedWith, 60);
}

// The pass and the shop's purchases are the camp's: a world that ends takes them along, and the next starts with none.
TEST_F(DailyPasses, GoWithTheWorldTheyWereBoughtIn) {
    DailyPass::NewDailyPassPurchased(Card());
    ShopSaveManager::HardCoinPurchaseMade(Card());
    ShopSaveManager::DidPurchaseStarterPack = true;
    Engine::EndWorld();
    EXPECT_EQ(DailyPass::Instance(), nullptr);
    EXPECT_TRUE(ShopSaveManager::HardCoinPurchases.empty());
    EXPECT_FALSE(ShopSaveManager::DidPurchaseStarterPack);
}

// A later pass bought from its confirmation closes that confirmation. The no-ads pass is bought without one of its
// own, so it leaves an open confirmation alone, as the other passes leave the confirmation that is not theirs.
TEST_F(GameTest, EachLaterPassClosesOnlyItsOwnConfirmation) {
    Play("skip-tutorial");
    constexpr const char* kV2 = ModalDefinition_DailyPassConfirm_v2::PanelKey;
    constexpr const char* kSpecial = ModalDefinition_DailyPassConfirm_Special::PanelKey;
    struct Case {
        const char* product;
        const char* confirmation;
        bool closed;
    };
    for (const Case& c :
         {Case{"dailypass4", kV2, true}, Case{"dailypass4", kSpecial, false}, Case{"dailypass5", kSpecial, true},
          Case{"dailypass5", kV2, false}, Case{"dailypass6", kV2, false}, Case{"dailypass6", kSpecial, false},
          Case{"dailypass7", kV2, true}, Case{"dailypass7", kSpecial, false}}) {
        SCOPED_TRACE(Concat(c.product, " over ", c.confirmation));
        const auto product = PremiumCurrencyPackDefinition::Find(c.product);
        ASSERT_TRUE(product);
        if (c.confirmation == kV2)
            UIManager::Show(MakeShared<ModalDefinition_DailyPassConfirm_v2>(product, "", "", "", UIBtnType::Blue, "",
                                                                            nullptr, nullptr));
        else
            UIManager::Show(MakeShared<ModalDefinition_DailyPassConfirm_Special>(product, "", "", "", UIBtnType::Blue,
                                                                                 "", nullptr, nullptr));
        Play("wait 1");
        Ref<Oxa::UI::UIBase> open;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI(c.confirmation, open));
        EXPECT_TRUE(Billing::Instance()->postProcessPurchase(product));
        Play("wait 2");
        EXPECT_EQ(UIManager::Instance()->TryGetUI(c.confirmation, open), !c.closed);
        UIManager::Instance()->HideAllUI();
        Play("wait 2");
    }
}
