#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "support/ClaimCases.h"
#include "support/DiskAtCall.h"
#include "support/GameFixture.h"

namespace {

// The rewards of the versus leaderboard's place once its window has ended: the server settles the claim as it
// answers, and the game pays the place's rewards.
class VersusBoardClaim : public GameTest {
protected:
    VersusBoardClaim() {
        Play("skip-tutorial\n settle");
        event.activityDateTime.eventKey = "pk_20261228";
        event.leaderBoardID = "board_1";
        event.ParseRemoteConfig_LeaderBoardReward(R"([["gems,100"]])");
    }
    ~VersusBoardClaim() override {
        UIManager::Instance()->CloseAllUI(false, false);
        event.activityDateTime = {};
        event.leaderBoardID.clear();
        event.hasClaimedLeaderBoardRewared = false;
    }

    static Json Answer(int settled) { return Json::Object({{"result", "ok"}, {"claimed", settled}, {"rank", 0}}); }

    MatchedEventSystem& event = *ActivitySystem_Competition::Instance();
};

// Killed after the answer, a start finds the rewards with the end of their ask; an ask that the saves hold and whose
// answer a kill lost is asked again and paid by the answer that the claim was settled, once; a claim that they never
// asked for is not paid.
TEST_F(VersusBoardClaim, ThePlacesRewardsArePaidOnceAndOnlyToSavesThatAskedForThem) {
    for (const auto& [name, asked, settled, paid] : ClaimCases(100)) {
        SCOPED_TRACE(name);
        CampKeys::DeleteKey("granted:" + event.BoardGrant());
        // What the saves hold as the answer comes.
        CampKeys::SetBool(event.BoardAskKey(), asked);
        SaveSet::SaveNow();
        // The event's record from the server tells whether the claim is to be sent.
        event.hasClaimedLeaderBoardRewared = false;
        EXPECT_EQ(event.IsBoardOwed(), asked);
        const int gems = Currencies::Premium();

        event.ParseClaimedLeaderBoardReward(Answer(settled));
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        EXPECT_TRUE(event.hasClaimedLeaderBoardRewared);
        // Killed once the answer's frame has ended, whose save holds the grant, the next start reads the saves as they
        // stand.
        Play("wait 0.1");
        CampKeys::Reload();
        EXPECT_EQ(SaveSet::WasGranted(event.BoardGrant()), paid > 0);
        EXPECT_FALSE(event.IsBoardOwed());
        // Asked again, the server tells that it was settled: nothing more is paid.
        event.ParseClaimedLeaderBoardReward(Answer(1));
        Play("wait 1");
        EXPECT_EQ(Currencies::Premium(), gems + paid);
    }
}

// The reward of a tier's place: the server records the claim as it answers, the game pays the reward and what it costs.
// A claim that the saves hold as asked is paid once, at the answer or, after a kill, when the server's answer or its
// record of the event names it settled; one that never reached the server is given up, and one that the saves never
// asked for is not paid.
TEST_F(VersusBoardClaim, ATiersRewardIsPaidOnceAndOnlyToSavesThatAskedForIt) {
    const Json settledBefore = Json::Object({{"result", "fail"}, {"message", "already claimed"}});
    const auto record = [](const std::string& claimed) {
        Json claims = Json::Object();
        if (!claimed.empty())
            claims.Set(claimed, 1);
        return Json::Object({{"claimed_rewards", claims}});
    };
    const struct {
        const char* name;
        bool asked;
        std::function<void(const std::string& claim)> answer;
        int paid;
    } cases[] = {
        {"an answered claim", true,
         [&](const std::string&) { event.ParseClaimRewards(Json::Object({{"result", "ok"}})); }, 10},
        {"a claim whose answer a kill lost, asked again", true,
         [&](const std::string&) { event.ParseClaimRewards(settledBefore); }, 10},
        {"a claim whose answer a kill lost, in the event's record", true,
         [&](const std::string& claim) { event.ParseMyData(record(claim)); }, 10},
        {"a claim that never reached the server", true, [&](const std::string&) { event.ParseMyData(record("")); }, 0},
        {"a claim of another copy of the game or an older save", false,
         [&](const std::string&) { event.ParseClaimRewards(settledBefore); }, 0},
    };
    int place = 0;
    for (const auto& [name, asked, answer, paid] : cases) {
        SCOPED_TRACE(name);
        const std::string claim = Concat("r1_r", ++place);
        // What the saves hold as the answer comes.
        if (asked)
            event.KeepTierAsk(1, place, {"gems", 10}, 0);
        const int gems = Currencies::Premium();

        answer(claim);
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        // Killed now, the next start reads the saves as they stand.
        CampKeys::Reload();
        EXPECT_TRUE(event.TierAsk().IsNull());
        // Asked again, the server tells that it was settled: nothing more is paid.
        event.ParseClaimRewards(settledBefore);
        event.ParseMyData(record(claim));
        Play("wait 1");
        EXPECT_EQ(Currencies::Premium(), gems + paid);
    }
}

// A tier's place bought for gems: the gems go with the ask, so that gems spent elsewhere while the claim is out cannot
// buy it for less, and they count as spent only once the server settled the claim; a claim that it refused or never
// heard gives them back whole.
TEST_F(VersusBoardClaim, ATiersPlaceBoughtForGemsIsChargedWithItsAsk) {
    constexpr int kCost = 50;
    int spent = 0;
    Tracked counting;
    Currencies::OnSpent.Add(&counting, [&](GameActionTypeID action, int amount) {
        spent += action == GameActionTypeID::CurrencySpend ? amount : 0;
    });
    const struct {
        const char* name;
        Json answer;
        bool settled;
    } cases[] = {
        {"settled", Json::Object({{"result", "ok"}}), true},
        {"refused", Json::Object({{"result", "fail"}}), false},
        {"never heard", Json::Object({{"claimed_rewards", Json::Object()}}), false},
    };
    int place = 0;
    for (const auto& [name, answer, settled] : cases) {
        SCOPED_TRACE(name);
        spent = 0;
        CurrencyCheats::Set(CurrencyID::Premium, 500);
        ASSERT_TRUE(event.KeepTierAsk(1, ++place, {"gems", 10}, kCost));
        EXPECT_EQ(Currencies::Premium(), 500 - kCost);
        EXPECT_EQ(spent, 0);
        // Spent elsewhere while the claim is out.
        CurrencyCheats::Set(CurrencyID::Premium, 20);
        if (answer.Has("claimed_rewards"))
            event.ParseMyData(answer);
        else
            event.ParseClaimRewards(answer);
        EXPECT_EQ(Currencies::Premium(), settled ? 20 + 10 : 20 + kCost);
        EXPECT_EQ(spent, settled ? kCost : 0);
        EXPECT_TRUE(event.TierAsk().IsNull());
    }
}

// The ask of the leaderboard's place and that of a tier's place are on disk before their claims go out, from a save
// written behind play after the frame of the ask, even when the event's record, which the server gave before it heard
// the claim, is read in between: a kill before the answer leaves saves that the answer that the claim was settled pays.
TEST_F(VersusBoardClaim, AClaimIsSavedAsAskedBeforeItGoesOut) {
    const std::string tierKey = std::string(event.Family().storePrefix) + "TierAsked";
    const struct {
        const char* name;
        std::function<void()> claim;
        const char* function;
        // Whether the row of the small values holds the ask.
        std::function<bool(const std::string& row)> asked;
    } cases[] = {
        {"the leaderboard's place", [&] { event.CloudFunction_ClaimReward(); }, "pk-claim_rank_rewards",
         [&](const std::string& row) { return SmallValueIn(row, event.BoardAskKey()) == "1"; }},
        {"a tier's place", [&] { event.CloudFunction_ClaimMatchRankReward(1, 0, {"gems", 5}, 0, {}, {}); },
         "pk-claim_rewards",
         [&](const std::string& row) {
             const std::optional<Json> ask = Json::TryParse(SmallValueIn(row, tierKey).value_or(""));
             return ask && ask->IsObject() && (*ask)["claim"].ToString() == "r1_r0";
         }},
    };
    for (const auto& [name, claim, function, asked] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SaveSet::SaveNow());
        ASSERT_FALSE(asked(RowOnDiskNow(CampKeys::FILE)));
        const auto disk = DiskAtCall::Install(session.Sdk(), function, CampKeys::FILE);
        claim();
        event.ParseMyData(Json::Object({{"claimed_rewards", Json::Object()}}));
        EXPECT_THAT(disk->rows, testing::IsEmpty()) << "the claim went out within the frame of its ask";
        Play("wait 1");
        ASSERT_EQ(disk->rows.size(), 1u);
        EXPECT_TRUE(asked(disk->rows[0]));
    }
}

} // namespace
