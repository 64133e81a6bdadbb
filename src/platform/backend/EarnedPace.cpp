/*
 * Limits how fast a stored score may grow, and adds a late column to an existing table. Earn
 * judges a sent score against the stored one without touching the database.
 */
#include "platform/backend/EarnedPace.h"

#include "base/Format.h"
#include "platform/Database.h"

namespace Platform {

std::optional<Earned> Earn(const EarnedPace& pace, const Earned& stored, int64_t sent, DateTime now) {
    if (sent <= stored.score)
        return Earned{stored.score, pace.unusedCarries ? stored.stamp : std::max(stored.stamp, now)};
    // The stamp may lie ahead of now, by the time that the pace takes to earn again what a burst took.
    const double hours = (now - stored.stamp).TotalHours();
    const double added = static_cast<double>(sent - stored.score);
    if (added > static_cast<double>(pace.atOnce) + pace.anHour * hours)
        return std::nullopt;
    if (pace.anHour <= 0)
        return Earned{sent, now};
    // With 50 at once and 100 an hour, adding 100 after half an hour just passes (50 + 50), and
    // the stamp lands half an hour ahead of now.
    const DateTime paced = stored.stamp + TimeSpan::FromSeconds(added / pace.anHour * 3600.0);
    return Earned{sent, pace.unusedCarries ? paced : std::max(now, paced)};
}

void AddMissingColumn(Database& backend, const char* table, const char* column, const char* declaration) {
    for (const Database::Row& row : backend.Run(Format("PRAGMA table_info({0})", table).c_str()))
        if (row.size() > 1 && row[1] == column)
            return;
    backend.Run(Format("ALTER TABLE {0} ADD COLUMN {1} {2}", table, column, declaration).c_str());
}

} // namespace Platform
