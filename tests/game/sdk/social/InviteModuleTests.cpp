/*
 * Checks the invite system through a fake SDK road: how a reply becomes a player record, what each
 * call sends, when pushes are listened for, and who may claim the reward of a shared tree. A reply
 * is fed in by function name after the call was made, and the callbacks note the record or the
 * error. The pushes count only after an init whose reply could be read, so the second test depends
 * on the order of its steps. The claim rule is a plain function of a uid, a goal and a tree, and
 * is tested as a table without a road.
 */
#include "game/backend/Snap_Message.h"
#include "game/sdk/social/InvitePlayerSystem.h"
#include "support/FakeSdkRoad.h"

#include <gmock/gmock.h>

namespace {

using namespace Oxa::InvitePlayer;
using testing::ElementsAre;

// A record with every part filled in, so that one reading covers them all. The maps are keyed by
// text, also for levels: "5" under the friend's level is a key, not a number. Dates are Unix
// milliseconds written as text.
const char* const kInviteRecord = R"({"profile": {"join": "1767225600000", "name": "Ann", "level": 7},
    "tag": "ABCD1234", "inviter_uid": "u1", "inviter_profile": {"name": "Bo"},
    "inviter_donate": {"inviter_uid": "u1", "invitee_uid": "me", "progress": 3.5, "task_inviter": {"name": "water",
        "num": 1}, "reward_invitee": [{"name": "gems", "num": 10}], "streak_end": ""},
    "donate": {"u5": {"inviter_uid": "me", "invitee_uid": "u5"}}, "assign_reward": [{"name": "energy", "num": 10}],
    "level_progress_reward": [{"level": 5, "rewards": [{"name": "gold", "num": 200}]}], "donate_max": 10,
    "donate_max_reward": [{"name": "gems", "num": 30}], "fruit": {"total_count": 2, "claim_count": 1},
    "friends": {"u5": {"uid": "u5", "profile": {"name": "Cy", "level": 6}, "join_tip": true,
        "level": {"5": {"claim": false, "tip": true}}}}})";

// Builds a reply around a player given as raw JSON. The message is there in good replies too and
// does not disturb their reading.
std::string InviteReply(const std::string& player, const std::string& result = "ok") {
    return Format(R"({{"result": "{0}", "message": "no_player", "data": {{"player": {1}}}}})", result, player);
}

} // namespace

TEST(SdkInvite, ReadsTheWholeRecordOrFailsItForOneBadField) {
    const auto road = FakeSdkRoad::Start();
    const Ref<InvitePlayerSystem> invite = InvitePlayerSystem::Instance();
    std::string heard;
    InvitePlayerData<> kept;
    // Makes one call, answers it and returns what was heard. The text is cleared first, so a call
    // that did not answer would give an empty text rather than the outcome of the call before.
    const auto ask = [&](const std::string& reply) {
        heard.clear();
        invite->GetAsync<>(
            [&](const InvitePlayerData<>& record) {
                // The record is copied, because it is looked at long after the callback has ended.
                // A failed reply leaves the last good one in place.
                kept = record;
                heard = "ok";
            },
            [&](const std::string& error) { heard = error; });
        FakeSdkRoad::Reply("invite-get", reply);
        return heard;
    };
    ASSERT_EQ(ask(InviteReply(kInviteRecord)), "ok");
    EXPECT_EQ(kept.profile.joinDate, DateTimeOffset::FromUnixTimeMilliseconds(1767225600000));
    EXPECT_EQ(kept.inviterProfile.name, "Bo");
    // ASSERT guards the lines below, which go through the pointer to the inviter's tree. That
    // pointer is set only when the record has such a tree.
    ASSERT_TRUE(kept.HasAssignedByInviter());
    EXPECT_FLOAT_EQ(kept.inviterDonate->progress, 3.5f);
    EXPECT_EQ(kept.inviterDonate->task_Inviter.name, "water");
    EXPECT_EQ(kept.inviterDonate->reward_Invitee.at(0).num, 10);
    EXPECT_EQ(kept.assign_reward.Rewards.at(0).Name, "energy");
    EXPECT_EQ(kept.levelProgressRewards.at(0).rewards.Rewards.at(0).Num, 200);
    EXPECT_EQ(kept.fruitInfo.total_count, 2);
    // The members have other names than their JSON keys: join_tip is read into ShowJoinTip, the
    // friend's level map into claimedLevel, and its tip into ShowTip.
    EXPECT_TRUE(kept.friends.At("u5").ShowJoinTip);
    EXPECT_TRUE(kept.friends.At("u5").claimedLevel.At("5").ShowTip);

    // Two variants of the good record. The tree may be missing and the record still reads; a
    // reward that is a text instead of a list fails the record as a whole.
    Json withoutTree = Json::Parse(kInviteRecord);
    withoutTree.Remove("inviter_donate");
    Json badReward = Json::Parse(kInviteRecord);
    badReward.Set("assign_reward", "energy,10");
    const struct {
        std::string reply;
        std::string heard;
    } cases[] = {
        {InviteReply(withoutTree.Dump()), "ok"},
        {InviteReply(badReward.Dump()), "parse_json_error"},
        {InviteReply(kInviteRecord, "error"), "parse_json_error"},
        {R"({"result": "ok", "data": {}})", "parse_json_error"},
        {R"({"result": "ok", "data": []})", "parse_json_error"},
        {"<html>", "parse_json_error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.reply), c.heard) << c.reply;
    // The record kept here is the one without a tree, from the first row, as no later row
    // succeeded. It shows that a missing tree is told apart from a present one.
    EXPECT_FALSE(kept.HasAssignedByInviter());

    std::string message;
    // The message is read from a reply whose result is "error", the very kind the record parser
    // refuses.
    EXPECT_TRUE(InvitePlayerSystem::TryParseMessageJson(InviteReply("{}", "error"), message));
    EXPECT_EQ(message, "no_player");
    EXPECT_FALSE(InvitePlayerSystem::TryParseMessageJson("<html>", message));
    // The text held "no_player" from the call before, so this shows that a failed parse clears it.
    EXPECT_EQ(message, "");
}

TEST(SdkInvite, SendsItsRecordsAndListensAfterTheFirstSuccessfulInit) {
    const auto road = FakeSdkRoad::Start();
    const Ref<InvitePlayerSystem> invite = InvitePlayerSystem::Instance();
    int donations = 0;
    // Added before any init, so that a push which comes through too early would be counted.
    invite->PlayerDonateEvent.Add([&] { ++donations; });
    const auto push = [](const char* key, const char* value) {
        Snap_Message::TryGameSnapData(Json::Object({{key, value}}));
    };

    invite->InitAsync<InvitePlayerParams_Init>(nullptr, {}, {});
    EXPECT_EQ(road->FunctionCalls(), 0);
    // The third argument is the avatar, which is optional. Without a value its key is left out of
    // the request altogether, as the list of keys below shows.
    invite->InitAsync(MakeShared<InvitePlayerParams_Init>(DateTimeOffset::MinValue(), "Ann", std::nullopt, 3), {}, {});
    Json sent = road->FunctionParameters("invite-init");
    EXPECT_EQ(Text::Join(",", sent.Keys()), "join,name,level,func_unique_id");
    EXPECT_EQ(sent["join"], Json(""));
    // A player that is a list cannot be read, so this init fails and the push that follows must
    // reach no one.
    FakeSdkRoad::Reply("invite-init", InviteReply("[]"));
    push("invite_donate", "x");
    EXPECT_EQ(donations, 0);

    // Init succeeds twice, but the system may start listening once: the two pushes below must give
    // two donations, where a double listener would give four.
    for (int round = 0; round < 2; ++round) {
        invite->InitAsync(MakeShared<InvitePlayerParams_Init>(DateTimeOffset::FromUnixTimeMilliseconds(5), "Ann",
                                                              std::string("Profile_picture_2"), 3),
                          {}, {});
        FakeSdkRoad::Reply("invite-init", InviteReply(kInviteRecord));
    }
    EXPECT_EQ(road->FunctionParameters("invite-init")["avatar"], Json("Profile_picture_2"));
    push("invite_donate", "");
    // The content of the push is not looked at; its key alone raises the event.
    push("invite_donate", "{\"odd\":1}");
    EXPECT_EQ(donations, 2);

    road->calls.clear();
    // Both callbacks may be empty, since these calls are here for what they send.
    invite->GetAsync<>({}, {});
    invite->ClaimFruitAsync<>({}, {});
    invite->ShowProgressAsync(MakeShared<InvitePlayerParams_ShowProgress>("u5", 5), {}, {});
    invite->AssignToFriendTreeAsync(MakeShared<InvitePlayerParams_AssignPos>("u5", "left"), {}, {});
    // A null record sends nothing, so there is no donate entry in the list below.
    invite->DonateAsync<InvitePlayerParams_Donate>(nullptr, {}, {});
    std::vector<std::string> sends;
    // Notes each cloud function with the names of its parameters in the order they were sent. The
    // values are left out because the unique id is not fixed.
    for (const FakeSdkRoad::Sent& call : road->CallsOf("cloudfunction"))
        sends.push_back(call.arguments[0].AsString() + ' ' +
                        Text::Join(",", Json::Parse(call.arguments[1].AsString()).Keys()));
    EXPECT_THAT(sends, ElementsAre("invite-get func_unique_id", "invite-claim_fruit func_unique_id",
                                   "invite-show_progress friend_uid,show_level,func_unique_id",
                                   "invite-assign_pos assign_uid,assign_pos,func_unique_id"));
}

TEST(SdkInvite, OnlyTheRecordedDonorOfAnUnclaimedSideOfAFullTreeMayClaim) {
    InvitePlayerTreeDonate tree;
    tree.inviter_uid = "ann";
    tree.invitee_uid = "bo";
    // The goal is 10 throughout. Ann is the inviter and may claim when the progress has reached
    // 10, she is the donor noted on the inviter's side and that side is unclaimed. At 9.5 the tree
    // is not full, and at 12 with "cy" as donor it is full but not hers. The same holds for bo on
    // the invitee's side, and cy is on neither side.
    const struct {
        std::string uid;
        float progress;
        std::string donorInviter;
        std::string donorInvitee;
        bool claimedInviter;
        bool claimedInvitee;
        bool mayClaim;
    } cases[] = {
        {"ann", 10, "ann", "", false, false, true},    {"ann", 10, "ann", "", true, false, false},
        {"ann", 9.5f, "ann", "", false, false, false}, {"ann", 12, "cy", "", false, false, false},
        {"bo", 10, "", "bo", false, false, true},      {"bo", 10, "", "bo", false, true, false},
        {"cy", 10, "ann", "bo", false, false, false},  {"", 10, "", "", false, false, false},
    };
    for (const auto& c : cases) {
        // One tree serves all rows, so each row sets all five changing members and nothing is left
        // from the row before.
        tree.progress = c.progress;
        tree.donate_inviter_uid = c.donorInviter;
        tree.donate_invitee_uid = c.donorInvitee;
        tree.claim_inviter = c.claimedInviter;
        tree.claim_invitee = c.claimedInvitee;
        EXPECT_EQ(InvitePlayerSystem::CanClaimDonateReward(c.uid, 10, &tree), c.mayClaim)
            << c.uid << ' ' << c.progress << ' ' << c.donorInviter << c.donorInvitee;
    }
    // The donor recorded on the inviter's side must be the inviter.
    tree.inviter_uid = "dee";
    // The progress is still 10 from the last row, so the tree is full and the refusal comes from
    // the uids: ann is noted as donor but the inviter is now dee.
    tree.donate_inviter_uid = "ann";
    tree.claim_inviter = false;
    EXPECT_FALSE(InvitePlayerSystem::CanClaimDonateReward("ann", 10, &tree));
    // Without a tree there is nothing to claim, and the answer is a plain no.
    EXPECT_FALSE(InvitePlayerSystem::CanClaimDonateReward("ann", 10, nullptr));
}
