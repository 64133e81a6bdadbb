#include "game/economy/currency/Currencies.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "support/LeagueFixture.h"

namespace {

// A gift in the club's chat: the server records the player's claim as it answers, and the game pays the gift.
class LeagueChatGift : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        league->LeagueID = "club_7";
    }

    // The server's answer to a claim of the gift `id`, with the gift as it then stands.
    static Json Answer(const char* result, const std::string& id) {
        const Json gift = Json::Object({{"_id", id},
                                        {"timestamp", "1800000000"},
                                        {"uid", "npc_1"},
                                        {"name", "Mira"},
                                        {"type", "reward"},
                                        {"claim_max_count", 10},
                                        {"reward", "gems,5"}});
        return Json::Object({{"result", result}, {"data", gift}, {"message", ""}});
    }
};

// Killed after the server's answer and its save, a start finds the gift with the end of its claim; a claim that the
// saves hold as asked and that the server settled before a kill is paid by the answer that it was claimed, once; one
// that they never asked for is not.
TEST_F(LeagueChatGift, AClaimIsPaidOnceAndOnlyToSavesThatAskedForIt) {
    const struct {
        const char* name;
        bool asked;
        const char* answer;
        int paid;
    } cases[] = {
        {"an answered claim", true, "ok", 5},
        {"a claim whose answer a kill lost", true, "claimed", 5},
        {"a claim of another copy of the game or an older save", false, "claimed", 0},
        {"a gift whose claims ran out", true, "limit", 0},
    };
    int number = 0;
    for (const auto& [name, asked, answer, paid] : cases) {
        SCOPED_TRACE(name);
        const std::string id = ToText(++number);
        // What the saves hold as the answer comes.
        CampKeys::SetString("league_unanswered_claims", asked ? Concat("[\"", id, "\"]") : "[]");
        SaveSet::SaveNow();
        const int gems = Currencies::Premium();
        const int64_t saves = SaveSet::Stamp();

        league->ParseCloudFunc_ClaimReward(Answer(answer, id));
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        // A grant, or a refusal that ends the ask, is saved with the save at the end of the answer's frame, written
        // behind play: the answer itself writes none.
        EXPECT_EQ(SaveSet::Stamp(), saves) << "the answer saved the set before its frame ended";
        Play("wait 1");
        // Killed now, the next start reads the saves as they stand.
        CampKeys::Reload();
        EXPECT_EQ(SaveSet::WasGranted("club_gift_" + id), paid > 0);
        if (paid > 0) {
            EXPECT_GT(SaveSet::Stamp(), saves);
            EXPECT_FALSE(league->HasUnansweredClaim(id));
        }
        // Asked again, the server tells that it was claimed: nothing more is paid.
        league->ParseCloudFunc_ClaimReward(Answer("claimed", id));
        EXPECT_EQ(Currencies::Premium(), gems + paid);
        Play("wait 0.2");
        EXPECT_FALSE(league->HasUnansweredClaim(id));
    }
}

// The ask is on disk before the claim goes out, so that a kill as it goes out leaves saves that the server's
// settling pays, once.
TEST_F(LeagueChatGift, AClaimIsSavedAsAskedBeforeItGoesOut) {
    CampKeys::SetString("league_unanswered_claims", "[]");
    ASSERT_TRUE(SaveSet::SaveNow());
    const auto killed = KillAsItCalls(LeagueSystem::CloudFuncKey_ClaimReward);
    league->CloudFunction_ClaimChatReward("9", {}, {});
    Play("wait 1");
    ASSERT_TRUE(killed->killed);
    EXPECT_TRUE(league->HasUnansweredClaim("9"));
    const int gems = Currencies::Premium();
    league->ParseCloudFunc_ClaimReward(Answer("claimed", "9"));
    league->ParseCloudFunc_ClaimReward(Answer("claimed", "9"));
    EXPECT_EQ(Currencies::Premium(), gems + 5);
}

// A start asks again, oldest first and one at a time, every claim that its saves hold as asked: a claim that the server
// settled before pays, one that it cannot settle (the gift is not in the player's club) ends unpaid, and one whose call
// fails on its way stays asked, for the server to settle later.
TEST_F(LeagueChatGift, AStartAsksAgainEachClaimThatItsSavesHoldAsAsked) {
    CampKeys::SetString("league_unanswered_claims", R"(["1", "2", "3"])");
    const int gems = Currencies::Premium();
    league->AskAgainForUnansweredClaim();
    league->ParseCloudFunc_ClaimReward(Answer("claimed", "1"));
    league->ParseCloudFunc_ClaimReward(Json::Object({{"result", "fail"}, {"message", "not_found"}}));
    league->ParseCloudFunc_ClaimReward(Json::Object({{"result", "error"}, {"data", Json::Object()}}));
    EXPECT_EQ(Currencies::Premium(), gems + 5);
    EXPECT_TRUE(SaveSet::WasGranted("club_gift_1"));
    EXPECT_FALSE(league->HasUnansweredClaim("1"));
    EXPECT_FALSE(league->HasUnansweredClaim("2"));
    EXPECT_FALSE(SaveSet::WasGranted("club_gift_2"));
    EXPECT_TRUE(league->HasUnansweredClaim("3"));
}

} // namespace
