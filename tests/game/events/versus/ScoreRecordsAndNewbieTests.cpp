/*
 * Exercises a score system that runs several events a day, and the record that keeps the run of
 * one event. The fixture sets its clock and the server time to one fixed moment. Its tests then
 * drive the shared ActivitySystem_FindTreasureCombo instance directly: event lists and start date
 * first, then one JSON document per event, then points, then a reload. Emptying SaveDatas before
 * LoadData makes the values checked come from the store and not from memory. The last test needs
 * no fixture, as its records pass only through buffers and exported values.
 */
#include "game/core/time/TimerSystem.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/events/versus/ScoreEventCheats.h"
#include "game/persistence/records/files/ScoreRunRecords.h"
#include "game/persistence/service/CampKeys.h"
#include "game/world/objects/DrawnObject.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

#include <gmock/gmock.h>

namespace {

// Ten in the morning, so the AddHours(-10) in the tests puts the start at midnight of this same
// day, which makes it the first day of the run.
const DateTime kNewbieMonday{2026, 12, 28, 10, 0, 0, DateTimeKind::Utc};

class NewbieScoreEvents : public OnTheClock<SaveTest> {
protected:
    NewbieScoreEvents() : OnTheClock(kNewbieMonday) {
        OpenStore();
        // The server time travels as text in Unix milliseconds. It is built from now, which the
        // base constructor has already set.
        TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", now.ToUnixTimeMilliseconds()));
    }

    static ActivitySystem_FindTreasureCombo& Newbie() { return *ActivitySystem_FindTreasureCombo::Instance(); }
    // An event whose ten tiers are reached at 10, 20, ... points, with one merge task.
    static std::string Event(const std::string& id) {
        std::string rows;
        // The comma goes before each row but the first, so the joined rows form a valid JSON
        // array.
        for (int i = 1; i <= 10; ++i)
            rows += Format(R"({0}{{"point":{1},"free_item":"Coins","free_num":5,"item":"gems","num":1}})",
                           i == 1 ? "" : ",", i * 10);
        // Doubled braces are literal ones for Format; only {0} and {1} are filled in. The task
        // carries no score on purpose, which leaves the default to be tested.
        return Format(R"({{"id":"{0}","name":"Script/Event_Scavenge_Hunt","tasks":[{{"mission":"Match",
            "category":"ANY"}}],"rewards":[{1}]}})",
                      id, rows);
    }
};

TEST_F(NewbieScoreEvents, TheGateIsDecidedOnceAndClosesAWeekAfterTheEnd) {
    ActivitySystem_FindTreasureCombo& events = Newbie();
    events.TrySetCanOpenActivity();
    EXPECT_TRUE(events.CanOpenActivity);
    EXPECT_TRUE(CampKeys::GetBool("FTCN_CanOpenActivity"));
    struct Case {
        double endDaysAgo;
        bool open;
    };
    // The order of the cases matters, because they share one gate. An end 6.9 days ago keeps it
    // open and exactly 7 days closes it. The last end, 1 day ago, would be within the week, yet
    // the closed gate does not open again.
    for (const Case test : {Case{6.9, true}, Case{7, false}, Case{1, false}}) {
        CampKeys::SetLong("FTCN_EndDate", kNewbieMonday.AddDays(-test.endDaysAgo).Ticks());
        events.TrySetCanOpenActivity();
        EXPECT_EQ(events.CanOpenActivity, test.open) << test.endDaysAgo;
    }
}

TEST_F(NewbieScoreEvents, EachDayHasItsEventsAndEachEventItsRecord) {
    ActivitySystem_FindTreasureCombo& events = Newbie();
    // One inner list per day: a and b belong to the first day, c to the second.
    events.configs = {{"a", "b"}, {"c"}};
    events.activityStartDateTime = kNewbieMonday.AddHours(-10);
    events.ParseFindTreasureActivity_EventJson("b", Event("event_b"));
    events.ParseFindTreasureActivity_EventJson("c", Event("event_c"));
    // There is a place for each of the day's two events, in the order of the list and not of
    // arrival: event_b sits at index 1 although event_a has not come yet. The document for c adds
    // nothing today.
    ASSERT_EQ(events.ActivityDatas.size(), 2u);
    EXPECT_FALSE(events.InitEventConfigSuccess);
    EXPECT_EQ(events.ActivityDatas[1].ID, "event_b");
    events.ParseFindTreasureActivity_EventJson("a", Event("event_a"));
    EXPECT_TRUE(events.InitEventConfigSuccess);
    EXPECT_FALSE(events.GetActivityData("event_c"));
    // A task without a score is worth one point.
    EXPECT_EQ(events.GetActivityData("event_a")->Tasks.at(0).score, 1);

    // The claim marker shows when any event of the day can be claimed.
    EXPECT_FALSE(events.HasRewardCollected());
    ScoreEventCheats::SetPoints(*events.GetSaveData("event_a"), 25);
    // The last tier is at 100 points, so 25 points fill a quarter. They pass the tiers at 10 and
    // 20, which makes index 1 the highest free reward that can be claimed.
    EXPECT_FLOAT_EQ(events.CalculateSliderProgress("event_a"), 0.25f);
    EXPECT_TRUE(events.HasRewardCollected());
    EXPECT_FALSE(events.HasRewardCollected("event_b"));
    EXPECT_TRUE(events.IsFreeCanCollect("event_a", 1));
    EXPECT_FALSE(events.IsGoldPassCanCollect("event_a", 1));
    EXPECT_FALSE(events.GetSaveData("event_x"));

    // The records last for the day.
    events.Save_EventData();
    events.SaveDatas.reset();
    events.LoadData();
    ASSERT_TRUE(events.SaveDatas);
    EXPECT_EQ(events.GetSaveData("event_a")->Points(), 25);
    // The fixture's clock and the server time move on together. LoadData then finds no record for
    // the new day and also drops the one it held from the day before.
    now = kNewbieMonday.AddDays(1);
    TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", now.ToUnixTimeMilliseconds()));
    events.LoadData();
    EXPECT_FALSE(events.SaveDatas);
}

TEST_F(NewbieScoreEvents, EachScoringIsSavedAsItIsMade) {
    ActivitySystem_FindTreasureCombo& events = Newbie();
    events.configs = {{"a"}};
    events.activityStartDateTime = kNewbieMonday.AddHours(-10);
    events.ParseFindTreasureActivity_EventJson("a", Event("event_a"));
    // The running state is set by hand, without going through the opening steps.
    events.CanOpenActivity = events.InitSystem = events.InitOpenDateSuccess = events.InOpenData = true;
    events.IsActivityStart = true;
    events.activityState = ActivityState::InProgress;
    const Ref<DrawnObject> merged = SceneObject::Create("Merged")->AddComponent<DrawnObject>();
    // Each match adds the default one point. Nothing here calls Save_EventData, so the reload
    // below finds 2 points only if scoring itself wrote them.
    events.FindTreasure_CategoryBasedGoalAction(GameActionTypeID::Match, merged);
    events.FindTreasure_CategoryBasedGoalAction(GameActionTypeID::Match, merged);
    ASSERT_EQ(events.GetSaveData("event_a")->Points(), 2);

    // A start reads the day's records as they were saved: the points of each scoring are among them.
    events.SaveDatas.reset();
    events.LoadData();
    ASSERT_TRUE(events.SaveDatas);
    EXPECT_EQ(events.GetSaveData("event_a")->Points(), 2);
}

TEST(ScoreRunRecords, TheBinaryAndTheSyncFormsKeepTheRun) {
    const Shared<SaveData_Activity_FindTreasure> record = SaveData_Activity_FindTreasure::FromOtherData(
        Json::Object({{"is_start", true},
                      {"open_time", "2026-12-28T00:00:00Z"},
                      {"points", 77},
                      {"is_buy_goldpass", true},
                      {"free_collected", Json::Array({true, false, true})}}));
    ASSERT_TRUE(record);
    ZoBinaryWriter writer;
    record->Write(writer);
    // One record type reads what the other wrote, so both have to keep the same field order. Zero
    // bytes remaining shows that the reader took every field.
    SaveData_Activity_FindTreasureNew read;
    ZoBinaryReader reader(writer.Bytes());
    read.Read(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(read.Points(), 77);
    EXPECT_EQ(read.playerOpenActivityDateTime, record->playerOpenActivityDateTime);
    EXPECT_THAT(read.FreeCollectedArray, testing::ElementsAre(true, false, true));
    // The source object had no list for the gold pass, and that comes back as an empty list.
    EXPECT_TRUE(read.GoldPassCollectedArray.empty());
    EXPECT_EQ(writer.Bytes()[0], 1);

    SaveData_Activity_FindTreasure imported;
    imported.Import(record->Export());
    EXPECT_TRUE(imported.BuyGoldPass);
    EXPECT_THAT(imported.FreeCollectedArray, testing::ElementsAre(true, false, true));

    // Format 0 reads nothing more; an open date that is no number is the minimum.
    SaveData_Activity_FindTreasure empty;
    ZoBinaryReader none(Layout("0"));
    empty.Read(none);
    EXPECT_EQ(none.Remaining(), 0u);
    EXPECT_EQ(empty.Points(), 0);
    // The first value is the format, and the text after the flag is the open date. A date that
    // can't be parsed must not stop the reading: the 5 points behind it still arrive.
    ZoBinaryReader broken(Layout("1 T 'soon 5 F 0 0"));
    empty.Read(broken);
    EXPECT_EQ(empty.playerOpenActivityDateTime, DateTime::MinValue());
    EXPECT_EQ(empty.Points(), 5);
}

} // namespace
