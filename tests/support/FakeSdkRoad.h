#pragma once

#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"

// A native side that records what the game asks and answers only what a test posts: the cloud-function road, the
// documents and the configuration values, without a server behind them.
class FakeSdkRoad : public NativeBridge {
public:
    struct Sent {
        std::string method;
        std::vector<Json> arguments;
    };

    static std::shared_ptr<FakeSdkRoad> Start() {
        const auto road = std::make_shared<FakeSdkRoad>();
        Install(road);
        ZentaSdk::Instance()->Init();
        FirebaseSystem::Instance()->InitSystem();
        road->calls.clear();
        return road;
    }

    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        calls.push_back({method, arguments});
        if (method == "getConfig" && arguments.size() == 1)
            if (const auto value = config.find(arguments[0].AsInt()); value != config.end())
                return value->second;
        // The key/value store, for one collection.
        if (method.starts_with("mmSet") && arguments.size() == 2)
            store[arguments[0].AsString()] = arguments[1];
        if (method.starts_with("mmGet") && arguments.size() == 2) {
            const auto stored = store.find(arguments[0].AsString());
            return stored != store.end() ? stored->second : arguments[1];
        }
        if (method == "mmContainsKey")
            return store.contains(arguments.at(0).AsString());
        if (method == "mmRemoveKey")
            store.erase(arguments.at(0).AsString());
        return {};
    }

    // The calls of one method, oldest first.
    std::vector<Sent> CallsOf(const std::string& method) const {
        std::vector<Sent> found;
        for (const Sent& sent : calls)
            if (sent.method == method)
                found.push_back(sent);
        return found;
    }
    // The parameters of the latest call of a cloud function, or null when it was not called.
    Json FunctionParameters(const std::string& function) const {
        Json parameters;
        for (const Sent& sent : calls)
            if (sent.method == "cloudfunction" && sent.arguments.at(0).AsString() == function)
                parameters = sent.arguments.size() > 1 ? Json::Parse(sent.arguments[1].AsString()) : Json::Object();
        return parameters;
    }
    int FunctionCalls() const { return static_cast<int>(CallsOf("cloudfunction").size()); }

    // Answers the oldest waiting call of the function and delivers the answer.
    static void Reply(const std::string& function, const std::string& json) {
        Deliver("onCloudFunctionResult", function + '|' + json);
    }
    static void FailFunction(const std::string& function, const std::string& text) {
        Deliver("onCloudFunctionFailed", function + '|' + text);
    }
    static void Read(const std::string& collection, const std::string& json) {
        Deliver("onFirestoreReadData", collection + '|' + json);
    }
    static void Read(const std::string& collection, const std::string& document, const std::string& json) {
        Deliver("onFirestoreReadData", collection + '|' + document + '|' + json);
    }
    static void FailRead(const std::string& collection) {
        Deliver("onFirestoreReadFail", collection + R"(|{"error":"offline"})");
    }
    static void Updated(const std::string& collection, const std::string& updateId, bool succeeded) {
        Deliver(succeeded ? "onFirestoreUpdateSuccess" : "onFirestoreUpdateFail", collection + '|' + updateId);
    }
    static void Written(const std::string& collection, bool succeeded) {
        Deliver(succeeded ? "onFirestoreSetSuccess" : "onFirestoreSetFail", collection);
    }
    static void Deliver(const std::string& callback, const std::string& text) {
        Post(callback, text);
        Engine::Step();
    }

    std::vector<Sent> calls;
    std::map<int, std::string> config;
    std::map<std::string, Json> store;
};
