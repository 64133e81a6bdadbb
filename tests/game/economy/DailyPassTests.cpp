#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/persistence/records/player/DailyRecords.h"

#include <gmock/gmock.h>

namespace {

// A pass whose clock the test moves. The server's time is unknown here, so the passes read the device's clock.
class DailyPasses : public testing::Test {
protected:
    DailyPasses() {
        WallClock::SetSource([this] { return now; });
    }
    ~DailyPasses() override {
        WallClock::SetSource({});
        DailyPass::Clear();
    }

    static Shared<PremiumCurrencyPackDefinition> Card() {
        auto card = MakeShared<PremiumCurrencyPackDefinition>("dailypass1", "310", 3.99f);
        card->NumberOfGems = 25;
        card->SubscriptionDays = 30;
        return card;
    }

    DateTime now = DateTime(2026, 12, 29, 23, 50, 0, DateTimeKind::Utc);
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
