#pragma once

#include "platform/DesktopSdk.h"

#include <gtest/gtest.h>

// A game on the shared test backend, which calls server functions and reads its pushed messages.
class BackendGame : public Tracked {
public:
    // Each test has files of its own, so that tests run in one process start from empty backends too.
    explicit BackendGame(const std::string& name, const std::string& backend = "shared.db")
        : sdk(Platform::DesktopSdk::Create(Application::DataFolder() / (TestName() + "_" + name),
                                           Application::DataFolder() / (TestName() + "_" + backend))) {
        NativeBridge::Received().Add(this, [this](const std::string& callback, const std::string& text) {
            m_replies.push_back({callback, text});
        });
        sdk->Call("signIn", {});
        Step();
    }

    // The reply of a server function.
    Json Call(const std::string& function, const Json& parameters) {
        m_replies.clear();
        sdk->Call("cloudfunction", {function, parameters.Dump()});
        Step();
        for (const auto& [callback, text] : m_replies)
            if (callback.starts_with("onCloudFunction") && text.starts_with(function + "|"))
                return Json::Parse(text.substr(function.size() + 1));
        ADD_FAILURE() << function << " had no reply";
        return Json();
    }
    // What the native side answered a call, each as "callback text".
    std::vector<std::string> Ask(const std::string& method, const std::vector<Json>& arguments) {
        m_replies.clear();
        sdk->Call(method, arguments);
        Step();
        std::vector<std::string> heard;
        for (const auto& [callback, text] : m_replies)
            heard.push_back(callback + ' ' + text);
        return heard;
    }
    Json Pk(const std::string& function, Json parameters = Json::Object()) {
        parameters.Set("event", "pk_20261228");
        return Call("pk-" + function, parameters);
    }
    std::string Id() { return sdk->Call("getFirebaseUserId", {}).AsString(); }
    // The player's "messages" document as the server holds it.
    Json Messages() {
        m_replies.clear();
        sdk->Call("readFirestore", {"messages"});
        Step();
        for (const auto& [callback, text] : m_replies)
            if (text.starts_with("messages|"))
                return Json::Parse(text.substr(9));
        return Json::Object();
    }
    void Step() {
        NativeBridge::Install(sdk);
        Engine::StepFrames(20);
    }

    std::shared_ptr<Platform::DesktopSdk> sdk;

private:
    static std::string TestName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    std::vector<std::pair<std::string, std::string>> m_replies;
};
