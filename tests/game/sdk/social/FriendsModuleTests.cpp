/*
 * Drives the friend and friend-help systems against a fake SDK road, which records the cloud
 * function calls and lets a test answer or fail them by function name. A test makes a call with
 * callbacks that write down what they hear, feeds a JSON reply to the road and compares the noted
 * text with the expected one. Each test starts its own road before it asks for the system's
 * instance and holds that road until it ends. What goes out is checked from the recorded calls,
 * what comes back from the callbacks.
 */
#include "game/backend/Snap_Message.h"
#include "game/sdk/social/FriendsHelpSystem.h"
#include "support/FakeSdkRoad.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::Friends;
using testing::ElementsAre;

// One player in the shape the backend sends, with its values deliberately uneven: Ann's level is
// the text "12" while Cy's is the number 4, and the refresh of u2 is "abc", which is no time.
// Several tests share it, so a changed name or uid here changes their expected texts too.
const char* const kFriendDocument = R"({"profile": {"name": "Ann", "avatar": "Profile_picture_3", "level": "12"},
    "tag": "ABCD1234", "wait_list": {}, "send_list": {"u2": {"uid": "u2", "profile": {"name": "Bo"}, "refresh": "abc"}},
    "friends": {"u3": {"uid": "u3", "profile": {"name": "Cy", "level": 4}, "refresh": "1767225600000"}},
    "recommends": {}, "recommend_refresh": "", "send_gift": {}, "gift_refresh": "1767225600000",
    "receive_gift": [{"uid": "u3", "profile": {"name": "Cy"}, "refresh": "1767225600000"}]})";

// Wraps data in a reply. The data is put in as raw JSON, not as a quoted text, so a caller must
// pass text that is valid JSON itself. The doubled braces are literal braces for Format, and the
// single ones are its places.
std::string Envelope(const std::string& data, const std::string& result = "ok") {
    return Format(R"({{"result": "{0}", "data": {1}}})", result, data);
}

// What one call heard: "ok" and the data it got, or the error text.
struct Heard {
    std::vector<std::string> lines;
    // The returned callback holds a pointer to this Heard, so the Heard must live until the
    // replies have been given. Both kinds of callback write to the same list, which therefore
    // shows the order of the answers as well as their number.
    auto Ok() {
        return [this](const FriendsData<>& data) { lines.push_back("ok " + data.profile.name); };
    }
    auto Fail() {
        return [this](const std::string& text) { lines.push_back("error " + text); };
    }
};

} // namespace

TEST(SdkFriends, ParsesTheFriendDocumentAndWritesTheSmallestDateAsEmptyText) {
    FriendsData<> data;
    // The parser looks for the friend record under "player", so the document is wrapped in that
    // key first. ASSERT stops the test here on failure, since the lines below read entries that
    // would then be missing.
    ASSERT_TRUE(FriendsSystem::TryParseFriendsData(Json::Object({{"player", Json::Parse(kFriendDocument)}}), data));
    EXPECT_EQ(data.profile.level, 12);
    EXPECT_EQ(data.tag, "ABCD1234");
    // A refresh that cannot be read as a time becomes the smallest date and does not fail the
    // record: "abc" gives MinValue here, while "1767225600000" of u3 is read as Unix milliseconds.
    EXPECT_EQ(data.sendList.At("u2").refresh, DateTimeOffset::MinValue());
    EXPECT_EQ(data.friends.At("u3").refresh, DateTimeOffset::FromUnixTimeMilliseconds(1767225600000));
    EXPECT_EQ(data.RecommendRefreshDate, DateTimeOffset::MinValue());
    ASSERT_EQ(data.receiveGifts.size(), 1u);
    EXPECT_EQ(data.receiveGifts[0].profile.name, "Cy");
    EXPECT_EQ(data.ToJson()["recommend_refresh"], Json(""));
    // Dates are written back as text, not as a number, in the same milliseconds form they were
    // read from.
    EXPECT_EQ(data.ToJson()["gift_refresh"], Json("1767225600000"));
}

TEST(SdkFriends, EveryFriendCallCompletesOnlyWithAPlayerInAnOkEnvelope) {
    const auto road = FakeSdkRoad::Start();
    // Each row pairs a raw reply with the line every call must hear for it. The failing rows break
    // one thing at a time: no player, a result other than "ok", data that is a text, friends given
    // as a list where a map keyed by uid is needed, and a reply that is no JSON. One wrongly
    // shaped member is enough to fail the whole record.
    const struct {
        std::string reply;
        std::string heard;
    } cases[] = {
        {Envelope(Format(R"({{"player": {0}}})", kFriendDocument)), "ok Ann"},
        {Envelope(R"({"other": 1})"), "error parse_json_error"},
        {Envelope(Format(R"({{"player": {0}}})", kFriendDocument), "error"), "error parse_json_error"},
        {R"({"result": "ok", "data": "player"})", "error parse_json_error"},
        {Envelope(R"({"player": {"friends": ["u3"]}})"), "error parse_json_error"},
        {"not json", "error parse_json_error"},
    };
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    for (const auto& c : cases) {
        Heard heard;
        // Three calls are left open at once before any reply is given, so the replies below have
        // to find their own call by its function name.
        friends->GetAsync(heard.Ok(), heard.Fail());
        friends->AddAsync(MakeShared<FriendsParams_Add>(true, "ABCD1234"), heard.Ok(), heard.Fail());
        friends->SendGiftAsync(MakeShared<FriendsParams_SendGift>("u3"), heard.Ok(), heard.Fail());
        for (const char* function : {"friends-get", "friends-add", "friends-send_gift"})
            FakeSdkRoad::Reply(function, c.reply);
        // Exactly three lines for three calls means that each was answered once, by success or by
        // error but not by both.
        EXPECT_THAT(heard.lines, ElementsAre(c.heard, c.heard, c.heard)) << c.reply;
    }
    // A failure of the road reaches the caller as it came.
    Heard heard;
    // This call gets no reply text at all. The road itself fails it, and its own text "offline"
    // must come through instead of parse_json_error.
    friends->RemoveAsync(MakeShared<FriendsParams_Remove>("u3"), heard.Ok(), heard.Fail());
    FakeSdkRoad::FailFunction("friends-remove", "offline");
    EXPECT_THAT(heard.lines, ElementsAre("error offline"));
}

TEST(SdkFriends, SendsEachRecordUnderItsKeysAndNothingWithoutOne) {
    const auto road = FakeSdkRoad::Start();
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    Heard heard;
    friends->AddAsync(MakeShared<FriendsParams_Add>(true, "ABCD1234"), heard.Ok(), heard.Fail());
    // The parameters are read back from what the road recorded, so no reply is needed to check a
    // request.
    const Json byTag = road->FunctionParameters("friends-add");
    EXPECT_EQ(byTag["tag"], Json("ABCD1234"));
    EXPECT_EQ(byTag["friend_uid"], Json(""));
    // The id added to the parameters is checked for its form alone, a text that parses as a 64-bit
    // integer. Its value is not fixed by the test.
    EXPECT_TRUE(Parse::Int64(byTag["func_unique_id"].AsString()).has_value());
    // The flag chooses the key for the given text: true puts "ABCD1234" under tag, false puts "u9"
    // under friend_uid. Both keys are sent either way.
    friends->AddAsync(MakeShared<FriendsParams_Add>(false, "u9"), heard.Ok(), heard.Fail());
    EXPECT_EQ(road->FunctionParameters("friends-add")["friend_uid"], Json("u9"));
    EXPECT_EQ(road->FunctionParameters("friends-add")["tag"], Json(""));

    // Each entry holds a call to make later and the function name with the parameters it must
    // send. The calls are wrapped in lambdas so that the loop can clear the road first and then
    // see one call by itself. They capture friends and heard by reference, and both outlive the
    // list.
    const std::vector<std::pair<std::function<void()>, std::string>> sends = {
        {[&] { friends->AcceptAsync(MakeShared<FriendsParams_Accept>("u1"), heard.Ok(), heard.Fail()); },
         R"(friends-accept {"accept_uid":"u1"})"},
        {[&] { friends->RefuseAsync(MakeShared<FriendsParams_Refuse>("u1"), heard.Ok(), heard.Fail()); },
         R"(friends-refuse {"refuse_uid":"u1"})"},
        {[&] { friends->CancelAsync(MakeShared<FriendsParams_Cancel>("u1"), heard.Ok(), heard.Fail()); },
         R"(friends-cancel {"cancel_uid":"u1"})"},
        {[&] { friends->UpdateAsync(MakeShared<FriendsParams_Update>("Ann", "", 3), heard.Ok(), heard.Fail()); },
         R"(friends-update {"name":"Ann","avatar":"","level":3})"},
        {[&] { friends->GetTagAsync({}, heard.Fail()); }, "friends-get_tag {}"},
    };
    for (const auto& [send, expected] : sends) {
        // Without this the calls of earlier rounds would still be there, and both the count of one
        // and the entry at index 0 would refer to the wrong send.
        road->calls.clear();
        send();
        ASSERT_EQ(road->FunctionCalls(), 1) << expected;
        const FakeSdkRoad::Sent sent = road->calls.at(0);
        // The second argument of a cloud function call is the parameter object as JSON text. It is
        // parsed so that func_unique_id, whose value the expected text cannot name, can be taken
        // out before the rest is compared with its key order.
        Json parameters = Json::Parse(sent.arguments[1].AsString());
        parameters.Remove("func_unique_id");
        EXPECT_EQ(sent.arguments[0].AsString() + ' ' + parameters.Dump(), expected);
    }

    road->calls.clear();
    // A null pointer gives no record type to deduce, so the type is spelled out. A null record
    // ends the call before the road is reached, and neither callback runs.
    friends->InitAsync<FriendsParams_Init>(nullptr, heard.Ok(), heard.Fail());
    friends->AcceptAsync<FriendsParams_Accept>(nullptr, heard.Ok(), heard.Fail());
    friends->ClaimGiftAsync<FriendsParams_ClaimGift>(nullptr, {}, heard.Fail());
    EXPECT_EQ(road->FunctionCalls(), 0);
    // The list is shared by the whole test, so this also holds for the earlier calls: none was
    // given a reply, and none may have called back by itself.
    EXPECT_TRUE(heard.lines.empty());
}

TEST(SdkFriends, AClaimGivesItsStateOrTheErrorOfTheMissingPart) {
    const auto road = FakeSdkRoad::Start();
    const std::string player = Format(R"({{"player": {0}}})", kFriendDocument);
    // With a result of "ok" and a readable player, the claim succeeds as a call and the message
    // picks the state: "success", "no_gift", or Error for an unknown or absent message. A missing
    // data part or another result gives parse_json_error2, and data without a player gives
    // parse_json_error3. The first row reads as state Success, claim uid u3 and player Ann.
    const struct {
        std::string reply;
        std::string heard;
    } cases[] = {
        {Format(R"({{"result":"ok","message":"success","claim":{{"uid":"u3","profile":{{"name":"Cy"}}}},"data":{0}}})",
                player),
         "Success u3 Ann"},
        {Format(R"({{"result":"ok","message":"no_gift","data":{0}}})", player), "NoGift - Ann"},
        {Format(R"({{"result":"ok","message":"later","data":{0}}})", player), "Error - Ann"},
        {Format(R"({{"result":"ok","data":{0}}})", player), "Error - Ann"},
        {R"({"result":"ok","message":"success"})", "parse_json_error2"},
        {Format(R"({{"result":"fail","message":"success","data":{0}}})", player), "parse_json_error2"},
        {R"({"result":"ok","message":"success","data":{}})", "parse_json_error3"},
    };
    for (const auto& c : cases) {
        std::string heard;
        FriendsSystem::Instance()->ClaimGiftAsync(
            MakeShared<FriendsParams_ClaimGift>("u3"),
            [&](const ClaimGiftResult<>& result, const FriendsData<>& data) {
                // The claim part is optional and its pointer may be null, so a dash stands for it
                // in the noted text.
                heard = Format("{0} {1} {2}", EnumName(result.claimState),
                               result.claimData ? result.claimData->uid : "-", data.profile.name);
            },
            [&](const std::string& error) { heard = error; });
        // Checked before the reply, from the recorded request.
        EXPECT_EQ(road->FunctionParameters("friends-claim_gift")["friend_uid"], Json("u3"));
        FakeSdkRoad::Reply("friends-claim_gift", c.reply);
        EXPECT_EQ(heard, c.heard) << c.reply;
    }
}

TEST(SdkFriends, TheFirstSuccessfulInitListensOnceForTheSixPushes) {
    const auto road = FakeSdkRoad::Start();
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    std::vector<std::string> raised;
    // Pairs each event with the word its listener notes. The pointers lead into the friends
    // object, which the Ref above keeps alive.
    const std::pair<const char*, Event<>*> events[] = {
        {"add", &friends->AddEvent},       {"remove", &friends->RemoveEvent}, {"cancel", &friends->CancelEvent},
        {"accept", &friends->AcceptEvent}, {"refuse", &friends->RefuseEvent}, {"gift", &friends->ReceiveGiftEvent},
    };
    for (const auto& [name, event] : events)
        event->Add([&raised, name] { raised.push_back(name); });
    // A second listener on one event shows that the listeners run in the order they were added,
    // and that one push reaches both.
    friends->ReceiveGiftEvent.Add([&raised] { raised.push_back("gift again"); });
    // Feeds a push in by its key, the way the message system would get it. The key decides which
    // event is raised.
    const auto push = [](const char* key) { Snap_Message::TryGameSnapData(Json::Object({{key, "1767225600000"}})); };

    const auto init = [&](const std::string& reply) {
        friends->InitAsync(MakeShared<FriendsParams_Init>("Ann", "", 1), FriendsDataCallback<FriendsData<>>(), {});
        FakeSdkRoad::Reply("friends-init", reply);
    };
    // A reply without a player does not count as an init, so the listeners for the pushes are not
    // set up and the static flag stays false.
    init("{}");
    push("friends_gift");
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(FriendsSystem::AddSnapMessageListener);

    const std::string ok = Envelope(Format(R"({{"player": {0}}})", kFriendDocument));
    // Two good inits in a row. If the second one listened again, each push below would raise its
    // event twice, and the list would hold fourteen words instead of seven.
    init(ok);
    init(ok);
    for (const char* key :
         {"friends_add", "friends_remove", "friends_cancel", "friends_accept", "friends_refuse", "friends_gift"})
        push(key);
    EXPECT_THAT(raised, ElementsAre("add", "remove", "cancel", "accept", "refuse", "gift", "gift again"));

    road->calls.clear();
    friends->ShareTag("");
    friends->ShareTag("ABCD1234");
    // Of the two shares above just one may reach the road, and its argument shows that it was the
    // second.
    ASSERT_EQ(road->CallsOf("invitePlayers").size(), 1u);
    EXPECT_EQ(road->CallsOf("invitePlayers")[0].arguments[0], Json("ABCD1234"));
}

TEST(SdkFriendHelp, RepliesGiveTheResultTheBackendsMessageOrTheErrorOfTheMissingPart) {
    const auto road = FakeSdkRoad::Start();
    const Ref<Help::FriendsHelpSystem> help = Help::FriendsHelpSystem::Instance();
    // Each reply is given to both calls, so one row has an expected text for the likes and one for
    // the orders. With "ok", a missing or wrongly shaped part gives parse_json_error3. With any
    // other result shown here, the backend's message is passed on as it stands, or
    // parse_json_error2 when there is none or the reply is no JSON.
    const struct {
        std::string reply;
        std::string likes;
        std::string orders;
    } cases[] = {
        {Envelope(R"({"like": [{"uid": "u3", "profile": {"name": "Cy"}}], "orders": {"u3": [{"order_id": "o1",
            "help_uid": "u4", "order": {"items": [1, 2]}, "handle": true}]}})"),
         "u3", "u3:o1 helped handled {\"items\":[1,2]}"},
        {Envelope("{}"), "parse_json_error3", "parse_json_error3"},
        {Envelope(R"({"like": {"u3": 1}, "orders": {"u3": {"order_id": "o1"}}})"), "parse_json_error3",
         "parse_json_error3"},
        {R"({"result": "error", "message": "no_order"})", "no_order", "no_order"},
        {R"({"result": "error"})", "parse_json_error2", "parse_json_error2"},
        {"not json", "parse_json_error2", "parse_json_error2"},
    };
    for (const auto& c : cases) {
        std::string likes, orders;
        help->GetAllLikeAsync(
            [&](const Help::FriendCores& list) {
                likes = Text::Join(",", Lists::Select(list, [](const auto& core) { return core.uid; }));
            },
            [&](const std::string& error) { likes = error; });
        help->HelpOrderAsync(
            MakeShared<Params_HelpOrder>(Params_HelpOrder{"u3", "o1"}),
            [&](const Help::HelpOrders& map) {
                // The orders come as a map from an owner's uid to a list. In the first row owner
                // u3 has order o1 with help_uid u4 and handle true, which gives "u3:o1 helped
                // handled" and then the order's own content. Each order overwrites the text, so a
                // row should hold no more than one.
                for (const auto& [owner, list] : map)
                    for (const Help::HelpOrder& order : list)
                        orders = Format("{0}:{1} {2} {3} {4}", owner, order.order_id,
                                        order.HasHelp() ? "helped" : "unhelped", order.handleHelp ? "handled" : "open",
                                        Json(order.orderInfo).Dump());
            },
            [&](const std::string& error) { orders = error; });
        FakeSdkRoad::Reply("friends-get_all_like", c.reply);
        FakeSdkRoad::Reply("friends-help_order", c.reply);
        EXPECT_EQ(likes, c.likes) << c.reply;
        EXPECT_EQ(orders, c.orders) << c.reply;
    }

    Params_RequestOrder request;
    request.order_id = "o7";
    // The order content is free JSON: a nested object and a plain number must both arrive
    // unchanged and in the order they were set.
    request.orderInfo.Set("goal", Json::Object({{"Tree_1", 3}}));
    request.orderInfo.Set("stars", 2);
    help->RequestOrderAsync(MakeShared<Params_RequestOrder>(request), {}, {});
    const Json sent = road->FunctionParameters("friends-request_order");
    // The unique id is added after the record's own keys.
    EXPECT_EQ(Text::Join(",", sent.Keys()), "order_id,order,func_unique_id");
    EXPECT_EQ(sent["order"].Dump(), R"({"goal":{"Tree_1":3},"stars":2})");
    help->HandleHelpOrderAsync(nullptr, {}, {});
    help->CancelRequestOrderAsync(nullptr, {}, {});
    // Six replies with two calls each make twelve, and the request above is the thirteenth. The
    // two calls with a null record add nothing.
    EXPECT_EQ(road->FunctionCalls(), 13);
    EXPECT_FALSE(Help::HelpOrder().HasHelp());
}
