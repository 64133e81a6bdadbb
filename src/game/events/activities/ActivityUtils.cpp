/*
 * Finds which repetition of an activity's window applies at an instant, and parses the dates that
 * describe such windows. A public calculation builds the first window, Current or Next checks it
 * and gives SearchWindows a rule to judge one window by, and Answer copies the outcome to the
 * caller's outputs. The search goes forward in time, so a rule can stop it once later windows
 * cannot match.
 */
#include "game/events/activities/ActivityUtils.h"

namespace {

struct ActivityWindow {
    DateTimeOffset notice;
    DateTimeOffset start;
    DateTimeOffset end;

    // The three instants move together, so the window keeps its length. A cycle of 7 with `times`
    // 3 moves it by 21 days; the cast makes the product 64-bit, as ticks of many days overflow 32
    // bits.
    ActivityWindow Shifted(int cycle, int times) const {
        const TimeSpan by = TimeSpan::FromTicks(static_cast<int64_t>(cycle) * times * TimeSpan::TicksPerDay);
        return {notice + by, start + by, end + by};
    }
};

enum class WindowVerdict { Continue, Found, Fail };

// Walks the windows in order until `judge` decides; a cycle below 1 allows only the first.
template <class Judge>
std::optional<ActivityWindow> SearchWindows(const ActivityWindow& first, int cycle, Judge judge) {
    // The limit bounds the search for an activity that began long ago; with a cycle of 1 it spans
    // about 27 years.
    for (int k = 0; k < ActivityUtils::kMaxWindows; ++k) {
        const ActivityWindow window = k == 0 ? first : first.Shifted(cycle, k);
        switch (judge(window)) {
        case WindowVerdict::Found: return window;
        case WindowVerdict::Fail: return std::nullopt;
        case WindowVerdict::Continue: break;
        }
        // Tested after the verdict, so a window that does not repeat is still judged once.
        if (cycle < 1)
            return std::nullopt;
    }
    return std::nullopt;
}

bool Answer(const std::optional<ActivityWindow>& found, DateTimeOffset* notice, DateTimeOffset& start,
            DateTimeOffset& end) {
    // With nothing found the outputs take the values of an empty window instead of keeping old
    // ones.
    const ActivityWindow window = found.value_or(ActivityWindow{});
    if (notice)
        *notice = window.notice;
    start = window.start;
    end = window.end;
    return found.has_value();
}

std::optional<ActivityWindow> Current(DateTimeOffset now, const ActivityWindow& first, int cycle) {
    // Shifting keeps the order of the instants, so checking the first window covers its
    // repetitions too.
    if (first.start >= first.end || first.notice > first.start)
        return std::nullopt;
    return SearchWindows(first, cycle, [now](const ActivityWindow& window) {
        // Later windows begin later still, so an instant before this notice ends the search. With
        // days 1 to 3 and a cycle of 7, day 9 passes the first window and is found in the one from
        // 8 to 10, while day 5 fails there.
        if (now <= window.notice)
            return WindowVerdict::Fail;
        return now < window.end ? WindowVerdict::Found : WindowVerdict::Continue;
    });
}

std::optional<ActivityWindow> Next(DateTimeOffset now, const ActivityWindow& first, int cycle) {
    if (first.start >= first.end || first.notice > first.start)
        return std::nullopt;
    return SearchWindows(first, cycle, [now](const ActivityWindow& window) {
        // Has no early failure: windows already announced are passed over. With days 1 to 3 and a
        // cycle of 7, day 5 gets the window that starts on day 8.
        return now < window.notice ? WindowVerdict::Found : WindowVerdict::Continue;
    });
}

bool HasOffset(std::string_view text) {
    if (text.ends_with('Z') || text.ends_with('z'))
        return true;
    // A sign is looked for only from the time part on, since the hyphens within a date would
    // otherwise pass for an offset.
    const size_t time = text.find_first_of("Tt ");
    if (time == std::string_view::npos)
        return false;
    return text.find_first_of("+-", time) != std::string_view::npos;
}

} // namespace

bool ActivityUtils::TryParseDateTimeOffset(const Json& json, const std::string& key, DateTimeOffset& result) {
    return TryParseDateTimeOffset(json, key, false, result);
}

bool ActivityUtils::TryParseDateTimeOffset(const Json& json, const std::string& key, bool assumeLocal,
                                           DateTimeOffset& result) {
    // Set first, so that each early return leaves the minimum value behind.
    result = DateTimeOffset::MinValue();
    if (!json.IsObject() || !json.Has(key) || json[key].IsNull())
        return false;
    const std::string text = json[key].AsString();
    if (HasOffset(text)) {
        const std::optional<DateTimeOffset> parsed = DateTimeOffset::TryParse(text);
        if (!parsed)
            return false;
        result = *parsed;
        return true;
    }
    const std::optional<DateTime> clock = DateTime::TryParse(text);
    if (!clock)
        return false;
    // The clock reading is not converted: 10:00 becomes 10:00 in the device's zone or 10:00 UTC.
    result = assumeLocal ? DateTimeOffset(DateTime::SpecifyKind(*clock, DateTimeKind::Local))
                         : DateTimeOffset(*clock, TimeSpan::Zero());
    return true;
}

bool ActivityUtils::TryCalculateActivityDate(DateTimeOffset now, DateTimeOffset start, DateTimeOffset end, int cycle,
                                             DateTimeOffset& outStart, DateTimeOffset& outEnd) {
    // The start stands in for the missing notice, so the window counts as begun only after its
    // start.
    return Answer(Current(now, {start, start, end}, cycle), nullptr, outStart, outEnd);
}

bool ActivityUtils::TryCalculateNextActivityDate(DateTimeOffset now, DateTimeOffset start, DateTimeOffset end,
                                                 int cycle, DateTimeOffset& outStart, DateTimeOffset& outEnd) {
    return Answer(Next(now, {start, start, end}, cycle), nullptr, outStart, outEnd);
}

bool ActivityUtils::TryCalculateActivityDate(DateTimeOffset now, DateTimeOffset notice, DateTimeOffset start,
                                             DateTimeOffset end, int cycle, DateTimeOffset& outNotice,
                                             DateTimeOffset& outStart, DateTimeOffset& outEnd) {
    return Answer(Current(now, {notice, start, end}, cycle), &outNotice, outStart, outEnd);
}

bool ActivityUtils::TryCalculateNextActivityDate(DateTimeOffset now, DateTimeOffset notice, DateTimeOffset start,
                                                 DateTimeOffset end, int cycle, DateTimeOffset& outNotice,
                                                 DateTimeOffset& outStart, DateTimeOffset& outEnd) {
    return Answer(Next(now, {notice, start, end}, cycle), &outNotice, outStart, outEnd);
}
