#include "game/backend/ServerAsks.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

// A versus match skipped for gems, in a run whose match the stand-in server does not know: the server refuses the
// skip, unless the test answers the ask first as the server answers a skip that it made.
class VersusSkipAsk : public GameTest {
protected:
    VersusSkipAsk() {
        Play("skip-tutorial\n settle");
        event.activityDateTime.eventKey = "pk_20261228";
        event.currentMatchID = "match_1";
        CurrencyCheats::Set(CurrencyID::Premium, 500);
        Currencies::OnSpent.Add(&counting, [this](GameActionTypeID action, int amount) {
            spent += action == GameActionTypeID::CurrencySpend ? amount : 0;
        });
    }
    ~VersusSkipAsk() override {
        UIManager::Instance()->CloseAllUI(false, false);
        event.activityDateTime = {};
        event.currentMatchID.clear();
    }

    static std::vector<ServerAsks::Ask> OpenSkips() { return ServerAsks::Open(PlayState::CLOUDFUNCTION_PK_SKIPMATCH); }

    MatchedEventSystem& event = *ActivitySystem_Competition::Instance();
    // The gems that the goals, passes and events that count spending heard of.
    int spent = 0;
    Tracked counting;
};

} // namespace

// The skip's gems go with its ask and count as spent only once the server has made the skip: a skip that it refuses,
// at once or when the next start settles an ask that it never heard, gives the gems back and was never spent.
TEST_F(VersusSkipAsk, TheGemsCountAsSpentOnlyForASkipTheServerMade) {
    constexpr int kCost = 50;
    const struct {
        const char* name;
        std::vector<std::string> steer;
        bool answered;
    } cases[] = {
        {"made", {}, true},
        {"refused", {}, false},
        {"never heard, nor its settling", {"fail pk-skip_match", "fail pk-skip_match"}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        spent = 0;
        const int gems = Currencies::Premium();
        for (const std::string& words : each.steer)
            Play("sdk " + words);
        event.CloudFunction_SkipMatch(kCost, {});
        EXPECT_EQ(Currencies::Premium(), gems - kCost);
        EXPECT_EQ(spent, 0);
        if (each.answered) {
            ASSERT_EQ(OpenSkips().size(), 1u);
            event.ParseSkipMatch(Json::Object(
                {{"result", "ok"}, {"data", Json::Object()}, {ServerAsks::kIdMember, OpenSkips().front().id}}));
        }
        Play("wait 2");
        // As the next start does once it is signed in.
        ServerAsks::AskAgain();
        Play("wait 2");
        EXPECT_THAT(OpenSkips(), testing::IsEmpty());
        EXPECT_EQ(Currencies::Premium(), gems - (each.answered ? kCost : 0));
        EXPECT_EQ(spent, each.answered ? kCost : 0);
    }
}

// An ask to settle the skip that fails on its way is asked again a while later in the same run, not left for the next
// start: the skip never heard gives its gems back.
TEST_F(VersusSkipAsk, ASettlingThatFailsOnItsWayIsAskedAgain) {
    const int gems = Currencies::Premium();
    Play("sdk fail pk-skip_match\n sdk fail pk-skip_match");
    event.CloudFunction_SkipMatch(50, {});
    Play("wait 2");
    EXPECT_EQ(OpenSkips().size(), 1u) << "the skip and its settling both failed";
    Play(Concat("wait ", ServerAsks::kAgainAfter + 1));
    EXPECT_THAT(OpenSkips(), testing::IsEmpty());
    EXPECT_EQ(Currencies::Premium(), gems);
    EXPECT_EQ(spent, 0);
}

// A start's settling that the server refuses as from a player not signed in there, while the game believes itself
// signed in (as while it changes accounts), brings no id: the server never heard it, and it is asked again a while
// later rather than left waiting for good for an answer that never comes. The skip never heard gives its gems back.
TEST_F(VersusSkipAsk, ASettlingRefusedAsNotSignedInIsAskedAgain) {
    const int gems = Currencies::Premium();
    Play("sdk fail pk-skip_match\n sdk lose pk-skip_match");
    event.CloudFunction_SkipMatch(50, {});
    Play("wait 2");
    ASSERT_EQ(OpenSkips().size(), 1u) << "the skip failed and its settling's answer was lost";
    ZentaSdk::Instance()->SignOutFirestore();
    ServerAsks::AskAgain();
    Play("wait 2");
    EXPECT_EQ(OpenSkips().size(), 1u);
    ZentaSdk::Instance()->SignIn();
    Play(Concat("wait ", static_cast<int>(ServerAsks::kAgainAfter) + 2));
    EXPECT_THAT(OpenSkips(), testing::IsEmpty());
    EXPECT_EQ(Currencies::Premium(), gems);
    EXPECT_EQ(spent, 0);
}
