#pragma once

// The player's rewarded-video counters. Each counts within a window that opens with its first video.
class ZoPlayer {
public:
    void IncrementRvChaliceCount();
    void ResetRvChaliceCount();
    void ForceResetChaliceCount() { rvChaliceWatchCount = 0; }
    void IncrementRvDragonSleepCount();
    void ResetRvDragonSleepCount();
    static bool IsTimerExpired(int64_t fileTime, int minutes);

    int socialDragonClaimed = 0;
    int invitesSent = 0;
    int64_t inviteResetTime = 0;
    int giftsSent = 0;
    int64_t giftResetTime = 0;
    int64_t findFriendsResetTime = 0;
    std::vector<std::string> cachedFindFriendsIds;
    int rvChaliceWatchCount = 0;
    int64_t rvChaliceWatchTime = 0; // A UTC file time.
    int rvDragonSleepWatchCount = 0;
    int64_t rvDragonSleepWatchTime = 0;
    bool isTavokEnabled = false;
};
