/*
 * Checks the friend rules on plain objects, without a game session: who appears in a list, how the
 * service listens for sign-in, and how invites, gifts and gift draws are limited. The service
 * works on a player that the test also holds, so a test can set that player's counters and reset
 * time directly instead of waiting out a cooldown. Callbacks store their answer in a local that is
 * read right after the call, which relies on the service answering before it returns.
 */
#include "game/core/module/EventDispatcher.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/social/friends/ZoSocialFriendsService.h"
#include "game/social/friends/ZoSocialGifts.h"

#include <gmock/gmock.h>

namespace {

TEST(SocialFriendsService, AFriendShowsByItsFlagsAndTheListsEditMode) {
    // Outside edit mode, one of the three flags is enough to keep a friend out. In edit mode the
    // list turns to blocked friends: a blocked one of profile type 0 shows even when hidden, while
    // one of type 1 or an unblocked one does not.
    const struct {
        bool disabled, hidden, blocked;
        int profileType;
        bool editMode, shows;
    } cases[] = {
        {false, false, false, 0, false, true}, {false, true, false, 0, false, false},
        {false, false, true, 0, false, false}, {true, false, false, 0, false, false},
        {false, false, true, 0, true, true},   {false, false, true, 1, true, false},
        {false, true, true, 0, true, true},    {false, false, false, 0, true, false},
    };
    for (const auto& c : cases) {
        ZoUserModel::Friend friendModel;
        friendModel.Disabled = c.disabled;
        friendModel.IsHidden = c.hidden;
        friendModel.IsBlocked = c.blocked;
        friendModel.ProfileType = c.profileType;
        EXPECT_EQ(friendModel.ShouldAppear(c.editMode), c.shows)
            << c.disabled << c.hidden << c.blocked << c.profileType << c.editMode;
    }
    // A default player entry behaves the opposite way to a blocked friend: it shows in the normal
    // list and not in edit mode.
    EXPECT_TRUE(ZoUserModel::Player().ShouldAppear(false));
    EXPECT_FALSE(ZoUserModel::Player().ShouldAppear(true));
}

// The framework's sign-in asks nothing of the service, but its listener stays once it has been heard.
TEST(SocialFriendsService, AStartedServiceKeepsListeningToTheFrameworkSignIn) {
    const std::string event = "zoevent-gbs-auth-success";
    // The dispatcher's listeners are static state that other code may have added to, so the test
    // compares against this count and not against a fixed number.
    const int before = EventDispatcher::EventListenerCountByType(event);
    ZoSocialFriendsService service(MakeShared<ZoPlayer>(), nullptr);
    service.Start();
    EXPECT_EQ(EventDispatcher::EventListenerCountByType(event), before + 1);
    EventDispatcher::DispatchEvent(event, Json::Object({{"user", "someone"}}));
    EXPECT_EQ(EventDispatcher::EventListenerCountByType(event), before + 1);
}

TEST(SocialFriendsService, AnInviteCountsOnceInTwentyThreeHoursAndFourClaimACreature) {
    const auto player = MakeShared<ZoPlayer>();
    ZoSocialFriendsService service(player, nullptr);
    bool counted = false;
    service.SocialInviteSent([&](bool ok) { counted = ok; });
    EXPECT_TRUE(counted);
    // Still true from the first invite, the flag turns false only if the callback runs and
    // refuses. The refused invite is not counted, so the total stays at 1.
    service.SocialInviteSent([&](bool ok) { counted = ok; });
    EXPECT_FALSE(counted);
    EXPECT_EQ(service.GetSocialInvitesSent(), 1);
    EXPECT_TRUE(service.IsSocialInviteInCooldown());

    // Starts as true so that the refusal, with one invite sent, is seen to come from the callback.
    bool claimed = true;
    service.TryClaimSocialDragon([&](bool ok) { claimed = ok; });
    EXPECT_FALSE(claimed);
    // Set directly, since the cooldown would refuse further invites now. The claim spends them: 4
    // goes to 0.
    player->invitesSent = 4;
    service.TryClaimSocialDragon([&](bool ok) { claimed = ok; });
    EXPECT_TRUE(claimed);
    EXPECT_EQ(player->invitesSent, 0);

    // Once all five gifts went out and the cooldown is over, a new period begins.
    player->giftsSent = 5;
    player->giftResetTime = (ZoSocialFriendsService::Now() + TimeSpan::FromHours(1)).Ticks();
    EXPECT_EQ(service.GetNumberOfGiftsLeftToSend(), 0);
    // With the reset time an hour past, all 5 gifts are available again, though the test leaves
    // giftsSent as it was.
    player->giftResetTime = (ZoSocialFriendsService::Now() - TimeSpan::FromHours(1)).Ticks();
    EXPECT_EQ(service.GetNumberOfGiftsLeftToSend(), 5);
}

TEST(SocialFriendsService, TheGiftDrawFollowsTheWeightsInOrderAndNeverPicksAWeightOfNothing) {
    // Draws run from 0 up to but not including 1. Since 0.01 already lands on the second reward,
    // the first one's share covers at most a hundredth of the range.
    EXPECT_EQ(ZoGiftManager::GetRandomGift(0).rewardId, "Dreamflower_3");
    EXPECT_EQ(ZoGiftManager::GetRandomGift(0.01f).rewardId, "Dreamflower_2");
    EXPECT_EQ(ZoGiftManager::GetRandomGift(0.5f).rewardId, "Life_Orb_1_Root");
    EXPECT_EQ(ZoGiftManager::GetRandomGift(0.999f).rewardId, "Dragon_Friend_0_Fragment");
    // Sweeps the range in about a thousand steps, starting at exactly 0, where an entry of no
    // weight at the front of the table would be picked if an equal sum counted as a hit.
    for (float draw = 0; draw < 1; draw += 0.001f)
        EXPECT_GT(ZoGiftManager::GetRandomGift(draw).chance, 0) << draw;
}

} // namespace
