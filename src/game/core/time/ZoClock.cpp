/*
 * Measures a window of device ticks and moves it on without changing its length.
 */
#include "game/core/time/ZoClock.h"

ZoClock::ZoClock(float inSeconds)
    : timeStart(now()), timeEnd(timeStart + static_cast<int64_t>(inSeconds * TimeSpan::TicksPerSecond)) {}

int64_t ZoClock::now() {
    return DateTime::UtcNow().Ticks();
}

int ZoClock::GetElapsed() const {
    return Math::CeilToInt(static_cast<float>(now() - timeStart) / TimeSpan::TicksPerSecond);
}

int ZoClock::GetRemaining() const {
    // Rounds up: 0.2 seconds left gives 1, and 1.5 seconds past the end gives -1.
    return Math::CeilToInt(static_cast<float>(timeEnd - now()) / TimeSpan::TicksPerSecond);
}

int ZoClock::GetCyclesElapsed() const {
    // 25 seconds into a window of 10 gives 2. The length must not be zero.
    return Math::FloorToInt(static_cast<float>(now() - timeStart) / static_cast<float>(duration()));
}

void ZoClock::Reset() {
    const int64_t start = now();
    *this = {start, start + duration()};
}

void ZoClock::ResetCycleSensitive() {
    const int64_t overdue = now() - timeEnd;
    if (duration() <= 0 || overdue <= 0)
        return;
    // Rounds up to whole cycles to stay in phase: with a length of 10 and 12 overdue the shift is
    // 20, leaving 8.
    const int64_t shift = (overdue + duration() - 1) / duration() * duration();
    *this = {timeStart + shift, timeEnd + shift};
}
