/*
 * Runs one scenario against the two leaderboard panels that offer a bubble for adding or visiting
 * a friend. Each board type supplies what differs between them: how the panel opens, where it
 * keeps its bubble and which id stands for the player. The typed fixture then plays the same taps
 * on both, calling the panel and the bubble's callbacks directly. The invitation itself is kept in
 * FriendsSystem, which is why a bubble opened later can show it as sent.
 */
#include "game/backend/account/FirebaseSystem.h"
#include "game/events/live/UIPanelData_Activity_MoonRank.h"
#include "game/events/live/panels/UI_Activity_MoonRank.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/rankings/panels/UIPanel_GlobalRankingList.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The live event's leaderboard, which knows the player by the sign-in id.
struct MoonBoard {
    using Panel = UIPanel_Activity_MoonRank;
    // Opens with empty lists. The test hands the tapped player to the panel itself, so no ranking
    // rows are needed.
    static void Open() {
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonRank>(
            "", std::vector<Activity_Rank_PlayerData>{}, std::vector<Activity_Rank_Reward>{}));
    }
    static Ref<UI_Activity_Rank_AddFriend> Bubble(const Ref<Panel>& panel) { return panel->addFriend; }
    static std::string Me() { return FirebaseSystem::Instance()->FirebaseID(); }
};

// The ranking lists of an activity, which know the player by the cloud id.
struct GlobalBoard {
    using Panel = UIPanel_GlobalRankingList;
    static void Open() {
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_GlobalRankingList>(RankingListActivityType::Point, "pointicon"));
    }
    static Ref<UI_Activity_Rank_AddFriend> Bubble(const Ref<Panel>& panel) { return panel->addFriendContainer; }
    static std::string Me() { return CommonUISystem::Instance()->UID_Myself(); }
};

// The board is a type parameter and not a base class, so the test reaches its helpers through
// TypeParam and the fixture's own members through this.
template <class Board>
class RankAddFriend : public GameTest {};

using Boards = testing::Types<MoonBoard, GlobalBoard>;
TYPED_TEST_SUITE(RankAddFriend, Boards);

} // namespace

// A tap on another player opens the bubble beside the picture with that player's name, a second tap on them or a tap
// on oneself closes it; its add button invites the player and marks the invitation sent, so that the bubble opens as
// sent from then on, and its visit button takes the player to that camp.
TYPED_TEST(RankAddFriend, InvitesAndVisitsTheTappedPlayer) {
    this->Play("skip-tutorial");
    FriendsSystem& friends = *FriendsSystem::Instance();
    friends.RefreshReommendFriendsList({}, {});
    // The recommendations arrive some time after the request, so the list is read only after this
    // wait.
    this->Play("wait 2");
    ASSERT_THAT(friends.recommendFriendsList, testing::Not(testing::IsEmpty()));
    // A copy, so that later changes to the list cannot alter the player under test.
    const FriendsData_People other = friends.recommendFriendsList.front();
    const std::string me = TypeParam::Me();
    ASSERT_FALSE(me.empty());
    // A player who was already invited would open the bubble as sent, and the checks before the
    // invitation would fail.
    ASSERT_FALSE(friends.ContainsInTryAddFriendDict(other.UID));

    TypeParam::Open();
    this->Play("wait 1");
    const auto panel = Scenes::FindComponent<typename TypeParam::Panel>();
    ASSERT_TRUE(panel);
    const Ref<UI_Activity_Rank_AddFriend> bubble = TypeParam::Bubble(panel);
    ASSERT_TRUE(bubble);
    const auto shown = [&] { return bubble->Object()->IsActiveSelf(); };
    // Asks for both halves of the switch: the label has appeared and the add button has gone.
    const auto sent = [&] { return bubble->lbl_Asked->IsActiveSelf() && !bubble->btn_Add->IsActiveSelf(); };
    const Vec3 picture(1.0f, 0.5f, 0);
    // The first argument of ShowAddFriendContainer chooses the distance: false puts the bubble
    // 0.07 to the right of the picture, at x = 1.07 here, and true 0.15, at 1.15. The height stays
    // that of the picture.
    const auto besideBy = [&](float shift) {
        EXPECT_NEAR(bubble->Object()->Position().x, picture.x + shift, 1e-4f);
        EXPECT_NEAR(bubble->Object()->Position().y, picture.y, 1e-4f);
    };
    EXPECT_FALSE(shown());

    panel->ShowAddFriendContainer(false, picture, other.Name, "");
    EXPECT_FALSE(shown());
    // One's own id opens nothing when the bubble is closed; further down it closes one that is
    // open.
    panel->ShowAddFriendContainer(false, picture, "me", me);
    EXPECT_FALSE(shown());

    panel->ShowAddFriendContainer(false, picture, other.Name, other.UID);
    ASSERT_TRUE(shown());
    besideBy(0.07f);
    EXPECT_EQ(bubble->lbl_Name->GetText(), other.Name);
    EXPECT_TRUE(bubble->btn_Add->IsActiveSelf());
    EXPECT_FALSE(bubble->lbl_Asked->IsActiveSelf());
    // The same player again works as a toggle, so the bubble has to be opened anew for the steps
    // that follow.
    panel->ShowAddFriendContainer(false, picture, other.Name, other.UID);
    EXPECT_FALSE(shown());

    panel->ShowAddFriendContainer(true, picture, other.Name, other.UID);
    ASSERT_TRUE(shown());
    besideBy(0.15f);
    panel->ShowAddFriendContainer(true, picture, "me", me);
    EXPECT_FALSE(shown());

    panel->ShowAddFriendContainer(true, picture, other.Name, other.UID);
    ASSERT_TRUE(bubble->clickBtnCB);
    // Calls what a press of the add button would call. The invitation takes a moment to go
    // through, hence the wait before its message and the stored mark are checked.
    bubble->clickBtnCB();
    this->Play("wait 1");
    EXPECT_EQ(Toast::ShownText(), ScriptLocalization::Get("Dialogs/Clan_Main_UI_Invite_Send"));
    EXPECT_TRUE(friends.ContainsInTryAddFriendDict(other.UID));
    EXPECT_TRUE(sent());
    // Hiding and opening again shows that the sent state is taken from the recorded invitation and
    // was not just left over in the open bubble.
    panel->HideAddFriendContainer();
    EXPECT_FALSE(shown());
    panel->ShowAddFriendContainer(false, picture, other.Name, other.UID);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(sent());

    // The instance may be null while no camp is being visited, so it is tested before it is asked.
    const auto visiting = [] { return ZoCamp::Instance() && ZoCamp::Instance()->IsEnabled(); };
    EXPECT_FALSE(visiting());
    ASSERT_TRUE(bubble->clickVisitCB);
    bubble->clickVisitCB();
    this->Play("wait 3");
    EXPECT_TRUE(visiting());
}
