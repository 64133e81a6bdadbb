#pragma once

// Hands each cloud-function reply to the feature that has registered for that function's name.
class CloudFunctionDispatcher {
public:
    // The handler gets the reply's JSON text.
    static void Route(const std::string& functionName, Action<const std::string&> handler);
    // Starts listening to the SDK.
    static void OnRegistCloudFunction();
    static void OnCloudFunctionResult(const std::string& reply);
};
