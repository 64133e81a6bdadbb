/*
 * Turns each versus action into a cloud function call with a JSON request. The two families of
 * methods differ in the event they read, Versus() or LevelVersus(), and in the function name; both
 * go through SendVersus, or SendSkip for a skip, and take their common members from VersusRequest.
 * No answer is returned here: the replies come later, through the routes registered in
 * VersusRoutes. The IDs are read from the event at the moment of sending, so the event must
 * already hold the match or leaderboard that a request names.
 */
#include "game/events/versus/VersusRequests.h"

#include "game/backend/ServerAsks.h"
#include "game/core/play/PlayState.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

// The members that a versus request may carry, in the order in which they are written.
enum VersusArgument { kEvent = 1, kMatch = 2, kLeaderboard = 4 };

// The flags combine as bits, so kEvent | kMatch is 3 and gives a request with "event" and "match"
// but no "leaderboard". The extra members live only as long as the caller's full expression, so
// they are used up before the return.
Json VersusRequest(const MatchedEventSystem& event, int arguments, std::initializer_list<Json::Member> extra) {
    Json request = Json::Object();
    if (arguments & kEvent)
        request.Set("event", event.activityDateTime.eventKey);
    if (arguments & kMatch)
        request.Set("match", event.currentMatchID);
    if (arguments & kLeaderboard)
        request.Set("leaderboard", event.leaderBoardID);
    for (const auto& [key, value] : extra)
        request.Set(key, value);
    return request;
}

void SendVersus(const MatchedEventSystem& event, const std::string& function, int arguments,
                std::initializer_list<Json::Member> extra = {}, bool showBar = false) {
    const Json request = VersusRequest(event, arguments, extra);
    // The bar goes up before the call; the replies to match_info and claim_rewards take it down
    // again in VersusRoutes.
    if (showBar)
        ZentaSdk::Instance()->ShowProgressBar();
    ZentaSdk::Instance()->CloudFunction(function, request.Dump());
}

// A skip is an ask of its own, kept with its charge until the server's answer settles it (`ServerAsks`).
bool SendSkip(const MatchedEventSystem& event, const std::string& function, int cost, Action<> refused) {
    // The cost is handed over as an object of its own, apart from the request's members. If the
    // ask isn't taken, the bar is not shown, so none waits for a reply that won't come.
    if (!ServerAsks::Send(function, VersusRequest(event, kEvent | kMatch, {}), Json::Object({{"cost", cost}}),
                          std::move(refused)))
        return false;
    ZentaSdk::Instance()->ShowProgressBar();
    return true;
}

const MatchedEventSystem& Versus() {
    return *ActivitySystem_Competition::Instance();
}

const MatchedEventSystem& LevelVersus() {
    return *ActivitySystem_PKLevel::Instance();
}

} // namespace

void VersusRequests::ActivityCompetition_Init() {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_INIT, kEvent);
}

// The flag travels as the number 1 or 0, not as a JSON boolean.
void VersusRequests::ActivityCompetition_ActiveMatch(bool active) {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_ACTIVELMATCH, kEvent, {{"active", active ? 1 : 0}});
}

void VersusRequests::ActivityCompetition_StartMatch() {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_STARTMATCH, kEvent);
}

// The reply hides the bar even when useNetBar was false and none was shown.
void VersusRequests::ActivityCompetition_MatchInfo(bool useNetBar) {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_MATCHINFO, kEvent | kMatch, {}, useNetBar);
}

void VersusRequests::ActivityCompetition_Update(int taskIndex, int add) {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_UPDATETASK, kEvent | kMatch,
               {{"task", taskIndex}, {"increment", add}, {"force_set_value", 1}});
}

// False means that the skip was not sent; true means only that it went out, not that the server
// accepted it.
bool VersusRequests::ActivityCompetition_SkipMatch(int cost, Action<> refused) {
    return SendSkip(Versus(), PlayState::CLOUDFUNCTION_PK_SKIPMATCH, cost, std::move(refused));
}

// A collectPos of 3 is sent as "r3". The bar is shown for each claim, and the match ID is left
// out.
void VersusRequests::ActivityCompetition_ClaimMatchRankReward(int rank, int collectPos) {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_CLAIMREWARDS, kEvent,
               {{"rank", rank}, {"collect", Format("r{0}", collectPos)}}, true);
}

void VersusRequests::ActivityCompetition_GetRankingList() {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_GETRANKS, kEvent | kLeaderboard);
}

void VersusRequests::ActivityCompetition_ClaimedLeaderBoard() {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_claim_rank_rewards, kEvent | kLeaderboard);
}

void VersusRequests::ActivityCompetition_update_profile() {
    SendVersus(Versus(), PlayState::CLOUDFUNCTION_PK_update_profile, kEvent);
}

// From here on the same requests follow for the level event, with LevelVersus() as the source of
// the IDs.
void VersusRequests::ActivityPKLevel_Init() {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_INIT, kEvent);
}

void VersusRequests::ActivityPKLevel_ActiveMatch(bool active) {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_ACTIVELMATCH, kEvent, {{"active", active ? 1 : 0}});
}

void VersusRequests::ActivityPKLevel_StartMatch() {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_STARTMATCH, kEvent);
}

void VersusRequests::ActivityPKLevel_MatchInfo(bool useNetBar) {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_MATCHINFO, kEvent | kMatch, {}, useNetBar);
}

void VersusRequests::ActivityPKLevel_Update(int taskIndex, int add) {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_UPDATETASK, kEvent | kMatch,
               {{"task", taskIndex}, {"increment", add}, {"force_set_value", 1}});
}

bool VersusRequests::ActivityPKLevel_SkipMatch(int cost, Action<> refused) {
    return SendSkip(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_SKIPMATCH, cost, std::move(refused));
}

void VersusRequests::ActivityPKLevel_ClaimMatchRankReward(int rank, int collectPos) {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_CLAIMREWARDS, kEvent,
               {{"rank", rank}, {"collect", Format("r{0}", collectPos)}}, true);
}

void VersusRequests::ActivityPKLevel_GetRankingList() {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_GETRANKS, kEvent | kLeaderboard);
}

void VersusRequests::ActivityPKLevel_ClaimedLeaderBoard() {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_claim_rank_rewards, kEvent | kLeaderboard);
}

void VersusRequests::ActivityPKLevel_update_profile() {
    SendVersus(LevelVersus(), PlayState::CLOUDFUNCTION_PKLevel_update_profile, kEvent);
}
