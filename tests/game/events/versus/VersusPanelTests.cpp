/*
 * Checks the versus panels at two levels. The plain tests call static functions that turn tiers,
 * streaks, ranks and times into positions, texts and numbers, and need no running game. The
 * GameTest cases set an event's dates and state by hand, show the real panel through UIManager,
 * let play run so that it fills in, and read its labels. The events outlive a panel, so the cases
 * that open one hide it and set the events back to NoOpen before they end. The last test opens no
 * panel and follows a task's count from play to disk to server.
 */
#include "game/core/time/TimerSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/events/versus/panels/UIPanel_CompetitionPanel.h"
#include "game/events/versus/panels/UIPanel_CompetitionVictory.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using Rewards = std::vector<std::pair<int, GiftReward>>;

// Makes one card per number of wins. The gift is the same throughout, as the bar and the number
// depend on the points alone.
Rewards AtPoints(std::initializer_list<int> points) {
    Rewards rewards;
    for (const int point : points)
        rewards.push_back({point, {"Coins", 10}});
    return rewards;
}

TEST(VersusTierPage, TheStreakBarStandsOnTheCardsAndBetweenThemInProportion) {
    struct Case {
        Rewards rewards;
        int streak;
        float bar;
        bool numberShown;
    };
    // With four cards the second stands at 0.397, and a streak of 5, halfway from 4 to 6, gives
    // 0.547, which puts the third at 0.697. With three cards, 8 is two of the four wins between 6
    // and 10, so the bar covers half of what is left after 0.549. Past the last card it falls to
    // 0, and with two cards both streaks tried give 0.5. The number is hidden when the streak is 0
    // or stands exactly on a card.
    const Case cases[] = {
        {AtPoints({2, 4, 6, 8}), 4, 0.397f, false},
        {AtPoints({2, 4, 6, 8}), 5, 0.547f, true},
        {AtPoints({2, 4, 6, 8}), 1, 0.049f, true},
        {AtPoints({2, 4, 6, 8}), 0, 0.f, false},
        {AtPoints({2, 4, 6, 8}), 9, 0.f, true},
        {AtPoints({3, 6, 10}), 6, 0.549f, false},
        {AtPoints({3, 6, 10}), 8, 0.549f + (1 - 0.549f) / 4 * 2, true},
        {AtPoints({2, 6}), 4, 0.5f, true},
        {AtPoints({2, 6}), 1, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        EXPECT_NEAR(UI_Competition_RankItem::BarValue(c.rewards, c.streak), c.bar, 1e-4);
        EXPECT_EQ(UI_Competition_RankItem::ShowsExactPoint(c.rewards, c.streak), c.numberShown);
    }
    // Without rewards there is no card to stand on, so the number shows even at a streak of 0,
    // which hides it when there are cards.
    EXPECT_TRUE(UI_Competition_RankItem::ShowsExactPoint(std::nullopt, 0));
}

// Cards spread evenly from -409.35 to 409.35. Four cards lie 272.9 apart, so index 2 stands at
// -409.35 + 2 * 272.9 = 136.45. A single card has no spread to divide and stands at the right end.
TEST(VersusTierPage, CardsStandByTheirCount) {
    EXPECT_FLOAT_EQ(UI_Competition_RankItem::CardX(0, 2), -409.35f);
    EXPECT_FLOAT_EQ(UI_Competition_RankItem::CardX(1, 2), 409.35f);
    EXPECT_FLOAT_EQ(UI_Competition_RankItem::CardX(1, 3), 0.f);
    EXPECT_FLOAT_EQ(UI_Competition_RankItem::CardX(2, 4), 136.45f);
    EXPECT_FLOAT_EQ(UI_Competition_RankItem::CardX(0, 1), 409.35f);
}

TEST(VersusTierPage, ALowerTierShowsFullTheCurrentOneItsStreakAHigherOneNothing) {
    using enum Competition_MatchRankType;
    // The arguments are the page's tier, the player's tier, the page's rewards and the streak. A
    // lower tier shows its full 4 wins whatever the streak, but only if it has rewards: the last
    // check uses the same tiers as the first and gets 0.
    const Competition_MatchRankReward silver{Silver, 4, AtPoints({1, 2, 3, 4})};
    EXPECT_EQ(UI_CompetitionPanel_Rank::StreakShown(Silver, Gold, silver, 2), 4);
    EXPECT_EQ(UI_CompetitionPanel_Rank::StreakShown(Gold, Gold, silver, 2), 2);
    EXPECT_EQ(UI_CompetitionPanel_Rank::StreakShown(Platinum, Gold, silver, 2), 0);
    EXPECT_EQ(UI_CompetitionPanel_Rank::StreakShown(Silver, Gold, {Silver, 4, std::nullopt}, 2), 0);
}

// The cap is 60 for each day begun, rounded up: 23 hours and exactly 24 hours both count as one
// day, and one second more makes two, so 120. At the very start no day has begun and the cap is 0.
TEST(VersusMatchmaking, TheDailyCapCountsEveryStartedDay) {
    const DateTime start{2026, 12, 28, 0, 0, 0, DateTimeKind::Utc};
    EXPECT_EQ(UI_CompetitionPanel_Match::DailyMatchCap(start, start), 0);
    EXPECT_EQ(UI_CompetitionPanel_Match::DailyMatchCap(start, start + TimeSpan::FromHours(23)), 60);
    EXPECT_EQ(UI_CompetitionPanel_Match::DailyMatchCap(start, start + TimeSpan::FromHours(24)), 60);
    EXPECT_EQ(UI_CompetitionPanel_Match::DailyMatchCap(start, start + TimeSpan::FromSeconds(24 * 3600 + 1)), 120);
}

TEST(VersusLeaderboard, BracketsHaveTitlesAndTheirFirstRowTheFirstFloor) {
    std::vector<int> titled;
    for (int rank = 1; rank <= 30; ++rank)
        if (UI_CompetitionPanel_RankingList::TitleBefore(rank))
            titled.push_back(rank);
    // Ranks 1 to 3 have a title each, and then a title opens each of the groups that start at 4,
    // 11 and 21. The title before 11 is the fifth and its number is 4, in line with a count from
    // zero.
    EXPECT_THAT(titled, testing::ElementsAre(1, 2, 3, 4, 11, 21));
    EXPECT_EQ(UI_CompetitionPanel_RankingList::TitleBefore(11)->second, 4);
    std::string floors;
    for (int i = 0; i < 14; ++i)
        floors += UI_CompetitionPanel_RankingList::NormalBackground(i) ? 'a' : 'b';
    // The index counts from 0, so rank 4 is index 3 and rank 11 is index 10. The two floors
    // alternate within a group and start again at its first row, which is why ranks 10 and 11 both
    // have the first floor.
    EXPECT_EQ(floors, "aaaabababaabab");
}

// The opponent's counts are held against the tasks: 1 of 2 rocks falls short, so both lost, and 2
// of 2 does not. A progress list shorter than the task list is not taken as falling short.
TEST(VersusResult, BothLoseOnlyWhenTheOpponentAlsoFellShort) {
    Competition_MatchTask match;
    match.taskList = std::vector<std::pair<std::string, int>>{{"Bush_2", 3}, {"Rock_1", 2}};
    match.opponentProgress = std::vector<int>{3, 1};
    EXPECT_TRUE(UIPanel_CompetitionVictory::BothLost(match));
    match.opponentProgress = std::vector<int>{3, 2};
    EXPECT_FALSE(UIPanel_CompetitionVictory::BothLost(match));
    match.opponentProgress = std::vector<int>{3};
    EXPECT_FALSE(UIPanel_CompetitionVictory::BothLost(match));
}

TEST(VersusPanel, OddTabIndexesOpenTheMatchAndTheGateShowsRedBelowIt) {
    // Tabs run from 0 to 2, and an index on either side of that range opens tab 0. The gate's text
    // changes colour at the limit itself: 25 of 25 counts as reached.
    for (const int index : {-1, 3, 7})
        EXPECT_EQ(UIPanel_CompetitionPanel::TabToOpen(index), 0);
    EXPECT_EQ(UIPanel_CompetitionPanel::TabToOpen(2), 2);
    EXPECT_EQ(UI_CompetitionPanel_WarmUp::GateText(18, 25), "[FF172E]18[-]/25");
    EXPECT_EQ(UI_CompetitionPanel_WarmUp::GateText(25, 25), "[6DFE39]25[-]/25");
}

// Each race, before its start and while it runs for a camp below its gate: the view of the gate counts down to the
// start and says so, or to the end and says that; the panel's title is hidden with its ribbon.
TEST_F(GameTest, TheViewOfARacesGateSaysWhetherItCountsDownToTheStartOrToTheEnd) {
    Play("skip-tutorial");
    for (const bool competition : {true, false}) {
        SCOPED_TRACE(competition ? "camp race" : "level race");
        // Read once, so that the dates set from it, before and after the start is moved, share one
        // origin.
        const DateTime now = TimeSystem::ServerUtcNow();
        MatchedEventSystem& event = CompetitionUi::EventOf(competition);
        event.activityDateTime.warmUpDateTime = now - TimeSpan::FromDays(2);
        event.activityDateTime.startDateTime = now + TimeSpan::FromDays(1);
        event.activityDateTime.endDateTime = now + TimeSpan::FromDays(6);
        event.activityState = ActivityState::WarmUp;
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_CompetitionPanel>(competition, UIShowLayer::Popup, 0, false));
        Play("wait 1.5");
        Ref<UIPanel_CompetitionPanel> panel;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI("Kivo/Competition/UIPanel_CompetitionPanel", panel));
        const Ref<UI_CompetitionPanel_WarmUp> gate = panel->warmupContainer;
        EXPECT_EQ(gate->lbl_Tip->GetText(),
                  ScriptLocalization::Get(competition ? "Script/Event_Scavenge_Start" : "Script/Event_LevelPK_Start"));
        // A day less the wait just played leaves 23h 59m and some seconds. Only the beginning is
        // compared, since the seconds depend on how long the panel took to open.
        EXPECT_THAT(gate->lbl_TimerCountDown->GetText(), testing::StartsWith("23h 59m "));
        EXPECT_FALSE(panel->lbl_Title->Object()->Parent()->IsActiveInHierarchy());

        // Only the start moves. The end is still 6 days from now, so the countdown has to change
        // its target, and the gate must stay although the race now runs.
        event.activityDateTime.startDateTime = now - TimeSpan::FromDays(1);
        event.activityState = ActivityState::InProgress;
        competition ? panel->Refresh_Competition() : panel->Refresh_PKLevel();
        Play("wait 1.5");
        EXPECT_TRUE(gate->Object()->IsActiveInHierarchy());
        EXPECT_EQ(gate->lbl_Tip->GetText(), ScriptLocalization::Get("Script/Event_Countdown_EndsIn"));
        // With days left the text has no seconds, so it can be compared whole.
        EXPECT_EQ(gate->lbl_TimerCountDown->GetText(), "5d 23h 59m");
        EXPECT_FALSE(panel->lbl_Title->Object()->Parent()->IsActiveInHierarchy());
        UIManager::Instance()->HideUI(panel);
        Play("wait 1");
        // The event outlives the panel, so it is closed here before the next race is set up.
        event.activityState = ActivityState::NoOpen;
    }
}

// On the level race's result day the camp race warms up, so both are open. The help of each race's panel explains that
// race: its match tab's first page, and on its leaderboard tab, "Win one match to enter the leaderboard" only to a camp
// without a win in that race, whatever the other race's score.
TEST_F(GameTest, EachRacesHelpSpeaksOfItsOwnRaceWhileTheOtherOneIsOpenToo) {
    Play("skip-tutorial");
    // Raises the flags that count a race as open, besides giving it a score. Both races go through
    // it in each case, so that the help cannot pick its race by which one is open.
    const auto open = [](MatchedEventSystem& event, int score) {
        event.isInitSystem = event.InitOpenDateSuccess = event.InOpenDate = true;
        event.InitRemoteConfigSuccess = event.InitFirstoreSuccess = true;
        event.activityState = ActivityState::InProgress;
        event.CurrentScore = score;
    };
    struct Case {
        bool campRace;
        int tab;
        int score;
        int otherScore;
        const char* body;
    };
    // On the leaderboard tab the two scores are always opposite, 1 against 0, so reading the other
    // race's score would give the other text. On tab 0 the score plays no part, and the two races
    // are told apart by their own first pages.
    const Case cases[] = {
        {false, 2, 1, 0, "Script/Event_Scavenge_Content4"}, {false, 2, 0, 1, "Script/Event_Scavenge_Tip"},
        {true, 2, 1, 0, "Script/Event_Scavenge_Content4"},  {true, 2, 0, 1, "Script/Event_Scavenge_Tip"},
        {false, 0, 1, 0, "Script/Event_LevelPK_Content1"},  {true, 0, 1, 0, "Script/Event_Scavenge_Content1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0}, tab {1}, score {2}, the other's {3}", c.campRace ? "camp race" : "level race", c.tab,
                            c.score, c.otherScore));
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_CompetitionPanel>(c.campRace, UIShowLayer::Popup, c.tab, false));
        Play("wait 1.5");
        Ref<UIPanel_CompetitionPanel> panel;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI("Kivo/Competition/UIPanel_CompetitionPanel", panel));
        // After the panel's start, which reads the races' dates.
        open(CompetitionUi::EventOf(c.campRace), c.score);
        open(CompetitionUi::EventOf(!c.campRace), c.otherScore);
        // Set directly, so that the help is asked for the case's tab whatever the panel's start,
        // which ran before the races were opened, has made of it.
        panel->currentTabIndex = c.tab;
        c.campRace ? panel->OnBtnQuestionClicked_Competition(true) : panel->OnBtnQuestionClicked_PKLevel(true);
        EXPECT_TRUE(panel->tipContainer->Object()->IsActiveInHierarchy());
        EXPECT_EQ(panel->tipContainer->lbl_Body->GetText(), ScriptLocalization::Get(c.body));
        UIManager::Instance()->HideUI(panel);
        Play("wait 1");
    }
    // Both races were opened in each case, so both are closed, not only the one whose panel was
    // shown.
    for (const bool campRace : {true, false})
        CompetitionUi::EventOf(campRace).activityState = ActivityState::NoOpen;
}

// A task's count in a match that play makes is told to the server only once the save that holds it is on disk: a kill
// before that save takes the count back from the camp, and the server must not keep it.
TEST_F(GameTest, AMatchsCountIsToldToTheServerOnceTheSaveThatHoldsItIsOnDisk) {
    Play("skip-tutorial\n wait 1");
    ActivitySystem_Competition& event = *ActivitySystem_Competition::Instance();
    event.activityState = ActivityState::InProgress;
    event.matchState = ActivityMatchState::InProgress;
    event.currentMatchID = "m";
    event.currentMatchTask.taskList = {{{"Dreamflower_2", 3}}};
    event.currentMatchTask.myselfProgress = {{0}};
    event.currentMatchTask.opponentProgress = {{0}};
    // Serves as the mark of telling: it stays at -1 while the count is only kept, and becomes 0,
    // the index of the match's one task, once the count is told.
    event.lastTaskIndex = -1;
    event.ActivityCompetition_GameAction("Dreamflower_2");
    std::array<int, 3> counts{};
    // The count is kept in the camp's own values at once, before any save, while the server has
    // heard nothing yet.
    ASSERT_TRUE(event.IsHasCurrentTaskMyProgress("m", counts[0], counts[1], counts[2]));
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(event.lastTaskIndex, -1);
    ASSERT_TRUE(SaveSet::SaveNow());
    // SaveNow() alone is not enough, since the telling hangs on the save having reached the disk.
    // The short wait after it gives play the frames in which that work runs.
    ASSERT_TRUE(ZoSaveLoad::WaitForDisk());
    Play("wait 0.5");
    EXPECT_EQ(event.lastTaskIndex, 0);
}

} // namespace
