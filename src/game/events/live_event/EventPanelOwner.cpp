/*
 * Lets an event panel ask the same questions whether the current level belongs to a tower, a
 * league or the live event. Current decides the kind, and the other methods switch on it and
 * forward to the matching system. Only the kind and, for a tower, the event id are set on the
 * object; cards, times and rewards are read from the systems at each call. An owner therefore does
 * not follow a change of level, and Current has to be called again. The returns after the switches
 * answer for a kind without a case.
 */
#include "game/events/live_event/EventPanelOwner.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/league_event/LeagueEventLevelController.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/social/league/LeagueSystem.h"

namespace {

constexpr const char* kLiveEventAdKey = "ADKey_ColorBubbleFreeCard";
constexpr const char* kTowerAdKey = "ADKey_TowerColorBubbleFreeCard";

Ref<ActivitySystem_Moon> Moon() {
    return ActivitySystem_Moon::Instance();
}

Ref<LeagueSystem> League() {
    return LeagueSystem::Instance();
}

// Null when there is no league event data or it has no config, so every caller tests the result
// before reading from it.
Shared<LeagueEventConfig> LeagueConfig() {
    const auto data = League()->currentEventData;
    return data ? data->nowEventConfig : nullptr;
}

Shared<TumlinsTowerCloudConfig> TowerConfig(const std::string& eventId) {
    return TumlinsTowerServer::Config(eventId);
}

} // namespace

EventPanelOwner EventPanelOwner::Current() {
    EventPanelOwner owner;
    Shared<TumlinsTowerShowLevel> level;
    // The tower is asked first, so it wins if the league would claim the level too. The call fills
    // level, and the pointer is tested as well because the event id is read from it. When neither
    // claims the level, the kind keeps its default.
    if (TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(PlayState::CurrentLevelID(), level) && level) {
        owner.m_kind = Kind::Tower;
        owner.m_towerEventId = level->eventID;
    } else if (League()->IsInLeagueEventLevel()) {
        owner.m_kind = Kind::League;
    }
    return owner;
}

// A missing card becomes an empty entry instead of being left out, so that each index stays the
// same as in the source. With cards A, none and C, C remains at index 2, whereas skipping the gap
// would move it to 1.
std::vector<std::optional<EventPanelOwner::VaultCard>> EventPanelOwner::Cards() const {
    std::vector<std::optional<VaultCard>> cards;
    switch (m_kind) {
    case Kind::Tower: {
        std::vector<Shared<TumlinsTowerSystem::MoonActivityShopDefinition>> tower;
        TumlinsTowerSystem::Instance()->RefreshActivity_ColorBubble(m_towerEventId, tower);
        for (const auto& card : tower)
            cards.push_back(card ? std::optional(VaultCard{card->PackPrefabName(), card->BaseCost()}) : std::nullopt);
        break;
    }
    case Kind::League: {
        // The league supplies pack names only, so the costs come from the live event's constants,
        // matched by index.
        static constexpr std::array<int, 4> kLeagueCosts = {
            ActivitySystem_Moon::card1Cost, ActivitySystem_Moon::card2Cost, ActivitySystem_Moon::card3Cost,
            ActivitySystem_Moon::card4Cost};
        const auto names = League()->eventLevelController->RefreshActivity_ColorBubble();
        // Stops at the shorter of the two lists: five names still give four cards, and two names
        // give two. An empty name stands for a missing card.
        for (size_t i = 0; i < names.size() && i < kLeagueCosts.size(); ++i)
            cards.push_back(names[i].empty() ? std::nullopt : std::optional(VaultCard{names[i], kLeagueCosts[i]}));
        break;
    }
    case Kind::Live:
        // The refresh comes before the array is read, so the cards reflect its result.
        Moon()->RefreshActivity_ColorBubble();
        for (const auto& card : Moon()->moonActivityShopDefinitionArray)
            cards.push_back(card ? std::optional(VaultCard{card->PackPrefabName(), card->BaseCost()}) : std::nullopt);
        break;
    }
    return cards;
}

// Only the live event looks at cardIndex; tower and league give one main reward whichever card is
// asked about.
std::string EventPanelOwner::MainReward(int cardIndex) const {
    switch (m_kind) {
    case Kind::Tower: return TumlinsTowerSystem::Instance()->GetMainReward(m_towerEventId);
    case Kind::League: {
        const auto config = LeagueConfig();
        return config ? config->custom_data.event_resource_id : "";
    }
    case Kind::Live: return Moon()->GetMainReward(cardIndex);
    }
    return {};
}

std::optional<std::vector<std::string>> EventPanelOwner::PotentialRewards(int cardIndex) const {
    switch (m_kind) {
    case Kind::Tower: return TumlinsTowerSystem::Instance()->GetPotentialRewardList(m_towerEventId, cardIndex);
    case Kind::League: return League()->eventLevelController->GetPotentialRewardList(cardIndex);
    case Kind::Live: return Moon()->GetPotentialRewardList(cardIndex);
    }
    return std::nullopt;
}

// Const because the owner itself does not change; the purchase happens in the system it forwards
// to. The same holds for MinusOneHourFreeCard.
void EventPanelOwner::BuyCard(int cardIndex) const {
    switch (m_kind) {
    case Kind::Tower: return TumlinsTowerSystem::Instance()->BuyColorBubbleCard(m_towerEventId, cardIndex);
    case Kind::League: return League()->eventLevelController->BuyColorBubbleCard(cardIndex);
    case Kind::Live: return Moon()->BuyColorBubbleCard(cardIndex);
    }
}

bool EventPanelOwner::FreeCardDue() const {
    switch (m_kind) {
    case Kind::Tower: return TumlinsTowerSystem::Instance()->CanCollectedFreeCard(m_towerEventId);
    case Kind::League: return League()->eventLevelController->CanCollectedFreeCard();
    case Kind::Live: return Moon()->CanCollectedFreeCard();
    }
    return false;
}

// The due time minus the server's present time: due at 15:00 and asked at 14:20, this gives 40
// minutes. The span is negative once the due time has passed, so callers that display it must
// allow for that.
TimeSpan EventPanelOwner::TimeUntilFreeCard() const {
    switch (m_kind) {
    case Kind::Tower:
        return TumlinsTowerSystem::Instance()->GetNextFreeCardCanCollectedDateTime(m_towerEventId) -
               TimeSystem::ServerDateTimeOffsetNow();
    case Kind::League:
        return League()->eventLevelController->GetNextFreeCardCanCollectedDateTime() -
               TimeSystem::ServerDateTimeOffsetNow();
    // The live event subtracts the server's UTC time, while the other two subtract the server time
    // with an offset; each due time needs the matching kind of clock.
    case Kind::Live: return Moon()->GetNextFreeCardCanCollectedDateTime() - TimeSystem::ServerUtcNow();
    }
    return {};
}

void EventPanelOwner::MinusOneHourFreeCard() const {
    switch (m_kind) {
    case Kind::Tower: return TumlinsTowerSystem::Instance()->MinusOneHourFreeCardCanCollectedTime(m_towerEventId);
    case Kind::League: return League()->eventLevelController->MinusOneHourFreeCardCanCollectedTime();
    case Kind::Live: return Moon()->MinusOneHourFreeCardCanCollectedTime();
    }
}

bool EventPanelOwner::CanShowFreeCardAD() const {
    switch (m_kind) {
    // Asked for the tower as a whole, without the event id that FreeCardDue passes.
    case Kind::Tower: return TumlinsTowerSystem::Instance()->CanShowFreeCardAD();
    case Kind::League: return League()->eventLevelController->CanShowFreeCardAD();
    case Kind::Live: return Moon()->CanShowFreeCardAD();
    }
    return false;
}

// For tower and league the term comes from the event's config, and a missing config gives an empty
// string.
std::string EventPanelOwner::VaultTitleTerm() const {
    switch (m_kind) {
    case Kind::Tower: {
        const auto config = TowerConfig(m_towerEventId);
        return config ? config->custom_data.event_chain_name : "";
    }
    case Kind::League: {
        const auto config = LeagueConfig();
        return config ? config->custom_data.event_chain_name : "";
    }
    case Kind::Live: return Moon()->GetEventGachaTitleName();
    }
    return {};
}

// The league shares the tower's key; only the live event has its own. AdPlacement divides the
// kinds in the same way, so a change to one should be made in both.
std::string EventPanelOwner::AdKey() const {
    return m_kind == Kind::Live ? kLiveEventAdKey : kTowerAdKey;
}

ADTag EventPanelOwner::AdPlacement() const {
    return m_kind == Kind::Live ? ADTag::EventFreeCard : ADTag::TowerEventFreeCard;
}

std::vector<GiftReward> EventPanelOwner::GoalRewards() const {
    switch (m_kind) {
    case Kind::Tower: {
        const auto config = TowerConfig(m_towerEventId);
        return config ? config->goalRewards : std::vector<GiftReward>();
    }
    case Kind::League: {
        const auto config = LeagueConfig();
        return config ? config->goalRewards : std::vector<GiftReward>();
    }
    case Kind::Live: {
        std::vector<GiftReward> rewards;
        // The live event's rewards are objects and are turned into pairs of name and number here.
        // Null items are skipped, so the result can be shorter than the source.
        for (const Shared<RewardItem>& item : Moon()->GetFinishEventGoalReward())
            if (item)
                rewards.push_back({item->PrefabName(), item->Num()});
        return rewards;
    }
    }
    return {};
}

// The result tells whether the counts may be used. Tower and league return the finished count and
// write total through the parameter, then report true; the live event passes on its own success or
// failure.
bool EventPanelOwner::GoalCounts(int& finished, int& total) const {
    switch (m_kind) {
    case Kind::Tower:
        finished = TumlinsTowerSystem::Instance()->GetStarCount(PlayState::CurrentLevelID(), total);
        return true;
    case Kind::League: finished = League()->eventLevelController->GetStarCount(total); return true;
    case Kind::Live: return ActivitySystem_Moon::TryGetCurrentFinishEventGoalCount(finished, total);
    }
    return false;
}

// Has three answers: true, false for a record that shows the reward as not yet given, and none
// when no record was found. The league always gives none, so callers must test for a value before
// reading it.
std::optional<bool> EventPanelOwner::GoalRewardGiven() const {
    switch (m_kind) {
    case Kind::Tower: {
        Shared<TumlinsTowerEventSaveData> record;
        if (TumlinsTowerSystem::Instance()->TryGetSaveData(m_towerEventId, record) && record)
            return record->hasGiveGoalReward;
        return std::nullopt;
    }
    case Kind::League: return std::nullopt;
    case Kind::Live: {
        const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
        return record ? std::optional(record->hasGiveGoalReward) : std::nullopt;
    }
    }
    return std::nullopt;
}

// Tower and league dates are converted to UTC, while the live event's end is returned as stored.
// Without league data or a live event the result is a default DateTime and not a real end.
DateTime EventPanelOwner::EndTime() const {
    switch (m_kind) {
    case Kind::Tower: return TumlinsTowerSystem::Instance()->eventEndDate.UtcDateTime();
    case Kind::League: {
        const auto data = League()->currentEventData;
        return data ? data->EndDate.UtcDateTime() : DateTime();
    }
    case Kind::Live: {
        const auto event = ZoEventManager::eventDefinition;
        return event ? event->eventEnd : DateTime();
    }
    }
    return {};
}
