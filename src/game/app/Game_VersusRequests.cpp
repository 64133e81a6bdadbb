/*
 * Builds the JSON requests of two versus activities and hands them to cloud functions through the
 * SDK bridge. Every Game method here is a thin wrapper: it picks the activity's state through
 * Versus or LevelVersus, a function name and a set of flags, and SendVersus does the rest. The
 * identifiers are read from that state when the request is made, so the state must already hold
 * the event, match or leaderboard that the request is about. Nothing is returned to the caller.
 */
#include "game/app/Game.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

// The members that a versus request may carry, in the order in which they are written.
enum VersusArgument { kEvent = 1, kMatch = 2, kLeaderboard = 4 };

// The flags in arguments are tested one bit at a time, so they can be combined freely. For example
// kEvent | kMatch is 3: the tests against 1 and 2 succeed and the one against 4 fails, so the
// request carries "event" and "match" but no "leaderboard". A new flag must be a further power of
// two.
void SendVersus(const MatchedEventSystem& event, const std::string& function, int arguments,
                std::initializer_list<Json::Member> extra = {}, bool showBar = false) {
    Json request = Json::Object();
    if (arguments & kEvent)
        request.Set("event", event.activityDateTime.eventKey);
    if (arguments & kMatch)
        request.Set("match", event.currentMatchID);
    if (arguments & kLeaderboard)
        request.Set("leaderboard", event.leaderBoardID);
    // Members that belong to a single request follow the shared identifiers.
    for (const auto& [key, value] : extra)
        request.Set(key, value);
    if (showBar)
        ZentaSdk::Instance()->ShowProgressBar();
    ZentaSdk::Instance()->CloudFunction(function, request.Dump());
}

// Handing back a reference spares the callers a null test, so the activity's instance must exist
// before a request is made.
const MatchedEventSystem& Versus() {
    return *ActivitySystem_Competition::Instance();
}

const MatchedEventSystem& LevelVersus() {
    return *ActivitySystem_PKLevel::Instance();
}

} // namespace

void Game::ActivityCompetition_Init() {
    SendVersus(Versus(), CLOUDFUNCTION_PK_INIT, kEvent);
}

// The flag travels as the number 1 or 0 and not as a JSON boolean.
void Game::ActivityCompetition_ActiveMatch(bool active) {
    SendVersus(Versus(), CLOUDFUNCTION_PK_ACTIVELMATCH, kEvent, {{"active", active ? 1 : 0}});
}

void Game::ActivityCompetition_StartMatch() {
    SendVersus(Versus(), CLOUDFUNCTION_PK_STARTMATCH, kEvent);
}

// The caller chooses whether the progress bar appears, unlike skipping a match or claiming its
// reward, which show it every time.
void Game::ActivityCompetition_MatchInfo(bool useNetBar) {
    SendVersus(Versus(), CLOUDFUNCTION_PK_MATCHINFO, kEvent | kMatch, {}, useNetBar);
}

void Game::ActivityCompetition_Update(int taskIndex, int add) {
    SendVersus(Versus(), CLOUDFUNCTION_PK_UPDATETASK, kEvent | kMatch,
               {{"task", taskIndex}, {"increment", add}, {"force_set_value", 1}});
}

void Game::ActivityCompetition_SkipMatch() {
    SendVersus(Versus(), CLOUDFUNCTION_PK_SKIPMATCH, kEvent | kMatch, {}, true);
}

// The collect position is sent as text with an "r" before it, so a collectPos of 2 becomes "r2".
// The rank stays a number.
void Game::ActivityCompetition_ClaimMatchRankReward(int rank, int collectPos) {
    SendVersus(Versus(), CLOUDFUNCTION_PK_CLAIMREWARDS, kEvent,
               {{"rank", rank}, {"collect", Format("r{0}", collectPos)}}, true);
}

void Game::ActivityCompetition_GetRankingList() {
    SendVersus(Versus(), CLOUDFUNCTION_PK_GETRANKS, kEvent | kLeaderboard);
}

void Game::ActivityCompetition_ClaimedLeaderBoard() {
    SendVersus(Versus(), CLOUDFUNCTION_PK_claim_rank_rewards, kEvent | kLeaderboard);
}

void Game::ActivityCompetition_update_profile() {
    SendVersus(Versus(), CLOUDFUNCTION_PK_update_profile, kEvent);
}

// From here on the requests mirror those above member for member, with the state of the other
// activity and its own function names.
void Game::ActivityPKLevel_Init() {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_INIT, kEvent);
}

void Game::ActivityPKLevel_ActiveMatch(bool active) {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_ACTIVELMATCH, kEvent, {{"active", active ? 1 : 0}});
}

void Game::ActivityPKLevel_StartMatch() {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_STARTMATCH, kEvent);
}

void Game::ActivityPKLevel_MatchInfo(bool useNetBar) {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_MATCHINFO, kEvent | kMatch, {}, useNetBar);
}

// Carries the same three extra members as ActivityCompetition_Update, with force_set_value fixed
// at 1.
void Game::ActivityPKLevel_Update(int taskIndex, int add) {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_UPDATETASK, kEvent | kMatch,
               {{"task", taskIndex}, {"increment", add}, {"force_set_value", 1}});
}

void Game::ActivityPKLevel_SkipMatch() {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_SKIPMATCH, kEvent | kMatch, {}, true);
}

void Game::ActivityPKLevel_ClaimMatchRankReward(int rank, int collectPos) {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_CLAIMREWARDS, kEvent,
               {{"rank", rank}, {"collect", Format("r{0}", collectPos)}}, true);
}

void Game::ActivityPKLevel_GetRankingList() {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_GETRANKS, kEvent | kLeaderboard);
}

void Game::ActivityPKLevel_ClaimedLeaderBoard() {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_claim_rank_rewards, kEvent | kLeaderboard);
}

void Game::ActivityPKLevel_update_profile() {
    SendVersus(LevelVersus(), CLOUDFUNCTION_PKLevel_update_profile, kEvent);
}
