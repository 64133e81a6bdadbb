#include "game/economy/currency/Currencies.h"
#include "game/events/maps/LeagueEventConfig.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "support/LeagueFixture.h"

namespace {

// The club tiers of an ended league event: the server records the collection as it answers, and the game pays the
// tiers that the club's total reached.
class LeagueEventCollect : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        league->LeagueID = "club_7";
        auto config = MakeShared<LeagueEventConfig>();
        config->league_point = {100};
        config->league_rewards = {GiftReward{"gems", 5}};
        league->leagueEventConfig = config;
        Play("sdk offline");
    }
    void TearDown() override {
        league->leagueEventConfig = nullptr;
        league->lastEventData = nullptr;
        LeagueTest::TearDown();
    }

    // The player's record of the event, as the collect's answer and a start's reading of the last event give it.
    Json User(bool collected) const {
        const Json members = Json::Object({{me, Json::Object({{"point", 80}, {"wish_well", 0}})},
                                           {"npc_1", Json::Object({{"point", 40}, {"wish_well", 0}})}});
        return Json::Object(
            {{"is_collect", collected ? "true" : "false"},
             {"league_event_id", "ev_1"},
             {"league_id", "club_7"},
             {"collect_event",
              Json::Object({{"league_id", "club_7"}, {"league_event_id", "ev_1"}, {"members", members}})}});
    }
    void Answer() {
        league->ParseCloudFunction_EventCollect(
            Json::Object({{"result", "ok"}, {"data", Json::Object({{"user", User(true)}})}}));
        Play("wait 1");
    }
    void Start(bool collected) {
        league->ParseCloudFunction_EventInit(Json::Object(
            {{"result", "ok"}, {"data", Json::Object({{"last", Json::Object({{"user", User(collected)}})}})}}));
        Play("wait 1");
    }
    static bool Paid() { return SaveSet::WasGranted("club_event_ev_1"); }
};

} // namespace

// The answer pays the tiers once; a start that hears the event collected pays nothing more.
TEST_F(LeagueEventCollect, TheAnswerPaysTheTiersOnce) {
    const int gems = Currencies::Premium();
    league->CloudFunction_EventCollect("ev_1", {}, {});
    Answer();
    EXPECT_EQ(Currencies::Premium(), gems + 5);
    Answer();
    CampKeys::Reload();
    Start(true);
    EXPECT_EQ(Currencies::Premium(), gems + 5);
}

// A start after a kill as the collection went out, whose saves hold the ask, finds the event collected and pays its
// tiers once; saves that never asked, such as another copy's, are paid nothing, and an ask the server never heard is
// ended.
TEST_F(LeagueEventCollect, AStartPaysACollectionWhoseAnswerWasLostOnlyToSavesThatAskedForIt) {
    const int gems = Currencies::Premium();
    const auto killed = KillAsItCalls(LeagueSystem::CloudFunKey_event_collect);
    league->CloudFunction_EventCollect("ev_1", {}, {});
    Play("wait 1");
    ASSERT_TRUE(killed->killed);
    Start(true);
    EXPECT_EQ(Currencies::Premium(), gems + 5);
    EXPECT_TRUE(Paid());
    Start(true);
    EXPECT_EQ(Currencies::Premium(), gems + 5);

    CampKeys::DeleteKey("granted:club_event_ev_1");
    Start(true);
    EXPECT_EQ(Currencies::Premium(), gems + 5);
    EXPECT_FALSE(Paid());

    const auto lost = KillAsItCalls(LeagueSystem::CloudFunKey_event_collect);
    league->CloudFunction_EventCollect("ev_1", {}, {});
    Play("wait 1");
    ASSERT_TRUE(lost->killed);
    EXPECT_EQ(CampKeys::GetString("league_event_asked"), "ev_1");
    // The run that asked keeps the ask until its call ends, as a lost call ends in a failure; a reading after that
    // ends it.
    Start(false);
    EXPECT_EQ(CampKeys::GetString("league_event_asked"), "ev_1");
    league->ParseCloudFunction_EventCollect(Json::Object({{"result", "error"}, {"data", Json::Object()}}));
    Start(false);
    EXPECT_EQ(CampKeys::GetString("league_event_asked"), "");
}

// A reading of the last event that the server gave before it heard the ask, come while the collection waits for its
// save, leaves the ask standing: a kill as the collection goes out leaves saves that the next start pays, once.
TEST_F(LeagueEventCollect, AReadingFromBeforeTheAskLeavesTheAskToPayAfterAKill) {
    const int gems = Currencies::Premium();
    const auto killed = KillAsItCalls(LeagueSystem::CloudFunKey_event_collect);
    league->CloudFunction_EventCollect("ev_1", {}, {});
    Start(false);
    ASSERT_TRUE(killed->killed);
    EXPECT_EQ(CampKeys::GetString("league_event_asked"), "ev_1");
    Start(true);
    EXPECT_EQ(Currencies::Premium(), gems + 5);
    EXPECT_TRUE(Paid());
}
