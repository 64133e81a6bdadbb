#pragma once

// Hands each cloud-function reply to the feature that has registered for that function's name.
class CloudFunctionDispatcher {
public:
    // The handler gets the reply's JSON text.
    // With `failuresToo`, a call that failed on the way reaches the handler as its refusal ("result" "error").
    static void Route(const std::string& functionName, Action<const std::string&> handler, bool failuresToo = false);
    // A feature's routes, which the dispatcher sets each time it starts listening. Features give theirs as the
    // program starts.
    static void AddRoutes(void (*routes)());
    // Sets the routes and starts listening to the SDK.
    static void OnRegistCloudFunction();
    static void OnCloudFunctionResult(const std::string& reply);
};
