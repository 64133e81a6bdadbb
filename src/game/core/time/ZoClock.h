#pragma once

#include <cstdint>

// A window of device time, in ticks, used as a repeating cycle.
class ZoClock {
public:
    ZoClock() = default;
    explicit ZoClock(float inSeconds);
    ZoClock(int64_t timeStart, int64_t timeEnd) : timeStart(timeStart), timeEnd(timeEnd) {}

    static int64_t now();

    int64_t duration() const { return timeEnd - timeStart; }
    // Whole seconds, rounded up.
    int GetElapsed() const;
    int GetRemaining() const;
    bool IsDue() const { return now() >= timeEnd; }
    int GetCyclesElapsed() const;
    // Starts the window now.
    void Reset();
    // Moves the window on by whole cycles until it has not ended.
    void ResetCycleSensitive();
    ZoClock Clone() const { return *this; }

    int64_t timeStart = 0;
    int64_t timeEnd = 0;
};
