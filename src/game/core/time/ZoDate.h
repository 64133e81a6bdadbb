#pragma once

// The game's "now": server time once it is known, the device's UTC clock before.
class ZoDate {
public:
    static DateTime Epoch() { return DateTime::UnixEpoch(); }
    static DateTime UtcNow();
    static DateTime FromUnixTime(int64_t unixTimeInSeconds);
};
