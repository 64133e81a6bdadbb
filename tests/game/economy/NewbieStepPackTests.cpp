#include "game/economy/offers/NewbieStepPackManager.h"
#include "support/GameFixture.h"

namespace {

using NewbieStepPacks = GameTest;

} // namespace

// The writers of the remote value do not agree on the case of a pack's member names: each is read whatever its case,
// down to the rewards of each day, while the packs' own names stay as written.
TEST_F(NewbieStepPacks, APacksMembersAreReadWhateverTheirCase) {
    const auto packs = NewbieStepPackManager::Instance();
    packs->ReadConfig(R"({
        "Step_B": {"SAVEID": "step_b", "PayId": 351, "packagenamekey": "Pack/B", "BigIcon": "icon_b",
                   "DAYREWARDS": {"1": [{"PrefabName": "gems", "NUM": 20}], "2": [{"prefabname": "Wood_3", "Num": 2}]}},
        "Step_A": {"saveId": "step_a", "payId": 350, "packageNameKey": "Pack/A", "bigIcon": "icon_a",
                   "dayRewards": {"1": [{"prefabName": "gems", "num": 10}]}}
    })");
    ASSERT_EQ(packs->PackInfos.size(), 2u);
    const NewbieStepPackInfo& b = packs->PackInfos[1];
    EXPECT_EQ(b.saveId, "step_b");
    EXPECT_EQ(b.payId, 351);
    EXPECT_EQ(b.packageNameKey, "Pack/B");
    EXPECT_EQ(b.bigIcon, "icon_b");
    EXPECT_EQ(b.dayRewards, (std::map<int, std::vector<GiftReward>>{{1, {{"gems", 20}}}, {2, {{"Wood_3", 2}}}}));
    EXPECT_EQ(packs->PackInfos[0].saveId, "step_a");
    EXPECT_EQ(packs->PackInfos[0].payId, 350);
    EXPECT_EQ(packs->PackInfos[0].dayRewards, (std::map<int, std::vector<GiftReward>>{{1, {{"gems", 10}}}}));
    EXPECT_TRUE(packs->IsStepPack("Step_B"));
    EXPECT_FALSE(packs->IsStepPack("step_b"));
}
