/*
 * Plays several signed-in games against one shared backend file and checks the social, rank and
 * ranking list functions from the outside. A request goes through the sdk of one player, the
 * engine is stepped, and the answer comes back as lines of text from NativeBridge, which the
 * helpers search and parse. The fixture removes the shared file before each of its tests and
 * supplies the clock, so a test moves time by assigning to now. Players must be created after that
 * setup, since their constructor already signs in and writes to the file.
 */
#include "platform/DesktopSdk.h"
#include "platform/backend/RankFunctions.h"

#include <gmock/gmock.h>

namespace {

using testing::SizeIs;

// One game on the shared backend file, signed in and with a camp summary.
class SocialPlayer : public Tracked {
public:
    // Each player has a folder of their own, while social.db is common to all of them, which is
    // how they can find each other. The order counts: the listener is added before the first
    // request, and the sign-in comes before the camp summary is written and the user id is read.
    explicit SocialPlayer(const std::string& name)
        : sdk(Platform::DesktopSdk::Create(Application::DataFolder() / ("social_" + name),
                                           Application::DataFolder() / "social.db")) {
        // Callback and text are kept as one line with a space between, such as
        // "onCloudFunctionResult social-init|{...}"; the helpers below rely on that form.
        NativeBridge::Received().Add(this, [this](const std::string& callback, const std::string& text) {
            m_heard.push_back(callback + ' ' + text);
        });
        Ask("signIn");
        Ask("setFirestore", {"play_baseinfo", Json::Object({{"camp_name", name}, {"camp_power", 70}}).Dump()});
        id = sdk->Call("getFirebaseUserId", {}).AsString();
    }

    // Sends one request and returns the lines heard for it. Older lines are dropped first, so that
    // an earlier answer is not taken for this one. The player's own sdk is then installed in the
    // bridge, since another player may have asked last, and twenty frames give the answer time to
    // arrive.
    std::vector<std::string> Ask(const std::string& method, const std::vector<Json>& arguments = {}) {
        m_heard.clear();
        sdk->Call(method, arguments);
        NativeBridge::Install(sdk);
        Engine::StepFrames(20);
        // Hands the lines out and leaves the member empty for the next request.
        return std::exchange(m_heard, {});
    }
    // Finds the line that starts with the function's name and a '|', and parses what follows the
    // first '|'. A missing answer marks the test as failed but does not stop it: the caller goes
    // on with an empty Json.
    Json Social(const std::string& function, const Json& parameters = Json::Object()) {
        m_last = Ask("cloudfunction", {function, parameters.Dump()});
        for (const std::string& line : m_last)
            if (line.starts_with("onCloudFunctionResult " + function + '|'))
                return Json::Parse(line.substr(line.find('|') + 1));
        ADD_FAILURE() << function << " was not answered";
        return {};
    }
    // For functions that need just the other player's id; gives "ok" or "fail" as the function
    // itself decided.
    std::string Result(const std::string& function, const std::string& friendUid) {
        return Social(function, Json::Object({{"friend_uid", friendUid}}))["result"].AsString();
    }
    // The field that the server named in refusing the request, "" for none.
    std::string RefusedField(const std::string& function, const std::string& friendUid) {
        // A refused request comes back through onCloudFunctionFailed and not as a result, so
        // Social would count it as unanswered. That is why refusals are read here.
        for (const std::string& line :
             Ask("cloudfunction", {function, Json::Object({{"friend_uid", friendUid}}).Dump()}))
            if (line.starts_with("onCloudFunctionFailed " + function + '|'))
                return Json::Parse(line.substr(line.find('|') + 1))["field"].AsString();
        return "";
    }
    // The ids keep the order of the reply, which the tests on suggestions depend on.
    std::vector<std::string> Uids(const std::string& function) {
        std::vector<std::string> uids;
        const Json reply = Social(function);
        for (const auto& [key, entry] : reply["data"].Members())
            uids.push_back(entry["uid"].AsString());
        return uids;
    }

    std::shared_ptr<Platform::DesktopSdk> sdk;
    std::string id;

private:
    std::vector<std::string> m_heard;
    std::vector<std::string> m_last;
};

// Gives each test an empty shared backend and a clock that stands still until the test moves it.
// The clock is set before the test body creates its players, so that they sign in at the time held
// in now.
class SocialFunctions : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(Application::DataFolder() / "social.db");
        // The source reads now at each call, so a new value counts from the next request on.
        WallClock::SetSource([this] { return now; });
    }
    // The source points into the fixture, so it must be taken back before the fixture is gone.
    void TearDown() override { WallClock::SetSource({}); }

    // Five days before the date at the end of the event key used below, so that boards are still
    // open at the start.
    DateTime now = DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc);
};

// Follows one friendship from the search by tag to its end. Each step is first tried before it is
// allowed and then once it is, so the order of the calls is part of the test.
TEST_F(SocialFunctions, TwoRealPlayersBefriendEachOtherByTagAndSendGiftsWithinTheDailyLimits) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");

    const std::string tag = bo.Social("social-init")["data"]["tag"].AsString();
    ASSERT_THAT(tag, SizeIs(8));
    EXPECT_TRUE(std::ranges::all_of(tag, [](char c) { return std::isupper(c) || std::isdigit(c); })) << tag;
    EXPECT_EQ(bo.Social("social-init")["data"]["tag"].AsString(), tag);
    EXPECT_NE(ann.Social("social-init")["data"]["tag"].AsString(), tag);

    // Tags are made of capitals and digits; the search is given lower case and must find Bo all
    // the same.
    const Json found = ann.Social("social-search_friend_by_tag", Json::Object({{"tag", Text::ToLower(tag)}}));
    ASSERT_EQ(found["data"]["uid"].AsString(), bo.id);
    EXPECT_EQ(found["data"]["name"].AsString(), "Bo");
    EXPECT_EQ(ann.Social("social-search_friend_by_tag", Json::Object({{"tag", "NOSUCH00"}}))["result"].AsString(),
              "fail");

    // Nothing about another player works without the request, friendship or gift that it needs.
    EXPECT_EQ(ann.Result("social-accept_friend", bo.id), "fail");
    EXPECT_EQ(ann.Result("social-send_gift", bo.id), "fail");
    EXPECT_EQ(ann.Result("social-delete_friend", bo.id), "fail");
    // An id that names nobody is refused before the function runs, with the field named, whereas
    // Bo's valid id above got the function's own "fail".
    EXPECT_EQ(ann.RefusedField("social-invite_friend", "nobody"), "friend_uid");

    ASSERT_EQ(ann.Result("social-invite_friend", bo.id), "ok");
    // The invite is Bo's to accept; the one who sent it cannot complete it alone.
    EXPECT_EQ(ann.Result("social-accept_friend", bo.id), "fail");
    ASSERT_EQ(bo.Result("social-accept_friend", ann.id), "ok");
    EXPECT_THAT(ann.Uids("social-my_friends"), testing::Contains(bo.id));
    EXPECT_THAT(bo.Uids("social-my_friends"), testing::Contains(ann.id));

    EXPECT_EQ(bo.Result("social-accept_gift", ann.id), "fail");
    ASSERT_EQ(ann.Result("social-send_gift", bo.id), "ok");
    // One gift a day to the same friend: the second is refused even though Bo has not taken the
    // first yet.
    EXPECT_EQ(ann.Result("social-send_gift", bo.id), "fail");
    EXPECT_EQ(bo.Result("social-accept_gift", ann.id), "ok");
    EXPECT_EQ(bo.Result("social-accept_gift", ann.id), "fail");
    // The daily limit is bound to the clock, so a day later the same gift may be sent again.
    now = now.AddDays(1);
    EXPECT_EQ(ann.Result("social-send_gift", bo.id), "ok");

    EXPECT_EQ(ann.Result("social-delete_friend", bo.id), "ok");
    // Ann ended the friendship, and it must be gone from Bo's list as well.
    EXPECT_THAT(bo.Uids("social-my_friends"), testing::Not(testing::Contains(ann.id)));
}

// Covers the friends that the server plays itself. Two of them ask a new player by themselves, an
// invited one accepts after a minute, and each friend leaves a gift from the day after the
// friendship began.
TEST_F(SocialFunctions, SimulatedPlayersAskFirstAcceptAMinuteLaterAndLeaveAGiftEachDay) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    EXPECT_EQ(ann.Social("social-init")["data"]["num"].AsInt(), 2);
    const std::vector<std::string> askers = ann.Uids("social-friend_messages");
    ASSERT_THAT(askers, SizeIs(2));
    // One is accepted and the other declined, so the friend count starts at 1 and neither request
    // is left among the messages.
    ASSERT_EQ(ann.Result("social-accept_friend", askers[0]), "ok");
    ASSERT_EQ(ann.Result("social-decline_friend", askers[1]), "ok");

    // The other real player of the file is suggested first.
    const std::vector<std::string> suggested = ann.Uids("social-recommend_friends");
    ASSERT_THAT(suggested, SizeIs(10));
    EXPECT_EQ(suggested[0], bo.id);
    ASSERT_EQ(ann.Result("social-invite_friend", suggested[1]), "ok");
    // After 30 seconds the invite is still open and only the accepted asker is a friend; the next
    // 31 make 61, just past the minute.
    now = now.AddSeconds(30);
    EXPECT_THAT(ann.Uids("social-my_friends"), SizeIs(1));
    now = now.AddSeconds(31);
    EXPECT_THAT(ann.Uids("social-my_friends"), SizeIs(2));

    // Five gifts a day, to different friends.
    EXPECT_EQ(ann.Result("social-send_gift", suggested[1]), "ok");
    // Both friendships began today, so no gift has come yet, and the two requests are settled.
    EXPECT_EQ(ann.Social("social-friend_messages")["data"].Size(), 0);
    // Noon of the next day: each of the two friends has left one gift.
    now = now.Date().AddDays(1).AddHours(12);
    EXPECT_EQ(ann.Social("social-friend_messages")["data"].Size(), 2);
    EXPECT_EQ(ann.Result("social-accept_gift", askers[0]), "ok");
    EXPECT_EQ(ann.Result("social-accept_gift", askers[0]), "fail");
    EXPECT_EQ(ann.Social("social-friend_messages")["data"].Size(), 1);

    // One more than the count can hold: 41 confirmations must leave it at 40.
    for (int invite = 1; invite <= 41; ++invite)
        ann.Social("social-confirm_invite");
    EXPECT_EQ(ann.Social("social-init")["data"]["invite_num"].AsInt(), 40);
}

// A simulated player accepts a minute after the invite whenever the game next asks, so the friendship begins then: one
// invited just before midnight leaves a gift on the next day, though the game asks again only at its noon.
TEST_F(SocialFunctions, ASimulatedPlayersAcceptanceBeginsTheFriendshipAMinuteAfterTheInviteNotWhenTheGameNextAsks) {
    SocialPlayer ann("Ann");
    const std::vector<std::string> suggested = ann.Uids("social-recommend_friends");
    ASSERT_THAT(suggested, SizeIs(10));
    const std::string& invited = suggested[1];
    // Invited at 23:58, the player accepts at 23:59, still on the first day, so the next day
    // brings a gift. Were the friendship to begin at noon, when the game asks again, that day
    // would be its first and bring none.
    now = now.Date().AddHours(23).AddMinutes(58);
    ASSERT_EQ(ann.Result("social-invite_friend", invited), "ok");
    now = now.Date().AddDays(1).AddHours(12);
    // Counts only gifts from the one sender, as requests from other simulated players may stand
    // among the messages.
    const auto giftsFrom = [&](const std::string& sender) {
        int count = 0;
        const Json messages = ann.Social("social-friend_messages");
        for (const auto& [key, entry] : messages["data"].Members())
            count += entry["uid"].AsString() == sender && entry["type"].AsString() == "gift";
        return count;
    };
    EXPECT_EQ(giftsFrom(invited), 1);
    EXPECT_THAT(ann.Uids("social-my_friends"), testing::Contains(invited));
}

// A share's confirmation answered once is answered with the same count each time it is sent again, so that the count
// of a reward reaches one request only.
TEST_F(SocialFunctions, AShareConfirmationSentAgainIsAnsweredWithTheCountItReachedAndCountsNothingMore) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    // Confirms a share under a request id and returns the count answered. The id must come back in
    // the reply, and -1 stands for a missing count, so that it cannot pass for a real one.
    const auto confirm = [](SocialPlayer& player, const char* request) {
        const Json reply = player.Social("social-confirm_invite", Json::Object({{"func_unique_id", request}}));
        EXPECT_EQ(reply["func_unique_id"].AsString(), request);
        return reply["data"]["invite_num"].AsInt(-1);
    };
    EXPECT_EQ(confirm(ann, "a"), 1);
    EXPECT_EQ(confirm(ann, "b"), 2);
    // The count already stands at 2, but "a" had reached 1 and is told 1 again.
    EXPECT_EQ(confirm(ann, "a"), 1);
    EXPECT_EQ(confirm(ann, "b"), 2);
    // Without an id there is nothing to recognise a repeat by, so the request counts as a new one.
    EXPECT_EQ(ann.Social("social-confirm_invite")["data"]["invite_num"].AsInt(), 3);
    EXPECT_EQ(confirm(ann, "c"), 4);
    // Six requests were sent so far and two of them were repeats, which leaves 4.
    EXPECT_EQ(ann.Social("social-init")["data"]["invite_num"].AsInt(), 4);
    // Another player's request of the same id is a request of theirs.
    EXPECT_EQ(confirm(bo, "a"), 1);
    EXPECT_EQ(ann.Social("social-init")["data"]["invite_num"].AsInt(), 4);
}

// A gift request carries an id so that a game that lost the answer can send it again. The test
// tells three cases apart: a repeat of a request that took a gift, a repeat of one that took
// nothing, and a new request for a gift already taken.
TEST_F(SocialFunctions, AGiftRequestSentAgainIsAnsweredAsItWasWhileAnotherForATakenGiftIsRefused) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    ASSERT_EQ(ann.Result("social-invite_friend", bo.id), "ok");
    ASSERT_EQ(bo.Result("social-accept_friend", ann.id), "ok");
    const auto accept = [&](const char* request) {
        return bo.Social("social-accept_gift", Json::Object({{"friend_uid", ann.id}, {"func_unique_id", request}}));
    };
    // Counts the gifts still waiting for Bo, to show whether an "ok" really took one or only
    // repeated an answer.
    const auto gifts = [&] {
        int count = 0;
        const Json messages = bo.Social("social-friend_messages");
        for (const auto& [key, entry] : messages["data"].Members())
            count += entry["type"].AsString() == "gift";
        return count;
    };
    // A request that took nothing stays unknown: sent again once the gift is there, it takes it.
    EXPECT_EQ(accept("a")["result"].AsString(), "fail");
    ASSERT_EQ(ann.Result("social-send_gift", bo.id), "ok");
    EXPECT_EQ(accept("a")["result"].AsString(), "ok");
    EXPECT_EQ(gifts(), 0);
    // The same request again is answered "ok" and takes nothing more; any other is refused, with an id or without.
    const Json again = accept("a");
    EXPECT_EQ(again["result"].AsString(), "ok");
    EXPECT_EQ(again["func_unique_id"].AsString(), "a");
    EXPECT_EQ(accept("b")["result"].AsString(), "fail");
    EXPECT_EQ(bo.Result("social-accept_gift", ann.id), "fail");
    // The request is the player's own: another player sending its id is not answered by it.
    EXPECT_EQ(ann.Social("social-accept_gift", Json::Object({{"friend_uid", bo.id}, {"func_unique_id", "a"}}))["result"]
                  .AsString(),
              "fail");

    // The next day's gift is taken by a request of its own.
    now = now.AddDays(1);
    ASSERT_EQ(ann.Result("social-send_gift", bo.id), "ok");
    // Request "a" already took yesterday's gift, so it is answered "ok" from then and today's gift
    // stays: the count is still 1 until "c" takes it.
    EXPECT_EQ(accept("a")["result"].AsString(), "ok");
    EXPECT_EQ(gifts(), 1);
    EXPECT_EQ(accept("c")["result"].AsString(), "ok");
    EXPECT_EQ(gifts(), 0);
}

// A visit returns the documents of a real player's camp or a template for a simulated one. It also
// has to be the one way to another player's documents, which a direct read must not open.
TEST_F(SocialFunctions, ACampIsVisitedFromItsOwnersDocumentsOrTheSimulatedTemplates) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    // Bo has a camp summary from signing in but no level_home yet, and the visit fails without it.
    EXPECT_EQ(ann.Result("social-visit_camp", bo.id), "fail");
    bo.Ask("setFirestore", {"level_home", Json::Object({{"stream", "abc"}}).Dump()});
    const Json real = ann.Social("social-visit_camp", Json::Object({{"friend_uid", bo.id}}));
    ASSERT_EQ(real["result"].AsString(), "ok");
    // The data is JSON within a text, and its documents are texts of JSON again, so each layer
    // needs a parse of its own.
    const Json camp = Json::Parse(real["data"].AsString());
    EXPECT_EQ(Json::Parse(camp["level_home"].AsString())["stream"].AsString(), "abc");
    EXPECT_EQ(Json::Parse(camp["baseinfo"].AsString())["camp_name"].AsString(), "Bo");
    // Bo never wrote such a document; the field is then an empty text.
    EXPECT_EQ(camp["owner_monster"].AsString(), "");
    // The visit is the only way in: the owner's documents themselves are theirs alone, while shared ones stay open.
    for (const char* collection : {"level_home", "play_baseinfo", "messages"})
        EXPECT_THAT(ann.Ask("readFirestore", {collection, bo.id}),
                    testing::ElementsAre(testing::StartsWith("onFirestoreReadFail " + std::string(collection) + '|' +
                                                             bo.id + R"(|{"error":"permission-denied)")));
    EXPECT_THAT(bo.Ask("readFirestore", {"level_home", bo.id}),
                testing::ElementsAre(R"(onFirestoreReadData level_home|{"stream":"abc"})"));
    EXPECT_THAT(ann.Ask("readFirestore", {"global_notify", "mails"}),
                testing::ElementsAre(testing::StartsWith("onFirestoreReadData global_notify|mails|{")));

    // Bo, as the other real player, is suggested first, so the last one is simulated.
    const std::string simulated = ann.Uids("social-recommend_friends").back();
    const Json visit = ann.Social("social-visit_camp", Json::Object({{"friend_uid", simulated}}));
    ASSERT_EQ(visit["result"].AsString(), "ok");
    const Json template_ = Json::Parse(visit["data"].AsString());
    EXPECT_TRUE(Json::Parse(template_["level_home"].AsString()).Has("stream"));
    // Templates are shared, so the visited player's own id must be put into the summary.
    EXPECT_EQ(Json::Parse(template_["baseinfo"].AsString())["uid"].AsString(), simulated);
    EXPECT_EQ(ann.RefusedField("social-visit_camp", "npc_999999"), "friend_uid");
}

// The broadcast mails of the content were sent to everyone from the service's start: a player who comes later finds
// each that still ran dated on the day they came, never before their camp, while one that ended before stays as it
// was. Two players who came on different days read their own dates; a broadcast that the server was given keeps its.
// The note on an update, aimed at some versions, reaches only a player who was there when it was sent.
TEST_F(SocialFunctions, TheContentsBroadcastMailsAreNeverDatedBeforeTheReadersAccount) {
    // Reads the broadcast document as one player. The line holds two '|', one after the collection
    // and one after the document's id, so the JSON starts six characters after the start of
    // "mails|".
    const auto broadcasts = [](SocialPlayer& player) {
        for (const std::string& line : player.Ask("readFirestore", {"global_notify", "mails"}))
            if (line.starts_with("onFirestoreReadData global_notify|mails|"))
                return Json::Parse(line.substr(line.find("mails|") + 6));
        ADD_FAILURE() << "no broadcast was read";
        return Json::Object();
    };
    const auto sent = [](const Json& mails, const char* key) { return mails[key]["record_time"].AsString(); };
    // Mail dates are texts of Unix milliseconds, so the expected times are brought into the same
    // form.
    const auto ms = [](DateTime time) { return std::to_string(time.ToUnixTimeMilliseconds()); };
    now = DateTime(2026, 12, 31, 9, 0, 0, DateTimeKind::Utc);
    SocialPlayer ann("Ann");
    const DateTime annCame = now;
    now = now.AddDays(3);
    SocialPlayer bo("Bo");
    const Json annMails = broadcasts(ann), boMails = broadcasts(bo);
    ASSERT_TRUE(annMails.Has("welcome"));
    // Ann came three days before Bo and keeps her own date, although both now read from the same
    // file at the same time.
    EXPECT_EQ(sent(annMails, "welcome"), ms(annCame));
    EXPECT_EQ(sent(boMails, "welcome"), ms(now));
    // Only the date differs between readers; the mail's id stays the same.
    EXPECT_EQ(annMails["welcome"]["id"], boMails["welcome"]["id"]);
    // The start of 2024 in UTC: this mail ended before either came, so its date is not moved.
    EXPECT_EQ(sent(annMails, "old_news"), "1704067200000");
    EXPECT_FALSE(annMails.Has("new_version"));
    EXPECT_FALSE(boMails.Has("new_version"));

    // One who came between the welcome and the update's note finds the welcome on their day and the note on its own.
    now = DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    SocialPlayer cy("Cy");
    const Json cyMails = broadcasts(cy);
    EXPECT_EQ(sent(cyMails, "welcome"), ms(now));
    // Midnight at the start of 2 January 2025, twelve hours after Cy came. The note is later than
    // the account, so it keeps its own date.
    EXPECT_EQ(sent(cyMails, "new_version"), "1735776000000");

    // Dated 1 January 2025, long before Ann's account of December 2026, yet it is left alone
    // because the server was given it and it is not part of the content.
    bo.sdk->Steer({"document", "global_notify", "mails", R"({"news":{"id":9,"record_time":"1735689600000"}})"});
    EXPECT_EQ(sent(broadcasts(ann), "news"), "1735689600000");
}

// Sends mails by a steering command, addressed by tag. The server fills in the sender and keeps
// the ids apart, whatever the script wrote.
TEST_F(SocialFunctions, AScriptMailReachesTheTaggedPlayerWithTheSendersCampName) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    const std::string tag = ann.Social("social-init")["data"]["tag"].AsString();
    // The subtype given here is replaced by the camp name of the sender, "Bo".
    bo.sdk->Steer({"mail", "to", tag, R"({"id":5,"title":"Hi","subtype":"Someone else"})"});
    // The id 5 is taken by the first mail, so this one must arrive as 6.
    bo.sdk->Steer({"mail", "to", tag, R"({"id":5,"title":"Again"})"});
    EXPECT_THROW(bo.sdk->Steer({"mail", "to", "NOSUCH00", "{}"}), std::exception);
    EXPECT_THROW(bo.sdk->Steer({"mail", "from", bo.id, "{}"}), std::exception);

    const std::string read = ann.Ask("readFirestore", {"user_mails"}).at(0);
    const Json users = Json::Parse(read.substr(read.find('|') + 1))["users"];
    // The two commands that threw left no mail behind.
    ASSERT_EQ(users.Size(), 2);
    EXPECT_EQ(users[0]["subtype"].AsString(), "Bo");
    EXPECT_EQ(users[0]["id"].AsInt64(), 5);
    EXPECT_EQ(users[1]["id"].AsInt64(), 6);
}

// Ranks count from 0. The first three have a bracket each, then come 3 to 9, 10 to 24 and 25 to
// 49; both edges of each are tried. Anything outside 0 to 49 has no bracket and gives -1.
TEST(RankFunctions, RanksFallIntoSixBrackets) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 1},  {2, 2},  {3, 3},   {9, 3},  {10, 4},
                                                    {24, 4}, {25, 5}, {49, 5}, {50, -1}, {-1, -1}};
    for (const auto& [rank, bracket] : cases)
        EXPECT_EQ(Platform::RankFunctions::BracketOf(rank), bracket) << rank;
}

// Takes one board through its life: joining, reading the ranks, the end of the event and the
// claim. The board's id comes from the joining answer and has to be sent along with the later
// requests.
TEST_F(SocialFunctions, AnEventBoardIsJoinedAboveTenAndItsRewardClaimedOnceAfterTheEnd) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    const std::string key = "event_harvest_20260315";
    const auto init = [&](SocialPlayer& player, int score) {
        return player.Social("rank-init", Json::Object({{"score", score}, {"event", "event_harvest"}, {"key", key}}));
    };
    // A score of exactly 10 is not enough to join.
    EXPECT_EQ(init(ann, 10)["result"].AsString(), "fail");
    const Json joined = init(ann, 400);
    ASSERT_EQ(joined["result"].AsString(), "ok");
    EXPECT_EQ(joined["justEntered"].AsInt(), 1);
    const std::string board = joined["leaderboard"].AsString();
    // The mark is set only in the answer that joined the player; asking again finds the board
    // already entered.
    EXPECT_FALSE(init(ann, 400).Has("justEntered"));
    // Bo joins with another score and must land on the same board, or the ranks below could not
    // hold him.
    ASSERT_EQ(init(bo, 50)["leaderboard"].AsString(), board);

    const Json parameters = Json::Object({{"event", "event_harvest"}, {"leaderboard", board}, {"key", key}});
    const Json ranks = ann.Social("rank-get_ranks", parameters);
    ASSERT_EQ(ranks["result"].AsString(), "ok");
    const Json users = Json::Parse(Json::Parse(ranks["data"].AsString())["users"].AsString());
    // Two real players entered, so the other 48 places are filled by the server.
    EXPECT_EQ(users.Size(), 50);
    EXPECT_TRUE(users.Has(bo.id));
    // One reward for each of the six brackets.
    EXPECT_EQ(Json::Parse(ranks["rewards"].AsString()).Size(), 6);
    EXPECT_EQ(ranks["resource"].AsString(), "Event_Moonstone");

    // It is still 10 March: no reward before the event's end.
    EXPECT_EQ(ann.Social("rank-claim_rewards", parameters)["result"].AsString(), "fail");
    now = DateTime(2026, 3, 15, 12, 0, 0, DateTimeKind::Utc);
    // Once the event is over a better score is no longer taken, so the ranks that decide the
    // reward stand still.
    EXPECT_EQ(
        ann.Social("rank-update",
                   Json::Object(
                       {{"score", 900}, {"event", "event_harvest"}, {"leaderboard", board}, {"key", key}}))["result"]
            .AsString(),
        "fail");
    const Json claimed = ann.Social("rank-claim_rewards", parameters);
    ASSERT_EQ(claimed["result"].AsString(), "ok");
    EXPECT_THAT(claimed["rewards"].AsString(), testing::HasSubstr("gems,"));
    // 0 marks the first claim, whose rewards the game has yet to hand out; the repeat below says
    // 1.
    EXPECT_EQ(claimed["claimed"].AsInt(), 0);
    // Asked again, as by a game whose first answer was lost: settled, with what it gave.
    const Json again = ann.Social("rank-claim_rewards", parameters);
    EXPECT_EQ(again["result"].AsString(), "ok");
    EXPECT_EQ(again["claimed"].AsInt(), 1);
    EXPECT_EQ(again["rewards"].AsString(), claimed["rewards"].AsString());
    EXPECT_EQ(bo.Social("rank-claim_rewards",
                        Json::Object({{"event", "event_harvest"}, {"leaderboard", "x"}, {"key", key}}))["result"]
                  .AsString(),
              "fail");
}

// Three players enter one event, two of them friends, so the same scores give three different
// lists: everyone, the caller's friends and the caller's club.
TEST_F(SocialFunctions, RankingListsShowTheEventsEntrantsTheCallersFriendsAndTheCallersClub) {
    SocialPlayer ann("Ann");
    SocialPlayer bo("Bo");
    SocialPlayer cy("Cy");
    const std::string key = "event_harvest_20260315";
    for (auto [player, score] : {std::pair{&ann, 400}, std::pair{&bo, 50}, std::pair{&cy, 20}})
        ASSERT_EQ(player
                      ->Social("rank-init",
                               Json::Object({{"score", score}, {"event", "event_harvest"}, {"key", key}}))["result"]
                      .AsString(),
                  "ok");
    ASSERT_EQ(ann.Result("social-invite_friend", bo.id), "ok");
    ASSERT_EQ(bo.Result("social-accept_friend", ann.id), "ok");
    // Sorts the entries of a reply by rank. Two entries with the same rank would fall together in
    // the map, so its size also shows that no rank was given twice.
    const auto users = [](const Json& reply) {
        std::map<int, std::string> byRank;
        for (const auto& [id, entry] : Json::Parse(Json::Parse(reply["data"].AsString())["users"].AsString()).Members())
            byRank[entry["rank"].AsInt()] = entry["uid"].AsString();
        return byRank;
    };

    const Json global =
        ann.Social("level-global_rankinglist", Json::Object({{"event", key}, {"collection", "rank_leaderboard"}}));
    ASSERT_EQ(global["result"].AsString(), "ok");
    EXPECT_EQ(global["uid"].AsString(), ann.id);
    const std::map<int, std::string> everyone = users(global);
    EXPECT_THAT(everyone, SizeIs(50));
    // Fifty different ranks with 49 as the highest leave no gap when they start at 0.
    EXPECT_EQ(everyone.rbegin()->first, 49) << "ranks run from 0 without gaps";
    EXPECT_THAT(everyone, testing::Contains(testing::Pair(testing::_, cy.id)));

    // Friends and club lists are the caller's own, whatever the request names.
    const Json circle = Json::Object({{"event", key}, {"collection1", "rank_user"}, {"collection2", "users"}});
    // Ranks are counted anew within the circle: Ann with 400 is 0 and Bo with 50 is 1, wherever
    // they stand among the fifty.
    EXPECT_EQ(users(ann.Social("level-friends_rankinglist", circle)),
              (std::map<int, std::string>{{0, ann.id}, {1, bo.id}}));
    // Cy has no friends, but the caller is always part of the list.
    EXPECT_EQ(users(cy.Social("level-friends_rankinglist", circle)), (std::map<int, std::string>{{0, cy.id}}));
    Json league = circle;
    // Cy is in no club, and naming another one must not open its list.
    league.Set("league_id", "someone_elses_club");
    EXPECT_EQ(users(cy.Social("level-league_rankinglist", league)), (std::map<int, std::string>{{0, cy.id}}));

    // Each entry carries what a row shows.
    const Json entry = Json::Parse(
        Json::Parse(ann.Social("level-friends_rankinglist", circle)["data"].AsString())["users"].AsString())[bo.id];
    EXPECT_EQ(entry["name"].AsString(), "Bo");
    EXPECT_EQ(entry["score"].AsInt(), 50);
    EXPECT_TRUE(entry.Has("star") && entry.Has("profile"));

    // The function that answered "ok" above must answer "fail" to these, each of which has a fault
    // in its event or collection, and the text printed on failure shows which one it was.
    for (const Json& refused : {Json::Object({{"event", key}, {"collection", "no_such_boards"}}),
                                Json::Object({{"event", "not a key"}, {"collection", "rank_leaderboard"}}),
                                Json::Object({{"event", "point_2026"}, {"collection", "point_leaderboard"}})})
        EXPECT_EQ(ann.Social("level-global_rankinglist", refused)["result"].AsString(), "fail") << refused.Dump();
    // An event that nobody has entered yet still lists the population's entrants.
    const Json crazy = ann.Social("crazymerge-global_rankinglist",
                                  Json::Object({{"event", "crazy_voriv_20260308"}, {"collection1", "crazymerge"}}));
    ASSERT_EQ(crazy["result"].AsString(), "ok");
    EXPECT_FALSE(users(crazy).empty());
}

} // namespace
