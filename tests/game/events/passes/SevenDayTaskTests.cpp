#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/spend/Spend.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/passes/panels/UIPanel_SevenDayTask.h"
#include "game/goals/level/GoalManager.h"
#include "game/level/Level.h"
#include "game/persistence/service/CampKeys.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/ClockFixture.h"
#include "support/GameFixture.h"
#include "support/SaveFixture.h"

namespace {

Json WeekTask(const char* id, int day, const char* type, int goal, int score, bool accumulate = false) {
    return Json::Object({{"taskId", id},
                         {"day", day},
                         {"taskType", type},
                         {"targetCategory", 1},
                         {"timesToComplete", goal},
                         {"desc", "UI/SevenDay/Task_Match"},
                         {"descParam", ToText(goal)},
                         {"rewardScore", score},
                         {"rewardList", Json::Array({Json::Object({{"prefabName", "gems"}, {"num", 5}})})},
                         {"isAccumulate", accumulate}});
}

Json WeekStep(int id, int score) {
    return Json::Object({{"progressId", id},
                         {"progressScore", score},
                         {"rewardList", Json::Array({Json::Object({{"prefabName", "gems"}, {"num", 7}})})}});
}

Json WeekConfig(int steps = 3) {
    Json track = Json::Array({WeekStep(1, 10), WeekStep(2, 30), WeekStep(3, 60)});
    for (int step = 4; step <= steps; ++step)
        track.Push(WeekStep(step, 30 * step));
    return Json::Object({{"limitPower", 0},
                         {"taskList", Json::Array({WeekTask("gems1", 1, "CurrencySpend", 100, 10),
                                                   WeekTask("gems3", 3, "CurrencySpend", 100, 10),
                                                   WeekTask("gems3a", 3, "CurrencySpend", 100, 10, true),
                                                   WeekTask("land", 1, "HaveHealedLand", 40, 30)})},
                         {"progressRewardList", track}});
}

class SevenDays : public OnTheClock<SaveTest> {
protected:
    SevenDays() : OnTheClock(DateTime::SpecifyKind(DateTime::Parse("2026-03-02T10:00:00"), DateTimeKind::Utc)) {
        OpenStore();
        InnerMetrics::Init(nullptr);
        InnerMetrics::Debug_SetFirstSession(TimeStamp(DateTime::SpecifyKind(now, DateTimeKind::Utc)));
        week->ResetForRun();
    }
    ~SevenDays() override { week->ResetForRun(); }

    // A run of the game that reaches the camp at the current time.
    void Run(const Json& config = WeekConfig()) {
        Oxa::TimerSystem::ParseServerUtc(
            Format(R"({{"result":"ok","value":"{0}"}})", DateTimeOffset(now).ToUnixTimeMilliseconds()));
        sdk->Steer({"remote", SevenDayTaskManager::RemoteKey_Config, config.Dump()});
        Engine::Step();
        week->ResetForRun();
        week->TryInit();
    }

    const SevenDayTaskData& Task(const char* id) {
        for (const auto& [day, tasks] : week->Task_GetAllTaskByDay()) {
            for (const SevenDayTaskData* task : tasks) {
                if (task->taskId == id)
                    return *task;
            }
        }
        throw Error(std::string("no task ") + id);
    }

    Ref<SevenDayTaskManager> week = SevenDayTaskManager::Instance();
};

} // namespace

TEST_F(SevenDays, TasksCountFromTheirDayOrFromTheStartAndNeverPassTheirGoal) {
    Run();
    ASSERT_TRUE(week->IsOpen());
    EXPECT_EQ(week->Task_GetContinueDay(), 1);
    week->SatisfyAction_CurrencySpend(GameActionTypeID::CurrencySpend, 250);
    EXPECT_EQ(Task("gems1").TimesDoneSoFar, 100) << "capped at the goal";
    EXPECT_EQ(Task("gems3").TimesDoneSoFar, 0) << "not before its day";
    EXPECT_EQ(Task("gems3a").TimesDoneSoFar, 100) << "an accumulating task counts from the start";

    week->SatisfyAction(GameActionTypeID::HaveHealedLand, 30, true);
    week->SatisfyAction(GameActionTypeID::HaveHealedLand, 20, true);
    EXPECT_EQ(Task("land").TimesDoneSoFar, 30) << "a total never drops";

    now = now.AddDays(2);
    EXPECT_EQ(week->Task_GetContinueDay(), 3);
    week->SatisfyAction_CurrencySpend(GameActionTypeID::CurrencySpend, 40);
    EXPECT_EQ(Task("gems3").TimesDoneSoFar, 40);
}

TEST_F(SevenDays, ClaimsAddScoreAndOneClaimPaysEveryReachedStep) {
    Run();
    week->SatisfyAction_CurrencySpend(GameActionTypeID::CurrencySpend, 100);
    week->SatisfyAction(GameActionTypeID::HaveHealedLand, 40, true);
    EXPECT_TRUE(week->Task_GetIconPipState());
    week->Task_TryCompletedTask("gems1");
    week->Task_TryCompletedTask("land");
    week->Task_TryCompletedTask("land");
    EXPECT_EQ(week->Task_GetCurScore(), 40);
    week->Task_TryReceiveProgressReward();
    EXPECT_EQ(week->Task_GetProgressReceived(), 2) << "steps at 10 and 30 are paid, 60 waits";
    EXPECT_FALSE(week->Task_GetIconPipState()) << "a claimable task of a later day and an unreached step";
}

TEST_F(SevenDays, TheStateComesBackInItsWindowAndTheWeekEndsAfterEightDays) {
    Run();
    week->SatisfyAction_CurrencySpend(GameActionTypeID::CurrencySpend, 100);
    week->Task_TryCompletedTask("gems1");
    const std::string tasks = week->TaskSaveText();
    EXPECT_EQ(tasks, "gems1;100,y;gems3;0,n;gems3a;100,n;land;0,n;");
    EXPECT_EQ(week->OtherSaveText(), "10;-1;1;20260302");

    now = now.AddDays(1);
    Run();
    EXPECT_EQ(Task("gems1").IsCompleted, true);
    EXPECT_EQ(Task("gems3a").TimesDoneSoFar, 100);
    EXPECT_EQ(week->Task_GetCurScore(), 10);
    EXPECT_EQ(week->LoginDays(), 2) << "a new day counts one login";

    now = now.AddDays(8);
    Run();
    EXPECT_FALSE(week->IsOpen());
    EXPECT_TRUE(week->Task_CompletedAndOver());
}

// The week writes its keys every second, and a change of a key of the camp asks for a save: while nothing counts, the
// keys stay as the last save took them, so that a camp left alone is not saved every two seconds.
TEST_F(SevenDays, TheKeysStayAsSavedWhileNothingCounts) {
    Run();
    week->SatisfyAction_CurrencySpend(GameActionTypeID::CurrencySpend, 50);
    week->AutoSave();
    CampKeys::GetSaveDataObject();
    for (int second = 1; second <= 3; ++second) {
        now = now.AddSeconds(1);
        Oxa::TimerSystem::ParseServerUtc(
            Format(R"({{"result":"ok","value":"{0}"}})", DateTimeOffset(now).ToUnixTimeMilliseconds()));
        week->AutoSave();
        EXPECT_FALSE(CampKeys::HasChanges()) << second << " s later";
    }
    week->SatisfyAction_CurrencySpend(GameActionTypeID::CurrencySpend, 50);
    week->AutoSave();
    EXPECT_TRUE(CampKeys::HasChanges()) << "a task that counts writes its key";
}

TEST_F(SevenDays, APlayerWhoseFirstSessionIsMoreThanAWeekAgoNeverGetsTheWeek) {
    InnerMetrics::Debug_SetFirstSession(TimeStamp(DateTime::SpecifyKind(now.AddDays(-8), DateTimeKind::Utc)));
    Run();
    EXPECT_FALSE(week->IsOpen());
    EXPECT_FALSE(CampKeys::HasKey(SevenDayTaskManager::Key_StartTime));
}

// The account panel reports each sign-in it started as a success, also one that left the player a guest: the task
// counts only an account that ends up linked.
TEST_F(SevenDays, TheAccountTaskCountsOnlyALinkedAccount) {
    const Ref<FirebaseSystem> account = FirebaseSystem::Instance();
    account->InitSystem();
    account->SignInAuto({});
    Engine::Run(1);
    ASSERT_TRUE(account->IsFirebaseLinked());
    Run(Json::Object({{"limitPower", 0}, {"taskList", Json::Array({WeekTask("link", 1, "BindAccount", 1, 10)})}}));
    ASSERT_TRUE(week->IsOpen());

    week->SatisfyAction_BindAccount();
    EXPECT_EQ(Task("link").TimesDoneSoFar, 0) << "a guest";

    bool linked = false;
    account->SignInWith(SignInProvider::PlayGames, [&](const std::string&) { linked = true; }, {});
    Engine::Run(1);
    ASSERT_TRUE(linked);
    ASSERT_TRUE(account->IsGooglePlayGamesLinked());
    week->SatisfyAction_BindAccount();
    EXPECT_EQ(Task("link").TimesDoneSoFar, 1);
}

// The currencies, the level's goals, a won level and the store tell what happened through events of their own, which
// the week hears from the start of the program.
TEST_F(SevenDays, TheWeekHearsWhatTheRulesBelowItTellOf) {
    Json tasks = Json::Array({WeekTask("gems", 1, "CurrencySpend", 100, 10)});
    for (const char* type : {"HealLandCell", "CompleteLevel", "Purchase"})
        tasks.Push(WeekTask(type, 1, type, 10, 10));
    Run(Json::Object({{"limitPower", 0}, {"taskList", tasks}}));
    ASSERT_TRUE(week->IsOpen());

    Currencies::OnSpent.Raise(GameActionTypeID::CurrencySpend, 30);
    GoalManager::OnCounted.Raise(GameActionTypeID::HealLandCell, {});
    GoalManager::OnCounted.Raise(GameActionTypeID::KillZarorods, {});
    Level::OnWinCounted.Raise("Level_1_2");
    Billing::OnPurchased.Raise();
    Billing::OnPurchased.Raise();
    EXPECT_EQ(Task("gems").TimesDoneSoFar, 30);
    EXPECT_EQ(Task("HealLandCell").TimesDoneSoFar, 1) << "another action of the goals is not a healed cell";
    EXPECT_EQ(Task("CompleteLevel").TimesDoneSoFar, 1);
    EXPECT_EQ(Task("Purchase").TimesDoneSoFar, 2);
}

// A spend given back takes off what it added to a task: what its charge counted, also where the task stopped at its
// goal and took in less, and what its shopping counted.
TEST_F(SevenDays, ARefundTakesBackWhatItsSpendAddedToATask) {
    Run(Json::Object({{"limitPower", 0},
                      {"taskList", Json::Array({WeekTask("coins", 1, "CoinSpend", 100, 10),
                                                WeekTask("shop", 1, "ShopShopping", 5, 10)})}}));
    ASSERT_TRUE(week->IsOpen());
    Currencies::Init();
    CurrencyCheats::CapTo(CurrencyID::Emblems, 1000);
    CurrencyCheats::Set(CurrencyID::Emblems, 500);
    ASSERT_TRUE(Currencies::Pay({.currency = CurrencyID::Emblems, .cost = 20, .reason = "test"}));
    // Any object: the task counts every purchase of the shop.
    const auto bought = MakeShared<MatchObjectDefinition>();
    for (const int cost : {30, 90}) {
        SCOPED_TRACE(cost);
        const Spend::Made made = Spend{.currency = CurrencyID::Emblems,
                                       .cost = cost,
                                       .reason = "test",
                                       .object = bought,
                                       .counts = Spend::kSettled | Spend::kShoppingTasks}
                                     .Make();
        ASSERT_TRUE(made);
        EXPECT_EQ(Task("coins").TimesDoneSoFar, std::min(20 + cost, 100));
        EXPECT_EQ(Task("shop").TimesDoneSoFar, 1);
        Currencies::Refund(made.charge, "test");
        EXPECT_EQ(Task("coins").TimesDoneSoFar, 20);
        EXPECT_EQ(Task("shop").TimesDoneSoFar, 0);
    }
}

TEST(SevenDayPanel, TheScoreBarFillsBetweenItsSteps) {
    std::vector<SevenDayProgressData> steps;
    for (const int score : {10, 20, 40, 80})
        steps.push_back({score, {}, int(steps.size()) + 1});
    const struct {
        int score;
        float fill;
    } cases[] = {{30, 1.5f * 0.98f / 3 + 0.02f}, {5, 0.5f * 0.98f / 3 + 0.02f}, {80, 1}, {200, 1}, {0, 0.02f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.score);
        EXPECT_NEAR(UIPanel_SevenDayTask::CalcSlider(test.score, steps), test.fill, 1e-5);
    }
    EXPECT_EQ(UIPanel_SevenDayTask::CalcSlider(10, {}), 0);
    EXPECT_NEAR(UIPanel_SevenDayTask::CalcSlider(5, {{10, {}, 1}}), 0.02f + 0.98f * 0.5f, 1e-5) << "a single step";
}

TEST(SevenDayPanel, ThePanelOpensOnTheEarliestDayWithAClaimBeforeToday) {
    EXPECT_EQ(UIPanel_SevenDayTask::OpeningDay(3, {true, false, false}), 1);
    EXPECT_EQ(UIPanel_SevenDayTask::OpeningDay(3, {false, false, false, false, true}), 3);
    EXPECT_EQ(UIPanel_SevenDayTask::OpeningDay(9, {false, false}), 7);
    EXPECT_EQ(UIPanel_SevenDayTask::FlyingTokens(10), 5);
    EXPECT_EQ(UIPanel_SevenDayTask::FlyingTokens(4), 3);
    EXPECT_EQ(UIPanel_SevenDayTask::FlyingTokens(40), 10);
    EXPECT_EQ(UIPanel_SevenDayTask::CenteredPosition(3, 12), 4);
    EXPECT_EQ(UIPanel_SevenDayTask::CenteredPosition(40, 40), 30);
    EXPECT_EQ(UIPanel_SevenDayTask::CenteredPosition(3, 3), 2) << "the nearest marker there is";
}

// A task's description: its ordinal, then the term with its parameter put in; a term with no place for it stands as it
// is, and one that asks for a second parameter fails, to keep the row's text.
TEST(SevenDayPanel, TheTaskDescriptionTakesItsParameterWhereItHasAPlace) {
    struct Case {
        const char* desc;
        const char* param;
        int index;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {"UI/SevenDay/Task_Match", "10", 1,
         "① " + Text::Replace(ScriptLocalization::Get("UI/SevenDay/Task_Match"), "{0}", "10")},
        {"Script/DailyTask_Go", "10", 12, ScriptLocalization::Get("Script/DailyTask_Go")},
        {"UI/SevenDay/Task_LevelComplete", "{0}$Script/DailyTask_Go", 2,
         "② " + Text::Replace(ScriptLocalization::Get("UI/SevenDay/Task_LevelComplete"), "{0}",
                              ScriptLocalization::Get("Script/DailyTask_Go"))},
        {"Script/Dragon_ActionsLeft_Counted", "3", 1, std::nullopt},
    };
    for (const Case& test : cases) {
        SevenDayTaskData task;
        task.desc = test.desc;
        task.descParam = test.param;
        task.taskIndex = test.index;
        std::string text = "before";
        EXPECT_EQ(UI_SDT_TaskItem::DescriptionOf(task, text), test.shown.has_value()) << test.desc;
        if (test.shown)
            EXPECT_EQ(text, *test.shown) << test.desc;
    }
}

// The days-of-play task is joined to any count, one day as much as seven: each language writes it so that it reads
// right for both, as the week's first day asks for one.
TEST(SevenDayPanel, TheDaysOfPlayReadRightForOneDayAsForSeven) {
    LanguageManager::Initialize();
    struct Row {
        const char* language;
        const char* one;
        const char* seven;
    };
    const Row rows[] = {
        {"de", "Spieltage: 1", "Spieltage: 7"},
        {"en", "Days of play: 1", "Days of play: 7"},
        {"es", "Días de juego: 1", "Días de juego: 7"},
        {"fr", "Jours de jeu : 1", "Jours de jeu : 7"},
        {"id", "Bermain selama 1 hari", "Bermain selama 7 hari"},
        {"it", "Giorni di gioco: 1", "Giorni di gioco: 7"},
        {"ja", "1日プレイする", "7日プレイする"},
        {"ko", "1일 플레이", "7일 플레이"},
        {"nl", "Speeldagen: 1", "Speeldagen: 7"},
        {"pt-BR", "Dias de jogo: 1", "Dias de jogo: 7"},
        {"ru", "Играй 1 дн.", "Играй 7 дн."},
        {"tr", "1 gün oyna", "7 gün oyna"},
        {"zh-CN", "游玩1天", "游玩7天"},
        {"zh-TW", "遊玩1天", "遊玩7天"},
    };
    ASSERT_EQ(std::size(rows), TermTables::Languages().size());
    for (const Row& row : rows) {
        LanguageManager::SetCurrentLangaugeCode(row.language);
        for (const auto& [days, shown] : {std::pair{"1", row.one}, std::pair{"7", row.seven}}) {
            SevenDayTaskData task;
            task.desc = "UI/SevenDay/Task_Login";
            task.descParam = days;
            task.taskIndex = 4;
            std::string text;
            ASSERT_TRUE(UI_SDT_TaskItem::DescriptionOf(task, text)) << row.language;
            EXPECT_EQ(text, std::string("④ ") + shown) << row.language;
        }
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

namespace {

class SevenDayPack : public GameTest {
protected:
    // The pack is offered to a player past the camp's first lessons, which would otherwise come up over it.
    void SetUp() override {
        GameTest::SetUp();
        Play("skip-tutorial");
    }

    // Opens the day's pack of that save id, with the price still to come from the store.
    Ref<UIPanel_SevenDayPack> Open(const char* saveId, const char* payId) {
        const auto pack = MakeShared<UIData_SevenDayTask>();
        pack->BillingInfo =
            PremiumCurrencyPackDefinition::Create(saveId, payId, std::vector<GiftReward>{{"Energy_2", 1}}, 50, 0);
        pack->Title = "Day 1";
        pack->HasEndTime = true;
        pack->EndTime = DateTime::UtcNow().AddHours(5);
        UIManager::Instance()->ShowUI(pack);
        Ref<UIPanel_SevenDayPack> panel;
        for (int frame = 0; frame < 30 && !UIManager::Instance()->TryGetUI(SevenDayTaskManager::PanelKey_Pack, panel);
             ++frame)
            Engine::Step();
        return panel;
    }

    // Opens the week's panel on a week of its own in place of the camp's, whose save names other tasks, on the frame
    // that first shows it.
    Ref<UIPanel_SevenDayTask> OpenWeek(const Json& config = WeekConfig()) {
        for (const char* key :
             {SevenDayTaskManager::Key_SaveTime, SevenDayTaskManager::Key_Task, SevenDayTaskManager::Key_Other})
            CampKeys::DeleteKey(key);
        week->ResetForRun();
        week->LoadConfigText(config.Dump());
        week->TryInit();
        EXPECT_TRUE(week->IsOpen());
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelDataBase>(SevenDayTaskManager::PanelKey_Task, UIShowLayer::Popup));
        Ref<UIPanel_SevenDayTask> panel;
        for (int frame = 0; frame < 30 && !UIManager::Instance()->TryGetUI(SevenDayTaskManager::PanelKey_Task, panel);
             ++frame)
            Engine::Step();
        return panel;
    }

    const Ref<SevenDayTaskManager> week = SevenDayTaskManager::Instance();
};

} // namespace

// The store's price answer comes after the panel has opened: it shows on a pack for sale, and never over "sell out".
TEST_F(SevenDayPack, APriceThatArrivesLateLeavesABoughtPackSoldOut) {
    Ref<UIPanel_SevenDayPack> panel = Open("sevenday_pack_1", "603");
    ASSERT_TRUE(panel);
    Play("wait 2");
    const std::string price = panel->_label_price->GetText();
    EXPECT_NE(price, "???");
    EXPECT_NE(price, ScriptLocalization::Get("sell out"));
    Play("press UIPanel_SevenDayPack/Container/Sheet/Close\n wait 1");

    CampKeys::SetBool("sevenday_pack_2", true);
    panel = Open("sevenday_pack_2", "604");
    ASSERT_TRUE(panel);
    Play("wait 2");
    EXPECT_EQ(panel->_label_price->GetText(), ScriptLocalization::Get("sell out"));
    Play("press UIPanel_SevenDayPack/Container/Sheet/Close\n wait 1");

    // Bought elsewhere while its price was on the way.
    panel = Open("sevenday_pack_3", "605");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->_label_price->GetText(), "???");
    CampKeys::SetBool("sevenday_pack_3", true);
    Play("wait 2");
    EXPECT_EQ(panel->_label_price->GetText(), ScriptLocalization::Get("sell out"));
}

// The clocks of the week's panel and of the day's pack read from the first frame that shows them, not a second later.
TEST_F(SevenDayPack, BothClocksReadFromTheFirstFrameShown) {
    const Ref<UIPanel_SevenDayTask> panel = OpenWeek();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->_timeCount->Object()->IsActiveInHierarchy());
    EXPECT_EQ(panel->_timeCount->GetText(),
              UIGlobal::GetFormatTime_BySecond_ThreeUnit(week->Task_GetEndTime() - TimeSystem::ServerUtcNow()));
    EXPECT_FALSE(panel->_timeCount->GetText().empty());
    UIManager::Instance()->CloseAllUI(false, false);
    Play("wait 0.5");

    const Ref<UIPanel_SevenDayPack> pack = Open("sevenday_pack_1", "603");
    ASSERT_TRUE(pack);
    ASSERT_TRUE(pack->_ui_timeCount->IsActiveInHierarchy());
    // Five hours ahead, less the frames it took to open.
    const std::string left = pack->lb_ui_timeCount->GetText();
    EXPECT_TRUE(left == "5h" || Text::StartsWith(left, "4h 59m")) << left;
}

// The track scrolls under a marker for each step, the last one too; the last step's own marker stands apart from it
// as the goal, and keeps its place while the track scrolls past.
TEST_F(SevenDayPack, TheLastStepStandsApartFromTheTrackThatScrollsPastIt) {
    const Ref<UIPanel_SevenDayTask> panel = OpenWeek(WeekConfig(12));
    ASSERT_TRUE(panel);
    Play("wait 1");
    const std::vector<SevenDayProgressData>& steps = week->Task_GeyProgressData();
    std::vector<Ref<SevenDayTask::UI_SDT_RewardItem>> markers;
    for (const Ref<SevenDayTask::UI_SDT_RewardItem>& marker :
         panel->_progressGrid->GetComponentsInChildren<SevenDayTask::UI_SDT_RewardItem>())
        markers.push_back(marker);
    ASSERT_EQ(markers.size(), steps.size());
    const Ref<SevenDayTask::UI_SDT_RewardItem> last = panel->_finalRewardItem;
    EXPECT_EQ(markers.back()->_labelPartScore->GetText(), ToText(steps.back().progressScore));
    EXPECT_EQ(last->_labelPartScore->GetText(), ToText(steps.back().progressScore));
    EXPECT_FALSE(last->Object()->IsChildOf(panel->_mainDownScrollView->Object()));
    const Ref<ScrollView> track = panel->_mainDownScrollView;
    ASSERT_GT(track->MaxOffset(), 0);
    const auto place = [](const Ref<SevenDayTask::UI_SDT_RewardItem>& marker) {
        return marker->Object()->GetComponent<Widget>()->ScreenRect().Center();
    };
    const Vec2 lastBefore = place(last), onTrackBefore = place(markers.back());
    track->SetOffset(track->MaxOffset());
    Play("wait 0.2");
    EXPECT_LT(place(markers.back()).x, onTrackBefore.x - 1);
    EXPECT_EQ(place(last), lastBefore);
}

// The track is 115 wide for each step, and no narrower than 1000.
TEST_F(SevenDayPack, TheTrackIsWideForItsStepsAndNeverBelowItsFloor) {
    for (const auto& [steps, width] :
         {std::pair(3, 1000.f), std::pair(8, 1000.f), std::pair(9, 1035.f), std::pair(12, 1380.f)}) {
        SCOPED_TRACE(steps);
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
        const Ref<UIPanel_SevenDayTask> panel = OpenWeek(WeekConfig(steps));
        ASSERT_TRUE(panel);
        Play("wait 1");
        EXPECT_FLOAT_EQ(panel->_mainScoreWidget->GetComponent<Widget>()->Size().x, width);
    }
}

// Each marker of the track stands over the point of the bar that its step's score fills it to, the first near its start
// and the last at its end, rather than side by side in the middle of a bar that runs on beyond them; a week of few
// steps shows them all at once, a step that can be claimed too.
TEST_F(SevenDayPack, EachMarkerStandsWhereItsStepFillsTheBar) {
    ASSERT_TRUE(OpenWeek());
    // Its first step reached, which the track turns to when the panel opens again.
    week->Task_TryCompletedTask("gems1");
    UIManager::Instance()->CloseAllUI(false, false);
    Play("wait 0.5");
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(SevenDayTaskManager::PanelKey_Task, UIShowLayer::Popup));
    Play("wait 1");
    Ref<UIPanel_SevenDayTask> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(SevenDayTaskManager::PanelKey_Task, panel));
    ASSERT_TRUE(SevenDayTask::UI_SDT_RewardItem::CanReceive(
        week->Task_GeyProgressData().front(), week->Task_GetCurScore(), week->Task_GetProgressReceived()));
    const Rect view = panel->_mainDownScrollView->Object()->GetComponent<Widget>()->ScreenRect();
    const std::vector<SevenDayProgressData>& steps = week->Task_GeyProgressData();
    const auto markers = panel->_progressGrid->GetComponentsInChildren<SevenDayTask::UI_SDT_RewardItem>();
    ASSERT_EQ(markers.size(), steps.size());
    ASSERT_GE(steps.size(), 3u);
    const Rect bar = panel->_mainScoreSlider->Object()->GetComponent<Widget>()->ScreenRect();
    const Rect track = panel->_mainScoreWidget->GetComponent<Widget>()->ScreenRect();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].progressScore);
        const Rect marker = markers[i]->Object()->GetComponent<Widget>()->ScreenRect();
        const float fill = UIPanel_SevenDayTask::CalcSlider(steps[i].progressScore, steps);
        EXPECT_NEAR(marker.Center().x, bar.min.x + fill * bar.Size().x, 1.5f);
        EXPECT_GE(marker.min.x, track.min.x - 0.5f) << "it stands whole on the track";
        EXPECT_LE(marker.max.x, track.max.x + 0.5f);
        EXPECT_GE(marker.min.x, view.min.x - 0.5f) << "it is in view";
        EXPECT_LE(marker.max.x, view.max.x + 0.5f);
    }
}

// The separate last marker of the score track shows the last step as the track does, its score and first reward; it
// is no button of its own: it neither glows nor shows a claim while the step waits on the track.
TEST_F(SevenDayPack, TheLastMarkerShowsTheLastStepWithoutAClaimOfItsOwn) {
    const UiNode parts = UiNode(UIManager::Instance()->popupRootTran).Layer("Parts");
    const SevenDayProgressData step{270, {{"Dragon_Grass_2_Root", 1}, {"gems", 50}}, 6};
    const auto week = AddPart<UIPanel_SevenDayTask>(parts, "Week");
    const auto onTrack = AddPart<SevenDayTask::UI_SDT_RewardItem>(parts, "Step6");
    const Ref<SevenDayTask::UI_SDT_RewardItem> last = week->_finalRewardItem;
    ASSERT_TRUE(last);
    onTrack->SetInfo(step);
    last->SetInfo(step);
    Play("wait 0.5");
    for (const auto& marker : {onTrack, last}) {
        EXPECT_EQ(marker->icon->PrefabNameOfDrawnObject(),
                  UIGlobal::GetGiftRewardShowPrefabName("Dragon_Grass_2_Root"));
        EXPECT_EQ(marker->num->GetText(), "x1");
        EXPECT_EQ(marker->_labelPartScore->GetText(), "270");
    }
    EXPECT_FALSE(last->_go_effect->IsActiveInHierarchy());
    EXPECT_FALSE(last->_btnReceive->IsActiveInHierarchy());
    EXPECT_FALSE(last->_sp_mask->IsActiveInHierarchy());
}

// The pack's items are copies of its hidden item, the rewards in order and then the gems; a later fill with fewer
// hides the rest.
TEST_F(SevenDayPack, ItsItemsAreTheRewardsInOrderThenTheGems) {
    const auto pack = MakeShared<UIData_SevenDayTask>();
    pack->BillingInfo = PremiumCurrencyPackDefinition::Create(
        "sevenday_pack_4", "606", std::vector<GiftReward>{{"Energy_2", 1}, {"Wood_2", 3}, {"Meadow_2", 2}}, 100, 0);
    pack->HasEndTime = true;
    pack->EndTime = DateTime::UtcNow().AddHours(5);
    UIManager::Instance()->ShowUI(pack);
    Play("wait 2");
    Ref<UIPanel_SevenDayPack> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(SevenDayTaskManager::PanelKey_Pack, panel));
    const auto shown = [&] {
        std::vector<std::string> items;
        for (const Ref<SceneObject> item : panel->_grid_itemRoot->Children()) {
            if (item->IsActiveSelf())
                items.push_back(
                    item->GetComponentInChildren<Component_Kivo_DrawnObjectIcon>()->PrefabNameOfDrawnObject() + " " +
                    item->Find("Count")->GetComponent<Label>()->GetText());
        }
        return items;
    };
    const std::string gems = UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID::Premium);
    EXPECT_THAT(shown(),
                testing::ElementsAre(UIGlobal::GetGiftRewardShowPrefabName("Energy_2") + " x1",
                                     UIGlobal::GetGiftRewardShowPrefabName("Wood_2") + " x3",
                                     UIGlobal::GetGiftRewardShowPrefabName("Meadow_2") + " x2", gems + " x100"));
    EXPECT_FALSE(panel->_prefab_item->IsActiveSelf());

    UIData_SevenDayTask smaller;
    smaller.BillingInfo = PremiumCurrencyPackDefinition::Create(
        "sevenday_pack_5", "607", std::vector<GiftReward>{{"Wood_2", 4}, {"Energy_2", 2}}, 0, 0);
    panel->SetItem(smaller);
    Play("wait 0.5");
    EXPECT_THAT(shown(), testing::ElementsAre(UIGlobal::GetGiftRewardShowPrefabName("Wood_2") + " x4",
                                              UIGlobal::GetGiftRewardShowPrefabName("Energy_2") + " x2"));
}

// The pack of the second day, as the content gives it: an egg, two energy potions and 50 gems. Its items stand side by
// side in a row of their own, under the large picture and above the clock, each with its count on its own corner.
TEST_F(SevenDayPack, ItsItemsStandSideBySideBetweenThePictureAndTheClock) {
    const auto pack = MakeShared<UIData_SevenDayTask>();
    pack->BillingInfo = PremiumCurrencyPackDefinition::Create(
        "sevenday_pack_1", "603", std::vector<GiftReward>{{"Mystery_Egg_3", 1}, {"Energy_2", 2}}, 50, 0);
    pack->HasEndTime = true;
    pack->EndTime = DateTime::UtcNow().AddHours(5);
    pack->BigImageItemName = "Mystery_Egg_3";
    UIManager::Instance()->ShowUI(pack);
    Play("wait 2");
    Ref<UIPanel_SevenDayPack> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(SevenDayTaskManager::PanelKey_Pack, panel));
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Rect both = a.Intersection(b);
        return both.Width() > 0.5f && both.Height() > 0.5f;
    };
    const Rect picture = panel->_drawnObjectIcon->Object()->GetComponent<Widget>()->ScreenRect();
    const Rect clock = panel->_ui_timeCount->GetComponent<Widget>()->ScreenRect();
    std::vector<Rect> items;
    for (const Ref<SceneObject> item : panel->_grid_itemRoot->Children()) {
        if (!item->IsActiveSelf())
            continue;
        const Rect place = item->GetComponent<Widget>()->ScreenRect();
        const Rect count = item->Find("Count")->GetComponent<Widget>()->ScreenRect();
        EXPECT_TRUE(place.Contains(count.min) && place.Contains(count.max)) << "item " << items.size() + 1;
        EXPECT_GT(count.Center().x, place.Center().x) << "item " << items.size() + 1;
        EXPECT_FALSE(overlap(place, picture)) << "item " << items.size() + 1 << " lies over the picture";
        EXPECT_FALSE(overlap(place, clock)) << "item " << items.size() + 1 << " lies under the clock";
        for (const Rect& before : items)
            EXPECT_FALSE(overlap(place, before)) << "item " << items.size() + 1 << " covers an item before it";
        items.push_back(place);
    }
    EXPECT_EQ(items.size(), 3u);
}

// The camp reaches the week's power on a day with a live event: the event's tip and the lesson that follows it come
// at the same moment as the week's panel. The panel opens by itself only once nothing of them is on screen.
TEST_F(GameTest, TheWeeksPanelOpensByItselfOnlyAfterTheTipsOnScreen) {
    Play("skip-tutorial\nunfog\nfill Dragon_Grass_3_Root 3");
    int tipsRead = 0;
    bool opened = false;
    for (int second = 0; second < 20 && !opened; ++second) {
        Play("wait 1");
        const Json state = DescribeGame(session);
        const std::string pressable = state["pressable"].ToString();
        const bool tipShows = !state["tutorial"].IsNull() || Text::Contains(pressable, "/TipNext\"");
        opened = Text::Contains(state["panels"].ToString(), SevenDayTaskManager::PanelKey_Task);
        if (tipShows) {
            EXPECT_FALSE(opened) << "under " << pressable;
            Play("press TipNext");
            ++tipsRead;
        }
    }
    ASSERT_TRUE(opened);
    EXPECT_GE(tipsRead, 1) << "the day's live event announced itself";
    // Nor does one come over it while it is open.
    Play("wait 3");
    const Json state = DescribeGame(session);
    EXPECT_TRUE(state["tutorial"].IsNull());
    EXPECT_FALSE(Text::Contains(state["pressable"].ToString(), "/TipNext\""));
}
