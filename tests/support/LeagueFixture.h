#pragma once

#include "game/persistence/service/CampKeys.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

// The native side of a game killed as it calls one server function: that call never reaches the server, and the
// camp's keys are read again as the disk holds them at that moment, as the next start reads them. Every other call
// goes on to the session's native side.
class KilledAsItCalls : public NativeBridge {
public:
    KilledAsItCalls(Platform::DesktopSdk& sdk, std::string function) : m_sdk(sdk), m_function(std::move(function)) {}

    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (!killed && method == "cloudfunction" && !arguments.empty() && arguments[0].ToString() == m_function) {
            killed = true;
            CampKeys::Reload();
            return Json();
        }
        return m_sdk.Call(method, arguments);
    }
    void Update() override { m_sdk.Update(); }

    bool killed = false;

private:
    Platform::DesktopSdk& m_sdk;
    std::string m_function;
};

// The camp of a player, "me" unless the player has a uid already, whose club the test makes up. The test ends with the
// windows closed and the player in no club.
class LeagueTest : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial\nsettle");
        league = LeagueSystem::Instance();
        if (league->UID_Myself().empty())
            league->SetUID_Myself("me");
        me = league->UID_Myself();
    }

    void TearDown() override {
        NativeBridge::Install(std::shared_ptr<NativeBridge>(&session.Sdk(), [](NativeBridge*) {}));
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
        league->LeagueID.clear();
        league->leagueData_Myself = nullptr;
        GameTest::TearDown();
    }

    // From here on the game is killed as it first calls the server function `function`.
    std::shared_ptr<KilledAsItCalls> KillAsItCalls(const std::string& function) {
        const auto bridge = std::make_shared<KilledAsItCalls>(session.Sdk(), function);
        NativeBridge::Install(bridge);
        return bridge;
    }

    Ref<LeagueSystem> league;
    std::string me;
};
