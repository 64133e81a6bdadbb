/*
 * Exercises the rank client: posting a score, parsing a page of rows and fetching pages. The
 * posting and fetching tests talk to a loopback server and get their answers through callbacks, so
 * they step the engine until something is heard, or for a few frames to show that nothing is. The
 * parsing test feeds reply texts straight to TryParseRankData.
 */
#include "game/sdk/social/RankSystem.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::Rank;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Page = RankData<RankMemberData>;

// Flattens a page to rank:uid:score:level entries in their stored order, so one string comparison
// checks both values and sorting. A row without a uid shows "-".
std::string Rows(const Page& page) {
    std::vector<std::string> rows;
    for (const auto& row : *page.Members)
        rows.push_back(Format("{0}:{1}:{2}:{3}", row->Rank, row->UID.value_or("-"), row->Score, row->PlayerLevel));
    return Text::Join(" ", rows);
}

} // namespace

TEST(RankSystem, AScoreIsPostedAsAFormAndOnlyAnOkReplyCountsAsSent) {
    // The server's handler holds references to these two, so each case can change the answer
    // without a new server. They are declared before it so that they outlive it.
    std::string reply;
    int status = 200;
    const LoopbackServer server([&](const std::string&) { return LoopbackServer::Reply{status, reply}; });
    const Ref<RankSystem> ranks = RankSystem::Instance();
    // The first score, 5000000000, does not fit in 32 bits, and the space in "pic 1" has to arrive
    // as %20. An optional field that is not set is left out of the form altogether. An empty uid
    // or a null record posts nothing and calls neither callback.
    const struct {
        Shared<FuncParams_SetScore> record;
        int status;
        std::string reply;
        std::string form; // empty: nothing is posted
        std::string heard;
    } cases[] = {
        {MakeShared<FuncParams_SetScore>("u1", "weekly", 5'000'000'000, std::nullopt, "pic 1", 12), 200,
         R"({"result":"ok"})", "uid=u1&rank_id=weekly&score=5000000000&avatar=pic%201&level=12", "sent"},
        {MakeShared<FuncParams_SetScore>("u1", "weekly", 3, "Ann", std::nullopt, 1), 200, R"({"result":"no"})",
         "uid=u1&rank_id=weekly&score=3&name=Ann&level=1", "error result false"},
        {MakeShared<FuncParams_SetScore>("u1", "weekly", 3, "Ann", std::nullopt, 1), 500, "down",
         "uid=u1&rank_id=weekly&score=3&name=Ann&level=1", "error HTTP"},
        {MakeShared<FuncParams_SetScore>("", "weekly", 3, "Ann", std::nullopt, 1), 200, "", "", ""},
        {Shared<FuncParams_SetScore>(), 200, "", "", ""},
    };
    for (const auto& c : cases) {
        // Both have to be set before the call below, since the handler reads them when the request
        // arrives.
        status = c.status;
        reply = c.reply;
        std::string heard;
        // Requests pile up across the cases, so silence is measured against the count before the
        // call.
        const size_t before = server.Requests().size();
        ranks->SetScoreAsync(
            server.Url("/rank/set"), c.record, [&](bool) { heard = "sent"; },
            [&](const std::string& text) { heard = "error " + text; });
        if (!c.form.empty()) {
            ASSERT_TRUE(LoopbackServer::RunUntil([&] { return !heard.empty(); })) << c.form;
            // A prefix is enough, which leaves the details of an HTTP error open.
            EXPECT_THAT(heard, testing::StartsWith(c.heard));
            // Including the blank line that ends the headers makes this match the whole body, not
            // just its tail.
            EXPECT_THAT(server.Requests().back(), EndsWith("\r\n\r\n" + c.form));
            EXPECT_THAT(server.Requests().back(), testing::HasSubstr("POST /rank/set"));
        } else {
            // There is no event to wait for here, so a few frames give a stray request or callback
            // time to show up.
            Engine::StepFrames(5);
            EXPECT_EQ(server.Requests().size(), before);
            EXPECT_THAT(heard, IsEmpty());
        }
    }

    // No address: the routine ends without a word.
    bool answered = false;
    ranks->SetScoreAsync(
        "", MakeShared<FuncParams_SetScore>("u1", "weekly", 1, "A", "B", 1), [&](bool) { answered = true; },
        [&](const std::string&) { answered = true; });
    Engine::StepFrames(10);
    EXPECT_FALSE(answered);
}

// Rank sorts ascending, score and level descending. In the first case d and c tie on rank 1 and
// score 5, so level 8 goes before level 3. Row e follows because its score "lots" reads as 0, and
// b comes last with rank 2. Scores sent as strings, such as "5", count as numbers.
TEST(RankSystem, APageIsSortedByRankThenScoreThenLevelAndItsOwnRowIsOptional) {
    // A bad own row is tolerated: a uid that is an object leaves "my" out and the page still
    // parses. In the data rows a rank of the wrong type fails the whole page, as does a missing
    // data list or a result other than "ok".
    const struct {
        std::string reply;
        std::string rows; // "error": the page does not parse
        std::string my;
    } cases[] = {
        {R"({"result":"ok","rank":"weekly","my":{"uid":"me","score":"12","rank":4},"data":[)"
         R"({"uid":"b","rank":2,"score":9},{"uid":"c","rank":1,"score":"5","level":3},)"
         R"({"uid":"d","rank":1,"score":5,"level":8},{"uid":"e","rank":1,"score":"lots"}]})",
         "1:d:5:8 1:c:5:3 1:e:0:0 2:b:9:0", "me 12"},
        {R"({"result":"ok","my":{"uid":{}},"data":[{"uid":"B","rank":1},{"uid":"b","rank":1}]})", "1:B:0:0 1:b:0:0",
         "none"},
        {R"({"result":"ok"})", "error", ""},
        {R"({"result":"ok","data":[{"uid":"a","rank":[]}]})", "error", ""},
        {R"({"result":"fail","data":[]})", "error", ""},
        {"<html>", "error", ""},
    };
    for (const auto& c : cases) {
        Shared<Page> page;
        const bool parsed = RankSystem::TryParseRankData<Page, RankMemberData>(c.reply, page);
        SCOPED_TRACE(c.reply);
        if (c.rows == "error") {
            EXPECT_FALSE(parsed);
            // A failed parse has to leave the pointer null, not a half-filled page.
            EXPECT_FALSE(page);
            continue;
        }
        ASSERT_TRUE(parsed);
        EXPECT_EQ(Rows(*page), c.rows);
        EXPECT_EQ(page->MyData ? Format("{0} {1}", page->MyData->UID.value_or("-"), page->MyData->Score) : "none",
                  c.my);
    }
}

TEST(RankSystem, PagesComeBackThroughTheTypedAndTheTextCall) {
    // Just the weekly request gets rows. The bare "ok" sent for others is an error to the typed
    // call, which needs data, but a valid answer to the text call, which hands it over unparsed.
    const LoopbackServer server([](const std::string& request) {
        return Text::Contains(request, "rank_id=weekly")
                   ? LoopbackServer::Reply{200, R"({"result":"ok","rank":"weekly","data":[{"uid":"a","rank":1}]})"}
                   : LoopbackServer::Reply{200, R"({"result":"ok"})"};
    });
    const Ref<RankSystem> ranks = RankSystem::Instance();
    std::vector<std::string> heard;
    const auto failed = [&](const std::string& text) { heard.push_back("error " + text); };
    ranks->GetRankAsync<FuncParams_GetRank, Page, RankMemberData>(
        server.Url("/rank/get"), MakeShared<FuncParams_GetRank>("me", "weekly", 0, 20),
        [&](Shared<Page> page) { heard.push_back(page->RankID + ' ' + Rows(*page)); }, failed);
    // Waiting for each answer before the next call fixes the order of both the heard list and the
    // server's requests.
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return heard.size() == 1; }));
    // No success callback is given, as this reply has no data and has to end in the error
    // callback.
    ranks->GetRankAsync<FuncParams_GetRank, Page, RankMemberData>(
        server.Url("/rank/get"), MakeShared<FuncParams_GetRank>("me", "daily", 0, 20), {}, failed);
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return heard.size() == 2; }));
    // The fields of the JSON object become the form, and a null value is sent as an empty one:
    // "start=".
    ranks->GetRankAsync(
        server.Url("/rank/get"), R"({"uid":"me","rank_id":"daily","start":null})",
        [&](const std::string& text) { heard.push_back("text " + text); }, failed);
    // Text that does not parse as JSON ends silently: no request goes out and neither callback
    // runs. A "?" or a fourth entry in the list would give it away.
    ranks->GetRankAsync(server.Url("/rank/get"), "{broken", [&](const std::string&) { heard.push_back("?"); }, failed);
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return heard.size() == 3; }));
    // Extra frames after the third answer give the broken call time to report, if it were going
    // to.
    Engine::StepFrames(5);
    EXPECT_THAT(heard, ElementsAre("weekly 1:a:0:0", "error parse_json_error", R"(text {"result":"ok"})"));
    // The last request is still the daily one, which shows that the broken text was not posted.
    EXPECT_THAT(server.Requests().back(), EndsWith("uid=me&rank_id=daily&start="));
    EXPECT_THAT(server.Requests()[0], EndsWith("uid=me&rank_id=weekly&start=0&length=20"));
}
