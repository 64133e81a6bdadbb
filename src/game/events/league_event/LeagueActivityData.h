#pragma once

#include "game/events/maps/LeagueEventConfig.h"

struct LeagueMemberData;
namespace TumlinsTimer {
class Timer_DeadTime;
}

// One member's share of a league event: event points and magic coins dropped into the wish well.
struct LeagueEventAmountPair {
    int eventPoint = 0;
    int wishWellPoint = 0;
};

// A row of the event tab's ranking: the member, with the points and coins of the event.
struct LeagueEventMemberData {
    Shared<LeagueMemberData> leagueMemberData;
    int eventScore = 0;
    int magicCoinCount = 0;
};

// The league event's schedule, as the document "event_salon_config" gives it, with its phase at the server's time.
class LeagueActivityTimeInfo : public Tracked {
public:
    // Null when the text is no JSON or has no "salon_event".
    static Shared<LeagueActivityTimeInfo> ToInfo(const std::string& json);
    // "yyMMddHHmm" in the date's own offset.
    static std::string ConvertDateToID(DateTimeOffset date);
    // True for ten digits that make a date, read as UTC; otherwise false and the zero date.
    static bool ConvertIDToDate(const std::string& id, DateTimeOffset& date);

    // Recomputes the three flags; in the notice phase, arms the timer that opens the event at its start.
    void RefreshOpenInfo();
    bool IsEnd() const;
    TimeSpan LeftCloseDate() const;

    std::string Event_ID;
    std::string Event_version;
    DateTimeOffset NoticeDate;
    DateTimeOffset StartDate;
    DateTimeOffset EndDate;
    DateTimeOffset CloseDate;
    bool IsNotice = false;
    bool IsOpen = false;
    bool IsClose = false;
    Shared<TumlinsTimer::Timer_DeadTime> noticeEndTimer;

private:
    void OnNoticeEnd();
};

// One instance of the league event for one club, as the event functions of the server report it.
class LeagueActivityData {
public:
    // The current event, from the "user" and "event" objects of the init reply.
    bool InitLeagueActivityData(const std::string& userStr, const std::string& eventStr, const std::string& my_uid,
                                DateTimeOffset endDate);
    // The last event, from a "user" object that carries "collect_event".
    bool InitLeagueActivityCollectData(const std::string& userStr);
    // Replaces the members' points from a refresh reply's data; false for another club or instance.
    bool UpdateLeaguActivityMemberstData(const std::string& json);
    void SetStartAndEndTime(DateTimeOffset start, DateTimeOffset end);
    void SetEventConfig(const Shared<LeagueEventConfig>& config);
    void SetDefaultSelfPoint() { EventPoints_Myself = LeagueEventAmountPair{}; }
    void UpdateCollectedState(bool isCollect) { IsCollectedReward = isCollect; }
    void SetDefaultID(const std::string& leagueID, const std::string& eventID);

    bool IsInitSuccess = false;
    std::string EventID;
    std::string BelongToLeagueID;
    DateTimeOffset StartDate;
    DateTimeOffset EndDate;
    bool IsCollectedReward = false;
    OrderedMap<std::string, LeagueEventAmountPair> EventPointsDataDict;
    std::optional<LeagueEventAmountPair> EventPoints_Myself;
    LeagueEventAmountPair EventPoints_LeagueTotal;
    std::string my_uid;
    Shared<LeagueEventConfig> nowEventConfig;

private:
    // Adds the members that are not listed yet, then sums the totals.
    void AddMembers(const Json& members);
    void SumTotals();
    // Adds the members that a document lists, when it lists any, and counts the event as read.
    bool TakeMembers(const Json& from);
};
