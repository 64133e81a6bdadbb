/*
 * Asks the server for the ranking lists of friends, league or everyone, for five kinds of
 * activity. Each public method only names a kind and a target; RequestRankingList turns the pair
 * into a cloud function, an event key and collection names. The reply isn't read here: the
 * caller's callback is handed to Activity_GlobalRankingList before the call goes out. PlayState
 * keeps the kind asked for last, so a new request replaces it.
 */
#include "game/social/rankings/RankingRequests.h"

#include "game/core/play/PlayState.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/rankings/Activity_GlobalRankingList.h"

namespace {

using Kind = RankingListActivityType;
using Target = RankingListTargetType;

// The boards of each kind: the collection of the global list, of the other two, and of their players.
struct RankingCollections {
    const char* global;
    const char* circle;
    const char* players;
};

RankingCollections CollectionsOf(Kind kind) {
    // Only the Event kind reads a different collection for the global list than for friends and
    // league. The players' collection is "user" for both PK kinds and "users" for the rest, so the
    // names can't be swapped.
    switch (kind) {
    case Kind::Point: return {"point_leaderboard", "point_leaderboard", "users"};
    case Kind::Event: return {"rank_leaderboard", "rank_user", "users"};
    case Kind::PK: return {"pk_match", "pk_match", "user"};
    case Kind::PKLevel: return {"pk_level", "pk_level", "user"};
    case Kind::CrazyVoriv: return {"crazymerge", "crazymerge", "users"};
    }
    return {"", "", ""};
}

// The live event's period key; without a live event, that of the event whose reward waits; else none.
std::string LiveEventKey() {
    const auto definition = ZoEventManager::GetCurrentEvent();
    // A live event wins even when another still awaits its reward, so the list shown is that of
    // the running one.
    if (definition && definition->GetEventState() == ZoEventState::Live)
        return definition->GetPeriodsNumberKey();
    const auto waiting = ZoEventManager::GetCanRewardEvent();
    return waiting ? waiting->GetPeriodsNumberKey() : "";
}

std::string EventKeyOf(Kind kind) {
    switch (kind) {
    case Kind::Point: return ActivitySystem_FindTreasure::Instance()->eventRankKey();
    case Kind::Event: return LiveEventKey();
    case Kind::PK: return ActivitySystem_Competition::Instance()->activityDateTime.eventKey;
    case Kind::PKLevel: return ActivitySystem_PKLevel::Instance()->activityDateTime.eventKey;
    case Kind::CrazyVoriv: return CrazyVorivManager::Instance()->eventRankKey();
    }
    return "";
}

// Without a league the id is empty, and the league request still goes out with it.
std::string LeagueId() {
    const auto league = LeagueSystem::Instance();
    return league && league->HasLeague() ? league->LeagueID : "";
}

const char* FunctionOf(Kind kind, Target target) {
    // CrazyVoriv has three functions of its own; the other four kinds share one per target and
    // differ by collection and event key.
    const bool crazy = kind == Kind::CrazyVoriv;
    switch (target) {
    case Target::Global: return crazy ? PlayState::CRAZYMERGE_GLOBALRANKINGLIST : PlayState::GLOBALRANKINGLIST_ACTIVITY;
    case Target::League: return crazy ? PlayState::CRAZYMERGE_LEAGUERANKINGLIST : PlayState::LeagueRANKINGLIST_ACTIVITY;
    case Target::Friend: return crazy ? PlayState::CRAZYMERGE_FRIENDRANKINGLIST : PlayState::FRIENDRANKINGLIST_ACTIVITY;
    }
    return "";
}

void RequestRankingList(Kind kind, Target target, Action<> successCallback) {
    PlayState::CurrentActivityType = static_cast<int>(kind);
    // The callback is registered under kind and target before the call, so that it is in place
    // when the answer comes.
    Activity_GlobalRankingList::Instance().SetSuccessCallback(kind, target, std::move(successCallback));
    const std::string eventKey = EventKeyOf(kind);
    // Only the Event kind stops at an empty key; the others send whatever key their system gives.
    if (kind == Kind::Event && eventKey.empty())
        return Log::Info("no live event, and none awaits its reward: no event ranking list to ask for");
    const RankingCollections collections = CollectionsOf(kind);
    Json parameters = Json::Object({{"event", eventKey}});
    // The timed merge event names its collections alike in every scope; the others name one for the global list.
    if (target == Target::Global && kind != Kind::CrazyVoriv) {
        parameters.Set("collection", collections.global);
    } else {
        parameters.Set("collection1", collections.circle);
        parameters.Set("collection2", collections.players);
    }
    if (target == Target::League)
        parameters.Set("league_id", LeagueId());
    ZentaSdk::Instance()->CloudFunction(FunctionOf(kind, target), parameters.Dump());
    ZentaSdk::Instance()->ShowProgressBar();
}

} // namespace

void RankingRequests::FriendRankingList_Point(Action<> cb) {
    RequestRankingList(Kind::Point, Target::Friend, std::move(cb));
}
void RankingRequests::LeagueRankingList_Point(Action<> cb) {
    RequestRankingList(Kind::Point, Target::League, std::move(cb));
}
void RankingRequests::GlobalRankingList_Point(Action<> cb) {
    RequestRankingList(Kind::Point, Target::Global, std::move(cb));
}
// These three are the only requests that may send nothing, when no event is live and none awaits
// its reward.
void RankingRequests::FriendRankingList_Event(Action<> cb) {
    RequestRankingList(Kind::Event, Target::Friend, std::move(cb));
}
void RankingRequests::LeagueRankingList_Event(Action<> cb) {
    RequestRankingList(Kind::Event, Target::League, std::move(cb));
}
void RankingRequests::GlobalRankingList_Event(Action<> cb) {
    RequestRankingList(Kind::Event, Target::Global, std::move(cb));
}
// Competition goes by Kind::PK, with the key from ActivitySystem_Competition; PKLevel further down
// is a separate board with its own key.
void RankingRequests::FriendRankingList_Competition(Action<> cb) {
    RequestRankingList(Kind::PK, Target::Friend, std::move(cb));
}
void RankingRequests::LeagueRankingList_Competition(Action<> cb) {
    RequestRankingList(Kind::PK, Target::League, std::move(cb));
}
void RankingRequests::GlobalRankingList_Competition(Action<> cb) {
    RequestRankingList(Kind::PK, Target::Global, std::move(cb));
}
void RankingRequests::FriendRankingList_PKLevel(Action<> cb) {
    RequestRankingList(Kind::PKLevel, Target::Friend, std::move(cb));
}
void RankingRequests::LeagueRankingList_PKLevel(Action<> cb) {
    RequestRankingList(Kind::PKLevel, Target::League, std::move(cb));
}
void RankingRequests::GlobalRankingList_PKLevel(Action<> cb) {
    RequestRankingList(Kind::PKLevel, Target::Global, std::move(cb));
}
void RankingRequests::FriendRankingList_CrazyVoriv(Action<> cb) {
    RequestRankingList(Kind::CrazyVoriv, Target::Friend, std::move(cb));
}
void RankingRequests::LeagueRankingList_CrazyVoriv(Action<> cb) {
    RequestRankingList(Kind::CrazyVoriv, Target::League, std::move(cb));
}
// Unlike the other global lists, this one sends two collections, "crazymerge" and "users", just as
// its friend and league lists do.
void RankingRequests::GlobalRankingList_CrazyVoriv(Action<> cb) {
    RequestRankingList(Kind::CrazyVoriv, Target::Global, std::move(cb));
}
