#pragma once

// The ranking lists of the competitive activities, one request per kind and scope. Each marks its kind as the one that
// the next ranking-list answer belongs to, and keeps the callback that runs once that list is filed. The application
// object carries them under its own name.
class RankingRequests {
public:
    static void FriendRankingList_Point(Action<> successCallback);
    static void LeagueRankingList_Point(Action<> successCallback);
    static void GlobalRankingList_Point(Action<> successCallback);
    static void FriendRankingList_Event(Action<> successCallback);
    static void LeagueRankingList_Event(Action<> successCallback);
    static void GlobalRankingList_Event(Action<> successCallback);
    static void FriendRankingList_Competition(Action<> successCallback);
    static void LeagueRankingList_Competition(Action<> successCallback);
    static void GlobalRankingList_Competition(Action<> successCallback);
    static void FriendRankingList_PKLevel(Action<> successCallback);
    static void LeagueRankingList_PKLevel(Action<> successCallback);
    static void GlobalRankingList_PKLevel(Action<> successCallback);
    static void FriendRankingList_CrazyVoriv(Action<> successCallback);
    static void LeagueRankingList_CrazyVoriv(Action<> successCallback);
    static void GlobalRankingList_CrazyVoriv(Action<> successCallback);
};
