#include "game/persistence/service/SaveClock.h"

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeSystem.h"

namespace {

// A clock this far behind the saves' is told of in the log; less is the drift of a device's clock.
constexpr TimeSpan kNoticedBehind = TimeSpan::FromTicks(TimeSpan::TicksPerMinute);

struct SeenClock {
    DateTime latest = DateTime::MinValue();
};

DateTime& Seen() {
    return WorldInstance<SeenClock>().latest;
}

DateTime Held(DateTime clock) {
    DateTime& seen = Seen();
    if (clock > seen)
        seen = clock;
    return seen;
}

} // namespace

DateTime SaveClock::Now() {
    return std::max(TimeSystem::ServerUtcNow(), Seen());
}

DateTimeOffset SaveClock::AtLeastSeen(DateTimeOffset clock) {
    const DateTime seen = Seen();
    return seen > clock.UtcDateTime() ? DateTimeOffset(DateTime::SpecifyKind(seen, DateTimeKind::Utc)) : clock;
}

std::string SaveClock::ForSave() {
    return ToText(Held(TimeSystem::ServerUtcNow()).ToUnixTimeMilliseconds());
}

void SaveClock::Take(const std::string& saved) {
    const std::optional<int64_t> milliseconds = Parse::Int64(saved);
    if (!milliseconds)
        return;
    const DateTime seen = DateTime::FromUnixTimeMilliseconds(*milliseconds);
    Held(seen);
    // A clock put back is said once, as the saves are read: what it changes stays hidden from the player otherwise.
    constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";
    if (const DateTime clock = TimeSystem::ServerUtcNow(); clock + kNoticedBehind < seen)
        Log::Warning(Concat("The clock (", clock.ToString(kFormat),
                            " UTC) stands before the latest moment that the saves have seen (", seen.ToString(kFormat),
                            " UTC): days, weeks and windows are claimed as at that moment"));
}
