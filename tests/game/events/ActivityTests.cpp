/*
 * Checks when repeating activity windows hold, how their dates are read, and how the activity
 * system starts its activities, with the sign-in calendar as the main example. The window tests
 * are plain calculations that are given the current time as an argument. The others run on a clock
 * set by the fixture: remote configuration is steered in, the engine steps, the system is started
 * with a list of activities, and the engine runs on until the start is done. The sign-in is one
 * shared instance, so its state carries over from start to start within a test.
 */
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/activities/ActivityUtils.h"
#include "game/events/activities/Activity_SignIn.h"
#include "game/events/live/ActivitySystem.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

namespace {

// Keeps the offset written in the text, which the notice test needs for its +08:00 dates.
DateTimeOffset At(const char* text) {
    return DateTimeOffset::Parse(text);
}

// Puts the answer and both dates into one text, so that a table row can state its whole result.
// The dates are left out when nothing was found.
std::string Show(bool found, DateTimeOffset start, DateTimeOffset end) {
    return found ? start.ToString("yyyy-MM-dd HH:mm") + " .. " + end.ToString("yyyy-MM-dd HH:mm") : "none";
}

// A configured window from 1 March 10:00 to 4 March 10:00, UTC.
struct WindowCase {
    const char* now;
    // Days from one start to the next: with 7, the window of 1 March comes again on 8 March; with
    // 0 it is held once.
    int cycle;
    const char* current;
    const char* next;
};

// In the row with a cycle of 1, the windows that began on 1, 2 and 3 March at 10:00 all hold at
// noon on 3 March. The current one is the earliest, from 1 March, while the next is the first to
// start after now, on 4 March.
const WindowCase kWindowCases[] = {
    {"2026-03-01T09:00:00Z", 7, "none", "2026-03-01 10:00 .. 2026-03-04 10:00"},
    // At its very start a window is neither current nor next.
    {"2026-03-01T10:00:00Z", 7, "none", "2026-03-08 10:00 .. 2026-03-11 10:00"},
    {"2026-03-02T00:00:00Z", 7, "2026-03-01 10:00 .. 2026-03-04 10:00", "2026-03-08 10:00 .. 2026-03-11 10:00"},
    // At its end it is over, and the gap before the next one has no window.
    {"2026-03-04T10:00:00Z", 7, "none", "2026-03-08 10:00 .. 2026-03-11 10:00"},
    {"2026-03-09T00:00:00Z", 7, "2026-03-08 10:00 .. 2026-03-11 10:00", "2026-03-15 10:00 .. 2026-03-18 10:00"},
    {"2026-03-02T00:00:00Z", 0, "2026-03-01 10:00 .. 2026-03-04 10:00", "none"},
    {"2026-03-09T00:00:00Z", 0, "none", "none"},
    {"2026-02-01T00:00:00Z", -1, "none", "2026-03-01 10:00 .. 2026-03-04 10:00"},
    // Overlapping windows give the earliest that holds now.
    {"2026-03-03T12:00:00Z", 1, "2026-03-01 10:00 .. 2026-03-04 10:00", "2026-03-04 10:00 .. 2026-03-07 10:00"},
    // Further back than the search reaches.
    {"2090-01-01T12:00:00Z", 1, "none", "none"},
};

class ActivityWindows : public testing::TestWithParam<WindowCase> {};

} // namespace

TEST_P(ActivityWindows, CurrentAndNextWindow) {
    const WindowCase& test = GetParam();
    const DateTimeOffset start = At("2026-03-01T10:00:00Z");
    const DateTimeOffset end = At("2026-03-04T10:00:00Z");
    DateTimeOffset from;
    DateTimeOffset to;
    const bool current = ActivityUtils::TryCalculateActivityDate(At(test.now), start, end, test.cycle, from, to);
    EXPECT_EQ(Show(current, from, to), test.current);
    // A failed search must clear its results. This is checked here because the next call writes to
    // the same two variables.
    if (!current)
        EXPECT_EQ(from, DateTimeOffset::MinValue());
    const bool next = ActivityUtils::TryCalculateNextActivityDate(At(test.now), start, end, test.cycle, from, to);
    EXPECT_EQ(Show(next, from, to), test.next);
}

// Names each case by its row in the table, counted from 0, so that a failure leads to its row.
INSTANTIATE_TEST_SUITE_P(Activity, ActivityWindows, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<WindowCase>& info) { return ToText(info.index); });

TEST(ActivityUtils, NoticeOpensTheWindowAndBadWindowsNeverHold) {
    const DateTimeOffset notice = At("2026-03-01T00:00:00+08:00");
    const DateTimeOffset start = At("2026-03-02T00:00:00+08:00");
    const DateTimeOffset end = At("2026-03-03T00:00:00+08:00");
    DateTimeOffset n;
    DateTimeOffset s;
    DateTimeOffset e;
    // The moment of the notice itself is still outside, as the very start is for a window without
    // a notice.
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(notice, notice, start, end, 7, n, s, e));
    // Seven and a half days on it is noon on 8 March, local time: after the second notice, but
    // twelve hours before the second start. The window holds already, so it is the notice that
    // opens it.
    ASSERT_TRUE(ActivityUtils::TryCalculateActivityDate(notice.AddDays(7.5), notice, start, end, 7, n, s, e));
    // A shift keeps the offset and the local clock time.
    EXPECT_EQ(s.ToString("yyyy-MM-dd HH:mm zzz"), "2026-03-09 00:00 +08:00");
    EXPECT_EQ(s - start, TimeSpan::FromHours(168));
    // Asked at the first notice, the search skips that window, since a next one has to begin later
    // than now, and gives the notice seven days on.
    ASSERT_TRUE(ActivityUtils::TryCalculateNextActivityDate(notice, notice, start, end, 7, n, s, e));
    EXPECT_EQ(n, notice.AddDays(7));
    // A notice after the start, or a start at the end, is never valid.
    EXPECT_FALSE(ActivityUtils::TryCalculateActivityDate(start.AddHours(1), end, start, end, 7, n, s, e));
    // Notice, start and end are all the same moment here, a window of no length.
    EXPECT_FALSE(ActivityUtils::TryCalculateNextActivityDate(notice, start, start, start, 7, n, s, e));
    EXPECT_EQ(e, DateTimeOffset::MinValue());
}

TEST(ActivityUtils, DatesParseWithTheirOffsetOrAsUtc) {
    const Json json = Json::Parse(R"({"a": "2026-03-01T10:00:00+02:00", "b": "2026-03-01T10:00:00", "c": "soon",
                                      "d": null})");
    DateTimeOffset date;
    ASSERT_TRUE(ActivityUtils::TryParseDateTimeOffset(json, "a", date));
    EXPECT_EQ(date.Offset(), TimeSpan::FromHours(2));
    ASSERT_TRUE(ActivityUtils::TryParseDateTimeOffset(json, "b", date));
    EXPECT_EQ(date, At("2026-03-01T10:00:00Z"));
    // Stand for a text that is no date, a null and a key that is absent. The first of them meets
    // the date left by the successful read above, which shows that a failure clears it.
    for (const char* key : {"c", "d", "e"}) {
        EXPECT_FALSE(ActivityUtils::TryParseDateTimeOffset(json, key, date)) << key;
        EXPECT_EQ(date, DateTimeOffset::MinValue());
    }
    EXPECT_FALSE(ActivityUtils::TryParseDateTimeOffset(Json(), "a", date));
}

namespace {

// Registers the sign-in calendar, which the game's own list leaves out, so that its rules can be seen.
class SignInList : public ActivitySystemConfig {
public:
    // A row gives the type, the key of its remote configuration, and the collection and entry
    // where its downloaded data is found; the pending download below is filed under "activities"
    // and "SignIn" to match.
    std::vector<ActivityConfigKey> Configs() const override {
        return {{ActivityType::SignIn, "activity_sign_in", "activities", "SignIn"},
                {ActivityType::TaskPass, "activity_task_pass", "", "TaskPass"}};
    }
};

// The two rows differ in everything but the type, so the type alone makes the second one a repeat.
class TwiceList : public ActivitySystemConfig {
public:
    std::vector<ActivityConfigKey> Configs() const override {
        return {{ActivityType::Jigsaw, "a", "activities", "Jigsaw"}, {ActivityType::Jigsaw, "b", "other", "J"}};
    }
};

class Activities : public OnTheClock<SaveTest, DateTimeOffset> {
protected:
    // The clock starts at noon, and NextDay moves it by whole days, so no test here comes near a
    // change of date by accident.
    Activities() : OnTheClock(At("2026-03-01T12:00:00Z")) { OpenStore(); }

    // The configuration has to arrive before the start that reads it, hence the step in between;
    // the run afterwards lets the asynchronous start finish. It may be called again within a test,
    // and the sign-in then takes up the new configuration.
    void Start(const std::string& signInConfig) {
        sdk->Steer({"remote", "activity_sign_in", signInConfig});
        Engine::Step();
        ActivitySystem::Instance()->InitSystemAsync(SignInList());
        Engine::Run(1);
    }

    // Moves the calendar clock and the engine's time by the same day, then starts again as a
    // player coming back would. The test must have stored its configuration under "config" first.
    void NextDay() {
        now = now.AddDays(1);
        Engine::Step(86400);
        Start(MMUtils::GetString("config"));
    }

    Ref<Activity_SignIn> signIn = Activity_SignIn::Instance();
};

} // namespace

TEST_F(Activities, ANullListOrATypeTwiceRegistersNothingFurther) {
    bool called = false;
    // Both callbacks set the same flag, so a flag still false means that neither success nor
    // failure was reported.
    ActivitySystem::Instance()->InitSystemAsync(
        Shared<ActivitySystemConfig>(), [&] { called = true; }, [&] { called = true; });
    Engine::Run(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(ActivitySystem::Instance()->InitState(), ActivityModuleState::None);
    EXPECT_THROW(ActivitySystem::Instance()->InitSystemAsync(TwiceList()), Error);
    // The first row was registered before the second one threw, and it stays so, though the system
    // never counts as started.
    EXPECT_TRUE(ActivitySystem::Instance()->IsRegistered(ActivityType::Jigsaw));
    EXPECT_EQ(ActivitySystem::Instance()->InitState(), ActivityModuleState::None);
}

TEST_F(Activities, TheGameRunsItsActivitiesClosedWithoutConfigurationAndOpensThePromotionOfTheContent) {
    for (const char* key : {"activity_task_pass", "activity_jigsaw", "activity_cyclegift2"})
        sdk->Steer({"remote", key, ""});
    bool ready = false;
    ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins(), [&] { ready = true; });
    Engine::Run(1);
    EXPECT_TRUE(ready);
    // Closed activities do not fail the start: the system as a whole succeeds and calls back.
    EXPECT_EQ(ActivitySystem::Instance()->InitState(), ActivityModuleState::Success);
    for (const ActivityType type : {ActivityType::TaskPass, ActivityType::Jigsaw, ActivityType::CycleGift2})
        EXPECT_EQ(ActivitySystem::ActivityOf(type).InitState(), ActivityModuleState::Closed) << EnumName(type);
    EXPECT_EQ(ActivitySystem::ActivityOf(ActivityType::CrossPromotion).InitState(), ActivityModuleState::Success);
    EXPECT_FALSE(ActivitySystem::Instance()->IsRegistered(ActivityType::SignIn));
    // An activity that no list has registered stays at None, which differs from the Closed of one
    // that was started without a configuration.
    EXPECT_EQ(signIn->InitState(), ActivityModuleState::None);
}

TEST_F(Activities, APendingDownloadIsAppliedBeforeTheActivitiesStart) {
    // A pending download is stored in two parts: the list of collections, and for each collection
    // its content, under a key that ends in the collection's name.
    MMUtils::SetString(ActivitySystem::SaveKey_DownloadFirestoreCollections, R"(["activities"])");
    MMUtils::SetString(std::string(ActivitySystem::SaveKey_DownloadFirestoreJson) + "activities",
                       R"({"SignIn": {"SIGNIN_DataVersion": 1, "SIGNIN_DailyCycle": 7, "SIGNIN_CumulativeDays": 4,
                           "SIGNIN_ResetSignIn": "2026-03-01T00:00:00.0000000+00:00"}, "TaskPass": {}})");
    Start(R"({"sign_in_type": 2, "daily_cycle": 7, "cumulative_cycle": 10})");
    // The list is removed once applied, so the next start does not put the same data over newer
    // progress.
    EXPECT_FALSE(MMUtils::HasKey(ActivitySystem::SaveKey_DownloadFirestoreCollections));
    EXPECT_TRUE(signIn->IsOpen());
    // The 4 days come from the download, while the day is 1 because the downloaded reset date is
    // today's.
    EXPECT_EQ(signIn->Data().cumulativeDays, 4);
    EXPECT_EQ(signIn->CurrentDay(), 1);
}

TEST_F(Activities, ABrokenPendingDownloadWaitsForTheNextStart) {
    MMUtils::SetString(ActivitySystem::SaveKey_DownloadFirestoreCollections, "[not json");
    Start("");
    // The unreadable list is kept, and the start goes on without it: the sign-in still gets as far
    // as being closed by its empty configuration.
    EXPECT_TRUE(MMUtils::HasKey(ActivitySystem::SaveKey_DownloadFirestoreCollections));
    EXPECT_EQ(signIn->InitState(), ActivityModuleState::Closed);
}

TEST_F(Activities, ConfigurationsCloseOrFailTheSignIn) {
    // An empty text or a type of 0 closes the sign-in, while a text that is there but lacks the
    // type, or is no object, is an error. The rows run one after another on the same instance, so
    // each start has to replace the state of the one before.
    const std::pair<const char*, ActivityModuleState> cases[] = {
        {"", ActivityModuleState::Closed},
        {"{}", ActivityModuleState::Error},
        {"[1]", ActivityModuleState::Error},
        {R"({"daily_cycle": 7})", ActivityModuleState::Error},
        {R"({"sign_in_type": 0})", ActivityModuleState::Closed},
        {R"({"sign_in_type": 1, "daily_cycle": 7})", ActivityModuleState::Success},
    };
    for (const auto& [config, state] : cases) {
        Start(config);
        EXPECT_EQ(signIn->InitState(), state) << config;
    }
}

// The days run from 1 March: signed in on day 1, day 2 made up on day 3, day 3 signed in, days 4
// and 5 missed, and a new calendar on 6 March.
TEST_F(Activities, AConsecutiveCalendarAllowsItsMissedDaysAndThenStartsAgain) {
    const std::string config = R"({"sign_in_type": 1, "max_miss": 1, "daily_cycle": 7,
        "daily_reward": {"1": {"name": "Gems", "num": 5}}, "cumulative_cycle": 3,
        "cumulative_reward": {"2": {"name": "Gems", "num": 20}}})";
    {
        // Covers just the one write in this block; the starts that follow are outside it.
        const StoreGate::Unwatched note("the test's note of the configuration, for each next day");
        MMUtils::SetString("config", config);
    }
    Start(config);
    EXPECT_EQ(signIn->GetCurrentInfo().DailyRewardsDic.At(1).front().Num, 5);
    EXPECT_TRUE(signIn->TrySignInNow());
    EXPECT_FALSE(signIn->TrySignInNow());
    NextDay();
    NextDay(); // Day 2 missed: one miss is allowed.
    EXPECT_EQ(signIn->CurrentDay(), 3);
    EXPECT_EQ(signIn->MissDaysInCurrentCycle(), 1);
    EXPECT_TRUE(signIn->TrySignInAtMissDay(2));
    // Day 3 is today, which is not a missed day and has to be signed in the usual way.
    EXPECT_FALSE(signIn->TrySignInAtMissDay(3));
    EXPECT_TRUE(signIn->TrySignInNow());
    // Days 1, 2 and 3 now count, the made-up one included, so the reward for 2 days is due; it can
    // be taken once.
    EXPECT_TRUE(signIn->CanCollcetCumulativeRewardAtDay(2));
    EXPECT_TRUE(signIn->TryCollectCumulativeReward(2));
    EXPECT_FALSE(signIn->TryCollectCumulativeReward(2));
    NextDay(); // Three days make a cumulative cycle, which starts again on the day after.
    EXPECT_EQ(signIn->Data().cumulativeDays, 0);
    // The marks of collected rewards go with the count, so the next cumulative cycle can earn them
    // again.
    EXPECT_FALSE(signIn->HasCollcetedCumulativeRewardAtDay(2));
    NextDay();
    // Day 4 is the one miss allowed. Day 2 no longer counts as missed since it was made up;
    // otherwise there would be two misses and the calendar would have started again here.
    EXPECT_EQ(signIn->CurrentDay(), 5);
    NextDay(); // Days 4 and 5 missed: the calendar starts again today.
    EXPECT_EQ(signIn->CurrentDay(), 1);
    EXPECT_EQ(signIn->Data().resetDate.UtcDateTime().Date(), now.UtcDateTime().Date());
}

TEST_F(Activities, TheSignInsCloudFormRoundTripsAndAnEmptyOneClearsIt) {
    Start(R"({"sign_in_type": 2, "daily_cycle": 3})");
    ASSERT_TRUE(signIn->TrySignInNow());
    const Json cloud = ActivityData_SignIn::GetLocalDataForCloudData();
    EXPECT_EQ(cloud["SIGNIN_DataVersion"].AsInt(), 1);
    EXPECT_EQ(cloud["SIGNIN_CumulativeDays"].AsInt(), 1);
    // The dates hold a place for each of the cycle's 3 days, though just one has been signed in.
    EXPECT_EQ(Text::Split(cloud["SIGNIN_SignInDates"].AsString(), ',').size(), 3u);
    // An empty object is not ignored: it wipes the local data, which then gives an empty cloud
    // form too.
    ActivityData_SignIn::SetCloudDataToLocalData(Json::Object());
    EXPECT_EQ(ActivityData_SignIn::GetLocalDataForCloudData(), Json::Object());
    ActivityData_SignIn::SetCloudDataToLocalData(cloud);
    // The restored data is taken up by a new start with the same cycle, after which today's
    // sign-in is known again.
    Start(R"({"sign_in_type": 2, "daily_cycle": 3})");
    EXPECT_TRUE(signIn->HasSignedInToday());
    EXPECT_TRUE(signIn->HasSignedInAtDay(1));
}
