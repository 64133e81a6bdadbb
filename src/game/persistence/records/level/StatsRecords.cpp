/*
 * Carries a level's statistics and the camp's figures between their fields and the forms they are
 * saved in. Level statistics have a keyed sync tree, a versioned binary form, a narrower stream
 * and a Json message; the camp's figures have the first two. A visit method serves both reading
 * and writing, so the order of its calls is itself the format. New fields therefore go at the end,
 * behind a higher version.
 */
#include "game/persistence/records/level/StatsRecords.h"

#include "game/backend/ServerUtils.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/stores/MMUtils.h"

namespace {

// Shared by GetMessage and Parse, so a key cannot differ between sending and reading. The best
// time is a float and is handled beside the table. The delete flag has no key, so a parsed message
// leaves it false.
constexpr std::pair<const char*, int SaveData_LevelStats::*> kStatsMessageKeys[] = {
    {"times_win", &SaveData_LevelStats::m_timesWon},
    {"times_lost", &SaveData_LevelStats::m_timesLost},
    {"max_achieved", &SaveData_LevelStats::m_maxStarsAchieved},
    {"high_score", &SaveData_LevelStats::m_highScore},
    {"times_reward", &SaveData_LevelStats::m_timesWonSinceLastReward},
    {"num_collected", &SaveData_LevelStats::m_numProgressRewardsCollected},
    {"times_end", &SaveData_LevelStats::m_timesExitedWithoutEnd},
};

} // namespace

void SaveData_LevelStats::VisitSync(SyncArchive& sync) {
    // Only the first key is named; the fields after it take the keys that follow in SYNC_KEYS, so
    // both lists must keep the same order.
    sync.Run(SyncKeys_LevelStats::TimesWon, m_timesWon, m_timesLost, m_maxStarsAchieved, m_highScore, m_bestTime,
             m_timesWonSinceLastReward, m_numProgressRewardsCollected, m_timesExitedWithoutEnd, m_isDeleteData);
}

void SaveData_LevelStats::VisitBinary(ByteArchive& bytes) {
    const int format = bytes.Version(5);
    bytes.ValuesSince(1, m_timesWon, m_timesLost, m_maxStarsAchieved, m_highScore, m_bestTime);
    // Formats 1 and 2 hold names and an int at this point that no field keeps. They must still be
    // consumed, or the values after them would be read from the wrong place.
    if (format == 1 || format == 2) {
        bytes.UnusedNames();
        bytes.Unused<int>();
    }
    bytes.ValuesSince(2, m_timesWonSinceLastReward, m_numProgressRewardsCollected);
    // Records before format 4 lack this count and get 1, not the field's default of 0.
    if (bytes.Since(4))
        bytes.Value(m_timesExitedWithoutEnd);
    else
        m_timesExitedWithoutEnd = 1;
    bytes.ValuesSince(5, m_isDeleteData);
}

void SaveData_LevelStats::VisitStream(ByteArchive& bytes) {
    bytes.Version(5);
    // Counts take 16 bits here, which hold 0 to 65535, while the high score and best time keep
    // their full width.
    bytes.Narrow<uint16_t>(m_timesWon, m_timesLost, m_maxStarsAchieved);
    bytes.Values(m_highScore, m_bestTime);
    bytes.Narrow<uint16_t>(m_timesWonSinceLastReward, m_numProgressRewardsCollected, m_timesExitedWithoutEnd);
    bytes.Value(m_isDeleteData);
}

Json SaveData_LevelStats::GetMessage() const {
    Json message = Json::Object();
    for (const auto& [key, field] : kStatsMessageKeys)
        ServerUtils::SendInt(message, key, this->*field);
    // Two decimals are sent, so a time of 83.456 comes back as 83.46.
    message.Set("best_time", ToText(m_bestTime, "F2"));
    return message;
}

Shared<SaveData_LevelStats> SaveData_LevelStats::Parse(const std::string& text) {
    // Base64 contains no braces, so one brace at either end is enough to treat the text as a
    // message. Only text with neither is read as a stream, and a failed read gives null.
    if (!text.starts_with('{') && !text.ends_with('}')) {
        const auto stats = MakeShared<SaveData_LevelStats>();
        return MMUtils::InitFromStream(stats, text) ? stats : nullptr;
    }
    return ParseRecord<SaveData_LevelStats>(text, [](SaveData_LevelStats& stats, const Json& message) {
        for (const auto& [key, field] : kStatsMessageKeys)
            stats.*field = message[key].AsInt();
        stats.m_bestTime = message["best_time"].AsFloat();
    });
}

void SaveData_HomeStats::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_HomeStats::DragonPower, m_dragonPower, m_unhealedLand, m_healedLand, m_fogTilesLeft,
             m_runningScore, m_bestDragon1, m_bestDragon2, m_bestDragon3, m_starsEarned, m_homeSleepDiscount,
             m_bestHomeId);
}

void SaveData_HomeStats::VisitBinary(ByteArchive& bytes) {
    bytes.Version(2);
    bytes.ValuesSince(1, m_dragonPower, m_unhealedLand, m_healedLand, m_fogTilesLeft, m_runningScore, m_bestDragon1,
                      m_bestDragon2, m_bestDragon3, m_starsEarned);
    // A format 1 record ends before these two, so a new object keeps its defaults of 1 and
    // "MonsterHouse_1".
    bytes.ValuesSince(2, m_homeSleepDiscount, m_bestHomeId);
}
