#pragma once

#include "game/social/league/sdk/LeagueRecords.h"

namespace Oxa::League {

// One league as the SDK's league functions report it, with its members ranked. Its JSON is read and written by
// hand; what `ToJObject` writes is a report, not the form that `FromJObject` reads. A host may derive from it to read
// and write further fields.
class LeagueData {
public:
    virtual ~LeagueData() = default;

    // Fills the record from a league object; false when it does not read, keeping what was filled so far.
    virtual bool FromJObject(const Json& json);
    // The record as an object; none when it cannot be written.
    virtual std::optional<Json> ToJObject() const;

    // The role code of a member, 0 for none.
    int GetPost(const std::string& uid) const;
    bool IsBanned_Chat() const;
    bool IsBanned_All() const;

    const std::optional<std::string>& LeagueID() const { return m_leagueID; }
    const std::string& LeagueName() const { return m_leagueName; }
    const std::string& LeagueFlag() const { return m_leagueFlag; }
    const std::string& LeagueType() const { return m_leagueType; }
    const std::string& LeagueLanguage() const { return m_leagueLanguage; }
    const std::string& LeagueDescription() const { return m_leagueDescription; }
    int MaxCount() const { return m_maxCount; }
    int LimitCount() const { return m_limitCount; }
    DateTimeOffset CreateDate() const { return m_createDate; }
    DateTimeOffset ChangeDate() const { return m_changeDate; }
    const std::string& LeaderFirebaseID() const { return m_leaderFirebaseID; }
    const std::vector<LeagueMemberData>& WaitJoinList() const { return m_waitJoinList; }
    const std::optional<OrderedMap<std::string, LeagueMemberCore>>& WaitJoinDict() const { return m_waitJoinDict; }
    const std::optional<OrderedMap<std::string, InvitePlayerInfo>>& InviteJoinPlayerDict() const {
        return m_inviteJoinPlayerDict;
    }
    int MembersCount() const { return m_membersCount; }
    const std::vector<LeagueMemberData>& Members_InOrder() const { return m_membersInOrder; }
    const std::optional<OrderedMap<std::string, LeagueMemberData>>& Members() const { return m_members; }
    int TotalHelps() const { return m_totalHelps; }
    int TotalScore() const { return m_totalScore; }
    DateTimeOffset BannedDate_Chat() const { return m_bannedDateChat; }
    DateTimeOffset BannedDate_All() const { return m_bannedDateAll; }

protected:
    // Ranks the members by score, helps, refresh time and uid, all descending, and sums their score and helps.
    virtual void SortMembers();

    std::optional<std::string> m_leagueID;
    std::string m_leagueName;
    std::string m_leagueFlag;
    std::string m_leagueType;
    std::string m_leagueLanguage;
    std::string m_leagueDescription;
    int m_maxCount = 0;
    int m_limitCount = 0;
    DateTimeOffset m_createDate = DateTimeOffset::MinValue();
    DateTimeOffset m_changeDate = DateTimeOffset::MinValue();
    std::string m_leaderFirebaseID;
    std::vector<LeagueMemberData> m_waitJoinList;
    std::optional<OrderedMap<std::string, LeagueMemberCore>> m_waitJoinDict;
    std::optional<OrderedMap<std::string, InvitePlayerInfo>> m_inviteJoinPlayerDict;
    int m_membersCount = 0;
    std::vector<LeagueMemberData> m_membersInOrder;
    std::optional<OrderedMap<std::string, LeagueMemberData>> m_members;
    int m_totalHelps = 0;
    int m_totalScore = 0;
    DateTimeOffset m_bannedDateChat = DateTimeOffset::MinValue();
    DateTimeOffset m_bannedDateAll = DateTimeOffset::MinValue();
};

} // namespace Oxa::League
