/*
 * Builds the reply to a ranking-list request. ScopeOf and CollectionOf read from the request which
 * list is meant; Answer then takes the rows from the event's boards for the global scope, or from
 * Circle for friends and club. Each row is joined with the player's card from the population
 * before it is packed as JSON.
 */
#include "platform/backend/RankingLists.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/Population.h"

namespace Platform::RankingLists {
namespace {

// The caller and the players around them, each with their score in the event, best first.
std::vector<BoardRow> Circle(ServerContext server, const EventBoards& boards, RankingScope scope,
                             const std::string& eventKey, const BoardWindow& window, DateTime now) {
    const std::string& me = server.accounts.PlayerId();
    std::vector<std::string> players;
    if (scope == RankingScope::Friends) {
        players =
            server.backend.Column("SELECT friend FROM social_friends WHERE player = ? ORDER BY since_ms, friend", {me});
    } else {
        const std::optional<std::string> club =
            server.backend.Find("SELECT club FROM club_members WHERE uid = ?", {me});
        // A caller without a club leaves the list empty here and ends up as its only entry.
        if (club)
            players =
                server.backend.Column("SELECT uid FROM club_members WHERE club = ? ORDER BY joined, uid", {*club});
    }
    // The friends query names only the others, while a club's members may already include the
    // caller; the check keeps them from being listed twice.
    if (!Lists::Contains(players, me))
        players.insert(players.begin(), me);
    std::vector<BoardRow> rows;
    for (const std::string& player : players)
        rows.push_back({player, boards.ScoreOf(eventKey, player, window, now), 0});
    // Equal scores keep the order they were gathered in, yet get ranks of their own: 40, 70, 40
    // becomes 70 at rank 0 and the two 40s at 1 and 2. A caller put in front above therefore leads
    // their ties.
    std::stable_sort(rows.begin(), rows.end(), [](const BoardRow& a, const BoardRow& b) { return a.score > b.score; });
    for (int rank = 0; rank < Lists::Count(rows); ++rank)
        rows[static_cast<size_t>(rank)].rank = rank;
    return rows;
}

} // namespace

std::optional<RankingScope> ScopeOf(const std::string& functionName) {
    // Only what follows the first dash counts, so the same scopes work under any family's prefix.
    const size_t dash = functionName.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    const std::string_view scope = std::string_view(functionName).substr(dash + 1);
    if (scope == "global_rankinglist")
        return RankingScope::Global;
    if (scope == "league_rankinglist")
        return RankingScope::League;
    if (scope == "friends_rankinglist")
        return RankingScope::Friends;
    return std::nullopt;
}

std::string CollectionOf(const Json& parameters) {
    // "collection" wins over "collection1"; an empty or non-text value is passed over.
    for (const char* key : {"collection", "collection1"})
        if (parameters[key].IsString() && !parameters[key].AsString().empty())
            return parameters[key].AsString();
    return "";
}

Json Answer(ServerContext server, const EventBoards& boards, RankingScope scope, const std::string& eventKey,
            const BoardWindow& window, DateTime now) {
    const std::vector<BoardRow> rows = scope == RankingScope::Global
                                           ? boards.EventRows(eventKey, window, now, kMostGlobal)
                                           : Circle(server, boards, scope, eventKey, window, now);
    Json users = Json::Object();
    for (const BoardRow& row : rows) {
        const PlayerCard card = server.population.Card(row.player);
        // Keyed by player id, so "rank" carries the order. A simulated player appears under their
        // own name even though they have a camp name.
        users.Set(row.player,
                  Json::Object({{"rank", row.rank},
                                {"uid", row.player},
                                {"profile", card.profile},
                                {"name", card.simulated || card.campName.empty() ? card.name : card.campName},
                                {"score", row.score},
                                {"star", card.stars}}));
    }
    // "data" is text that holds "users" as text again, the same double packing as in
    // RankFunctions::GetRanks.
    return Json::Object({{"result", "ok"},
                         {"uid", server.accounts.PlayerId()},
                         {"data", Json::Object({{"users", users.Dump()}}).Dump()},
                         {"message", ""}});
}

} // namespace Platform::RankingLists
