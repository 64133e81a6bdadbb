#include "game/core/services/IBundleService.h"
#include "game/core/services/ZoServices.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class BundleChest : public GameTest {
protected:
    BundleChest() { Play("skip-tutorial\n settle"); }
};

// The camp's bundle service fills a bought bundle's chest through the services' interface, which knows a chest only
// as a component: the world object takes the bundle's objects and Tumlins, and nothing else, under the bundle's id.
TEST_F(BundleChest, TheServiceFillsAChestWithTheBundlesObjectsAndLeavesAnyOtherComponentAsItIs) {
    const Shared<IBundleService> bundles = ZoServices::GetBundleService();
    ASSERT_TRUE(bundles);
    auto bundle = MakeShared<BundleData>();
    bundle->ID = "bundle_under_test";
    bundle->BundleItems = {{.BundleItemID = "Key_1", .Type = BundleItemType::IN_GAME_ITEM, .Amount = 2},
                           {.BundleItemID = "COIN", .Type = BundleItemType::COIN, .Amount = 500},
                           {.BundleItemID = "Dragon_Grass_0", .Type = BundleItemType::MONSTER, .Amount = 1}};
    const Ref<DrawnObject> chest = DrawnObject::Create("Key_1");
    ASSERT_TRUE(chest);
    chest->CustomLootBundle()->AddLoot("Wood_3");

    bundles->CreateLootContentsFromBundle(bundle, chest);
    EXPECT_EQ(chest->AssignedBundleID, "bundle_under_test");
    EXPECT_EQ(chest->CustomLootBundle()->Count(), 3);

    const Ref<Component> notAnObject = chest->Object()->AddComponent<Component>();
    bundles->CreateLootContentsFromBundle(bundle, notAnObject);
    EXPECT_EQ(chest->CustomLootBundle()->Count(), 3);
    EXPECT_TRUE(session.Errors().empty());
}

} // namespace
