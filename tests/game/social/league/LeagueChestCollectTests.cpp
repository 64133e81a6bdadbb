#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "support/LeagueFixture.h"

namespace {

// Last week's chest of the club: the server records its collection as it answers, and the game pays the chest.
class LeagueChestCollect : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        league->LeagueID = "club_7";
        league->leagueChestRewardData.ParseConfig();
        Play("sdk offline");
    }

    // What a start hears of last week: the player's points and the club's reach a chest, collected or not.
    void StartTheWeek(bool collected) {
        const Json week =
            Json::Object({{"chest_collected", collected ? "true" : "false"},
                          {"weekly_chest", Json::Object({{"league_id", "club_7"},
                                                         {"week_id", "261221"},
                                                         {"members", Json::Object({{me, 120}, {"npc_1", 330}})}})}});
        league->ParseCloudFunc_WeeklyChestInit(
            Json::Object({{"result", "ok"},
                          {"data", Json::Object({{"chest_lv", Json::Array({100, 300, 500})}, {"last_week", week}})}}));
    }

    // The orbs in the camp once every rewards panel has been closed and has dropped what it showed.
    int Orbs() {
        for (int open = 0; open < 5 && Text::Contains(DescribeGame(session)["panels"].Dump(), "UIPanel_RewardsPanel");
             ++open)
            Play("press UIPanel_RewardsPanel/BgMaskContainer/BgMask\n wait 2");
        Play("wait 2");
        return DescribeGame(session)["counts"]["Loot_Orb_1_Root"].AsInt(0);
    }
    static bool Paid() { return SaveSet::WasGranted("club_chest_261221"); }
};

} // namespace

// The answer pays the chest once, whether or not the club's panel is still open to hear it.
TEST_F(LeagueChestCollect, TheAnswerPaysTheChestOnce) {
    StartTheWeek(false);
    const int orbs = Orbs();
    league->CollectLastWeeklyChestAsync({}, {});
    league->ParseCloudFunc_WeeklyChestCollect(
        Json::Object({{"result", "ok"}, {"data", Json::Object({{"chest_collected", true}})}}));
    EXPECT_EQ(Orbs(), orbs + 1);
    EXPECT_TRUE(Paid());
    // Killed now, the next start hears that the week was collected: nothing more is paid.
    CampKeys::Reload();
    StartTheWeek(true);
    EXPECT_EQ(Orbs(), orbs + 1);
}

// A start after a kill as the collection went out, whose saves hold the ask, finds the week collected and pays the
// chest once; saves that never asked for it, such as another copy's, are paid nothing.
TEST_F(LeagueChestCollect, AStartPaysACollectionWhoseAnswerWasLostOnlyToSavesThatAskedForIt) {
    StartTheWeek(false);
    const int orbs = Orbs();
    const auto killed = KillAsItCalls(LeagueSystem::CloudFunKey_weekly_chest_collect);
    league->CollectLastWeeklyChestAsync({}, {});
    Play("wait 1");
    ASSERT_TRUE(killed->killed);
    StartTheWeek(true);
    EXPECT_EQ(Orbs(), orbs + 1);
    EXPECT_TRUE(Paid());
    StartTheWeek(true);
    EXPECT_EQ(Orbs(), orbs + 1);

    CampKeys::DeleteKey("granted:club_chest_261221");
    StartTheWeek(true);
    EXPECT_EQ(Orbs(), orbs + 1);
    EXPECT_FALSE(Paid());
}

// A state of the week that the server gave before it heard the ask, come while the collection is under way, leaves the
// ask standing: the collection's answer pays the chest.
TEST_F(LeagueChestCollect, AnAnswerFromBeforeTheAskLeavesTheCollectionUnderWayToPay) {
    StartTheWeek(false);
    const int orbs = Orbs();
    league->CollectLastWeeklyChestAsync({}, {});
    StartTheWeek(false);
    league->ParseCloudFunc_WeeklyChestCollect(
        Json::Object({{"result", "ok"}, {"data", Json::Object({{"chest_collected", true}})}}));
    EXPECT_EQ(Orbs(), orbs + 1);
    EXPECT_TRUE(Paid());
}

// A week that the server never recorded as collected stays to be collected.
TEST_F(LeagueChestCollect, AnAskTheServerNeverHeardLeavesTheChestToCollect) {
    StartTheWeek(false);
    league->CollectLastWeeklyChestAsync({}, {});
    CampKeys::Reload();
    StartTheWeek(false);
    EXPECT_FALSE(Paid());
    const int orbs = Orbs();
    league->CollectLastWeeklyChestAsync({}, {});
    league->ParseCloudFunc_WeeklyChestCollect(
        Json::Object({{"result", "ok"}, {"data", Json::Object({{"chest_collected", true}})}}));
    EXPECT_EQ(Orbs(), orbs + 1);
}

namespace {

class LeagueTotals : public LeagueTest {};

} // namespace

// The player's points toward the club's weekly chest and toward its league event are totals that the saves hold: each
// goes out only once a save of the set that holds it is on disk, so that the club never counts what a kill took back
// from the camp.
TEST_F(LeagueTotals, GoOutOnlyOnceTheSaveThatHoldsThemIsOnDisk) {
    const struct {
        const char* function;
        std::function<void()> send;
    } cases[] = {
        {LeagueSystem::CloudFunKey_weekly_chest_update,
         [&] { league->CloudFunction_WeeklyChestUpdate("club_7", "261221", 40); }},
        {LeagueSystem::CloudFunKey_event_update,
         [&] { league->CloudFunction_EventUpdatePoint("club_7", "1767225600", 40, 3, {}, {}); }},
    };
    for (const auto& [function, send] : cases) {
        SCOPED_TRACE(function);
        ASSERT_TRUE(SaveSet::SaveNow());
        const int64_t saved = SaveSet::Stamp();
        std::optional<int64_t> savesWhenHeard;
        Tracked listener;
        NativeBridge::Received().Add(&listener, [&](const std::string&, const std::string& text) {
            if (text.starts_with(std::string(function) + '|') && !savesWhenHeard)
                savesWhenHeard = SaveSet::Stamp();
        });
        send();
        Play("wait 0.5");
        ASSERT_TRUE(savesWhenHeard.has_value());
        EXPECT_GT(*savesWhenHeard, saved);
    }
}
