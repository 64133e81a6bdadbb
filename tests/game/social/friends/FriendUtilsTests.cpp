/*
 * Checks the helpers that drop friend gifts into the camp and those that decide on and carry out a
 * block, against a running game. Gift names go in as a list and come out as one loot orb, with
 * errors for the names that have no definition. The block tests combine a database flag with the
 * kind and state of the user model, then run the returned actions directly.
 */
#include "game/core/data/ZoUserModel.h"
#include "game/core/services/MDConsts.h"
#include "game/core/services/ZoServices.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/social/friends/ZoFriendUtils.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class FriendUtils : public GameTest {
protected:
    // The camp settles before a test starts, so that the orb count it takes first is not still
    // changing.
    FriendUtils() { Play("skip-tutorial\n settle"); }

    static int Orbs() { return Lists::Count(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs)); }
};

TEST_F(FriendUtils, GiftsDropAsOneLabelledOrbAndUnknownNamesAreReportedAndSkipped) {
    // The camp may hold orbs already, so the later counts are compared with this one.
    const int before = Orbs();
    const Ref<DrawnObject> orb = ZoFriendUtils::DropGiftsInCamp({"Dragon_Friend_0", "No_Such_Gift", "Key_1"});
    ASSERT_TRUE(orb);
    Play("settle");
    EXPECT_EQ(std::ranges::count_if(session.Errors(),
                                    [](const std::string& error) { return Text::Contains(error, "No_Such_Gift"); }),
              1);
    EXPECT_TRUE(session.Forgive("Tried to collect friend gift but definition does not exist: No_Such_Gift"));
    EXPECT_EQ(Orbs(), before + 1);
    // Of three names the unknown one is left out, and the other two share one orb: a bundle of 2,
    // not two orbs.
    EXPECT_EQ(orb->CustomLootBundle()->Count(), 2);
    EXPECT_TRUE(orb->HasLabel());

    // With no gift to hold, no orb is made and the result is null, for an empty list as for one of
    // unknown names only. The count below therefore still includes just the first orb.
    EXPECT_FALSE(ZoFriendUtils::DropGiftsInCamp({}));
    EXPECT_FALSE(ZoFriendUtils::DropGiftsInCamp({"Nothing_1", "Nothing_2"}));
    EXPECT_TRUE(session.Forgive("Nothing_1"));
    EXPECT_TRUE(session.Forgive("Nothing_2"));
    EXPECT_EQ(Orbs(), before + 1);
}

// All conditions must hold at once: the flag is on, the user is a Friend, its profile type is 0
// and it is not blocked. Each refused case breaks one of them; a null user is refused too.
TEST_F(FriendUtils, OnlyAnUnblockedFriendOfARealPlayerMayBeBlockedOrReported) {
    const auto makeFriend = [](int profileType, bool blocked) {
        auto model = MakeShared<ZoUserModel::Friend>();
        model->ProfileType = profileType;
        model->IsBlocked = blocked;
        return model;
    };
    const struct {
        bool reporting;
        Shared<ZoUserModel> user;
        bool shown;
    } cases[] = {
        {true, makeFriend(0, false), true},
        {false, makeFriend(0, false), false},
        {true, makeFriend(1, false), false},
        {true, makeFriend(0, true), false},
        {true, MakeShared<ZoUserModel::Player>(), false},
        {true, nullptr, false},
    };
    for (const auto& c : cases) {
        ZoServices::GetDB()->SetBool(MDConsts::REPORTING_ENABLED, c.reporting);
        EXPECT_EQ(ZoFriendUtils::ShowBlockOrReportUser(c.user, {}), c.shown) << c.reporting << ' ' << !!c.user;
    }

    const auto target = makeFriend(0, false);
    const auto block = ZoFriendUtils::GetDefaultBlockAction(target);
    block();
    // A second call must leave the user blocked, not switch the block off again.
    block();
    EXPECT_TRUE(target->IsBlocked);
    const auto player = MakeShared<ZoUserModel::Player>();
    // A user who is no Friend, or null, still gets an action that can be called; it has to return
    // without a crash.
    ZoFriendUtils::GetDefaultBlockAction(player)();
    ZoFriendUtils::GetDefaultBlockAction(nullptr)();
}

} // namespace
