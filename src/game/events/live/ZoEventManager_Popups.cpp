/*
 * Answers which event popup is due and records the answer in the player's event records so that it
 * does not come back. The teaser and promo checks have side effects: returning true also marks the
 * popup as shown, so they should be called only when it will really open. The two end offers share
 * FindEndOffer, which marks the records that do not qualify and returns the first that does,
 * unmarked. The rank reward lookups choose among records that have a rank table and are in their
 * reward time.
 */
#include "game/events/live/ZoEventManager.h"

#include "game/backend/documents/LevelDocuments.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"

namespace {

// The upsell and the double offer wait for this many tiers.
constexpr int kEndOfferTiers = 4;
// The start promo shows at most this many times a server day, for all events together.
constexpr int kPromosADay = 3;

void SavePopupRecords() {
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// The hook may be unset, which counts as no transition showing.
bool IsLoadTransitionShowing() {
    return ZoEventManager::LoadTransitionShowing && ZoEventManager::LoadTransitionShowing();
}

// The first ended record whose tier count passes `due`; every other ended record is marked by `seen`.
Shared<SaveData_Event> FindEndOffer(const std::vector<Shared<SaveData_Event>>& records, bool SaveData_Event::* seen,
                                    bool (*due)(int reached, int tiers)) {
    // Null means both "no offer" and "server time not known yet"; in the second case no record is
    // marked, so a later call can still find the offer.
    if (!TimeSystem::IsGetServerSuccess())
        return nullptr;
    for (const Shared<SaveData_Event>& record : records) {
        // A record that is still running is passed over without a mark and is looked at again
        // after its end.
        if (record->m_rewardIds.empty() || (*record).*seen || !record->IsEventOver())
            continue;
        // The returned record keeps its flag unset, so it is returned again until something else
        // sets it.
        if (due(ZoEventManager::ReachedTierIndex(*record), Lists::Count(record->m_rewardProgressThresholds)))
            return record;
        (*record).*seen = true;
        SavePopupRecords();
    }
    return nullptr;
}

bool HasRankTable(const SaveData_Event& record) {
    return !record.m_eventType.value_or("").empty() && !record.m_leaderBoardId.empty();
}

} // namespace

// Counts the tiers whose threshold the progress has met, which needs thresholds in ascending
// order. With 10, 30, 60 and a progress of 30, the first threshold above is 60 at index 2, so two
// tiers are reached. At 60 none is above and the result is 3, the tier count.
int ZoEventManager::ReachedTierIndex(const SaveData_Event& record) {
    const auto& thresholds = record.m_rewardProgressThresholds;
    const auto above =
        std::ranges::find_if(thresholds, [&](int threshold) { return threshold > record.EventProgress(); });
    return static_cast<int>(above - thresholds.begin());
}

bool ZoEventManager::ShouldShowEventTeaser() {
    if (!IsEventLoaded() || !DoesCurrentAndActiveEventExist() || Component_Kivo_IsModal::AreAnyPopupsShowing())
        return false;
    // Newbie events get no teaser, and others get it only while they count down to their start.
    if (IsNewbieEventId(eventDefinition->liveEventRO.ID) || eventDefinition->GetEventState() != ZoEventState::Countdown)
        return false;
    if (HasEventBeenTeased(eventDefinition))
        return false;
    SetLevelToTeaserShown(eventDefinition);
    ZoAnalyticsHelper::SendEventFunnelEvent(eventDefinition->GetEventName(), "pre_event");
    return true;
}

// Without a saved record there is no place for the mark, and the event counts as not yet teased.
bool ZoEventManager::HasEventBeenTeased(const Shared<ZoEventDefinition>& definition) {
    const Shared<SaveData_Event> record = GetEventSaveData(definition);
    return record && record->m_hasTeaserBeenShown;
}

void ZoEventManager::SetLevelToTeaserShown(const Shared<ZoEventDefinition>& definition) {
    if (const Shared<SaveData_Event> record = GetEventSaveData(definition)) {
        record->m_hasTeaserBeenShown = true;
        SavePopupRecords();
    }
}

bool ZoEventManager::ShouldShowEventPromo() {
    if (!IsEventLoaded() || !DoesCurrentAndActiveEventExist() || Component_Kivo_IsModal::AreAnyPopupsShowing() ||
        IsLoadTransitionShowing() || eventDefinition->GetEventState() != ZoEventState::Live)
        return false;
    if (HasEventStartPromoBeenShown(eventDefinition))
        return false;
    SetEventStartPromoShown(eventDefinition);
    return true;
}

// Not a pure query: the first check on a new server day resets the shared day and count and
// returns false, whatever the record's own flags say.
bool ZoEventManager::HasEventStartPromoBeenShown(const Shared<ZoEventDefinition>& definition) {
    const Shared<SaveData_Event> record = GetEventSaveData(definition);
    if (!record)
        return false;
    // The day is marked as UTC because it is stored as a DateTimeOffset and compared through
    // UtcDateTime. A local offset could move midnight into the day before.
    const DateTime today = DateTime::SpecifyKind(TimeSystem::ServerUtcNow().Date(), DateTimeKind::Utc);
    if (SaveData_Event::EventStartedBeenShownTime().UtcDateTime().Date() != today) {
        SaveData_Event::SetEventStartedBeenShownTime(DateTimeOffset(today));
        SaveData_Event::SetEventStartedBeenShownCount(0);
        return false;
    }
    return record->m_hasUserStartedEvent || record->m_CurHasEventStartedBeenShown ||
           SaveData_Event::EventStartedBeenShownCount() >= kPromosADay;
}

void ZoEventManager::SetEventStartPromoShown(const Shared<ZoEventDefinition>& definition) {
    const Shared<SaveData_Event> record = GetEventSaveData(definition);
    if (!record)
        return;
    record->m_CurHasEventStartedBeenShown = true;
    // The count is shared by all events. After the third promo it stands at 3, and the check
    // refuses a fourth until the day changes.
    SaveData_Event::SetEventStartedBeenShownCount(SaveData_Event::EventStartedBeenShownCount() + 1);
    SavePopupRecords();
}

// Due when the player stopped partway: with 10 tiers, at 4 to 9 reached tiers. At 10 there is
// nothing left to sell.
Shared<SaveData_Event> ZoEventManager::ShouldShowUpSellPopup() {
    return FindEndOffer(userEventData, &SaveData_Event::m_hasUserSeenEventUpSellPopup,
                        [](int reached, int tiers) { return reached >= kEndOfferTiers && reached < tiers; });
}

// Has no upper limit, so a player who completed all the tiers gets this offer too.
Shared<SaveData_Event> ZoEventManager::ShouldShowEventDoublePopup() {
    return FindEndOffer(userEventData, &SaveData_Event::m_hasUserSeenDoubleOffer,
                        [](int reached, int) { return reached >= kEndOfferTiers; });
}

Shared<SaveData_Event> ZoEventManager::GetCanRewardEvent() {
    Shared<SaveData_Event> latest;
    for (const Shared<SaveData_Event>& record : userEventData) {
        if (!HasRankTable(*record) || !record->IsEventRewardTime())
            continue;
        // The latest end wins; on equal ends the record that comes first in the list stays.
        if (!latest || record->m_timeOfEventEnd > latest->m_timeOfEventEnd)
            latest = record;
    }
    return latest;
}

Shared<SaveData_Event> ZoEventManager::ShouldReceiveRankRewardPopup() {
    if (!TimeSystem::IsGetServerSuccess())
        return nullptr;
    for (const Shared<SaveData_Event>& record : userEventData) {
        if (HasRankTable(*record) && !record->m_hasRankRewards && record->IsEventRewardTime() &&
            Rank_Event::Instance()->IsCanRequestGetReward(record))
            return record;
    }
    return nullptr;
}
