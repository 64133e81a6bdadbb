/*
 * Checks analytics texts, milestone events, payment statistics and rewarded ads against a clock
 * that the tests move by hand. The fixture opens a store and starts the metrics before a test body
 * runs. Reported events are then counted in the analytics log, while ads are steered to a close or
 * a finish and paid through callbacks.
 */
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AdjustEvents.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/UserDayAction.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

namespace {

using testing::HasSubstr;

class Services : public OnTheClock<SaveTest> {
protected:
    // An hour before midnight UTC, so that two hours added later land on the next day.
    Services() : OnTheClock(DateTime(2024, 3, 15, 23, 0, 0, DateTimeKind::Utc)) {
        OpenStore();
        InnerMetrics::Init(nullptr);
    }

    // Cutting the log at n occurrences leaves n + 1 pieces. The match is on plain text, so a
    // longer event name with the same start counts too.
    static int TimesReported(const std::string& event) {
        return Lists::Count(Text::Split(Files::Read(Application::DataFolder() / "analytics.log").value_or(""), event)) -
               1;
    }
};

} // namespace

TEST_F(Services, EventTextDropsEmptyValuesAndCommas) {
    EXPECT_EQ(AnalyticsUtils::ConvertKeyValueData({{"level", "12"}, {"note", ""}, {"pos", "3,4"}}),
              "level,12,pos,3-4,");
    // The second form puts a type letter before each value (i, s, l), drops the empty y with its
    // key, replaces commas in keys as well and ends without a comma.
    EXPECT_EQ(
        AnalyticsUtils::ConvertKeyValueDataV2({{"n", 5}, {"s,", std::string("a,b")}, {"y", {}}, {"x", int64_t{7}}}),
        "n,i,5,s-,s,a-b,x,l,7");
    ZoAnalyticsHelper::Level_Start(1, "L1");
    EXPECT_EQ(TimesReported("level_name,1,levelName,L1,d_power,0,total_stars,0,gem,0,"), 1);
    EXPECT_EQ(errors, "");
}

TEST_F(Services, MilestonesAreReportedOnceAndOnlyInTheirWindow) {
    // The steps add up to launches 6.5, 7.5, 7.75 and 31.75 days after the start: the middle two
    // bring a single day 7 event, and the last comes too late for day 30.
    for (const double days : {6.5, 1.0, 0.25, 24.0}) {
        now = now.AddDays(days);
        AdjustEvents::OnLaunch();
        ZoAnalyticsHelper::FirebaseTrackEventOnlyOnce("just_once");
    }
    EXPECT_EQ(TimesReported("event_day_7"), 1);
    EXPECT_EQ(TimesReported("event_day_30"), 0);
    EXPECT_EQ(TimesReported("just_once"), 1);
}

TEST_F(Services, PaymentsFallIntoTheirWindowsByAge) {
    UserDayAction::Records days;
    for (const auto& [daysAgo, price] : {std::pair{0, 1.f}, {2, 0.f}, {5, 2.f}, {6, 4.f}, {31, 8.f}})
        days.push_back(UserDayAction{UserDayAction::GetTodayID() - daysAgo, price > 0, price, {}}.GetSaveDataObject());
    UserDayAction::InitSaveObjList(days);
    EXPECT_EQ(UserDayAction::last_5d_active, 2);
    // Today's payment of 1 stays out of the recent sums: 2 from five days ago, and 2 + 4 within
    // thirty days. Older than five days are 4 + 8 = 12, and all together give 15.
    EXPECT_EQ(UserDayAction::last_5d_payment, 2);
    EXPECT_EQ(UserDayAction::history_payment, 12);
    EXPECT_EQ(UserDayAction::last_30d_payment, 6);
    EXPECT_EQ(UserDayAction::calc_days_payment, 15);
    EXPECT_EQ(UserDayAction::last_pay_days, 0);
}

TEST_F(Services, AnAdPaysOnceAndOnlyWhenFinished) {
    int paid = 0;
    sdk->Steer({"ad", "close"});
    // Adds 100 rather than 1, so the final count of 1 also shows that this callback never ran.
    AdManager::PlayAd(ADTag::Energy, [&] { paid += 100; });
    Engine::Run(1);
    EXPECT_EQ(paid, 0);

    sdk->Steer({"ad", "finish"});
    AdManager::PlayAd(ADTag::Energy, [&] { ++paid; }, true, "key", true);
    Engine::Run(1);
    ZentaSdkListener::OnAdEvent.Raise(AdEventType::RewardAdShowFinished, 1, "Energy", 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(InnerMetrics::NumAdsWatched(), 1);
    EXPECT_FALSE(AdManager::JustifyCanWatchADNow("key", TimeSpan::FromMinutes(1)));
}

// An ad left unwatched as the game ends is not paid by an ad watched to its end in the next start.
TEST_F(Services, AnAdLeftUnwatchedIsNotPaidInTheNextStart) {
    int paid = 0;
    sdk->Steer({"ad", "close"});
    AdManager::PlayAd(ADTag::Energy, [&] { ++paid; });
    Engine::Run(1);
    Engine::EndWorld();
    ZentaSdkListener::OnAdEvent.Raise(AdEventType::RewardAdShowFinished, 1, "Energy", 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(Services, YesterdaysAdCountDoesNotCarryOver) {
    {
        // Counted by an older version, in the key/value store.
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        MMUtils::SetString("key", ToText(now.Ticks()));
        MMUtils::SetInt("key_WatchTimes", 5);
        MMUtils::SetInt("key_WatchTimes_Total", 5);
    }
    now = now.AddHours(2);
    // The clock has gone from 23:00 to 01:00, so the day count starts over at 1 instead of 6,
    // while the total goes on from 5 to 6.
    AdManager::SaveAD_DateTimeAndWatchTimes("key");
    EXPECT_EQ(AdManager::TryGetDayWatchTimes("key"), 1);
    EXPECT_EQ(AdManager::TryGetTotalWatchTimes("key"), 6);
}
