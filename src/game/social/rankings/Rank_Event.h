#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"

class SaveData_Event;

// The leaderboard of the live event that has its own level: it joins the player once the event score passes 10,
// pushes the score every 10 s spent in the event area, fetches the board for the event's leaderboard panel, claims
// the rank's reward after the event, and keeps the player's rank per event. Ranks count from 0; -1 is unknown.
class Rank_Event : public SingletonClass<Rank_Event> {
public:
    static constexpr int EVENT_JOIN_PROGRESS_LIMIT = 10;
    static constexpr int kShownBrackets = 6;
    static constexpr int kScoreCeiling = 1'000'000;
    static constexpr int kCappedScore = 65000;
    static constexpr float kPushSeconds = 10;
    static constexpr const char* Rank_Function_DocementInit = "rank-init";
    static constexpr const char* Rank_Function_DocementUpdate = "rank-update";
    static constexpr const char* Rank_Function_GetList = "rank-get_ranks";
    static constexpr const char* Rank_Function_Reward = "rank-claim_rewards";
    static constexpr const char* Rank_FunCtion_UpdateProfile = "rank-update_profile";

    Rank_Event();

    void Clear() { Data.clear(); }
    int GetEventRank() const;
    int GetRewardEventRank();
    void SetCurrentEventRank(int rank);
    bool IsHaveEventRewardTime() const;
    bool IsCanRequestGetReward(const Shared<SaveData_Event>& record) const;
    void Request_EventRankGetReward(const Shared<SaveData_Event>& record);
    void AskAgainForPlaces();
    void Request_EventRankUpdateProfile();
    void CheckEventRankInit();
    void OpenCurrentEventRankPanel();
    void OpenRewardEventRankPanel();
    // Advances the score push; only time spent in an event area counts.
    void Tick(float seconds);

    void Request_EventRankInit();
    void Request_EventRankUpdate();
    void Request_EventRankGetList(const Shared<SaveData_Event>& record, bool noShowProgress);

    void Response_EventRankInit(const Json& reply);
    void Response_EventRankUpdate(const Json& reply);
    void Response_EventRankGetList(const Json& reply);
    void Response_EventRankGetReward(const Json& reply);
    void Response_EventRankUpdateProfile(const Json& reply);

    // The score a leaderboard is sent: never negative, and a score past the ceiling goes as the capped score unless
    // the account is exempt from the ceiling.
    static int ScoreToSend(int eventProgress);
    // Whether the event is the type of the live definition.
    static bool IsCurrentEventName(const std::string& event);
    // The leaderboards here have no settlement window of their own.
    static bool IsCurrentEventSettlementTime() { return false; }

    // "name,count;name,count": pieces of other shapes are left out, a negative count reads as 0.
    static std::vector<GiftReward> ConvertReward(const std::string& text);
    // Highest first: by rank where both entries have one, else by score.
    static void SortEntries(std::vector<Json>& entries);

    static inline Event<int> OnEventRankUpdate;
    static inline bool _rankDataUpdateNoShowProgress = false;

    // One record per event type: "rank", "leaderboard", "rankList", "ranking_rewards", "event_resource_id",
    // "request_reward" and "rewards".
    struct EventRankRecord {
        std::optional<int> rank;
        std::string leaderboard;
        std::optional<std::vector<Json>> rankList;
        std::optional<std::map<int, std::vector<GiftReward>>> ranking_rewards;
        std::string event_resource_id;
        bool request_reward = false;
        std::optional<std::string> rewards;
    };
    std::map<std::string, EventRankRecord> Data;

private:
    void Send(const char* function, const Json& parameters);
    void SetEventRank(const std::string& event, int rank);
    void OpenEventRankPanel(const Shared<SaveData_Event>& record);
    void TryParseEventRankDataAndOpenUI(const EventRankRecord& record);
    void ReceiveGiftEvent();

    float updateRankScoreTimer = kPushSeconds;
    int eventProgress_Score = 0;
    std::string giftRewardEventName;
};
