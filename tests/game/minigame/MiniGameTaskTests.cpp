/*
 * These tests run the garden's task ladder over the JSON files under data/. The fixture opens a
 * store, loads the item and loot tables, and Start builds an Activity1System from the map and task
 * files. From there a test completes tasks by id and compares the open list, the level in TaskData
 * and the stored keys. Systems started one after another within a test share that store, which is
 * how progress passes from one to the next.
 */
#include "game/minigame/engine/Activity1System.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "support/SaveFixture.h"

namespace {

using MiniGame::VorivTwo::VorivKeys;

namespace mg = MiniGame::VorivTwo;
using mg::Activity1System;
using mg::Activity1TaskConfig;

// An unreadable file gives an empty text rather than an error, so a missing file isn't reported at
// this point.
std::string Shipped(const std::string& name) {
    return Assets::TryRead(Concat("data/", name, ".json")).value_or("");
}

// Start passes the hour before its start as the notice time, which for kStart is kNotice again.
// The end counts from the notice, so the occurrence itself runs one hour less than 14 days.
const DateTimeOffset kNotice(2025, 1, 6, 0, 0, 0, TimeSpan::Zero());
const DateTimeOffset kStart = kNotice.AddHours(1);
const DateTimeOffset kEnd = kNotice.AddDays(14);

// The shipped garden: its item table, loot, layout and task ladder.
class MiniGameTasks : public SaveTest {
protected:
    MiniGameTasks() {
        OpenStore();
        // The dictionary is static and outlives a single test, so the item table is read only
        // while it is still empty. The two Init calls below run for each test.
        if (mg::VorivItemConfig::TotalConfigDict.IsEmpty())
            mg::VorivItemConfig::LoadDefinition(Shipped("Object_Definitions_Voriv"));
        mg::VorivItemDiscoverySystem::Init();
        mg::VorivTwoLootTable::Init(Shipped("LootTables_Voriv"));
    }

    // The callback writes to a local by reference, so it has to run before InitSystemAsync
    // returns; the expectation on finished holds it to that. The system comes back ready for use,
    // with no waiting in the tests.
    Shared<Activity1System> Start(DateTimeOffset start = kStart, DateTimeOffset end = kEnd) {
        auto system = MakeShared<Activity1System>();
        bool finished = false;
        system->InitSystemAsync(
            start.AddHours(-1), start, end, Shipped("VorivTwo_Map_1"), Shipped("VorivTwo_Tasks_1"),
            [&] { finished = true; }, false);
        EXPECT_TRUE(finished);
        return system;
    }

    // Keeps the order of the list, so a comparison such as "T1_2 T1_3" checks the order of the
    // tasks as well as their presence.
    static std::string Open(const Activity1System& system) { return Text::Join(" ", system.GetCurrentLevelTaskList()); }

    // Completes the open tasks in order until the task level changes; answers how many were completed.
    static int FinishLevel(Activity1System& system) {
        const int level = system.TaskData->currentLevel;
        int completed = 0;
        // The level number alone can't end the loop on the last level: it stays at 12 there, and
        // finishAll is what stops it.
        while (system.TaskData->currentLevel == level && !system.TaskData->finishAll) {
            // Read anew on each pass, because completing a task can open another of the same
            // level. Level 1 starts with T1_1 and T1_2, and T1_3 joins them once T1_1 is done, so
            // the answer is 3.
            const std::vector<std::string> open = system.GetCurrentLevelTaskList();
            // An empty list would make open.front() undefined; leaving here returns a low count
            // that the caller can check.
            if (open.empty())
                break;
            bool finishLevel = false;
            EXPECT_TRUE(system.CompleteTask(open.front(), nullptr, finishLevel));
            ++completed;
        }
        return completed;
    }
};

} // namespace

TEST_F(MiniGameTasks, TheShippedLadderHasTwelveLevelsOfTwoToFourTasks) {
    const auto system = Start();
    const Activity1TaskConfig& config = *system->TaskConfig;
    EXPECT_EQ(config.MaxLevel, 12);
    for (int level = 1; level <= 12; ++level) {
        // A level missing from the dictionary falls back to an empty list, so it fails the range
        // check below with its number instead of being passed over.
        const size_t tasks = config.TaskDic_SortByLevel.Get(level, {}).size();
        EXPECT_TRUE(tasks >= 2 && tasks <= 4) << level;
        EXPECT_GT(config.LevelTotalPointDic.Get(level, 0), 0) << level;
    }
    // Every level can be finished by completing what is shown, and it pays into the pass count.
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        // The levels are played on one system, each pass going on where the one before stopped.
        // The count of finished levels isn't simply currentLevel - 1: after level 1 they are 1 and
        // 2, but after level 12 both are 12.
        EXPECT_GE(FinishLevel(*system), 2);
        EXPECT_EQ(system->TaskFinishedLevel(), level);
    }
    EXPECT_TRUE(system->TaskData->finishAll);
    EXPECT_EQ(system->TaskData->currentLevel, 12);
}

// The tip of an item of the universal or count kind explains where it comes from: such an item without a source
// would show the heading of an empty section, and a producer of that kind never shows the double-energy hint.
TEST_F(MiniGameTasks, EveryShippedItemWhoseTipTellsItsSourceHasOne) {
    using mg::VorivItemWindowType;
    for (const auto& [name, config] : mg::VorivItemConfig::TotalConfigDict) {
        const bool showsSource =
            config->WindowType == VorivItemWindowType::universal || config->WindowType == VorivItemWindowType::count;
        if (!showsSource)
            continue;
        // One origin that the item table knows is enough. An empty originList gives false and so
        // fails too.
        const bool known = std::ranges::any_of(
            config->originList, [](const std::string& origin) { return mg::VorivItemConfig::Find(origin) != nullptr; });
        EXPECT_TRUE(known) << name;
    }
}

TEST_F(MiniGameTasks, AFreshStartOpensTheFirstTasksAndAPrerequisiteHidesItsTask) {
    const auto system = Start();
    EXPECT_EQ(system->SystemState, ActivityModuleState::Success);
    EXPECT_EQ(system->TaskData->currentLevel, 1);
    EXPECT_EQ(Open(*system), "T1_1 T1_2");
    // Starts as true so that the check after the refused call proves that CompleteTask wrote
    // false. T2_1 belongs to level 2 and isn't open yet.
    bool finishLevel = true;
    EXPECT_FALSE(system->CompleteTask("T2_1", nullptr, finishLevel));
    EXPECT_FALSE(finishLevel);
    // T1_1 opens T1_3 of the same level; T1_2 opens two tasks of level 2, which wait.
    EXPECT_TRUE(system->CompleteTask("T1_1", nullptr, finishLevel));
    EXPECT_FALSE(finishLevel);
    EXPECT_EQ(Open(*system), "T1_2 T1_3");
    EXPECT_TRUE(system->CompleteTask("T1_2", nullptr, finishLevel));
    // The level 2 tasks that T1_2 opens stay out of the list until T1_3, the last open task of
    // level 1, is done.
    EXPECT_EQ(Open(*system), "T1_3");
    EXPECT_TRUE(system->CompleteTask("T1_3", nullptr, finishLevel));
    EXPECT_TRUE(finishLevel);
    EXPECT_EQ(system->TaskData->currentLevel, 2);
    // T1_3 names T2_1 again, which is open once.
    EXPECT_EQ(Open(*system), "T2_1 T2_2");
    // The finished ids are those of the current level alone: the move to level 2 has emptied the
    // list.
    EXPECT_TRUE(system->TaskData->finishedTaskIDList.empty());
    // Level 3: T3_3 waits for T3_1 of the same level.
    FinishLevel(*system);
    EXPECT_EQ(Open(*system), "T3_1 T3_2");
    system->CompleteTask("T3_1", nullptr, finishLevel);
    EXPECT_EQ(Open(*system), "T3_2 T3_3");
    // The rewards went into the board's reward box, first in first out.
    std::string first;
    ASSERT_TRUE(mg::VorivTwoSystem::RewardBox_TryGetFirstItem("VorivTwo_Garden_1", first));
    EXPECT_EQ(first, "Dew_Drop");
}

TEST_F(MiniGameTasks, ProgressIsKeptWithinAnOccurrenceAndStartsOverInTheNext) {
    {
        // This system is gone at the end of the block, so the starts below must get level 2 from
        // what was kept outside it.
        const auto system = Start();
        FinishLevel(*system);
        EXPECT_EQ(system->TaskData->currentLevel, 2);
    }
    struct Case {
        const char* what;
        DateTimeOffset start;
        DateTimeOffset end;
        int level;
    };
    // The order of the cases matters, as each start works on what the one before saved. The second
    // moves the saved end to kEnd plus one day, and the third starts at exactly that moment: a
    // start equal to the saved end already belongs to the next occurrence, so the level is 1
    // again.
    const Case cases[] = {
        {"the same occurrence keeps its level", kStart, kEnd, 2},
        {"a moved end keeps it and is saved", kStart, kEnd.AddDays(1), 2},
        {"a start at the saved end starts over", kEnd.AddDays(1), kEnd.AddDays(15), 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto system = Start(test.start, test.end);
        EXPECT_EQ(system->TaskData->currentLevel, test.level);
        EXPECT_EQ(system->TaskData->endTime, test.end);
    }
}

TEST_F(MiniGameTasks, PointsCountEachNeededItemOnceAndUnknownNamesNothing) {
    const Shared<mg::VorivItemConfig> bloom = mg::VorivItemConfig::Find("Bloom_3");
    ASSERT_TRUE(bloom);
    mg::Activity1Task task;
    // The amount doesn't multiply the points: five Bloom_3 count as much as one. The unknown name
    // adds nothing and raises no error.
    task.needItemList = {{"Bloom_3", 5, ""}, {"Nothing_Here", 2, ""}};
    EXPECT_EQ(Activity1TaskConfig::CalculatePoint(task), bloom->Points);

    Activity1TaskConfig config;
    // Of A's five needed items two remain: Bloom_3:2 and Berry_2:1 are well formed, while the
    // others lack a count, a numeric count or a name. B's level "two" becomes 0, and the empty
    // parts of ";C;;D" and "A;" are dropped. B's StartUnlock puts A into its beforeUnlockList, and
    // the start list holds A but not B.
    config.LoadConfig(kNotice, kStart, kEnd, R"({"Sheet": {
        "a": {"ID": "A", "Level": "1", "Task": "Bloom_3:2,Bloom_1,Berry_1:x,:3,Berry_2:1", "StartUnlock": "x"},
        "b": {"ID": "B", "Level": "two", "Next": ";C;;D", "StartUnlock": "A;"}}})");
    ASSERT_TRUE(config.Find("A"));
    EXPECT_EQ(config.Find("A")->needItemList.size(), 2u);
    EXPECT_EQ(config.Find("B")->level, 0);
    EXPECT_EQ(Text::Join(" ", config.Find("B")->nextIdList), "C D");
    EXPECT_EQ(Text::Join(" ", config.Find("B")->beforeUnlockList), "A");
    EXPECT_EQ(Text::Join(" ", config.StartUnlockList), "A");
    // Lenient as it is with single fields, loading refuses an empty text outright with an
    // exception.
    EXPECT_THROW(config.LoadConfig(kNotice, kStart, kEnd, ""), std::exception);
}

TEST_F(MiniGameTasks, TheCloudDocumentRestoresTheTaskKeys) {
    Json document;
    {
        const auto system = Start();
        FinishLevel(*system);
        // Taken after level 1 is finished, so the document holds level 2.
        document = system->GetLocalData();
    }
    EXPECT_EQ(document["levelName"].AsString(), "VorivTwo_Garden_1");
    EXPECT_EQ(document["taskData"]["MMT_Act1_CurrentLevel_VorivTwo_Garden_1"].AsInt(), 2);
    // A value that differs from the document's, so that reading 2 afterwards can only come from
    // SetLocalData. The call is static and writes the keys with no system running.
    VorivKeys::SetInt("MMT_Act1_CurrentLevel_VorivTwo_Garden_1", 7);
    Activity1System::SetLocalData(document);
    EXPECT_EQ(VorivKeys::GetInt("MMT_Act1_CurrentLevel_VorivTwo_Garden_1", 0), 2);
    // A document without a level name changes nothing.
    VorivKeys::SetInt("MMT_Act1_CurrentLevel_VorivTwo_Garden_1", 7);
    // The same task data as before, which would bring back 2 if it were applied; the 7 that stays
    // shows that the level name is required.
    Activity1System::SetLocalData(Json::Object({{"taskData", document["taskData"]}}));
    EXPECT_EQ(VorivKeys::GetInt("MMT_Act1_CurrentLevel_VorivTwo_Garden_1", 0), 7);
}
