#include "game/sdk/helpers/SDKHelper.h"

#include "BuildSettings.h"
#include "game/core/random/RandomExtensions.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/helpers/OxaHttpHelper.h"
#include "game/sdk/helpers/ZentaJson.h"

namespace {

constexpr float kShortestEngagementSeconds = 5;
constexpr float kFirstPollDelaySeconds = 3;
constexpr int kPollTimeoutSeconds = 10;
constexpr int kFreshInterval = -1;
constexpr int kRandomIntervalRounds = 3;

// The "response" of a reply that says "ok"; null for anything else.
Json ReadSupportResponse(const std::string& text) {
    try {
        const Json reply = ZentaJson::Deserialize(text);
        return reply["result"].ToString() == "ok" ? reply["response"] : Json();
    } catch (const Error&) {
        return {};
    }
}

void DeliverSupportReply(const std::string& text, const SDKHelper::ReplyHandler& callBack) {
    const Json response = ReadSupportResponse(text);
    const bool success = Parse::Bool(response["success"].ToString()).value_or(false);
    const bool hasNewMsg = success && Parse::Bool(response["hasnew"].ToString()).value_or(false);
    callBack(success, hasNewMsg, hasNewMsg ? response["content"].ToString() : "");
}

} // namespace

void SDKHelper::Init() {
    if (!_instance)
        SceneObject::Create("SDKHelper")->AddComponent<SDKHelper>();
}

Ref<SDKHelper> SDKHelper::Instance() {
    Init();
    return _instance;
}

void SDKHelper::OnCreate() {
    _instance = this;
    Object()->KeepAcrossScenes();
}

void SDKHelper::OnApplicationPause(bool paused) {
    if (paused)
        TrackEngagementTime();
}

void SDKHelper::TrackEngagementTime() {
    const float played = Time::Now() - lastSavePlayGameTime;
    if (played < kShortestEngagementSeconds)
        return;
    lastSavePlayGameTime = Time::Now();
    ZentaSdk::Instance()->TrackEngagement(Math::ToInt(played));
    OnEngagementTime(Math::ToInt(played));
}

void SDKHelper::HelpEngagement(const std::string& projectId, const std::string& uid, const std::string& userInfoJson,
                               ReplyHandler callBack) {
    if (projectId.empty() || uid.empty() || userInfoJson.empty())
        return;
    StopCheckHelpEngagementCoroutine();
    checkHelpEngagementCoroutine = Instance()->StartRoutine(PollForReplies(projectId, uid, std::move(callBack)));
}

int SDKHelper::GetSACheckInterval(int lastInterval) {
    if (lastInterval >= 0 && checkTimes > 0) {
        --checkTimes;
        return lastInterval;
    }
    checkTimes = Iteration;
    noSolutionTimes = lastInterval < 0 ? 0 : noSolutionTimes + 1;
    const bool picksAtRandom = lastInterval >= 0 && noSolutionTimes < kRandomIntervalRounds;
    return picksAtRandom ? ZoRandomExtensions::Random(CheckInterval) : GetSAMax(CheckInterval);
}

int SDKHelper::GetSAMax(const std::vector<int>& table) {
    constexpr int kFallbackSeconds = 88;
    const int largest = table.empty() ? 0 : std::ranges::max(table);
    return largest < 1 ? kFallbackSeconds : largest;
}

std::string& SDKHelper::SupportEndpoint() {
    static std::string endpoint = BuildSettings::kSupportPollUrl;
    return endpoint;
}

Routine SDKHelper::PollForReplies(std::string projectId, std::string uid, ReplyHandler callBack) {
    const auto checkReplyInterval = MakeShared<int>(kFreshInterval);
    const OxaHttpHelper::Fields form = {{"projectId", projectId}, {"customerId", uid}};
    const auto onReply = [=](const std::optional<std::string>& text) {
        *checkReplyInterval = kFreshInterval;
        DeliverSupportReply(text.value_or(""), callBack);
    };
    co_await Seconds(kFirstPollDelaySeconds);
    while (true) {
        *checkReplyInterval = GetSACheckInterval(*checkReplyInterval);
        co_await Seconds(static_cast<float>(*checkReplyInterval));
        OxaHttpHelper::Instance()->MakeRequest(SupportEndpoint(), onReply, form, {}, kPollTimeoutSeconds);
    }
}
