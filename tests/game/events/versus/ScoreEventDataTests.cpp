/*
 * Checks the data side of the score event without a running game. A JSON document is parsed into
 * tasks, reward rows and packs, and plain functions then turn a total of points into the current
 * task, the progress points and the place on the reward track. Thresholds are running totals
 * throughout, so a span is the difference between two neighbours. The tests pin the irregular
 * cases: unsorted or malformed input, a final task that repeats, and totals past the end.
 */
#include "game/events/versus/ActivityData_FindTreasure.h"

#include <gmock/gmock.h>

namespace {

using namespace FindTreasureProgress;

// Each pair is a threshold and the progress points for reaching it, in rising order. lastIsFinal
// needs at least one pair, because it marks the last element.
std::vector<FindTreasureTask> Ladder(std::initializer_list<std::pair<int, int>> thresholdsAndScores,
                                     bool lastIsFinal = false) {
    std::vector<FindTreasureTask> tasks;
    for (const auto& [need, score] : thresholdsAndScores)
        tasks.push_back({.needCount = need, .progressScore = score});
    if (lastIsFinal)
        tasks.back().isFinal = true;
    return tasks;
}

TEST(ScoreEventDocument, ReadsTasksRowsAndPacksAsTheDesignersWriteThem) {
    const std::string document = R"({"id": "score_1", "active": "true", "mission": "Match", "target": "",
        "tasks": [{"points": "60", "mission": "Activate", "chain": "a, b", "progressPoint": 5},
                  {"points": 50, "mission": "Match", "target": "Bushes", "itemLevel": "3", "includeUpLevel": "true",
                   "progressPoint": "x"}],
        "rewards": [{"point": 300, "free_item": "Coins_tumlin1_Box", "free_num": 2},
                    {"point": 100, "item": "gems"}, {"point": 200}],
        "event_pack": [{"score": 10, "item_1": "a_tumlin1_b_tumlin1_", "item_1_num": "1,x,3"}]})";
    // The callback supplies the name that replaces "tumlin1" inside item names, as the checks on
    // the prefab and the pack item show.
    const auto record = ActivityData_FindTreasure::Parse(document, [] { return "Leo"; });
    EXPECT_TRUE(record->Active);
    EXPECT_EQ(record->TargetType, CategoryID::NONE);
    ASSERT_EQ(record->Tasks->size(), 2u);
    // The document lists 60 before 50: tasks are sorted by their points, and these may be written
    // as a string or as a number.
    EXPECT_EQ((*record->Tasks)[0].needCount, 50);
    EXPECT_EQ((*record->Tasks)[0].target, CategoryID::Bushes);
    EXPECT_TRUE((*record->Tasks)[0].includeUpLevel);
    // The "x" given as progress points reads as 0 and does not reject the document.
    EXPECT_EQ((*record->Tasks)[0].progressScore, 0);
    // The chain is split at the comma without trimming, and its parts are held in sorted order,
    // where a space comes before letters.
    EXPECT_THAT((*record->Tasks)[1].chain, testing::ElementsAre(" b", "a"));
    std::vector<int> normal, newbie;
    for (const auto& row : *record->Rewards)
        normal.push_back(row.needCount);
    for (const auto& row : *record->Rewards_Newbie)
        newbie.push_back(row.needCount);
    EXPECT_THAT(normal, testing::ElementsAre(100, 200, 300));
    // The newcomers' rows keep the order of the document, while the normal ones are sorted by
    // their points.
    EXPECT_THAT(newbie, testing::ElementsAre(300, 100, 200));
    EXPECT_EQ(record->Rewards->back().freePrefabName(), "Coins_Leo_Box");
    EXPECT_EQ((*record->EventPacks)[0].item1(), "a_Leo_b_Leo_");
    // An unreadable number keeps its place in the list as 0, so the counts after it still belong
    // to their own items.
    EXPECT_THAT((*record->EventPacks)[0].count1, testing::ElementsAre(1, 0, 3));
    EXPECT_EQ(record->packCount, 1);

    for (const char* broken : {R"({"active": "True", "mission": "Jump"})", R"({"tasks": [{"isFinal": "maybe"}]})",
                               R"({"event_pack": [{}, {}, {}, {}, {}]})", "not json"})
        EXPECT_ANY_THROW(ActivityData_FindTreasure::Parse(broken, {})) << broken;
    EXPECT_FALSE(ActivityData_FindTreasure::Parse(R"({"active": "True"})", {})->Active);
}

TEST(ScoreEventDocument, TheCurrentTaskIsTheFirstNotReachedOrAFinalOne) {
    ActivityData_FindTreasure record;
    record.Tasks = Ladder({{50, 1}, {60, 1}});
    EXPECT_EQ(record.CurrentTask(55)->needCount, 60);
    // Reaching a threshold exactly completes its task, so at 60 none is left. A final task stays
    // current however far the points go.
    EXPECT_EQ(record.CurrentTask(60), nullptr);
    record.Tasks->back().isFinal = true;
    EXPECT_EQ(record.CurrentTask(500)->needCount, 60);
}

TEST(ScoreEventProgress, ProgressPointsCountAFinalTaskForEachSpan) {
    const auto tasks = Ladder({{100, 5}, {200, 10}}, true);
    EXPECT_EQ(ProgressPoints(tasks, 99), 0);
    EXPECT_EQ(ProgressPoints(tasks, 100), 5);
    // Reached tasks add up: 5 + 10 = 15.
    EXPECT_EQ(ProgressPoints(tasks, 200), 15);
    // 350 beyond the previous threshold with a span of 100: three times.
    EXPECT_EQ(ProgressPoints(tasks, 450), 35);
    // The 350 points past the first threshold hold three full spans of 100, which leaves 50 of the
    // next 100.
    EXPECT_EQ(OnLadder(tasks, 450).finished, 50);
    EXPECT_EQ(OnLadder(tasks, 450).target, 100);
    // Without a final task the points past the ladder are not taken around its last span.
    EXPECT_EQ(OnLadder(Ladder({{100, 5}, {200, 10}}), 450).finished, 350);
    // A final task first, or with the threshold of the one before it, counts once.
    EXPECT_EQ(ProgressPoints(Ladder({{100, 5}}, true), 400), 5);
    // Two equal thresholds leave a span of 0, which cannot be divided by. The tasks count once
    // each: 5 + 7 = 12.
    EXPECT_EQ(ProgressPoints(Ladder({{100, 5}, {100, 7}}, true), 400), 12);
}

TEST(ScoreEventProgress, AnActionStopsAtTheThresholdOfTheTaskItCompletes) {
    const auto tasks = Ladder({{50, 1}, {60, 1}, {70, 1}});
    // 48 + 20 would be 68, but the action completes the task at 50 and the rest is dropped. The
    // next line stays below 50 and keeps its full sum.
    EXPECT_EQ(AddPoints(tasks, 10, 48, 20), 50);
    EXPECT_EQ(AddPoints(tasks, 10, 40, 5), 45);
    // Without exactly ten reward rows nothing is clamped.
    EXPECT_EQ(AddPoints(tasks, 9, 48, 20), 68);
    // 65 has passed 50 and 60 but not 70.
    EXPECT_EQ(CompletedTasks(tasks, 10, 65), 2);
    EXPECT_EQ(TaskSpan(tasks, 0), 50);
    // The third span is 70 - 60 = 10; the first one counts from 0.
    EXPECT_EQ(TaskSpan(tasks, 2), 10);
}

TEST(ScoreEventProgress, ObjectsAreWorthMoreByLevelAndLessForActivations) {
    // The three arrays are read in step by index. Levels 9 and 12 give the same values, so both
    // scales are flat there.
    const int levels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    const int activate[] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    const int merge[] = {1, 1, 2, 2, 3, 4, 5, 6, 7, 7};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ObjectValue(levels[i], GameActionTypeID::Activate), activate[i]) << levels[i];
        EXPECT_EQ(ObjectValue(levels[i], GameActionTypeID::Match), merge[i]) << levels[i];
    }
}

TEST(ScoreEventProgress, TheTrackPlaceCountsFromThePreviousRow) {
    std::vector<FindTreasureReward> rows;
    for (const int need : {10, 30, 60})
        rows.push_back({.needCount = need});
    EXPECT_EQ(OnTrack(rows, 0).level, 0);
    EXPECT_EQ(OnTrack(rows, 35).level, 2);
    // 35 has passed the rows at 10 and 30, so it stands 35 - 30 = 5 into a stretch of 60 - 30 =
    // 30.
    EXPECT_EQ(OnTrack(rows, 35).finished, 5);
    EXPECT_EQ(OnTrack(rows, 35).target, 30);
    EXPECT_EQ(OnTrack(rows, 70).level, 3);
    // Past the last row the track counts on from that row's start, with no laps.
    EXPECT_EQ(OnTrack(rows, 100).finished, 70);
}

} // namespace
