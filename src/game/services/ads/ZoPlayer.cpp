/*
 * Counts rewarded videos in two separate windows, each a count with the time of its first video.
 * An increment first clears an expired count and then adds one, so the count may pass from an old
 * window straight to 1 in a new one.
 */
#include "game/services/ads/ZoPlayer.h"

#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/persistence/records/FileTime.h"
#include "game/ui/text/GuiManager.h"

namespace {

// Only the first video sets the time, so later ones never extend the window. With 60 minutes,
// videos at 10:00 and 10:50 make 2; one at 11:00 starts again at 1.
void CountVideo(int& count, int64_t& windowStart) {
    if (count++ == 0)
        windowStart = FileTime::FromUtc(DateTime::UtcNow());
}

} // namespace

bool ZoPlayer::IsTimerExpired(int64_t fileTime, int minutes) {
    try {
        return DateTime::UtcNow() >= FileTime::ToUtc(fileTime).AddMinutes(minutes);
    } catch (const std::exception& e) {
        // An unreadable time counts as expired, so a damaged record cannot block the counter for
        // good.
        GuiManager::ErrorMessage(e, "The time of the last rewarded video is damaged");
        return true;
    }
}

void ZoPlayer::ResetRvChaliceCount() {
    if (IsTimerExpired(rvChaliceWatchTime, VorivTumlinsAppConfig::RV_CHALICE_COOLDOWN()))
        rvChaliceWatchCount = 0;
}

void ZoPlayer::IncrementRvChaliceCount() {
    ResetRvChaliceCount();
    CountVideo(rvChaliceWatchCount, rvChaliceWatchTime);
}

void ZoPlayer::ResetRvDragonSleepCount() {
    if (IsTimerExpired(rvDragonSleepWatchTime, VorivTumlinsAppConfig::RV_DRAGON_SLEEP_COOLDOWN()))
        rvDragonSleepWatchCount = 0;
}

void ZoPlayer::IncrementRvDragonSleepCount() {
    ResetRvDragonSleepCount();
    CountVideo(rvDragonSleepWatchCount, rvDragonSleepWatchTime);
}
