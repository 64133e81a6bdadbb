/*
 * Drives the shared LeagueSystem instance against a fake road that records outgoing calls and lets
 * a test answer them by function name. A test calls an operation, then feeds it a reply or a
 * failure, and Heard notes which callback ran, with what, and mostly also the chat channel at that
 * moment. That channel is how the tests prove whether the chat started or stopped before the
 * callback. The instance and its chat outlive a single test, so StartLeague has to run first to
 * put them back to a known state.
 */
#include "game/social/league/sdk/LeagueSystem.h"
#include "support/FakeSdkRoad.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::League;
using testing::ElementsAre;
using testing::IsEmpty;

// This text is passed to Format as an argument and not as the pattern, so its braces stay single,
// unlike those in the patterns below.
const char* const kLeague = R"({"league_id": "L1", "name": "Owls", "leader_uid": "me",
    "members": {"me": {"uid": "me", "name": "Kit", "score": 40}, "u2": {"uid": "u2", "name": "Bo", "score": 70}}})";

// Doubled braces stand for literal ones and {0} is the slot, so Ok("{}") gives a reply whose data
// is an empty object.
std::string Ok(const std::string& data) {
    return Format(R"({{"result": "ok", "data": {0}}})", data);
}
// The extra text is spliced in right before the closing brace, so it has to begin with its own
// comma, as in the join_result case below.
std::string PlayerIn(const std::string& leagueId, const std::string& extra = "") {
    return Format(R"({{"uid": "me", "name": "Kit", "league_id": "{0}"{1}}})", leagueId, extra);
}

// What the callbacks heard, a line each, and the chat channel that was listened to when each ran.
struct Heard {
    std::vector<std::string> lines;

    // The returned callbacks keep a pointer to this Heard, as do those of the methods below. It
    // must therefore outlive every call that is still unanswered.
    auto PlayerLeague() {
        return [this](const Shared<LeaguePlayerData>& player, const Shared<LeagueData>& league) {
            // A player without a league id prints a dash, but one with an empty id prints nothing,
            // which leaves two spaces in a row in "ok  / no league".
            lines.push_back(Concat("ok ", player ? player->LeagueID.value_or("-") : "no player", " / ",
                                   league ? league->LeagueName() : "no league", Chat()));
        };
    }
    // Unlike PlayerLeague, this uses the league without a null check and leaves out the channel,
    // so its lines say nothing about the chat.
    auto League() {
        return [this](const Shared<LeagueData>& league) { lines.push_back("ok " + league->LeagueName()); };
    }
    auto Player() {
        return [this](const Shared<LeaguePlayerData>& player) {
            lines.push_back(Concat("ok ", player ? player->LeagueID.value_or("-") : "no player", Chat()));
        };
    }
    // Joins the league ids with commas in the order received; an empty list leaves just "ok ".
    auto List() {
        return [this](const std::vector<Shared<LeagueData>>& leagues) {
            lines.push_back("ok " + Text::Join(",", Lists::Select(leagues, [](const Shared<LeagueData>& league) {
                                                   return league->LeagueID().value_or("?");
                                               })));
        };
    }
    auto Message() {
        return [this](const std::string& text) { lines.push_back("ok " + text); };
    }
    auto Fail() {
        return [this](const std::string& text) { lines.push_back("error " + text + Chat()); };
    }
    // Reads the channel when a callback runs, through the module the league holds at that time, so
    // it also follows a module that was swapped in. No channel gives no suffix.
    static std::string Chat() {
        const std::string& channel = LeagueSystem::Instance()->_ChatSystem->_listen_chat_id;
        return channel.empty() ? "" : " [chat " + channel + "]";
    }
};

// A league module on a fresh chat that listens nowhere, on the recording road.
std::shared_ptr<FakeSdkRoad> StartLeague() {
    const auto road = FakeSdkRoad::Start();
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    // The instance is shared between tests, so the chat of the previous one has to stop before its
    // module is replaced in the next step.
    league->_ChatSystem->StopListenChat();
    league->_ChatSystem = MakeShared<Oxa::Chat::ChatSystem>();
    league->_ChatSystem->InitSystem("chatdb");
    // Drops whatever the setup itself sent, so that the tests can count listen and unlisten calls
    // from zero.
    road->calls.clear();
    return road;
}

// Gives one string per cloud function call, in sending order: the function name, a space and the
// parameters. A missing or empty second argument counts as an empty object, which is how
// league-leave shows up as "league-leave {}".
std::vector<std::string> Sent(const FakeSdkRoad& road) {
    std::vector<std::string> sent;
    for (const FakeSdkRoad::Sent& call : road.CallsOf("cloudfunction")) {
        Json parameters = call.arguments.size() > 1 && !call.arguments[1].AsString().empty()
                              ? Json::Parse(call.arguments[1].AsString())
                              : Json::Object();
        // The expected strings do not contain this id, so it has to go before the comparison; the
        // league-leave check reads it from the road instead.
        parameters.Remove("func_unique_id");
        sent.push_back(call.arguments[0].AsString() + ' ' + parameters.Dump());
    }
    return sent;
}

} // namespace

TEST(SdkLeagueSystem, SendsEachRecordUnderItsFunctionAndNothingWhenACheckFails) {
    const auto road = StartLeague();
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    Heard heard;
    // A score of 0 is accepted here, while UpdateDataAsync further down refuses it and Init itself
    // refuses -1.
    league->InitLeagueAsync(MakeShared<InitCloudFuncParams>("Kit", std::nullopt, 0), heard.PlayerLeague(), heard.Fail(),
                            "chatdb");
    league->SearchLeagueAsync(MakeShared<SearchCloudFuncParams>(std::nullopt, 10), heard.List(), heard.Fail());
    league->ProcessJoinLeagueAsync(MakeShared<ProcessJoinCloudFuncParams>(false, "p9", "L1"), heard.League(),
                                   heard.Fail());
    league->CancelHelpAsync("m7", "L1", heard.Message(), heard.Fail());
    league->RequestPlayerLeagueAsync("p9", heard.PlayerLeague(), heard.Fail());
    league->LeaveLeagueAsync(heard.Player(), heard.Fail());
    league->HelpOthersAsync(MakeShared<AddHelpsParams>(2, "m7"), heard.League(), heard.Fail());
    league->RaceBookAsync(R"({"slot": 3})", heard.Message(), heard.Fail());
    // A derived record sends what it adds.
    struct Tagged : CreateCloudFuncParams {
        using CreateCloudFuncParams::CreateCloudFuncParams;
        // The record has to be written through the virtual call for tag to arrive; a copy cut down
        // to the base type would lose it.
        Json ToJson() const override {
            Json json = CreateCloudFuncParams::ToJson();
            json.Set("tag", "x");
            return json;
        }
    };
    league->CreateLeagueAsync(MakeShared<Tagged>("Owls", std::nullopt, std::nullopt, "easy", "", 30, 0),
                              heard.PlayerLeague(), heard.Fail());
    EXPECT_THAT(Sent(*road),
                ElementsAre(R"(league-init {"name":"Kit","score":0})", R"(league-search {"key":null,"count":10})",
                            R"(league-process_join {"accept":false,"join_id":"p9","league_id":"L1"})",
                            R"(league-helps_cancel {"msg_id":"m7","league_id":"L1"})",
                            R"(league-request_league {"player_id":"p9"})", "league-leave {}",
                            R"(league-helps_add {"add_helps":2,"message_id":"m7"})", R"(league-race_book {"slot":3})",
                            R"(league-create {"name":"Owls","type":"easy","desc":"","count":30,"limit":0,"tag":"x"})"));
    // The id travels as text but must parse as a 64-bit integer.
    EXPECT_TRUE(Parse::Int64(road->FunctionParameters("league-leave")["func_unique_id"].AsString()).has_value());
    // Answer every call, so that no later test meets these callbacks.
    for (const char* function :
         {"league-init", "league-search", "league-process_join", "league-helps_cancel", "league-request_league",
          "league-leave", "league-helps_add", "league-race_book", "league-create"})
        FakeSdkRoad::FailFunction(function, "done");
    // Nine calls and nine failures: each operation reported back exactly once.
    EXPECT_EQ(heard.lines.size(), 9u);
    heard.lines.clear();

    // Forgets the nine calls above, so that the zero count at the end covers just the refused
    // ones.
    road->calls.clear();
    league->UpdateDataAsync(MakeShared<UpdateCloudFuncParams>("Kit", std::nullopt, 0), heard.PlayerLeague(),
                            heard.Fail());
    league->InitLeagueAsync(MakeShared<InitCloudFuncParams>("Kit", std::nullopt, -1), heard.PlayerLeague(),
                            heard.Fail(), "chatdb");
    league->SearchLeagueAsync(MakeShared<SearchCloudFuncParams>("Owls", 0), heard.List(), heard.Fail());
    league->CreateLeagueAsync(MakeShared<CreateCloudFuncParams>("", std::nullopt, std::nullopt, "easy", "", 30, 0),
                              heard.PlayerLeague(), heard.Fail());
    // The other fields would pass, so it is the empty league id alone that stops this edit.
    league->ChangeLeagueInfoAsync(
        MakeShared<ChangeLeagueInfoCloudFuncParams>("", "Owls", std::nullopt, std::nullopt, "easy", "", 30, 0),
        heard.League(), heard.Fail());
    league->JoinLeagueAsync(MakeShared<JoinCloudFuncParams>(""), heard.PlayerLeague(), heard.Fail());
    league->JoinLeagueAsync<LeaguePlayerData, LeagueData>(nullptr, heard.PlayerLeague(), heard.Fail());
    league->HelpOthersAsync(MakeShared<AddHelpsParams>(0, "m7"), heard.League(), heard.Fail());
    league->RequestHelpAsync(nullptr, "L1", heard.Message(), heard.Fail());
    league->RaceGetAsync("", heard.Message(), heard.Fail());
    // Both the null share and the empty success callback go in here, and the call has to return
    // without sending or throwing.
    league->ClaimShareAsync(Json(), {}, heard.Fail());
    // A refused call is silent: it reaches neither the road nor the failure callback, so a caller
    // gets no answer at all.
    EXPECT_EQ(road->FunctionCalls(), 0);
    EXPECT_THAT(heard.lines, IsEmpty());
}

TEST(SdkLeagueSystem, PlayerAndLeagueRepliesStartTheChatOnlyForAPlayerWithALeague) {
    // Each row pairs a reply with the one line it must cause. The result must be "ok" in lower
    // case and data a real object, since JSON inside a string is not unpacked. In the row without
    // a league id the name stays empty although the reply holds Nameless, because LeagueData stops
    // reading before the name; the operation still succeeds, whereas an empty league object is an
    // error.
    const struct {
        const char* name;
        std::string reply;
        std::string heard;
    } cases[] = {
        {"in a league", Ok(Format(R"({{"player": {0}, "league": {1}}})", PlayerIn("L1"), kLeague)),
         "ok L1 / Owls [chat L1]"},
        {"no league id", Ok(Format(R"({{"player": {0}}})", PlayerIn(""))), "ok  / no league"},
        {"a null player", Ok(R"({"player": null})"), "ok no player / no league"},
        // The chat starts before the league is read.
        {"league missing", Ok(Format(R"({{"player": {0}}})", PlayerIn("L1"))),
         "error parse_league_json_error [chat L1]"},
        {"an empty league", Ok(Format(R"({{"player": {0}, "league": {{}}}})", PlayerIn("L1"))),
         "error parse_league_json_error [chat L1]"},
        {"a league without its id still counts",
         Ok(Format(R"({{"player": {0}, "league": {{"name": "Nameless"}}}})", PlayerIn("L1"))), "ok L1 /  [chat L1]"},
        {"upper-case OK", Format(R"({{"result": "OK", "data": {{"player": {0}}}}})", PlayerIn("")),
         "error parse_player_json_error"},
        {"data as text", R"({"result": "ok", "data": "{\"player\": {}}"})", "error parse_player_json_error"},
        {"null data", R"({"result": "ok", "data": null})", "error parse_player_json_error"},
        {"a player of the wrong shape", Ok(R"({"player": {"score": []}})"), "error parse_player_json_error"},
        {"no JSON", "offline", "error parse_player_json_error"},
    };
    for (const auto& c : cases) {
        // A new start for each row keeps a channel opened by one reply from showing up in the
        // next.
        const auto road = StartLeague();
        Heard heard;
        LeagueSystem::Instance()->InitLeagueAsync(MakeShared<InitCloudFuncParams>("Kit", std::nullopt, 5),
                                                  heard.PlayerLeague(), heard.Fail(), "chatdb");
        FakeSdkRoad::Reply("league-init", c.reply);
        EXPECT_THAT(heard.lines, ElementsAre(c.heard)) << c.name;
        // The expected text itself tells whether a listen is due: it ends in "]" just when a
        // channel was open, so "error parse_league_json_error [chat L1]" needs one call and "ok  /
        // no league" none.
        EXPECT_EQ(road->CallsOf("listen").size(), c.heard.ends_with("]") ? 1u : 0u) << c.name;
    }
}

TEST(SdkLeagueSystem, EachOperationAnswersWithItsOwnFailureTexts) {
    // This reply names league L1 in the player but brings no league object, which makes each
    // operation show its own text for that gap.
    const std::string noLeague = Ok(Format(R"({{"player": {0}}})", PlayerIn("L1")));
    const std::string refused = R"({"result": "fail", "message": "full"})";
    const auto road = StartLeague();
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    Heard heard;
    // A join passes the server's message when no player came, and a player still waiting gets no league.
    league->JoinLeagueAsync(MakeShared<JoinCloudFuncParams>("L1"), heard.PlayerLeague(), heard.Fail());
    FakeSdkRoad::Reply("league-join", refused);
    league->JoinLeagueAsync(MakeShared<JoinCloudFuncParams>("L1"), heard.PlayerLeague(), heard.Fail());
    // The waiting player carries the id L1, yet no league is read and no chat starts, since
    // join_result is looked at first.
    FakeSdkRoad::Reply("league-join", Ok(Format(R"({{"player": {0}}})", PlayerIn("L1", R"(, "join_result": "wait")"))));
    league->JoinLeagueAsync(MakeShared<JoinCloudFuncParams>("L1"), heard.PlayerLeague(), heard.Fail());
    // Without join_result the same player counts as joined, so the chat opens and then the missing
    // league fails the call.
    FakeSdkRoad::Reply("league-join", noLeague);
    EXPECT_THAT(heard.lines, ElementsAre("error full", "ok L1 / no league", "error parse_json2_error [chat L1]"));

    // The last join left the chat on L1; without this restart every failure line below would carry
    // that channel.
    StartLeague();
    heard.lines.clear();
    league->RequestMyselfLeagueAsync(heard.PlayerLeague(), heard.Fail());
    FakeSdkRoad::Reply("league-request", refused);
    league->RequestMyselfLeagueAsync(heard.PlayerLeague(), heard.Fail());
    FakeSdkRoad::Reply("league-request", noLeague);
    league->UpdateDataAsync(MakeShared<UpdateCloudFuncParams>("Kit", std::nullopt, 3), heard.PlayerLeague(),
                            heard.Fail());
    FakeSdkRoad::Reply("league-update", noLeague);
    // Looking a league up neither starts the chat nor passes the message; an edit and a creation pass it.
    league->ChangeLeaderAsync(MakeShared<ChangeLeaderCloudFuncParams>("L1", "u2"), heard.League(), heard.Fail());
    // The same refusal gives parse_json_error here but "full" for the edit after it, because a
    // change of leader does not pass the server's message on.
    FakeSdkRoad::Reply("league-change_leader", refused);
    league->ChangeLeagueInfoAsync(
        MakeShared<ChangeLeagueInfoCloudFuncParams>("L1", "Owls", std::nullopt, std::nullopt, "easy", "", 30, 0),
        heard.League(), heard.Fail());
    FakeSdkRoad::Reply("league-change_info", refused);
    league->ChangeLeagueInfoAsync(
        MakeShared<ChangeLeagueInfoCloudFuncParams>("L1", "Owls", std::nullopt, std::nullopt, "easy", "", 30, 0),
        heard.League(), heard.Fail());
    FakeSdkRoad::Reply("league-change_info", Ok(Format(R"({{"league": {0}}})", kLeague)));
    league->HelpOthersAsync(MakeShared<AddHelpsParams>(1, "m7"), heard.League(), heard.Fail());
    // The reply is ok but has no league in its data, and this operation reports that as
    // parse_player_json_error.
    FakeSdkRoad::Reply("league-helps_add", Ok("{}"));
    league->CreateLeagueAsync(MakeShared<CreateCloudFuncParams>("Owls", "3", "en", "easy", "", 30, 0),
                              heard.PlayerLeague(), heard.Fail());
    FakeSdkRoad::Reply("league-create", R"({"result": "fail", "message": "same_name"})");
    league->InviteJoinLeagueAsync(MakeShared<InviteJoinCloudFuncParams>("u5"), heard.PlayerLeague(), heard.Fail());
    // Player and league both arrive, but an invitation leaves the chat alone. The creation below
    // gets the same data and does start it, hence the channel on just the last line.
    FakeSdkRoad::Reply("league-invite_join",
                       Ok(Format(R"({{"player": {0}, "league": {1}}})", PlayerIn("L1"), kLeague)));
    league->CreateLeagueAsync(MakeShared<CreateCloudFuncParams>("Owls", "3", "en", "easy", "", 30, 0),
                              heard.PlayerLeague(), heard.Fail());
    FakeSdkRoad::Reply("league-create", Ok(Format(R"({{"player": {0}, "league": {1}}})", PlayerIn("L1"), kLeague)));
    EXPECT_THAT(heard.lines,
                ElementsAre("error parse_json_error", "error parse_json2_error", "error parse_league_json_error",
                            "error parse_json_error", "error full", "ok Owls", "error parse_player_json_error",
                            "error same_name", "ok L1 / Owls", "ok L1 / Owls [chat L1]"));

    // A failure of the road reaches the caller as the service reports it.
    heard.lines.clear();
    league->RemoveMemberAsync(MakeShared<RemoveMemberCloudFuncParams>("u2"), heard.League(), heard.Fail());
    FakeSdkRoad::FailFunction("league-remove", "NOT_FOUND");
    // The channel is still the one opened by the creation above; a failed removal does not close
    // it.
    EXPECT_THAT(heard.lines, ElementsAre("error NOT_FOUND [chat L1]"));
}

TEST(SdkLeagueSystem, LeavingStopsTheChatBeforeSuccessAndAFailedLeaveKeepsIt) {
    const auto road = StartLeague();
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    // Opened directly, so that leaving has a chat to stop without an earlier join.
    league->_ChatSystem->StartListenChat("L1");
    Heard heard;
    league->LeaveLeagueAsync(heard.Player(), heard.Fail());
    FakeSdkRoad::Reply("league-leave", R"({"result": "fail"})");
    league->LeaveLeagueAsync(heard.Player(), heard.Fail());
    FakeSdkRoad::Reply("league-leave", Ok(Format(R"({{"player": {0}}})", PlayerIn(""))));
    // The first line still shows L1 because the failed leave kept the chat. The second has no
    // channel, which proves that the stop came before the success callback.
    EXPECT_THAT(heard.lines, ElementsAre("error parse_json_error [chat L1]", "ok "));
    EXPECT_EQ(road->CallsOf("unlistenFirebaseDatabase").size(), 1u);

    // Starting up stops the old chat and takes the caller's module and address.
    league->_ChatSystem->StartListenChat("L1");
    const auto mine = MakeShared<Oxa::Chat::ChatSystem>();
    league->InitLeagueAsync(MakeShared<InitCloudFuncParams>("Kit", std::nullopt, 1), heard.PlayerLeague(), heard.Fail(),
                            "otherdb", mine);
    // The second stop is counted before the reply is fed in, so the old chat ends when the call is
    // made and not when the answer arrives.
    EXPECT_EQ(road->CallsOf("unlistenFirebaseDatabase").size(), 2u);
    // Compares addresses: the league must hold the caller's own module, not a copy.
    EXPECT_EQ(&*league->_ChatSystem, &*mine);
    FakeSdkRoad::Reply("league-init", Ok(Format(R"({{"player": {0}, "league": {1}}})", PlayerIn("L2"), kLeague)));
    // Two listens come from the direct starts on L1 and the third from the reply, so index 2 is
    // the one made by the new module.
    ASSERT_EQ(road->CallsOf("listen").size(), 3u);
    EXPECT_EQ(road->CallsOf("listen")[2].arguments[0].AsString(), "otherdb");
    // The player says L2 while the league object says L1, so the channel follows the player's id.
    EXPECT_EQ(mine->_listen_chat_id, "L2");
}

TEST(SdkLeagueSystem, ListsSkipEmptyEntriesButFailWhollyOnOneOfTheWrongShape) {
    // Leagues must be an object: an empty one is a valid empty list, while an array or a missing
    // key is an error. Null and {} entries are skipped, so a to d give L1,L2. A number in place of
    // an entry discards the whole list, even the good league before it.
    const struct {
        std::string reply;
        std::string heard;
    } cases[] = {
        {Ok(R"({"leagues": {}})"), "ok "},
        {Ok(Format(R"({{"leagues": {{"a": {0}, "b": null, "c": {{}}, "d": {{"league_id": "L2", "members": {{}}}}}}}})",
                   kLeague)),
         "ok L1,L2"},
        {Ok(Format(R"({{"leagues": {{"a": {0}, "b": 7}}}})", kLeague)), "error parse_json_error"},
        {Ok(R"({"leagues": []})"), "error parse_json_error"},
        {Ok(R"({})"), "error parse_json_error"},
    };
    const auto road = StartLeague();
    for (const auto& c : cases) {
        // A new Heard for each row, since one line is expected per reply.
        Heard heard;
        LeagueSystem::Instance()->RecomendLeagueAsync(MakeShared<RecommendCloudFuncParams>(5), heard.List(),
                                                      heard.Fail());
        FakeSdkRoad::Reply("league-recommend", c.reply);
        EXPECT_THAT(heard.lines, ElementsAre(c.heard)) << c.reply;
    }
}

TEST(SdkLeagueSystem, HelpShareAndPassThroughRepliesReadOnlyWhatTheyNeed) {
    const auto road = StartLeague();
    const Ref<LeagueSystem> league = LeagueSystem::Instance();
    Heard heard;
    const auto help = MakeShared<Oxa::Chat::ChatMsg_Helps>("me", "Kit", std::nullopt, 3, "Stone_2");
    league->RequestHelpAsync(help, "L1", heard.Message(), heard.Fail());
    // The help message is sent as a nested object under chat_msg, not as text.
    EXPECT_EQ(road->FunctionParameters("league-helps_request")["chat_msg"]["need_item"], Json("Stone_2"));
    // The message text is the result of this operation, so an ok reply without one is a failure,
    // while missing data does not matter.
    FakeSdkRoad::Reply("league-helps_request", R"({"result": "ok"})");
    league->RequestHelpAsync(help, "L1", heard.Message(), heard.Fail());
    FakeSdkRoad::Reply("league-helps_request", R"({"result": "ok", "message": "m9"})");

    // Prints the number of profiles and the uid of the first, and copes with an empty list or a
    // null first entry.
    const auto claims = [&](const std::vector<Shared<Oxa::Chat::ChatMsgProfileCore>>& profiles) {
        heard.lines.push_back(
            Concat("claimed ", profiles.size(),
                   profiles.empty() || !profiles[0] ? "" : " " + profiles[0]->speakerUID.value_or("")));
    };
    league->ClaimHelpsAsync(MakeShared<ClaimHelpsParams>("m9"), claims, heard.Fail());
    // A reply without claim is a success with no profiles, not an error.
    FakeSdkRoad::Reply("league-helps_claim", Ok("{}"));
    league->ClaimHelpsAsync(MakeShared<ClaimHelpsParams>("m9"), claims, heard.Fail());
    // Null entries are kept here, unlike in the league lists, so one profile and one null count as
    // 2.
    FakeSdkRoad::Reply("league-helps_claim", Ok(R"({"claim": [{"uid": "u2", "name": "Bo"}, null]})"));
    league->ClaimHelpsAsync(MakeShared<ClaimHelpsParams>("m9"), claims, heard.Fail());
    // A single object in place of the array is refused, even though it looks like a profile.
    FakeSdkRoad::Reply("league-helps_claim", Ok(R"({"claim": {"uid": "u2"}})"));

    Json share = Json::Object({{"share_id", "s1"}});
    league->ClaimShareAsync(share, [&] { heard.lines.push_back("shared"); }, heard.Fail());
    EXPECT_EQ(road->FunctionParameters("league-share_claim")["share_id"], Json("s1"));
    // Claiming a share needs nothing but the ok result, so null data still succeeds.
    FakeSdkRoad::Reply("league-share_claim", R"({"result": "ok", "data": null})");
    league->ClaimShareAsync(share, [&] { heard.lines.push_back("shared"); }, heard.Fail());
    FakeSdkRoad::Reply("league-share_claim", R"({"result": "fail", "message": "claimed"})");

    league->WarehouseGetAsync(R"({"page": 1})", heard.Message(), heard.Fail());
    // The reply is handed on unread, so text that is not JSON is still a success.
    FakeSdkRoad::Reply("league-warehouse_get", "anything at all");
    EXPECT_THAT(heard.lines, ElementsAre("error parse_json_error", "ok m9", "claimed 0", "claimed 2 u2",
                                         "error parse_json_error", "shared", "error claimed", "ok anything at all"));
}

TEST(SdkLeagueSystem, LeagueNamesRefuseBlanksSymbolsAndLinks) {
    const struct {
        std::optional<std::string> name;
        bool valid;
    } names[] = {
        {"Night Owls 2, again!", true},
        {"Drachen-Höhle", true},
        {std::nullopt, false},
        {"   ", false},
        {"Owls \u2605", false},
        {"Owls +", false},
        {"www.owls", false},
        {"go://here", false},
        {"owls.com", false},
        {"owls.COM", true},
        {"WWW.owls", true},
        {"\xF0\x9F\xA6\x89", false},
    };
    for (const auto& [name, valid] : names)
        EXPECT_EQ(LeagueSystem::IsValidLeagueName(name), valid) << name.value_or("(none)");
    // With true as the second argument a blank text passes; with false a missing one does not.
    // Link patterns that a name may not hold are accepted in a text.
    EXPECT_TRUE(LeagueSystem::IsValidLeagueText(" ", true));
    EXPECT_FALSE(LeagueSystem::IsValidLeagueText(std::nullopt, false));
    EXPECT_TRUE(LeagueSystem::IsValidLeagueText("www.owls.com", false));
}
