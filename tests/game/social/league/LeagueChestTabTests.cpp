/*
 * Checks what the club's chest tab shows, along with the member ranking, chat lines and list rows
 * of the same panels, without building any panel. LeagueChestTabView::Of turns a week's state, its
 * data and a flag for a chest still to be taken into plain values, which the tests compare one by
 * one. The other tests call the panel helpers directly with small hand-made data. Thresholds are
 * steps here as in the level walk: the points left after the reached ones fill the slider.
 */
#include "game/social/league/panels/LeagueChestTabView.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/social/league/panels/UIPanel_League.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using State = LeagueWeeklyChestState;

namespace {

// Builds a week that counts as loaded. It has five chest rewards however many thresholds are
// given, so a test can shorten the thresholds and still find an icon for the next level.
LeagueWeeklyChestData Week(std::vector<int> thresholds, int own, int total) {
    LeagueWeeklyChestData week;
    week.IsInitSuccess = true;
    week.ChestLevelPointsConfig = std::move(thresholds);
    for (size_t level = 1; level <= 5; ++level)
        week.ChestLevelsRewardConfig.emplace_back(Concat("Salon_Box_", level), 1);
    week.WeeklyChestPoints_Myself = own;
    week.WeeklyChestPoints_LeagueTotal = total;
    return week;
}

} // namespace

// While the player's own points are under 50, the bar follows those and not the club's 60: 30 of
// the first threshold's 100 gives 0.3.
TEST(LeagueChestTab, BelowTheOwnFiftyTheFirstChestStandsLockedAndFaded) {
    const LeagueWeeklyChestData week = Week({100, 300, 500, 800, 1200}, 30, 60);
    const auto view = LeagueChestTabView::Of(State::InProgress, &week, false);
    EXPECT_TRUE(view.open);
    EXPECT_TRUE(view.showAvatar);
    EXPECT_TRUE(view.showRightLock);
    EXPECT_FALSE(view.showLeftIcon);
    EXPECT_EQ(view.rightIcon, "Salon_Box_1");
    EXPECT_EQ(view.rightLevel, 1);
    EXPECT_FLOAT_EQ(view.rightIconAlpha, 0.7f);
    EXPECT_EQ(view.unlockThreshold, 100);
    EXPECT_FLOAT_EQ(view.slider, 0.3f);
    EXPECT_EQ(view.progress, 30);
    EXPECT_EQ(view.progressTarget, 100);
    EXPECT_TRUE(view.showSlider);
    EXPECT_FALSE(view.showMax);
}

TEST(LeagueChestTab, AReachedLevelShowsItsChestOnTheLeftAndTheNextOnTheRight) {
    const LeagueWeeklyChestData week = Week({100, 300}, 80, 250);
    const auto view = LeagueChestTabView::Of(State::InProgress, &week, false);
    // The index counts from zero and names the next chest, while the shown levels count from one:
    // index 1 goes with level 2 on the right.
    EXPECT_EQ(view.nowIndex, 1);
    EXPECT_TRUE(view.showLeftIcon);
    EXPECT_TRUE(view.showLeftCom);
    EXPECT_FALSE(view.showAvatar);
    EXPECT_EQ(view.leftIcon, "Salon_Box_1");
    EXPECT_EQ(view.rightIcon, "Salon_Box_2");
    EXPECT_EQ(view.rightLevel, 2);
    EXPECT_EQ(view.unlockThreshold, 0);
    // The club's 250 points pay the first step of 100, and the 150 left stand against the second
    // step of 300, which fills half the bar.
    EXPECT_FLOAT_EQ(view.slider, 0.5f);
    EXPECT_EQ(view.progress, 150);
    EXPECT_EQ(view.progressTarget, 300);
    EXPECT_FLOAT_EQ(view.rightIconAlpha, 1);
}

TEST(LeagueChestTab, EveryLevelReachedShowsTheFullChestWhileTheClockRuns) {
    // The five steps add up to 1500, so 2000 points reach them all with 500 to spare.
    const LeagueWeeklyChestData week = Week({100, 200, 300, 400, 500}, 400, 2000);
    const auto view = LeagueChestTabView::Of(State::InProgress, &week, false);
    EXPECT_TRUE(view.maxed);
    // With no next chest to point at, the index stays on the last entry, 4, instead of going on to
    // 5, which would be past the five rewards.
    EXPECT_EQ(view.nowIndex, 4);
    EXPECT_EQ(view.leftLevel, 5);
    EXPECT_EQ(view.leftIcon, "Salon_Box_5");
    EXPECT_TRUE(view.showMax);
    EXPECT_FALSE(view.showSlider);
    EXPECT_TRUE(view.showClock);
    EXPECT_TRUE(view.showCountdown);
    EXPECT_EQ(view.buttonTerm, "Dialogs/Chest_Room_Locked");
    EXPECT_EQ(view.tipTerm, "Salon/Cheat/Tips1");
    EXPECT_FALSE(view.buttonGreen);
}

TEST(LeagueChestTab, AnEndedWeekOffersItsChestOnceAndThenSaysItWasTaken) {
    const LeagueWeeklyChestData week = Week({100, 300, 500, 800, 1200}, 120, 450);
    // 450 pays 100 and 300 and leaves 50, short of 500, so the chest on offer is that of level 2.
    const auto waiting = LeagueChestTabView::Of(State::WaitForCollect, &week, true);
    EXPECT_FALSE(waiting.maxed);
    EXPECT_EQ(waiting.nowIndex, 2);
    EXPECT_EQ(waiting.leftIcon, "Salon_Box_2");
    EXPECT_EQ(waiting.leftLevel, 2);
    EXPECT_TRUE(waiting.buttonGreen);
    EXPECT_EQ(waiting.buttonTerm, "Dialogs/Messaging_Claim");
    EXPECT_EQ(waiting.tipTerm, "Salon/Cheat/GetChest");
    EXPECT_FALSE(waiting.showClock);
    EXPECT_FALSE(waiting.showCountdown);

    // Only the flag differs from the call above: the state is still WaitForCollect, so it is the
    // flag that tells a waiting chest from a taken one.
    const auto taken = LeagueChestTabView::Of(State::WaitForCollect, &week, false);
    EXPECT_FALSE(taken.buttonGreen);
    EXPECT_EQ(taken.buttonTerm, "TaskResult/Received");
    EXPECT_EQ(taken.tipTerm, "Dialogs/Friend_Gift_Collected");
}

TEST(LeagueChestTab, OnlyTheThreeShownStatesWithAWeekOpenTheTab) {
    const LeagueWeeklyChestData week = Week({100}, 60, 60);
    LeagueWeeklyChestData empty = Week({}, 60, 60);
    EXPECT_TRUE(LeagueChestTabView::Of(State::NotOpen_ChangeLeague, &week, false).open);
    EXPECT_FALSE(LeagueChestTabView::Of(State::NotOpen_Closed, &week, false).open);
    EXPECT_FALSE(LeagueChestTabView::Of(State::NoLeague, &week, false).open);
    // Even a running week stays closed when its data is null or has no thresholds, so callers may
    // pass a null week.
    EXPECT_FALSE(LeagueChestTabView::Of(State::InProgress, nullptr, false).open);
    EXPECT_FALSE(LeagueChestTabView::Of(State::InProgress, &empty, false).open);
}

TEST(LeagueChestTab, TheRankingListsMembersWithPointsByPointsPowerStarsAndId) {
    const auto member = [](const char* uid, int power, int star) {
        auto data = MakeShared<LeagueMemberData>();
        data->uid = uid;
        data->power = power;
        data->star = star;
        return data;
    };
    // Points come before power: "a" leads with 40 although its power is the lowest. The three with
    // 12 points share the same power, so stars put "b" last, and the higher id puts "d" before
    // "c".
    const std::vector<Shared<LeagueMemberData>> members = {member("a", 10, 1), member("b", 20, 1), member("c", 20, 5),
                                                           member("d", 20, 5), member("e", 99, 9)};
    LeagueWeeklyChestData week;
    // "e" has no entry this week, "gone" left the club.
    for (const auto& [uid, points] :
         std::vector<std::pair<std::string, int>>{{"a", 40}, {"b", 12}, {"c", 12}, {"d", 12}, {"gone", 90}})
        week.WeeklyChestPointsDataDict[uid] = points;
    std::vector<std::string> order;
    for (const auto& row : UIPanel_League::ChestRanking(week, members))
        order.push_back(Concat(row.leagueMemberData->uid, row.chestPoint));
    EXPECT_THAT(order, ElementsAre("a40", "d12", "c12", "b12"));
}

TEST(LeagueChestTab, JoinAndExitLinesNameTheMemberFirst) {
    LeagueChatMessageBase message;
    message.speaker = MakeShared<LeagueMemberData>();
    message.speaker->name = "Mira";
    message.chatType = LeagueChatMessageType::Join;
    EXPECT_EQ(LeagueChatRow::JoinAndExitText(message), "Mira joined the club");
    message.chatType = LeagueChatMessageType::Exit;
    // The name is set in front of a fixed phrase that keeps its own capital, hence "Leave" in the
    // middle of the line.
    EXPECT_EQ(LeagueChatRow::JoinAndExitText(message), "Mira Leave club");
}

TEST(LeagueChestTab, ListRowsAreFilledAgainAndOnlyTheMissingOnesAreMade) {
    std::vector<Shared<std::string>> rows;
    int made = 0;
    std::vector<std::string> dropped;
    const auto draw = [&](const std::vector<std::string>& entries) {
        // The maker returns null on its fourth call, which stands for a row that could not be
        // made. Rows are written as index and entry, so the text shows which position a row was
        // filled for.
        ReuseRows(
            rows, entries, [&] { return ++made == 4 ? Shared<std::string>() : MakeShared<std::string>(); },
            [](const Shared<std::string>& row, const std::string& entry, int index) { *row = Concat(index, entry); },
            [&](const Shared<std::string>& row) { dropped.push_back(*row); });
    };
    draw({"a", "b", "c"});
    const Shared<std::string> first = rows[0];
    draw({"x", "y"});
    // Two entries fit in the three rows at hand, so nothing new is made, and the first row is the
    // same object with new text. The spare row is handed to the drop callback still holding "2c".
    EXPECT_EQ(made, 3);
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(*rows[0], "0x");
    EXPECT_THAT(dropped, ElementsAre("2c"));
    // A row that cannot be made is skipped.
    draw({"p", "q", "r", "s"});
    // The dropped row left the list, so four entries need two new rows: the fourth make fails for
    // "r" and the fifth serves "s".
    EXPECT_EQ(made, 5);
    std::vector<std::string> shown;
    for (const auto& row : rows)
        shown.push_back(*row);
    // The skipped entry leaves no null in the list, and "s" keeps its entry index 3 although it is
    // the third row.
    EXPECT_THAT(shown, ElementsAre("0p", "1q", "3s"));
}
