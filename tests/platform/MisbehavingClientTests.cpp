#include "platform/backend/Documents.h"
#include "platform/backend/Population.h"
#include "support/BackendGame.h"
#include "support/ClockFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class MisbehavingClient : public OnTheClock<testing::Test> {
protected:
    MisbehavingClient() : OnTheClock(DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc)) {}
};

// A club that the player founds, open to anyone, with a camp named after them.
std::string FoundClub(BackendGame& founder, const std::string& name) {
    founder.Ask("setFirestore",
                {"play_baseinfo", Json::Object({{"camp_name", name + " Camp"}, {"camp_power", 100}}).Dump()});
    const Json created = founder.Call("club-create", Json::Object({{"name", name + "'s Club"},
                                                                   {"flag", "4"},
                                                                   {"type", "noraml"},
                                                                   {"desc", "Hello"},
                                                                   {"language", "en"},
                                                                   {"min_power", 0},
                                                                   {"visibility", 1}}));
    return created["data"]["league"]["league_id"].AsString();
}

// A camp of 100 Tumlin Power named after the member joins the club; the server's result.
std::string JoinClub(BackendGame& member, const std::string& name, const std::string& club) {
    member.Ask("setFirestore",
               {"play_baseinfo", Json::Object({{"camp_name", name + " Camp"}, {"camp_power", 100}}).Dump()});
    return member.Call("club-join", Json::Object({{"league_id", club}}))["result"].AsString();
}

// The messages of a club's chat as a listener is given them now.
std::vector<Json> ChatOf(BackendGame& listener, const std::string& clubId) {
    std::vector<Json> messages;
    for (const std::string& heard : listener.Ask("listen", {"", "chats/" + clubId}))
        if (heard.starts_with("onChatMessage {"))
            messages.push_back(Json::Parse(heard.substr(heard.find('{'))));
    return messages;
}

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

// A player writes, reads and deletes only the game's own collections: one name of letters, digits, "_" and "-", or one
// of the tower's twelve map documents. A name with a slash reaches no other player's document, nor a collection of the
// caller's that stands beside the mail box's checks.
TEST_F(MisbehavingClient, ADocumentGoesOnlyIntoACollectionOfTheGamesOwn) {
    BackendGame ann("ann");
    BackendGame bo("bo");
    const std::string boId = bo.Id();
    const std::string gift =
        Json::Object(
            {{"users", Json::Array({Json::Object(
                           {{"id", 7}, {"gift", Json::Array({Json::Object({{"name", "gems"}, {"num", 500}})})}})})}})
            .Dump();
    for (const std::string& name :
         {"user_mails/" + boId, "user_mails/" + boId + "/box", std::string("/user_mails"), std::string("user_mails/"),
          std::string(""), std::string("user mails"), std::string("tower_level/tower_map/Map_13"),
          std::string("tower_level/tower_map/Map_0"), std::string("tower_level/tower_map/Map_01"),
          std::string("tower_level/tower_map/"), std::string("tower_level/../user_mails"), std::string(65, 'a')}) {
        EXPECT_THAT(ann.Ask("setFirestore", {name, gift}), ElementsAre("onFirestoreSetFail " + name)) << name;
        EXPECT_THAT(ann.Ask("vorivFirestore", {name, gift}), ElementsAre("onFirestoreVorivFail " + name)) << name;
        EXPECT_THAT(ann.Ask("updateFirestore", {name, "receive_7", gift}),
                    ElementsAre("onFirestoreUpdateFail " + name + "|receive_7"))
            << name;
        EXPECT_THAT(ann.Ask("readFirestore", {name}), ElementsAre(StartsWith("onFirestoreReadFail " + name + "|")))
            << name;
    }
    EXPECT_THAT(bo.Ask("readFirestore", {"user_mails"}), ElementsAre("onFirestoreReadData user_mails|{}"));

    for (const char* name : {"play_baseinfo", "SavePotData", "NewComerGift_bounhtCount", "monthly_card_v2",
                             "tower_level", "tower_level/tower_map/Map_1", "tower_level/tower_map/Map_12"}) {
        EXPECT_THAT(ann.Ask("setFirestore", {name, R"({"a":1})"}),
                    ElementsAre(std::string("onFirestoreSetSuccess ") + name))
            << name;
        EXPECT_THAT(ann.Ask("readFirestore", {name}),
                    ElementsAre(std::string("onFirestoreReadData ") + name + R"(|{"a":1})"))
            << name;
    }
}

// A request that is no JSON is refused in the server's own words, never in its parser's.
TEST_F(MisbehavingClient, ARequestThatIsNoJsonIsRefusedInTheServersOwnWords) {
    BackendGame ann("ann");
    for (const char* body : {"{not json", "[1,", "{\"point\":1}}", "\"unclosed"}) {
        const std::vector<std::string> heard = ann.Ask("cloudfunction", {"club-init", body});
        ASSERT_EQ(heard.size(), 1u) << body;
        EXPECT_EQ(heard[0], R"(onCloudFunctionFailed club-init|{"result":"error","code":"invalid-argument",)"
                            R"("message":"the request is no JSON"})")
            << body;
    }
}

// A player's mail boxes hold only the gifts that the server sent: a mail that it put in the box, a broadcast that it
// serves, or a mail that the game makes of what it serves (the survey of the remote list, the battle pass's card mail
// of a claimed gift). A mail's gifts stay as they came, and a claim is made once and stands after the mail has left.
TEST_F(MisbehavingClient, AMailBoxHoldsOnlyTheGiftsThatTheServerSent) {
    BackendGame ann("ann");
    const auto box = [&](const char* collection) {
        const std::vector<std::string> heard = ann.Ask("readFirestore", {collection});
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? Json() : Json::Parse(heard[0].substr(heard[0].find('|') + 1));
    };
    ann.sdk->Steer({"mail", R"({"id":5000,"title":"A note","gift":[{"name":"gems","num":3}]})"});
    ann.sdk->Steer({"mail", R"({"id":5001,"para1":"2026-03-20 08:00:00Z","gift":[{"name":"battlepass","num":3}]})"});
    const std::vector<Json> sent = box("user_mails")["users"].Items();
    ASSERT_EQ(sent.size(), 2u);
    Json welcome;
    for (const std::string& heard : ann.Ask("readFirestore", {"global_notify", "mails"}))
        welcome = Json::Parse(heard.substr(heard.find('{')))["welcome"];
    ASSERT_TRUE(welcome.IsObject());

    const auto mail = [](Json from) { return from.Set("received", false); };
    const auto claimed = [](Json from) { return from.Set("received", true); };
    const auto withGift = [](Json from, const char* name, int count) {
        return from.Set("gift", Json::Array({Json::Object({{"name", name}, {"num", count}, {"target", ""}})}));
    };
    const auto users = [](std::initializer_list<Json> mails) { return Json::Object({{"users", Json::Array(mails)}}); };
    const auto systems = [](std::initializer_list<Json> mails) {
        return Json::Object({{"lastReadTime", "2026-03-10 09:00:00Z"}, {"systems", Json::Array(mails)}});
    };
    const Json note = sent[0];
    const Json pass = sent[1];
    const Json forged = withGift(Json::Object({{"id", 6000}, {"type", "default"}, {"title", "Gems"}}), "gems", 500);
    const auto survey = [&](const char* link) {
        const std::string made = std::to_string(now.ToUnixTimeMilliseconds());
        return withGift(
            Json::Object(
                {{"id", now.ToUnixTimeMilliseconds()}, {"type", "questionnaire"}, {"link", link}, {"para1", made}}),
            "gems", 10);
    };
    const Json card = withGift(Json::Object({{"id", 7000},
                                             {"type", "battlepassgive"},
                                             {"para1", "2026-03-20 08:00:00Z"},
                                             {"title", "Script/Email_System_BPTitle"}}),
                               "battlepass", 3);

    struct Write {
        const char* collection;
        std::string update; // empty for a set
        Json body;
        bool taken;
    };
    const Write writes[] = {
        // The game writes its box back as it read it, and merges the broadcasts as it read them.
        {"user_mails", "", users({mail(note), mail(pass)}), true},
        {"system_mails", "", systems({mail(welcome)}).Set(welcome["id"].Dump(), mail(welcome)), true},
        // Gifts that the server never sent, or not so.
        {"user_mails", "", users({mail(note), mail(pass), forged}), false},
        {"user_mails", "", users({withGift(note, "gems", 300), mail(pass)}), false},
        {"system_mails", "", systems({mail(welcome), forged}), false},
        {"system_mails", "", systems({mail(welcome)}).Set("6000", forged), false},
        {"system_mails", "", systems({withGift(welcome, "gems", 2000)}), false},
        {"user_mails", "", users({mail(note), mail(pass), survey("https://elsewhere.example/survey")}), false},
        {"user_mails", "", users({mail(note), mail(pass), card}), false},
        // The game's survey mail, and its card mail once the pass's gift is claimed.
        {"user_mails", "", users({mail(note), mail(pass), survey("https://voriv-tumlins.example/survey")}), true},
        {"user_mails", "receive_5001", users({mail(note), claimed(pass)}), true},
        {"user_mails", "", users({mail(note), claimed(pass), card}), true},
        // A claim once, and no taking it back, even after the mail has left the box.
        {"user_mails", "receive_5000", users({claimed(note), claimed(pass), card}), true},
        {"user_mails", "receive_5000", users({claimed(note), claimed(pass), card}), false},
        {"user_mails", "", users({mail(note), claimed(pass), card}), false},
        {"system_mails", "receive_" + welcome["id"].Dump(), systems({claimed(welcome)}), true},
        {"system_mails", "", systems({}), true},
        {"system_mails", "", systems({mail(welcome)}), false},
        {"system_mails", "receive_" + welcome["id"].Dump(), systems({claimed(welcome)}), false},
    };
    for (const Write& write : writes) {
        const std::string body = write.body.Dump();
        const std::vector<std::string> heard = write.update.empty()
                                                   ? ann.Ask("setFirestore", {write.collection, body})
                                                   : ann.Ask("updateFirestore", {write.collection, write.update, body});
        const std::string report = write.collection + (write.update.empty() ? "" : "|" + write.update);
        const std::string stem = write.update.empty() ? "onFirestoreSet" : "onFirestoreUpdate";
        EXPECT_THAT(heard, ElementsAre(stem + (write.taken ? "Success " : "Fail ") + report)) << body;
    }
    // What stands is the last write that was taken.
    const std::vector<Json> kept = box("user_mails")["users"].Items();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_TRUE(kept[0]["received"].AsBool());
    EXPECT_EQ(kept[0]["gift"], note["gift"]);
    EXPECT_EQ(box("system_mails")["systems"], Json::Array());
}

// A score run's place is claimed once: after the run a second claim, and every one after it, is answered as claimed,
// with the place it settled and never another; before the end nothing is claimed.
TEST_F(MisbehavingClient, AScoreRunsPlaceIsClaimedOnce) {
    now = DateTime{2026, 12, 29, 9, 0, 0, DateTimeKind::Utc};
    BackendGame player("player");
    const auto point = [&](const std::string& function, Json parameters) {
        parameters.Set("event", "event_score");
        parameters.Set("key", "point_20261228");
        return player.Call("point-" + function, parameters);
    };
    const std::string board = point("init", Json::Object({{"score", 40}}))["leaderboard"].AsString();
    ASSERT_FALSE(board.empty());
    const Json claim = Json::Object({{"leaderboard", board}});
    EXPECT_NE(point("claim_rewards", claim)["result"].AsString(), "ok");

    now = DateTime{2027, 1, 3, 9, 0, 0, DateTimeKind::Utc};
    const Json first = point("claim_rewards", claim);
    ASSERT_EQ(first["result"].AsString(), "ok");
    EXPECT_EQ(first["claimed"].AsInt(), 0);
    EXPECT_GE(first["rank"].AsInt(), 0);
    // For a game whose first answer was lost; the game keeps its own mark of what it paid.
    for (int again = 0; again < 2; ++again) {
        const Json second = point("claim_rewards", claim);
        EXPECT_EQ(second["claimed"].AsInt(), 1);
        EXPECT_EQ(second["rank"].AsInt(), first["rank"].AsInt());
    }
}

// A request that names another player or another club is refused, or acts for the caller alone: the caller is the
// signed-in account, never a "uid" that the request carries, and a club is ruled only by its own leader.
TEST_F(MisbehavingClient, ARequestNamingAnotherPlayerOrClubIsRefusedOrActsForTheCallerAlone) {
    BackendGame ann("ann");
    BackendGame bo("bo");
    BackendGame cy("cy");
    const std::string annClub = FoundClub(ann, "Ann");
    const std::string cyClub = FoundClub(cy, "Cy");
    ASSERT_FALSE(annClub.empty());
    ASSERT_FALSE(cyClub.empty());
    bo.Ask("setFirestore", {"play_baseinfo", R"({"camp_name":"Camp","camp_power":100})"});
    ASSERT_EQ(bo.Call("club-join", Json::Object({{"league_id", annClub}}))["result"].AsString(), "ok");
    const std::string annId = ann.Id();
    const std::string boId = bo.Id();
    const std::string cyId = cy.Id();

    struct Case {
        BackendGame* caller;
        const char* function;
        Json parameters;
    };
    const Case refused[] = {
        // A member who is not the leader, even naming the leader as the caller.
        {&bo, "club-change_leader", Json::Object({{"league_id", annClub}, {"member_id", boId}, {"uid", annId}})},
        {&bo, "club-change_league_info", Json::Object({{"league_id", annClub}, {"desc", "Mine"}, {"uid", annId}})},
        {&bo, "club-remove_member", Json::Object({{"member_uid", annId}, {"uid", annId}})},
        // A leader, in a club that is not theirs.
        {&ann, "club-change_league_info", Json::Object({{"league_id", cyClub}, {"desc", "Mine"}})},
        {&ann, "club-change_leader", Json::Object({{"league_id", cyClub}, {"member_id", annId}})},
        {&ann, "club-remove_member", Json::Object({{"member_uid", cyId}})},
        {&ann, "club-weekly_chest_update", Json::Object({{"id", cyClub}, {"week_id", "261228"}, {"point", 500}})},
        {&ann, "club-event_update",
         Json::Object({{"id", cyClub}, {"leagueevent_id", "salon_1"}, {"event_point", 500}})},
        // Another player's gift, friendship or request, without the friendship or the request.
        {&ann, "social-accept_gift", Json::Object({{"friend_uid", cyId}})},
        {&ann, "social-accept_friend", Json::Object({{"friend_uid", cyId}})},
        {&ann, "social-delete_friend", Json::Object({{"friend_uid", cyId}})},
    };
    for (const Case& c : refused)
        EXPECT_NE(c.caller->Call(c.function, c.parameters)["result"].AsString(), "ok")
            << c.function << ' ' << c.parameters.Dump();

    // Leaving, naming the leader, takes the caller out and leaves the leader's club as it was.
    ASSERT_EQ(bo.Call("club-leave", Json::Object({{"uid", annId}}))["result"].AsString(), "ok");
    const Json annsClub = ann.Call("club-init", Json::Object())["data"]["league"];
    EXPECT_EQ(annsClub["league_id"].AsString(), annClub);
    EXPECT_EQ(annsClub["leader"]["leader_uid"].AsString(), annId);
    EXPECT_EQ(annsClub["description"].AsString(), "Hello");
    EXPECT_FALSE(annsClub["members"].Has(boId));
    const Json cysClub = cy.Call("club-init", Json::Object())["data"]["league"];
    EXPECT_EQ(cysClub["leader"]["leader_uid"].AsString(), cyId);
    EXPECT_EQ(cysClub["description"].AsString(), "Hello");
    EXPECT_TRUE(cysClub["members"].Has(cyId));
}

// A club's chat takes from a member a text, or the gift that buying the battle pass posts in the game's one form,
// under the member's own id, name and picture. A forged gift, a gift already claimed, the server's own join and leave
// notices, another member's id and an outsider's message are refused; nobody but the server clears the channel, and a
// member takes back only their own message.
TEST_F(MisbehavingClient, AClubsChatTakesOnlyTheGamesOwnMessagesUnderTheSendersOwnName) {
    BackendGame ann("ann");
    BackendGame bo("bo");
    BackendGame cy("cy");
    const std::string club = FoundClub(ann, "Ann");
    ASSERT_FALSE(club.empty());
    ASSERT_EQ(JoinClub(bo, "Bo", club), "ok");
    const std::string annId = ann.Id();
    const std::string boId = bo.Id();
    const std::string path = "chats/" + club;
    const auto from = [](const std::string& uid, const char* type) {
        return Json::Object({{"timestamp", "1773133200000"},
                             {"uid", uid},
                             {"name", "Ann Camp"},
                             {"profile", "Profile_picture_9"},
                             {"type", type}});
    };
    // The game's gift: ten claims of 50 gold, in the pass's month (March, or February for a season begun then).
    const auto gift = [&](int month) {
        return from(boId, "reward").Set("claim_max_count", 10).Set("reward", "gold,50").Set("monthly", month);
    };

    struct Case {
        BackendGame* sender;
        Json message;
    };
    const Case refused[] = {
        {&bo, gift(3).Set("reward", "gems,500")},
        {&bo, gift(3).Set("claim_max_count", 1000)},
        {&bo, gift(9)},
        {&bo, gift(3).Set("monthly", "3")},
        {&bo, gift(3).Set("claimed", Json::Object({{annId, 1}}))},
        {&bo, from(boId, "join")},
        {&bo, from(boId, "exit")},
        {&bo, from(boId, "text")},
        {&bo, from(boId, "text").Set("content", 5)},
        {&bo, from(annId, "text").Set("content", "I give up the club")},
        {&cy, from(cy.Id(), "text").Set("content", "hello from outside")},
    };
    for (const Case& c : refused)
        c.sender->Ask("sendChat", {"", path, c.message.Dump()});
    ASSERT_EQ(ChatOf(ann, club).size(), 2u) << "only the two join notices";

    bo.Ask("sendChat", {"", path, from(boId, "text").Set("content", "hi").Dump()});
    bo.Ask("sendChat", {"", path, gift(2).Dump()});
    bo.Ask("sendChat", {"", path, gift(3).Dump()});
    std::vector<Json> chat = ChatOf(ann, club);
    ASSERT_EQ(chat.size(), 5u);
    for (int index = 2; index < 5; ++index) {
        EXPECT_EQ(chat[index]["uid"].AsString(), boId);
        EXPECT_EQ(chat[index]["name"].AsString(), "Bo Camp");
        EXPECT_EQ(chat[index]["profile"].AsString(), "Profile_picture_1");
    }
    EXPECT_EQ(chat[2]["content"].AsString(), "hi");

    // Nobody but the server clears the channel; a member takes back only their own message.
    const std::string annNotice = chat[0]["_id"].AsString();
    const std::string boText = chat[2]["_id"].AsString();
    for (BackendGame* member : {&bo, &cy, &ann})
        member->Ask("deleteFirebaseDatabasePath", {"", path});
    bo.Ask("deleteFirebaseDatabasePath", {"", path + "/" + annNotice});
    bo.Ask("deleteFirebaseDatabasePath", {"", path + "/" + boText});
    chat = ChatOf(ann, club);
    ASSERT_EQ(chat.size(), 4u);
    EXPECT_EQ(chat[0]["_id"].AsString(), annNotice);
    EXPECT_EQ(chat[2]["type"].AsString(), "reward");

    const Json claim = Json::Object({{"league_id", club}, {"message_id", chat[3]["_id"].AsString()}});
    EXPECT_EQ(ann.Call("club-claim_reward", claim)["result"].AsString(), "ok");
    EXPECT_EQ(ann.Call("club-claim_reward", claim)["result"].AsString(), "claimed");
}

// The game sends a member's club texts at least half a second apart; the server takes no faster ones, in whichever
// club, and a gift in between is no text.
TEST_F(MisbehavingClient, AClubsChatTakesAMembersTextsHalfASecondApart) {
    BackendGame ann("ann");
    BackendGame bo("bo");
    const std::string club = FoundClub(ann, "Ann");
    ASSERT_FALSE(club.empty());
    ASSERT_EQ(JoinClub(bo, "Bo", club), "ok");
    const DateTime start = now;
    struct Step {
        int afterMs;
        BackendGame* sender;
        const char* type;
        bool taken;
    };
    const Step steps[] = {
        {0, &bo, "text", true},    {0, &bo, "text", false},    {150, &bo, "text", false},   {300, &bo, "reward", true},
        {320, &ann, "text", true}, {380, &bo, "text", false},  {500, &bo, "text", true},    {700, &bo, "text", false},
        {1000, &bo, "text", true}, {1200, &ann, "text", true}, {1300, &ann, "text", false},
    };
    size_t expected = ChatOf(ann, club).size();
    for (const Step& step : steps) {
        now = start + TimeSpan::FromMilliseconds(step.afterMs);
        const std::string id = step.sender->Id();
        Json message = Json::Object({{"timestamp", std::to_string(now.ToUnixTimeMilliseconds())},
                                     {"uid", id},
                                     {"name", ""},
                                     {"profile", ""},
                                     {"type", step.type}});
        if (std::string_view(step.type) == "text")
            message.Set("content", "at " + std::to_string(step.afterMs));
        else
            message.Set("claim_max_count", 10).Set("reward", "gold,50").Set("monthly", now.Month());
        step.sender->Ask("sendChat", {"", "chats/" + club, message.Dump()});
        expected += step.taken ? 1 : 0;
        EXPECT_EQ(ChatOf(ann, club).size(), expected) << step.afterMs << ' ' << step.type;
    }
}

// A member claims at most three of a month's club gifts, in whichever clubs they stand: moving to another club takes
// no more of them.
TEST_F(MisbehavingClient, AMonthsClubGiftsAreLimitedAcrossClubs) {
    BackendGame ann("ann");
    ann.Ask("setFirestore", {"play_baseinfo", R"({"camp_name":"Ann Camp","camp_power":100})"});
    const auto claimAGift = [&](const std::string& club) {
        ann.sdk->Steer({"club", "gift"});
        std::string gift;
        for (const Json& message : ChatOf(ann, club))
            if (message["type"].AsString() == "reward" && !message["claimed"].Has(ann.Id()))
                gift = message["_id"].AsString();
        EXPECT_FALSE(gift.empty()) << club;
        return ann.Call("club-claim_reward", Json::Object({{"league_id", club}, {"message_id", gift}}))["result"]
            .AsString();
    };
    // Two simulated clubs that take anyone.
    ASSERT_EQ(ann.Call("club-join", Json::Object({{"league_id", "club_1"}}))["result"].AsString(), "ok");
    for (int gift = 0; gift < 3; ++gift)
        EXPECT_EQ(claimAGift("club_1"), "ok");
    EXPECT_EQ(claimAGift("club_1"), "limit_monthly");
    ASSERT_EQ(ann.Call("club-leave", Json::Object())["result"].AsString(), "ok");
    ASSERT_EQ(ann.Call("club-join", Json::Object({{"league_id", "club_4"}}))["result"].AsString(), "ok");
    EXPECT_EQ(claimAGift("club_4"), "limit_monthly");
}

// A club's weekly chest takes points in its open week, and those of its last minute a little after the end, and is
// collected once the week is over; the league event takes points while it runs and a little after, and pays once.
// Neither takes points for a week or an event that is over, has not begun or does not exist, nor after it has paid.
TEST_F(MisbehavingClient, AClubsWeekAndEventTakePointsOnlyWhileTheyRunAndPayOnceAfter) {
    now = DateTime{2024, 1, 9, 12, 0, 0, DateTimeKind::Utc};
    BackendGame ann("ann");
    BackendGame bo("bo");
    const std::string club = FoundClub(ann, "Ann");
    ASSERT_FALSE(club.empty());
    ASSERT_EQ(JoinClub(bo, "Bo", club), "ok");

    // The week of 8 January runs to the 15th; the event that starts on the 8th runs to noon on the 14th.
    const auto chest = [&](const char* week, int point) {
        return Json::Object({{"id", club}, {"week_id", week}, {"point", point}});
    };
    const auto collectChest = [&](const char* week) {
        return Json::Object({{"id", club}, {"id_collect", week}, {"id_next", ""}});
    };
    const auto event = [&](const char* id, int point) {
        return Json::Object({{"id", club}, {"leagueevent_id", id}, {"event_point", point}, {"event_coin", 1}});
    };
    const auto collectEvent = [](const char* id) { return Json::Object({{"leagueevent_id", id}}); };
    const DateTime week = now;
    const DateTime eventOver = DateTime{2024, 1, 14, 12, 30, 0, DateTimeKind::Utc};
    const DateTime eventLong = DateTime{2024, 1, 14, 13, 30, 0, DateTimeKind::Utc};
    const DateTime weekOver = DateTime{2024, 1, 15, 0, 30, 0, DateTimeKind::Utc};
    const DateTime weekLong = DateTime{2024, 1, 15, 2, 0, 0, DateTimeKind::Utc};
    const char* current = "event_salon_2401080000";

    struct Step {
        DateTime at;
        BackendGame* caller;
        const char* function;
        Json parameters;
        const char* result;
    };
    const Step steps[] = {
        {week, &ann, "club-weekly_chest_update", chest("240101", 400), "fail"},
        {week, &ann, "club-weekly_chest_update", chest("240115", 400), "fail"},
        {week, &ann, "club-weekly_chest_update", chest("240109", 400), "fail"},
        {week, &ann, "club-weekly_chest_update", chest("240108", 400), "ok"},
        {week, &ann, "club-weekly_chest_collect", collectChest("240108"), "fail"},
        {week, &ann, "club-weekly_chest_collect", collectChest("240115"), "fail"},
        {week, &ann, "club-event_update", event("event_salon_2401150000", 500), "fail"},
        {week, &ann, "club-event_update", event("event_salon_2401010000", 500), "fail"},
        {week, &ann, "club-event_update", event("event_salon_1", 500), "fail"},
        {week, &ann, "club-event_update", event(current, 500), "ok"},
        {week, &ann, "club-event_collect", collectEvent(current), "fail"},
        {eventOver, &ann, "club-event_update", event(current, 600), "ok"},
        {eventOver, &ann, "club-event_collect", collectEvent(current), "ok"},
        {eventOver, &ann, "club-event_update", event(current, 90000), "fail"},
        {eventOver, &ann, "club-event_collect", collectEvent(current), "fail"},
        {eventOver, &bo, "club-event_update", event(current, 300), "ok"},
        {eventLong, &bo, "club-event_update", event(current, 90000), "fail"},
        {weekOver, &ann, "club-weekly_chest_update", chest("240108", 450), "ok"},
        {weekOver, &ann, "club-weekly_chest_collect", collectChest("240108"), "ok"},
        {weekOver, &ann, "club-weekly_chest_update", chest("240108", 90000), "fail"},
        {weekOver, &ann, "club-weekly_chest_collect", collectChest("240108"), "fail"},
        {weekOver, &bo, "club-weekly_chest_update", chest("240108", 60), "ok"},
        {weekLong, &bo, "club-weekly_chest_update", chest("240108", 90000), "fail"},
    };
    for (const Step& step : steps) {
        now = step.at;
        EXPECT_EQ(step.caller->Call(step.function, step.parameters)["result"].AsString(), step.result)
            << step.at.ToString("yyyy-MM-dd HH:mm") << ' ' << step.function << ' ' << step.parameters.Dump();
    }

    // What stands is what was taken.
    const Json members = bo.Call("club-weekly_chest_refresh", chest("240108", 0))["data"]["weekly_chest"]["members"];
    EXPECT_EQ(members[ann.Id()].AsInt(), 450);
    EXPECT_EQ(members[bo.Id()].AsInt(), 60);
    const Json points = bo.Call("club-event_refresh", event(current, 0))["data"]["event"]["members"];
    EXPECT_EQ(points[ann.Id()]["point"].AsInt(), 600);
    EXPECT_EQ(points[bo.Id()]["point"].AsInt(), 300);
}

// A member's running totals of a club's week and league event are whole numbers of the game's 32 bits, and the server
// takes from one member at most 1000 chest points more in a call and 3000 in a week, and at most 5000 event points and
// 100 coins more in a call and 20000 points and 1000 coins in an event, whatever the game says it has; a total that
// is not that number, such as one sent as text, is refused.
TEST_F(MisbehavingClient, AMembersPointsAreBoundedInOneCallAndInOneWeekOrEvent) {
    now = DateTime{2024, 1, 9, 12, 0, 0, DateTimeKind::Utc};
    BackendGame ann("ann");
    BackendGame bo("bo");
    BackendGame cy("cy");
    const std::string club = FoundClub(ann, "Ann");
    ASSERT_FALSE(club.empty());
    ASSERT_EQ(JoinClub(bo, "Bo", club), "ok");
    const std::string cyClub = FoundClub(cy, "Cy");
    ASSERT_FALSE(cyClub.empty());
    const char* eventId = "event_salon_2401080000";

    struct Step {
        BackendGame* member;
        Json point;
        const char* result;
        int kept;
    };
    const auto chest = [&](const Step& step, const std::string& clubId) {
        const Json reply = step.member->Call(
            "club-weekly_chest_update", Json::Object({{"id", clubId}, {"week_id", "240108"}, {"point", step.point}}));
        const Json members =
            step.member->Call("club-weekly_chest_refresh",
                              Json::Object({{"id", clubId}, {"week_id", "240108"}}))["data"]["weekly_chest"]["members"];
        return std::pair(reply["result"].AsString(), members[step.member->Id()].AsInt(-1));
    };
    const Step chestSteps[] = {
        {&ann, "2147483647", "fail", 0}, {&ann, 2147483648LL, "fail", 0}, {&ann, 1.5, "fail", 0},
        {&ann, -3, "fail", 0},           {&ann, 400, "ok", 400},          {&ann, 2147483647, "ok", 1400},
        {&ann, 20500, "ok", 2400},       {&ann, 20500, "ok", 3000},       {&ann, 20500, "ok", 3000},
        {&ann, 100, "ok", 3000},         {&bo, 20500, "ok", 1000},        {&cy, 2500, "ok", 1000},
        {&cy, 2500, "ok", 2000},
    };
    for (const Step& step : chestSteps) {
        const auto [result, kept] = chest(step, step.member == &cy ? cyClub : club);
        EXPECT_EQ(result, step.result) << step.member->Id() << ' ' << step.point.Dump();
        EXPECT_EQ(kept, step.kept) << step.member->Id() << ' ' << step.point.Dump();
    }
    // A week's most counts in every club: what a member brought to another club that week is spent.
    ASSERT_EQ(cy.Call("club-leave", Json::Object())["result"].AsString(), "ok");
    ASSERT_EQ(JoinClub(cy, "Cy", club), "ok");
    EXPECT_EQ(chest({&cy, 2500, "ok", 1000}, club), std::pair(std::string("ok"), 1000));
    EXPECT_EQ(chest({&cy, 2500, "ok", 1000}, club), std::pair(std::string("ok"), 1000));

    struct EventStep {
        BackendGame* member;
        Json point;
        Json coin;
        const char* result;
        int keptPoint;
        int keptCoin;
    };
    const EventStep eventSteps[] = {
        {&ann, "2147483647", 1, "fail", 0, 0},
        {&ann, 10, "2147483647", "fail", 0, 0},
        {&ann, 2147483648LL, 1, "fail", 0, 0},
        {&ann, 10, -1, "fail", 0, 0},
        {&ann, 2147483647, 2147483647, "ok", 5000, 100},
        {&ann, 2147483647, 2147483647, "ok", 10000, 200},
        {&ann, 12000, 150, "ok", 12000, 200},
        {&ann, 2147483647, 2147483647, "ok", 17000, 300},
        {&ann, 2147483647, 2147483647, "ok", 20000, 400},
        {&ann, 2147483647, 2147483647, "ok", 20000, 500},
        {&bo, 800, 3, "ok", 800, 3},
    };
    for (const EventStep& step : eventSteps) {
        const Json reply = step.member->Call(
            "club-event_update",
            Json::Object(
                {{"id", club}, {"leagueevent_id", eventId}, {"event_point", step.point}, {"event_coin", step.coin}}));
        const Json members = step.member->Call(
            "club-event_refresh",
            Json::Object({{"id", club}, {"leagueevent_id", eventId}}))["data"]["event"]["members"][step.member->Id()];
        const std::string what = step.point.Dump() + ' ' + step.coin.Dump();
        EXPECT_EQ(reply["result"].AsString(), step.result) << what;
        EXPECT_EQ(members["point"].AsInt(0), step.keptPoint) << what;
        EXPECT_EQ(members["wish_well"].AsInt(0), step.keptCoin) << what;
    }
}

// The friends' and invite functions pay each reward once: a friend's gift, a handled help, each side of a full
// donation tree, an invitee's level reward and the fruit that the invitees bring.
TEST_F(MisbehavingClient, TheFriendsAndInviteRewardsArePaidOnce) {
    BackendGame ann("ann");
    BackendGame bo("bo");
    const std::string annId = ann.Id();
    const std::string boId = bo.Id();
    const std::string tag =
        ann.Call("friends-init", Json::Object({{"name", "Ann"}, {"avatar", ""}, {"level", 3}}))["data"]["player"]["tag"]
            .AsString();
    bo.Call("friends-init", Json::Object({{"name", "Bo"}, {"avatar", ""}, {"level", 3}}));
    ASSERT_EQ(bo.Call("friends-add", Json::Object({{"tag", tag}, {"friend_uid", ""}}))["result"].AsString(), "ok");
    ASSERT_EQ(ann.Call("friends-accept", Json::Object({{"accept_uid", boId}}))["result"].AsString(), "ok");
    ASSERT_EQ(bo.Call("friends-send_gift", Json::Object({{"friend_uid", annId}}))["result"].AsString(), "ok");
    ann.Call("friends-request_order", Json::Object({{"order_id", "o1"}, {"order", Json::Object({{"Tree_1", 3}})}}));
    ASSERT_EQ(
        bo.Call("friends-help_order", Json::Object({{"friend_uid", annId}, {"order_id", "o1"}}))["result"].AsString(),
        "ok");

    ann.Call("invite-init", Json::Object({{"join", ""}, {"name", "Ann"}, {"level", 12}}));
    bo.Call("invite-init", Json::Object({{"join", ""}, {"name", "Bo"}, {"level", 6}}));
    ASSERT_EQ(bo.Call("invite-bind_inviter", Json::Object({{"tag", tag}}))["result"].AsString(), "ok");
    ann.Call("invite-donate", Json::Object({{"friend_uid", boId}}));
    for (int gift = 0; gift < 9; ++gift)
        bo.Call("invite-donate", Json::Object({{"friend_uid", annId}}));

    struct Case {
        BackendGame* caller;
        const char* function;
        Json parameters;
    };
    const Case claims[] = {
        {&ann, "friends-claim_gift", Json::Object({{"friend_uid", boId}})},
        {&ann, "friends-handle_help", Json::Object({{"order_id", "o1"}})},
        {&ann, "invite-claim_donate", Json::Object({{"friend_uid", boId}})},
        {&bo, "invite-claim_donate", Json::Object({{"friend_uid", annId}})},
        {&ann, "invite-claim_progress", Json::Object({{"friend_uid", boId}, {"claim_level", 5}})},
        {&ann, "invite-claim_fruit", Json::Object()},
    };
    // A claim that pays answers "ok", and a friend's gift names what it paid.
    const auto paid = [](const Json& reply) {
        return reply["result"].AsString() == "ok" && reply["message"].AsString() != "no_gift";
    };
    for (const Case& c : claims) {
        const Json first = c.caller->Call(c.function, c.parameters);
        EXPECT_TRUE(paid(first)) << c.function << ' ' << first.Dump();
        for (int again = 0; again < 2; ++again) {
            const Json second = c.caller->Call(c.function, c.parameters);
            EXPECT_FALSE(paid(second)) << c.function << ' ' << second.Dump();
        }
    }
}

} // namespace

// A client may listen to any of the game's collections and any channel that it may hear, but no more at once than a
// device keeps: past them the oldest are let go, so that listening to new names without end grows neither the server's
// memory nor the reads of each poll.
TEST_F(MisbehavingClient, ListenersPastTheBoundLetTheOldestGo) {
    BackendGame client("client");
    std::vector<std::string> collections = {"otherdata",        "owner_monster", "level_event", "level_league",
                                            "billings",         "activities",    "tower_level", "player_event",
                                            "collectcard_data", "user_property", "SavePotData", "increament_data"};
    for (int map = 1; map <= 12; ++map)
        collections.push_back("tower_level/tower_map/Map_" + ToText(map));
    for (int i = 0; i < Lists::Count(collections); ++i) {
        client.Ask("snapshotFirestore", {collections[i]});
        client.Ask("listen", {"", "chats/p" + ToText(i)});
    }
    const auto heard = [&](int i) {
        std::vector<std::string> lines = client.Ask("setFirestore", {collections[i], R"({"a":1})"});
        Lists::AddRange(
            lines, client.Ask("sendChat", {"", "chats/p" + ToText(i), Json::Object({{"uid", client.Id()}}).Dump()}));
        std::vector<std::string> kinds;
        for (const std::string& line : lines)
            if (line.starts_with("onFirestoreSnapshot") || line.starts_with("onChatMessage "))
                kinds.push_back(line.substr(0, line.find(' ')));
        return kinds;
    };
    // The device keeps the last 16 of the 24.
    EXPECT_THAT(heard(23), ElementsAre("onFirestoreSnapshot", "onChatMessage"));
    EXPECT_THAT(heard(8), ElementsAre("onFirestoreSnapshot", "onChatMessage"));
    EXPECT_THAT(heard(7), testing::IsEmpty());
    EXPECT_THAT(heard(0), testing::IsEmpty());
}

// What others are shown of a camp keeps to what a camp holds, even from a document stored before its bounds were kept.
TEST_F(MisbehavingClient, ACampsPowerIsShownWithinWhatACampHolds) {
    BackendGame victim("victim");
    BackendGame outsider("outsider");
    victim.Ask("setFirestore", {"level_home", "{}"});
    victim.sdk->Steer(
        {"document", "play_baseinfo", victim.Id(), R"({"camp_name":"Old","camp_power":2147483647,"total_stars":-5})"});
    const Json visit = outsider.Call("social-visit_camp", Json::Object({{"friend_uid", victim.Id()}}));
    const Json shown = Json::Parse(Json::Parse(visit["data"].AsString())["baseinfo"].AsString());
    EXPECT_EQ(shown["camp_power"].AsInt(), Platform::Population::kMostCampPower);
    EXPECT_EQ(shown["total_stars"].AsInt(), 0);
    EXPECT_EQ(shown["camp_name"].AsString(), "Old");
}
