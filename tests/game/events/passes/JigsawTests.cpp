/*
 * Drives the jigsaw activity through a steered remote config and a clock the tests move by hand,
 * then reads its state back through the activity and the stored camp keys. Each test sets up clock
 * and keys first and then calls Start, which makes the activity system initialise again from both.
 * Calling Start more than once in a test stands for later sessions over the same store, so
 * progress is expected to carry over or reset by cycle.
 */
#include "game/core/time/TimerSystem.h"
#include "game/events/activities/ActivitySystemConfig_Tumlins.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/persistence/service/CampKeys.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

namespace {

// A fortnightly week of 32 positions from 1 March with boxes at 4 and 8.
Json JigsawConfig(const char* end = "2026-03-08T00:00:00Z") {
    const Json gems = Json::Array({Json::Object({{"name", "gems"}, {"num", 5}})});
    return Json::Object({{"notice", "2026-02-28T00:00:00Z"},
                         {"start", "2026-03-01T00:00:00Z"},
                         {"end", end},
                         {"cycle", 14},
                         {"total_jigsaw", 32},
                         {"rewards", Json::Object({{"4", gems}, {"8", gems}})}});
}

class Jigsaw : public OnTheClock<SaveTest, DateTimeOffset> {
protected:
    // Noon on 3 March lies inside the open week of 1 to 8 March, so a plain Start finds the puzzle
    // running.
    Jigsaw() : OnTheClock(DateTimeOffset::Parse("2026-03-03T12:00:00Z")) { OpenStore(); }

    void Start(const Json& config = JigsawConfig()) {
        // The activity's clock is the SDK's, which runs on from the moment it was last told.
        Oxa::TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", now.ToUnixTimeMilliseconds()));
        // The config has to be in place before the activity system initialises below, and the step
        // lets the engine take it in first.
        sdk->Steer({"remote", "activity_jigsaw", config.Dump()});
        Engine::Step();
        ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins());
        // Initialisation is asynchronous; this run gives it time to finish, since callers check
        // InitState as soon as Start returns.
        Engine::Run(1);
    }

    // Members initialise before the constructor's body, so this is taken ahead of OpenStore. The
    // tests keep reading through this one reference after every Start.
    Ref<Activity_Jigsaw> jigsaw = Activity_Jigsaw::Instance();
};

} // namespace

TEST_F(Jigsaw, EachPieceRevealsAHiddenPositionAndABoxIsClaimedOnce) {
    Start();
    ASSERT_EQ(jigsaw->InitState(), ActivityModuleState::Success);
    EXPECT_EQ(CampKeys::GetInt(ActivityData_Jigsaw::Key_Version), 2) << "a fresh state is saved at once";
    int position = 0;
    EXPECT_FALSE(jigsaw->TryUnlockJigsaw(position)) << "no piece waits";
    // Two more than the 32 positions, so the loop below must end because the picture is full and
    // not because the pieces ran out.
    ASSERT_TRUE(jigsaw->TryAddJigsawCount(34));
    std::set<int> seen;
    while (jigsaw->TryUnlockJigsaw(position)) {
        EXPECT_TRUE(position >= 1 && position <= 32);
        EXPECT_TRUE(seen.insert(position).second) << position << " twice";
    }
    EXPECT_EQ(seen.size(), 32u);
    EXPECT_EQ(jigsaw->GetCurrentInfo()->jigsawCount, 34) << "pieces beyond the picture stay counted";
    EXPECT_TRUE(jigsaw->TryClaimReward(4));
    EXPECT_FALSE(jigsaw->TryClaimReward(4));
    // The config has boxes at 4 and 8 only, so 5 is refused however many positions are open.
    EXPECT_FALSE(jigsaw->TryClaimReward(5));
    EXPECT_EQ(jigsaw->GetCurrentInfo()->claimedRewards, std::set<int>{4});
    EXPECT_EQ(jigsaw->GetCurrentInfo()->rewards->Count(), 2);
}

TEST_F(Jigsaw, TheStateIsKeptInItsCycleAndTheNextCycleStartsEmpty) {
    Start();
    jigsaw->TryAddJigsawCount(5);
    int position = 0;
    jigsaw->TryUnlockJigsaw(position);
    jigsaw->TryClaimReward(8);

    // The clock has not moved; only the end shifts by a day, so the stored state still belongs to
    // the running cycle.
    Start(JigsawConfig("2026-03-09T00:00:00Z"));
    ASSERT_EQ(jigsaw->InitState(), ActivityModuleState::Success);
    EXPECT_EQ(jigsaw->GetCurrentInfo()->jigsawCount, 5) << "a moved end keeps the progress";
    EXPECT_EQ(jigsaw->GetCurrentInfo()->unlockJigsaw, std::set<int>{position});

    // 17 March falls in the second cycle, which opens on 15 March, 14 days after the first, and
    // ends on 22 March.
    now = now.AddDays(14);
    Start();
    ASSERT_EQ(jigsaw->InitState(), ActivityModuleState::Success);
    EXPECT_EQ(jigsaw->GetCurrentInfo()->jigsawCount, 0);
    EXPECT_TRUE(jigsaw->GetCurrentInfo()->unlockJigsaw.empty());
    EXPECT_TRUE(jigsaw->GetCurrentInfo()->claimedRewards.empty());

    // 24 March is past the second week's end on 22 March and before the third opening on 29 March.
    now = now.AddDays(7);
    Start();
    EXPECT_EQ(jigsaw->InitState(), ActivityModuleState::Closed);
    EXPECT_FALSE(jigsaw->TryAddJigsawCount(1)) << "pieces wait while the puzzle is closed";
}

TEST_F(Jigsaw, AnOlderStateTakesItsCountFromItsPositionsAndTheCloudCopyRestoresKeys) {
    // These keys must be stored before Start, which reads them. No count is set, so the 7 expected
    // below can only come from the seven listed positions.
    CampKeys::SetInt(ActivityData_Jigsaw::Key_Version, 1);
    CampKeys::SetString(ActivityData_Jigsaw::Key_EndDate, DateTimeOffset::Parse("2026-03-08T00:00:00Z").ToString());
    CampKeys::SetString(ActivityData_Jigsaw::Key_UnlockPos, "1,2,3,4,5,6,7");
    Start();
    EXPECT_EQ(jigsaw->GetCurrentInfo()->jigsawCount, 7);

    const Json cloud = ActivityData_Jigsaw::GetLocalDataForCloudData();
    // The stored values as they stand: nothing has been saved since the old state was read.
    EXPECT_EQ(cloud[ActivityData_Jigsaw::Key_Version].AsInt(), 1);
    EXPECT_EQ(cloud[ActivityData_Jigsaw::Key_UnlockPos].AsString(), "1,2,3,4,5,6,7");
    Json noVersion = cloud;
    noVersion.Remove(ActivityData_Jigsaw::Key_Version);
    noVersion.Set(ActivityData_Jigsaw::Key_Count, 11);
    // A key absent from the cloud copy is removed locally and not left at its old value, so the
    // stored version 1 must be gone afterwards.
    ActivityData_Jigsaw::SetCloudDataToLocalData(noVersion);
    EXPECT_FALSE(CampKeys::HasKey(ActivityData_Jigsaw::Key_Version));
    EXPECT_EQ(CampKeys::GetInt(ActivityData_Jigsaw::Key_Count), 11);

    // One config has a start but no end, cycle or rewards, and the other is empty; neither may
    // initialise with success.
    for (const Json& config : {Json::Object({{"start", "2026-03-01T00:00:00Z"}}), Json::Object()}) {
        Start(config);
        EXPECT_NE(jigsaw->InitState(), ActivityModuleState::Success) << config.Dump();
    }
}
