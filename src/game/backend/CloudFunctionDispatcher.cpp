#include "game/backend/CloudFunctionDispatcher.h"

#include "game/backend/ServerUtils.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/events/versus/VersusRoutes.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/social/rankings/Activity_GlobalRankingList.h"

namespace {

std::map<std::string, Action<const std::string&>>& ReplyHandlers() {
    static std::map<std::string, Action<const std::string&>> handlers;
    return handlers;
}

std::set<std::string>& FailureRoutes() {
    static std::set<std::string> names;
    return names;
}

void OnServerTime(const std::string& json) {
    TimerSystem::ParseServerUtc(json);
    TimerSystem::_inRequest = false;
}

void OnFunctionFailed(const std::string& reply) {
    const auto [name, json] = ServerUtils::SplitReport(reply);
    if (name == "date")
        TimerSystem::FailRequest();
    if (FailureRoutes().contains(name))
        CloudFunctionDispatcher::OnCloudFunctionResult(reply);
}

void OnRewardCode(const std::string& json) {
    ZentaSdk::Instance()->HideProgressBar();
    RewardCodeSystem::Instance()->ParseRewardCode(json);
}

} // namespace

void CloudFunctionDispatcher::Route(const std::string& functionName, Action<const std::string&> handler,
                                    bool failuresToo) {
    ReplyHandlers()[functionName] = std::move(handler);
    if (failuresToo)
        FailureRoutes().insert(functionName);
}

void CloudFunctionDispatcher::OnRegistCloudFunction() {
    Route("date", OnServerTime);
    Route(PlayState::CLOUDFUNCTION_REWARDCODE, OnRewardCode);
    VersusRoutes::Register();
    Activity_GlobalRankingList::RegisterRoutes();
    ZentaSdkListener::OnCloudFunctionFailed.Add(&OnFunctionFailed);
    ZentaSdkListener::OnCloudFunctionResult.Add(&OnCloudFunctionResult);
}

void CloudFunctionDispatcher::OnCloudFunctionResult(const std::string& reply) {
    try {
        const auto [name, json] = ServerUtils::SplitReport(reply);
        if (json.empty() || Json::Parse(json).Size() == 0)
            return;
        if (const auto handler = ReplyHandlers().find(name); handler != ReplyHandlers().end())
            handler->second(json);
    } catch (const std::exception& e) {
        ZentaSdk::Instance()->HideProgressBar();
        DebugSetting::LogError(Concat("[OnCloudFunctionResult] parse error!", e));
    }
}
