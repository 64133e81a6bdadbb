/*
 * Tests when a reward balloon may be released, how its watches are counted and stored, and which
 * reward it offers. The gate tests put settings straight into the system and counters under the
 * camp's keys; the system reads the garden's and the event's counters once, then works on its own
 * fields and writes changes back. The garden, the event and each normal level have separate
 * counters. The reward tests do without the game fixture and feed scripted draws to the choice and
 * JSON text to the parser.
 */
#include "game/core/time/TimeSystem.h"
#include "game/economy/ads/panels/UIPanel_FlyAD.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

using FlyADData = FlyADSystem::FlyADData;

// Builds settings in which the counts within each list run 1, 2, 3, so that entries can be told
// apart. By default the gem probability is 20, the day allows 5 watches and the interval is 600
// seconds.
Shared<FlyADData> Settings(int normals, int gems, int probability = 20, int limit = 5, int interval = 600) {
    auto data = MakeShared<FlyADData>();
    data->intervalSecond = interval;
    data->limitCountOneDay = limit;
    data->gemProbability = probability;
    data->rewardItemsList.emplace();
    for (int i = 0; i < normals; ++i)
        data->rewardItemsList->push_back({RewardLine{"Magic_Coin_2_Root", i + 1}});
    // A negative number leaves the gem list absent, while 0 creates an empty one; the choice of a
    // reward is tested with both.
    if (gems >= 0) {
        data->rewardGemList.emplace();
        for (int i = 0; i < gems; ++i)
            data->rewardGemList->push_back({RewardLine{"Premium_1_Root", i + 1}});
    }
    return data;
}

class FlyADGate : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial\n sdk ad finish");
        system = FlyADSystem::Instance();
        system->ResetForTests();
        // Taken once, so that the dates of a test are offsets from a single reading of the clock.
        now = TimeSystem::ServerUtcNow();
        // At 31 minutes the first session lies just beyond the 30 minutes during which no balloon
        // comes, so it does not close the gate in tests about something else.
        InnerMetrics::Debug_SetFirstSession(TimeStamp(now - TimeSpan(0, 31, 0)));
        system->flyADData_InGarden = Settings(2, 1);
    }

    Ref<FlyADSystem> system;
    DateTime now;
};

TEST_F(FlyADGate, TheCampReleasesABalloonOnlyWhenEveryTestPasses) {
    struct Case {
        const char* what;
        int secondsSinceRelease;
        int minutesSinceFirstSession;
        int daysSinceWatch; // -1: never watched
        int watchesToday;
        bool expected;
    };
    // The time since the last release must exceed 80 seconds, so 80 fails and 81 passes. The
    // interval of 600 and the limit of 5 apply only if there was a watch today: 300 seconds fail,
    // 700 pass with 4 watches and fail with 5. Yesterday's 4 watches hold nothing back.
    const Case cases[] = {
        {"exactly 80 s after a release", 80, 31, -1, 0, false},
        {"81 s after a release, first watch of the day", 81, 31, -1, 0, true},
        {"a new day skips the interval but not the 80 s", 81, 31, 1, 4, true},
        {"within 30 minutes of the first session", 3600, 29, -1, 0, false},
        {"watched today, within the interval", 300, 31, 0, 1, false},
        {"watched today, past the interval", 700, 31, 0, 4, true},
        {"watched today up to the limit", 700, 31, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters are read from the keys once, so without a reset the later cases would be
        // judged by the values of the first.
        system->ResetForTests();
        system->flyADData_InGarden = Settings(2, 1);
        InnerMetrics::Debug_SetFirstSession(TimeStamp(now - TimeSpan(0, c.minutesSinceFirstSession, 0)));
        system->lastFlyDateTime = now - TimeSpan::FromSeconds(c.secondsSinceRelease);
        CampKeys::SetInt(FlyADSystem::kTodayWatchCountInGarden, c.watchesToday);
        // A watch of today is dated at this very moment, yet the case with 700 seconds passes: the
        // interval runs from the last release, not from the last watch.
        const DateTime watched = c.daysSinceWatch < 0 ? DateTime::MinValue() : now.AddDays(-c.daysSinceWatch);
        CampKeys::SetString(FlyADSystem::kLastRefreshDateTimeInGarden, ToText(watched.Ticks()));
        EXPECT_EQ(system->CanShowFlyADNow(-1), c.expected);
    }
}

TEST_F(FlyADGate, NoBalloonWhileOneIsOutOrWithoutSettings) {
    // A release a day ago satisfies the time checks, so the refusals below come from the missing
    // settings and from the balloon that is out.
    system->lastFlyDateTime = now.AddDays(-1);
    ASSERT_TRUE(system->CanShowFlyADNow(-1));
    system->flyADData_InGarden = nullptr;
    EXPECT_FALSE(system->CanShowFlyADNow(-1));
    system->flyADData_InGarden = Settings(2, 1);
    ASSERT_TRUE(DrawnObject::Create(FlyADSystem::FlyAD_Root));
    Play("wait 0.1");
    EXPECT_FALSE(system->CanShowFlyADNow(-1));
}

TEST_F(FlyADGate, WatchesCountByDayAndAreStoredAsTicks) {
    // The garden's normal watch on a new day keeps the gem count; the event's zeroes it.
    system->LoadFlyADData_Garden();
    system->LoadFlyADData_Event();
    // Set after the two loads, since a first read of the keys inside the watch callbacks would
    // replace these values.
    system->LastRefreshDateTimeInGarden = system->LastRefreshDateTimeInEvent = now.AddDays(-1);
    system->TodayWatchCountInGarden = system->TodayWatchCountInEvent = 4;
    system->TodayWatchGemCountInGarden = system->TodayWatchGemCountInEvent = 2;
    system->OnWatchGardenADCB();
    system->OnWatchEventLevelADCB();
    EXPECT_EQ(system->TodayWatchCountInGarden, 1);
    EXPECT_EQ(system->TodayWatchGemCountInGarden, 2);
    EXPECT_EQ(system->TodayWatchCountInEvent, 1);
    EXPECT_EQ(system->TodayWatchGemCountInEvent, 0);

    // The day is the same now, so each call adds one to its own count: the garden's watches go
    // from 1 to 2, its gems from 2 to 3 and the event's gems from 0 to 1.
    system->OnWatchGardenADCB();
    system->OnWatchGardenGemADCB();
    system->OnWatchEventLevelGemADCB();
    EXPECT_EQ(system->TodayWatchCountInGarden, 2);
    EXPECT_EQ(system->TodayWatchGemCountInGarden, 3);
    EXPECT_EQ(system->TodayWatchGemCountInEvent, 1);

    // On a new day a gem watch starts both of the garden's counts over, unlike the normal watch
    // above: the watches fall from 2 to 0 and the gems become 1, not 4.
    system->LastRefreshDateTimeInGarden = now.AddDays(-1);
    system->OnWatchGardenGemADCB();
    EXPECT_EQ(system->TodayWatchCountInGarden, 0);
    EXPECT_EQ(system->TodayWatchGemCountInGarden, 1);

    EXPECT_EQ(CampKeys::GetInt(FlyADSystem::kTodayWatchGemCountInGarden), 1);
    const std::optional<int64_t> ticks = Parse::Int64(CampKeys::GetString(FlyADSystem::kLastRefreshDateTimeInGarden));
    ASSERT_TRUE(ticks);
    // Only the day is compared, because the stamp is taken at the watch, later than now.
    EXPECT_EQ(DateTime(*ticks).Date(), now.Date());

    // Stored counters are read once a run.
    CampKeys::SetInt(FlyADSystem::kTodayWatchCountInGarden, 9);
    system->LoadFlyADData_Garden();
    EXPECT_EQ(system->TodayWatchCountInGarden, 0);
}

TEST_F(FlyADGate, AWatchBeforeTheGateAskedAddsToTheStoredDay) {
    // A balloon offer paid later by the notice bar can come before the gate has read the area's counters.
    // The counts as older versions left them: the garden's in the key/value store, the event's in the preferences
    // before that. The set reads them once and keeps them from then on.
    const std::string today = ToText(now.Ticks());
    {
        // Kept in a block of its own so that it ends before the watches below; only the writes
        // that prepare the older stores are made under it.
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        MMUtils::SetInt(FlyADSystem::kTodayWatchCountInGarden, 4);
        MMUtils::SetInt(FlyADSystem::kTodayWatchGemCountInGarden, 1);
        MMUtils::SetString(FlyADSystem::kLastRefreshDateTimeInGarden, today);
        Preferences::SetInt(FlyADSystem::kTodayWatchCountInEvent, 3);
        Preferences::SetInt(FlyADSystem::kTodayWatchGemCountInEvent, 1);
        Preferences::SetString(FlyADSystem::kLastRefreshDateTimeInEvent, today);
    }
    // Each watch adds to the stored day: the garden's 4 becomes 5 with its gem count still 1, and
    // the event's gem count goes from 1 to 2 with its 3 watches kept. Counting from zero would
    // store 1 in both places and lose the day's earlier watches.
    system->OnWatchGardenADCB();
    system->OnWatchEventLevelGemADCB();
    EXPECT_EQ(CampKeys::GetInt(FlyADSystem::kTodayWatchCountInGarden), 5);
    EXPECT_EQ(CampKeys::GetInt(FlyADSystem::kTodayWatchGemCountInGarden), 1);
    EXPECT_EQ(CampKeys::GetInt(FlyADSystem::kTodayWatchCountInEvent), 3);
    EXPECT_EQ(CampKeys::GetInt(FlyADSystem::kTodayWatchGemCountInEvent), 2);
    // The older stores are no longer written.
    EXPECT_EQ(MMUtils::GetInt(FlyADSystem::kTodayWatchCountInGarden), 4);
}

TEST_F(FlyADGate, ALevelsCounterIsCountAndTicks) {
    const std::string key = FlyADSystem::kWatchDataInNormalLevel + std::string("7");
    // The text holds the count, a bar and the ticks of the last watch. A part that cannot be read
    // becomes 0, and a missing bar spoils only the date: "2" still gives a count of 2.
    const struct {
        const char* stored;
        int count;
        int64_t ticks;
    } cases[] = {{"3|638000000000000000", 3, 638000000000000000}, {"x|y", 0, 0}, {"2", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CampKeys::SetString(key, c.stored);
        // Unlike the garden's counters, a level's are read again at each load, which lets the
        // cases reuse level 7. The load also makes it the current level.
        system->LoadFlyADData_NormalLevel(7);
        EXPECT_EQ(system->TodayWatchCount_InCurrentNormalLevel, c.count);
        EXPECT_EQ(system->LastRefreshDateTime_InCurrentNormalLevel.Ticks(), c.ticks);
        EXPECT_EQ(system->CurrentDataLevelIndex, 7);
    }
    // Writes the values it is given, not the loaded fields: the last case left a date of 0 ticks
    // there, yet the key receives the full date.
    FlyADSystem::SaveFlyADData_NormalLevel(7, 2, DateTime(638000000000000000));
    EXPECT_EQ(CampKeys::GetString(key), "2|638000000000000000");
}

TEST(FlyADReward, TheDrawPicksNormalOrGemOffers) {
    struct Case {
        const char* what;
        int normals;
        int gems; // -1: no gem list
        // The area's watches today, which turn the offer to gems once they reach the limit of 5.
        std::optional<int> areaCount;
        std::vector<int> draws; // what the random ranges answer, in order
        int expected;
    };
    // The index counts the normals first and the gems after them. With two of each, the draw 5 is
    // below 20 and means a gem, and the draw 1 picks the second, so the index is 2 + 1 = 3. With a
    // single normal no second draw is made: 19 gives the first gem, index 1, although there are
    // two. At the limit even 99 leads to a gem.
    const Case cases[] = {
        {"no normal rewards", 0, 1, 0, {}, 0},
        {"one normal reward and no gem list", 1, -1, std::nullopt, {}, 0},
        {"several normals and no gem list", 3, -1, std::nullopt, {2}, 2},
        {"a draw at the probability offers a normal", 1, 1, 0, {20}, 0},
        {"a draw below the probability offers a gem", 1, 2, 0, {19}, 1},
        {"several normals and a gem: after the normals", 2, 2, 0, {5, 1}, 3},
        {"the day's limit reached offers gems", 2, 1, 5, {99, 0}, 2},
        {"an empty gem list always offers a normal", 2, 0, 5, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t next = 0;
        // Answers the listed draws in order and checks each against the bounds asked for, the
        // upper one being exclusive. If the list runs out the test fails, but the low bound is
        // returned so that the choice can still finish.
        const auto range = [&](int low, int high) {
            EXPECT_LT(next, c.draws.size());
            const int value = next < c.draws.size() ? c.draws[next++] : low;
            EXPECT_GE(value, low);
            EXPECT_LT(value, high);
            return value;
        };
        const Shared<FlyADData> data = Settings(c.normals, c.gems, 20, 5);
        EXPECT_EQ(UIPanel_FlyAD::ChooseRewardIndex(*data, c.areaCount, range), c.expected);
        // Fails when fewer draws are made than listed, so each case also fixes how often chance is
        // asked.
        EXPECT_EQ(next, c.draws.size());
    }
}

TEST(FlyADReward, TheRemoteValueSkipsMalformedItems) {
    const Shared<FlyADData> data = FlyADData::Parse(
        R"({"time":600,"limit":5,"gem_limit":2,"gem_probability":20,
            "items":[{"item_1":"Magic_Coin_2_Root,3","item_2":"broken","item_3":"Stone_2_Root,2,1"}],
            "gem_items":[{"item_1":"Premium_1_Root,1"}]})",
        true);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->intervalSecond, 600);
    EXPECT_EQ(data->limitGemCountOneDay, 2);
    ASSERT_EQ(data->rewardItemsList->size(), 1u);
    // One reward is left of three: "broken" has no count and "Stone_2_Root,2,1" has a part too
    // many. The bad entries are dropped one by one and the offer around them stays.
    ASSERT_EQ((*data->rewardItemsList)[0].size(), 1u);
    EXPECT_EQ((*data->rewardItemsList)[0][0].count, 3);
    EXPECT_EQ(data->rewardGemList->size(), 1u);
    // Without gem_items the gem list is absent, not empty.
    EXPECT_FALSE(FlyADData::Parse(R"({"time":0,"limit":3,"items":[]})", false)->rewardGemList);
    // An empty text gives no settings at all, which the gate takes as a reason to release nothing.
    EXPECT_FALSE(FlyADData::Parse("", true));
}

} // namespace
