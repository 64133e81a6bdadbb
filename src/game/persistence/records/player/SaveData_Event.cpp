/*
 * Judges an event's end and its reward day from the stored end time, keeps the facts shared by all
 * events in the key/value store, and maps event records to a keyed sync form and a versioned
 * binary form. The two forms list the same fields in different orders: the sync form follows key
 * numbers, the binary form follows the format that added each field. A new stored field therefore
 * needs a place in both.
 */
#include "game/persistence/records/player/SaveData_Event.h"

#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerService.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/stores/SaveUtils.h"

namespace {

constexpr const char* kStartedShownCountKey = "EventStartedBeenShownCount";
constexpr const char* kStartedShownTimeKey = "EventStartedBeenShownTime";

} // namespace

bool SaveData_Event::IsEventOver() const {
    // The comparison is strict, so at the exact end second the event still runs. An end of 0 means
    // 1970 and counts as long over.
    return TimeSystem::ServerUtcNow() > DateTime::FromUnixTimeSeconds(m_timeOfEventEnd);
}

bool SaveData_Event::IsEventRewardTime() const {
    // With an end of 1700000000, rewards are open after that second and until just before
    // 1700086400.
    return IsEventOver() && TimeSystem::ServerUtcNow() < DateTime::FromUnixTimeSeconds(m_timeOfEventEnd).AddDays(1);
}

std::string SaveData_Event::GetPeriodsNumberKey() const {
    // An absent type counts as an empty one, and an end of 0 or below as unknown. An end of 86400
    // gives the type followed by "_19700102".
    if (m_eventType.value_or("").empty() || m_timeOfEventEnd < 1)
        return "";
    return *m_eventType + "_" + DateTime::FromUnixTimeSeconds(m_timeOfEventEnd).ToString("yyyyMMdd");
}

int SaveData_Event::EventStartedBeenShownCount() {
    return SaveUtils::GetInt(kStartedShownCountKey);
}

void SaveData_Event::SetEventStartedBeenShownCount(int count) {
    SaveUtils::SetInt(kStartedShownCountKey, count);
}

DateTimeOffset SaveData_Event::EventStartedBeenShownTime() {
    // A missing key gives the earliest time there is, so no absent text is parsed.
    return SaveUtils::HasKey(kStartedShownTimeKey) ? DateTimeOffset::Parse(SaveUtils::GetString(kStartedShownTimeKey))
                                                   : DateTimeOffset::MinValue();
}

void SaveData_Event::SetEventStartedBeenShownTime(DateTimeOffset time) {
    SaveUtils::SetString(kStartedShownTimeKey, time.ToString());
}

void SaveData_Event::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_Event;
    sync.Run(Key::EventId, m_eventId.m_text, m_eventProgress, m_hasUserStartedEvent, m_timeOfLastFreeGacha,
             m_timeOfEventEnd, m_hasTeaserBeenShown, m_hasEventStartedBeenShown);
    sync.Run(Key::EventName, m_eventName, m_rewardIds, m_rewardProgressThresholds, m_hasUserSeenEventUpSellPopup,
             m_hasUserSeenDoubleOffer);
    // A run gives its fields consecutive key numbers from the first key on. Here that is 12, so
    // `hasBuyBubblePack` lands on 16 and `hasGiveGoalReward` on 17, and swapping them to match the
    // key names would misread existing saves.
    sync.Run(Key::EventAtlasName, m_eventAtlasName, m_eventIconName, hasBuyEventPack, m_rewardCounts, hasBuyBubblePack,
             hasGiveGoalReward);
    sync.Run(Key::freeCardWatchADCount, freeCardWatchADCount, m_rewardAgainAdTimes, m_hasRankRewards,
             m_eventType.m_text, m_leaderBoardId, hasPayPremiumPassPack);
}

void SaveData_Event::VisitBinary(ByteArchive& bytes) {
    // Taken before the guard, so that the reading message can name the format.
    const int format = bytes.Version(12);
    bytes.Guard(bytes.IsReading() ? Concat("[SaveData_Event] read error!num:", format)
                                  : "[SaveData_Event] write error!",
                [&] { VisitFields(bytes); });
}

void SaveData_Event::VisitFields(ByteArchive& bytes) {
    // Each group holds what one format added. A form of format 5 yields groups 1 to 5 and leaves
    // the later fields as they were. New fields go in a new last group, with the number given to
    // `Version` raised to match.
    bytes.ValuesSince(1, m_eventId.m_text, m_eventProgress, m_hasUserStartedEvent, m_timeOfLastFreeGacha,
                      m_timeOfEventEnd, m_hasTeaserBeenShown, m_hasEventStartedBeenShown);
    bytes.ValuesSince(2, m_eventName, m_rewardIds, m_rewardProgressThresholds, m_hasUserSeenEventUpSellPopup,
                      m_hasUserSeenDoubleOffer);
    bytes.ValuesSince(3, m_eventAtlasName, m_eventIconName);
    bytes.ValuesSince(4, hasBuyEventPack);
    bytes.ValuesSince(5, m_rewardCounts);
    bytes.ValuesSince(6, hasBuyBubblePack);
    bytes.ValuesSince(7, hasGiveGoalReward);
    bytes.ValuesSince(8, freeCardWatchADCount);
    bytes.ValuesSince(9, m_rewardAgainAdTimes);
    bytes.ValuesSince(10, m_hasRankRewards, m_eventType.m_text);
    bytes.ValuesSince(11, m_leaderBoardId);
    bytes.ValuesSince(12, hasPayPremiumPassPack);
}

bool SaveData_Event_Challenge::IsEventOver() const {
    return ZoServices::GetTimerService()->UtcNow() > DateTime::FromUnixTimeSeconds(m_timeOfEventEnd);
}

void SaveData_Event_Challenge::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_EventChallange::LeaderboardKey, m_leaderboardKey, m_hasPlayerEnteredEvent, m_timeOfEventEnd,
             m_hasPlayerReceivedFinalReward, m_rawJson, m_cumulativeScore);
}

void SaveData_Event_Challenge::VisitBinary(ByteArchive& bytes) {
    bytes.Version(2);
    bytes.ValuesSince(1, m_leaderboardKey, m_hasPlayerEnteredEvent, m_timeOfEventEnd, m_hasPlayerReceivedFinalReward,
                      m_rawJson);
    // A record of format 1 has no score and keeps the default of -1.
    bytes.ValuesSince(2, m_cumulativeScore);
}
