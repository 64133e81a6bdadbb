/*
 * Checks how the friend service answers from the user model it holds, how that model comes back
 * from preferences and from a save file, and how the friends system turns draws and invites into
 * rewards. The window test edits the service's own model and asks again, so nothing is saved in
 * between. The cache and save tests write a model by one static call and read it back by another.
 * The gift tests go from a friend's id and a day to a grant id, from that to a draw, and from a
 * draw to a reward name.
 */
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoNakamaFriendService.h"

#include "engine/app/Random.h"
#include "support/GameFixture.h"

#include <set>

#include <gmock/gmock.h>

namespace {

// Gives whole Unix seconds, the unit of the model's reset timestamps; the tick division drops the
// fraction. Negative hours give a moment in the past: -1 is 3600 seconds ago, a window that has
// ended.
int64_t UnixSecondsFromNow(double hours) {
    return (DateTime::UtcNow() + TimeSpan::FromHours(hours) - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

// Remaining gifts are 5 less the recipients, whether or not the window has ended: 4 recipients
// leave 1 even two hours after its end. The number left to send does heed the window: the same 4
// recipients give 5 again, while 2 recipients in an open window give 3. An open window without
// recipients is no cooldown. The claim is open with 4 and 7 invites and closed with 0 and 3.
TEST(FriendService, TheGiftAndInviteWindowsAnswerByRecipientsAndWindowEnds) {
    const struct {
        int recipients;
        double windowEndsInHours;
        int invites;
        double inviteResetInHours;
        int remaining;
        bool giftCooldown;
        int leftToSend;
        bool recipientGifted;
        bool inviteCooldown;
        bool canClaim;
    } cases[] = {
        {5, -1, 3, -1, 0, false, 5, false, false, false},
        {2, 5, 4, 2, 3, true, 3, true, true, true},
        {0, 5, 0, 0, 5, false, 5, false, false, false},
        {4, -2, 7, 30, 1, false, 5, false, true, true},
    };
    ZoNakamaFriendService service;
    // This is the model that the service reads, so the edits below reach its next answers without
    // a save.
    const auto me = service.GetMyUserModel();
    ASSERT_TRUE(me);
    for (const auto& c : cases) {
        // The model is shared by all cases, so the recipients of the case before must go first.
        me->GiftRecipients.clear();
        for (int index = 0; index < c.recipients; ++index)
            me->GiftRecipients.push_back(Format("friend_{0}", index));
        // The windows lie whole hours from now, so the time the test takes to run cannot move a
        // case over its edge.
        me->GiftResetTimestamp = UnixSecondsFromNow(c.windowEndsInHours);
        me->InvitesSent = c.invites;
        me->InviteResetTimestamp = UnixSecondsFromNow(c.inviteResetInHours);
        auto first = MakeShared<ZoUserModel>();
        // The first recipient of each case that has any. It counts as gifted only while the window
        // is open, so the first and last cases answer false though the list holds it.
        first->Id = "friend_0";
        SCOPED_TRACE(Format("{0} recipients, window {1} h", c.recipients, c.windowEndsInHours));
        EXPECT_EQ(service.GetGiftsRemaining(), c.remaining);
        EXPECT_EQ(service.IsGiftingInCooldown(), c.giftCooldown);
        EXPECT_EQ(service.GetNumberOfGiftsLeftToSend(), c.leftToSend);
        EXPECT_EQ(service.HasUserBeenSentGift(first), c.recipientGifted);
        EXPECT_EQ(service.IsSocialInviteInCooldown(), c.inviteCooldown);
        EXPECT_EQ(service.CanClaimSocialDragon(), c.canClaim);
    }
}

TEST(FriendService, AStartBuildsTheUserFromAReadablePlayerCacheElseANewDefaultOne) {
    // Text that does not parse must lead to a new user with an id and the default values, not to a
    // failure.
    Preferences::SetString(ZoNakamaFriendService::kPlayerCacheKey, "{not json");
    const auto fresh = ZoNakamaFriendService::LocalTestUser();
    EXPECT_FALSE(fresh->Id.empty());
    EXPECT_EQ(fresh->Name, "---");
    EXPECT_EQ(fresh->Tag, "perfect");
    EXPECT_EQ(fresh->StarCount, 10);
    // The default camp name ends in # and exactly five digits, as in "Camp#01234".
    EXPECT_THAT(fresh->CampName(), testing::MatchesRegex(".+#[0-9]{5}"));

    fresh->SetCampName("Moss Hollow");
    Preferences::SetString(ZoNakamaFriendService::kPlayerCacheKey, fresh->ToJson().Dump());
    const auto cached = ZoNakamaFriendService::LocalTestUser();
    EXPECT_EQ(cached->Id, fresh->Id);
    EXPECT_EQ(cached->CampName(), "Moss Hollow");

    // A cache that parses but has an empty id is no usable user either: the start must still hand
    // out one with an id.
    cached->Id.clear();
    Preferences::SetString(ZoNakamaFriendService::kPlayerCacheKey, cached->ToJson().Dump());
    EXPECT_NE(ZoNakamaFriendService::LocalTestUser()->Id, "");
    // The test wrote this key itself, so it takes it out again; otherwise a later start could
    // build its user from it.
    Preferences::DeleteKey(ZoNakamaFriendService::kPlayerCacheKey);
}

using FriendServiceSave = GameTest;

// The four numbers and the texts all differ, so two fields swapped on the way to the file or back
// would show. The id is also the key by which the profile is read back.
TEST_F(FriendServiceSave, AProfileKeepsEveryFieldThroughItsSaveFile) {
    auto user = MakeShared<ZoUserModel::Player>();
    user->Id = "u-41";
    user->ProfilePicUrl = "Profile_picture_3";
    user->Name = "Fern";
    user->SetCampName("Moss Hollow");
    user->Tag = "ABCDEFGHIJ";
    user->DragonPower = 11;
    user->DragonsDiscovered = 12;
    user->Score = 13;
    user->StarCount = 14;
    user->BestLevelId = "L_7";
    user->StudioUserId = "h-9";
    user->Disabled = true;
    user->GuildId = "g-2";
    user->GuildRole = 3;
    ZoNakamaFriendService::SaveUserModalPlayer(user);

    const auto back = ZoNakamaFriendService::GetUserModalPlayerSaveData("u-41");
    EXPECT_EQ(back->Id, "u-41");
    EXPECT_EQ(back->ProfilePicUrl, "Profile_picture_3");
    EXPECT_EQ(back->Name, "Fern");
    EXPECT_EQ(back->CampName(), "Moss Hollow");
    EXPECT_EQ(back->Tag, "ABCDEFGHIJ");
    EXPECT_EQ(std::tuple(back->DragonPower, back->DragonsDiscovered, back->Score, back->StarCount),
              std::tuple(11, 12, 13, 14));
    EXPECT_EQ(back->BestLevelId, "L_7");
    EXPECT_EQ(back->StudioUserId, "h-9");
    EXPECT_TRUE(back->Disabled);
    EXPECT_EQ(back->GuildId, "g-2");
    EXPECT_EQ(back->GuildRole, 3);
}

// The draws include both ends of each longer run: 1 and 7, 9 and 11, 13 and 14. Draws 8, 12 and 15
// each have a reward of their own.
TEST(FriendsSystem, GiftDrawsAndShareProgressFollowTheirTables) {
    const std::vector<std::pair<int, const char*>> draws = {
        {1, "Life_Orb_1_Root"},           {7, "Life_Orb_1_Root"},           {8, "Dreamflower_3"},
        {9, "Magic_Coin_1_Root"},         {11, "Magic_Coin_1_Root"},        {12, "Dreamflower_1"},
        {13, "Dragon_Friend_0_Fragment"}, {14, "Dragon_Friend_0_Fragment"}, {15, "Dragon_Friend_0"},
    };
    for (const auto& [draw, gift] : draws)
        EXPECT_EQ(FriendsSystem::GiftRewardOfDraw(draw), gift) << draw;

    FriendsSystem friends;
    // Every four invites use up one of 8 rewards, and the rest light the steps to the next: 31
    // invites are 7 rewards and 3 lit, leaving 1. Past the last reward all four stay lit, so 33
    // gives 4 and 0, not 1.
    const std::vector<std::tuple<int, int, int>> progress = {{0, 0, 8}, {3, 3, 8}, {8, 0, 6}, {31, 3, 1}, {33, 4, 0}};
    for (const auto& [invites, lit, available] : progress) {
        friends.ConfirmInviteNum = invites;
        // No row expects -1, so an output left unwritten fails the comparison.
        int shown = -1;
        int left = -1;
        friends.GetRewardProgress(shown, left);
        EXPECT_EQ(shown, lit) << invites;
        EXPECT_EQ(left, available) << invites;
    }
}

// A gift whose answer a kill cut off is granted at the next start, where the shared generator stands elsewhere.
TEST(FriendsSystem, AGiftDrawsTheSameWhenEverItIsGrantedAndTheGiftsOfAYearMeetEveryDraw) {
    // Declared before the first Seed and alive to the end of the test, because the loop reseeds
    // the generator that other code shares.
    const Random::KeptSequence kept;
    for (const char* uid : {"npc_3823", "npc_4280", "player_1"}) {
        const std::string grantId = FriendsSystem::GiftGrantId(uid, "2026-12-30");
        Random::Seed(1);
        const int atOnce = FriendsSystem::GiftDraw(grantId);
        // Another seed and one number taken put the generator in a different place; the draw must
        // follow from the grant id alone.
        Random::Seed(20261230);
        Random::Next();
        EXPECT_EQ(FriendsSystem::GiftDraw(grantId), atOnce) << grantId;
    }

    std::set<int> draws;
    // The end is exclusive, so this covers the 365 days of 2026 for one friend. The ids are fixed,
    // so the result is the same on every run. The set must hold exactly 1 to 15, which also rules
    // out a draw of 0 or 16 that the reward table has no row for.
    for (DateTime day = DateTime(2026, 1, 1); day < DateTime(2027, 1, 1); day = day + TimeSpan::FromDays(1))
        draws.insert(FriendsSystem::GiftDraw(FriendsSystem::GiftGrantId("npc_3823", day.ToString("yyyy-MM-dd"))));
    EXPECT_EQ(draws, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

} // namespace
