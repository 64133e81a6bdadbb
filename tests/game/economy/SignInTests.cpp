/*
 * Checks the daily login reward in two parts: the date comparison behind an automatic showing, and
 * the reward window worked out from a reset date and a list of collected days. The window test
 * writes its history straight into the shared LoginRewardSystem instance, then refreshes it.
 * Counters and item states are derived in that refresh, so they are read only after it.
 */
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "support/GameFixture.h"

namespace {

using State = LoginRewardItemState;

class SignIn : public GameTest {
protected:
    SignIn() {
        Play("skip-tutorial");
        login->RefreshLoginRewardData(true);
    }

    std::vector<State> States() const {
        std::vector<State> states;
        // Days count from 1 but the vector from 0, so day 30 is found at index 29. Every day of
        // the window must have an entry, as the result of Find is dereferenced unchecked.
        for (int day = 1; day <= LoginRewardSystem::kWindowDays; ++day)
            states.push_back(login->LoginRewardDict.Find(day)->rewardItemState);
        return states;
    }

    // Initialized before the constructor's body runs, which already uses it.
    Ref<LoginRewardSystem> login = LoginRewardSystem::Instance();
};

} // namespace

TEST(SignInDays, AnAutomaticShowingWaitsForAnotherDateNotAnotherDayOfTheMonth) {
    const auto at = [](int month, int day, int hour) {
        return DateTime(2027, month, day, hour, 0, 0, DateTimeKind::Utc);
    };
    // The fourth case shares day 5 across two months and still counts as another day; the last has
    // the clock behind the showing and does not.
    const std::vector<std::tuple<DateTime, DateTime, bool>> cases{{DateTime::MinValue(), at(3, 5, 10), true},
                                                                  {at(3, 5, 8), at(3, 5, 23), false},
                                                                  {at(3, 5, 8), at(3, 6, 0), true},
                                                                  {at(3, 5, 8), at(4, 5, 8), true},
                                                                  {at(4, 5, 9), at(3, 5, 8), false}};
    for (const auto& [shown, now, again] : cases)
        EXPECT_EQ(LoginRewardSystem::IsAnotherDay(shown, now), again) << shown.ToString() << " " << now.ToString();
}

// Collected on the first and third days, missed the second: on the fourth the third reward is due, and the last day
// of the table can no longer be reached.
TEST_F(SignIn, AMissedDayShortensTheWindowInsteadOfSkippingAReward) {
    ASSERT_TRUE(TimeSystem::IsGetServerSuccess());
    login->lastResetDateTime = TimeSystem::ServerUtcNow().AddDays(-3);
    login->isCollectedInDayArray.assign(LoginRewardSystem::kWindowDays, false);
    // Index 1 stays false: that is the missed day.
    login->isCollectedInDayArray[0] = login->isCollectedInDayArray[2] = true;
    login->RefreshLoginRewardData(false);
    EXPECT_EQ(login->allPassDays, 3);
    EXPECT_EQ(login->beforeCollectDays, 2);
    EXPECT_EQ(login->missDays, 1);
    // Two rewards collected before, plus one, gives the third.
    EXPECT_EQ(login->currentRewardNumIndex, 3);
    std::vector<State> expected(LoginRewardSystem::kWindowDays, State::isFuture);
    expected[0] = expected[1] = State::isCollectedBefore;
    expected[2] = State::isTodayNeverCollect;
    expected[29] = State::isMiss;
    EXPECT_EQ(States(), expected);

    // An ad first doubles the day's reward and marks both collections.
    const int gems = Currencies::Premium();
    login->GiveReward(true);
    login->SetCurrentRewardIndexCollected(true);
    EXPECT_EQ(Currencies::Premium(), gems + 2 * login->LoginRewardDict.Find(3)->count);
    EXPECT_TRUE(login->IsTodayCollectedNormal() && login->IsTodayCollectedAD());

    // Thirty days on, a new window starts today with every mark cleared.
    login->lastResetDateTime = TimeSystem::ServerUtcNow().AddDays(-30);
    // Today's marks set above must go too.
    login->RefreshLoginRewardData(false);
    EXPECT_EQ(login->allPassDays, 0);
    EXPECT_EQ(login->currentRewardNumIndex, 1);
    EXPECT_FALSE(login->IsTodayCollectedNormal());
}
