// The rules of every request that the server takes (`RequestSchema`): each cloud function's fields, and each of the
// game's collections with the fields that other players are shown. The game's own requests are a few hundred bytes
// and its largest document, a home camp, some tens of kilobytes; the bounds leave them room many times over.
#include "platform/backend/RequestSchema.h"

#include "platform/backend/Population.h"

namespace Platform::RequestSchema {
namespace {

using Kind = FieldRule::Kind;

// A bound, not a type: whole numbers are read as 64-bit integers, and this limit keeps an accepted
// one within a signed 32-bit int, at most 2147483647.
constexpr int64_t kInt32 = std::numeric_limits<int32_t>::max();
// Holds for a function whose entry gives no size of its own. It is compared with the whole request
// text, so 8192 bytes pass and 8193 are refused.
constexpr size_t kRequestBytes = 8 * 1024;
// Counted in bytes of the held string, not in characters, as the two bounds below are: a name of
// 100 characters that take three bytes each comes to 300 and breaks the 256 of `kNameBytes`.
constexpr int64_t kIdBytes = 128;
constexpr int64_t kNameBytes = 256;
constexpr int64_t kTextBytes = 2048;

// The values are positional and follow the member order of `FieldRule` (name, kind, least, most),
// so a reordering of that struct has to be carried over here. `least` is not read for a text,
// hence an empty one passes.
FieldRule Text(std::string_view name, int64_t most = kTextBytes) {
    return {name, Kind::Text, 0, most};
}
// Bounds the form alone. `names` stays `Nothing`, so `CheckNamed` skips the field and an id that
// has gone stale reaches the family, which can refuse it in its own words.
FieldRule Id(std::string_view name) {
    return {name, Kind::Id, 0, kIdBytes};
}
// Ids that name a club or a player, which the server matches to those that exist.
FieldRule ClubId(std::string_view name) {
    // `CheckField` does not read `names`; it is what makes `CheckNamed` ask its callback about a
    // club. An empty id passes both checks, so a function that reads the field can still be handed
    // one.
    return {.name = name, .kind = Kind::Id, .most = kIdBytes, .names = FieldRule::Names::Club};
}
FieldRule PlayerId(std::string_view name) {
    return {.name = name, .kind = Kind::Id, .most = kIdBytes, .names = FieldRule::Names::Player};
}
// Both ends are included. The text "5" is refused here although it spells a number; a field that
// may arrive that way needs `WholeOrText`.
FieldRule Whole(std::string_view name, int64_t least, int64_t most) {
    return {name, Kind::Whole, least, most};
}
// The range applies to the number in either form: for 0 to 1000, both 7 and "7" pass, while "1001"
// is out of range and "07" is not how 7 is written.
FieldRule WholeOrText(std::string_view name, int64_t least, int64_t most) {
    return {name, Kind::WholeOrText, least, most};
}
// The bounds keep their defaults, since the check of a flag compares with 0 and 1 itself and reads
// neither.
FieldRule Flag(std::string_view name) {
    return {name, Kind::Flag};
}

// What any request may carry beside its own fields: the ids by which the game pairs an answer with its ask.
const std::vector<FieldRule> kAskFields = {Text("ask_id", kIdBytes), Flag("ask_settle"),
                                           Text("func_unique_id", kIdBytes)};

// One row of the table below. `name` is a view, so a row needs text that outlives the table, as
// the string literals do. A row that omits `mostBytes` gets the common bound; a larger one has to
// be written out, as "friends-request_order" does to make room for its order.
struct FunctionEntry {
    std::string_view name;
    std::vector<FieldRule> fields;
    size_t mostBytes = kRequestBytes;
};

// The fields that each function reads. A total or a score whose refusal a family words itself ("invalid_point",
// "invalid_score", the event ceiling) is the family's, which also holds it to what play earns; its kind is checked
// there.
const std::vector<FunctionEntry>& FunctionEntries() {
    // The rows leave `required` false, so an absent field passes and the family has to cope with
    // its absence. An empty list means that no field of the function's own is checked, not that it
    // takes none; the shared ask fields are added later, by `Rule`.
    static const std::vector<FunctionEntry> entries = {
        {"date", {}},
        {"admin-claim_cdk", {Text("cdk", kIdBytes)}},

        {"club-init", {}},
        {"club-recommend_list", {}},
        {"club-search",
         {Text("key", kNameBytes), Text("type", kIdBytes), Text("language", kIdBytes), Whole("min_power", 0, kInt32)}},
        {"club-create",
         {Text("name", kNameBytes), Text("flag", kIdBytes), Text("type", kIdBytes), Text("desc", kTextBytes),
          Text("language", kIdBytes), Whole("min_power", 0, kInt32), Whole("visibility", 0, 1)}},
        {"club-join", {ClubId("league_id")}},
        {"club-leave", {PlayerId("uid")}},
        {"club-remove_member", {PlayerId("uid"), PlayerId("member_uid")}},
        {"club-change_leader", {ClubId("league_id"), PlayerId("uid"), PlayerId("member_id")}},
        {"club-change_league_info",
         {ClubId("league_id"), PlayerId("uid"), Text("name", kNameBytes), Text("desc"), Text("daily_message"),
          Text("flag", kIdBytes), Text("type", kIdBytes), Text("language", kIdBytes), Whole("min_power", 0, kInt32),
          Whole("visibility", 0, 1)}},
        {"club-get_my_league", {Id("league_id")}},
        {"club-update_myself_info", {}},
        {"club-claim_reward", {Id("league_id"), WholeOrText("message_id", 0, kInt32)}},
        {"club-weekly_chest_init", {Id("id"), Id("week_id")}},
        {"club-weekly_chest_update", {Id("id"), Id("week_id")}},
        {"club-weekly_chest_refresh", {Id("id"), Id("week_id")}},
        {"club-weekly_chest_collect", {Id("id"), Id("id_collect"), Id("id_next")}},
        {"club-event_init", {Id("id"), Id("leagueevent_id"), Id("last_event_id")}},
        {"club-event_update", {Id("id"), Id("leagueevent_id")}},
        {"club-event_refresh", {Id("id"), Id("leagueevent_id")}},
        {"club-event_collect", {Id("id"), Id("leagueevent_id")}},
        {"club-event_quit", {Id("id"), Id("leagueevent_id")}},

        {"pk-init", {Id("event")}},
        {"pk-active_match", {Id("event"), Whole("active", 0, 1)}},
        {"pk-start_match", {Id("event")}},
        {"pk-match_info", {Id("event")}},
        {"pk-update",
         {Id("event"), Id("match"), Whole("task", 0, 100), Whole("increment", 0, 1000), Flag("force_set_value")}},
        {"pk-skip_match", {Id("event"), Id("match")}},
        {"pk-claim_rewards", {Id("event"), Text("collect", kIdBytes), Whole("rank", 0, 1000)}},
        {"pk-get_ranks", {Id("event"), Id("leaderboard")}},
        {"pk-claim_rank_rewards", {Id("event"), Id("leaderboard")}},
        {"pk-update_profile", {Id("event")}},

        {"point-init", {Text("event", kIdBytes), Id("key")}},
        {"point-update", {Text("event", kIdBytes), Id("key"), Id("leaderboard")}},
        {"point-get_ranks", {Text("event", kIdBytes), Id("key"), Id("leaderboard")}},
        {"point-claim_rewards", {Text("event", kIdBytes), Id("key"), Id("leaderboard")}},
        {"point-update_profile", {Text("event", kIdBytes), Id("key")}},
        {"rank-init", {Text("event", kIdBytes), Id("key")}},
        {"rank-update", {Text("event", kIdBytes), Id("key"), Id("leaderboard")}},
        {"rank-get_ranks", {Text("event", kIdBytes), Id("key"), Id("leaderboard")}},
        {"rank-claim_rewards", {Text("event", kIdBytes), Id("key"), Id("leaderboard")}},
        {"rank-update_profile", {Text("event", kIdBytes), Id("key")}},
        {"crazymerge-init", {Id("event_id")}},
        {"crazymerge-update", {Id("event_id"), Id("leaderboard")}},
        {"crazymerge-get_ranks", {Id("event_id"), Id("leaderboard")}},
        {"crazymerge-claim_rewards", {Id("event_id"), Id("leaderboard")}},

        {"leaderboard-init",
         {Text("event_type", kIdBytes), Text("event_id", kIdBytes), Text("name", kNameBytes),
          Text("avatar", kNameBytes), Text("region", kIdBytes), Whole("user_layer", 0, kInt32)}},
        {"leaderboard-get", {Text("event_type", kIdBytes), Text("event_id", kIdBytes)}},
        {"leaderboard-update", {Text("event_type", kIdBytes), Text("event_id", kIdBytes)}},
        {"leaderboard-claim", {Text("event_type", kIdBytes), Text("event_id", kIdBytes)}},
        {"leaderboard-refresh", {Text("event_type", kIdBytes), Text("event_id", kIdBytes)}},
        {"leaderboard-league", {Text("event_type", kIdBytes), Text("event_id", kIdBytes)}},
        {"leaderboard-friends", {Text("event_type", kIdBytes), Text("event_id", kIdBytes)}},
        {"leaderboard-global", {Text("event_type", kIdBytes), Text("event_id", kIdBytes), Text("region", kIdBytes)}},

        {"social-init", {}},
        {"social-my_friends", {}},
        {"social-friend_messages", {}},
        {"social-recommend_friends", {}},
        {"social-search_friend_by_tag", {Text("tag", kIdBytes)}},
        {"social-accept_friend", {PlayerId("friend_uid")}},
        {"social-decline_friend", {PlayerId("friend_uid")}},
        {"social-accept_gift", {PlayerId("friend_uid")}},
        {"social-decline_gift", {PlayerId("friend_uid")}},
        {"social-send_gift", {PlayerId("friend_uid")}},
        {"social-invite_friend", {PlayerId("friend_uid")}},
        {"social-delete_friend", {PlayerId("friend_uid")}},
        {"social-confirm_invite", {}},
        {"social-visit_camp", {PlayerId("friend_uid")}},

        {"friends-get_tag", {}},
        {"friends-init", {Text("name", kNameBytes), Text("avatar", kNameBytes), WholeOrText("level", 0, kInt32)}},
        {"friends-update", {Text("name", kNameBytes), Text("avatar", kNameBytes), WholeOrText("level", 0, kInt32)}},
        {"friends-get", {}},
        {"friends-add", {PlayerId("friend_uid"), Text("tag", kIdBytes)}},
        {"friends-accept", {PlayerId("accept_uid")}},
        {"friends-refuse", {PlayerId("refuse_uid")}},
        {"friends-cancel", {PlayerId("cancel_uid")}},
        {"friends-remove", {PlayerId("remove_uid")}},
        {"friends-send_gift", {PlayerId("friend_uid")}},
        {"friends-claim_gift", {PlayerId("friend_uid")}},
        {"friends-request_order", {Text("order_id", kIdBytes), {"order", Kind::Object, 0, 64}}, 16 * 1024},
        {"friends-get_all_order", {}},
        {"friends-help_order", {PlayerId("friend_uid"), Text("order_id", kIdBytes)}},
        {"friends-handle_help", {Text("order_id", kIdBytes)}},
        {"friends-cancel_request", {{"order_id_list", Kind::List, 0, 100}}},
        {"friends-get_all_help", {}},
        {"friends-get_all_like", {}},

        {"invite-init", {Text("name", kNameBytes), Text("join", kIdBytes), WholeOrText("level", 0, kInt32)}},
        {"invite-update", {Text("name", kNameBytes), WholeOrText("level", 0, kInt32)}},
        {"invite-get", {}},
        {"invite-bind_inviter", {Text("tag", kIdBytes)}},
        {"invite-show_new_invitee", {PlayerId("friend_uid")}},
        {"invite-donate", {PlayerId("friend_uid")}},
        {"invite-claim_donate", {PlayerId("friend_uid")}},
        {"invite-assign_pos", {PlayerId("assign_uid"), WholeOrText("assign_pos", 0, 1000)}},
        {"invite-show_progress", {PlayerId("friend_uid"), WholeOrText("show_level", 0, kInt32)}},
        {"invite-claim_progress", {PlayerId("friend_uid"), WholeOrText("claim_level", 0, kInt32)}},
        {"invite-claim_fruit", {}},
    };
    return entries;
}

// The ranking lists of every event family share one shape.
const std::vector<FieldRule> kRankingListFields = {Text("event", kIdBytes), Text("collection", kIdBytes),
                                                   Text("collection1", kIdBytes), Text("collection2", kIdBytes),
                                                   Id("league_id")};

// The ask fields come ahead of the function's own, and `Check` stops at the first breach, so a
// request with a bad "ask_id" and a bad field of its own is refused for the "ask_id".
RequestRule Rule(const std::vector<FieldRule>& own, size_t mostBytes) {
    // `kAskFields` is filled during static initialization, so rules must not be asked for from
    // another file's static initializer, where the list may still be empty and would be copied
    // that way for good.
    RequestRule rule{.mostBytes = mostBytes, .fields = kAskFields};
    Lists::AddRange(rule.fields, own);
    return rule;
}

// The lambda runs at the first call, and C++ makes concurrent first callers wait for it. The map
// is not changed afterwards, so references to its rules stay valid for the rest of the run.
const OrderedMap<std::string, RequestRule>& FunctionRules() {
    static const OrderedMap<std::string, RequestRule> rules = [] {
        OrderedMap<std::string, RequestRule> made;
        // A "pk-" row is entered twice: "pk-init" loses its first three characters and gives
        // "level-init" as well, with the same fields and size. A change to such a row therefore
        // changes both functions.
        for (const FunctionEntry& entry : FunctionEntries()) {
            made.Set(std::string(entry.name), Rule(entry.fields, entry.mostBytes));
            // The versus matches on levels take the requests of those on merge tasks.
            if (entry.name.starts_with("pk-"))
                made.Set("level-" + std::string(entry.name.substr(3)), Rule(entry.fields, entry.mostBytes));
        }
        return made;
    }();
    return rules;
}

// A collection that a player writes, its most bytes, and the fields that the server shows others of it.
struct CollectionEntry {
    std::string_view name;
    // Compared with the document's text as `Dump` writes it, not with the request that carried the
    // change.
    size_t mostBytes;
    std::vector<FieldRule> fields;
    // `OfCollection` does not carry this flag into its rules and returns one for a server-kept
    // collection as for any other, so code that lets a player write has to ask `IsServerKept` too.
    bool serverKept = false;
};

// These tiers bound stored documents, apart from the bound on a request. A document past its tier
// is refused whole rather than cut, so a collection whose records pile up needs a tier with room
// to grow.
constexpr size_t kSmallDocument = 16 * 1024;
constexpr size_t kListDocument = 256 * 1024;
constexpr size_t kLargeDocument = 2 * 1024 * 1024;

// Names are matched letter for letter, case included, so an entry has to be spelt just as the game
// sends it, "SavePotData" for one. An empty field list leaves the document to its size bound
// alone.
const std::vector<CollectionEntry>& CollectionEntries() {
    static const std::vector<CollectionEntry> entries = {
        // Served by the server alone: the configuration, the broadcasts, the tower's calendar, an account's standing.
        {"configs", kListDocument, {}, true},
        {"global_notify", kListDocument, {}, true},
        {"tower_config", kListDocument, {}, true},
        {"black_board", kSmallDocument, {}, true},
        // What others are shown of a player: their camp's name, picture, power and stars.
        {"play_baseinfo",
         kSmallDocument,
         {Text("uid", kIdBytes), Text("camp_name", kNameBytes), Text("profile", kNameBytes), Text("country", kIdBytes),
          Whole("camp_power", 0, Population::kMostCampPower), Whole("total_stars", 0, Population::kMostStars),
          Whole("camp_stars", 0, Population::kMostStars), Whole("score", 0, kInt32),
          Whole("max_unLock_level", 0, kInt32)}},
        // The camp and its records.
        {"level_home", kLargeDocument, {}},
        {"level_event", kLargeDocument, {}},
        {"level_league", kLargeDocument, {}},
        {"player_backup", kLargeDocument, {}},
        {"level_stats_list", kListDocument, {}},
        {"owner_monster", kListDocument, {}},
        {"otherdata", kListDocument, {}},
        {"player_event", kListDocument, {}},
        {"user_property", kSmallDocument, {}},
        {"increament_data", kSmallDocument, {}},
        // The mail boxes and the pushed messages, which the server adds to as well.
        {"user_mails", kLargeDocument, {}},
        {"system_mails", kLargeDocument, {}},
        {"messages", kLargeDocument, {}},
        // The records of offers, passes and events.
        {"billings", kListDocument, {}},
        {"activities", kListDocument, {}},
        {"collectcard_data", kListDocument, {}},
        {"mergetwo_a1", kListDocument, {}},
        {"tower_level", kListDocument, {}},
        {"SavePotData", kSmallDocument, {}},
        {"NewComerGift_bounhtCount", kSmallDocument, {}},
        {"freshman", kSmallDocument, {}},
        {"freshmanEvent1_Time", kSmallDocument, {}},
        {"freshmanEvent2_Time", kSmallDocument, {}},
        {"infinity_energy", kSmallDocument, {}},
        {"limit_card", kSmallDocument, {}},
        {"returned_event", kSmallDocument, {}},
        {"monthly_card_v2", kSmallDocument, {}},
        {"play_monthlycard_v2", kSmallDocument, {}},
    };
    return entries;
}

// The tower's twelve maps, "tower_level/tower_map/Map_1" to "Map_12".
constexpr std::string_view kTowerMaps = "tower_level/tower_map/Map_";
constexpr int kTowerMapCount = 12;

// The text after the prefix must parse to a number from 1 to 12 and, written back, equal what was
// sent. "Map_7" passes, "Map_13" fails the range, and "Map_07" fails the comparison because 7 is
// written "7". So a map has a single accepted name and cannot be stored under two spellings.
bool IsTowerMap(std::string_view name) {
    if (!name.starts_with(kTowerMaps))
        return false;
    // The prefix test above guarantees that the name is at least this long; a name that is just
    // the prefix leaves an empty slot, which holds no number.
    const std::string_view slot = name.substr(kTowerMaps.size());
    const std::optional<int> number = Parse::Int(slot);
    // `number` is tested first because reading an empty optional is undefined.
    return number && *number >= 1 && *number <= kTowerMapCount && std::to_string(*number) == slot;
}

} // namespace

// Tries the exact name, then the ending shared by the ranking lists, then a default that checks
// the ask fields alone. "pk-init" finds its own rule, while "level-global_rankinglist" has no row
// and is caught by its ending. A made-up name gets the default, so a returned rule does not show
// that the function exists; the families answer for that.
const RequestRule& OfFunction(std::string_view name) {
    // The two fallbacks are static because the caller receives a reference, which would dangle if
    // they were locals of the call.
    static const RequestRule ranking = Rule(kRankingListFields, kRequestBytes);
    static const RequestRule other = Rule({}, kRequestBytes);
    // The exact lookup stays ahead of the test of the ending, so that a ranking list which needs
    // fields of its own can be given a row; in the other order the shared rule would hide it.
    if (const RequestRule* rule = FunctionRules().Find(std::string(name)))
        return *rule;
    if (name.ends_with("_rankinglist"))
        return ranking;
    return other;
}

// Unlike `OfFunction` there is no default here: the pointer is null for an unknown collection and
// has to be tested before use. It points into static storage, so the caller does not own it. The
// ask fields are left out, since they belong to requests and not to stored documents.
const RequestRule* OfCollection(std::string_view collection) {
    static const OrderedMap<std::string, RequestRule> rules = [] {
        OrderedMap<std::string, RequestRule> made;
        for (const CollectionEntry& entry : CollectionEntries())
            made.Set(std::string(entry.name), RequestRule{.mostBytes = entry.mostBytes, .fields = entry.fields});
        return made;
    }();
    // One rule serves the twelve maps and bounds their size alone.
    static const RequestRule towerMap{.mostBytes = kListDocument};
    // The maps have no rows in the table. A number out of range, as in "Map_13", fails this test
    // and falls through to the lookup, which finds nothing and gives null.
    if (IsTowerMap(collection))
        return &towerMap;
    return rules.Find(std::string(collection));
}

// Walks the table itself, because the rules made from it lack the flag. A name without an entry, a
// tower map among them, answers false, so false does not mean that the collection exists;
// `OfCollection` tells that.
bool IsServerKept(std::string_view collection) {
    for (const CollectionEntry& entry : CollectionEntries())
        if (entry.name == collection)
            return entry.serverKept;
    return false;
}

} // namespace Platform::RequestSchema
