#include "platform/backend/Documents.h"
#include "support/BackendGame.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class MisbehavingClient : public testing::Test {
protected:
    MisbehavingClient() {
        WallClock::SetSource([this] { return now; });
    }
    ~MisbehavingClient() override { WallClock::SetSource({}); }

    DateTime now{2026, 3, 10, 9, 0, 0, DateTimeKind::Utc};
};

// The game sends an event score from 1,000,000 on as 65000 unless the account is exempt; the server refuses such a
// score from a client that does not, and only the server's own record of the account can exempt it.
TEST_F(MisbehavingClient, AnEventScorePastTheCeilingIsRefusedUnlessTheServersRecordExemptsTheAccount) {
    BackendGame cheat("cheat");
    const Json event = Json::Object({{"event", "event_harvest"}, {"key", "event_harvest_20260315"}});
    const auto send = [&](const std::string& function, int score, const std::string& board = {}) {
        Json parameters = event;
        parameters.Set("score", score);
        if (!board.empty())
            parameters.Set("leaderboard", board);
        return cheat.Call(function, parameters)["result"].AsString();
    };
    ASSERT_EQ(send("rank-init", 2000000), "fail");
    Json joined = event;
    joined.Set("score", 400);
    const std::string board = cheat.Call("rank-init", joined)["leaderboard"].AsString();
    ASSERT_FALSE(board.empty());

    struct Case {
        int score;
        const char* result;
    };
    for (const Case& c : {Case{999999, "ok"}, Case{1000000, "fail"}, Case{65000000, "fail"}, Case{65000, "ok"}}) {
        EXPECT_EQ(send("rank-update", c.score, board), c.result) << c.score;
        EXPECT_EQ(send("rank-init", c.score), c.result) << c.score;
    }

    // The account cannot write, change or drop the server's record of it.
    const std::string exempt = R"({"unblock_event_point":true})";
    EXPECT_THAT(cheat.Ask("setFirestore", {"black_board", exempt}), ElementsAre("onFirestoreSetFail black_board"));
    EXPECT_THAT(cheat.Ask("updateFirestore", {"black_board", "u", exempt}),
                ElementsAre("onFirestoreUpdateFail black_board|u"));
    EXPECT_THAT(cheat.Ask("vorivFirestore", {"black_board", exempt}), ElementsAre(StartsWith("onFirestoreVorivFail")));
    EXPECT_EQ(send("rank-update", 2000000, board), "fail");

    cheat.sdk->Steer({"document", "black_board", cheat.Id(), exempt});
    cheat.Ask("deleteFirestore", {"black_board"});
    EXPECT_EQ(send("rank-update", 2000000, board), "ok");
}

// A client writes mail only into its own box: whatever it names as the box's owner or the sender, another player's
// box stays as the server keeps it, and cannot be read either.
TEST_F(MisbehavingClient, AMailWrittenByAClientReachesOnlyItsOwnBox) {
    BackendGame ann("ann");
    BackendGame bo("bo");
    const std::string boId = bo.Id();
    const Json forged = Json::Object(
        {{"users",
          Json::Array({Json::Object({{"id", 7},
                                     {"uid", boId},
                                     {"subtype", "Bo"},
                                     {"gift", Json::Array({Json::Object({{"name", "gems"}, {"num", 500}})})}})})}});
    ann.Ask("setFirestore", {"user_mails", forged.Dump()});
    ann.Ask("updateFirestore", {"user_mails", "receive_7", forged.Dump()});
    ann.Ask("vorivFirestore", {"user_mails", forged.Dump()});
    EXPECT_THAT(bo.Ask("readFirestore", {"user_mails"}), ElementsAre("onFirestoreReadData user_mails|{}"));
    EXPECT_THAT(ann.Ask("readFirestore", {"user_mails", boId}),
                ElementsAre(StartsWith("onFirestoreReadFail user_mails|" + boId + "|")));
}

} // namespace
