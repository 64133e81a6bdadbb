/*
 * Tests the score event as it lives: which run of a repeating schedule is current, how server
 * messages and replies change the stored run, and how an ended run is settled. The live event is a
 * singleton, so a test that plays several cases resets the fields they share before each one.
 * Times are fixed or counted from one instant, which the fixture also gives to the timer as the
 * server's time. State that must survive a restart is saved, cleared or changed in memory and read
 * back with LoadData. The last two tests need no store and check the tier and task rules alone.
 */
#include "game/backend/CloudFunctionDispatcher.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureNew.h"
#include "game/events/versus/ScoreEventCheats.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/PointFunctions.h"
#include "support/ClockFixture.h"
#include "support/SaveFixture.h"

#include <gmock/gmock.h>

namespace {

const DateTime kScoreTuesday{2026, 12, 29, 10, 0, 0, DateTimeKind::Utc};

class ScoreEvent : public OnTheClock<SaveTest> {
protected:
    // The event reads the timer and not the test's own clock, so the timer is told the same
    // instant. A test that moves now has to tell it again.
    ScoreEvent() : OnTheClock(kScoreTuesday) {
        OpenStore();
        TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", now.ToUnixTimeMilliseconds()));
    }

    // One object for the whole process: what one case leaves in its fields is there for the next.
    static ActivitySystem_FindTreasure& Live() { return *ActivitySystem_FindTreasure::Instance(); }

    // A schedule of one event whose first run starts `daysAgo` days before now: a day of notice, five days, cycle 7.
    static std::string Schedule(double daysAgo, const char* version = "1.0.0") {
        // Fractions of a day are allowed. Schedule(5.5) gives a run that ended twelve hours ago,
        // since it lasts five days.
        const DateTime start = kScoreTuesday.AddDays(-daysAgo);
        // The doubled braces are literal braces to Format. The "u" pattern writes the times with a
        // closing Z, so they are read as UTC.
        return Format(R"([{{"event_id":"event_score","open_version":"{0}","dates":[{{"is_active":"1","cycle":"7",
            "notice":"{1}","start":"{2}","end":"{3}"}}]}}])",
                      version, start.AddDays(-1).ToString("u"), start.ToString("u"), start.AddDays(5).ToString("u"));
    }
};

// The schedule names its first run, and the event steps forward by whole cycles from there. From
// 603 days ago 86 cycles of 7 days make 602, so the current run started one day ago. From 801 days
// ago it would take 114 cycles, which is past the limit of 100, and no run is opened.
TEST_F(ScoreEvent, FollowsTheScheduleForwardToTheRunThatIsCurrent) {
    struct Case {
        const char* what;
        double daysAgo;
        const char* version;
        bool joinedAndClaimed;
        bool open;
        // Read only for cases that open a run, as the loop shows; the others leave it at 0.
        double startDaysAgo; // of the chosen run
    };
    const Case cases[] = {
        {"a run of this week", 1, "1.0.0", false, true, 1},
        {"followed from 600 days ago", 603, "1.0.0", false, true, 603 - 86 * 7},
        {"more than 100 cycles back", 801, "1.0.0", false, false, 0},
        {"a result day never joined", 5.5, "1.0.0", false, false, 0},
        {"a claimed run", 1, "1.0.0", true, false, 0},
        {"a newer app version", 1, "9.0.0", false, false, 0},
    };
    for (const Case& test : cases) {
        // The cases share the singleton, so the marks of the case before must go. Otherwise a
        // claimed or joined run would change which run the next schedule opens.
        ActivitySystem_FindTreasure& event = Live();
        event.currentEventNameID.clear();
        event.isClaimedLeaderBoard = false;
        event.InOpenData = event.InitOpenDateSuccess = false;
        // Makes the stored event the very run that the schedule offers: the same name and the same
        // end, five days after its start. With its board marked as claimed, that run must be
        // passed by.
        if (test.joinedAndClaimed) {
            event.currentEventNameID = "event_score";
            event.activityEndDateTime = kScoreTuesday.AddDays(-test.daysAgo + 5);
            event.isClaimedLeaderBoard = true;
        }
        event.ParseEventConfig_ScoreEvent(Schedule(test.daysAgo, test.version), "configs");
        // The two flags differ: this one says that the schedule was read, the next one whether it
        // opened a run. A schedule with nothing open is still read with success.
        EXPECT_TRUE(event.InitOpenDateSuccess) << test.what;
        EXPECT_EQ(event.InOpenData, test.open) << test.what;
        if (test.open)
            EXPECT_EQ(Event_Active::CurrentScoreEventOpenDate.startDate, kScoreTuesday.AddDays(-test.startDaysAgo))
                << test.what;
    }
}

TEST_F(ScoreEvent, TheCalendarServesThePeriodBeforeSoThatAResultDayIsFound) {
    // The run starts on 28 December and lasts five of its seven days, so it ends as 2 January
    // begins. Noon of that day lies in the one day of results after it.
    Platform::CalendarRow row{"event_score",         "score",
                              "event_score",         DateTime(2026, 12, 28, 0, 0, 0, DateTimeKind::Utc),
                              TimeSpan::FromDays(7), TimeSpan::FromDays(5),
                              TimeSpan::FromDays(1)};
    const Platform::Calendar calendar({row}, {{"event_score", Json::Object({{"id", "event_score"}})}});
    // On the result day of the run of the 28th, the current period of the calendar is already the next run's.
    const DateTime resultDay{2027, 1, 2, 12, 0, 0, DateTimeKind::Utc};
    const Json served = calendar.At(resultDay).eventConfig;
    // The fixture told the timer a time in December. Both the clock and the timer are moved to the
    // result day before the schedule is read.
    now = resultDay;
    TimerSystem::ParseServerUtc(Format(R"({{"result":"ok","value":"{0}"}})", now.ToUnixTimeMilliseconds()));
    // A player of that run finds it there.
    Live().currentEventNameID = "event_score";
    Live().ParseEventConfig_ScoreEvent(served["scoreevents_v2"].Dump(), "configs");
    // The run found is the one that has just ended, and not the next one, which would start on 4
    // January.
    EXPECT_EQ(Event_Active::CurrentScoreEventOpenDate.startDate, DateTime(2026, 12, 28, 0, 0, 0, DateTimeKind::Utc));
    // A run's key is "point_" and its start date without dashes. The served configuration must
    // still know that key on the result day, so that the ended run can be claimed.
    EXPECT_TRUE(Platform::PointFunctions::ServedRun(served, "point_20261228"));
    EXPECT_TRUE(calendar.Document("configs", "event_score", resultDay));
}

TEST_F(ScoreEvent, TheServersResetReplacesTheStoredRun) {
    ActivitySystem_FindTreasure& event = Live();
    // The two rows are filled with opposite marks, so that a replaced row and an untouched one can
    // be told apart.
    event.FreeCollectedArray.assign(10, false);
    event.GoldPassCollectedArray.assign(10, true);
    // The server sends numbers and flags as strings, and the claims as one character per tier,
    // where 1 means claimed.
    event.ResetFindTreasureBySnapMessage(R"({"eventName":"event_score","points":"37","buy_goldpass":"true",
        "end":"2027-01-02 00:00:00Z","free_collect":"1000000001","goldpass_collect":"000000000"})");
    // Loads the run back from the store, so the checks below see what the reset saved.
    event.LoadData();
    EXPECT_EQ(event.currentEventNameID, "event_score");
    EXPECT_EQ(event.Points(), 37);
    EXPECT_TRUE(event.BuyGoldPass);
    EXPECT_EQ(event.activityEndDateTime, DateTime(2027, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_THAT(event.FreeCollectedArray,
                testing::ElementsAre(true, false, false, false, false, false, false, false, false, true));
    // Nine marks are no claims: the gold row stays as it was.
    EXPECT_EQ(std::count(event.GoldPassCollectedArray.begin(), event.GoldPassCollectedArray.end(), true), 10);
    // A message that cannot be parsed is dropped without an exception, and the run that was there
    // stays.
    event.ResetFindTreasureBySnapMessage("not json");
    EXPECT_EQ(event.Points(), 37);
}

TEST_F(ScoreEvent, ClaimRepliesMarkTheRunAndRankBracketsComeFromTheRemoteTable) {
    std::vector<Activity_Rank_Reward> brackets;
    ActivityRank::ReadBrackets(R"([["gems,100", "broken"], [], ["Coins,x"]])", brackets);
    // The empty second bracket still takes its place. Without it the third bracket's rewards would
    // move up to the second.
    ASSERT_EQ(brackets.size(), 3u);
    EXPECT_EQ(brackets[0].rewardLevel, 1);
    EXPECT_EQ(brackets[0].giftRewardList[0].name, "gems");
    EXPECT_EQ(brackets[0].giftRewardList[0].num, 100);
    // An entry without a comma keeps its slot with no name, so the entries around it do not shift.
    EXPECT_EQ(brackets[0].giftRewardList[1].name, "");
    EXPECT_EQ(brackets[2].giftRewardList[0].num, 0);
    // The list is cleared before reading, so brackets from an earlier table do not stay behind.
    ActivityRank::ReadBrackets("", brackets);
    EXPECT_TRUE(brackets.empty());
    EXPECT_ANY_THROW(ActivityRank::ReadBrackets(R"({"gems": 1})", brackets));

    ActivitySystem_FindTreasure& event = Live();
    struct Case {
        const char* reply;
        bool claimed;
    };
    // The run is marked only when the reply says that the claim was settled. A result other than
    // ok overrides claimed, as in the first reply, while a reply that carries no result at all is
    // accepted, as in the third.
    const Case cases[] = {
        {R"({"result":"fail","claimed":1})", false},
        {R"({"result":"ok","claimed":0,"rank":-1})", false},
        {R"({"claimed":1})", true},
    };
    for (const Case& test : cases) {
        event.isClaimedLeaderBoard = false;
        event.ParsePoint_ClaimRewards(Json::Parse(test.reply));
        EXPECT_EQ(event.isClaimedLeaderBoard, test.claimed) << test.reply;
    }
}

// On the result day the board is claimed every 31 seconds until it is settled. A player who never joined it has
// nothing there: the run is settled at once, or on the server's first refusal, and stays so after a restart.
TEST_F(ScoreEvent, AnEndedRunWhoseBoardWasNeverJoinedIsSettledOnceForGood) {
    // The server's functions have to be registered and the player signed in before the board is
    // asked, because the second case depends on a real refusal from the server.
    CloudFunctionDispatcher::OnRegistCloudFunction();
    ZentaSdk::Instance()->SignIn();
    // A schedule without score events, so that the settled event starts again into nothing.
    sdk->Steer({"document", "configs", "event_config", "{}"});
    Engine::StepFrames(10);
    int refusals = 0;
    std::string walk; // the schedule's lines about the runs that it passes or opens
    // The sink writes to the two locals above by reference, so it is removed before they go out of
    // scope. The comparison adds 1 for each refusal and 0 for other messages.
    const int sink = Log::AddSink([&](Log::Severity, const std::string& message) {
        refusals += message == "[ParsePoint_Init] is not ok!";
        if (message.starts_with("FindTreasure: "))
            walk += message + "\n";
    });
    struct Case {
        const char* what;
        const char* tasks; // of the run's document
        int refusals;
    };
    // Both cases hold 12 points. Without tasks these make no progress points, so the server is not
    // asked at all. With a task at 10 they make 10, the board is asked for after the end, and one
    // refusal settles the run.
    const Case cases[] = {
        {"12 points, no progress points: the board was out of reach", "[]", 0},
        {"10 progress points, but the board was never joined before the end", R"([{"points":10,"progressPoint":10}])",
         1},
    };
    for (const Case& test : cases) {
        refusals = 0;
        // The stored mark of the case before would settle this run as soon as it is loaded.
        CampKeys::DeleteKey("FT_ClaimedBoard");
        ActivitySystem_FindTreasure& event = Live();
        event.FindTreasureActivityData = ActivityData_FindTreasure::Parse(
            Format(R"({{"active":"true","tasks":{0}}})", test.tasks), [] { return "Leo"; });
        // The run of Schedule(5.5): it ended twelve hours ago.
        event.currentEventNameID = "event_score";
        // Five days of play from here ended half a day ago, and the day of results has another
        // half to go.
        event.activityStartDateTime = kScoreTuesday.AddDays(-5.5);
        event.activityWarmUpDateTime = event.activityStartDateTime.AddDays(-1);
        event.activityEndDateTime = event.activityStartDateTime.AddDays(5);
        event.activityShowResultEndDateTime = event.activityEndDateTime.AddDays(1);
        ScoreEventCheats::SetPoints(event, 12);
        // Saved so that the LoadData below finds this run, as a restart would.
        event.SaveAll();
        event.isClaimedLeaderBoard = false;
        event.leaderBoardID.clear();
        // Three rounds show that settling is final: the number of refusals stays at 0 or 1, where
        // a repeated ask would raise it.
        for (int check = 0; check < 3; ++check) {
            event.RefreshActivity_ByDateTime();
            // Checked in the first round only, because settling the run may change the state for
            // the later ones.
            if (check == 0)
                ASSERT_EQ(event.activityState, ActivityState::ShowResult) << test.what;
            event.TryClaimLeaderBoard();
            Engine::StepFrames(10);
        }
        EXPECT_EQ(refusals, test.refusals) << test.what;
        EXPECT_TRUE(event.isClaimedLeaderBoard) << test.what;
        // A restart finds the run settled, and the schedule's walk passes it by.
        event.isClaimedLeaderBoard = false;
        event.LoadData();
        EXPECT_TRUE(event.isClaimedLeaderBoard) << test.what;
        walk.clear();
        event.ParseEventConfig_ScoreEvent(Schedule(5.5), "configs");
        EXPECT_FALSE(event.InOpenData) << test.what;
        // One line and no more: the walk meets the claimed run, says so and opens no other.
        EXPECT_EQ(walk, "FindTreasure: 是当前活动并且领取过奖励 event_score\n") << test.what;
    }
    Log::RemoveSink(sink);
    EXPECT_EQ(errors, "");
}

// A run settled with no place on its board ends as a start finds it: none of its tiers is left to claim, neither in the
// running game nor after a restart, though some were reached and never claimed.
TEST_F(ScoreEvent, ARunSettledWithNoPlaceLeavesNoTierToClaim) {
    CloudFunctionDispatcher::OnRegistCloudFunction();
    ZentaSdk::Instance()->SignIn();
    sdk->Steer({"document", "configs", "event_config", "{}"});
    Engine::StepFrames(10);
    ActivitySystem_FindTreasure& event = Live();
    // Five progress points: a tier reached, the board out of reach.
    event.FindTreasureActivityData = ActivityData_FindTreasure::Parse(
        R"({"active":"true","tasks":[{"points":5,"progressPoint":5}],"rewards":[{"point":5,"free_item":"Coins",
            "free_num":"10","item":"gems","num":"5","free_item_newbie":"Coins","free_num_newbie":"10"}]})",
        [] { return "Leo"; });
    event.currentEventNameID = "event_score";
    event.activityStartDateTime = kScoreTuesday.AddDays(-5.5);
    event.activityWarmUpDateTime = event.activityStartDateTime.AddDays(-1);
    event.activityEndDateTime = event.activityStartDateTime.AddDays(5);
    event.activityShowResultEndDateTime = event.activityEndDateTime.AddDays(1);
    // 12 points complete the task at 5, which gives the 5 progress points that the first tier asks
    // for.
    ScoreEventCheats::SetPoints(event, 12);
    event.FreeCollectedArray.assign(ScoreEventBase::TotalLevel, false);
    event.SaveAll();
    event.RefreshActivity_ByDateTime();
    ASSERT_EQ(event.activityState, ActivityState::ShowResult);
    // The tier must be open to claim before the settlement. Otherwise the checks after it would
    // pass without showing anything.
    ASSERT_TRUE(event.IsFreeCanCollect(0));
    event.TryClaimLeaderBoard();
    Engine::StepFrames(10);
    ASSERT_TRUE(event.isClaimedLeaderBoard);
    EXPECT_FALSE(event.IsFreeCanCollect(0));
    EXPECT_FALSE(event.HasRewardCollected());
    // As a start finds it.
    event.LoadData();
    // A start loads the stored run and then walks the schedule, in this order. The walk must not
    // bring the reached tier back.
    event.ParseEventConfig_ScoreEvent(Schedule(5.5), "configs");
    Engine::StepFrames(10);
    EXPECT_FALSE(event.IsFreeCanCollect(0));
    EXPECT_FALSE(event.HasRewardCollected());
    EXPECT_EQ(errors, "");
}

// The weekly event holds two boards, a daily and a weekly one, each with its own key built from
// the start date of the run. For a run of 21 December these are point_20261221 and
// point_week_20261221. Replies are matched by key, so a late one for another run cannot overwrite
// the board, the rank or the claim.
TEST_F(ScoreEvent, TheWeeklyEventTakesOnlyRepliesOfItsOwnKeys) {
    ActivitySystem_FindTreasureNew& weekly = *ActivitySystem_FindTreasureNew::Instance();
    weekly.activityStartDateTime = DateTime(2026, 12, 21, 0, 0, 0, DateTimeKind::Utc);
    weekly.ParsePoint_Init(Json::Parse(R"({"result":"ok","key":"point_20261228","leaderboard":"live","rank":4})"));
    // The reply for the 28th was ignored although its result was ok: the board is still unset and
    // the rank still -1.
    EXPECT_EQ(weekly.leaderBoardID, "");
    EXPECT_EQ(weekly.CurrentLeaderBoardRank, -1);
    weekly.ParsePoint_ClaimRewards(Json::Parse(R"({"key":"point_20261228","claimed":1})"));
    EXPECT_FALSE(weekly.isClaimedLeaderBoard);

    weekly.ParsePoint_Init(Json::Parse(R"({"key":"point_20261221","leaderboard":"daily","rank":2})"));
    // The second reply fills the weekly fields and leaves the daily ones as the first reply set
    // them.
    weekly.ParsePoint_Init(Json::Parse(R"({"key":"point_week_20261221","leaderboard":"weekly","rank":7})"));
    EXPECT_EQ(weekly.leaderBoardID, "daily");
    EXPECT_EQ(weekly.CurrentLeaderBoardRank, 2);
    EXPECT_EQ(weekly.weekLeaderBoardID, "weekly");
    EXPECT_EQ(weekly.CurrentWeekLeaderBoardRank, 7);
    // A claim settles the board that its key names, so the daily one stays open.
    weekly.ParsePoint_ClaimRewards(Json::Parse(R"({"key":"point_week_20261221","claimed":1})"));
    EXPECT_TRUE(weekly.isClaimedWeekLeaderBoard);
    EXPECT_FALSE(weekly.isClaimedLeaderBoard);
}

TEST(ScoreTrack, EachTierIsATenthAndATierIsClaimedOnceReached) {
    std::vector<FindTreasureReward> rows;
    for (int need = 10; need <= 100; need += 10)
        rows.push_back({.needCount = need});
    // Two tiers reached make 0.2, and 25 is halfway from 20 to 30, which adds half a tenth: 0.25.
    // Points past the last row stop at 1.
    EXPECT_FLOAT_EQ(FindTreasureProgress::SliderProgress(rows, 25), 0.25f);
    EXPECT_FLOAT_EQ(FindTreasureProgress::SliderProgress(rows, 500), 1);
    // The bar is divided for ten rows. With nine it stays at 0 instead of showing a wrong share.
    EXPECT_FLOAT_EQ(FindTreasureProgress::SliderProgress({rows.begin(), rows.end() - 1}, 25), 0);
    std::vector<bool> claims(10);
    claims[0] = true;
    // Tier 0 is reached but already claimed. Tier 1 needs 20 of the 25 points and can be claimed;
    // tier 2 needs 30 and cannot.
    EXPECT_FALSE(FindTreasureProgress::CanClaim(&rows, claims, 0, 25));
    EXPECT_TRUE(FindTreasureProgress::CanClaim(&rows, claims, 1, 25));
    EXPECT_FALSE(FindTreasureProgress::CanClaim(&rows, claims, 2, 25));
    // Index 10 lies past the ten rows and is refused before anything is read there; missing rows
    // are refused in the same way.
    EXPECT_FALSE(FindTreasureProgress::CanClaim(&rows, claims, 10, 500));
    EXPECT_FALSE(FindTreasureProgress::CanClaim(nullptr, claims, 1, 25));
}

TEST(ScoreTask, AnActionCountsOnlyOnATargetOfTheTasksCategoryAndChain) {
    DrawnObject egg;
    egg.Definition = MakeShared<MatchObjectDefinition>();
    egg.Definition->Categories = {CategoryID::Eggs};
    egg.Definition->m_locKey_Chain = "Chain_Egg";
    // An object without a definition has neither category nor chain, so it counts only for a task
    // that takes any category and names no chain.
    DrawnObject bare;
    using Task = ActivityData_FindTreasureNew::Task;
    const auto task = [](GameActionTypeID mission, CategoryID category, std::string chain) {
        return Task{.mission = mission, .category = category, .chain = std::move(chain)};
    };
    // A task counts when the mission, the category and, if one is named, the chain all match.
    // Match5Plus does not count as Match, NONE matches nothing here, and EggsandDragons covers an
    // object in Eggs.
    const struct {
        Task task;
        GameActionTypeID action;
        // A reference, so the two objects above have to outlive the table.
        const DrawnObject& target;
        bool counts;
    } cases[] = {
        {task(GameActionTypeID::Match, CategoryID::ANY, ""), GameActionTypeID::Match, egg, true},
        {task(GameActionTypeID::Match, CategoryID::ANY, ""), GameActionTypeID::Match5Plus, egg, false},
        {task(GameActionTypeID::Match, CategoryID::NONE, ""), GameActionTypeID::Match, egg, false},
        {task(GameActionTypeID::Match, CategoryID::Eggs, ""), GameActionTypeID::Match, egg, true},
        {task(GameActionTypeID::Match, CategoryID::EggsandDragons, ""), GameActionTypeID::Match, egg, true},
        {task(GameActionTypeID::Match, CategoryID::Dragons, ""), GameActionTypeID::Match, egg, false},
        {task(GameActionTypeID::Match, CategoryID::Eggs, "Chain_Egg"), GameActionTypeID::Match, egg, true},
        {task(GameActionTypeID::Match, CategoryID::Eggs, "Chain_Dragon"), GameActionTypeID::Match, egg, false},
        {task(GameActionTypeID::Match, CategoryID::ANY, ""), GameActionTypeID::Match, bare, true},
        {task(GameActionTypeID::Match, CategoryID::ANY, "Chain_Egg"), GameActionTypeID::Match, bare, false},
        {task(GameActionTypeID::Match, CategoryID::Eggs, ""), GameActionTypeID::Match, bare, false},
    };
    // The rows carry no names, so the index is printed to tell which one failed.
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(cases[row].task.Counts(cases[row].action, cases[row].target), cases[row].counts) << "case " << row;
}

} // namespace
