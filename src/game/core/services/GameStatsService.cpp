/*
 * Keeps the latest value under each key and calls that key's callbacks on every update.
 */
#include "game/core/services/GameStatsService.h"

void GameStatsService::TrackStat(const std::string& key, StatCallback callback) {
    if (callback && !key.empty())
        callbackMap[key].push_back(std::move(callback));
}

void GameStatsService::Update(const std::string& key, const Json& value) {
    if (key.empty())
        return;
    statMap[key] = value;
    // Loops over a copy, so a callback may call TrackStat for the same key without invalidating
    // the loop.
    for (const StatCallback& callback : std::vector(callbackMap[key]))
        callback(key, value);
}

void GameStatsService::Increment(const std::string& key, int delta) {
    Update(key, statMap[key].AsInt() + delta);
}
