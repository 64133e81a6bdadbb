#include "game/app/Game.h"
#include "game/app/loader/Scene_Loading.h"
#include "game/core/play/GameStateID.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/stacks/OxaUIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

// The day's offer, told apart from another day's by the identity of its entries.
std::vector<const void*> TodaysOffer() {
    return Lists::Select(ShopSaveManager::SmartTimedShopEntries,
                         [](const auto& entry) { return static_cast<const void*>(entry.Get()); });
}

TEST_F(GameTest, TheTimedShopRollsAtEachMidnightWhileThePlayerStaysInTheCamp) {
    Play("skip-tutorial");
    const DateTimeOffset firstMidnight = DateTime::SpecifyKind(DateTime::Now().Date().AddDays(1), DateTimeKind::Local);
    EXPECT_EQ(Game::Instance()->nextRefreshTimeShopTime.ToString(), firstMidnight.ToString());

    auto offer = TodaysOffer();
    for (int day = 1; day <= 3; ++day) {
        Play("away 86400\n wait 2");
        EXPECT_NE(TodaysOffer(), offer) << "day " << day;
        EXPECT_EQ(Game::Instance()->nextRefreshTimeShopTime.ToString(), firstMidnight.AddDays(day).ToString())
            << "day " << day;
        offer = TodaysOffer();
    }
}

// The game may be sent to the background in any frame of a trip; the trip still ends where it was going, and the
// area that was left comes back as it was.
TEST_F(GameTest, APauseInAnyFrameOfATripLosesNothing) {
    Play("skip-tutorial\n put Boulder 6 23\n wait 1");
    for (int frame = 0, trip = 1; frame < 40; frame += 3, ++trip) {
        Game::Instance()->LoadLevel("Level_1_1");
        session.StepFrames(frame);
        session.Away(0);
        session.Settle();
        Play("expect /area Level_1_1\n expect /level_state Playing\n expect /counts/Boulder " + ToText(trip - 1));
        Play("fill Boulder 1\n wait 1");

        Game::Instance()->Request_LoadHome(false);
        session.StepFrames(frame);
        session.Away(0);
        session.Settle();
        Play("expect /area Level_Home\n expect /counts/Boulder 1");
    }
}

// The cover that hides the area being left is what the player looks at until the next one is built, so its bar
// shows how far the load has come, and never goes back.
TEST_F(GameTest, TheCoverOfATripFillsItsBarAsTheNextAreaLoads) {
    Play("skip-tutorial");
    const std::pair<const char*, Action<>> trips[] = {
        {"to a level", [] { Game::Instance()->LoadLevel("Level_1_1"); }},
        {"home", [] { Game::Instance()->Request_LoadHome(false); }},
        {"home after a restore",
         [] {
             Game::ShowScreenTransition("");
             Game::Instance()->ReloadFromSave();
         }},
    };
    for (const auto& [trip, request] : trips) {
        Play("wait 2");
        request();
        const Ref<UIPanel_Loading> cover = CommonUISystem::Instance()->uiPanel_loadPanel;
        std::vector<float> filled;
        for (int frame = 0; frame < 600 && (frame < 5 || cover->m_showLoading); ++frame) {
            session.StepFrames(1);
            if (cover->m_showLoading)
                filled.push_back(cover->LoadTransitionProgressBar->Value());
        }
        ASSERT_FALSE(filled.empty()) << trip;
        EXPECT_TRUE(std::ranges::is_sorted(filled)) << trip;
        EXPECT_GE(filled.back(), 0.99f) << trip;
        EXPECT_EQ(cover->LoadTransitionProgressLabel->GetText(), "100%") << trip;
    }
}

// Whether the question "Leaving already?" stands on screen.
bool AsksWhetherToLeave() {
    const std::string title = ScriptLocalization::Get("Script/Android_BackExitConfirm_Header");
    return Lists::Any(Scenes::FindComponents<Label>(), [&](const Ref<Label>& label) {
        return label->IsActiveAndEnabled() && label->GetText() == title;
    });
}

// A player who presses Back while the loading screen stands, or while the long frame that builds the camp behind it
// runs, pressed it on the loading screen: the camp that comes does not take it, and asks nothing. Back still works
// there once it stands.
TEST_F(GameTest, TheBackKeyPressedOverTheLoadingScreenIsNotTakenByTheCampThatComes) {
    Play("skip-tutorial\n enter Level_1_1");
    UIManager::Instance()->CloseAllUI();
    Play("settle");
    const auto pressBack = [] {
        for (const InputEvent::Kind kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp})
            Input::Push({.kind = kind, .index = static_cast<int>(Key::Back)});
    };
    Game::Instance()->Request_LoadHome(false);
    int frames = 0;
    for (; frames < 1200 && !(Game::InHomeCampArea() && Game::GameState == GameStateID::InLevel); ++frames) {
        pressBack();
        session.StepFrames(1);
    }
    ASSERT_LT(frames, 1200) << "the camp never came";
    ASSERT_GT(frames, 2);
    // Once more, as a window hands in what was pressed while the camp was built.
    pressBack();
    for (int frame = 0; frame < 90; ++frame) {
        session.StepFrames(1);
        ASSERT_FALSE(AsksWhetherToLeave()) << "at frame " << frame << " in the camp";
    }
    if (const char* folder = std::getenv("TUMLINS_PICTURES"))
        Play(Format("shot {0}/back-over-loading.png", std::string(folder)));
    Play("settle\n back\n wait 1");
    EXPECT_TRUE(AsksWhetherToLeave());
}

// A tip held back by a panel runs when the panel closes, in the area the player is then in. While the camp is left and
// rebuilt there is none: a panel closed then runs no tip, and a tip asked for then waits too, until the camp stands
// again. The camp's own goal note, held back with them, went with the camp that was left.
TEST_F(GameTest, ATipHeldBackWhenItsAreaIsLeftWaitsForTheNextArea) {
    Play("skip-tutorial\n wait 1");
    const std::vector<Shared<Goal>> goals = GoalManager::StarGoals();
    ASSERT_FALSE(goals.empty());
    const Shared<Goal> goal = goals.front();
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button("Header", "Body"));
    Play("wait 1");
    ASSERT_TRUE(UIManager::Instance()->HasUIShow());

    std::vector<std::string> ranIn;
    const auto tip = [&] { ranIn.push_back(Game::CurrentLevelID()); };
    UIManager::Instance()->TryShowTipActionWithoutUI(false, tip);
    InLevel_UIEventHandler::Instance()->GoalProgressedButNotComplete(0, true, goal);
    Play("wait 2");

    Game::ShowScreenTransition("");
    Game::Instance()->ReloadFromSave();
    session.StepFrames(1);
    ASSERT_FALSE(Game::ActiveLevel());
    UIManager::Instance()->CloseAllUI(true, false);
    session.StepFrames(1);
    ASSERT_FALSE(UIManager::Instance()->HasUIShow());
    UIManager::Instance()->TryShowTipActionWithoutUI(false, tip);
    EXPECT_THAT(ranIn, testing::IsEmpty()) << "while the camp is rebuilt";

    Play("settle\n expect /area Level_Home");
    UIManager::Instance()->ProgressCallBack();
    EXPECT_EQ(ranIn, (std::vector<std::string>{"Level_Home", "Level_Home"}));
    Play("wait 0.5");
    for (const Ref<Component_Kivo_GoalProgressPopup>& note :
         CommonUISystem::MainPanel()->GoalContainer->GoalProgressPopups)
        EXPECT_EQ(note->GetComponent<Widget>()->Alpha(), 0) << "a note of the camp that was left";
}

// A goal completed just before the camp is left plays its feedback after a wait; when the camp has been left by then,
// as in a restore from the save, the feedback goes with it.
TEST_F(GameTest, AGoalsFeedbackThatComesAfterItsAreaWasLeftIsDropped) {
    Play("skip-tutorial\n wait 1");
    const std::vector<Shared<Goal>> goals = GoalManager::StarGoals();
    ASSERT_FALSE(goals.empty());
    InLevel_UIEventHandler::Instance()->CompleteGoal(0, goals.front(), 0);
    Game::ShowScreenTransition("");
    Game::Instance()->ReloadFromSave();
    ASSERT_FALSE(Game::ActiveLevel());
    Play("settle\n expect /area Level_Home");
}

// A goal's reward drops a moment after the goal is done. When the camp is left before that, the reward is owed to the
// camp and drops when the camp is played again, once; not in the area that was entered.
TEST_F(GameTest, AGoalsRewardStillToDropWhenItsAreaIsLeftDropsOnTheReturnOnce) {
    Play("skip-tutorial\n wait 1");
    // A purple star may take the place of the fallen star.
    const auto rewards = [] {
        return DrawnObject::GetDefObject("Fallen_Star_0").size() + DrawnObject::GetDefObject("Purple_Star_1").size();
    };
    const std::vector<Shared<Goal>> goals = GoalManager::StarGoals();
    ASSERT_FALSE(goals.empty());
    const size_t before = rewards();
    goals.front()->Skip();
    Play("wait 0.5\n enter Level_1_1\n wait 3");
    EXPECT_EQ(rewards(), 0u) << "dropped into the level";
    Play("enter Level_Home\n wait 1");
    EXPECT_EQ(rewards(), before + 1);
    Play("enter Level_1_1\n enter Level_Home\n wait 5");
    EXPECT_EQ(rewards(), before + 1);
}
} // namespace

// A lesson that pauses the taps after a tap and the loading screen between two areas each keep the taps off for their
// own time: whichever ends first leaves the other's hold standing.
TEST_F(GameTest, TheLoadingScreenAndALessonsPauseOfTheTapsEachEndOnlyTheirOwn) {
    const auto loadingStands = [] {
        const Ref<Scene_Loading> screen = Scenes::FindComponent<Scene_Loading>();
        return screen && screen->IsActiveAndEnabled();
    };
    const auto tripHome = [&](const Action<>& whileLoading) {
        Play("enter Level_1_1");
        Game::Instance()->Request_LoadHome(false);
        int frame = 0;
        for (; frame < 600 && !loadingStands(); ++frame)
            session.StepFrames(1);
        ASSERT_TRUE(loadingStands());
        whileLoading();
        for (; frame < 1200 && loadingStands(); ++frame)
            session.StepFrames(1);
        ASSERT_FALSE(loadingStands());
    };
    Play("skip-tutorial");
    const Ref<SceneObject> canvas = SceneObject::Create("SecondToolkit");
    canvas->KeepAcrossScenes();
    const Ref<OxaUIManager> panels = canvas->AddComponent<OxaUIManager>();

    // The lesson's pause outlasts the trip: the loading screen closing gives nothing back.
    constexpr float kLongPause = 60;
    panels->DisableUIInteractable(kLongPause);
    tripHome([] { EXPECT_FALSE(UiPointer::IsEnabled()); });
    EXPECT_FALSE(UiPointer::IsEnabled());
    Play("wait 60");
    EXPECT_TRUE(UiPointer::IsEnabled());

    // A pause that ends while the loading screen stands leaves the taps off until it closes.
    tripHome([&] {
        panels->DisableUIInteractable(0);
        session.StepFrames(2);
        ASSERT_TRUE(loadingStands());
        EXPECT_FALSE(UiPointer::IsEnabled());
    });
    EXPECT_TRUE(UiPointer::IsEnabled());

    // A second pause asked while the first runs lasts to its own end.
    panels->DisableUIInteractable(1);
    Play("wait 0.5");
    panels->DisableUIInteractable(1);
    Play("wait 0.7");
    EXPECT_FALSE(UiPointer::IsEnabled());
    Play("wait 0.5");
    EXPECT_TRUE(UiPointer::IsEnabled());

    // A manager that goes while it pauses the taps takes its pause with it.
    panels->DisableUIInteractable(kLongPause);
    DestroyImmediate(canvas);
    EXPECT_TRUE(UiPointer::IsEnabled());
}
