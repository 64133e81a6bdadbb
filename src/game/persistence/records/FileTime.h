#pragma once

// Older saves keep times as ticks of 100 ns since the start of 1601 UTC.
namespace FileTime {

inline constexpr int64_t kEpochTicks = 504'911'232'000'000'000;

// Throws for a value that is no date.
inline DateTime ToUtc(int64_t fileTime) {
    if (fileTime < 0)
        throw Error("Not a valid file time");
    return DateTime(fileTime + kEpochTicks, DateTimeKind::Utc);
}

inline int64_t FromUtc(DateTime time) {
    return time.Ticks() - kEpochTicks;
}

} // namespace FileTime
