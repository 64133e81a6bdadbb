/*
 * Drives the task pass through its singleton as the running game would, with a steered clock and a
 * steered remote configuration. Actions raise the progress of tasks, claimed stars turn progress
 * into points, and points and purchases open the reward tiers. Start tells the SDK the time, puts
 * the configuration in place and starts the activities; a test calls it again to play a restart,
 * after moving the clock when a new cycle is wanted. The later tests add NewPassManager, which
 * picks the look of the cycle and turns game actions and spending into progress. The state that
 * has to outlive a Start lies in the stored keys.
 */
#include "game/core/time/TimerSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/events/activities/ActivitySystemConfig_Tumlins.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/NewPassManager.h"
#include "game/persistence/service/CampKeys.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

namespace {

DateTimeOffset TaskPassAt(const char* text) {
    return DateTimeOffset::Parse(text);
}

// The count is the task's total progress at which the star can be claimed, not the progress since
// the star before; the point value is what the claim adds.
Json Star(int count, int point) {
    return Json::Object({{"count", count}, {"point", point}});
}

// A fortnightly week from 1 March; a task of three stars, one of stars 1 and 3 only; free tiers at 10 and 25 points
// and a paid one at 40.
Json Config() {
    // Both star counts and need_points are running totals. Claiming the three stars of "merge"
    // gives 5 + 10 + 20 = 35 points. "gap" has no star 2 and "starless" no stars at all, which are
    // the two irregular shapes that the tests look at.
    return Json::Object(
        {{"start", "2026-03-01T00:00:00Z"},
         {"end", "2026-03-08T00:00:00Z"},
         {"cycle", 14},
         {"pay_id", 880},
         {"tasks",
          Json::Array(
              {Json::Object({{"id", "merge"},
                             {"type", "Match"},
                             {"stars", Json::Object({{"1", Star(10, 5)}, {"2", Star(30, 10)}, {"3", Star(60, 20)}})}}),
               Json::Object({{"id", "gap"},
                             {"type", "Create"},
                             {"target", "Egg"},
                             {"stars", Json::Object({{"1", Star(2, 1)}, {"3", Star(5, 7)}})}}),
               Json::Object({{"id", "starless"}, {"type", "Activate"}})})},
         {"pass",
          Json::Object({{"1", Json::Object({{"need_points", 10},
                                            {"rewards", Json::Array({Json::Object({{"name", "gems"}, {"num", 5}})})}})},
                        {"2", Json::Object({{"need_points", 25}})},
                        {"3", Json::Object({{"need_points", 40}, {"is_pay", true}})}})}});
}

class TaskPass : public OnTheClock<SaveTest, DateTimeOffset> {
protected:
    // 16 March lies in the second window: the cycle of 14 days repeats the window of 1 to 8 March
    // as 15 to 22 March.
    TaskPass() : OnTheClock(TaskPassAt("2026-03-16T12:00:00Z")) { OpenStore(); }

    // Starts the game's activities with this configuration of the task pass, as a new run of the game does.
    void Start(const Json& config = Config()) {
        // The activity's clock is the SDK's, which runs on from the moment it was last told.
        Oxa::TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", now.ToUnixTimeMilliseconds()));
        // The configuration has to be in place before InitSystemAsync, so that the activities
        // start from this one and not from that of an earlier Start.
        sdk->Steer({"remote", "activity_task_pass", config.Dump()});
        Engine::Step();
        ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins());
        Engine::Run(1);
    }

    // Null while the pass is closed, so a test may look into the result only inside an open
    // window.
    Shared<TaskPassInfo> Info() const { return pass->GetCurrentInfo(); }
    // Dereferences the current info, so it has the same need of an open window.
    const TaskInfo& Task(const char* id) const { return *Info()->CurrentTasks.At(id); }

    Ref<Activity_TaskPass> pass = Activity_TaskPass::Instance();
};

} // namespace

// With a week's window every 14 days, 10 March and the last minute of 14 March fall between the
// windows of 1 and 15 March. The last case goes back in time to the first second of the first
// window, so a Start does not depend on the clock having moved forward.
TEST_F(TaskPass, AWindowHoldsStrictlyBetweenItsStartAndItsEnd) {
    const struct {
        const char* now;
        bool open;
        const char* end;
    } cases[] = {
        {"2026-03-10T12:00:00Z", false, ""},
        {"2026-03-14T23:59:00Z", false, ""},
        {"2026-03-16T12:00:00Z", true, "2026-03-22T00:00:00Z"},
        {"2026-03-01T00:00:01Z", true, "2026-03-08T00:00:00Z"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.now);
        now = TaskPassAt(test.now);
        Start();
        EXPECT_EQ(pass->InitState(), test.open ? ActivityModuleState::Success : ActivityModuleState::Closed);
        // A closed pass has no info to read an end date from.
        if (test.open)
            EXPECT_EQ(Info()->EndDate, TaskPassAt(test.end));
    }
    // This configuration has neither dates nor tiers. It gives Error, which is a state apart from
    // the Closed of a pass between two windows.
    Start(Json::Object({{"tasks", Json::Array()}}));
    EXPECT_EQ(pass->InitState(), ActivityModuleState::Error) << "tasks without tiers";
}

TEST_F(TaskPass, StarsAreClaimedInOrderForPointsCountedFromTheCycleStart) {
    Start();
    // 12 passes the first star's count of 10 but not the second's of 30.
    ASSERT_TRUE(pass->AddTaskFinishCount("merge", 12));
    EXPECT_TRUE(Task("merge").CanClaim);
    EXPECT_EQ(Task("merge").targtCount, 10);
    ASSERT_TRUE(pass->ClaimTaskReward("merge"));
    EXPECT_EQ(Info()->Points, 5);
    // The claim moves the target on to the second star while the progress stays at 12, so the next
    // claim is refused until 30 is reached.
    EXPECT_EQ(Task("merge").targtCount, 30);
    EXPECT_FALSE(Task("merge").CanClaim);
    EXPECT_FALSE(pass->ClaimTaskReward("merge"));

    // 12 + 58 = 70 passes the counts of both remaining stars, 30 and 60. A claim takes one star,
    // so two calls succeed and the third finds nothing left.
    pass->AddTaskFinishCount("merge", 58);
    EXPECT_TRUE(pass->ClaimTaskReward("merge"));
    EXPECT_TRUE(pass->ClaimTaskReward("merge"));
    EXPECT_FALSE(pass->ClaimTaskReward("merge"));
    EXPECT_TRUE(Task("merge").IsFinish);
    // The target star stays on the last one when the task is finished and does not run on to 4.
    EXPECT_EQ(Task("merge").targetStar, 3);
    EXPECT_EQ(Info()->Points, 35);

    // The absent second star is worth nothing and follows the first at once.
    EXPECT_EQ(Task("gap").MaxStar, 3);
    // This overload finds tasks by their type and target instead of their id, and returns false
    // when none matches, as with "Stone" for a task that wants "Egg".
    EXPECT_TRUE(pass->AddTaskFinishCount("Create", "Egg", 2));
    EXPECT_FALSE(pass->AddTaskFinishCount("Create", "Stone", 2));
    ASSERT_TRUE(pass->ClaimTaskReward("gap"));
    EXPECT_EQ(Task("gap").targtCount, 5);
    // This claim takes the absent star 2 and adds nothing, so the points stay at 35 + 1 = 36. Star
    // 3 needs 5 and the progress is 2, so the claim after it is refused.
    EXPECT_TRUE(pass->ClaimTaskReward("gap"));
    EXPECT_EQ(Info()->Points, 36);
    EXPECT_FALSE(pass->ClaimTaskReward("gap"));

    // A task without stars counts as finished from the start, and progress added to it gives
    // nothing to claim.
    EXPECT_TRUE(Task("starless").IsFinish);
    pass->AddTaskFinishCount("starless", 5);
    EXPECT_FALSE(pass->ClaimTaskReward("starless"));
}

TEST_F(TaskPass, TiersNeedTheirPointsAndThePaidOnesThePass) {
    Start();
    EXPECT_EQ(Info()->CurrentPass.At(1)->TierPoints, 10);
    // TierPoints is the tier's own stretch from the tier before it: 25 - 10 = 15. For the first
    // tier it equals need_points.
    EXPECT_EQ(Info()->CurrentPass.At(2)->TierPoints, 15);
    EXPECT_EQ(Info()->CurrentPass.At(1)->Rewards.Count(), 1);
    EXPECT_FALSE(Info()->HasPassCanClaim());
    // A progress of 70 passes the last star at 60, so the three claims bring 35 points, which is
    // past the free tiers at 10 and 25.
    pass->AddTaskFinishCount("merge", 70);
    for (int i = 0; i < 3; ++i)
        pass->ClaimTaskReward("merge");
    EXPECT_TRUE(Info()->HasPassCanClaim());
    EXPECT_TRUE(pass->TryClaimPassReward(1));
    EXPECT_FALSE(pass->TryClaimPassReward(1));
    EXPECT_TRUE(pass->TryClaimPassReward(2));
    EXPECT_FALSE(Info()->HasPassCanClaim()) << "the paid tier waits for the pass";
    EXPECT_FALSE(pass->TryClaimPassReward(3));
    pass->OnBuyPassComplete();
    EXPECT_TRUE(Info()->IsPay);
    EXPECT_TRUE(pass->TryClaimPassReward(3));
    // A tier number that the configuration does not have is refused with false.
    EXPECT_FALSE(pass->TryClaimPassReward(9));
}

TEST_F(TaskPass, TheStateIsKeptWithinACycleAndTheFifthPassIsFree) {
    Start();
    pass->AddTaskFinishCount("merge", 12);
    pass->ClaimTaskReward("merge");
    pass->TryClaimPassReward(1);
    // Each completed purchase raises payCounts, also while the pass is already active, so four
    // calls in one cycle count as four.
    for (int i = 0; i < 4; ++i)
        pass->OnBuyPassComplete();
    EXPECT_FALSE(pass->CanClaimFreePass()) << "the pass is already active";

    // The clock has not moved, so this is a restart within the cycle: progress, points, claims and
    // the payment come back from what was stored.
    Start();
    EXPECT_EQ(Task("merge").progress, 12);
    EXPECT_EQ(Info()->Points, 5);
    EXPECT_TRUE(Info()->CurrentPass.At(1)->HasClaimed);
    EXPECT_TRUE(Info()->IsPay);

    // One whole cycle on is 30 March, inside the window that opens on the 29th. Progress, points,
    // claims and the active pass start afresh, but the count of purchases carries over.
    now = now.AddDays(14);
    Start();
    EXPECT_EQ(Task("merge").progress, 0);
    EXPECT_EQ(Info()->Points, 0);
    EXPECT_FALSE(Info()->CurrentPass.At(1)->HasClaimed);
    EXPECT_FALSE(Info()->IsPay);
    EXPECT_EQ(Info()->payCounts, 4);
    // The free pass needs the four counted purchases and a pass that is not active yet. Taking it
    // activates the pass and uses up the count, which returns to 0.
    ASSERT_TRUE(pass->TryClaimFreePass());
    EXPECT_TRUE(Info()->IsPay);
    EXPECT_EQ(Info()->payCounts, 0);
}

TEST_F(TaskPass, TheCloudCopyCarriesTheStoredKeysAndAPurchaseWhileClosedIsKept) {
    Start();
    pass->AddTaskFinishCount("merge", 12);
    pass->ClaimTaskReward("merge");
    const Json cloud = ActivityData_TaskPass::GetLocalDataForCloudData();
    EXPECT_EQ(cloud[ActivityData_TaskPass::Key_Points].AsInt(), 5);
    // The tasks travel as one string, in a single key, and not as nested JSON.
    EXPECT_TRUE(cloud[ActivityData_TaskPass::Key_TaskDatas].IsString());

    Json partial = cloud;
    partial.Remove(ActivityData_TaskPass::Key_Points);
    partial.Set(ActivityData_TaskPass::Key_TotalPayCount, 2);
    // 9 differs from the 5 in the cloud copy, so a write of the points by either of the next two
    // calls would show. Keys that the copy lacks keep their local value, and an empty copy changes
    // nothing.
    CampKeys::SetInt(ActivityData_TaskPass::Key_Points, 9);
    ActivityData_TaskPass::SetCloudDataToLocalData(partial);
    ActivityData_TaskPass::SetCloudDataToLocalData(Json::Object());
    EXPECT_EQ(CampKeys::GetInt(ActivityData_TaskPass::Key_Points), 9);
    EXPECT_EQ(CampKeys::GetInt(ActivityData_TaskPass::Key_TotalPayCount), 2);

    // Between two windows there is no current info, and counting is refused.
    now = TaskPassAt("2026-03-10T12:00:00Z");
    Start();
    ASSERT_EQ(pass->InitState(), ActivityModuleState::Closed);
    EXPECT_FALSE(pass->GetCurrentInfo());
    EXPECT_FALSE(pass->AddTaskFinishCount("merge", 1));
    // A purchase can complete after the window has closed. It is written straight to the stored
    // keys: the count goes from the 2 of the cloud copy to 3, and the pass is marked as paid.
    pass->OnBuyPassComplete();
    EXPECT_EQ(CampKeys::GetInt(ActivityData_TaskPass::Key_TotalPayCount), 3);
    EXPECT_TRUE(CampKeys::GetBool(ActivityData_TaskPass::Key_IsPay));
}

// --- The game's side: the look of each cycle and what counts into the tasks ---

namespace {

Json Look(const char* banner) {
    return Json::Object({{"Banner", banner},
                         {"Bg", "NewPass_Bg_0"},
                         {"Tumlin1", "Dragon_Grass_2_Root"},
                         {"Tumlin2", "Dragon_Rock_2_Root"},
                         {"Puzzle_Title", "Obj/VARNEKPASS/Puzzle_Title_0"}});
}

// Adds two tasks that the same spending feeds, one without a target and one that names one. Their
// single stars lie at 100 and 500, so that one can be finished while the other still counts.
Json SpendConfig() {
    Json config = Config();
    Json tasks = config["tasks"];
    tasks.Push(Json::Object({{"id", "stone"}, {"type", "OreSpend"}, {"stars", Json::Object({{"1", Star(100, 5)}})}}));
    tasks.Push(Json::Object({{"id", "stone2"},
                             {"type", "OreSpend"},
                             {"target", "Stone_5_Root"},
                             {"stars", Json::Object({{"1", Star(500, 5)}})}}));
    config.Set("tasks", tasks);
    return config;
}

} // namespace

// The look is the cycle's number modulo the number of looks. With three looks the cycles numbered
// 1, 2 and 3 show 1, 2 and 3 % 3 = 0. The second row starts the game again without moving the
// clock, which must not advance the number.
TEST_F(TaskPass, EachNewCycleShowsTheNextLookAndTheFirstShowsLookOne) {
    const Ref<NewPassManager> manager = NewPassManager::Instance();
    sdk->Steer({"remote", "activity_list",
                Json::Object({{"0", Look("Banner0")}, {"1", Look("Banner1")}, {"2", Look("Banner2")}}).Dump()});
    // The same cycle keeps its look; each next one moves on.
    const struct {
        int days;
        const char* banner;
    } cycles[] = {{0, "Banner1"}, {0, "Banner1"}, {14, "Banner2"}, {14, "Banner0"}};
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle.banner);
        now = now.AddDays(cycle.days);
        Start();
        manager->ReInfo();
        EXPECT_FALSE(manager->isReadError);
        EXPECT_EQ(manager->Banner, cycle.banner);
        EXPECT_EQ(manager->Tumlin1, "Dragon_Grass_2_Root");
    }
}

TEST_F(TaskPass, AMissingLookFallsBackToTheFirstAndAnIncompleteOneOffersNothing) {
    const Ref<NewPassManager> manager = NewPassManager::Instance();
    // The new cycle raises the stored 2 to 3. With two looks 3 % 2 = 1, and the list has keys 0
    // and 5 but no 1, so look 0 is taken.
    NewPassManager::SetSkinIndex(2);
    sdk->Steer({"remote", "activity_list", Json::Object({{"0", Look("Banner0")}, {"5", Look("Banner5")}}).Dump()});
    Start();
    manager->ReInfo();
    EXPECT_EQ(manager->nowEventID, 3);
    EXPECT_EQ(manager->Banner, "Banner0") << "key 1 of two looks is missing";
    EXPECT_FALSE(manager->isReadError);

    Json broken = Look("Banner0");
    broken.Set("Tumlin2", "");
    // ReInfo reads the list anew, so no Start is needed here. With one look 3 % 1 = 0 picks the
    // broken one, and there is no other to fall back to.
    sdk->Steer({"remote", "activity_list", Json::Object({{"0", broken}}).Dump()});
    manager->ReInfo();
    EXPECT_TRUE(manager->isReadError);
    EXPECT_FALSE(manager->IsAvailable());
    sdk->Steer({"remote", "activity_list", ""});
    manager->ReInfo();
    EXPECT_TRUE(manager->isReadError);
}

TEST_F(TaskPass, SpendingCountsIntoEveryUnfinishedTaskOfItsKindAndTheFirstChangeIsKept) {
    const Ref<NewPassManager> manager = NewPassManager::Instance();
    Start(SpendConfig());
    manager->ReInfo();
    // Spending nothing must neither count nor leave an entry in needEffectSlotsDic.
    manager->RegistSpendAction(GameActionTypeID::OreSpend, 0);
    EXPECT_EQ(Task("stone").progress, 0);
    EXPECT_TRUE(manager->needEffectSlotsDic.Count() == 0);

    manager->RegistSpendAction(GameActionTypeID::OreSpend, 120);
    manager->RegistSpendAction(GameActionTypeID::OreSpend, 30);
    EXPECT_EQ(Task("stone").progress, 150);
    EXPECT_EQ(Task("stone2").progress, 150) << "the target is not compared";
    EXPECT_EQ(Task("merge").progress, 0);
    ASSERT_TRUE(manager->needEffectSlotsDic.Contains("stone"));
    // The entry was made at the first spending, when the progress was still 0; the second spending
    // leaves it alone instead of replacing it with 120.
    EXPECT_EQ(manager->needEffectSlotsDic.At("stone")->progress, 0) << "the copy is from before the first change";

    // An action without a world object counts nothing.
    manager->RegistAction(GameActionTypeID::Match, {});
    EXPECT_EQ(Task("merge").progress, 0);

    // 150 passes the task's only star at 100, so this claim finishes it. The 10 spent next reach
    // only "stone2", which goes from 150 to 160 of its 500.
    pass->ClaimTaskReward("stone");
    manager->RegistSpendAction(GameActionTypeID::OreSpend, 10);
    EXPECT_EQ(Task("stone").progress, 150) << "a finished task counts no more";
    EXPECT_EQ(Task("stone2").progress, 160);
}

// A charge given back takes off what it added to every task that counted it.
TEST_F(TaskPass, ARefundTakesBackWhatItsChargeAddedToTheTasks) {
    Start(SpendConfig());
    NewPassManager::Instance()->ReInfo();
    Currencies::Init();
    CurrencyCheats::CapTo(CurrencyID::Stone, 1000);
    CurrencyCheats::Set(CurrencyID::Stone, 500);
    ASSERT_TRUE(Currencies::Pay({.currency = CurrencyID::Stone, .cost = 30, .reason = "test"}));
    // The result identifies this charge for the refund. Only its 120 come off again, so both tasks
    // fall from 150 to the 30 of the first charge.
    const auto paid = Currencies::Pay({.currency = CurrencyID::Stone, .cost = 120, .reason = "test"});
    ASSERT_TRUE(paid);
    // The progress is past the star at 100, but the star is unclaimed and the task unfinished, so
    // the refund can still take it back below that count.
    EXPECT_EQ(Task("stone").progress, 150);
    Currencies::Refund(*paid, "test");
    EXPECT_EQ(Task("stone").progress, 30);
    EXPECT_EQ(Task("stone2").progress, 30);
}
