#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/TumlinsBookGiftPackSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/GameFixture.h"

namespace {

using BookPack = GameTest;

struct BookCase {
    std::string merged;
    bool isMatch5;
    // Empty when nothing is offered.
    std::string reward;
    int count;
    int payId;
    float price;
};

} // namespace

// The next tier of the merged Tumlin's chain, by its tier and the size of the merge; eggs and the fourth tier on give
// nothing.
TEST_F(BookPack, TheOfferFollowsTheMergedTier) {
    const BookCase cases[] = {
        {"Dragon_Grass_1_Root", false, "Dragon_Grass_2_Root", 2, 50, 1.99f},
        {"Dragon_Grass_1_Root", true, "Dragon_Grass_2_Root", 3, 51, 2.99f},
        {"Dragon_Grass_2_Root", false, "Dragon_Grass_3_Root", 2, 52, 3.99f},
        {"Dragon_Grass_2_Root", true, "Dragon_Grass_3_Root", 3, 53, 4.99f},
        {"Dragon_Grass_3_Root", false, "Dragon_Grass_4_Root", 2, 57, 8.99f},
        {"Dragon_Grass_3_Root", true, "Dragon_Grass_4_Root", 3, 58, 9.99f},
        {"Dragon_Grass_4_Root", true, "", 0, 0, 0},
        {"Dragon_Grass_0", false, "", 0, 0, 0},
        {"Green_Tree_1", false, "", 0, 0, 0},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.merged + (c.isMatch5 ? " x5" : " x3"));
        const auto pack =
            TumlinsBookGiftPackSystem::GetPackDefinition(c.isMatch5, MatchObjectDefinition::GetDefinition(c.merged));
        if (c.reward.empty()) {
            EXPECT_FALSE(pack);
            continue;
        }
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->SaveID, "TumlinsBookPack");
        EXPECT_EQ(pack->PayID, c.payId);
        EXPECT_FLOAT_EQ(pack->Cost, c.price);
        ASSERT_EQ(pack->GiftRewards.size(), 1u);
        EXPECT_EQ(pack->GiftRewards[0].name, c.reward);
        EXPECT_EQ(pack->GiftRewards[0].num, c.count);
        EXPECT_EQ(pack->NumberOfGems, 0);
    }
}

// The first push of a day goes at once; later ones wait an hour after the one before.
TEST_F(BookPack, TheCoolDownHoldsOnlyOnceTheDayHasBegun) {
    const auto packs = TumlinsBookGiftPackSystem::Instance();
    const int64_t now = DateTime::UtcNow().Ticks();
    CampKeys::SetLong(TumlinsBookGiftPackSystem::pushGiftPackCD, now - TimeSpan::TicksPerMinute * 30);
    packs->LimitTimesValue = 5;
    EXPECT_FALSE(packs->IsCD());
    packs->LimitTimesValue = 4;
    EXPECT_TRUE(packs->IsCD());
    CampKeys::SetLong(TumlinsBookGiftPackSystem::pushGiftPackCD, now - TimeSpan::TicksPerMinute * 61);
    EXPECT_FALSE(packs->IsCD());
}

// A push day that has ended refills the allowance when the book is shown; a running one keeps it.
TEST_F(BookPack, ANewPushDayRefillsTheAllowance) {
    const auto packs = TumlinsBookGiftPackSystem::Instance();
    CampKeys::SetInt(TumlinsBookGiftPackSystem::LimitTimesKey, 2);
    CampKeys::SetString(TumlinsBookGiftPackSystem::endDateTimeKey, DateTime::UtcNow().AddDays(1).ToString());
    packs->RefreshLimitTimes();
    EXPECT_EQ(CampKeys::GetInt(TumlinsBookGiftPackSystem::LimitTimesKey), 2);
    CampKeys::SetString(TumlinsBookGiftPackSystem::endDateTimeKey, DateTime::UtcNow().AddDays(-1).ToString());
    packs->RefreshLimitTimes();
    EXPECT_EQ(CampKeys::GetInt(TumlinsBookGiftPackSystem::LimitTimesKey), 5);
    EXPECT_EQ(packs->LimitTimesValue, 5);
}

// The offer lasts until its stored end, whichever way the stored text changes: a new offer, the offer bought, or a save
// that brings another end.
TEST_F(BookPack, TheOfferLastsUntilItsStoredEnd) {
    const auto packs = TumlinsBookGiftPackSystem::Instance();
    TumlinsBookGiftPackSystem::Save_prefabName("Dragon_Grass_2_Root");
    const DateTimeOffset inAnHour(TimeSystem::ServerUtcNow() + TimeSpan::FromHours(1));
    const DateTimeOffset anHourAgo(TimeSystem::ServerUtcNow() - TimeSpan::FromHours(1));
    TumlinsBookGiftPackSystem::Save_EndTime(inAnHour);
    EXPECT_TRUE(packs->HasGift());
    TumlinsBookGiftPackSystem::Save_EndTime(DateTimeOffset::MinValue());
    EXPECT_FALSE(packs->HasGift());
    CampKeys::SetString(TumlinsBookGiftPackSystem::EndTimeKey, inAnHour.ToString());
    EXPECT_TRUE(packs->HasGift());
    CampKeys::SetString(TumlinsBookGiftPackSystem::EndTimeKey, anHourAgo.ToString());
    EXPECT_FALSE(packs->HasGift());
    CampKeys::SetString(TumlinsBookGiftPackSystem::EndTimeKey, "");
    EXPECT_EQ(TumlinsBookGiftPackSystem::Save_EndTime(), DateTimeOffset::MinValue());
}
