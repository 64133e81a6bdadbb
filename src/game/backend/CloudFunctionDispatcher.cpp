/*
 * Splits each SDK reply into a function name and its JSON text, and calls the one handler kept
 * under that name. Failed calls arrive by a separate event and join the same path only for names
 * routed with `failuresToo`. The tables last for the whole run, and the features' routes are
 * filled in when listening starts.
 */
#include "game/backend/CloudFunctionDispatcher.h"

#include "game/backend/ServerUtils.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimerSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

std::map<std::string, Action<const std::string&>>& ReplyHandlers() {
    static std::map<std::string, Action<const std::string&>> handlers;
    return handlers;
}

// Built on first use, so a feature may add its routes during static initialisation, whatever the
// order of the source files.
std::vector<void (*)()>& FeatureRoutes() {
    static std::vector<void (*)()> routes;
    return routes;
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

} // namespace

void CloudFunctionDispatcher::Route(const std::string& functionName, Action<const std::string&> handler,
                                    bool failuresToo) {
    // A second route for a name replaces the first, so running all the routes again leaves one
    // handler for each.
    ReplyHandlers()[functionName] = std::move(handler);
    if (failuresToo)
        FailureRoutes().insert(functionName);
}

void CloudFunctionDispatcher::AddRoutes(void (*routes)()) {
    FeatureRoutes().push_back(routes);
}

void CloudFunctionDispatcher::OnRegistCloudFunction() {
    Route("date", OnServerTime);
    for (void (*routes)() : FeatureRoutes())
        routes();
    // Once however many games the process starts, so that each reply is handled once.
    ZentaSdkListener::OnCloudFunctionFailed.Remove(&OnFunctionFailed);
    ZentaSdkListener::OnCloudFunctionFailed.Add(&OnFunctionFailed);
    ZentaSdkListener::OnCloudFunctionResult.Remove(&OnCloudFunctionResult);
    ZentaSdkListener::OnCloudFunctionResult.Add(&OnCloudFunctionResult);
}

void CloudFunctionDispatcher::OnCloudFunctionResult(const std::string& reply) {
    try {
        const auto [name, json] = ServerUtils::SplitReport(reply);
        // Empty text is caught before the parser sees it; "{}" parses but has size 0, so its
        // handler is not called either.
        if (json.empty() || Json::Parse(json).Size() == 0)
            return;
        if (const auto handler = ReplyHandlers().find(name); handler != ReplyHandlers().end())
            handler->second(json);
    } catch (const std::exception& e) {
        // An exception from the handler itself also lands here, not just one from parsing.
        ZentaSdk::Instance()->HideProgressBar();
        DebugSetting::LogError(Concat("[OnCloudFunctionResult] parse error!", e));
    }
}
