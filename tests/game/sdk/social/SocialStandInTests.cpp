/*
 * Plays two games against one backend file and checks that what one does reaches the other. Game A
 * goes through the social systems, whose callbacks and events arrive while frames are stepped;
 * game B sends server functions by name and reads the JSON replies. Both share the NativeBridge
 * messages and the engine's frames, so either game's wait also moves the other on. Tests hold A's
 * answers in optionals or pointers that must be empty before a request, since a filled one would
 * end the next wait at once.
 */
#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/social/FriendsHelpSystem.h"
#include "game/sdk/social/InvitePlayerSystem.h"
#include "game/sdk/social/LeaderboardSystem.h"
#include "platform/DesktopSdk.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::Key;

// The second game on the backend file: its own data folder, so its own account, played through native calls.
class NativeOnlyGame : public Tracked {
public:
    explicit NativeOnlyGame(const std::filesystem::path& backend)
        : sdk(Platform::DesktopSdk::Create(Application::DataFolder() / "social_b", backend)) {
        // Messages are filtered by callback name alone, so m_replies can hold texts that don't
        // answer the current call; Call picks its own by function name. Listening starts before
        // the first native call.
        NativeBridge::Received().Add(this, [this](const std::string& callback, const std::string& text) {
            if (callback.starts_with("onCloudFunction"))
                m_replies.push_back(text);
        });
        // Signing in gets one frame before the id is read, the same single step that Call grants a
        // server function.
        sdk->Call("signIn", {});
        Engine::Step();
        id = sdk->Call("getFirebaseUserId", {}).AsString();
    }

    // The reply of a server function. The request id is this game's own, so the other game's waiting calls never
    // take the reply.
    Json Call(const std::string& function, Json parameters = Json::Object()) {
        // The counter rises before use, so the ids run b-1, b-2 and so on, one for each Call.
        parameters.Set("func_unique_id", Concat("b-", ++m_calls));
        // Dropping older texts keeps a repeated function from matching its previous reply, as with
        // the two friends-send_gift calls in a row, where the second must show its refusal.
        m_replies.clear();
        sdk->Call("cloudfunction", {function, parameters.Dump()});
        Engine::Step();
        // A reply reads as the function name, a bar, then JSON. Matching the bar too keeps
        // friends-get from taking a reply of friends-get_all_like, and size() + 1 skips both name
        // and bar. The first match wins.
        for (const std::string& reply : m_replies)
            if (reply.starts_with(function + '|'))
                return Json::Parse(reply.substr(function.size() + 1));
        // ADD_FAILURE marks the test failed but doesn't stop it, so the caller carries on with an
        // empty Json.
        ADD_FAILURE() << function << " was not answered";
        return {};
    }

    std::shared_ptr<Platform::DesktopSdk> sdk;
    // B's account id, which the tests use to find B in A's friends, helpers and invitees.
    std::string id;

private:
    std::vector<std::string> m_replies;
    int m_calls = 0;
};

// Game A runs the SDK's social modules on the stand-in; game B shares its backend file.
class SocialStandIn : public testing::Test {
protected:
    SocialStandIn() {
        std::filesystem::remove(m_backend);
        // The bridge has A's SDK before the modules are initialised and sign-in is asked for, and
        // the engine runs before the id is read. aId is therefore taken last; every test that
        // names A to the backend relies on it.
        NativeBridge::Install(a);
        ZentaSdk::Instance()->Init();
        FirebaseSystem::Instance()->InitSystem();
        FirebaseSystem::Instance()->SignInAuto({});
        Engine::Run(1);
        Snap_Message::Listen();
        aId = FirebaseSystem::Instance()->FirebaseID();
    }

    // Runs A's frames until the condition holds, for at most ten seconds of game time.
    static bool RunUntil(const std::function<bool()>& condition) {
        // The condition is tested before each step, so one that already holds costs no frame. 600
        // frames for ten seconds means 60 a second.
        for (int frame = 0; frame < 600 && !condition(); ++frame)
            Engine::Step();
        // Asked once more so that a condition met by the very last frame still counts. A timeout
        // only returns false; the caller has to assert on it.
        return condition();
    }

    bool Befriend();

    // Must stay declared above a and b: members are initialised in order of declaration and both
    // of them take this path.
    std::filesystem::path m_backend = Application::DataFolder() / "social_sdk.db";
    // A's data folder differs from B's social_b, which gives the two games separate accounts on
    // the shared backend file.
    std::shared_ptr<Platform::DesktopSdk> a =
        Platform::DesktopSdk::Create(Application::DataFolder() / "social_a", m_backend);
    NativeOnlyGame b{m_backend};
    std::string aId;
};

using namespace Oxa::Friends;

// A signs in as Ann and B as Bo, who asks A by A's tag; A accepts. Whether A heard both answers.
bool SocialStandIn::Befriend() {
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    std::optional<FriendsData<>> aData;
    // A goes first because B's request below needs the tag from this answer. No error handler is
    // given, so a refusal shows only as aData staying empty until the wait runs out.
    friends->InitAsync(MakeShared<FriendsParams_Init>("Ann", "", 8), [&](const FriendsData<>& data) { aData = data; },
                       {});
    if (!RunUntil([&] { return aData.has_value(); }))
        return false;
    b.Call("friends-init", Json::Object({{"name", "Bo"}, {"avatar", ""}, {"level", 3}}));
    b.Call("friends-add", Json::Object({{"tag", aData->tag}, {"friend_uid", ""}}));
    // Without the reset, the answer to InitAsync would satisfy the final wait before the accept
    // was answered.
    aData.reset();
    friends->AcceptAsync(MakeShared<FriendsParams_Accept>(b.id), [&](const FriendsData<>& data) { aData = data; }, {});
    return RunUntil([&] { return aData.has_value(); });
}

TEST_F(SocialStandIn, TwoGamesBefriendByTagAndAGiftIsClaimedOnce) {
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    std::optional<FriendsData<>> aData;
    std::string aError;
    // These lambdas and the event handlers below write to locals by reference, so each request is
    // waited for before the next one reuses the same variable.
    const auto keep = [&](const FriendsData<>& data) { aData = data; };
    const auto note = [&](const std::string& error) { aError = error; };
    int added = 0, gifts = 0;
    friends->AddEvent.Add([&] { ++added; });
    friends->ReceiveGiftEvent.Add([&] { ++gifts; });

    friends->InitAsync(MakeShared<FriendsParams_Init>("Ann", "Profile_picture_4", 8), keep, note);
    ASSERT_TRUE(RunUntil([&] { return aData.has_value(); })) << aError;
    EXPECT_EQ(aData->profile.name, "Ann");
    ASSERT_EQ(aData->tag.size(), 8u);
    EXPECT_EQ(aData->recommend_List.Count(), 5);

    const Json bInit =
        b.Call("friends-init", Json::Object({{"name", "Bo"}, {"avatar", "Profile_picture_9"}, {"level", 3}}));
    ASSERT_EQ(bInit["result"].AsString(), "ok") << bInit.Dump();
    // Holds because friends-init is B's first Call in this test; another Call placed above it
    // would shift the number.
    EXPECT_EQ(bInit["func_unique_id"].AsString(), "b-1");
    // The tag is the one that the game's own friends give.
    EXPECT_EQ(b.Call("social-init")["data"]["tag"], bInit["data"]["player"]["tag"]);

    const Json asked = b.Call("friends-add", Json::Object({{"tag", aData->tag}, {"friend_uid", ""}}));
    ASSERT_THAT(asked["data"]["player"]["send_list"].Keys(), Contains(aId));
    // A sends nothing here: B's request reaches it as an event while frames run, which may take
    // more than the one frame of B's Call.
    ASSERT_TRUE(RunUntil([&] { return added == 1; }));

    aData.reset();
    friends->AcceptAsync(MakeShared<FriendsParams_Accept>(b.id), keep, note);
    ASSERT_TRUE(RunUntil([&] { return aData.has_value(); })) << aError;
    ASSERT_TRUE(aData->friends.ContainsKey(b.id));
    EXPECT_EQ(aData->friends.At(b.id).profile.name, "Bo");
    EXPECT_TRUE(aData->applicationList.IsEmpty());
    EXPECT_THAT(b.Call("friends-get")["data"]["player"]["friends"].Keys(), Contains(aId));

    // A second accept has no request behind it.
    aData.reset();
    friends->AcceptAsync(MakeShared<FriendsParams_Accept>(b.id), keep, note);
    // Waiting on aError works only because nothing has written to it so far; a failure earlier in
    // the test would end this wait at once.
    ASSERT_TRUE(RunUntil([&] { return !aError.empty(); }));
    // The friends module reports its own word here, whereas a native friends-accept without a
    // request is answered with no_request, as the table of refusals below shows.
    EXPECT_EQ(aError, "parse_json_error");

    ASSERT_EQ(b.Call("friends-send_gift", Json::Object({{"friend_uid", aId}}))["result"].AsString(), "ok");
    EXPECT_EQ(b.Call("friends-send_gift", Json::Object({{"friend_uid", aId}}))["message"].AsString(),
              "already_sent_today");
    ASSERT_TRUE(RunUntil([&] { return gifts == 1; }));

    std::vector<std::string> claims;
    // Notes each claim as state, sender and gifts left. Having nothing to claim also arrives
    // through the success callback, as a NoGift result and not as an error.
    const auto claim = [&] {
        friends->ClaimGiftAsync(
            MakeShared<FriendsParams_ClaimGift>(b.id),
            [&](const ClaimGiftResult<>& result, const FriendsData<>& data) {
                // claimData is tested before its uid is read, since a claim without a gift may
                // carry none. The first claim gives "Success from B 0", the second "NoGift - 0".
                claims.push_back(Format("{0} {1} {2}", EnumName(result.claimState),
                                        result.claimData && result.claimData->uid == b.id ? "from B" : "-",
                                        data.receiveGifts.size()));
            },
            note);
    };
    claim();
    ASSERT_TRUE(RunUntil([&] { return claims.size() == 1; }));
    claim();
    ASSERT_TRUE(RunUntil([&] { return claims.size() == 2; }));
    EXPECT_THAT(claims, testing::ElementsAre("Success from B 0", "NoGift - 0"));
}

TEST_F(SocialStandIn, AFriendHelpsAnOrderThatItsOwnerThenHandles) {
    const Ref<Help::FriendsHelpSystem> help = Help::FriendsHelpSystem::Instance();
    // Helping is for friends only: the same friends-help_order call about a stranger is refused
    // with not_friend.
    ASSERT_TRUE(Befriend());

    std::optional<Help::HelpOrders> orders;
    std::string error;
    const auto keep = [&](const Help::HelpOrders& map) { orders = map; };
    const auto note = [&](const std::string& text) { error = text; };
    Params_RequestOrder request;
    request.order_id = "o1";
    request.orderInfo.Set("Tree_1", 3);
    help->RequestOrderAsync(MakeShared<Params_RequestOrder>(request), keep, note);
    ASSERT_TRUE(RunUntil([&] { return orders.has_value(); })) << error;
    // Orders are grouped by their owner's id, each owner having a list, so A's single order is
    // at(0) under aId.
    ASSERT_THAT(*orders, Contains(Key(aId)));
    EXPECT_FALSE(orders->At(aId).at(0).HasHelp());

    // Tried before the valid help, to show that friendship alone isn't enough: the order id must
    // exist too.
    EXPECT_EQ(
        b.Call("friends-help_order", Json::Object({{"friend_uid", aId}, {"order_id", "o9"}}))["message"].AsString(),
        "no_order");
    const Json helped = b.Call("friends-help_order", Json::Object({{"friend_uid", aId}, {"order_id", "o1"}}));
    ASSERT_EQ(helped["result"].AsString(), "ok") << helped.Dump();
    EXPECT_EQ(helped["data"]["orders"][aId][0]["order"]["Tree_1"], Json(3));

    std::optional<Help::FriendCores> helpers;
    help->GetAllHelpAsync([&](const Help::FriendCores& list) { helpers = list; }, note);
    ASSERT_TRUE(RunUntil([&] { return helpers.has_value(); }));
    ASSERT_EQ(helpers->size(), 1u);
    EXPECT_EQ(helpers->at(0).uid, b.id);
    EXPECT_EQ(helpers->at(0).profile.name, "Bo");

    // orders still holds the answer to the request, so it is emptied before waiting for the
    // handled state.
    orders.reset();
    help->HandleHelpOrderAsync(MakeShared<Params_HandleHelp>(Params_HandleHelp{"o1"}), keep, note);
    ASSERT_TRUE(RunUntil([&] { return orders.has_value(); }));
    // Handling marks the order and doesn't remove it: it is still first in A's list and still
    // names its helper.
    EXPECT_TRUE(orders->At(aId).at(0).handleHelp);
    EXPECT_EQ(orders->At(aId).at(0).help_uid, b.id);

    // An unknown order is refused with the backend's word.
    help->HandleHelpOrderAsync(MakeShared<Params_HandleHelp>(Params_HandleHelp{"o9"}), keep, note);
    ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, "no_order");
}

TEST_F(SocialStandIn, AnInviteeBindsByTagAndBothDonateUntilTheTreeCanBeClaimed) {
    using namespace Oxa::InvitePlayer;
    const Ref<InvitePlayerSystem> invite = InvitePlayerSystem::Instance();
    std::optional<InvitePlayerData<>> aRecord;
    std::string error;
    const auto keep = [&](const InvitePlayerData<>& record) { aRecord = record; };
    const auto note = [&](const std::string& text) { error = text; };
    int joins = 0, donations = 0;
    invite->NewPlayerJoinEvent.Add([&] { ++joins; });
    invite->PlayerDonateEvent.Add([&] { ++donations; });

    invite->InitAsync(MakeShared<InvitePlayerParams_Init>(DateTimeOffset::UtcNow(), "Ann", std::nullopt, 12), keep,
                      note);
    ASSERT_TRUE(RunUntil([&] { return aRecord.has_value(); })) << error;
    EXPECT_EQ(aRecord->donate_max, 10);
    EXPECT_EQ(aRecord->levelProgressRewards.size(), 3u);
    // A copy, because aRecord is reset and replaced while the tag is still needed for B's calls.
    const std::string tag = aRecord->tag;

    b.Call("invite-init", Json::Object({{"join", ""}, {"name", "Bo"}, {"level", 6}}));
    EXPECT_EQ(b.Call("invite-bind_inviter", Json::Object({{"tag", "NOSUCH00"}}))["message"].AsString(), "no_player");
    const Json bound = b.Call("invite-bind_inviter", Json::Object({{"tag", tag}}));
    ASSERT_EQ(bound["data"]["player"]["inviter_uid"].AsString(), aId) << bound.Dump();
    // An inviter is bound once; even repeating the same tag is refused.
    EXPECT_EQ(b.Call("invite-bind_inviter", Json::Object({{"tag", tag}}))["message"].AsString(), "already_bound");
    ASSERT_TRUE(RunUntil([&] { return joins == 1; }));

    // B's binding changed A's record on the backend, so A fetches it again; the copy from
    // InitAsync knows no friends yet.
    aRecord.reset();
    invite->GetAsync<>(keep, note);
    ASSERT_TRUE(RunUntil([&] { return aRecord.has_value(); }));
    ASSERT_TRUE(aRecord->friends.ContainsKey(b.id));
    EXPECT_TRUE(aRecord->friends.At(b.id).ShowJoinTip);
    EXPECT_EQ(aRecord->fruitInfo.total_count, 1);

    // B's level reaches the first level reward only.
    EXPECT_EQ(
        b.Call("invite-show_progress", Json::Object({{"friend_uid", aId}, {"show_level", 5}}))["message"].AsString(),
        "no_invitee");
    aRecord.reset();
    // B joined at level 6, so the reward for level 5 can be claimed while the one for level 10
    // below is refused.
    invite->ClaimProgressAsync(MakeShared<InvitePlayerParams_ClaimProgress>(b.id, 5), keep, note);
    ASSERT_TRUE(RunUntil([&] { return aRecord.has_value(); })) << error;
    // Claimed levels are keyed by the level written as text, hence "5".
    EXPECT_TRUE(aRecord->friends.At(b.id).claimedLevel.At("5").HasClaimed);
    error.clear();
    invite->ClaimProgressAsync(MakeShared<InvitePlayerParams_ClaimProgress>(b.id, 10), keep, note);
    ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));

    // Ten donations match the donate_max of 10 checked above, and the tree's progress is later
    // read as 10. The replies aren't inspected, though an unanswered call still fails inside Call.
    for (int gift = 0; gift < 10; ++gift)
        b.Call("invite-donate", Json::Object({{"friend_uid", aId}}));
    ASSERT_TRUE(RunUntil([&] { return donations >= 1; }));
    const Json full = b.Call("invite-claim_donate", Json::Object({{"friend_uid", aId}}));
    ASSERT_EQ(full["result"].AsString(), "ok") << full.Dump();
    EXPECT_TRUE(full["data"]["player"]["inviter_donate"]["claim_invitee"].AsBool());
    EXPECT_EQ(b.Call("invite-claim_donate", Json::Object({{"friend_uid", aId}}))["message"].AsString(), "cannot_claim");

    // A never donated, so A is no recorded donor of the tree.
    aRecord.reset();
    invite->GetAsync<>(keep, note);
    ASSERT_TRUE(RunUntil([&] { return aRecord.has_value(); }));
    // Refers into aRecord, so it may not be used after the reset below.
    const InvitePlayerTreeDonate& tree = aRecord->donate.At(b.id);
    EXPECT_FLOAT_EQ(tree.progress, 10);
    EXPECT_FALSE(InvitePlayerSystem::CanClaimDonateReward(aId, aRecord->donate_max, &tree));
    EXPECT_TRUE(tree.claim_invitee);

    aRecord.reset();
    // Needs a fruit to take: B's joining brought total_count to 1, while a player without invitees
    // gets no_fruit.
    invite->ClaimFruitAsync<>(keep, note);
    ASSERT_TRUE(RunUntil([&] { return aRecord.has_value(); }));
    EXPECT_EQ(aRecord->fruitInfo.claim_count, 1);
}

TEST_F(SocialStandIn, CallsAboutAnotherPlayerNeedTheRequestFriendshipGiftOrTreeTheyName) {
    b.Call("friends-init", Json::Object({{"name", "Bo"}, {"avatar", ""}, {"level", 3}}));
    b.Call("invite-init", Json::Object({{"name", "Bo"}, {"level", 3}}));
    // A is signed in but has no tie to B in this test, as Befriend isn't called. That makes its id
    // fit for each refusal about another player.
    const std::string stranger = aId;
    const struct {
        const char* function;
        Json parameters;
        const char* message;
    } cases[] = {
        {"friends-accept", Json::Object({{"accept_uid", stranger}}), "no_request"},
        {"friends-refuse", Json::Object({{"refuse_uid", stranger}}), "no_request"},
        {"friends-cancel", Json::Object({{"cancel_uid", stranger}}), "no_request"},
        {"friends-remove", Json::Object({{"remove_uid", stranger}}), "not_friend"},
        {"friends-send_gift", Json::Object({{"friend_uid", stranger}}), "not_friend"},
        {"friends-accept", Json::Object(), "no_accept_uid"},
        {"friends-add", Json::Object({{"tag", "'; DROP TABLE friends_links; --"}}), "no_player"},
        {"friends-add", Json::Object({{"friend_uid", b.id}}), "no_player"},
        {"friends-help_order", Json::Object({{"friend_uid", stranger}, {"order_id", "o1"}}), "not_friend"},
        {"friends-handle_help", Json::Object({{"order_id", "o1"}}), "no_order"},
        {"friends-cancel_request", Json::Object({{"order_id_list", Json::Array({"o1"})}}), "no_order"},
        {"invite-show_new_invitee", Json::Object({{"friend_uid", stranger}}), "no_invitee"},
        {"invite-assign_pos", Json::Object({{"assign_uid", stranger}, {"assign_pos", "1"}}), "no_invitee"},
        {"invite-donate", Json::Object({{"friend_uid", stranger}}), "no_tree"},
        {"invite-claim_donate", Json::Object({{"friend_uid", stranger}}), "no_tree"},
        {"invite-claim_fruit", Json::Object(), "no_fruit"},
    };
    for (const auto& c : cases) {
        const Json reply = b.Call(c.function, c.parameters);
        EXPECT_EQ(reply["result"].AsString(), "error") << c.function << ' ' << reply.Dump();
        // Expectations, not assertions, so one wrong case doesn't hide the rest; the function name
        // and reply in the output tell which case failed.
        EXPECT_EQ(reply["message"].AsString(), c.message) << c.function << ' ' << reply.Dump();
    }
    EXPECT_EQ(b.Call("friends-claim_gift", Json::Object({{"friend_uid", stranger}}))["message"].AsString(), "no_gift");
    // Having no likes is an ordinary answer with an empty list, not a refusal.
    EXPECT_EQ(b.Call("friends-get_all_like")["data"]["like"], Json::Array());

    // A simulated player of the population accepts at once and is known by the same name everywhere.
    const Json player = b.Call("friends-get")["data"]["player"];
    // Asserted before back() is called on the keys, which needs at least one entry.
    ASSERT_EQ(player["recommends"].Size(), 5);
    const std::string simulated = player["recommends"].Keys().back();
    ASSERT_TRUE(simulated.starts_with("npc_")) << simulated;
    const Json befriended = b.Call("friends-add", Json::Object({{"friend_uid", simulated}}))["data"]["player"];
    // player was fetched before the add, so this compares the profile as recommended with the
    // profile as friend. Once befriended, the simulated player must also leave the
    // recommendations.
    EXPECT_EQ(befriended["friends"][simulated]["profile"], player["recommends"][simulated]["profile"]);
    EXPECT_FALSE(befriended["recommends"].Has(simulated));
}

} // namespace

TEST_F(SocialStandIn, TwoGamesOfOneEventShareALeaderboardGroupAndFriendsSeeEachOther) {
    using namespace Oxa::Leaderboard;
    using Board = LeaderboardData<LeaderboardMemberDataBase>;
    // The group would form without it, but the friends' board at the end needs the friendship to
    // show B to A.
    ASSERT_TRUE(Befriend());

    const Ref<LeaderboardSystem> boards = LeaderboardSystem::Instance();
    Shared<Board> group;
    boards->InitLeaderboardAsync<CloudFuncParams_Init, LeaderboardPlayerDataBase, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParams_Init>("weekend_activity", "w7", 40, "Ann", std::nullopt),
        [&](Shared<LeaderboardPlayerDataBase>, Shared<Board> joined) { group = joined; }, {});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(group); }));
    const Json bJoined = b.Call("leaderboard-init", Json::Object({{"event_type", "weekend_activity"},
                                                                  {"event_id", "w7"},
                                                                  {"score", 100},
                                                                  {"name", "Bo"},
                                                                  {"region", ""},
                                                                  {"members_count", 0}}));
    // Same event type and id put both games into one group, so B's reply must carry the id that A
    // was given.
    ASSERT_EQ(bJoined["data"]["leaderboard"]["leaderboard_id"], Json(group->LeaderboardID)) << bJoined.Dump();

    Shared<Board> seen;
    boards->RequestLeaderboardAsync_Group<CloudFuncParamsCore, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParamsCore>("weekend_activity", "w7"), [&](Shared<Board> b) { seen = b; }, {});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(seen); }));
    int rank = 0;
    EXPECT_TRUE(seen->TryGetPlayerRank(b.id, rank));
    // Ranks count from 1. B's score of 100 beats Ann's 40 and everyone else in the group of 50.
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(Lists::Count(*seen->Members_InOrder), 50);

    Shared<Board> friendsList;
    boards->RequestLeaderboardAsync_Friends<CloudFuncParamsCore, LeaderboardMemberDataBase>(
        MakeShared<CloudFuncParamsCore>("weekend_activity", "w7"), [&](Shared<Board> b) { friendsList = b; }, {});
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(friendsList); }));
    // Asserted before indexing. Only the two friends remain of the 50, higher score first: Bo with
    // 100, then A with 40.
    ASSERT_EQ(Lists::Count(*friendsList->Members_InOrder), 2);
    EXPECT_EQ((*friendsList->Members_InOrder)[0]->PlayerName, "Bo");
    EXPECT_EQ((*friendsList->Members_InOrder)[1]->FirebaseID, aId);
}
