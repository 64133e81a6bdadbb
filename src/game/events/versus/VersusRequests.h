#pragma once

// The requests of the versus events to the cloud functions, each built from the event's key, match and leaderboard.
// The application object carries them under its own name.
class VersusRequests {
public:
    static void ActivityCompetition_Init();
    static void ActivityCompetition_ActiveMatch(bool active);
    static void ActivityCompetition_StartMatch();
    static void ActivityCompetition_MatchInfo(bool useNetBar);
    static void ActivityCompetition_Update(int taskIndex, int add);
    static bool ActivityCompetition_SkipMatch(int cost, Action<> refused);
    static void ActivityCompetition_ClaimMatchRankReward(int rank, int collectPos);
    static void ActivityCompetition_GetRankingList();
    static void ActivityCompetition_ClaimedLeaderBoard();
    static void ActivityCompetition_update_profile();
    static void ActivityPKLevel_Init();
    static void ActivityPKLevel_ActiveMatch(bool active);
    static void ActivityPKLevel_StartMatch();
    static void ActivityPKLevel_MatchInfo(bool useNetBar);
    static void ActivityPKLevel_Update(int taskIndex, int add);
    static bool ActivityPKLevel_SkipMatch(int cost, Action<> refused);
    static void ActivityPKLevel_ClaimMatchRankReward(int rank, int collectPos);
    static void ActivityPKLevel_GetRankingList();
    static void ActivityPKLevel_ClaimedLeaderBoard();
    static void ActivityPKLevel_update_profile();
};
