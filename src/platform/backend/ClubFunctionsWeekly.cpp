// The club's weeks on the stand-in server: the weekly chest its members fill and the league event they score in.

#include "platform/backend/ClubFunctions.h"

#include "platform/backend/ClubFunctionsShared.h"

namespace Platform {
using namespace ClubFunctionsShared;

// --- The weekly chest ---

int ClubFunctions::SimulatedPoints(const std::string& memberId, const std::string& purpose, DateTime start,
                                   DateTime end, int perHour) const {
    // A member whom the population does not know scores nothing.
    const std::optional<SimulatedPlayer> player = m_server.population.Find(memberId);
    if (!player)
        return 0;
    const DateTime now = DateTime::UtcNow();
    // Before the start the hours would be negative, and so would the points.
    if (now <= start)
        return 0;
    // The clock stops at the end, so a finished week or event keeps the same total however late it
    // is read.
    const double hours = ((std::min(now, end) - start)).TotalHours();
    // The purpose holds the week's or event's id, so a member's luck differs from one to the next
    // but is the same at each read. A total therefore only grows while the time runs, without
    // being stored.
    RandomSource random = m_server.population.Random({"club-rate", purpose, memberId});
    // A member of keenness 0.5 with a luck of 1.0 makes 6 * (0.25 + 0.75) = 6 points an hour at a
    // `perHour` of 6, which is 144 after a day.
    const float rate = perHour * (0.25f + 1.5f * player->keenness) * random.Range(0.6f, 1.4f);
    return static_cast<int>(rate * hours);
}

// Builds a week's standing from two sources: the present members, with simulated points worked out
// on the spot, and then the stored rows, which overwrite the zero given to real members. With a
// week id that is no date, simulated members stand at 0 as well.
Json ClubFunctions::WeekObject(const std::string& clubId, const std::string& weekId) const {
    Database& db = m_server.backend;
    Json members = Json::Object();
    const std::optional<DateTime> start = WeekStart(weekId);
    const int perHour = ChestContent()["points_per_hour"].AsInt(6);
    // Every member stands in the week's ranking, one who has brought nothing yet with no points.
    for (const std::string& member : Members(clubId)) {
        if (Population::IsSimulated(member) && start)
            members.Set(member,
                        SimulatedPoints(member, "chest" + weekId, *start, *start + TimeSpan::FromDays(7), perHour));
        else
            members.Set(member, 0);
    }
    // The rows are not matched with the member list, so points brought by someone who has since
    // left the club still count for it.
    for (const Database::Row& row :
         db.Run("SELECT uid, points FROM club_chest_points WHERE club = ? AND week = ? ORDER BY uid", {clubId, weekId}))
        members.Set(row[0], Parse::Int(row[1]).value_or(0));
    // Asked by week and player without the club, because a player collects one chest a week
    // whichever club it came from.
    const bool collected =
        db.Find("SELECT uid FROM club_chest_collected WHERE week = ? AND uid = ?", {weekId, Caller()}).has_value();
    return Json::Object(
        {{"chest_collected", Flag(collected)},
         {"weekly_chest", Json::Object({{"league_id", clubId}, {"week_id", weekId}, {"members", members}})}});
}

Json ClubFunctions::WeeklyChestInit(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("id", "not_member");
    const Json chest = ChestContent();
    Json data = Json::Object({{"chest_lv", chest["chest_lv"]}, {"chest_reward", chest["chest_reward"]}});
    const std::string weekId = parameters["week_id"].AsString();
    const std::optional<DateTime> start = WeekStart(weekId);
    const std::optional<WeekWindow> open = OpenWeek(DateTime::UtcNow());
    // Between two windows there is no cycle to read, so a week is taken as 7 days.
    const int cycle = open ? open->cycleDays : 7;
    // The week before the one the game names: "240513" with a cycle of 7 gives "240506". With no
    // readable week id it falls back to the open week's own start, or to today.
    const DateTime lastStart =
        start ? *start - TimeSpan::FromDays(cycle) : (open ? open->start : DateTime::UtcNow().Date());
    // Last week's points are those of the club the player was in then; the player may have moved since.
    const std::string lastWeek = WeekId(lastStart);
    // A player without points in that week has no row, and the present club stands in.
    const std::string lastClub =
        m_server.backend.Find("SELECT club FROM club_chest_points WHERE week = ? AND uid = ?", {lastWeek, Caller()})
            .value_or(clubId);
    data.Set("last_week", WeekObject(lastClub, lastWeek));
    std::string result = "ok";
    // Without a readable week id the reply carries last week only.
    if (start) {
        data.Set("current_week", WeekObject(clubId, weekId));
        if (ChangedClubSince(clubId, *start))
            result = "change_league";
    }
    // Put together by hand because "change_league" has to travel together with the data.
    return Json::Object({{"result", result}, {"data", data}, {"message", ""}});
}

// Both times must be at or after the start. A player who joins a first club in midweek has no
// leaving time, which reads as 0, and so has not changed clubs; nor has one who left before the
// start and joined after it.
bool ClubFunctions::ChangedClubSince(const std::string& clubId, const DateTime& start) const {
    const int64_t startMs = start.ToUnixTimeMilliseconds();
    const int64_t leftAt =
        Parse::Int64(m_server.backend.Find("SELECT left_at FROM club_players WHERE uid = ?", {Caller()}).value_or("0"))
            .value_or(0);
    return leftAt >= startMs && JoinedAt(clubId, Caller()) >= startMs;
}

// Takes the caller's running total for a week, not an increase, so sending the same total twice
// adds nothing. The checks go from club to week to value, and nothing is written until all of them
// have passed.
Json ClubFunctions::WeeklyChestUpdate(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string weekId = parameters["week_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("id", "not_member");
    if (!WeekStart(weekId))
        return Reply::FailNaming("week_id", "not_member");
    // A week that has not begun or is over takes no points, so that none can make an old week's chest.
    if (!TakesChestPoints(weekId, DateTime::UtcNow()) ||
        m_server.backend.Find("SELECT uid FROM club_chest_collected WHERE week = ? AND uid = ?", {weekId, Caller()}))
        return Reply::Fail("not_open");
    const std::optional<int64_t> point = SentTotal(parameters, "point");
    if (!point)
        return Reply::Fail("invalid_point");
    const int64_t stored = Parse::Int64(m_server.backend
                                            .Find("SELECT points FROM club_chest_points WHERE club = ? AND "
                                                  "week = ? AND uid = ?",
                                                  {clubId, weekId, Caller()})
                                            .value_or("0"))
                               .value_or(0);
    // What the member brought to other clubs that week counts against the week's most.
    const int64_t elsewhere =
        Parse::Int64(m_server.backend
                         .Find("SELECT SUM(points) FROM club_chest_points WHERE week = ? AND uid = ? AND club <> ?",
                               {weekId, Caller(), clubId})
                         .value_or("0"))
            .value_or(0);
    // With 400 stored, 1700 sent and 2000 brought to other clubs, the call allows 1400 and the
    // week 3000 - 2000 = 1000, so 1000 is kept. A total that was cut is not lost to the game:
    // sending it again can raise the stored one further, up to the week's most.
    m_server.backend.Run(
        "REPLACE INTO club_chest_points VALUES (?, ?, ?, ?)",
        {clubId, weekId, Caller(), TakenTotal(stored, *point, elsewhere, kChestPointsInACall, kChestPointsInAWeek)});
    // Refresh reads the week again after the write, so the reply shows the total as it was taken,
    // not as it was sent.
    return WeeklyChestRefresh(parameters);
}

Json ClubFunctions::WeeklyChestRefresh(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string weekId = parameters["week_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("id", "not_member");
    if (!WeekStart(weekId))
        return Reply::FailNaming("week_id", "not_member");
    // Only the standing is sent; whether the chest was collected is left to WeeklyChestInit.
    return Reply::Ok(Json::Object({{"weekly_chest", WeekObject(clubId, weekId)["weekly_chest"]}}));
}

// Pays a week's chest once per player, when three things hold: the week is over, the player
// brought enough points, and the club reached the first level. The player must be in some club
// now, but it need not be the one of that week.
Json ClubFunctions::WeeklyChestCollect(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string weekId = parameters["id_collect"].AsString();
    if (ClubOf(Caller()).empty())
        return Reply::Fail("not_member");
    if (!WeekStart(weekId))
        return Reply::FailNaming("id_collect", "not_member");
    // A week's chest is collected once the week is over, as the game collects last week's.
    const DateTime now = DateTime::UtcNow();
    const std::optional<WeekWindow> open = OpenWeek(now);
    // A future week is refused by its start and the running one by its id. When no window is open,
    // the start alone decides.
    if (*WeekStart(weekId) > now || (open && WeekId(open->start) == weekId))
        return Reply::Fail("cannot_collect");
    const int points =
        Parse::Int(db.Find("SELECT MAX(points) FROM club_chest_points WHERE week = ? AND uid = ?", {weekId, Caller()})
                       .value_or("0"))
            .value_or(0);
    // The threshold is kPointsToCollect, so 49 points are refused and 50 will do.
    if (points < kPointsToCollect ||
        db.Find("SELECT uid FROM club_chest_collected WHERE week = ? AND uid = ?", {weekId, Caller()}))
        return Reply::Fail("cannot_collect");
    // A week whose club stayed below the first level's points holds no chest to collect.
    const std::string club =
        db.Find("SELECT club FROM club_chest_points WHERE week = ? AND uid = ?", {weekId, Caller()}).value_or("");
    // The total is worked out anew, with the simulated members' points for the whole week and the
    // stored rows of real ones.
    const Json members = WeekObject(club, weekId)["weekly_chest"]["members"];
    int total = 0;
    for (const auto& [uid, memberPoints] : members.Members())
        total += memberPoints.AsInt();
    const Json chest = ChestContent();
    // The smallest need in the list is the first level, in whatever order the levels stand. A list
    // without levels leaves the largest int here, so that no chest is given.
    int firstLevel = std::numeric_limits<int>::max();
    for (const Json& needed : chest["chest_lv"].Items())
        firstLevel = std::min(firstLevel, needed.AsInt());
    if (total < firstLevel)
        return Reply::Fail("no_chest");
    // This row is what refuses a second collect, and it also makes WeeklyChestUpdate turn down
    // more points for the week.
    db.Run("INSERT INTO club_chest_collected VALUES (?, ?)", {weekId, Caller()});
    return Reply::Ok(Json::Object({{"chest_collected", true}}));
}

// --- The league event ---

std::optional<DateTime> ClubFunctions::EventStart(const std::string& eventId) {
    // An event's id ends in its start, "yyMMddHHmm".
    const size_t cut = eventId.rfind('_');
    // Exactly ten characters must follow the last underscore: "salon_2405130000" starts on 13 May
    // 2024 at 00:00, and underscores earlier in the id do no harm.
    if (cut == std::string::npos || eventId.size() - cut - 1 != 10)
        return std::nullopt;
    const std::optional<DateTime> start = DateTime::TryParseExact("20" + eventId.substr(cut + 1), "yyyyMMddHHmm");
    // The parsed text names no time zone, so the kind is set to UTC here; the start is compared
    // with UtcNow and turned into Unix time by the callers.
    return start ? std::optional(DateTime::SpecifyKind(*start, DateTimeKind::Utc)) : std::nullopt;
}

// Unlike the week's ranking, this lists a real member only once they have a row for the event. An
// id without a readable start leaves the simulated members out too.
Json ClubFunctions::EventMembers(const std::string& clubId, const std::string& eventId) const {
    Json members = Json::Object();
    const std::optional<DateTime> start = EventStart(eventId);
    const int perHour = ChestContent()["event_points_per_hour"].AsInt(4);
    for (const std::string& member : Members(clubId)) {
        if (Population::IsSimulated(member) && start)
            members.Set(
                member,
                Json::Object(
                    {{"point", SimulatedPoints(member, "event" + eventId, *start, *start + kEventLength, perHour)},
                     {"wish_well", SimulatedPoints(member, "wish" + eventId, *start, *start + kEventLength, 1) / 5}}));
    }
    // Rows marked as quit are passed over, so those points leave the club's standing while they
    // stay in the table.
    for (const Database::Row& row : m_server.backend.Run("SELECT uid, point, wish_well FROM club_event_points WHERE "
                                                         "club = ? AND event = ? AND quit = 0 ORDER BY uid",
                                                         {clubId, eventId}))
        members.Set(row[0], Json::Object({{"point", Parse::Int(row[1]).value_or(0)},
                                          {"wish_well", Parse::Int(row[2]).value_or(0)}}));
    return members;
}

std::string ClubFunctions::ClubInEvent(const std::string& eventId) const {
    // A row with points wins over the present club, so a player who has moved since still gets the
    // event of the club they scored for.
    if (const std::optional<std::string> club = m_server.backend.Find(
            "SELECT club FROM club_event_points WHERE event = ? AND uid = ? AND quit = 0", {eventId, Caller()}))
        return *club;
    // A club joined once the event had begun, or after its end, did not have the player in it: its points and tiers
    // are those of its other members.
    const std::string club = ClubOf(Caller());
    const std::optional<DateTime> start = EventStart(eventId);
    // Joining at the very millisecond of the start still counts as having been in the event; a
    // moment later does not.
    if (club.empty() || !start || JoinedAt(club, Caller()) > start->ToUnixTimeMilliseconds())
        return "";
    return club;
}

// Answers for two events at once, the current and the earlier one, each only if the request names
// it. The caller must be in the named club, but the earlier event may belong to another club,
// which ClubInEvent finds.
Json ClubFunctions::EventInit(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("id", "not_member");
    const auto user = [&](const std::string& eventId) {
        const bool collected =
            m_server.backend
                .Find("SELECT uid FROM club_event_collected WHERE event = ? AND uid = ?", {eventId, Caller()})
                .has_value();
        return Json::Object({{"is_collect", Flag(collected)}, {"league_event_id", eventId}, {"league_id", clubId}});
    };
    const std::string current = parameters["leagueevent_id"].AsString();
    const std::string last = parameters["last_event_id"].AsString();
    Json data = Json::Object();
    // A player who left another club and joined this one while the event runs takes no part in it here.
    const std::optional<DateTime> currentStart = EventStart(current);
    // The data is filled in either way; only the result tells the game of the change.
    const std::string result = currentStart && ChangedClubSince(clubId, *currentStart) ? "change_league" : "ok";
    if (!current.empty())
        data.Set("current", Json::Object({{"user", user(current)},
                                          {"event", Json::Object({{"league_id", clubId},
                                                                  {"league_event_id", current},
                                                                  {"members", EventMembers(clubId, current)}})}}));
    if (!last.empty()) {
        // The earlier event comes with its club's points, as the collect gives them: the game reads it as an event
        // to collect, and without them it never asks for the collect nor leaves the earlier event's points behind.
        const std::string lastClub = ClubInEvent(last);
        Json lastUser = user(last);
        // `user` has put in the present club, which need not be the one of the earlier event.
        lastUser.Set("league_id", lastClub);
        // A player who was in no club of that event has nothing of it to collect.
        if (lastClub.empty())
            lastUser.Set("is_collect", Flag(true));
        lastUser.Set("collect_event", Json::Object({{"league_id", lastClub},
                                                    {"league_event_id", last},
                                                    {"members", EventMembers(lastClub, last)}}));
        data.Set("last", Json::Object({{"user", lastUser}}));
    }
    return Json::Object({{"result", result}, {"data", data}, {"message", ""}});
}

Json ClubFunctions::EventUpdate(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string eventId = parameters["leagueevent_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("id", "not_member");
    if (eventId.empty())
        return Reply::FailNaming("leagueevent_id", "not_member");
    // An event takes points while it runs, and its last minute's a little after, never before or once it has paid.
    const std::optional<DateTime> start = EventStart(eventId);
    const DateTime now = DateTime::UtcNow();
    // An event that starts on Monday 13 May at 00:00 ends on Sunday 19 May at 12:00 and takes
    // points until just before 13:00. Collecting within that last hour closes it at once for the
    // player.
    if (!start || now < *start || now >= *start + kEventLength + kLateSend ||
        m_server.backend.Find("SELECT uid FROM club_event_collected WHERE event = ? AND uid = ?", {eventId, Caller()}))
        return Reply::Fail("not_open");
    const std::optional<int64_t> sentPoint = SentTotal(parameters, "event_point");
    const std::optional<int64_t> sentCoin = SentTotal(parameters, "event_coin");
    // One unreadable total refuses both, so points and coins are stored together or not at all.
    if (!sentPoint || !sentCoin)
        return Reply::Fail("invalid_point");
    // Read whether or not the row is marked as quit, so a player who goes on after quitting keeps
    // the earlier totals.
    const std::vector<Database::Row> stored =
        m_server.backend.Run("SELECT point, wish_well FROM club_event_points WHERE club = ? AND event = ? AND uid = ?",
                             {clubId, eventId, Caller()});
    const std::vector<Database::Row> elsewhere =
        m_server.backend.Run("SELECT SUM(point), SUM(wish_well) FROM club_event_points WHERE event = ? AND uid = ? "
                             "AND club <> ?",
                             {eventId, Caller(), clubId});
    const auto number = [](const std::vector<Database::Row>& rows, size_t column) {
        // A sum over no rows comes back as a row with NULL in it, not as an empty result, so both
        // cases have to end in 0.
        return rows.empty() ? 0 : Parse::Int64(rows[0][column]).value_or(0);
    };
    // The game sends its running totals: the larger of stored and sent is kept, so a late send loses nothing.
    const int64_t point =
        TakenTotal(number(stored, 0), *sentPoint, number(elsewhere, 0), kEventPointsInACall, kEventPointsInAnEvent);
    const int64_t wish =
        TakenTotal(number(stored, 1), *sentCoin, number(elsewhere, 1), kEventCoinsInACall, kEventCoinsInAnEvent);
    // The 0 at the end clears the quit mark, so a player who sends points again is back in the
    // club's standing.
    m_server.backend.Run("REPLACE INTO club_event_points VALUES (?, ?, ?, ?, ?, 0)",
                         {clubId, eventId, Caller(), point, wish});
    // The reply holds the totals as stored, which can be lower than those sent when a limit
    // applied, or higher when the send was late.
    return Reply::Ok(Json::Object({{"point", point}, {"wish_well", wish}}));
}

Json ClubFunctions::EventRefresh(const Json& parameters) {
    const std::string clubId = parameters["id"].AsString();
    const std::string eventId = parameters["leagueevent_id"].AsString();
    if (clubId.empty() || ClubOf(Caller()) != clubId)
        return Reply::FailNaming("id", "not_member");
    // The event's id is passed back as it came; one without a readable start gives only the stored
    // rows.
    return Reply::Ok(Json::Object({{"event", Json::Object({{"league_id", clubId},
                                                           {"league_event_id", eventId},
                                                           {"members", EventMembers(clubId, eventId)}})}}));
}

Json ClubFunctions::EventCollect(const Json& parameters) {
    Database& db = m_server.backend;
    const std::string eventId = parameters["leagueevent_id"].AsString();
    // The club comes from the player's part in the event and not from the request, so the collect
    // works after a move to another club.
    const std::string clubId = ClubInEvent(eventId);
    const std::optional<DateTime> start = EventStart(eventId);
    if (!start)
        return Reply::FailNaming("leagueevent_id", "cannot_collect");
    // An event pays once, after its end.
    if (clubId.empty() || DateTime::UtcNow() < *start + kEventLength ||
        db.Find("SELECT uid FROM club_event_collected WHERE event = ? AND uid = ?", {eventId, Caller()}))
        return Reply::Fail("cannot_collect");
    // Written before the reply is built; this row refuses a second collect, and EventUpdate checks
    // it too.
    db.Run("INSERT INTO club_event_collected VALUES (?, ?)", {eventId, Caller()});
    const Json event =
        Json::Object({{"league_id", clubId}, {"league_event_id", eventId}, {"members", EventMembers(clubId, eventId)}});
    return Reply::Ok(Json::Object({{"user", Json::Object({{"is_collect", "true"},
                                                          {"league_event_id", eventId},
                                                          {"league_id", clubId},
                                                          {"collect_event", event}})}}));
}

Json ClubFunctions::EventQuit(const Json& parameters) {
    const std::string eventId = parameters["leagueevent_id"].AsString();
    // The row is marked and not deleted: the totals stay for a later EventUpdate and still count
    // against the event's limit in other clubs. With no row there is nothing to mark, and the
    // reply is the same.
    m_server.backend.Run("UPDATE club_event_points SET quit = 1 WHERE event = ? AND uid = ?", {eventId, Caller()});
    return Reply::Ok(Json::Object());
}

} // namespace Platform
