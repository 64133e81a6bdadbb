/*
 * Keeps the latest ranking list for each pair of activity and scope, filled from the replies of
 * cloud functions. A route takes the scope from the function's name and the activity from
 * PlayState::CurrentActivityType, then ParsePlayerData checks the reply, builds and sorts the
 * rows, stores the list and runs its callback. SlotOf turns the pair into one index that serves
 * both the lists and the callbacks. The routes are handed to the dispatcher during static
 * initialization.
 */
#include "game/social/rankings/Activity_GlobalRankingList.h"

#include "base/Parse.h"
#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/account/OwnPlayerId.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/play/PlayState.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

// A value that is an object, or the JSON text of one.
std::optional<Json> ObjectIn(const Json& value) {
    if (value.IsObject())
        return value;
    if (!value.IsString())
        return std::nullopt;
    // Text that does not parse, or parses to something else such as an array, gives nothing.
    std::optional<Json> parsed = Json::TryParse(value.AsString());
    return parsed && parsed->IsObject() ? parsed : std::nullopt;
}

// Goes through text, so a number and a string holding that number read alike. A missing or
// unreadable value counts as 0, which puts an entry without a rank ahead of rank 1.
int IntIn(const Json& entry, std::string_view key) {
    if (!entry.Has(key))
        return 0;
    return Parse::Int(entry[key].ToString()).value_or(0);
}

} // namespace

Activity_GlobalRankingList& Activity_GlobalRankingList::Instance() {
    return WorldInstance<Activity_GlobalRankingList>();
}

// Kinds are the rows and scopes the columns: PKLevel (3) with Global (2) gives 3 * 3 + 2 = 11.
// Values outside the enums throw, since a kind may be cast from a plain int.
int Activity_GlobalRankingList::SlotOf(RankingListActivityType kind, RankingListTargetType target) {
    const int k = static_cast<int>(kind);
    const int t = static_cast<int>(target);
    if (k < 0 || k >= kKinds || t < 0 || t >= kTargets)
        throw Error(Format("there is no ranking list of kind {0} and scope {1}", k, t));
    return k * kTargets + t;
}

// The order must match SlotOf, which the compiler does not check: slot 11 has to be
// playerDataList_PKLevel_GlobalRank. The index is not checked here either, so it must come from
// SlotOf.
Activity_GlobalRankingList::ListSlot Activity_GlobalRankingList::List(int slot) {
    static constexpr std::array<ListSlot, kKinds * kTargets> kSlots = {
        &Activity_GlobalRankingList::playerDataList_Point_FriendsRank,
        &Activity_GlobalRankingList::playerDataList_Point_LeagueRank,
        &Activity_GlobalRankingList::playerDataList_Point_GlobalRank,
        &Activity_GlobalRankingList::playerDataList_Event_FriendsRank,
        &Activity_GlobalRankingList::playerDataList_Event_LeagueRank,
        &Activity_GlobalRankingList::playerDataList_Event_GlobalRank,
        &Activity_GlobalRankingList::playerDataList_PK_FriendsRank,
        &Activity_GlobalRankingList::playerDataList_PK_LeagueRank,
        &Activity_GlobalRankingList::playerDataList_PK_GlobalRank,
        &Activity_GlobalRankingList::playerDataList_PKLevel_FriendsRank,
        &Activity_GlobalRankingList::playerDataList_PKLevel_LeagueRank,
        &Activity_GlobalRankingList::playerDataList_PKLevel_GlobalRank,
        &Activity_GlobalRankingList::playerDataList_CrazyVoriv_FriendsRank,
        &Activity_GlobalRankingList::playerDataList_CrazyVoriv_LeagueRank,
        &Activity_GlobalRankingList::playerDataList_CrazyVoriv_GlobalRank};
    return kSlots[static_cast<size_t>(slot)];
}

const std::optional<Activity_GlobalRankingList::PlayerDataList>&
Activity_GlobalRankingList::GetList(RankingListActivityType kind, RankingListTargetType target) const {
    return this->*List(SlotOf(kind, target));
}

// Runs no callback; std::nullopt makes the list absent again.
void Activity_GlobalRankingList::SetList(RankingListActivityType kind, RankingListTargetType target,
                                         std::optional<PlayerDataList> list) {
    this->*List(SlotOf(kind, target)) = std::move(list);
}

// The callback stays after it has run, so it runs again for every later good reply until it is
// replaced. An empty one turns it off.
void Activity_GlobalRankingList::SetSuccessCallback(RankingListActivityType kind, RankingListTargetType target,
                                                    Action<> callback) {
    m_callbacks[SlotOf(kind, target)] = std::move(callback);
}

void Activity_GlobalRankingList::RegisterRoutes() {
    for (const char* name : {PlayState::GLOBALRANKINGLIST_ACTIVITY, PlayState::LeagueRANKINGLIST_ACTIVITY,
                             PlayState::FRIENDRANKINGLIST_ACTIVITY, PlayState::CRAZYMERGE_GLOBALRANKINGLIST,
                             PlayState::CRAZYMERGE_LEAGUERANKINGLIST, PlayState::CRAZYMERGE_FRIENDRANKINGLIST}) {
        // Dereferenced unchecked, so a function added to these names must be one that
        // TargetOfFunction knows.
        const RankingListTargetType target = *TargetOfFunction(name);
        CloudFunctionDispatcher::Route(
            name,
            [target](const std::string& json) {
                // Comes before any check, so the progress bar goes away for a refused or malformed
                // reply too.
                ZentaSdk::Instance()->HideProgressBar();
                // The function's name tells only the scope; the kind is read when the reply
                // arrives.
                const int kind = PlayState::CurrentActivityType;
                if (kind < 0 || kind >= kKinds)
                    return;
                Instance().ParsePlayerData(static_cast<RankingListActivityType>(kind), target, Json::TryParse(json));
            },
            true);
    }
}

// The prefix is cut off and the rest must match exactly: "crazymerge-league_rankinglist" leaves
// "league_rankinglist" and gives League. Both families yield the same scopes.
std::optional<RankingListTargetType> Activity_GlobalRankingList::TargetOfFunction(std::string_view functionName) {
    for (const char* family : {"level-", "crazymerge-"}) {
        if (!functionName.starts_with(family))
            continue;
        const std::string_view scope = functionName.substr(std::string_view(family).size());
        if (scope == "global_rankinglist")
            return RankingListTargetType::Global;
        if (scope == "league_rankinglist")
            return RankingListTargetType::League;
        if (scope == "friends_rankinglist")
            return RankingListTargetType::Friend;
    }
    return std::nullopt;
}

void Activity_GlobalRankingList::ParsePlayerData(RankingListActivityType kind, RankingListTargetType target,
                                                 const std::optional<Json>& reply) {
    if (!reply || reply->IsNull())
        return Log::Error("[ParsePlayerData] jsonDict is null");
    if (!reply->Has("result"))
        return Log::Warning("[ParsePlayerData] is not contains result");
    if ((*reply)["result"].ToString() != "ok")
        return Log::Warning("[ParsePlayerData] result is not ok");
    try {
        // Comes first, so a pair out of range throws before the player id or a list is touched.
        const int slot = SlotOf(kind, target);
        if (reply->Has("uid"))
            OwnPlayerId::Set((*reply)["uid"].ToString());
        PlayerDataList list;
        // An "ok" reply without readable users still stores an empty list, which differs from the
        // absent list of an activity never answered.
        const std::optional<Json> data = reply->Has("data") ? ObjectIn((*reply)["data"]) : std::nullopt;
        const std::optional<Json> users = data && data->Has("users") ? ObjectIn((*data)["users"]) : std::nullopt;
        if (users) {
            // The member keys are ignored, and an entry that is no object is skipped without
            // losing the others.
            for (const auto& member : users->Members()) {
                const std::optional<Json> entry = ObjectIn(member.second);
                if (!entry)
                    continue;
                Activity_Rank_PlayerData row;
                row.rank = IntIn(*entry, "rank");
                row.uid = (*entry)["uid"].ToString();
                row.profile = (*entry)["profile"].ToString();
                row.name = (*entry)["name"].ToString();
                row.score = (*entry)["score"].ToString();
                row.starCount = IntIn(*entry, "star");
                list.push_back(std::move(row));
            }
        }
        // The sort is not stable, so rows of equal rank may come in any order.
        std::ranges::sort(list, {}, &Activity_Rank_PlayerData::rank);
        this->*List(slot) = std::move(list);
        // The list is already stored, so the callback can read it through GetList. It runs from a
        // copy, so it may set a new callback for its own slot. If it throws, the error is logged
        // below and the list stays.
        if (const Action<> callback = m_callbacks[slot])
            callback();
    } catch (const std::exception& e) {
        Log::Error(Concat("[GlobalRankingList ParsePlayerData] error!", e.what()));
        Log::Info(Concat("[GlobalRankingList ParsePlayerData] error!", e.what()));
    }
}

namespace {

// The comma expression calls AddRoutes for its effect and yields true for the constant;
// RegisterRoutes is only passed along here, not called.
[[maybe_unused]] const bool kRankingListsRouted =
    (CloudFunctionDispatcher::AddRoutes(&Activity_GlobalRankingList::RegisterRoutes), true);

} // namespace
