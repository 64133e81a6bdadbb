#pragma once

#include "base/DateTime.h"

#include <gtest/gtest.h>

// A test on a wall clock that reads `now`, which the test sets and moves, over the fixture Base (the stand-in SDK and
// the store, or nothing). The clock is the system's again once the test ends.
template <class Base, class Time = DateTime>
class OnTheClock : public Base {
protected:
    explicit OnTheClock(Time start) : now(start) {
        WallClock::SetSource([this] { return AsUtc(now); });
    }
    ~OnTheClock() override { WallClock::SetSource({}); }

    Time now;

private:
    static DateTime AsUtc(const DateTime& time) { return time; }
    static DateTime AsUtc(const DateTimeOffset& time) { return time.UtcDateTime(); }
};
