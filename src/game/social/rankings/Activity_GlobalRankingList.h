#pragma once

#include "game/events/live/ActivityRankData.h"

enum class RankingListActivityType { Point = 0, Event = 1, PK = 2, PKLevel = 3, CrazyVoriv = 4 };
enum class RankingListTargetType { Friend = 0, League = 1, Global = 2 };

// The friend, league and global ranking lists of each competitive activity, as the server last sent them. Each of
// the fifteen lists is absent until its first good answer, and then holds the latest one, sorted by rank.
class Activity_GlobalRankingList {
public:
    using PlayerDataList = std::vector<Activity_Rank_PlayerData>;
    static constexpr int kKinds = 5;
    static constexpr int kTargets = 3;

    static Activity_GlobalRankingList& Instance();

    const std::optional<PlayerDataList>& GetList(RankingListActivityType kind, RankingListTargetType target) const;
    void SetList(RankingListActivityType kind, RankingListTargetType target, std::optional<PlayerDataList> list);
    // What runs once the next answer for that list has been filed; a newer one replaces it.
    void SetSuccessCallback(RankingListActivityType kind, RankingListTargetType target, Action<> callback);

    // Files a ranking-list reply in its list and runs that list's callback. A reply that is missing, not "ok" or
    // malformed changes nothing and calls nothing.
    void ParsePlayerData(RankingListActivityType kind, RankingListTargetType target, const std::optional<Json>& reply);
    // Routes the six ranking-list functions to `ParsePlayerData`, under the kind of the latest ranking request. A call
    // that fails on its way reads as a refusal.
    static void RegisterRoutes();
    // The list's scope by the name of the cloud function that answers it; none for any other name.
    static std::optional<RankingListTargetType> TargetOfFunction(std::string_view functionName);

private:
    static int SlotOf(RankingListActivityType kind, RankingListTargetType target);

    // The list of a slot: kinds in the order of `RankingListActivityType`, each with its friends, league and global
    // list.
    using ListSlot = std::optional<PlayerDataList> Activity_GlobalRankingList::*;
    static ListSlot List(int slot);

    std::optional<PlayerDataList> playerDataList_Point_FriendsRank, playerDataList_Point_LeagueRank,
        playerDataList_Point_GlobalRank;
    std::optional<PlayerDataList> playerDataList_Event_FriendsRank, playerDataList_Event_LeagueRank,
        playerDataList_Event_GlobalRank;
    std::optional<PlayerDataList> playerDataList_PK_FriendsRank, playerDataList_PK_LeagueRank,
        playerDataList_PK_GlobalRank;
    std::optional<PlayerDataList> playerDataList_PKLevel_FriendsRank, playerDataList_PKLevel_LeagueRank,
        playerDataList_PKLevel_GlobalRank;
    std::optional<PlayerDataList> playerDataList_CrazyVoriv_FriendsRank, playerDataList_CrazyVoriv_LeagueRank,
        playerDataList_CrazyVoriv_GlobalRank;
    std::array<Action<>, kKinds * kTargets> m_callbacks;
};
