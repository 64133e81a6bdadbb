#pragma once

#include "platform/backend/EventBoards.h"

namespace Platform {

// The ranking lists that several families answer from their event boards: "level-global_rankinglist" and its
// siblings name the board's collection, "crazymerge-…" lists the timed merge event's. Every list is the caller's own:
// their friends, their club, whatever ids the request names.
namespace RankingLists {

constexpr int kMostGlobal = 200;

// The scope of "<family>-global_rankinglist", "-league_rankinglist" or "-friends_rankinglist"; none for another name.
std::optional<RankingScope> ScopeOf(const std::string& functionName);
// The collection that the request names: "collection", else "collection1".
std::string CollectionOf(const Json& parameters);

// {"result": "ok", "uid", "data": text of {"users": text of {uid: {rank, uid, profile, name, score, star}}}}, ranked
// from 0 by score as the boards stand at `now`.
Json Answer(ServerContext server, const EventBoards& boards, RankingScope scope, const std::string& eventKey,
            const BoardWindow& window, DateTime now);

} // namespace RankingLists

} // namespace Platform
