#pragma once

// Turns an activity's configured window (an optional notice, a start, an end) and its cycle in days into the window
// that applies at a given instant. A cycle of 1 or more repeats the window every `cycle` days; shifting keeps each
// instant's offset. A failed call answers false and sets every output to the minimum value.
class ActivityUtils {
public:
    // The most windows that one calculation looks at.
    static constexpr int kMaxWindows = 10000;

    // False when the object is null, the key absent or null, or its text does not parse. Text without an offset is
    // taken as UTC.
    static bool TryParseDateTimeOffset(const Json& json, const std::string& key, DateTimeOffset& result);
    // The same; `assumeLocal` reads text without an offset as the device's local time instead.
    static bool TryParseDateTimeOffset(const Json& json, const std::string& key, bool assumeLocal,
                                       DateTimeOffset& result);

    // The window that contains now. At exactly a window's start it has not begun.
    static bool TryCalculateActivityDate(DateTimeOffset now, DateTimeOffset start, DateTimeOffset end, int cycle,
                                         DateTimeOffset& outStart, DateTimeOffset& outEnd);
    // The first window that starts after now.
    static bool TryCalculateNextActivityDate(DateTimeOffset now, DateTimeOffset start, DateTimeOffset end, int cycle,
                                             DateTimeOffset& outStart, DateTimeOffset& outEnd);
    // The window whose span from notice to end contains now; the caller compares now with the start to tell the
    // notice period from the open one.
    static bool TryCalculateActivityDate(DateTimeOffset now, DateTimeOffset notice, DateTimeOffset start,
                                         DateTimeOffset end, int cycle, DateTimeOffset& outNotice,
                                         DateTimeOffset& outStart, DateTimeOffset& outEnd);
    // The first window whose notice comes after now.
    static bool TryCalculateNextActivityDate(DateTimeOffset now, DateTimeOffset notice, DateTimeOffset start,
                                             DateTimeOffset end, int cycle, DateTimeOffset& outNotice,
                                             DateTimeOffset& outStart, DateTimeOffset& outEnd);
};
