/*
 * Plays the club functions from the game's side: players sign in on one shared backend file, call
 * functions by name with JSON parameters, and the tests check the replies and chat messages that
 * come back. Answers arrive through bridge callbacks while frames are stepped, so a request is a
 * call followed by a wait, and the lines heard meanwhile are its outcome. The tests of the chest
 * and the league event also set the wall clock, moving it between calls to pass the start or end
 * of a round.
 */
#include "game/events/league_event/LeagueActivityData.h"
#include "platform/DesktopSdk.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// One game on the shared backend file, with a camp of the given power.
class Player : public Tracked {
public:
    // The data folder is named after the player while clubs.db is common to them, so players of
    // one test need different names and still meet in the same clubs.
    Player(const std::string& name, int power)
        : sdk(Platform::DesktopSdk::Create(Application::DataFolder() / name, Application::DataFolder() / "clubs.db")) {
        // The listener is added before the first call so that no answer is missed. Other players'
        // listeners hang on the same Received(), so a player may hear lines meant for another; Ask
        // clears the list before its own call.
        NativeBridge::Received().Add(this, [this](const std::string& callback, const std::string& text) {
            m_heard.push_back(callback + ' ' + text);
        });
        // Signing in comes before the base info is written and before the user id is read, as both
        // belong to the signed-in user.
        Ask("signIn");
        Ask("setFirestore", {"play_baseinfo", Json::Object({{"camp_name", name}, {"camp_power", power}}).Dump()});
        id = sdk->Call("getFirebaseUserId", {}).AsString();
    }

    // Forgets what was heard before, makes the call and returns what the next frames bring. Each
    // line is the callback's name, a space and its text.
    std::vector<std::string> Ask(const std::string& method, const std::vector<Json>& arguments = {}) {
        m_heard.clear();
        sdk->Call(method, arguments);
        return Wait();
    }
    std::vector<std::string> Wait(int frames = 20) {
        // Players take turns in one process, so this player's SDK is installed again before the
        // frames run; otherwise they would run with that of whoever waited last.
        NativeBridge::Install(sdk);
        Engine::StepFrames(frames);
        // Hands the lines over and leaves the list empty, so a later wait does not return them
        // again.
        return std::exchange(m_heard, {});
    }
    // The reply of a club function, as the game parses it.
    Json Club(const std::string& function, const Json& parameters = Json::Object()) {
        // A reply reads "onCloudFunctionResult club-join|{...}". The bar belongs to the prefix
        // looked for, so a function whose name merely begins with the same letters does not match,
        // and the JSON starts right after it.
        for (const std::string& line : Ask("cloudfunction", {function, parameters.Dump()})) {
            if (line.starts_with("onCloudFunctionResult " + function + '|'))
                return Json::Parse(line.substr(line.find('|') + 1));
        }
        // ADD_FAILURE marks the test as failed without ending it, so the caller goes on with an
        // empty value.
        ADD_FAILURE() << function << " was not answered";
        return {};
    }
    // The chat messages that listening to a club delivers now.
    std::vector<Json> Listen(const std::string& clubId) {
        std::vector<Json> messages;
        // The space and brace in the prefix keep out onChatMessageChanged, which starts with the
        // same letters but reports a change to a message already delivered.
        for (const std::string& line : Ask("listen", {"", "chats/" + clubId}))
            if (line.starts_with("onChatMessage {"))
                messages.push_back(Json::Parse(line.substr(line.find('{'))));
        return messages;
    }

    // Open to the tests, which also steer the simulated backend through it.
    std::shared_ptr<Platform::DesktopSdk> sdk;
    // The key under which this player stands among a club's members, and the sender's id in chat.
    std::string id;

private:
    std::vector<std::string> m_heard;
};

// Finds a club by its exact name, case included, and gives an empty value when the reply has none.
// The key "leauges" is spelled as the replies spell it.
Json ClubNamed(const Json& reply, const std::string& name) {
    for (const auto& [id, league] : reply["data"]["leauges"].Members())
        if (league["league_name"].AsString() == name)
            return league;
    return {};
}

// Keeps the order of the reply, which matters because the searches compare whole lists.
std::vector<std::string> Names(const Json& reply) {
    std::vector<std::string> names;
    for (const auto& [id, league] : reply["data"]["leauges"].Members())
        names.push_back(league["league_name"].AsString());
    return names;
}

// A request to found a club, where only the name varies. With a min_power of 0, players of any
// power used here can join at once. The type is sent in this very spelling.
Json NewClub(const std::string& name) {
    return Json::Object({{"name", name},
                         {"flag", "4"},
                         {"type", "noraml"},
                         {"desc", "Hello"},
                         {"language", "en"},
                         {"min_power", 0},
                         {"visibility", 1}});
}

} // namespace

TEST(ClubFunctions, SimulatedClubsAreFoundAndJoinedOnlyWhereTheRulesAllow) {
    Player player("Ann", 120);
    // An empty key lists clubs without filtering by name, including ones that cannot be joined;
    // the joins below take their ids from this reply.
    const Json all = player.Club("club-search", Json::Object({{"key", ""}}));
    ASSERT_EQ(all["result"].AsString(), "ok");
    EXPECT_GE(Names(all).size(), 10u);

    // The same seed gives the same members, each population player in one club at most.
    std::set<std::string> seen;
    for (const auto& [id, league] : all["data"]["leauges"].Members()) {
        // The reply states the count apart from the member list, so the two have to agree.
        EXPECT_EQ(league["members_count"].AsInt(), league["members"].Size());
        for (const auto& [uid, member] : league["members"].Members()) {
            EXPECT_THAT(uid, StartsWith("npc_"));
            EXPECT_TRUE(seen.insert(uid).second) << uid << " is in two clubs";
        }
    }

    // Recommendations are narrower than the search: the four names below are left out.
    const std::vector<std::string> recommended = Names(player.Club("club-recommend_list"));
    EXPECT_THAT(recommended, Contains("Mossy Lanterns"));
    for (const char* excluded : {"Hidden Hollow", "Full Moon Orchard", "Stormpeak Wardens", "Northern Lights"})
        EXPECT_THAT(recommended, testing::Not(Contains(excluded)));

    // Case does not matter ("MOSSY" finds Mossy Lanterns) and "%" is an ordinary character, not a
    // wildcard that would match every name. The two longer searches show that neither a min_power
    // of 400 nor the largest 32-bit number rules out Bosque Encantado.
    const struct {
        Json search;
        std::vector<std::string> expected;
    } searches[] = {
        {Json::Object({{"key", "MOSSY"}}), {"Mossy Lanterns"}},
        {Json::Object({{"key", "%"}}), {}},
        {Json::Object({{"key", "e"}, {"type", "hard"}, {"language", "pt_BR"}, {"min_power", 2147483647}}),
         {"Bosque Encantado"}},
        {Json::Object({{"key", "o"}, {"type", "hard"}, {"min_power", 400}}), {"Bosque Encantado"}},
    };
    for (const auto& [search, expected] : searches)
        EXPECT_EQ(Names(player.Club("club-search", search)), expected) << search.Dump();

    const auto join = [&](const std::string& name) {
        return player.Club("club-join", Json::Object({{"league_id", ClubNamed(all, name)["league_id"]}}))["result"];
    };
    EXPECT_EQ(join("Hidden Hollow").AsString(), "fail");
    EXPECT_EQ(join("Full Moon Orchard").AsString(), "fail");
    EXPECT_EQ(join("Stormpeak Wardens").AsString(), "fail");
    EXPECT_EQ(join("Mossy Lanterns").AsString(), "ok");
    // The join just before succeeded, and a player who is in a club cannot join a second one.
    EXPECT_EQ(join("Dawn Gardeners").AsString(), "fail");

    const Json init = player.Club("club-init");
    EXPECT_EQ(init["data"]["my_data"]["uid"].AsString(), player.id);
    EXPECT_EQ(init["data"]["my_data"]["league_id"], ClubNamed(all, "Mossy Lanterns")["league_id"]);
    // The 120 comes from the base info written when the player was set up, not from the join
    // request.
    EXPECT_EQ(init["data"]["league"]["members"][player.id]["power"].AsInt(), 120);
    // Visibility is answered as the text "true", although a club is founded with the number 1.
    EXPECT_EQ(init["data"]["league"]["visibility"].AsString(), "true");

    const Json left = player.Club("club-leave");
    EXPECT_EQ(left["result"].AsString(), "ok");
    // After leaving, the key itself has to be gone; an empty id would not do.
    EXPECT_FALSE(left["data"]["my_data"].Has("league_id"));
}

TEST(ClubFunctions, TwoRealPlayersMeetInOneClubAndOnlyItsLeaderRulesIt) {
    Player ann("Ann", 80);
    Player bo("Bo", 90);

    const Json created = ann.Club("club-create", NewClub("Tea Party"));
    ASSERT_EQ(created["result"].AsString(), "ok");
    const std::string clubId = created["data"]["league"]["league_id"].AsString();
    EXPECT_EQ(created["data"]["league"]["leader"]["leader_uid"].AsString(), ann.id);
    // Names are compared without regard to case, so "tea PARTY" collides with "Tea Party".
    EXPECT_EQ(bo.Club("club-create", NewClub("tea PARTY"))["message"].AsString(), "same_name");
    // Ann is already in the club she founded, so she cannot found another.
    EXPECT_EQ(ann.Club("club-create", NewClub("Second"))["result"].AsString(), "fail");
    // A name is at most 24 letters long, when founded and when changed.
    EXPECT_EQ(bo.Club("club-create", NewClub("The Quiet Owls of the Nor"))["message"].AsString(), "invalid");

    ASSERT_EQ(bo.Club("club-join", Json::Object({{"league_id", clubId}}))["result"].AsString(), "ok");
    std::vector<Json> chat = ann.Listen(clubId);
    // A new club already holds one message before anybody speaks, so Bo's joining is the second.
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[1]["type"].AsString(), "join");
    EXPECT_EQ(chat[1]["uid"].AsString(), bo.id);
    // A present-day time in milliseconds since 1970 has 13 digits; in seconds it would have 10.
    EXPECT_EQ(chat[1]["timestamp"].AsString().size(), 13u);

    // Ann hears of Bo's joining through her "messages".
    const std::string read = ann.Ask("readFirestore", {"messages"}).at(0);
    // The answer names the document before the bar, and the JSON is what follows it.
    const Json messages = Json::Parse(read.substr(read.find('|') + 1));
    EXPECT_TRUE(messages.Has("league_change")) << messages.Dump();

    // Only the leader edits, removes and hands over; the leader cannot leave others behind.
    const Json edit = Json::Object({{"league_id", clubId}, {"daily_message", "Be kind"}});
    EXPECT_EQ(bo.Club("club-change_league_info", edit)["result"].AsString(), "fail");
    EXPECT_EQ(bo.Club("club-remove_member", Json::Object({{"member_uid", ann.id}}))["result"].AsString(), "fail");
    EXPECT_EQ(ann.Club("club-leave")["result"].AsString(), "fail");
    // Spaces included, this name has 25 characters, one over the limit.
    const Json longer = Json::Object({{"league_id", clubId}, {"name", "The Quiet Owls of the Nor"}});
    EXPECT_EQ(ann.Club("club-change_league_info", longer)["message"].AsString(), "invalid");
    const Json edited = ann.Club("club-change_league_info", edit);
    EXPECT_EQ(edited["data"]["league"]["daily_message"].AsString(), "Be kind");
    // The edit sent only the daily message, so the description given at the founding has to
    // survive it.
    EXPECT_EQ(edited["data"]["league"]["description"].AsString(), "Hello");

    // The new leader is passed as member_id here, while removing a member takes member_uid.
    const Json promoted = ann.Club("club-change_leader", Json::Object({{"league_id", clubId}, {"member_id", bo.id}}));
    EXPECT_EQ(promoted["data"]["league"]["leader"]["leader_uid"].AsString(), bo.id);
    // The same request was refused while Bo was a plain member; only the handover has changed.
    EXPECT_EQ(bo.Club("club-remove_member", Json::Object({{"member_uid", ann.id}}))["result"].AsString(), "ok");
    EXPECT_FALSE(ann.Club("club-init")["data"].Has("league"));

    // The last member to leave takes the club with them.
    EXPECT_EQ(bo.Club("club-leave")["result"].AsString(), "ok");
    // Ann searches, having been removed earlier, so the club is gone for outsiders too and not
    // just for its last member.
    EXPECT_THAT(Names(ann.Club("club-search", Json::Object({{"key", "Tea"}}))), IsEmpty());
}

TEST(ClubFunctions, TheClubChatTakesMessagesOnlyFromItsMembersUnderTheirOwnIds) {
    Player ann("Ann", 80);
    Player eve("Eve", 80);
    const std::string clubId = ann.Club("club-create", NewClub("Quiet Room"))["data"]["league"]["league_id"].AsString();
    // Sends through the speaker's own connection but under the given uid, so that a message can
    // claim to come from someone else.
    const auto say = [&](Player& speaker, const std::string& uid) {
        const Json message =
            Json::Object({{"timestamp", "1800000000000"}, {"uid", uid}, {"type", "text"}, {"content", "hi"}});
        speaker.Ask("sendChat", {"", "chats/" + clubId, message.Dump()});
    };
    // Eve is no member, and Ann then writes under Eve's id; both messages are dropped. Only the
    // third is kept, which with the club's first message makes two.
    say(eve, eve.id);
    say(ann, eve.id);
    say(ann, ann.id);
    const std::vector<Json> chat = ann.Listen(clubId);
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[1]["uid"].AsString(), ann.id);

    ann.Club("club-init");
    ann.sdk->Steer({"club", "mute", "5"});
    say(ann, ann.id);
    // The message sent while muted is not stored, so the count stays at two.
    EXPECT_EQ(ann.Listen(clubId).size(), 2u);
    const Json bans = ann.Club("club-init")["data"]["my_data"]["banned_chat_league"];
    // The ban is listed under the club's id, with a 13-digit time in milliseconds as its value.
    EXPECT_EQ(bans[clubId].AsString().size(), 13u);
}

TEST(ClubFunctions, AGiftIsClaimedOnceByEachMemberUpToItsLimit) {
    Player ann("Ann", 80);
    const Json all = ann.Club("club-search", Json::Object({{"key", "Mossy"}}));
    const std::string clubId = ClubNamed(all, "Mossy Lanterns")["league_id"].AsString();
    ASSERT_EQ(ann.Club("club-join", Json::Object({{"league_id", clubId}}))["result"].AsString(), "ok");
    // Makes the simulated club post a gift, which arrives in the chat as a message of type
    // "reward".
    ann.sdk->Steer({"club", "gift"});
    // Should the chat hold several gifts, the last one listed is used.
    std::string giftId;
    for (const Json& message : ann.Listen(clubId))
        if (message["type"].AsString() == "reward")
            giftId = message["_id"].AsString();
    ASSERT_FALSE(giftId.empty());

    const Json claim = Json::Object({{"league_id", clubId}, {"message_id", giftId}});
    // The claim reaches the listener as a change of that message.
    const std::vector<std::string> heard = ann.Ask("cloudfunction", {"club-claim_reward", claim.Dump()});
    EXPECT_THAT(heard, Contains(HasSubstr("onChatMessageChanged")));
    // The function's reply comes ahead of the message change, so it is the first line. Ask is used
    // instead of Club because Club returns the reply alone and would lose the change.
    const Json first = Json::Parse(heard.at(0).substr(heard.at(0).find('|') + 1));
    EXPECT_EQ(first["result"].AsString(), "ok");
    EXPECT_TRUE(first["data"]["claimed"].Has(ann.id));
    EXPECT_EQ(first["data"]["_id"].AsString(), giftId);
    // A repeated claim is told apart from a claim on a message that does not exist: "claimed" for
    // the one, "fail" for the other.
    EXPECT_EQ(ann.Club("club-claim_reward", claim)["result"].AsString(), "claimed");
    EXPECT_EQ(ann.Club("club-claim_reward", Json::Object({{"league_id", clubId}, {"message_id", "999999"}}))["result"]
                  .AsString(),
              "fail");
}

TEST(ClubFunctions, TheWeeklyChestKeepsRunningTotalsAndPaysOnceFromFiftyPointsOfAClubAtALevel) {
    // In the week of 8 January.
    DateTime now = DateTime(2024, 1, 9, 12, 0, 0, DateTimeKind::Utc);
    // The source reads now by reference, so each later assignment to it moves the clock for the
    // backend as well.
    WallClock::SetSource([&now] { return now; });
    Player ann("Ann", 80);
    const std::string clubId = ann.Club("club-create", NewClub("Chest Club"))["data"]["league"]["league_id"].AsString();
    // The week is named by its Monday as year, month and day: 240108 is 8 January 2024, and the
    // clock stands on the Tuesday after it.
    const Json week = Json::Object({{"id", clubId}, {"week_id", "240108"}});
    const Json init = ann.Club("club-weekly_chest_init", week);
    ASSERT_EQ(init["result"].AsString(), "ok");
    EXPECT_EQ(init["data"]["chest_lv"].Size(), 5);
    EXPECT_THAT(init["data"]["chest_reward"].AsString(), StartsWith("Salon_Box_1,1;"));
    // The week before is named by the Monday seven days earlier, 1 January.
    EXPECT_EQ(init["data"]["last_week"]["weekly_chest"]["week_id"].AsString(), "240101");
    // A member who has brought nothing yet stands in the week's ranking with no points.
    EXPECT_EQ(init["data"]["current_week"]["weekly_chest"]["members"][ann.id].AsInt(-1), 0);

    const auto update = [&](int point) {
        // The parameters are copied before the points are set, so week itself stays free of them
        // for the later calls.
        return ann
            .Club("club-weekly_chest_update", Json(week).Set("point", point))["data"]["weekly_chest"]["members"][ann.id]
            .AsInt();
    };
    // The points sent are a running total and the highest one stands: 30 and then 20 leave 30,
    // neither 50 nor 20.
    EXPECT_EQ(update(30), 30);
    EXPECT_EQ(update(20), 30);
    const Json collect = Json::Object({{"id", clubId}, {"id_collect", "240108"}, {"id_next", ""}});
    // Just after the week's end, when the game sends the points of its last minute and collects.
    now = DateTime(2024, 1, 15, 0, 10, 0, DateTimeKind::Utc);
    // The week is over, but Ann's 30 points are short of the fifty that a member needs.
    EXPECT_EQ(ann.Club("club-weekly_chest_collect", collect)["result"].AsString(), "fail");
    // Ten minutes after its end the week still takes points, so a last total sent late is not
    // lost.
    EXPECT_EQ(update(55), 55);
    // Fifty of her own are not enough while the club stays below the first level's points: that week holds no chest.
    const Json belowTheFirstLevel = ann.Club("club-weekly_chest_collect", collect);
    EXPECT_EQ(belowTheFirstLevel["result"].AsString(), "fail");
    EXPECT_EQ(belowTheFirstLevel["message"].AsString(), "no_chest");
    // Ann is the only member, so her points are the club's, and raising her total to the first
    // level's mark brings the club there.
    EXPECT_EQ(update(init["data"]["chest_lv"][0].AsInt()), init["data"]["chest_lv"][0].AsInt());
    EXPECT_EQ(ann.Club("club-weekly_chest_collect", collect)["data"]["chest_collected"].AsBool(), true);
    // The chest has been paid once, so the same request is now refused.
    EXPECT_EQ(ann.Club("club-weekly_chest_collect", collect)["result"].AsString(), "fail");
    // The flag is the text "true" in this reply, whereas the collecting reply above gives it as a
    // boolean.
    EXPECT_EQ(ann.Club("club-weekly_chest_init", week)["data"]["current_week"]["chest_collected"].AsString(), "true");

    // Nobody else reads or writes a club's chest.
    Player eve("Eve", 80);
    EXPECT_EQ(eve.Club("club-weekly_chest_update", Json(week).Set("point", 900))["result"].AsString(), "fail");
    // The source refers to a local variable, so it has to be removed before the test returns; a
    // later reading of the clock would otherwise use a variable that no longer exists.
    WallClock::SetSource({});
}

TEST(ClubFunctions, TheLeagueEventKeepsRunningTotalsAndPaysOnceAfterItsEnd) {
    DateTime now = DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc);
    WallClock::SetSource([&now] { return now; });
    Player ann("Ann", 80);
    const std::string clubId = ann.Club("club-create", NewClub("Event Club"))["data"]["league"]["league_id"].AsString();
    // The event that starts on 1 January 2024; the clock stands on its third day.
    const std::string eventId = "event_salon_2401010000";
    const auto update = [&](int point, int coin) {
        return ann.Club(
            "club-event_update",
            Json::Object({{"id", clubId}, {"leagueevent_id", eventId}, {"event_point", point}, {"event_coin", coin}}));
    };
    // Points and coins are both running totals. After 120 and 2, the lower 50 and 1 change
    // nothing, and the coins come back under the name wish_well.
    EXPECT_EQ(update(120, 2)["data"]["point"].AsInt(), 120);
    const Json later = update(50, 1)["data"];
    EXPECT_EQ(later["point"].AsInt(), 120);
    EXPECT_EQ(later["wish_well"].AsInt(), 2);
    const Json init = ann.Club("club-event_init", Json::Object({{"id", clubId}, {"leagueevent_id", eventId}}));
    EXPECT_EQ(init["data"]["current"]["event"]["members"][ann.id]["point"].AsInt(), 120);
    EXPECT_EQ(init["data"]["current"]["user"]["is_collect"].AsString(), "false");

    const Json collect = Json::Object({{"leagueevent_id", eventId}});
    // The event still runs on 3 January, so nothing can be collected yet.
    EXPECT_EQ(ann.Club("club-event_collect", collect)["result"].AsString(), "fail");
    // Sunday afternoon: the event is over although its calendar week is not.
    now = DateTime(2024, 1, 7, 13, 0, 0, DateTimeKind::Utc);
    // The next event's start names the earlier one, which the game must be able to read as an event to collect:
    // without its id it never collects it and keeps showing its points in the new event.
    const auto lastOnInit = [&] {
        const Json next = ann.Club(
            "club-event_init",
            Json::Object({{"id", clubId}, {"leagueevent_id", "event_salon_2401070000"}, {"last_event_id", eventId}}));
        // The reply is read by the game's own class, so a field that it needs and the reply lacks
        // shows up here.
        LeagueActivityData last;
        EXPECT_TRUE(last.InitLeagueActivityCollectData(next["data"]["last"]["user"].Dump()));
        return last;
    };
    const LeagueActivityData waiting = lastOnInit();
    EXPECT_EQ(waiting.EventID, eventId);
    // The reward stays tied to the club in which the points were made.
    EXPECT_EQ(waiting.BelongToLeagueID, clubId);
    EXPECT_FALSE(waiting.IsCollectedReward);
    EXPECT_EQ(waiting.EventPoints_LeagueTotal.eventPoint, 120);
    const Json paid = ann.Club("club-event_collect", collect);
    ASSERT_EQ(paid["result"].AsString(), "ok");
    EXPECT_EQ(paid["data"]["user"]["collect_event"]["members"][ann.id]["point"].AsInt(), 120);
    EXPECT_EQ(ann.Club("club-event_collect", collect)["result"].AsString(), "fail");
    // Asking again after the payment shows the same event as collected, so the game does not offer
    // it a second time.
    EXPECT_TRUE(lastOnInit().IsCollectedReward);

    // Nobody else writes a club's event.
    Player eve("Eve", 80);
    EXPECT_EQ(
        eve.Club("club-event_update", Json::Object({{"id", clubId}, {"leagueevent_id", eventId}}))["result"].AsString(),
        "fail");
    WallClock::SetSource({});
}

TEST(ClubFunctions, TheLeagueEventPaysOnlyThoseWhoWereInTheClubForIt) {
    // Two days before the event starts, so that Ann and Cy are members from before its first day.
    DateTime now = DateTime(2023, 12, 30, 12, 0, 0, DateTimeKind::Utc);
    WallClock::SetSource([&now] { return now; });
    const std::string eventId = "event_salon_2401010000";
    Player ann("Ann", 80);
    Player cy("Cy", 80);
    Player bo("Bo", 80);
    const std::string clubId =
        ann.Club("club-create", NewClub("Early Birds"))["data"]["league"]["league_id"].AsString();
    ASSERT_EQ(cy.Club("club-join", Json::Object({{"league_id", clubId}}))["result"].AsString(), "ok");
    now = DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc);
    // Only Ann sends points; Cy's share rests on membership alone.
    ann.Club("club-event_update", Json::Object({{"id", clubId}, {"leagueevent_id", eventId}, {"event_point", 300}}));
    // Bo joins once the event is over, while its reward can still be collected.
    now = DateTime(2024, 1, 7, 13, 0, 0, DateTimeKind::Utc);
    ASSERT_EQ(bo.Club("club-join", Json::Object({{"league_id", clubId}}))["result"].AsString(), "ok");

    const Json collect = Json::Object({{"leagueevent_id", eventId}});
    const Json next =
        Json::Object({{"id", clubId}, {"leagueevent_id", "event_salon_2401080000"}, {"last_event_id", eventId}});
    // Ann, who scored, and Cy, a member from before its start, collect it; Bo has nothing of it waiting.
    for (Player* member : {&ann, &cy}) {
        // The text "false" means that the reward still waits for this member.
        EXPECT_EQ(member->Club("club-event_init", next)["data"]["last"]["user"]["is_collect"].AsString(), "false");
        const Json paid = member->Club("club-event_collect", collect);
        ASSERT_EQ(paid["result"].AsString(), "ok") << member->id;
        // Cy's payment also shows Ann's 300 points, since it carries the members' points and not
        // just the collector's own.
        EXPECT_EQ(paid["data"]["user"]["collect_event"]["members"][ann.id]["point"].AsInt(), 300);
    }
    const Json late = bo.Club("club-event_init", next)["data"]["last"]["user"];
    // Bo never collected anything, yet is answered "true" with an empty club id, which leaves the
    // game nothing to offer; collecting anyway fails.
    EXPECT_EQ(late["is_collect"].AsString(), "true");
    EXPECT_EQ(late["league_id"].AsString(), "");
    EXPECT_EQ(bo.Club("club-event_collect", collect)["result"].AsString(), "fail");
    WallClock::SetSource({});
}

TEST(ClubFunctions, APlayerWhoChangesClubWhileARoundRunsIsToldSoByTheChestAndTheEvent) {
    // The clubs are founded and Cy joins the first one before the round of 1 January begins, so
    // the moves on 3 January fall in the middle of it.
    DateTime now = DateTime(2023, 12, 30, 12, 0, 0, DateTimeKind::Utc);
    WallClock::SetSource([&now] { return now; });
    Player ann("Ann", 80);
    Player bo("Bo", 80);
    Player cy("Cy", 80);
    Player di("Di", 80);
    const std::string first = ann.Club("club-create", NewClub("First Club"))["data"]["league"]["league_id"].AsString();
    const std::string second = bo.Club("club-create", NewClub("Second Club"))["data"]["league"]["league_id"].AsString();
    ASSERT_EQ(cy.Club("club-join", Json::Object({{"league_id", first}}))["result"].AsString(), "ok");
    // Cy leaves for the second club and Di, in no club before, joins it, both once the round has begun.
    now = DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc);
    ASSERT_EQ(cy.Club("club-leave")["result"].AsString(), "ok");
    ASSERT_EQ(cy.Club("club-join", Json::Object({{"league_id", second}}))["result"].AsString(), "ok");
    ASSERT_EQ(di.Club("club-join", Json::Object({{"league_id", second}}))["result"].AsString(), "ok");

    // The week of 1 January and the event that began with it.
    const auto inits = [&](Player& player) {
        // The first of the pair is the chest's result and the second the event's, both asked about
        // the second club.
        return std::pair{
            player.Club("club-weekly_chest_init", Json::Object({{"id", second}, {"week_id", "240101"}}))["result"]
                .AsString(),
            player
                .Club("club-event_init",
                      Json::Object({{"id", second}, {"leagueevent_id", "event_salon_2401010000"}}))["result"]
                .AsString()};
    };
    using Results = std::pair<std::string, std::string>;
    // Cy and Di joined the second club on the same day, but only Cy was in another club when the
    // round began. It is the change of club that counts, not the late joining.
    EXPECT_EQ(inits(cy), Results("change_league", "change_league"));
    EXPECT_EQ(inits(di), Results("ok", "ok"));
    EXPECT_EQ(inits(bo), Results("ok", "ok"));
    // The next round takes the changed player in.
    now = DateTime(2024, 1, 8, 12, 0, 0, DateTimeKind::Utc);
    // Cy has stayed in the second club since 3 January, so no change falls within the round that
    // starts on 8 January.
    EXPECT_EQ(cy.Club("club-event_init",
                      Json::Object({{"id", second}, {"leagueevent_id", "event_salon_2401080000"}}))["result"]
                  .AsString(),
              "ok");
    WallClock::SetSource({});
}
