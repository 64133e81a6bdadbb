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
                   Json::Object({{"event_id", eventRankKey()}, {"score", crazyVorivEventData.totalEventPoint}}));
}

void CrazyVorivManager::CloudFunction_Update() {
    SendCrazyMerge(CLOUDFUNCTION_CRAZYMERGE_UPDATE, Json::Object({{"event_id", eventRankKey()},
                                                                  {"score", crazyVorivEventData.totalEventPoint},
                                                                  {"leaderboard", leaderBoardID}}));
}

void CrazyVorivManager::CloudFunction_GetRank(Action<> successCB) {
    cloudFunction_GetRank_successCB = std::move(successCB);
    SendCrazyMerge(CLOUDFUNCTION_CRAZYMERGE_GETRANKS,
                   Json::Object({{"event_id", eventRankKey()}, {"leaderboard", leaderBoardID}}));
}

void CrazyVorivManager::CloudFunction_ClaimReward() {
    SendCrazyMerge(CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS,
                   Json::Object({{"event_id", eventRankKey()}, {"leaderboard", leaderBoardID}}));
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
    ReadAcceptedReply(reply, "ParseCrazyVoriv_ClaimRewards", [&] {
        // The record's mark says whether this window's place was paid. A claim the server has settled is paid here
        // only when its first answer never arrived: the server tells the place again, and the mark is not set.
        const bool settled = CrazyRankIn(reply["claimed"]) == 1;
        const auto rank = CrazyRankIn(reply["rank"]);
        if (crazyVorivEventData.isGetRank || (settled && !rank)) {
            isClaimedLeaderBoard = true;
            return;
        }
        if (!rank || *rank < 0)
            return;
        CurrentLeaderBoardRank = *rank;
        GiveRankingListReward(*rank);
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
    isNeedRankPanel = true;
    Tweens::DelayedCall(1.f, [] {
        UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelDataBase>(kPassPanel, UIShowLayer::Normal));
    });
    const int bracket = ActivityRank::BracketOf(rank);
    // A list too short for the place grants nothing, whatever the place; the claim is settled all the same.
    if (bracket >= Lists::Count(leaderBoardRewardList))
        return;
    ZoAnalyticsHelper::FindTreasureEvent_ClaimLeaderBoard(eventRankKey());
    std::vector<GiftReward> rewards;
    for (const GiftReward& reward : leaderBoardRewardList[bracket].giftRewardList)
        if (!reward.name.empty())
            rewards.push_back(reward);
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get("Script/Event_RankingRewards"), rewards,
                                 EnumEconEarnType::POINT_RANK);
}
