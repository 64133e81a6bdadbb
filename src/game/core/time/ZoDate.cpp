/*
 * Passes each request straight on, to TimeSystem for the current time and to DateTime for the
 * conversion.
 */
#include "game/core/time/ZoDate.h"

#include "game/core/time/TimeSystem.h"

DateTime ZoDate::UtcNow() {
    return TimeSystem::ServerUtcNow();
}

DateTime ZoDate::FromUnixTime(int64_t unixTimeInSeconds) {
    return DateTime::FromUnixTimeSeconds(unixTimeInSeconds);
}
