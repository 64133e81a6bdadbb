/*
 * Runs the invite link system against a real HTTP server on the loopback address, with the SDK
 * road faked. The fixture points the system's static addresses at that server, and a test sets the
 * next answer, makes a call and steps the engine until the expected number of requests has come.
 * The requests are counted from the start of the test, so each wait names the running total. The
 * notice that waits for a retry is followed through its key in the saved data.
 */
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/social/InvitePlayerWithLinkSystem.h"
#include "support/FakeSdkRoad.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::InvitePlayerWithLink;
using Oxa::SaveData::SaveUtils;
using testing::IsEmpty;
using testing::SizeIs;

// Gives what follows the blank line that ends the HTTP headers; the four skipped characters are
// that line break pair. The request must contain it.
std::string BodyOf(const std::string& request) {
    return request.substr(request.find("\r\n\r\n") + 4);
}

// Joins the pairs in the order the data holds them, which the expected texts rely on: count,
// inviter, extra is the order of the reply, not of the alphabet.
std::string Shown(const InviteData& data) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : data)
        pairs.push_back(key + '=' + value);
    return Text::Join(";", pairs);
}

class InviteLink : public testing::Test {
protected:
    InviteLink() {
        // These two entries show up in the request bodies: the first as app_token with "vt" put
        // before it, the other as uid.
        road->config[1] = "org.tumlins.app";
        road->config[11] = "device-7";
        InvitePlayerWithLinkSystem::URL_GET_NOTIFY_INVITE_DATA = server.Url("/invite_data");
        InvitePlayerWithLinkSystem::URL_NOTIFY_INVITE = server.Url("/notify");
    }

    // Runs frames until the loopback server has had `count` requests and the routines have ended.
    bool Requests(size_t count) {
        const bool arrived = LoopbackServer::RunUntil([&] { return server.Requests().size() >= count; });
        // Thirty more frames of about two milliseconds each let the routines finish with their
        // answers and give a surplus request time to show itself. That is why the last check asks
        // for the exact count, where the wait above was content with at least that many.
        for (int frame = 0; frame < 30; ++frame) {
            usleep(2000);
            Engine::Step();
        }
        return arrived && server.Requests().size() == count;
    }

    std::shared_ptr<FakeSdkRoad> road = FakeSdkRoad::Start();
    // The answer and its lock are declared before the server because the server's handler uses
    // both. Members are destroyed in reverse order, so the server is gone before they are.
    LoopbackServer::Reply answer{200, R"({"result": "ok", "data": {}})"};
    std::mutex answerLock;
    LoopbackServer server{[this](const std::string&) {
        // The answer is copied out while the lock is held, since a test may replace it while the
        // server is running.
        const std::lock_guard lock(answerLock);
        return answer;
    }};
    Ref<InvitePlayerWithLinkSystem> link = InvitePlayerWithLinkSystem::Instance();
};

} // namespace

TEST_F(InviteLink, AskingBeforeAnyShareAnswersEmptyAtOnceAndSendsNothing) {
    // Puts a waiting notice in place, to show that a question answered at once does not send or
    // drop it. The function given picks the new text over the stored one.
    StoreGate::WriteOrder(InvitePlayerWithLinkSystem::kLastJsonKey, "kept",
                          [](const std::string&, const std::string& next) { return next; });
    int calls = 0;
    // An empty answer adds 1 and a filled one 100, so a sum of 1 means one call with empty data.
    // The last argument makes the answer depend on an earlier share; the other tests pass false
    // and go to the server.
    link->GetInviteDataAsync([&](const InviteData& data) { calls += data.empty() ? 1 : 100; }, true);
    // No frame has run yet, so the callback must have been called inside GetInviteDataAsync
    // itself.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Requests(0));
    EXPECT_EQ(SaveUtils::GetString(InvitePlayerWithLinkSystem::kLastJsonKey), "kept");

    link->InvitePlayer();
    // The share is remembered in the saved data, which is what the question above found missing.
    EXPECT_EQ(SaveUtils::GetInt(InvitePlayerWithLinkSystem::kShareKey), 1);
    ASSERT_THAT(road->CallsOf("invitePlayers"), SizeIs(1));
    EXPECT_EQ(road->CallsOf("invitePlayers")[0].arguments[0], Json(""));
}

TEST_F(InviteLink, TheInviteDataBecomesTextsAndOnlyAReadableReplyIsAnswered) {
    // An absent expected text means that the callback must not run at all, which differs from a
    // callback with empty data. A result other than "ok" or a missing data part still answers,
    // with nothing in it. Data of the wrong kind, a body that is no JSON and a status of 500 give
    // no answer, even when the body of the 500 reads well.
    const struct {
        LoopbackServer::Reply reply;
        std::optional<std::string> heard;
    } cases[] = {
        {{200, R"({"result": "ok", "data": {"count": 1, "inviter": "AB12CD34", "extra": {"x": [1]}}})"},
         R"(count=1;inviter=AB12CD34;extra={"x":[1]})"},
        {{200, R"({"result": "ok", "data": {}})"}, ""},
        {{200, R"({"result": "fail", "data": {"count": 1}})"}, ""},
        {{200, R"({"result": "ok"})"}, ""},
        {{200, R"({"result": "ok", "data": "count"})"}, std::nullopt},
        {{200, "<html>"}, std::nullopt},
        {{500, R"({"result": "ok", "data": {"count": 1}})"}, std::nullopt},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        {
            // The lock ends with this block, before the request is made; held any longer, it would
            // keep the server's handler waiting.
            const std::lock_guard lock(answerLock);
            answer = c.reply;
        }
        std::optional<std::string> heard;
        link->GetInviteDataAsync([&](const InviteData& data) { heard = Shown(data); }, false);
        // The server keeps its earlier requests, so the expected count grows by one with each row.
        ASSERT_TRUE(Requests(++sent)) << c.reply.body;
        EXPECT_EQ(heard, c.heard) << c.reply.body;
    }
    const std::string request = server.Requests().back();
    EXPECT_THAT(request, testing::StartsWith("POST /invite_data"));
    // Header names may come in any case, so the text is lowered before the search.
    EXPECT_THAT(Text::ToLower(request), testing::HasSubstr("content-type: application/json"));
    EXPECT_EQ(BodyOf(request), R"({"app_token":"vtorg.tumlins.app","uid":"device-7"})");
}

TEST_F(InviteLink, AFailedNoticeIsKeptForOneRetryAndANoticeWithoutAttributionIsDropped) {
    // Nothing is saved under the conversion key yet, so these notices are dropped: no request goes
    // out and none is stored for later.
    link->NotifyInviter("");
    link->NotifyInviter(R"({"level":3})");
    EXPECT_TRUE(Requests(0));
    EXPECT_FALSE(SaveUtils::HasKey(InvitePlayerWithLinkSystem::kLastJsonKey));

    SaveUtils::SetString(InvitePlayerWithLinkSystem::kConversionKey, R"({"campaign":"spring"})");
    {
        const std::lock_guard lock(answerLock);
        answer = {503, ""};
    }
    link->NotifyInviter(R"({"level":3})");
    ASSERT_TRUE(Requests(1));
    // Both data and target are JSON kept as text inside the JSON body, hence the escaped quotes.
    // The target is the saved conversion text.
    EXPECT_EQ(
        BodyOf(server.Requests()[0]),
        R"({"app_token":"vtorg.tumlins.app","data":"{\"level\":3}","uid":"device-7","target":"{\"campaign\":\"spring\"}"})");
    // The second failed notice takes the place of the first, so one is waiting at most and the
    // level 3 notice is gone.
    link->NotifyInviter(R"({"level":4})");
    ASSERT_TRUE(Requests(2));
    EXPECT_EQ(SaveUtils::GetString(InvitePlayerWithLinkSystem::kLastJsonKey), R"({"level":4})");

    // The retry goes with the next reading of the invite data. The notice stays while the retry is in flight, so that
    // a kill before its answer leaves it for the next, and after a good answer until the next save of the set.
    {
        const std::lock_guard lock(answerLock);
        answer = {200, R"({"result": "ok", "data": {}})"};
    }
    link->GetInviteDataAsync([](const InviteData&) {}, false);
    EXPECT_EQ(SaveUtils::GetString(InvitePlayerWithLinkSystem::kLastJsonKey), R"({"level":4})");
    // Two requests join the two from before: the reading of the invite data and the retry. Their
    // order is not fixed, so the notice is searched for among all requests.
    ASSERT_TRUE(Requests(4));
    const std::vector<std::string> requests = server.Requests();
    EXPECT_TRUE(Lists::Any(requests, [](const std::string& r) {
        return r.starts_with("POST /notify") && Text::Contains(r, R"(\"level\":4)");
    }));
    EXPECT_EQ(SaveUtils::GetString(InvitePlayerWithLinkSystem::kLastJsonKey), R"({"level":4})");
    // What the save of the set runs once it is on disk.
    for (const SaveSet::SaveBegun& begun : SaveSet::TakeAfterNextSave())
        if (const Action<> step = begun())
            step();
    EXPECT_FALSE(SaveUtils::HasKey(InvitePlayerWithLinkSystem::kLastJsonKey));

    // Without an address nothing goes out, and the notice waits as after any failure.
    InvitePlayerWithLinkSystem::URL_NOTIFY_INVITE = "";
    link->NotifyInviter(R"({"level":5})");
    // The count is still four, so the new notice caused no request.
    EXPECT_TRUE(Requests(4));
    EXPECT_EQ(SaveUtils::GetString(InvitePlayerWithLinkSystem::kLastJsonKey), R"({"level":5})");
}
