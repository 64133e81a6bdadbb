#include "game/backend/ServerAsks.h"
#include "game/core/debug/DebugSetting.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

#include "engine/animation/Tweens.h"

namespace {

void SendCrazyMerge(const char* function, const Json& parameters) {
    ZentaSdk::Instance()->CloudFunction(function, parameters.Dump());
}

std::optional<int> CrazyRankIn(const Json& value) {
    if (value.IsNumber())
        return value.AsInt();
    return value.IsNull() ? std::nullopt : Parse::Int(Text::Trim(value.ToString()));
}

// Reads an accepted reply of the crazy merge's server; a refusal and a fault are logged under `tag`.
template <class Read>
void ReadAcceptedReply(const Json& reply, const std::string& tag, Read read) {
    if (!ScoreEventBase::ReplyOk(reply))
        return Log::Warning("[" + tag + "] is not ok!");
    try {
        read();
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[" + tag + "] error!");
    }
}

} // namespace

std::string CrazyVorivManager::eventRankKey() const {
    return "crazy_voriv_" + crazyVorivEventData.startTime.DateTime().ToString("yyyyMMdd");
}

// ---- requests

void CrazyVorivManager::CloudFunction_Init(Action<> successCB) {
    cloudFunction_init_successCB = std::move(successCB);
    SendCrazyMerge(CLOUDFUNCTION_CRAZYMERGE_INIT,
                   Json::Object({{"event_id", eventRankKey()}, {"score", crazyVorivEventData.TotalPoints()}}));
}

void CrazyVorivManager::CloudFunction_Update() {
    SendCrazyMerge(CLOUDFUNCTION_CRAZYMERGE_UPDATE, Json::Object({{"event_id", eventRankKey()},
                                                                  {"score", crazyVorivEventData.TotalPoints()},
                                                                  {"leaderboard", leaderBoardID}}));
}

void CrazyVorivManager::CloudFunction_GetRank(Action<> successCB) {
    cloudFunction_GetRank_successCB = std::move(successCB);
    SendCrazyMerge(CLOUDFUNCTION_CRAZYMERGE_GETRANKS,
                   Json::Object({{"event_id", eventRankKey()}, {"leaderboard", leaderBoardID}}));
}

// The claim is asked once the save that holds its ask is on disk, with the window and the brackets that its place is
// paid from, and settled by the ask's id: the answer pays it, and one that never came is asked for at the next start.
// While an ask is open no other is made: it is being answered, or waits for that start. Nor is one made before the
// brackets are read: it would keep none, and its answer would mark the place paid with nothing. The next reading of
// the event's configuration claims again.
void CrazyVorivManager::CloudFunction_ClaimReward() {
    if (!ServerAsks::Open(CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS).empty())
        return;
    if (leaderBoardRewardList.empty())
        return Log::Info("[CloudFunction_ClaimReward] the places' rewards are not read yet: the claim waits for them");
    Json brackets = Json::Array();
    for (const Activity_Rank_Reward& bracket : leaderBoardRewardList) {
        Json rewards = Json::Array();
        for (const GiftReward& reward : bracket.giftRewardList)
            rewards.Push(reward.name.empty() ? std::string() : Concat(reward.name, ",", reward.num));
        brackets.Push(rewards);
    }
    ServerAsks::Send(CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS,
                     Json::Object({{"event_id", eventRankKey()}, {"leaderboard", leaderBoardID}}),
                     Json::Object({{"event", eventRankKey()}, {"brackets", brackets}}));
}

void CrazyVorivManager::ClaimWhenBoardKnown() {
    if (!leaderBoardID.empty())
        CloudFunction_ClaimReward();
}

// ---- replies

void CrazyVorivManager::ShowRankChange(int newRank) {
    if (CurrentLeaderBoardRank != -1 && CurrentLeaderBoardRank != newRank)
        OnRankChanged.Raise(CurrentLeaderBoardRank, newRank);
    CurrentLeaderBoardRank = newRank;
}

void CrazyVorivManager::ParseCrazyVoriv_Init(const Json& reply) {
    ReadAcceptedReply(reply, "ParseCrazyVoriv_Init", [&] {
        leaderBoardID = reply.Has("leaderboard") ? reply["leaderboard"].ToString() : "";
        if (const auto rank = CrazyRankIn(reply["rank"]))
            CurrentLeaderBoardRank = *rank;
        if (cloudFunction_init_successCB)
            cloudFunction_init_successCB();
    });
}

void CrazyVorivManager::ParseCrazyVoriv_Update(const Json& reply) {
    ReadAcceptedReply(reply, "ParseCrazyVoriv_Update", [&] {
        if (const auto rank = CrazyRankIn(reply["rank"]))
            ShowRankChange(*rank);
    });
}

void CrazyVorivManager::ParseCrazyVoriv_GetRanks(const Json& reply) {
    ReadAcceptedReply(reply, "ParseCrazyVoriv_Update", [&] {
        if (reply.Has("data")) {
            const Json data = reply["data"].IsString() ? Json::Parse(reply["data"].AsString()) : reply["data"];
            if (data.Has("users")) {
                rankingListDataList.clear();
                const Json users = data["users"].IsString() ? Json::Parse(data["users"].AsString()) : data["users"];
                for (const auto& [key, user] : users.Members()) {
                    const auto text = [&](const char* field) {
                        return user.Has(field) ? user[field].ToString() : std::string();
                    };
                    rankingListDataList.push_back({CrazyRankIn(user["rank"]).value_or(0), text("uid"), text("profile"),
                                                   text("name"), text("score"), 0});
                }
                SortByRank(rankingListDataList);
            }
        }
        if (const auto rank = CrazyRankIn(reply["rank"]))
            CurrentLeaderBoardRank = *rank;
        if (reply.Has("uid"))
            UID = reply["uid"].ToString();
        if (cloudFunction_GetRank_successCB)
            cloudFunction_GetRank_successCB();
    });
}

void CrazyVorivManager::ParseCrazyVoriv_ClaimRewards(const Json& reply) {
    // Only the answer of an ask that the saves hold open pays, once: the ask is settled in the same frame.
    const std::optional<ServerAsks::Ask> ask = ServerAsks::Answered(reply);
    if (!ask)
        return Log::Warning("[ParseCrazyVoriv_ClaimRewards] no open ask: the claim is settled by its id");
    // The brackets that the ask kept; an ask of an older save that kept none is paid from the list read since.
    std::vector<Activity_Rank_Reward> brackets = leaderBoardRewardList;
    if (ask->kept["brackets"].IsArray() && ask->kept["brackets"].Size() > 0)
        ActivityRank::ReadBrackets(ask->kept["brackets"].Dump(), brackets);
    const auto rank = CrazyRankIn(reply["rank"]);
    const bool ofThisWindow = ask->kept["event"].ToString() == eventRankKey();
    // Settled before by another ask: by another copy of the game or an older save, which was paid.
    const bool settledBefore = CrazyRankIn(reply["claimed"]) == 1 || (ofThisWindow && crazyVorivEventData.isGetRank);
    // A place to pay with no brackets to pay it from stays asked, for the start that settles it once they are read.
    if (ScoreEventBase::ReplyOk(reply) && !settledBefore && rank && *rank >= 0 && brackets.empty())
        return Log::Warning("[ParseCrazyVoriv_ClaimRewards] the places' rewards are not read: the claim stays asked");
    ServerAsks::Settle(ask->id);
    ReadAcceptedReply(reply, "ParseCrazyVoriv_ClaimRewards", [&] {
        // An ask of a window whose record a later one replaced pays its place without marking the record.
        if (settledBefore) {
            isClaimedLeaderBoard |= ofThisWindow;
            return;
        }
        if (!rank || *rank < 0)
            return;
        PayPlace(*rank, brackets);
        if (!ofThisWindow)
            return;
        CurrentLeaderBoardRank = *rank;
        isClaimedLeaderBoard = true;
        crazyVorivEventData.isGetRank = true;
        SaveData();
    });
}

bool CrazyVorivManager::ParseCrazyVorivSnapMessage_RankUpdate(const std::string& text) {
    if (!isAllowOpen || isError)
        return false;
    try {
        const Json value = Json::TryParse(text).value_or(Json(text));
        if (const auto rank = CrazyRankIn(value))
            ShowRankChange(*rank);
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParseCrazyVorivSnapMessage_RankUpdate] error!");
    }
    return true;
}

void CrazyVorivManager::ParseRemoteConfig_LeaderBoardReward(const std::string& json) {
    try {
        ActivityRank::ReadBrackets(json, leaderBoardRewardList);
    } catch (const std::exception& e) {
        DebugSetting::LogError(e, "[ParseRemoteConfig_LeaderBoardReward] parse error:");
    }
}

void CrazyVorivManager::GiveRankingListReward(int rank) {
    PayPlace(rank, leaderBoardRewardList);
}

void CrazyVorivManager::PayPlace(int rank, const std::vector<Activity_Rank_Reward>& brackets) {
    isNeedRankPanel = true;
    Tweens::DelayedCall(1.f, [] {
        UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelDataBase>(kPassPanel, UIShowLayer::Normal));
    });
    const int bracket = ActivityRank::BracketOf(rank);
    // A list too short for the place grants nothing, whatever the place; the claim is settled all the same.
    if (bracket >= Lists::Count(brackets))
        return;
    ZoAnalyticsHelper::FindTreasureEvent_ClaimLeaderBoard(eventRankKey());
    std::vector<GiftReward> rewards;
    for (const GiftReward& reward : brackets[bracket].giftRewardList)
        if (!reward.name.empty())
            rewards.push_back(reward);
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Script/Event_RankingRewards"), rewards,
                                 EnumEconEarnType::POINT_RANK);
}
