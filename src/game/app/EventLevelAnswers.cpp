/*
 * Answers the world's questions about event levels by asking the league, the wonder event, the
 * tower and the live event. Install fills the slots of EventLevelRules and adds one listener for
 * objects that come alive.
 */
#include "game/app/EventLevelAnswers.h"

#include "game/core/play/PlayState.h"
#include "game/events/league_event/LeagueEventLevelController.h"
#include "game/events/live/Event_Active.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EventLevelRules.h"

namespace {

// Fetched anew at each call, so a controller that the league has replaced is not kept in use.
Shared<LeagueEventLevelController> League() {
    return LeagueSystem::Instance()->eventLevelController;
}

std::optional<std::string> MadeInstead(const std::string& prefabName) {
    std::string instead;
    // The controller reports a change by returning true and writes the new name into instead. The
    // name counts only then; otherwise no value is returned, which tells the caller to keep its
    // own prefab.
    return League()->ChangeOutputInLegueEvent(prefabName, instead) ? std::optional(instead) : std::nullopt;
}

std::optional<std::string> HarvestedInstead(const std::string& prefabName) {
    std::string instead;
    return League()->ChangeHarvestOutputInLegueEvent(prefabName, instead) ? std::optional(instead) : std::nullopt;
}

bool KeepsFromWonders(const std::string& prefabName) {
    // Either event can keep the object out; the wonder event is asked only if the league does not
    // object.
    return League()->IsBlockTobeWonderItem(prefabName) ||
           CrazyVorivManager::Instance()->IsBlockTobeWonderItem(prefabName);
}

bool HidesMergePoints() {
    return LeagueSystem::Instance()->IsInLeagueEventLevel();
}

bool Lights(Ref<DrawnObject> object) {
    if (!LeagueSystem::Instance()->IsInLeagueEventLevel())
        return false;
    const Shared<LeagueEventLevelController> league = League();
    // Inside the league's level, two things are still needed: highlighting switched on and the
    // object being one of the wished-for targets.
    return league->isHighLight && league->IsWishTarget(object);
}

void CameAlive(Ref<DrawnObject> object) {
    League()->HealLandCell(object);
}

int CloudGemPrice(FogGroupID group) {
    // The configurations list their prices under the group's name as text, so the enum value is
    // turned into its name first.
    const std::string name(EnumName(group));
    Shared<TumlinsTowerShowLevel> towerLevel;
    // The first match decides: tower, then league level, then live event. The call also fills
    // towerLevel, which is read only when it returns true.
    if (TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(PlayState::CurrentLevelID(), towerLevel)) {
        const auto config = TumlinsTowerServer::Config(towerLevel->eventID);
        // A tower level whose configuration is absent costs 0; it does not fall through to the
        // league's or the live event's price.
        return config ? config->key_gems.Get(name) : 0;
    }
    if (LeagueSystem::Instance()->IsInLeagueEventLevel()) {
        const auto config = LeagueSystem::Instance()->currentEventData->nowEventConfig;
        return config ? config->key_gems.Get(name) : 0;
    }
    return Event_Active::Instance()->GetCurrentEventKeyCloudGems(group);
}

} // namespace

void EventLevelAnswers::Install() {
    // The guard matters for the listener at the end: assigning the slots twice changes nothing,
    // but adding to a list is not the same as assigning.
    static bool s_installed = false;
    if (std::exchange(s_installed, true))
        return;
    EventLevelRules::MadeInstead = &MadeInstead;
    EventLevelRules::HarvestedInstead = &HarvestedInstead;
    EventLevelRules::KeepsFromWonders = &KeepsFromWonders;
    EventLevelRules::HidesMergePoints = &HidesMergePoints;
    EventLevelRules::Lights = &Lights;
    EventLevelRules::CloudGemPrice = &CloudGemPrice;
    DrawnObject::OnBecomeAlive.Add(&CameAlive);
}
