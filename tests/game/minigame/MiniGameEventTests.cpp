#include "game/events/live/ZoEventManager.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "support/GameFixture.h"

namespace {

class MiniGameEvent : public GameTest {
protected:
    MiniGameEvent() { Play("skip-tutorial"); }

    static Ref<VorivTwoActivity> Garden() { return VorivTwoActivity::Instance(); }
};

} // namespace

TEST_F(MiniGameEvent, OpensAbove25PowerAndAFailedReadTriesAgainLater) {
    ZoEventManager::LevelHomeTumlinsPower = 25;
    Garden()->InitActivity(false);
    Play("wait 1");
    EXPECT_EQ(Garden()->activityState, ActivityModuleState::None);

    ZoEventManager::LevelHomeTumlinsPower = 26;
    Play("sdk fail configs");
    Garden()->InitActivity(false);
    Play("wait 1");
    EXPECT_NE(Garden()->activityState, ActivityModuleState::Success);

    Garden()->InitActivity(false);
    Play("wait 1");
    ASSERT_TRUE(Garden()->IsOpen());
    EXPECT_EQ(Garden()->activityPart1->TaskData->currentLevel, 1);
    EXPECT_FALSE(Garden()->IsNotice());
    EXPECT_EQ(Garden()->currentPackID, Garden()->activityEventConfig1->pack1_ID);
}

TEST_F(MiniGameEvent, RewardsFromTheMainGameReachTheEnergyOrTheRewardBox) {
    ZoEventManager::LevelHomeTumlinsPower = 40;
    Garden()->InitActivity(false);
    Play("wait 1");
    ASSERT_TRUE(Garden()->IsOpen());
    const int energy = VorivTwoEnergy::Energy;
    const std::string level = Garden()->activityPart1->MapData->LevelName;
    Garden()->AddReward(level, {"VorivTwoEnergy", 0, ""}, false, nullptr);
    Garden()->AddReward(level, {"VorivTwoEnergy", 30, ""}, false, nullptr);
    EXPECT_EQ(VorivTwoEnergy::Energy, energy + 30);
    Garden()->AddReward(level, {"Bloom_2", 2, ""}, false, nullptr);
    std::string first;
    ASSERT_TRUE(MiniGame::VorivTwo::VorivTwoSystem::RewardBox_TryGetFirstItem(level, first));
    EXPECT_EQ(first, "Bloom_2");
}
