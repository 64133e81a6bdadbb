#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/UserLayer.h"
#include "game/services/analytics/InnerMetrics.h"
#include "support/GameFixture.h"

namespace {

class Segments : public GameTest {
protected:
    void Remote(const std::string& key, const std::string& value) {
        Play(Concat("sdk remote ", key, " \"", Text::Replace(value, "\"", "\\\""), "\"\n wait 0.5"));
    }
    static void Spent(float dollars) {
        InnerMetrics::SetNumPurchasesMade(dollars > 0 ? 1 : 0);
        InnerMetrics::SetTotalPurchasePrice(dollars);
    }
};

constexpr const char* kThreeSets = R"({"payID": "340", "price": "4.99", "time": 0, "items": [{"item_1": "gems,10"},)"
                                   R"( {"item_1": "gems,20", "item_2": "Energy_1,2"}, {"item_1": "gems,30"}]})";

} // namespace

// Segment 1 is split by what was spent, once for the run; other segments stay; 0 is read again at every call.
TEST_F(Segments, TheSpendSplitsSegmentOneForTheRun) {
    const struct {
        const char* remote;
        float spent;
        int segment;
    } cases[] = {{"1", 150, 100}, {"1", 5, 101}, {"1", 0, 1}, {"1", 100, 101}, {"11", 150, 11}, {"0", 150, 0}};
    for (const auto& c : cases) {
        UserLayer::Instance()->ReloadGame();
        Play(Concat("sdk remote user_layer ", c.remote, "\n wait 0.5"));
        Spent(c.spent);
        EXPECT_EQ(UserLayer::GetUserLayer(), c.segment) << c.remote << " " << c.spent;
    }
    // 101 sticks when more is spent later in the run; a 0 is read again once it changes.
    UserLayer::Instance()->ReloadGame();
    Play("sdk remote user_layer 1\n wait 0.5");
    Spent(4.99f);
    EXPECT_EQ(UserLayer::GetUserLayer(), 101);
    Spent(150);
    EXPECT_EQ(UserLayer::GetUserLayer(), 101);
    EXPECT_TRUE(UserLayer::IsPayUser());
    Spent(0);
    EXPECT_FALSE(UserLayer::IsPayUser());
}

// A pack of three item sets offers them in turn, one a day of use; a purchase counts for its day only.
TEST_F(Segments, APackTurnsItsItemSetsByDayAndForgetsYesterdaysPurchase) {
    Remote("daily1_100", kThreeSets);
    const auto gemsOnOffer = [] { return UserLayer::Instance()->GetUserPack("daily1_100")->NumberOfGems; };
    EXPECT_EQ(gemsOnOffer(), 10);
    EXPECT_TRUE(UserLayer::IsUserPackName("daily1_100"));
    EXPECT_TRUE(UserLayer::Instance()->IsShowingTime("daily1_100"));
    EXPECT_EQ(UserLayer::Instance()->GetUserPackEndTime("daily1_100"), DateTime::MaxValue());
    UserLayer::OnPaySuccess(PremiumCurrencyPackDefinition::Find("daily1_100"));
    EXPECT_TRUE(UserLayer::Instance()->IsPayToday("daily1_100"));
    EXPECT_FALSE(UserLayer::CanPackShowTodayOrPayToday("daily1_100"));
    for (const int gems : {20, 30, 10}) {
        Play("away 86400");
        EXPECT_FALSE(UserLayer::Instance()->IsPayToday("daily1_100"));
        EXPECT_EQ(gemsOnOffer(), gems);
    }
    // Nothing is known of a pack that this run has not read.
    UserLayer::OnPaySuccess(PremiumCurrencyPackDefinition::Find("dailypass1"));
    EXPECT_FALSE(UserLayer::IsUserPackName("dailypass1"));
}

// A window of an hour that starts at 23:30 UTC ends at midnight; a broken pack is none, and the shop's card falls back.
TEST_F(Segments, AShortWindowEndsWithItsDayAndABrokenPackFallsBack) {
    const DateTime now = DateTime::UtcNow();
    Play(Concat("away ", static_cast<int>((now.Date().AddMinutes(23 * 60 + 30) - now).TotalSeconds())));
    Remote("daily2_101", R"({"payID": "343", "price": "x", "time": 3600, "items": [{"item_1": "gems,5"}]})");
    const auto pack = UserLayer::Instance()->GetUserPack("daily2_101");
    ASSERT_NE(pack, nullptr);
    EXPECT_FLOAT_EQ(pack->Cost, 99.99f);
    const DateTime begin(UserLayer::Instance()->GetShowUserPack("daily2_101")->showBeginTime);
    EXPECT_EQ(UserLayer::Instance()->GetUserPackEndTime("daily2_101"), begin.Date().AddDays(1));
    EXPECT_TRUE(UserLayer::Instance()->IsShowingTime("daily2_101"));

    Remote("daily1_101", "[1, 2]");
    EXPECT_EQ(UserLayer::GetDailyPack1(101), PremiumCurrencyPackDefinition::Find("dailypack"));
    EXPECT_EQ(UserLayer::Instance()->GetUserPack("homepack_100"), nullptr);
    EXPECT_EQ(UserLayer::GetHomePackDiscount(100), "-50%");
    Play("expect-error GetUserPack");
}
