/*
 * Fills one league's record from a JSON object, ranks its members and writes the record out again
 * as a report. The league's own plain fields are read leniently, so an unreadable number or date
 * turns into 0 or the smallest date, while member, waiting and invite records go through the
 * strict readers, which throw. `FromJObject` ends in `SortMembers`, which needs the member map and
 * the leader's uid already in place and derives ranks, leadership and totals from them. The member
 * map stays unset until a read reaches the members, and `ToJObject` and `GetPost` both depend on
 * it.
 */
#include "game/social/league/sdk/LeagueData.h"

#include "game/core/time/TimerSystem.h"

namespace Oxa::League {

namespace {

// A value as text: a string's content, a number's digits, null as empty.
std::string ValueText(const Json& object, std::string_view key) {
    // A missing key gives the same empty text as a JSON null, so callers cannot tell the two
    // apart.
    if (!object.Has(key))
        return "";
    const Json& value = object[key];
    if (value.IsNull())
        return "";
    return value.IsString() ? value.AsString() : value.Dump();
}

// Takes 50 and "50" alike, because both arrive as the text 50. Text that is no number gives 0
// instead of an error, unlike `Fields::Int`, so a bad count does not fail the league.
int IntOf(const Json& object, std::string_view key) {
    return Parse::Int(ValueText(object, key)).value_or(0);
}

DateTimeOffset TicksOf(const Json& object, std::string_view key) {
    const std::optional<int64_t> ticks = Parse::Int64(ValueText(object, key));
    // The range is checked before the date is built, so a count outside it reads as the smallest
    // date, just like a missing one.
    if (!ticks || *ticks < 0 || *ticks > DateTimeOffset::MaxValue().Ticks())
        return DateTimeOffset::MinValue();
    return DateTimeOffset(*ticks, TimeSpan());
}

// A missing or unreadable time gives the smallest date, which `Fields::BannedNow` takes as no ban.
DateTimeOffset UnixMsOf(const Json& object, std::string_view key) {
    const std::optional<int64_t> ms = Parse::Int64(ValueText(object, key));
    return ms ? DateTimeOffset::FromUnixTimeMilliseconds(*ms) : DateTimeOffset::MinValue();
}

// Keeps an unset id apart from an empty one: unset is written as JSON null, empty as "".
Json TextOrNull(const std::string& text, bool set) {
    return set ? Json(text) : Json();
}

// Culture order of ids: letters compare without case first, then lower case before upper case.
int CompareUid(const std::string& a, const std::string& b) {
    const std::string la = Text::ToLower(a);
    const std::string lb = Text::ToLower(b);
    if (la != lb)
        return la < lb ? -1 : 1;
    // The plain comparison is turned round because lower case letters have the higher codes: "a"
    // (97) is greater than "A" (65), so "abc" against "Abc" gives -1 and comes first.
    return a == b ? 0 : (a > b ? -1 : 1);
}

} // namespace

// Without an object or a "league_id" nothing is touched. After that the fields are assigned one by
// one, so a failure further down leaves new values in the earlier fields and the previous ones in
// the later fields.
bool LeagueData::FromJObject(const Json& json) {
    if (!json.IsObject() || !json.Has("league_id"))
        return false;
    try {
        m_leagueID = ValueText(json, "league_id");
        m_leagueName = ValueText(json, "name");
        m_leagueFlag = ValueText(json, "flag");
        m_leagueType = ValueText(json, "type");
        m_leagueDescription = ValueText(json, "desc");
        m_leagueLanguage = ValueText(json, "lang");
        m_maxCount = IntOf(json, "count");
        m_limitCount = IntOf(json, "limit");
        m_createDate = TicksOf(json, "create");
        m_changeDate = TicksOf(json, "change");
        m_bannedDateChat = UnixMsOf(json, "banned_chat");
        m_bannedDateAll = UnixMsOf(json, "banned_all");
        m_leaderFirebaseID = ValueText(json, "leader_uid");
        // Waiting players come as a map or as an older-style list field, and the map wins when
        // both keys are there. Each branch empties the other container, so a second read leaves no
        // stale entries in it.
        if (json.Has("join_dict")) {
            m_waitJoinDict = ReadMap<LeagueMemberCore>(json["join_dict"]);
            m_waitJoinList = {};
        } else if (json.Has("join")) {
            const Json& join = json["join"];
            if (join.IsNull())
                throw Error("\"join\" is null");
            // The list may also arrive as a string that holds JSON, which is parsed first. One bad
            // entry in it throws and ends the whole read, unlike a bad entry in "members".
            const Json list = join.IsString() ? Json::Parse(join.AsString()) : join;
            if (!list.IsArray())
                throw Error("\"join\" is not a list");
            m_waitJoinList = {};
            for (const Json& item : list.Items())
                m_waitJoinList.push_back(LeagueMemberData::FromJson(item));
            m_waitJoinDict = OrderedMap<std::string, LeagueMemberCore>();
        } else {
            m_waitJoinList = {};
            m_waitJoinDict = OrderedMap<std::string, LeagueMemberCore>();
        }
        // A missing key gives an empty map, while a JSON null gives no map at all.
        m_inviteJoinPlayerDict = json.Has("invite_dict") ? ReadMap<InvitePlayerInfo>(json["invite_dict"])
                                                         : OrderedMap<std::string, InvitePlayerInfo>();
        // This is the count as reported. It is not recomputed from the map, so it can differ from
        // the number of members kept below.
        m_membersCount = IntOf(json, "members_count");
        if (!json.Has("members"))
            return false;
        m_membersInOrder = {};
        m_members = OrderedMap<std::string, LeagueMemberData>();
        const Json& members = json["members"];
        if (!members.IsObject())
            throw Error("\"members\" is not an object");
        for (const auto& [key, value] : members.Members()) {
            if (value.IsNull())
                continue;
            // Each member has its own try, so one that does not read is dropped and the rest of
            // the league still loads.
            try {
                LeagueMemberData member = LeagueMemberData::FromJson(value);
                // The map is keyed by the member's own uid, not by the key in the JSON object. Of
                // two entries with uid "u1" the first is kept and the second skipped.
                if (!member.FirebaseID || member.FirebaseID->empty() || m_members->ContainsKey(*member.FirebaseID))
                    continue;
                // The uid is copied out first because the member, with its FirebaseID, is moved
                // away in the next call.
                const std::string uid = *member.FirebaseID;
                m_members->Add(uid, std::move(member));
            } catch (const std::exception&) {
            }
        }
        SortMembers();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A record whose members were never read gives none, while an empty member map is still written.
std::optional<Json> LeagueData::ToJObject() const {
    if (!m_members)
        return std::nullopt;
    try {
        Json json = Json::Object();
        json.Set("league_id", TextOrNull(m_leagueID.value_or(""), m_leagueID.has_value()));
        json.Set("name", m_leagueName);
        json.Set("flag", m_leagueFlag);
        json.Set("type", m_leagueType);
        json.Set("desc", m_leagueDescription);
        json.Set("lang", m_leagueLanguage);
        json.Set("limit", m_limitCount);
        // The dates go out as round-trip text, whereas `FromJObject` expects tick counts and would
        // read this text as the smallest date.
        json.Set("create", m_createDate.ToString("o"));
        json.Set("change", m_changeDate.ToString("o"));
        json.Set("leader", m_leaderFirebaseID);
        // A missing ban is left out; written, the smallest date would become -62135596800000.
        if (m_bannedDateChat != DateTimeOffset::MinValue())
            json.Set("banned_chat", m_bannedDateChat.ToUnixTimeMilliseconds());
        if (m_bannedDateAll != DateTimeOffset::MinValue())
            json.Set("banned_all", m_bannedDateAll.ToUnixTimeMilliseconds());
        if (m_waitJoinDict && !m_waitJoinDict->empty()) {
            json.Set("join_dict", WriteMap(*m_waitJoinDict));
        } else if (!m_waitJoinList.empty()) {
            Json list = Json::Array();
            for (const LeagueMemberData& member : m_waitJoinList)
                list.Push(member.ToJson());
            json.Set("join", list);
        }
        if (m_inviteJoinPlayerDict && !m_inviteJoinPlayerDict->empty())
            json.Set("invite_dict", WriteMap(*m_inviteJoinPlayerDict));
        json.Set("members_count", m_membersCount);
        // Ranks and leadership are not part of the written members, since
        // `LeagueMemberData::WriteFields` leaves them out.
        json.Set("members", WriteMap(*m_members));
        return json;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Rebuilds the ranked list from copies of the map's values, numbers the copies and then stores
// them back, so the map and the list hold the same ranks.
void LeagueData::SortMembers() {
    if (!m_members)
        return;
    m_membersInOrder = m_members->Values();
    std::stable_sort(m_membersInOrder.begin(), m_membersInOrder.end(),
                     [](const LeagueMemberData& a, const LeagueMemberData& b) {
                         // Each later criterion counts only on a tie: with equal scores of 50, a
                         // member with 5 helps stands before one with 3.
                         if (a.Score != b.Score)
                             return a.Score > b.Score;
                         if (a.HelpsCount != b.HelpsCount)
                             return a.HelpsCount > b.HelpsCount;
                         if (a.RefreshDate != b.RefreshDate)
                             return a.RefreshDate > b.RefreshDate;
                         if (!a.FirebaseID || !b.FirebaseID)
                             return false;
                         // A positive result means that a sorts after b in culture order, so
                         // asking for it puts the uids in descending order: "b" stands before "a".
                         return CompareUid(*a.FirebaseID, *b.FirebaseID) > 0;
                     });
    // The totals start again from zero because the method can run more than once on the same
    // record.
    m_totalHelps = 0;
    m_totalScore = 0;
    for (size_t index = 0; index < m_membersInOrder.size(); ++index) {
        LeagueMemberData& member = m_membersInOrder[index];
        member.OrderIndex = static_cast<int>(index) + 1;
        // An empty leader uid marks nobody among members read by `FromJObject`, since each of
        // those has a uid that is not empty.
        member.IsLeader = member.FirebaseID && *member.FirebaseID == m_leaderFirebaseID;
        m_totalScore += member.Score;
        m_totalHelps += member.HelpsCount;
        if (LeagueMemberData* stored = m_members->Find(member.FirebaseID.value_or("")))
            *stored = member;
    }
}

int LeagueData::GetPost(const std::string& uid) const {
    if (!m_members || uid.empty())
        return 0;
    const LeagueMemberData* member = m_members->Find(uid);
    // A result of 0 can also belong to a known member whose post is 0, so it does not prove that
    // the uid is absent.
    return member ? member->Post : 0;
}

// The end is compared with the clock on every call, so a ban runs out without the league being
// read again.
bool LeagueData::IsBanned_Chat() const {
    return Fields::BannedNow(m_bannedDateChat);
}

bool LeagueData::IsBanned_All() const {
    return Fields::BannedNow(m_bannedDateAll);
}

} // namespace Oxa::League
