/*
 * Checks how the camp's tree takes score from objects, climbs its tiers, restores both from the
 * camp's saved values and improves event rewards by tier. Objects are put into the camp by script
 * and either handed to the tree directly or dragged onto it by a simulated player. The tree is a
 * singleton that accepts nothing until the camp is strong enough, so the tests grow the camp
 * before they feed it.
 */
#include "Player.h"
#include "game/events/collections/FairyTreeRewardDefinition.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class TumlinsTree : public GameTest {
protected:
    // Puts one object of this name into the camp and returns a live instance, or throws if there
    // is none. An object the tree has just taken may still be in the scene while it goes, so dying
    // ones are passed over; feeding the same name several times in a row depends on that.
    Ref<DrawnObject> Put(const std::string& name) {
        Play("fill " + name + " 1\n wait 2");
        for (const Ref<DrawnObject> object : Scenes::FindComponents<DrawnObject>()) {
            if (object->Definition && object->Definition->PrefabName == name && !object->IsDying())
                return object;
        }
        throw Error("no " + name);
    }

    Ref<TumlinsTreeSystem> tree = TumlinsTreeSystem::Instance();
};

} // namespace

TEST_F(TumlinsTree, ObjectsFillOneTierAtATimeAndTheStateIsKept) {
    Play("skip-tutorial");
    // The shipped tiers need 100, 140 and 180.
    ASSERT_EQ(FairyTreeRewardDefinition::Definitions.At(3)->TierEndTotalScore, 420);
    EXPECT_FALSE(tree->TryAddScore(Put("Green_Tree_4"))) << "a weak camp's tree takes nothing";
    Play("fill Dragon_Grass_4_Root 12\n wait 3\n clear");
    ASSERT_TRUE(tree->PowerEnoughToOpen());
    EXPECT_FALSE(tree->CanAddScore(Put("Green_Tree_1"))) << "an object without a score";

    const struct {
        const char* object;
        int total;
        int tier;
    } feeds[] = {
        {"Green_Tree_4", 30, 1},
        {"Green_Tree_4", 60, 1},
        {"Green_Tree_4", 90, 1},
        // One add raises one tier, however far the score has gone past its end.
        {"Dreamflower_4", 110, 2},
        {"Green_Tree_4", 140, 2},
    };
    // Green_Tree_4 is worth 30 and Dreamflower_4 is worth 20, so the fourth feed goes from 90 to
    // 110, past the first tier's end at 100.
    for (const auto& feed : feeds) {
        SCOPED_TRACE(feed.total);
        ASSERT_TRUE(tree->TryAddScore(Put(feed.object)));
        EXPECT_EQ(tree->TotalScore, feed.total);
        EXPECT_EQ(tree->CurrentTier, feed.tier);
        Play("wait 1.5");
    }
    // The first tier ended at 100. InTierScore is not the 40 gained since then.
    EXPECT_EQ(tree->LastTierScore(), 100);
    EXPECT_EQ(tree->InTierScore(), 140);

    // The values in memory are spoiled on purpose, so InitSys can only get 2 and 140 back from
    // what was saved.
    tree->CurrentTier = 1;
    tree->TotalScore = 0;
    tree->InitSys();
    EXPECT_EQ(tree->CurrentTier, 2);
    EXPECT_EQ(tree->TotalScore, 140);
    EXPECT_EQ(CampKeys::GetInt(TumlinsTreeSystem::SaveKey_CurrentTier), 2);
}

// The player's own drag: an object carried off the board onto the tree flies in for its score.
TEST_F(TumlinsTree, AnObjectDraggedOntoTheTreeFliesIn) {
    Play("skip-tutorial\n fill Dragon_Grass_4_Root 12\n wait 3\n clear\n fill Dreamflower_4 2\n wait 1");
    ASSERT_TRUE(tree->PowerEnoughToOpen());
    Player player(session);
    player.BringOnto("Dreamflower_4", "TumlinsTree");
    Play("wait 2");
    // Two flowers were put down and one was dragged: its 20 points count once, and the other stays
    // on the board.
    EXPECT_EQ(tree->TotalScore, 20);
    Play("expect /counts/Dreamflower_4 1");
}

TEST_F(TumlinsTree, ATierUpgradesTheEventsRewardsByItsItems) {
    auto tier = MakeShared<FairyTreeRewardDefinition>();
    tier->Lv = 7;
    // Each entry applies to the reward at the same place: "egg,2" turns the first into two
    // Dragon_Grass_0, and "lv3,4" turns the third into four Dragon_Grass_3_Root. An empty entry
    // and the unreadable level "lvx" leave their rewards as they were, and so does the end of the
    // list for the eighth reward.
    tier->itemStr = {"egg,2", "nest,1", "lv3,4", "nest,5", "", "lvx,1", "egg,3"};
    FairyTreeRewardDefinition::Definitions.Set(7, tier);
    const std::vector<GiftReward> normal = {{"Dragon_Grass_2_Root", 1},
                                            {"Dragon_Grass_3_Root", 1},
                                            {"Dragon_Grass_1_Root", 1},
                                            {"Dragon_Grass_Nest", 1},
                                            {"gems", 10},
                                            {"Dragon_Grass_1_Root", 1},
                                            {"Dragon_Grass_Nest", 1},
                                            {"Coins", 5}};
    const TumlinsTreeSystem::EventTierRewards upgraded = TumlinsTreeSystem::ParseEventTierReward(7, normal);
    EXPECT_EQ(upgraded.Tier, 7);
    // The chain's nest is named by the chain, and a nest reward's egg is the first of that chain.
    const std::vector<GiftReward> expected = {
        {"Dragon_Grass_0", 2}, {"Dragon_Grass_Nest", 1},   {"Dragon_Grass_3_Root", 4}, {"Dragon_Grass_Nest", 5},
        {"gems", 10},          {"Dragon_Grass_1_Root", 1}, {"Dragon_Grass_0", 3},      {"Coins", 5}};
    ASSERT_EQ(upgraded.rewards.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(upgraded.rewards[i].name, expected[i].name) << i;
        EXPECT_EQ(upgraded.rewards[i].num, expected[i].num) << i;
    }

    // A tier without a definition answers as tier 1 and hands the rewards back unchanged.
    const TumlinsTreeSystem::EventTierRewards missing = TumlinsTreeSystem::ParseEventTierReward(99, normal);
    EXPECT_EQ(missing.Tier, 1);
    EXPECT_EQ(missing.rewards, normal);
}
