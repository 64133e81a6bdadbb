#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/theme/PriceButton.h"
#include "engine/theme/TabBar.h"
#include "engine/widgets/Label.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/events/maps/LeagueEventConfig.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/LeagueWeeklyChestData.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "support/LeagueFixture.h"

namespace {

using Tab = UIPanel_League::TabType;

// The league window over the camp, for a player in a club of `size` members or in none.
class LeagueTabs : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        savedChest = league->leagueWeeklyChestActivityState;
    }

    void TearDown() override {
        LeagueTest::TearDown();
        league->isFroceOpenChest = false;
        league->leagueWeeklyChestActivityState = savedChest;
    }

    void JoinClub(int size, bool leading) {
        const std::string me = league->UID_Myself();
        Json members = Json::Object({{me, Json::Object({{"uid", me}, {"name", "Kit"}, {"power", 100}})}});
        for (int index = 1; index < size; ++index) {
            const std::string uid = Concat("npc_", index);
            members.Set(uid, Json::Object({{"uid", uid}, {"name", Concat("Member ", index)}, {"power", 50 + index}}));
        }
        const std::string leader = leading ? me : "npc_1";
        const Json club = Json::Object({{"league_id", "club_7"},
                                        {"league_name", "Mossy Lanterns"},
                                        {"flag", "7"},
                                        {"type", "easy"},
                                        {"language", "en"},
                                        {"members_count", size},
                                        {"leader", Json::Object({{"leader_uid", leader}, {"leader_name", "Lead"}})},
                                        {"members", members}});
        Shared<LeagueData> data;
        ASSERT_TRUE(LeagueSystem::ParseOneLeagueData(club, data));
        league->LeagueID = "club_7";
        league->leagueData_Myself = data;
    }

    Ref<UIPanel_League> Open() {
        UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Popup);
        Play("settle");
        const Ref<UIPanel_League> panel = Scenes::FindComponent<UIPanel_League>();
        EXPECT_TRUE(panel);
        return panel;
    }

    // The names of the tab bars shown.
    static std::vector<std::string> ShownBars() {
        std::vector<std::string> names;
        for (const Ref<TabBar>& bar : Scenes::FindComponents<TabBar>())
            if (bar->Object()->IsActiveInHierarchy() && bar->Object()->Parent()->Name() == "Head")
                names.push_back(bar->Object()->Name());
        return names;
    }

    static Ref<TabBar> Bar(const Ref<UIPanel_League>& panel, const std::string& name) {
        return panel->Object()->Find(Concat("Head/", name))->GetComponent<TabBar>();
    }

    LeagueWeeklyChestState savedChest{};
};

// What a showing, or a change of club underneath, makes of each tab: a member keeps the tabs of the club and its
// search, the emblem choice goes back to its form, and the tabs of a player without a club give way to the chat.
// Without a club, the form is kept and everything else shows the list of clubs.
// The club's card, opened over the clubs window with the longest description a club may have, stands with its ribbon
// under the window's own, not over its title, and wholly on the screen.
TEST_F(LeagueTabs, TheClubsCardKeepsItsRibbonClearOfTheWindowsRibbon) {
    ASSERT_NO_FATAL_FAILURE(JoinClub(3, true));
    std::string description;
    while (description.size() < 140)
        description += "owls ";
    league->leagueData_Myself->leagueDescription = description.substr(0, 140);
    const Ref<UIPanel_League> window = Open();
    ASSERT_TRUE(window);
    UIPanelData_LeagueInfo{league->leagueData_Myself}.Open(UIShowLayer::Popup);
    Play("settle\n wait 1");
    const Ref<UIPanel_LeagueInfo> card = Scenes::FindComponent<UIPanel_LeagueInfo>();
    ASSERT_TRUE(card);
    const auto ribbonOf = [](const Ref<SceneObject>& panel) {
        for (const Ref<Widget>& widget : panel->GetComponentsInChildren<Widget>())
            if (widget->Object()->Name() == "Ribbon")
                return widget->ScreenRect();
        return Rect();
    };
    const Rect under = ribbonOf(window->Object()), over = ribbonOf(card->Object());
    ASSERT_GT(under.Height(), 0);
    ASSERT_GT(over.Height(), 0);
    EXPECT_FALSE(over.Overlaps(under)) << "the card's ribbon from " << over.min.y << " to " << over.max.y
                                       << ", the window's from " << under.min.y << " to " << under.max.y;
    const Rect screen{{}, Vec2(Screen::Width(), Screen::Height())};
    for (const Ref<Widget>& widget : card->GetComponentsInChildren<Widget>())
        if (widget->Object()->Name() == "Sheet")
            EXPECT_EQ(widget->ScreenRect().Intersection(screen), widget->ScreenRect());
}

TEST_F(LeagueTabs, EachShowingKeepsTheTabThatStillFitsAndMovesTheOthers) {
    struct Case {
        Tab from;
        Tab member;
        Tab alone;
    };
    const Case cases[] = {
        {Tab::Search, Tab::InLeague_Chat, Tab::Search},
        {Tab::EditInfo, Tab::InLeague_Chat, Tab::EditInfo},
        {Tab::EditFlag, Tab::InLeague_Chat, Tab::EditInfo},
        {Tab::InLeague_Search, Tab::InLeague_Search, Tab::Search},
        {Tab::InLeague_EditInfo, Tab::InLeague_EditInfo, Tab::Search},
        {Tab::InLeague_EditFlag, Tab::InLeague_EditInfo, Tab::Search},
        {Tab::InLeague_Members, Tab::InLeague_Members, Tab::Search},
        {Tab::InLeague_Chat, Tab::InLeague_Chat, Tab::Search},
        {Tab::InLeague_Event, Tab::InLeague_Event, Tab::Search},
        {Tab::InLeague_Chest, Tab::InLeague_Chest, Tab::Search},
    };
    JoinClub(3, true);
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.from));
        JoinClub(3, true);
        panel->SwitchTopTab(test.from, true);
        ASSERT_EQ(panel->CurrentTabType(), test.from);
        panel->OnShowBegin();
        EXPECT_EQ(panel->CurrentTabType(), test.member);
        // Removed from the club underneath.
        panel->SwitchTopTab(test.from, true);
        league->LeagueID.clear();
        panel->OnShowBegin();
        EXPECT_EQ(panel->CurrentTabType(), test.alone);
    }
}

// A player whom the club has removed, told of a change, finds the league window open with its top tip saying so, once:
// the window shown again does not say it again.
TEST_F(LeagueTabs, APlayerRemovedFromTheClubIsToldSoAsTheWindowOpensOnce) {
    league->JustifyLocalLeagueData("1");
    Play("settle\n wait 1");
    const Ref<UIPanel_League> panel = Scenes::FindComponent<UIPanel_League>();
    ASSERT_TRUE(panel);
    const Ref<UI_League_TopTipWindow> tip = Scenes::FindComponent<UI_League_TopTipWindow>();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->Object()->IsActiveSelf());
    EXPECT_EQ(tip->lbl_Desc->GetText(), ScriptLocalization::Get("Dialogs/Chat_Notification_Player_Removed"));
    panel->OnShowBegin();
    EXPECT_FALSE(tip->Object()->IsActiveSelf());
}

TEST_F(LeagueTabs, AMemberOpensOnTheChatAndOnTheChestOnceWhenItsIconAsks) {
    JoinClub(4, false);
    Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CurrentTabType(), Tab::InLeague_Chat);
    UIManager::Instance()->CloseAllUI(false, false);
    Play("wait 0.5");

    league->isFroceOpenChest = true;
    panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CurrentTabType(), Tab::InLeague_Chest);
    EXPECT_FALSE(league->isFroceOpenChest);
    EXPECT_TRUE(panel->Object()->Find("Pages/ChestPage")->IsActiveSelf());
    EXPECT_TRUE(panel->Object()->Find("Pages/ChestClickBK")->IsActiveSelf());
    EXPECT_FALSE(panel->Object()->Find("Pages/ChatPage")->IsActiveSelf());
    // Shown again, the window stays on the chest: the flag asked once.
    panel->OnShowBegin();
    EXPECT_EQ(panel->CurrentTabType(), Tab::InLeague_Chest);
    panel->SwitchTopTab(Tab::InLeague_Members, false);
    EXPECT_FALSE(panel->Object()->Find("Pages/ChestPage")->IsActiveSelf());
    EXPECT_FALSE(panel->Object()->Find("Pages/ChestClickBK")->IsActiveSelf());
}

// Last week's chest waits only when the club's points reached its first level: below it there is nothing to claim, and
// the tab shows the week under way, whose points go on counting.
TEST_F(LeagueTabs, AnEndedWeekBelowTheFirstLevelOffersNoChestAndGivesWayToTheWeekUnderWay) {
    JoinClub(2, false);
    const auto week = [&](int total) {
        auto data = MakeShared<LeagueWeeklyChestData>();
        data->IsInitSuccess = true;
        data->WeeklyID = "261221";
        data->BelongToLeagueID = "club_7";
        data->ChestLevelPointsConfig = {300, 1200, 3000, 6000, 10000};
        for (int level = 1; level <= 5; ++level)
            data->ChestLevelsRewardConfig.emplace_back(Concat("Salon_Box_", level), 1);
        data->WeeklyChestPointsDataDict = {{league->UID_Myself(), 120}, {"npc_1", total - 120}};
        data->WeeklyChestPoints_Myself = 120;
        data->WeeklyChestPoints_LeagueTotal = total;
        return data;
    };
    const bool keptInit = league->isInitSystem;
    const auto keptWindow = league->activityOpenInfo_LeagueWeeklyChest;
    const auto keptLast = league->lastWeeklyChestData;
    const auto keptCurrent = league->currentWeeklyChestData;
    league->isInitSystem = true;
    league->activityOpenInfo_LeagueWeeklyChest = MakeShared<ActivityOpenInfo>();
    league->activityOpenInfo_LeagueWeeklyChest->IsOpen = true;
    league->currentWeeklyChestData = week(0);
    league->currentWeeklyChestData->WeeklyID = "261228";

    struct Case {
        int total;
        LeagueWeeklyChestState state;
        bool toCollect;
    };
    for (const Case& c :
         {Case{204, LeagueWeeklyChestState::InProgress, false}, Case{299, LeagueWeeklyChestState::InProgress, false},
          Case{306, LeagueWeeklyChestState::WaitForCollect, true}}) {
        league->lastWeeklyChestData = week(c.total);
        league->RefreshLeagueWeeklyChestState();
        EXPECT_EQ(league->leagueWeeklyChestActivityState, c.state) << c.total;
        EXPECT_EQ(league->HasWeeklyChestToCollect(), c.toCollect) << c.total;
        const Ref<UIPanel_League> panel = Open();
        ASSERT_TRUE(panel);
        panel->SwitchTopTab(Tab::InLeague_Chest, true);
        Play("wait 0.1");
        const Ref<SceneObject> claim = panel->Object()->Find("Pages/ChestPage/ChestProgress/OpenObj/Levels/Middle/Max");
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->IsActiveInHierarchy(), c.toCollect) << c.total;
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }

    league->isInitSystem = keptInit;
    league->activityOpenInfo_LeagueWeeklyChest = keptWindow;
    league->lastWeeklyChestData = keptLast;
    league->currentWeeklyChestData = keptCurrent;
}

TEST_F(LeagueTabs, WithoutAClubTheBarHoldsTheListAndTheFormAndLeavingShowsTheList) {
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CurrentTabType(), Tab::Search);
    const Ref<TabBar> finder = Bar(panel, "FinderTabs");
    ASSERT_EQ(finder->Count(), 2);
    EXPECT_EQ(ShownBars(), std::vector<std::string>{"FinderTabs"});
    EXPECT_EQ(finder->Selected(), 0);
    EXPECT_TRUE(panel->Object()->Find("Pages/SearchPage")->IsActiveSelf());
    Play("press FinderTabs/Tab1\nwait 0.5");
    EXPECT_EQ(panel->CurrentTabType(), Tab::EditInfo);
    EXPECT_EQ(finder->Selected(), 1);
    EXPECT_TRUE(panel->Object()->Find("Pages/CreatePage")->IsActiveSelf());
    Play("press ChangeFlag\nwait 0.5");
    EXPECT_EQ(panel->CurrentTabType(), Tab::EditFlag);
    EXPECT_TRUE(ShownBars().empty());
    Play("press SaveFlag\nwait 0.5");
    EXPECT_EQ(panel->CurrentTabType(), Tab::EditInfo);
    panel->RefreshAfterLeaveLeague();
    EXPECT_EQ(panel->CurrentTabType(), Tab::Search);
    // A tab past the last is ignored.
    panel->SwitchTopTab(static_cast<Tab>(10), true);
    EXPECT_EQ(panel->CurrentTabType(), Tab::Search);
}

// The members' tab uses the bar with the chest's tab while the week's chest runs, the bar without it once the chest
// is closed; the members' tab counts the club over 30, and the search bar marks its search.
TEST_F(LeagueTabs, TheMembersBarFollowsTheChestAndCountsTheClub) {
    JoinClub(12, false);
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::InProgress;
    panel->SwitchTopTab(Tab::InLeague_Members, true);
    EXPECT_EQ(ShownBars(), std::vector<std::string>{"MemberTabs"});
    const Ref<TabBar> withChest = Bar(panel, "MemberTabs");
    EXPECT_EQ(withChest->Selected(), 1);
    EXPECT_EQ(withChest->Tab(1)->Caption()->GetText(), "Members\n(12/30)");
    // The word that other places write after the count begins the tab's label, with a capital where the language has
    // one.
    const std::pair<const char*, const char*> languages[] = {
        {"tr", "Üye\n(12/30)"}, {"de", "Mitglieder\n(12/30)"}, {"ja", "メンバー\n(12/30)"}};
    for (const auto& [code, label] : languages) {
        LanguageManager::SetCurrentLangaugeCode(code);
        panel->SwitchTopTab(Tab::InLeague_Members, true);
        EXPECT_EQ(withChest->Tab(1)->Caption()->GetText(), label) << code;
    }
    LanguageManager::SetCurrentLangaugeCode("en");

    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::NotOpen_Closed;
    panel->SwitchTopTab(Tab::InLeague_Members, true);
    EXPECT_EQ(ShownBars(), std::vector<std::string>{"MemberTabsWithoutChest"});
    panel->SwitchTopTab(Tab::InLeague_Search, false);
    EXPECT_EQ(ShownBars(), std::vector<std::string>{"MemberSearchTabsWithoutChest"});
    const Ref<TabBar> search = Bar(panel, "MemberSearchTabsWithoutChest");
    EXPECT_EQ(search->Selected(), 2);
    EXPECT_EQ(search->Tab(2)->GetComponent<Image>()->picture, Picture("Theme_TabOn"));
    EXPECT_TRUE(panel->Object()->Find("Pages/SearchPage")->IsActiveSelf());
    EXPECT_FALSE(panel->Object()->Find("Pages/MembersPage")->IsActiveSelf());
}

// A tap on the tab already shown draws nothing again: the members' menu, which each drawing closes, stays open.
TEST_F(LeagueTabs, TheTabAlreadyShownIsDrawnAgainOnlyWhenForced) {
    JoinClub(3, false);
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    panel->SwitchTopTab(Tab::InLeague_Members, false);
    const std::vector<std::string> bars = ShownBars();
    ASSERT_EQ(bars.size(), 1u);
    // The members' tab is the second of either bar.
    const std::string membersTab = Concat("press ", bars[0], "/Tab1\nwait 0.2");
    Play("press MembersPage/Buttons/Btn_More\nwait 0.2");
    const Ref<SceneObject> menu = panel->Object()->Find("Pages/MembersMoreContainer");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->IsActiveSelf());
    Play(membersTab);
    EXPECT_EQ(panel->CurrentTabType(), Tab::InLeague_Members);
    EXPECT_TRUE(menu->IsActiveSelf());
    panel->SwitchTopTab(Tab::InLeague_Members, true);
    EXPECT_FALSE(menu->IsActiveSelf());
}

// The menu's card fits three buttons for a member and four, the daily message among them, for the leader.
TEST_F(LeagueTabs, TheMenuFitsTheButtonsOfMemberAndLeader) {
    for (const bool leading : {false, true}) {
        SCOPED_TRACE(leading ? "leader" : "member");
        JoinClub(3, leading);
        const Ref<UIPanel_League> panel = Open();
        ASSERT_TRUE(panel);
        panel->SwitchTopTab(Tab::InLeague_Members, false);
        Play("press MembersPage/Buttons/Btn_More\nwait 0.2");
        const Ref<SceneObject> menu = panel->Object()->Find("Pages/MembersMoreContainer");
        ASSERT_TRUE(menu->IsActiveSelf());
        EXPECT_FLOAT_EQ(menu->GetComponent<Widget>()->Height(), leading ? 368 : 289);
        EXPECT_EQ(menu->Find("Table/DailyMessage")->IsActiveSelf(), leading);
        // Every button shown stands inside the card.
        const Rect card = menu->GetComponent<Widget>()->WorldRect();
        for (const char* name : {"Setting", "DailyMessage", "Search", "Leave"}) {
            const Ref<SceneObject> button = menu->Find(Concat("Table/", name));
            if (!button->IsActiveSelf())
                continue;
            const Rect rect = button->GetComponent<Widget>()->WorldRect();
            EXPECT_GE(rect.min.y, card.min.y) << name;
            EXPECT_LE(rect.max.y, card.max.y) << name;
        }
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
}

// Every part of a chest ranking row, the medal and the place's number on the left first, stands inside the row and
// inside the list that shows it.
TEST_F(LeagueTabs, TheChestRankingRowsShowWholeInTheirList) {
    JoinClub(5, true);
    auto week = MakeShared<LeagueWeeklyChestData>();
    week->IsInitSuccess = true;
    week->ChestLevelPointsConfig = {100, 300, 600, 1000, 1500};
    for (int level = 1; level <= 5; ++level)
        week->ChestLevelsRewardConfig.emplace_back(Concat("Salon_Box_", level), 1);
    week->WeeklyChestPointsDataDict = {
        {league->UID_Myself(), 60}, {"npc_1", 1180}, {"npc_2", 40}, {"npc_3", 75}, {"npc_4", 12345}};
    week->WeeklyChestPoints_Myself = 60;
    week->WeeklyChestPoints_LeagueTotal = 13700;
    week->BelongToLeagueID = "club_7";
    const auto keptWeek = league->currentWeeklyChestData;
    league->currentWeeklyChestData = week;
    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::InProgress;
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    // A reply of the chest while another tab shows draws no ranking.
    panel->SwitchTopTab(Tab::InLeague_Members, true);
    panel->RefreshInLeagueChestPanel();
    Play("wait 0.1");
    EXPECT_TRUE(panel->Object()->GetComponentsInChildren<UIPanel_LeagueChestSlot>(true).empty());
    panel->SwitchTopTab(Tab::InLeague_Chest, true);
    league->currentWeeklyChestData = week;
    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::InProgress;
    panel->RefreshInLeagueChestPanel();
    Play("wait 0.3");
    const Rect list = panel->Object()->Find("ChestPage/ChestRanking/ChestMembers")->GetComponent<Widget>()->WorldRect();
    int rows = 0;
    for (const Ref<UIPanel_LeagueChestSlot>& row : Scenes::FindComponents<UIPanel_LeagueChestSlot>()) {
        if (!row->Object()->IsActiveInHierarchy())
            continue;
        ++rows;
        const Rect card = row->Object()->GetComponent<Widget>()->WorldRect();
        EXPECT_GE(card.min.x, list.min.x - 0.001f);
        EXPECT_LE(card.max.x, list.max.x + 0.001f);
        // The points are written once, the own ones in green ink without the dark rim of the others' light numbers,
        // which round a green number reads as a second one behind it.
        std::vector<Ref<Label>> points;
        for (const Ref<Label>& label : row->Object()->Find("Points")->GetComponentsInChildren<Label>())
            if (label->IsVisible())
                points.push_back(label);
        ASSERT_EQ(points.size(), 1u) << row->Object()->Name();
        if (row->memberData.leagueMemberData->uid == league->UID_Myself())
            EXPECT_EQ(points[0]->style.outline.a, 0.f) << row->Object()->Name();
        for (const char* part : {"Place", "Avatar", "Names", "Points"}) {
            const Ref<SceneObject> object = row->Object()->Find(part);
            ASSERT_TRUE(object) << part;
            const Rect rect = object->GetComponent<Widget>()->WorldRect();
            EXPECT_GE(rect.min.x, card.min.x - 0.001f) << part << " of " << row->Object()->Name();
            EXPECT_LE(rect.max.x, card.max.x + 0.001f) << part << " of " << row->Object()->Name();
        }
    }
    EXPECT_EQ(rows, 5);
    // Seen on its tab, the chest has no pip.
    EXPECT_FALSE(panel->Object()->Find("Head/MemberTabs/Tab2/Pip")->IsActiveSelf());
    league->currentWeeklyChestData = keptWeek;
}

// The four looks of an event row, and its badge by place: medals for the first three, the number after them.
TEST_F(LeagueTabs, AnEventRowTakesTheLookOfItsMemberAndTheBadgeOfItsPlace) {
    struct Look {
        bool leading;
        const char* uid;
        bool mine;
        bool leads;
        float nameX;
        std::optional<float> itemX;
    };
    const Look looks[] = {
        {true, "me", true, true, -138, -180},
        {false, "me", true, false, -170, -218.9f},
        {false, "npc_1", false, true, -91.6f, std::nullopt},
        {true, "npc_2", false, false, -123, std::nullopt},
    };
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> object = UIPoolManager::Spawn(UI_LeagueEvent_Item::kTemplate, panel->Object());
    ASSERT_TRUE(object);
    const Ref<UI_LeagueEvent_Item> row = object->GetComponent<UI_LeagueEvent_Item>();
    for (const Look& look : looks) {
        SCOPED_TRACE(Concat(look.uid, look.leading ? " in a club the player leads" : " in a club led by npc_1"));
        JoinClub(3, look.leading);
        const std::string uid = std::string(look.uid) == "me" ? league->UID_Myself() : look.uid;
        Shared<LeagueMemberData> member;
        for (const auto& each : *league->leagueData_Myself->membersList)
            if (each->uid == uid)
                member = each;
        ASSERT_TRUE(member);
        row->SetEventItemInfo({member, 1234567, 12}, 1);
        EXPECT_EQ(row->myselfContainer->IsActiveSelf(), look.mine);
        EXPECT_EQ(row->myselfItem->IsActiveSelf(), look.mine);
        EXPECT_EQ(row->normalContainer->IsActiveSelf(), !look.mine);
        EXPECT_EQ(row->myNameLabel->Object()->IsActiveSelf(), look.mine);
        EXPECT_EQ(row->memberNameLabel->Object()->IsActiveSelf(), !look.mine);
        EXPECT_EQ(row->leaderIcon->IsActiveSelf(), look.leads);
        const UI_LeagueEvent_Item::Places places = UI_LeagueEvent_Item::PlacesOf(look.mine, look.leads);
        EXPECT_FLOAT_EQ(places.nameX, look.nameX);
        EXPECT_EQ(places.myselfItemX, look.itemX);
        const Ref<Label> name = look.mine ? row->myNameLabel : row->memberNameLabel;
        EXPECT_EQ(name->GetText(), member->name);
        EXPECT_EQ(name->GetColor(), look.mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
        EXPECT_EQ(row->outlineStateLabel->GetColor(),
                  look.mine ? Color::Bytes(86, 171, 86) : Color::Bytes(173, 75, 42));
        EXPECT_EQ(row->scoreLabel->GetText(), "1,234,567");
        EXPECT_EQ(row->eventScoreShow, "1,234,567");
        EXPECT_EQ(row->getMagicCoinCountLabel->GetText(), "x12");
        // The marks stand left of the name and apart from each other.
        Play("wait 0.1");
        const float nameLeft = name->WorldRect().min.x;
        const Rect leaderMark = row->leaderIcon->GetComponent<Widget>()->WorldRect();
        if (look.leads)
            EXPECT_LE(leaderMark.max.x, nameLeft);
        if (look.mine) {
            const Rect own = row->myselfItem->GetComponent<Widget>()->WorldRect();
            EXPECT_LE(own.max.x, nameLeft);
            if (look.leads)
                EXPECT_LE(own.max.x, leaderMark.min.x + 0.001f);
        }
    }
    for (int place = 1; place <= 4; ++place) {
        SCOPED_TRACE(place);
        row->SetEventItemInfo({league->leagueData_Myself->membersList->front(), 10, 0}, place);
        EXPECT_EQ(row->goldRank->IsActiveSelf(), place == 1);
        EXPECT_EQ(row->silverRank->IsActiveSelf(), place == 2);
        EXPECT_EQ(row->copperRank->IsActiveSelf(), place == 3);
        EXPECT_EQ(row->normalRank->IsActiveSelf(), place == 4);
        EXPECT_EQ(row->scoreLabel->GetText(), "10");
    }
    EXPECT_EQ(row->rankLabel->GetText(), "4");
    EXPECT_EQ(row->yourLabel->GetText(), ScriptLocalization::Get("Your"));
}

// The window comes in from the right edge of the screen and goes back out there.
TEST_F(LeagueTabs, TheWindowSlidesInFromTheRightAndOutAgain) {
    UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Popup);
    Play("wait 0.1");
    const Ref<UIPanel_League> panel = Scenes::FindComponent<UIPanel_League>();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> container = panel->Object()->Find("Container");
    ASSERT_TRUE(container);
    EXPECT_GT(container->LocalPosition().x, 1);
    EXPECT_NEAR(container->LocalPosition().y, 0, 0.01f);
    Play("settle");
    EXPECT_NEAR(container->LocalPosition().x, 0, 0.01f);
    UIManager::Instance()->CloseUIPanel(LeagueSystem::PanelKey);
    Play("wait 0.1");
    if (container)
        EXPECT_GT(container->LocalPosition().x, 1);
    Play("settle");
    EXPECT_FALSE(Scenes::FindComponent<UIPanel_League>());
}

// The event tab draws its standings only while the event runs with data to show: a player who changed clubs during the
// event may have none, and then sees the event to come, as in every other state.
TEST_F(LeagueTabs, TheEventTabShowsTheEventToComeWithoutItsData) {
    using State = LeagueActivityState;
    struct Case {
        State state;
        bool data;
        bool standings;
    };
    const Case cases[] = {
        {State::CannotEnter_ChangeLeague, false, false},
        {State::CannotEnter_ChangeLeague, true, true},
        {State::InProgress, false, false},
        {State::InProgress, true, true},
        {State::InNotice, true, false},
    };
    JoinClub(3, false);
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    const auto keptState = league->leagueActivityState;
    const auto keptData = league->currentEventData;
    const Ref<SceneObject> standings = panel->Object()->Find("Pages/EventPage/TopInfo");
    const Ref<SceneObject> upcoming = panel->Object()->Find("Pages/EventPage/Upcoming");
    ASSERT_TRUE(standings && upcoming);
    for (const Case& test : cases) {
        SCOPED_TRACE(Concat(static_cast<int>(test.state), test.data ? " with data" : " without data"));
        league->leagueActivityState = test.state;
        league->currentEventData = nullptr;
        if (test.data) {
            league->currentEventData = MakeShared<LeagueActivityData>();
            league->currentEventData->nowEventConfig = MakeShared<LeagueEventConfig>();
            league->currentEventData->nowEventConfig->league_point = {1000, 5000};
        }
        panel->SwitchTopTab(Tab::InLeague_Event, true);
        EXPECT_EQ(standings->IsActiveSelf(), test.standings);
        EXPECT_EQ(upcoming->IsActiveSelf(), !test.standings);
    }
    league->leagueActivityState = keptState;
    league->currentEventData = keptData;
}

// While the window shows, the HUD's league button stands lit over the shade where the HUD has it, and a tap on it
// closes the window; without the HUD's button there is none.
TEST_F(LeagueTabs, TheLeagueButtonClosesTheWindowItOpened) {
    const Ref<UIPanel_MainPanel> mainPanel = CommonUISystem::MainPanel();
    ASSERT_TRUE(mainPanel);
    mainPanel->ShowOrHideLeagueBtn(true);
    Play("wait 0.5");
    ASSERT_TRUE(mainPanel->btn_League->IsActiveInHierarchy());
    Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> button = panel->LeagueButton();
    ASSERT_TRUE(button->IsActiveInHierarchy());
    const Rect hud = mainPanel->btn_League->GetComponent<Widget>()->WorldRect();
    const Rect own = button->GetComponent<Widget>()->WorldRect();
    EXPECT_NEAR(own.Center().x, hud.Center().x, 0.5f);
    EXPECT_NEAR(own.Center().y, hud.Center().y, 0.5f);
    EXPECT_NEAR(own.Size().x, hud.Size().x, 0.5f);
    Play("press btn_League\nwait 0.1");
    EXPECT_FALSE(button && button->IsActiveSelf());
    Play("settle");
    EXPECT_FALSE(Scenes::FindComponent<UIPanel_League>());

    mainPanel->ShowOrHideLeagueBtn(false);
    Play("wait 0.5");
    panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->LeagueButton()->IsActiveSelf());
}

// The league button over the shade covers nothing of the window at any shape, where the HUD's right-hand column
// reaches over the window at 4:3 too, whether the window opens at that shape or is made so while it shows; the window
// stays on the screen, as wide as it was where the button leaves it room.
TEST_F(LeagueTabs, TheLeagueButtonCoversNothingOfTheWindowAtAnyShape) {
    const Ref<UIPanel_MainPanel> mainPanel = CommonUISystem::MainPanel();
    ASSERT_TRUE(mainPanel);
    mainPanel->ShowOrHideLeagueBtn(true);
    const auto check = [&](const Ref<UIPanel_League>& panel, int width, int height) {
        SCOPED_TRACE(Concat(width, "x", height));
        const Ref<SceneObject> button = panel->LeagueButton();
        ASSERT_TRUE(button->IsActiveInHierarchy());
        const Rect hud = mainPanel->btn_League->GetComponent<Widget>()->ScreenRect();
        const Rect own = button->GetComponent<Widget>()->ScreenRect();
        EXPECT_NEAR(own.Center().x, hud.Center().x, 0.5f);
        EXPECT_NEAR(own.Center().y, hud.Center().y, 0.5f);
        const Rect sheet = panel->Object()->Find("Container/Sheet")->GetComponent<Widget>()->ScreenRect();
        EXPECT_FALSE(sheet.Overlaps(own))
            << "the window reaches to " << sheet.max.x << ", the button from " << own.min.x;
        EXPECT_GE(sheet.min.x, 0);
        EXPECT_LE(sheet.max.x, float(width));
        if (width >= 1280)
            EXPECT_NEAR(sheet.Center().x, width / 2.f, 0.5f) << "the window keeps the middle where it has room";
    };
    for (const auto& [width, height] :
         {std::pair(960, 720), std::pair(1024, 768), std::pair(1280, 720), std::pair(1680, 720)}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const Ref<UIPanel_League> panel = Open();
        ASSERT_TRUE(panel);
        check(panel, width, height);
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
    Screen::SetSize(1280, 720);
    Play("wait 0.5");
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    Screen::SetSize(960, 720);
    Play("wait 0.5");
    check(panel, 960, 720);
    Screen::SetSize(1280, 720);
    Play("wait 0.5");
    check(panel, 1280, 720);
}

TEST(LeagueChestLevels, TheWalkTakesEachThresholdMetAndPassesOverTheOthers) {
    int left = -1;
    EXPECT_EQ(UIPanel_League::TryGetLevelInIntArray({100, 200, 300}, 350, left), 2);
    EXPECT_EQ(left, 50);
    EXPECT_EQ(UIPanel_League::TryGetLevelInIntArray({100, 50}, 60, left), 2);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(UIPanel_League::TryGetLevelInIntArray({100, 200}, 40, left), 0);
    EXPECT_EQ(left, 40);
}

} // namespace

namespace {

// The members' tab writes the count under the word, on two lines within the tab's plate of one line's height: in
// every language both lines print clear of the plate's rim, where "(3/30)" sat on its lower edge and the Korean word
// ran over its upper one.
TEST_F(LeagueTabs, TheMembersTabsTwoLinesPrintWithinItsPlateInEveryLanguage) {
    JoinClub(12, false);
    const Ref<UIPanel_League> panel = Open();
    ASSERT_TRUE(panel);
    league->leagueWeeklyChestActivityState = LeagueWeeklyChestState::InProgress;
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        panel->SwitchTopTab(Tab::InLeague_Members, true);
        Play("wait 0.2");
        const Ref<Button> tab = Bar(panel, "MemberTabs")->Tab(1);
        const Ref<Label> caption = tab->Caption();
        const Rect plate = tab->GetComponent<Widget>()->ScreenRect();
        const float unit = plate.Height() / tab->GetComponent<Widget>()->Height();
        const Rect box = caption->ScreenRect();
        const Rect printed = Rect::Around(box.Center(), caption->DrawnSize() * (box.Width() / caption->Width()));
        const std::string where = Format("{0}: {1}", language.code, caption->GetText());
        EXPECT_GE((printed.min.y - plate.min.y) / unit, 8) << where;
        EXPECT_GE((plate.max.y - printed.max.y) / unit, 8) << where;
        EXPECT_GE((printed.min.x - plate.min.x) / unit, 8) << where;
        EXPECT_GE((plate.max.x - printed.max.x) / unit, 8) << where;
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

} // namespace

namespace {

// The create form's button says what founding a club costs beside its word: the emblems' coin and 500, its amount red
// while the player has fewer, as on every other button that costs a currency.
TEST_F(LeagueTabs, TheCreateButtonShowsTheEmblemsThatAClubCostsWithTheirCoin) {
    for (const int emblems : {95, 600}) {
        CurrencyCheats::Set(CurrencyID::Emblems, emblems);
        const Ref<UIPanel_League> panel = Open();
        ASSERT_TRUE(panel);
        panel->SwitchTopTab(Tab::EditInfo, true);
        Play("wait 0.2");
        const Ref<SceneObject> object = panel->Object()->Find("Pages/CreatePage/FormButtons/CreateButton");
        ASSERT_TRUE(object);
        const Ref<PriceButton> button = object->GetComponent<PriceButton>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->caption->GetText(), ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Title"));
        EXPECT_EQ(button->amount->GetText(), "500");
        EXPECT_TRUE(button->icon->Object()->IsActiveInHierarchy());
        EXPECT_EQ(button->icon->picture.Name(), "Icon_Coin");
        EXPECT_EQ(button->amount->GetColor() == Color::White(), emblems >= LeagueSystem::CreateLeagueCost) << emblems;
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
}

} // namespace
