/*
 * Starts the garden event from the main game's side: a test sets the player's power, calls
 * InitActivity, plays a second of script and looks at the state the event reached. Script lines
 * given to Play also plant failing reads or altered documents ahead of a start. The power and the
 * event object are reached through static access, so each test sets the power itself instead of
 * relying on what ran before.
 */
#include "engine/assets/Assets.h"
#include "game/events/live/ZoEventManager.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergyCheats.h"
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

    // One above the limit, so only the planted failure can hold the event back. Nothing lifts that
    // failure before the next start, which succeeds: it is used up by the first attempt.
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

// A start that ends without its success (a layout or task table the game lacks, a cloud read that fails on a reload)
// closes the event instead of leaving it loading for ever; the next power change tries again and opens it.
TEST_F(MiniGameEvent, AStartThatFailsClosesTheEventUntilTheNextTry) {
    std::string window = Assets::TryRead("remote/documents/configs/mergetwo2.json").value_or("");
    // The document becomes the tail of a script line, so its blanks and line breaks go first. This
    // would also strip blanks inside string values.
    std::erase_if(window, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
    struct Case {
        const char* what;
        std::string setUp;
        const char* error;
        bool reload;
    };
    const Case cases[] = {
        {"a layout the game lacks",
         "sdk document configs mergetwo2 " + Text::Replace(window, "VorivTwo_Map_1", "VorivTwo_Map_Gone"),
         "board VorivTwo_Map_Gone with the tasks VorivTwo_Tasks_1 does not start", false},
        {"a task table the game lacks",
         "sdk document configs mergetwo2 " + Text::Replace(window, "VorivTwo_Tasks_1", "VorivTwo_Tasks_Gone"),
         "VorivTwo_Tasks_Gone does not start", false},
        {"a cloud read that fails on a reload", "sdk fail mergetwo_a1", "VorivTwo_Map_1 or its progress does not load",
         true},
    };
    ZoEventManager::LevelHomeTumlinsPower = 26;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.setUp);
        Garden()->InitActivity(c.reload);
        Play("wait 1");
        Play(Concat("expect-error \"", c.error, "\""));
        EXPECT_EQ(Garden()->activityState, ActivityModuleState::Closed);

        // Puts the unaltered document back, then retries with the same reload flag. The event is
        // open again at the end of each case, and the reload case needs that as its starting
        // point.
        Play("sdk document configs mergetwo2 " + window);
        Garden()->InitActivity(c.reload);
        Play("wait 1");
        EXPECT_TRUE(Garden()->IsOpen());
        EXPECT_EQ(Garden()->activityPart1->TaskData->currentLevel, 1);
    }
}

TEST_F(MiniGameEvent, RewardsFromTheMainGameReachTheEnergyOrTheRewardBox) {
    ZoEventManager::LevelHomeTumlinsPower = 40;
    Garden()->InitActivity(false);
    Play("wait 1");
    ASSERT_TRUE(Garden()->IsOpen());
    const int energy = VorivTwoEnergy::Amount();
    const std::string level = Garden()->activityPart1->MapData->LevelName;
    // A reward of 0 must leave the balance alone: the check below expects exactly 30 more after
    // both calls.
    Garden()->AddReward(level, {"VorivTwoEnergy", 0, ""}, false, nullptr);
    Garden()->AddReward(level, {"VorivTwoEnergy", 30, ""}, false, nullptr);
    EXPECT_EQ(VorivTwoEnergy::Amount(), energy + 30);
    // An item other than energy waits in the reward box of the board it was sent to, so the lookup
    // needs the same level name.
    Garden()->AddReward(level, {"Bloom_2", 2, ""}, false, nullptr);
    std::string first;
    ASSERT_TRUE(MiniGame::VorivTwo::VorivTwoSystem::RewardBox_TryGetFirstItem(level, first));
    EXPECT_EQ(first, "Bloom_2");
}
