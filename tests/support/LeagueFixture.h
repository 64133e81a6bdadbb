#pragma once

#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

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
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
        league->LeagueID.clear();
        league->leagueData_Myself = nullptr;
        GameTest::TearDown();
    }

    Ref<LeagueSystem> league;
    std::string me;
};
