#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/social/LeaderboardSamples.h"
#include "game/sdk/social/LeaderboardSystem.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::Leaderboard;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Claim = LeaderboardSystem::ClaimResult;
using Board = LeaderboardData<LeaderboardMemberDataBase>;
using Player = LeaderboardPlayerDataBase;

// The cloud-function road without a server: what the module sends is recorded, and a test answers it.
class FunctionRoad : public NativeBridge {
public:
    // The bridge goes in before the SDK and Firebase start, so that native calls they make land
    // here. Clearing afterwards keeps any start-up requests out of what a test compares.
    static std::shared_ptr<FunctionRoad> Start() {
        const auto road = std::make_shared<FunctionRoad>();
        Install(road);
        ZentaSdk::Instance()->Init();
        FirebaseSystem::Instance()->InitSystem();
        road->sent.clear();
        return road;
    }
    // Records a cloud call as the function name, a space and the JSON payload, and ignores other
    // methods. The empty return value answers nothing: a reply comes only when the test calls
    // Answer.
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (method == "cloudfunction")
            sent.push_back(arguments[0].AsString() + ' ' + arguments[1].AsString());
        return {};
    }
    // Posts the text "function|reply" on the success or the failure callback, then steps the
    // engine once so that the module has handled it on return. Tests therefore check results
    // directly after this call.
    void Answer(const std::string& function, const std::string& reply, bool succeeded = true) {
        Post(succeeded ? "onCloudFunctionResult" : "onCloudFunctionFailed", function + '|' + reply);
        Engine::Step();
    }

    // Holds the requests in the order they were made. Answering does not empty it, so a test
    // clears it where a new comparison begins.
    std::vector<std::string> sent;
};

// The score is written as a number but the refresh as text: MemberJson("amy", 80, 100) gives
// "score":80 and "refresh":"100".
Json MemberJson(const std::string& uid, int score, int64_t refresh, const std::string& name = "N") {
    return Json::Object({{"uid", uid}, {"name", name}, {"score", score}, {"refresh", std::to_string(refresh)}});
}

// The event and board ids are fixed, so checks for "w1" and "g1" further down read back what is
// written here. Only the members vary, and they must be an object, keyed per member.
Json BoardJson(const Json& members) {
    return Json::Object(
        {{"event_type", "weekend"}, {"event_id", "w1"}, {"leaderboard_id", "g1"}, {"members", members}});
}

// Joins rank and id so that one comparison covers both the order of the list and the numbers
// stored in it, as in "1:amy", "2:dora". A member without an id shows as "-". The board must have
// been filled, because the ordered list is dereferenced unchecked.
std::vector<std::string> RankedIds(const Board& board) {
    std::vector<std::string> ids;
    for (const auto& member : *board.Members_InOrder)
        ids.push_back(Format("{0}:{1}", member->Rank, member->FirebaseID.value_or("-")));
    return ids;
}

} // namespace

// Compares the whole request text, so key order and default values count as well as names. The
// rows with an empty expectation are requests the system holds back: a negative score, a null
// record and an empty event id. A score of 0 is still sent.
TEST(LeaderboardSystem, EachCallSendsItsRecordToItsFunctionWithTheEventIdAsTheRequestId) {
    const auto road = FunctionRoad::Start();
    // The init and region rows expect "region":"Canada", which follows from this locale, so it has
    // to be set before the rows run.
    Application::SetSystemLocale("fr_CA");
    const Ref<LeaderboardSystem> system = LeaderboardSystem::Instance();
    // Takes any arguments, so the same lambda can serve as the completion and as the failure
    // handler of calls with different signatures.
    const auto none = [](auto&&...) {};
    const struct {
        std::function<void()> call;
        std::string sent; // empty: nothing goes out
    } cases[] = {
        {[&] {
             // With no avatar the init record leaves the key out altogether, while the refresh
             // record in the next row writes "avatar":null.
             system->InitLeaderboardAsync<CloudFuncParams_Init, Player, LeaderboardMemberDataBase>(
                 MakeShared<CloudFuncParams_Init>("weekend", "w1", 5, "Ann", std::nullopt), none, none);
         },
         R"(leaderboard-init {"event_type":"weekend","event_id":"w1","score":5,"name":"Ann","region":"Canada",)"
         R"("members_count":0,"user_layer":0,"func_unique_id":"w1"})"},
        {[&] {
             system->RefreshPlayerProfileAsync<CloudFuncParams_Refresh, Player>(
                 MakeShared<CloudFuncParams_Refresh>("weekend", "w1", "Ann", std::nullopt), none, none);
         },
         R"(leaderboard-refresh {"event_type":"weekend","event_id":"w1","name":"Ann","avatar":null,)"
         R"("func_unique_id":"w1"})"},
        {[&] { system->UpdateLeaderboardAsync(MakeShared<CloudFuncParams_Update>("weekend", "w1", -1), none, none); },
         ""},
        {[&] { system->UpdateLeaderboardAsync(MakeShared<CloudFuncParams_Update>("weekend", "w1", 0), none, none); },
         R"(leaderboard-update {"event_type":"weekend","event_id":"w1","score":0,"func_unique_id":"w1"})"},
        {[&] { system->UpdateLeaderboardAsync(Shared<CloudFuncParams_Update>(), none, none); }, ""},
        {[&] {
             system->RequestLeaderboardAsync_Group<CloudFuncParamsCore, LeaderboardMemberDataBase>(
                 MakeShared<CloudFuncParamsCore>("weekend", ""), none, none);
         },
         ""},
        {[&] {
             // The global and region calls go to the same function, leaderboard-global. Only the
             // region field tells them apart: empty here, "Canada" in the next row.
             system->RequestLeaderboardAsync_Global<CloudFuncParams_Global, LeaderboardMemberDataBase>(
                 MakeShared<CloudFuncParams_Global>("weekend", "w1", 20), none, none);
         },
         R"(leaderboard-global {"event_type":"weekend","event_id":"w1","members_count":20,"region":"",)"
         R"("func_unique_id":"w1"})"},
        {[&] {
             system->RequestLeaderboardAsync_Region<CloudFuncParams_Region, LeaderboardMemberDataBase>(
                 MakeShared<CloudFuncParams_Region>("weekend", "w1", 20), none, none);
         },
         R"(leaderboard-global {"event_type":"weekend","event_id":"w1","members_count":20,"region":"Canada",)"
         R"("func_unique_id":"w1"})"},
        {[&] {
             // The prefix is static and so outlives this row. It is set and put back inside the
             // one lambda, because a prefix left behind would rename the functions that later
             // calls go to.
             LeaderboardSystem::OverrideFunctionPrefix("camp-board");
             system->ClaimLeaderboardAsync_Group<CloudFuncParamsCore, Player, LeaderboardMemberDataBase>(
                 MakeShared<CloudFuncParamsCore>("weekend", "w1"), none, none);
             LeaderboardSystem::OverrideFunctionPrefix("leaderboard");
         },
         R"(camp-board-claim {"event_type":"weekend","event_id":"w1","func_unique_id":"w1"})"},
    };
    for (const auto& c : cases) {
        // Without this a row that should send nothing would still find the request of the row
        // before it.
        road->sent.clear();
        c.call();
        SCOPED_TRACE(c.sent);
        if (c.sent.empty())
            EXPECT_THAT(road->sent, IsEmpty());
        else
            EXPECT_THAT(road->sent, ElementsAre(c.sent));
    }
}

// Every row makes a call, posts a reply and compares the one string that the callbacks write. A
// reply that arrives but cannot be used ends in parse_json_error, unless it is a claim carrying a
// message of its own, which is then passed on. A reply on the failure callback is handed over as
// raw text.
TEST(LeaderboardSystem, RepliesReachTheCompletionOrTheModulesErrorText) {
    const auto road = FunctionRoad::Start();
    const Ref<LeaderboardSystem> system = LeaderboardSystem::Instance();
    // A fragment without outer braces, to be spliced into a reply's data object. The claim flag is
    // the text "true", and the successful claim row expects it to be read as a true HasClaimed.
    const std::string player = R"("player":{"uid":"me","name":"Ann","score":7,"claim":"true","dan":0})";
    const std::string board = BoardJson(Json::Object({{"a", MemberJson("me", 7, 1)}})).Dump();
    std::string heard;
    const auto failed = [&](const std::string& text) { heard = "error " + text; };
    // Like the two lambdas after it, starts the call and returns the function name under which the
    // loop must answer.
    const auto init = [&] {
        system->InitLeaderboardAsync<CloudFuncParams_Init, Player, LeaderboardMemberDataBase>(
            MakeShared<CloudFuncParams_Init>("weekend", "w1", 5, "Ann", "pic"),
            [&](Shared<Player> p, Shared<Board> b) {
                // The board is optional in an init reply and arrives null when the reply has none,
                // so it is tested before use. The player is required: the row that has only a
                // board fails.
                heard = Format("init {0} {1}", p->PlayerName.value_or("-"), b ? RankedIds(*b)[0] : "no board");
            },
            failed);
        return "leaderboard-init";
    };
    const auto claim = [&] {
        system->ClaimLeaderboardAsync_Group<CloudFuncParamsCore, Player, LeaderboardMemberDataBase>(
            MakeShared<CloudFuncParamsCore>("weekend", "w1"),
            [&](Claim result, Shared<Player> p, Shared<Board>) {
                // The enum is written as its number, so the reply "claimed" is expected as 1. The
                // unknown word "x" never gets here and ends in the error handler.
                heard = Format("claim {0} {1}", static_cast<int>(result), p->HasClaimed);
            },
            failed);
        return "leaderboard-claim";
    };
    // An update has no data to hand over, yet its reply is still checked for shape: an empty
    // object completes it, while an empty array is an error.
    const auto update = [&] {
        system->UpdateLeaderboardAsync(
            MakeShared<CloudFuncParams_Update>("weekend", "w1", 3), [&] { heard = "updated"; }, failed);
        return "leaderboard-update";
    };
    const struct {
        std::function<std::string()> call;
        std::string reply;
        std::string heard;
        // False posts the reply on the failure callback instead. Only the last row uses it, and
        // there the error text equals the reply, unparsed.
        bool succeeded = true;
    } cases[] = {
        {init, R"({"result":"ok","data":{)" + player + "}}", "init Ann no board"},
        {init, R"({"result":"ok","data":{)" + player + R"(,"leaderboard":)" + board + "}}", "init Ann 1:me"},
        {init, R"({"result":"ok","data":{)" + player + R"(,"leaderboard":"flat"}})", "error parse_json_error"},
        {init, R"({"result":"ok","data":{"leaderboard":)" + board + "}}", "error parse_json_error"},
        {init, R"({"result":"error","message":"not_joined"})", "error parse_json_error"},
        {claim, R"({"result":"ok","data":{"claim":"claimed",)" + player + R"(,"leaderboard":)" + board + "}}",
         "claim 1 True"},
        {claim, R"({"result":"ok","data":{"claim":"x",)" + player + R"(},"message":"too_early"})", "error too_early"},
        {claim, R"({"result":"ok","data":{"claim":"x",)" + player + "}}", "error parse_json_error"},
        {update, R"({"result":"ok","data":{}})", "updated"},
        {update, R"({"result":"ok","data":[]})", "error parse_json_error"},
        {update, R"({"result":"error","message":"offline"})", "error {\"result\":\"error\",\"message\":\"offline\"}",
         false},
    };
    for (const auto& c : cases) {
        // Emptied so that a reply which reaches no callback shows up as an empty string and not as
        // the previous row's result.
        heard.clear();
        const std::string function = c.call();
        road->Answer(function, c.reply, c.succeeded);
        EXPECT_EQ(heard, c.heard) << c.reply;
    }
}

TEST(LeaderboardSystem, MembersAreKeyedByTheirOwnUidAndRankedByScoreThenRefreshThenTheLargerId) {
    Board board;
    // The object's keys differ from the uids, so the lookups of "amy" and "dora" below work only
    // if the board is keyed by uid. Seven entries go in and four are ranked: amy's second entry,
    // eve with an unreadable score and the null entry are dropped without failing the whole board.
    const Json members = Json::Object({
        {"first", MemberJson("carl", 50, 100)},
        {"second", MemberJson("amy", 80, 100)},
        // Same score as carl, refreshed later: ranks above him.
        {"third", MemberJson("dora", 50, 200)},
        // Ties with carl in all but the id; "Carl" sorts after "carl" in English order, so it ranks first.
        {"fourth", MemberJson("Carl", 50, 100)},
        {"repeat", MemberJson("amy", 1, 1)},
        {"broken", Json::Object({{"uid", "eve"}, {"score", Json::Object()}})},
        {"gone", Json()},
    });
    ASSERT_TRUE(board.FromJObject(BoardJson(members)));
    // Ranks start at 1 and ties do not share one: Carl and carl have equal score and refresh, yet
    // hold 3 and 4.
    EXPECT_THAT(RankedIds(board), ElementsAre("1:amy", "2:dora", "3:Carl", "4:carl"));
    EXPECT_EQ((*board.Members)["amy"]->Score, 80);
    EXPECT_EQ(board.Members_BySort, board.Members_InOrder);

    // Starts at a value that no lookup gives, so each write shows. Success writes the rank, here
    // 2, and a failed lookup resets it to 0 where it could have kept the old value.
    int rank = -1;
    EXPECT_TRUE(board.TryGetPlayerRank("dora", rank));
    EXPECT_EQ(rank, 2);
    EXPECT_FALSE(board.TryGetPlayerRank("", rank));
    EXPECT_EQ(rank, 0);
    EXPECT_FALSE(board.TryGetPlayerRank("eve", rank));

    // Reading fails because the board id and members are missing, but the fields already read
    // stay, as EventID shows. Such a half-filled board gives no JSON when written.
    Board partial;
    EXPECT_FALSE(partial.FromJObject(Json::Object({{"event_type", "weekend"}, {"event_id", "w1"}})));
    EXPECT_EQ(partial.EventID, "w1");
    EXPECT_FALSE(partial.ToJObject());
    // On the way out the members sit under their uids, whatever keys they came in with, and the
    // refresh is text again.
    const Json written = *board.ToJObject();
    EXPECT_EQ(written["members"]["dora"]["refresh"].AsString(), "200");
    EXPECT_EQ(written["leaderboard_id"].AsString(), "g1");
}

// Listening starts with the first successful init, not with the first attempt, so the same push is
// made before and after success.
TEST(LeaderboardSystem, PushedRankChangesRaiseTheEventOnlyOnceAnInitHasSucceeded) {
    const auto road = FunctionRoad::Start();
    // Another part of the game that handles the same key keeps hearing it.
    int heardElsewhere = 0;
    // The routes outlive the test: what this one counts goes with it.
    Tracked listening;
    Snap_Message::Route("leaderboard", Bind(&listening, [&](const std::string&) { ++heardElsewhere; }));
    const Ref<LeaderboardSystem> system = LeaderboardSystem::Instance();
    std::vector<std::string> raised;
    system->GroupRankChanged.Add([&](const std::map<std::string, int>& ranks) {
        // The map is walked in key order, so a push that holds both groups gives g1 before g2.
        for (const auto& [group, rank] : ranks)
            raised.push_back(Format("{0}={1}", group, rank));
    });
    // Wraps the value under the key that the module and the route above both listen to.
    const auto push = [](const Json& value) { Snap_Message::TryGameSnapData(Json::Object({{"leaderboard", value}})); };
    const auto init = [&](const std::string& reply) {
        system->InitLeaderboardAsync<CloudFuncParams_Init, Player, LeaderboardMemberDataBase>(
            MakeShared<CloudFuncParams_Init>("weekend", "w1", 5, "Ann", "pic"), {}, {});
        road->Answer("leaderboard-init", reply);
    };

    init(R"({"result":"error"})");
    push(Json::Object({{"g1", 3}}));
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_FALSE(system->ListensToRankChanges());

    // A player with only a uid and no board is enough for the init to count as a success.
    init(R"({"result":"ok","data":{"player":{"uid":"me"}}})");
    EXPECT_TRUE(system->ListensToRankChanges());
    push(Json::Object({{"g1", 3}}));
    // The ranks may come as a JSON object or as its text, and a rank may itself be text: "7" is
    // raised as 7. The empty object and the unreadable text that follow add no entry.
    push(Json::Object({{"g1", 2}, {"g2", "7"}}).Dump());
    push(Json::Object());
    push("not json");
    EXPECT_THAT(raised, ElementsAre("g1=3", "g1=2", "g2=7"));
    // Five pushes were made, one before the successful init and four after. The other route hears
    // them all, including those that raise no rank.
    EXPECT_EQ(heardElsewhere, 5);
}

TEST(LeaderboardSamples, JoinWithTheirFixedValuesAndCallNothingElseUntilAGroupIsHeld) {
    const auto road = FunctionRoad::Start();
    Application::SetSystemLocale("en_US");
    // The level is text in the player and a number in the member. Both must come out as 7.
    const std::string joined = R"({"result":"ok","data":{"player":{"uid":"me","level":"7"},"leaderboard":)" +
                               BoardJson(Json::Object({{"me", MemberJson("me", 1, 1).Set("level", 7)}})).Dump() + "}}";
    Sample::SampleActivity_WeekendActivity plain;
    Sample::SampleActivity_WeekendActivityWithCustomData custom;

    // Neither sample has joined yet, so update, group request and claim must end without sending
    // anything.
    plain.UpdateLeaderBoardAsync();
    plain.RequestLeaderBoardAsync_Group();
    plain.ClaimLeaderBoardAsync();
    EXPECT_THAT(road->sent, IsEmpty());

    plain.InitLeaderboardAsync();
    road->Answer("leaderboard-init", R"({"result":"error"})");
    EXPECT_EQ(plain.CloudFunctionState(), ActivityModuleState::Error);
    custom.InitLeaderboardAsync();
    road->Answer("leaderboard-init", joined);
    // Both inits are listed because the list was not cleared between them. The custom sample
    // differs in its extra level field, its score and its member count, and the request id equals
    // the event id in both.
    EXPECT_THAT(road->sent,
                ElementsAre(R"(leaderboard-init {"event_type":"weekend_activity","event_id":"weekend_activity_230412",)"
                            R"("score":50,"name":"player1","avatar":"avatar1","region":"United States",)"
                            R"("members_count":0,"user_layer":0,"func_unique_id":"weekend_activity_230412"})",
                            R"(leaderboard-init {"event_type":"weekend_activity","event_id":"weekend_activity_230412",)"
                            R"("score":0,"name":"player1","avatar":"avatar1","region":"United States",)"
                            R"("members_count":50,"user_layer":0,"level":100,)"
                            R"("func_unique_id":"weekend_activity_230412"})"));
    // Asserted, because the lines after it dereference the player and the board, which are there
    // only after a successful join.
    ASSERT_EQ(custom.CloudFunctionState(), ActivityModuleState::Success);
    EXPECT_EQ(custom.PlayerData->Level, 7);
    EXPECT_EQ((*custom.LeaderboardData->Members)["me"]->Level, 7);

    road->sent.clear();
    // The update is expected under "weekend" and "w1", the ids of the board in the joined reply,
    // and not under the sample's own event id that the init sent.
    custom.UpdateLeaderBoardAsync();
    custom.ClaimLeaderBoardAsync();
    road->Answer("leaderboard-claim",
                 R"({"result":"ok","data":{"claim":"success","player":{"uid":"me","claim":true}}})");
    EXPECT_TRUE(custom.PlayerData->HasClaimed);
    // The claim reply carries no board, so the one held from joining is gone. That is why the
    // group request after it sends nothing and the list ends with the claim.
    EXPECT_FALSE(custom.LeaderboardData);
    custom.RequestLeaderBoardAsync_Group();
    EXPECT_THAT(road->sent, ElementsAre(StartsWith("leaderboard-update {\"event_type\":\"weekend\",\"event_id\":\"w1\","
                                                   "\"score\":1"),
                                        StartsWith("leaderboard-claim")));
}

// The debug lines are compared letter for letter, with their uneven dashes and spaces, so
// rewording one in the module breaks this test. The league request stands for a call that writes
// none.
TEST(LeaderboardSystem, FourCallsWriteTheirDebugLinesWhileDebugIsOn) {
    const auto road = FunctionRoad::Start();
    Application::SetSystemLocale("en_US");
    const Ref<LeaderboardSystem> system = LeaderboardSystem::Instance();
    std::vector<std::string> lines;
    // The sink hears the whole log, so lines that do not name the system are left out. It captures
    // the local list by reference and must be removed before the test returns.
    const int sink = Log::AddSink([&](Log::Severity, const std::string& line) {
        if (Text::Contains(line, "LeaderboardSystem"))
            lines.push_back(line);
    });
    const auto core = MakeShared<CloudFuncParamsCore>("weekend", "w1");
    // The debug lines show the record without func_unique_id, which the request actually sent does
    // carry.
    const std::string request = R"({"event_type":"weekend","event_id":"w1"})";
    const std::string reply = R"({"result":"error"})";
    const struct {
        std::function<void()> call;
        // Empty where nothing is sent and so nothing can be answered. The update with score -1
        // writes its opening line and stops before the "enter" one.
        std::string function;
        std::vector<std::string> lines;
    } cases[] = {
        {[&] {
             system->InitLeaderboardAsync<CloudFuncParams_Init, Player, LeaderboardMemberDataBase>(
                 MakeShared<CloudFuncParams_Init>("weekend", "w1", 1, "A", std::nullopt), {}, {});
         },
         "leaderboard-init",
         {"-------------- LeaderboardSystem InitLeaderboardAsync 00",
          R"(--------------LeaderboardSystem InitLeaderboardAsync enter:{"event_type":"weekend","event_id":"w1",)"
          R"("score":1,"name":"A","region":"United States","members_count":0,"user_layer":0})",
          "--------------LeaderboardSystem InitLeaderboardAsync ExecuteCloudFunctionAsync json:" + reply}},
        {[&] { system->UpdateLeaderboardAsync(MakeShared<CloudFuncParams_Update>("weekend", "w1", -1), {}, {}); },
         "",
         {"-------------LeaderboardSystem UpdateLeaderboardAsync 00 "}},
        {[&] { system->UpdateLeaderboardAsync(MakeShared<CloudFuncParams_Update>("weekend", "w1", 2), {}, {}); },
         "leaderboard-update",
         {"-------------LeaderboardSystem UpdateLeaderboardAsync 00 ",
          R"(-------------LeaderboardSystem UpdateLeaderboardAsync enter {"event_type":"weekend","event_id":"w1",)"
          R"("score":2})",
          "-------------LeaderboardSystem UpdateLeaderboardAsync json " + reply}},
        {[&] {
             system->ClaimLeaderboardAsync_Group<CloudFuncParamsCore, Player, LeaderboardMemberDataBase>(core, {}, {});
         },
         "leaderboard-claim",
         {"-------------LeaderboardSystem ClaimLeaderboardAsync_Group   00",
          "-------------LeaderboardSystem ClaimLeaderboardAsync_Group   enter " + request,
          "-------------LeaderboardSystem ClaimLeaderboardAsync_Group   ExecuteCloudFunctionAsync json: " + reply}},
        {[&] { system->RequestLeaderboardAsync_Group<CloudFuncParamsCore, LeaderboardMemberDataBase>(core, {}, {}); },
         "leaderboard-get",
         {"-------------LeaderboardSystem RequestLeaderboardAsync_Group 00 ",
          "-------------LeaderboardSystem RequestLeaderboardAsync_Group enter  " + request,
          "-------------LeaderboardSystem RequestLeaderboardAsync_Group ExecuteCloudFunctionAsync  json:" + reply}},
        {[&] { system->RequestLeaderboardAsync_League<CloudFuncParamsCore, LeaderboardMemberDataBase>(core, {}, {}); },
         "leaderboard-league",
         {}},
    };
    for (const auto& c : cases) {
        lines.clear();
        c.call();
        if (!c.function.empty())
            road->Answer(c.function, reply);
        // Lines may still be waiting for their sinks at this point, so they are handed over before
        // the comparison.
        Log::DeliverWaiting();
        EXPECT_EQ(lines, c.lines) << c.function;
    }
    // With the switch off, a call that wrote three lines in the table above must write none,
    // neither when sent nor when answered.
    LeaderboardSystem::isDebug = false;
    lines.clear();
    system->RequestLeaderboardAsync_Group<CloudFuncParamsCore, LeaderboardMemberDataBase>(core, {}, {});
    road->Answer("leaderboard-get", reply);
    Log::DeliverWaiting();
    EXPECT_THAT(lines, IsEmpty());
    // The switch is the run's, not the world's: the tests after this one find it as the game starts.
    LeaderboardSystem::isDebug = true;
    Log::RemoveSink(sink);
}
