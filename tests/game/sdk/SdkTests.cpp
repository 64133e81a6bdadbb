#include "game/core/scene/GameUtil.h"
#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/bridge/ZentaSdkBase.h"
#include "game/sdk/helpers/OxaHttpHelper.h"
#include "game/sdk/helpers/SDKHelper.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "platform/DesktopSdk.h"
#include "support/LoopbackServer.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers with an empty Json unless the method is the refused one. That matters to the batch tests
// below: an empty answer is not a count of writes, so the SDK falls back to sending them singly.
class RecordingBridge : public NativeBridge {
public:
    // The bridge has to be installed before Init, which talks to whichever bridge is in place.
    // Clearing afterwards drops the calls made by Init, so a test sees only its own.
    static std::shared_ptr<RecordingBridge> Start() {
        const auto bridge = std::make_shared<RecordingBridge>();
        Install(bridge);
        ZentaSdk::Instance()->Init();
        bridge->calls.clear();
        return bridge;
    }
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        // Recorded before the refusal is checked, so a refused call still shows up in the list.
        calls.push_back(method + Json(arguments).Dump());
        if (method == refused)
            throw Error("refused: " + method);
        return {};
    }

    std::vector<std::string> calls;
    std::string refused;
};

// Runs the start routine to its end and returns the engine's clock, not a difference, so the
// result is a duration only if that clock stands at about zero on entry. The wall clock is derived
// from engine time, which makes timeouts measured on either one advance together. The loop has no
// frame limit.
float SecondsToStart() {
    WallClock::SetSource([] { return DateTime::UnixEpoch().AddSeconds(Time::RealTime()); });
    for (const RoutineHandle start = Routines::Start(ZentaSdk::Instance()->InitAsync()); start;)
        Engine::Step();
    return Time::RealTime();
}

} // namespace

TEST(SdkStart, IsQuickWithTheDesktopSdk) {
    NativeBridge::Install(Platform::DesktopSdk::Create(Application::DataFolder()));
    EXPECT_LT(SecondsToStart(), 0.6f);
    EXPECT_EQ(GameUtil::GetVersion(), Application::Version());
}

TEST(SdkStart, GivesUpWithoutANativeSideAndAnswersWithFallbacks) {
    // No bridge is installed in this test, so the start ends by its own timeout, after about 10.5
    // seconds, and the getters below return fallbacks: "_" for a config text, the caller's own 5
    // for a stored number, and true for the network.
    EXPECT_NEAR(SecondsToStart(), 10.5f, 0.1f);
    EXPECT_EQ(ZentaSdk::Instance()->GetConfig(ZentaSdk::CONFIG_KEY_VERSION_NAME), "_");
    EXPECT_EQ(ZentaSdk::Instance()->MMGetIntValue("key", 5), 5);
    EXPECT_TRUE(ZentaSdk::Instance()->IsNetworkConnected());
}

TEST(SdkBridge, TheBackHomeAdFollowsOnlyARealAbsence) {
    const auto bridge = RecordingBridge::Start();
    const Ref<ZentaSdkBase> sdk = ZentaSdk::Instance();
    DateTime now = DateTime::UtcNow();
    // Captured by reference, so assigning to now moves the clock that the SDK reads.
    WallClock::SetSource([&] { return now; });
    sdk->enableBackHomeAd(true);
    // Each round begins with a reward ad. This restarts the time since the last ad and also puts
    // another call at the end of the list, so a full ad from an earlier round cannot be mistaken
    // for one shown on this resume.
    const auto showsAd = [&](double secondsBeforePause, double secondsAway) {
        sdk->ShowRewardAd(1);
        now = now.AddSeconds(secondsBeforePause);
        sdk->OnPause();
        now = now.AddSeconds(secondsAway);
        sdk->OnResume();
        return bridge->calls.back() == R"(showFullAd["custom"])";
    };
    // Leaving 0.5 seconds after an ad does not count as going away, even for 3 seconds; leaving 5
    // seconds after it but for only 0.8 does not either. Both spans must be long enough, as in the
    // third case.
    EXPECT_FALSE(showsAd(0.5, 3));
    EXPECT_FALSE(showsAd(5, 0.8));
    EXPECT_TRUE(showsAd(5, 3));
}

// A native side whose store cannot take writes together (it does not answer their count) is sent them one by one, in
// their order. A read of a key written before it in the same batch comes after that write; other reads go at once.
TEST(SdkBridge, WritesSentTogetherKeepTheirOrderAndAReadSeesWhatWasWrittenBeforeIt) {
    const auto bridge = RecordingBridge::Start();
    const Ref<ZentaSdkBase> sdk = ZentaSdk::Instance();
    sdk->MMWriteTogether([&] {
        sdk->MMSetIntValue("a", 1);
        sdk->MMGetIntValue("b", 0);
        sdk->MMSetIntValue2("c", "a", 2);
        sdk->MMContainsKey2("c", "b");
        sdk->MMGetIntValue("a", 0);
        sdk->MMRemoveKey("b");
        sdk->MMSetLongValue("d", 3);
    });
    // The reads of "b" come first because nothing pending touches that key. The read of "a" forces
    // out the two writes gathered so far: the batch is tried, gets no count, and both go singly
    // before the read. The last two writes follow the same path when the block ends.
    EXPECT_THAT(bridge->calls,
                ElementsAre(R"(mmGetIntValue["b",0])", R"(mmContainsKey2["c","b"])",
                            R"(mmWriteTogether["[[\"mmSetIntValue\",\"a\",1],[\"mmSetIntValue2\",\"c\",\"a\",2]]"])",
                            R"(mmSetIntValue["a",1])", R"(mmSetIntValue2["c","a",2])", R"(mmGetIntValue["a",0])",
                            R"(mmWriteTogether["[[\"mmRemoveKey\",\"b\"],[\"mmSetLongValue\",\"d\",3]]"])",
                            R"(mmRemoveKey["b"])", R"(mmSetLongValue["d",3])"));
}

// A store that fails the writes sent together leaves the game's writes going out one by one as they come.
TEST(SdkBridge, AFailureOfWritesSentTogetherEndsTheirGathering) {
    const auto bridge = RecordingBridge::Start();
    bridge->refused = "mmWriteTogether";
    const Ref<ZentaSdkBase> sdk = ZentaSdk::Instance();
    const auto twoWrites = [&] {
        sdk->MMSetIntValue("a", 1);
        sdk->MMSetIntValue("b", 2);
    };
    EXPECT_THROW(sdk->MMWriteTogether(twoWrites), Error);
    // Here the block itself throws after two writes. The gathering must end on this way out too,
    // or the write of "e" below would be held back instead of sent.
    EXPECT_THROW(sdk->MMWriteTogether([&] {
        twoWrites();
        throw Error("failed while writing");
    }),
                 Error);
    bridge->calls.clear();
    sdk->MMSetIntValue("e", 5);
    EXPECT_THAT(bridge->calls, ElementsAre(R"(mmSetIntValue["e",5])"));
}

TEST(SdkListener, FoldsBothGenerationsOfAdCallbacksIntoOneEvent) {
    std::string heard;
    // The listener's events outlive the test: what they call goes with what it writes to.
    Tracked listening;
    ZentaSdkListener::OnAdEvent.Add(&listening,
                                    [&](AdEventType type, int rewardId, const std::string& placement, int kind) {
                                        heard = Format("{0} {1} {2} {3}", type, rewardId, placement, kind);
                                    });
    // The "on" callbacks carry the placement last and the "ad" callbacks carry it first. Missing
    // parts become -1 and "Default"; a kind that is not a number, as in "x|p", becomes 0.
    // Neighbouring expectations differ, so a callback that raises nothing leaves the previous text
    // in heard and fails its case.
    const std::array<const char*, 3> cases[] = {
        {"onReceiveReward", "0|12|p", "RewardAdShowFinished 12 p 2"},
        {"onReceiveReward", "", "RewardAdShowFailed -1 Default 2"},
        {"onAdShow", "2|p", "RewardAdShown -1 p 2"},
        {"onAdShow", "x|p", "FullAdShown -1 p 0"},
        {"onAdClicked", "3", "FullAdClicked -1 Default 1"},
        {"adDidClick", "p|4", "IconAdClicked -1 p 4"},
        {"adLoaded", "p", "AdLoadCompleted -1 p -1"},
        {"adReward", "p|3", "RewardAdShowFinished 3 p 2"},
    };
    for (const auto& [callback, text, expected] : cases) {
        ZentaSdkListener::Instance()->Receive(callback, text);
        EXPECT_EQ(heard, expected) << callback << ' ' << text;
    }
    // A fourth field is an error and not ignored.
    EXPECT_THROW(ZentaSdkListener::Instance()->onReceiveReward("0|1|p|x"), Error);
}

TEST(SdkListener, HoldsEarlyPaymentsUntilSomeoneListens) {
    const Ref<ZentaSdkListener> listener = ZentaSdkListener::Instance();
    listener->onPaymentSuccessWithPayload("2|load");
    listener->onPaymentSuccess("1");
    // With no listener yet, this call must keep the payments instead of dropping them.
    listener->CompletedLoadPayData();
    std::vector<int> paid;
    Tracked listening;
    ZentaSdkListener::OnPaymentEvent.Add(&listening, [&](PaymentResult, int id) { paid.push_back(id); });
    ZentaSdkListener::OnPaymentWithPayloadEvent.Add(
        &listening, [&](PaymentResult, int id, const std::string&) { paid.push_back(id); });
    // The first call hands over what was held and the second finds nothing left, so each payment
    // is heard once. The plain payment 1 is heard before payment 2 with its payload, although it
    // arrived later.
    listener->CompletedLoadPayData();
    listener->CompletedLoadPayData();
    EXPECT_THAT(paid, ElementsAre(1, 2));
}

TEST(SdkListener, AFailedSavedGameIsNeverTakenForData) {
    const auto sdk = StartSdk();
    std::string written;
    Tracked listening;
    // The offline write must not surface as a read; any call of this listener fails the test.
    ZentaSdkListener::OnSavedGameRead.Add(&listening, [](const std::string&) { FAIL(); });
    ZentaSdkListener::OnSaveGameSuccess.Add(&listening, [&](const std::string& result) { written = result; });
    sdk->Steer({"offline"});
    ZentaSdk::Instance()->WriteSavedGame("name", "{}");
    Engine::StepFrames(2);
    // The offline result arrives through OnSaveGameSuccess as the text "1", so a listener has to
    // look at the text and not rely on the event alone.
    EXPECT_EQ(written, "1");
}

TEST(GameMessages, PromoteOpensOnlyWebAndStoreLinks) {
    const auto bridge = RecordingBridge::Start();
    for (const char* text :
         {"promote|file:///etc/passwd", "promote|; rm x", "promote|https://a b", "promote|", "promote|https://a/b|c"})
        ZentaSdkListener::Instance()->onGameMessage(text);
    // Four of the five are dropped: a file scheme, a text without a scheme, an address with a
    // space and an empty one. The last shows that only the first bar separates the command from
    // its argument; the second stays in the address.
    EXPECT_THAT(bridge->calls, ElementsAre(R"(openUrl["https://a/b|c"])"));
}

TEST(OxaHttpHelper, EncodesFieldsLimitsRequestsAndReportsFailures) {
    const LoopbackServer server([](const std::string& request) {
        // The path chooses the status: "POST /404/ HTTP/1.1" split at slashes has "404" at index
        // 1.
        return LoopbackServer::Reply{Parse::Int(Text::Split(request, '/').at(1)).value_or(200), "body"};
    });
    std::vector<std::string> replies;
    const auto collect = [&](const std::optional<std::string>& text) { replies.push_back(text.value_or("failed")); };
    for (const char* path : {"/200/", "/204/", "/404/", "/0/", "/200/"})
        OxaHttpHelper::Instance()->MakeRequest(server.Url(path), collect, {{"a b", "c&d"}, {"empty", ""}});
    // Five requests were made but only four are under way; the fifth waits for a free place. This
    // is checked before any frame runs, while none can have finished.
    EXPECT_EQ(OxaHttpHelper::GetCurTotalRequestCount(), 4);
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return replies.size() == 5; }));
    // Only the two 200 replies deliver their body; 204, 404 and 0 count as failures. Requests
    // overlap, so their order is not fixed.
    EXPECT_THAT(replies, testing::UnorderedElementsAre("body", "body", "failed", "failed", "failed"));
    // The field with an empty value is left out of the body, and spaces and ampersands are
    // escaped.
    EXPECT_THAT(server.Requests().front(), testing::EndsWith("\r\n\r\na%20b=c%26d"));

    Routines::Start(OxaHttpHelper::GetRequest(server.Url("/200/"), {{"k=", "v#"}}, collect));
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return replies.size() == 6; }));
    // A GET carries its fields in the query. The closing space is the one before the protocol
    // version, so nothing follows the value.
    EXPECT_THAT(server.Requests().back(), HasSubstr("/200/?k%3D=v%23 "));
}

TEST(SDKHelper, ReportsPlayTimeInWholeSlicesOfAtLeastFiveSeconds) {
    const auto bridge = RecordingBridge::Start();
    std::vector<int> heard;
    SDKHelper::OnEngagementTime = [&](int seconds) { heard.push_back(seconds); };
    const Ref<SDKHelper> helper = SDKHelper::Instance();
    const auto reportAfter = [&](float seconds) {
        Engine::Run(seconds);
        helper->TrackEngagementTime();
    };
    reportAfter(3);
    reportAfter(4.9f);
    reportAfter(3);
    reportAfter(3.5f);
    // 3 seconds are too few to report. With 4.9 more the total is 7.9, reported as 7, and the 0.9
    // left over is dropped: the next slices give 3, then 6.5, reported as 6. Carrying it over
    // would have given 7.
    EXPECT_THAT(heard, ElementsAre(7, 6));
    EXPECT_THAT(bridge->calls, ElementsAre(HasSubstr("[7]"), HasSubstr("[6]")));
}

TEST(SDKHelper, PollsSupportEveryMinuteAndHandsOnOnlyAConfirmedNewReply) {
    // Only the first and third replies count as a success: flags are texts, read without regard to
    // case or surrounding spaces, and missing content becomes empty. Once success is false, the
    // new-message flag and the content are withheld as well.
    const LoopbackServer::Reply replies[] = {
        {200, R"({"result": "ok", "response": {"success": " TRUE ", "hasnew": "true", "content": "Fixed"}})"},
        {200, R"({"result": "ok", "response": {"success": "false", "hasnew": "true", "content": "Hidden"}})"},
        {200, R"({"result": "ok", "response": {"success": "true", "hasnew": "true"}})"},
        {200, R"({"result": "busy", "response": {"success": "true", "hasnew": "true"}})"},
        {200, R"({"result": "ok", "response": "{\"success\": \"true\"}"})"},
        {200, "not json"},
        {500, R"({"result": "ok"})"},
    };
    std::atomic<size_t> served = 0;
    // The index wraps, so the eighth request gets the first reply again.
    const LoopbackServer server([&](const std::string&) { return replies[served++ % std::size(replies)]; });
    SDKHelper::SupportEndpoint() = server.Url("/");
    std::vector<std::string> heard;
    const auto listen = [&](bool success, bool hasNewMsg, const std::string& content) {
        heard.push_back(Format("{0} {1} {2}", success, hasNewMsg, content));
    };
    SDKHelper::HelpEngagement("tumlins", "player 1", "{}", listen);
    Engine::Run(62.9f);
    EXPECT_TRUE(server.Requests().empty());
    for (size_t poll = 1; poll <= std::size(replies); ++poll) {
        // The first poll falls between 62.9 and 63.1 seconds, and later ones come 60 seconds
        // apart. Failed replies are heard too, so heard grows by one per poll.
        Engine::Run(poll == 1 ? 0.2f : 60);
        ASSERT_TRUE(LoopbackServer::RunUntil([&] { return heard.size() == poll; })) << poll;
    }
    EXPECT_THAT(heard, ElementsAre("True True Fixed", "False False ", "True True ", "False False ", "False False ",
                                   "False False ", "False False "));
    EXPECT_THAT(server.Requests().front(), testing::StartsWith("POST / "));
    EXPECT_THAT(server.Requests().front(), testing::EndsWith("\r\n\r\nprojectId=tumlins&customerId=player%201"));

    // A call without the player's details leaves the poll as it is; a stop ends it.
    SDKHelper::HelpEngagement("tumlins", "player 1", "", listen);
    Engine::Run(60);
    ASSERT_TRUE(LoopbackServer::RunUntil([&] { return heard.size() == std::size(replies) + 1; }));
    SDKHelper::StopCheckHelpEngagementCoroutine();
    // Three more intervals pass, enough to expose a poll that survived the stop.
    Engine::Run(180);
    EXPECT_EQ(server.Requests().size(), std::size(replies) + 1);
}

// The function keeps a count between calls, so their order matters. An interval is given three
// times, then a new one is picked by the argument: 60 may lead to 10, 30 or 60, while 10 leads
// back to 60.
TEST(SDKHelper, ChoosesTheNextPollIntervalFromItsTable) {
    EXPECT_EQ(SDKHelper::GetSACheckInterval(-1), 60);
    EXPECT_EQ(SDKHelper::GetSACheckInterval(60), 60);
    EXPECT_EQ(SDKHelper::GetSACheckInterval(60), 60);
    for (int round = 0; round < 2; ++round) {
        const int chosen = SDKHelper::GetSACheckInterval(60);
        EXPECT_THAT(chosen, testing::AnyOf(10, 30, 60));
        EXPECT_EQ(SDKHelper::GetSACheckInterval(chosen), chosen);
        EXPECT_EQ(SDKHelper::GetSACheckInterval(chosen), chosen);
    }
    EXPECT_EQ(SDKHelper::GetSACheckInterval(10), 60);
    // A list without a positive entry, empty or not, gives 88.
    EXPECT_EQ(SDKHelper::GetSAMax({}), 88);
    EXPECT_EQ(SDKHelper::GetSAMax({0, -4}), 88);
}
