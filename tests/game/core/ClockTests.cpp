/*
 * Checks how the game tells time: server time with its retries, timers, whole-second ticks, and
 * day and week limits. Two clocks are in play: the engine's, moved on by stepping frames, and the
 * device's, which tests replace through WallClock. Server answers are fed in by hand, as the
 * bridge installed here gives none.
 */
#include "game/app/Game.h"
#include "game/core/data/UExt.h"
#include "game/core/scene/Tools.h"
#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/core/time/TimerSystem.h"
#include "game/core/time/ZoClock.h"
#include "game/core/time/ZoDate.h"
#include "game/persistence/service/CampKeys.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "support/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

// A Wednesday.
const DateTime kNoon(2024, 5, 15, 12, 0, 0, DateTimeKind::Utc);

// The lambda holds one instant, so the source gives the same time until this is called again. The
// zero offset makes local and UTC dates agree.
void SetDeviceClock(DateTime now) {
    WallClock::SetZoneOffset(TimeSpan());
    WallClock::SetSource([now] { return now; });
}

// A native side that notes when "date" is asked for, and never answers.
class SilentBridge : public NativeBridge {
public:
    static std::shared_ptr<SilentBridge> Start() {
        const auto bridge = std::make_shared<SilentBridge>();
        Install(bridge);
        ZentaSdk::Instance()->Init();
        return bridge;
    }
    // Notes each "cloudfunction" call without looking at its arguments, at the engine's time
    // rounded to a whole second.
    Json Call(const std::string& method, const std::vector<Json>&) override {
        if (method == "cloudfunction")
            askedAt.push_back(Math::RoundToInt(Time::RealTime()));
        return {};
    }

    std::vector<int> askedAt;
};

} // namespace

TEST(ServerTime, RetriesOnItsTableAndFailsWaitersAtTheFifthFailure) {
    const auto bridge = SilentBridge::Start();
    size_t failedAfter = 0;
    TimeSystem::TryExecuteWithServerTime([] { FAIL(); }, [&] { failedAfter = bridge->askedAt.size(); });
    // Failing on every frame, also between requests, must not hurry the table: its gaps are 1, 1,
    // 2, 3 and 5 seconds. The waiter fails with five calls sent, before the sixth at second 12, so
    // the loop has to run past that.
    while (Time::RealTime() < 13) {
        TimerSystem::FailRequest();
        Engine::Step();
    }
    EXPECT_EQ(bridge->askedAt, (std::vector{0, 1, 2, 4, 7, 12}));
    EXPECT_EQ(failedAfter, 5u);
}

TEST(ServerTime, AnUnansweredRequestIsSentAgain) {
    const auto bridge = SilentBridge::Start();
    TimerSystem::RequestTime();
    TimerSystem::RequestTime();
    Engine::Run(35);
    EXPECT_EQ(bridge->askedAt.size(), 2u);
}

TEST(ServerTime, OnlyAGoodAnswerSetsTheClockWhichThenIgnoresTheDevice) {
    SilentBridge::Start();
    for (const char* answer : {"", "[]", R"({"result":"OK","value":5})", R"({"result":"ok","value":0})",
                               R"({"result":"ok","value":1.5})", R"({"result":"ok","value":999999999999999999})"}) {
        TimerSystem::ParseServerUtc(answer);
        EXPECT_FALSE(TimeSystem::IsGetServerSuccess()) << answer;
    }
    // The bad answers have to come first, as a good one sets the success flag they are checked
    // against. Doubled braces make Format write a literal one.
    TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", kNoon.ToUnixTimeMilliseconds()));
    SetDeviceClock(kNoon.AddYears(1));
    Engine::Run(2);
    EXPECT_NEAR((ZoDate::UtcNow() - kNoon).TotalSeconds(), 2, 0.05);
    EXPECT_EQ(Oxa::TimerSystem::ServerUtcNow().Year(), 2025);
}

TEST(TimerSystem, RaisesTheNextDayOnceAndSkipsTheTimerOfADeadOwner) {
    SetDeviceClock(kNoon.Date().AddSeconds(86398));
    const auto system = Oxa::TimerSystem::Instance();
    system->InitSystem();
    int days = 0;
    int fired = 0;
    system->RefreshOnNextDay.Add([&] { ++days; });
    // RemoveTimer returns false for what AddTimer has just given, and the timer still fires once.
    EXPECT_FALSE(system->RemoveTimer(system->AddTimer(1.f, [&] { ++fired; })));
    {
        Tracked owner;
        system->AddTimer(1.f, Bind(&owner, [] { FAIL(); }));
    }
    Engine::Run(6);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(fired, 1);
}

TEST(TimeSystem, AThrowingOrRemovingCallbackLeavesTheOtherTimersSound) {
    const auto system = TimeSystem::Instance();
    const DateTimeOffset past = DateTimeOffset::UtcNow().AddDays(-1);
    std::string finished;
    Shared<TumlinsTimer::Timer_DeadTime> removed;
    // All three timers are due at once. This callback takes the second one out and then throws,
    // and the third must still run, hence "ac". It captures "removed" by reference, because that
    // is filled in only afterwards.
    system->AddTimer(past, {}, [&] {
        finished += 'a';
        system->RemoveTimer(removed);
        throw Error("expected by the test");
    });
    removed = system->AddTimer(past, {}, [&] { finished += 'b'; });
    system->AddTimer(past, {}, [&] { finished += 'c'; });
    Engine::Run(1);
    EXPECT_EQ(finished, "ac");
}

// A label refreshed by the tick keeps pace with the clock over frames of any length: the part of a second that is left
// over at each tick counts towards the next, where frames of 70 ms would otherwise tick once in 1.05 seconds. A long
// frame counts as long as the clock lets it.
TEST(SecondTick, KeepsPaceWithTheClockOverFramesOfAnyLength) {
    for (const float frame : {1.f / 60, 0.07f, 0.3f}) {
        SCOPED_TRACE(frame);
        float gathered = 0;
        int ticks = 0;
        const float start = Time::Now();
        while (Time::Now() - start < 100) {
            Engine::Step(frame);
            ticks += WholeSecondPassed(gathered) ? 1 : 0;
        }
        // Dropping the remainder would give about 95 ticks in 100 seconds at 70 ms, far outside
        // this tolerance for one unfinished second.
        EXPECT_NEAR(ticks, Time::Now() - start, 1.01);
    }
}

TEST(TimeStamp, CountsCyclesAndGuardsItsRange) {
    SetDeviceClock(kNoon);
    TimeStamp appointment(-130);
    // The appointments at -130, -70 and -10 seconds have passed, which makes 3, and the next is at
    // +50. Asking again at once finds 0.
    EXPECT_EQ(appointment.Appointment_GetElapsedCycles(60, true), 3);
    EXPECT_EQ(appointment.SecondsLeft(), 50);
    EXPECT_EQ(appointment.Appointment_GetElapsedCycles(60, true), 0);
    // An int64_t is an absolute time, held at 0 or above; a plain int is an offset from now.
    EXPECT_EQ(TimeStamp(int64_t{-1}).GetTime(), 0u);
    EXPECT_TRUE(TimeStamp(-86400).HappenedWithin_Days(1));
    EXPECT_FALSE(TimeStamp(-86401).HappenedWithin_Days(1));
    EXPECT_FALSE(TimeStamp(1).HappenedWithin_Days(1));

    ZoClock cycle(10.f);
    SetDeviceClock(kNoon.AddSeconds(25));
    EXPECT_EQ(cycle.GetCyclesElapsed(), 2);
    // At 25 seconds the running cycle began at 20. This reset keeps that rhythm, so 5 seconds
    // remain and not 10.
    cycle.ResetCycleSensitive();
    EXPECT_EQ(cycle.GetRemaining(), 5);
}

TEST(Calendar, WeeksBeginWhereEachHelperSays) {
    SetDeviceClock(kNoon);
    // UExt's week starts on Monday: Wednesday the 8th is outside, though less than seven days
    // back, and Sunday the 19th is inside. IsTheSameWeek starts on Sunday, so it takes in the 12th
    // and leaves out the 19th.
    EXPECT_FALSE(UExt::IsThisWeek(kNoon.AddDays(-7).AddHours(3)));
    EXPECT_TRUE(UExt::IsThisWeek(kNoon.AddDays(4)));
    EXPECT_FALSE(DateTimeOffsetExtensions::IsTheSameWeek(kNoon.AddDays(4), kNoon));
    EXPECT_TRUE(DateTimeOffsetExtensions::IsTheSameWeek(kNoon.AddDays(-3), kNoon));
    // 1 January 2023 is a Sunday, so a new week starts here on Monday the 2nd.
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(DateTime(2023, 1, 1)), 1);
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(DateTime(2023, 1, 2)), 2);
    EXPECT_EQ(SceneTools::GetCurrentWeekRemainSeconds(), 3 * 86400 + 12 * 3600);
}

TEST(TimerService, SurvivesAnUnreadableStoreAndCountsDownOnceForAllListeners) {
    SetDeviceClock(kNoon);
    StartSdk();
    CampKeys::SetString("md__timermanager", "[{\"ID\":");
    TimerService timers;
    timers.Start();
    EXPECT_TRUE(timers.GetTimerIDList().empty());

    timers.AddTimer(MakeShared<TimerData>("oven", kNoon, 10), true);
    std::vector<double> heard;
    const TimerCallback listen = [&](const std::string&, double, double left, EnumTimerStatus) {
        heard.push_back(left);
    };
    timers.AddListener("oven", listen);
    timers.AddListener("oven", listen);
    for (const float end = Time::RealTime() + 2.5f; Time::RealTime() < end;)
        Engine::Step();
    // Each of the two registrations hears every tick, yet the time drops by one a second: not 9,
    // 8, 7, 6.
    EXPECT_EQ(heard, (std::vector<double>{9, 9, 8, 8}));

    SetDeviceClock(kNoon.AddSeconds(7));
    TimerService restarted;
    restarted.Start();
    // Worked out from the start at noon by the device clock, 10 - 7, and not from the 8 last
    // heard.
    EXPECT_EQ(restarted.GetTimer("oven")->RemainingTime, 3);
}
