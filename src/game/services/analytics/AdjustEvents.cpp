/*
 * Reports attribution milestones when the game announces a launch, a purchase, a finished level or
 * a chest opened with gems. Each handler tests its condition against the metrics record, and
 * ReachMilestone uses a flag in that record to let an event through once. InnerMetrics::Init must
 * have run before these handlers, since they read the record without a check.
 */
#include "game/services/analytics/AdjustEvents.h"

#include "game/persistence/records/files/SaveData_InnerMetrics.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

namespace {

using MilestoneFlag = bool SaveData_InnerMetrics::*;

struct LevelMilestone {
    // The remote value decides which level fires the event, whatever number the event's name
    // carries.
    const char* remoteKey; // Names the level's index.
    const char* event;
    MilestoneFlag sent;
};

constexpr LevelMilestone kLevelMilestones[] = {
    {"sent_event_level1", "event_level_1_complete", &SaveData_InnerMetrics::eventSentLevel1Complete},
    {"sent_event_level2", "event_level_5_complete", &SaveData_InnerMetrics::eventSentLevel5Complete},
    {"sent_event_level3", "event_level_10_complete", &SaveData_InnerMetrics::eventSentLevel10Complete},
    {"sent_event_level4", "event_level_20_complete", &SaveData_InnerMetrics::eventSentLevel20Complete},
    {"sent_event_level5", "event_level_30_complete", &SaveData_InnerMetrics::eventSentLevel30Complete},
    {"sent_event_level6", "event_level_100_complete", &SaveData_InnerMetrics::eventSentLevel100Complete},
};

// The exchange sets the flag and returns its old value, so only the first call sends. It writes to
// the record directly and does not itself request a save.
void ReachMilestone(const char* event, MilestoneFlag sent) {
    if (!std::exchange(*InnerMetrics::GetSaveDataObject().*sent, true))
        ZoAnalyticsHelper::AdjustEventTrack(event);
}

} // namespace

void AdjustEvents::OnLaunch() {
    // The cast drops the fraction: a launch 7.9 days after the first session counts as day 7,
    // while one at 8.0 no longer does.
    const int day = static_cast<int>(InnerMetrics::DaysSinceFirstSession());
    if (day == 7)
        ReachMilestone("event_day_7", &SaveData_InnerMetrics::eventSentDay7);
    if (day == 30)
        ReachMilestone("event_day_30", &SaveData_InnerMetrics::eventSentDay30);
}

void AdjustEvents::OnPurchase() {
    // The purchase must already be in the count when this is called.
    if (InnerMetrics::NumPurchasesMade() == 1)
        ReachMilestone("event_first_purchase", &SaveData_InnerMetrics::eventSentFirstPurchase);
}

void AdjustEvents::OnLevelComplete(const std::string& levelId) {
    const int index = LevelIndexOf ? LevelIndexOf(levelId) : 0;
    // Leaving here also keeps a remote value of 0 from matching a level without an index.
    if (index <= 0)
        return;
    for (const LevelMilestone& milestone : kLevelMilestones) {
        if (ZentaSdk::Instance()->GetRemoteConfigInt(milestone.remoteKey) == index)
            ReachMilestone(milestone.event, milestone.sent);
    }
}

void AdjustEvents::OnHomeUnlock() {
    InnerMetrics::GetSaveDataObject()->eventSentHomeUnlocked = true;
}

void AdjustEvents::OnChestOpenedWithGem() {
    constexpr int kEarlyDays = 3;
    // Counted before the day check, so the total goes on growing after the early days. The days
    // are fractional: 3.0 still qualifies, 3.1 does not.
    const int opened = ++InnerMetrics::GetSaveDataObject()->chestOpenWithGem;
    if (InnerMetrics::DaysSinceFirstSession() > kEarlyDays)
        return;
    // The flags, not the comparison, prevent repeats: the seventh chest passes both tests, but
    // sends only the second event if the first went out earlier.
    if (opened >= 5)
        ReachMilestone("event_chest_open5plus", &SaveData_InnerMetrics::eventSent5PlusChestsOpenedWithGem);
    if (opened >= 7)
        ReachMilestone("event_chest_open7plus", &SaveData_InnerMetrics::eventSent7PlusChestsOpenedWithGem);
}
