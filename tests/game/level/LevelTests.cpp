/*
 * Plays whole levels through scripted input and checks what the player is left with: rewards,
 * balances, level records, panels and the place of the camera. The scripts hold one command per
 * line, and the tests mix them with direct writes to level records and singletons to set up a case
 * and with direct reads to judge it. The fixture's helpers build on one another: a full win first
 * reaches the result and then taps it away, and running out of time needs a challenge that has
 * already started. Because records are plain shared data, the moment of a write matters, before
 * entry, or after entry and before the win. Tests that change the language or the challenge
 * variant set it again at their end.
 */
#include "engine/internal/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Label.h"
#include "game/app/Game.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/level/Goal.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/level/input/CameraManager.h"
#include "game/level/panels/Component_Kivo_BringHomeMenu.h"
#include "game/level/panels/Component_Kivo_BringHomeMenuItem.h"
#include "game/level/panels/Component_Kivo_LevelInfoPanel.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/ui/animation/SmallAnimations.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

// Starts each test past the tutorial; a test about tutorial tips has to turn PlayState::TutorialOn
// on again for itself. The helpers that use ASSERT return void because a failed ASSERT is a bare
// return. It leaves the helper and not the test that called it, so the caller's next steps still
// run with the failure recorded.
class LevelTest : public GameTest {
protected:
    LevelTest() { Play("skip-tutorial"); }

    // Makes the statue that wins, and waits until the result has been told.
    void WinUpToTheResult() {
        // The board is emptied first so that the three broken statues are the pieces in play. Two
        // wait at 2 2 and 3 2, and the third is dragged from 2 3 onto 3 2, which makes the merge.
        Play("heal\n clear\n put ElderStatue_Broken_Root 2 2\n put ElderStatue_Broken_Root 3 2\n"
             "put ElderStatue_Broken_Root 2 3\n drag 2 3 3 2");
        // The tally has no fixed length, so its state is polled once a second. The limit of 60
        // turns a level that is never won into a failure instead of an endless loop.
        for (int second = 0; Game::ActiveLevel()->PointsTallyState() != PointsTallyStateID::WaitForContinueTap;
             ++second) {
            ASSERT_LT(second, 60);
            Play("wait 1");
        }
    }
    // The same, and taps the score away.
    void Win() {
        WinUpToTheResult();
        // In this state the tally waits for a tap, so the touch is what ends it. The waits on
        // either side let the score settle before the tap and the next screen open after it.
        Play("wait 2\n touch 640 600\n wait 1");
    }

    // The 4.5 seconds after Start cover the countdown, so a caller gets a round whose clock is
    // already running. A test that must look in before the clock starts presses Start itself and
    // waits less.
    void StartChallenge() { Play("enter Level_1_4_Challenge\n wait 1\n press Start\n wait 4.5"); }
    void RunOutOfTime() {
        // A tenth of a second is left rather than none, so the round ends by the clock's own
        // passing during the two-second wait. A challenge must be running, since the controller is
        // used without a check.
        ChallengeLevelController::Instance()->timeLeftInSeconds = 0.1f;
        Play("wait 2");
    }

    static int WaitingRewards() {
        // Reads the saved record and not the objects on the board, so it tells what would survive
        // a quit. A missing record and an empty one both count as 0.
        const auto record = ZoSaveLoad::LoadBringHomeData();
        return record ? Lists::Count(record->m_drawnObjectsData) : 0;
    }
};

// Follows one paid reward from the menu to the camp: pressing it takes it or puts it back, the
// gems go once, and it arrives as a single orb.
TEST_F(LevelTest, WhatIsTakenAfterAWinIsPaidOnceAndDroppedInTheCamp) {
    // With one win on record beforehand, the coming win is the second, which the count of 2 near
    // the end relies on.
    LevelDataManager::Find("Level_2_3")->TimesWon = 1;
    Play("enter Level_2_3");
    // Set after entry and before the win, so that the menu has an item with a price for the search
    // below to find.
    LevelDataManager::Find("Level_2_3")->PremiumRewardChance = 1;
    Win();
    const auto& items = Component_Kivo_BringHomeMenu::Kivo_MenuItems;
    const auto paid = std::ranges::find_if(items, [](const auto& item) { return item->Cost() > 0; });
    ASSERT_NE(paid, items.end());
    const std::string press = "press " + (*paid)->ObjectName() + "\n";
    // Worked out before the first press. However often the item is taken and put back, the balance
    // at the end must be lower by exactly one cost.
    const int gemsLeft = Currencies::Premium() - (*paid)->Cost();

    // Two presses take the item and put it back, so nothing waits. The third press takes it again
    // and leaves one waiting, already saved though Done has not been pressed.
    Play(press + press);
    EXPECT_EQ(WaitingRewards(), 0);
    Play(press);
    EXPECT_EQ(WaitingRewards(), 1) << "a paid item must survive a quit before Done";
    Play("press Done\n wait 8\n expect /area Level_Home\n back\n wait 5");
    CloseSelfOpeningOffers();

    EXPECT_EQ(Currencies::Premium(), gemsLeft);
    EXPECT_EQ(LevelDataManager::Find("Level_2_3")->TimesWon, 2);
    Play("save\n tap 9 25\n wait 1\n press Info");
    // By now the camp has received the reward: the waiting list is empty and one orb stands in the
    // world, so the item was moved and not handed out twice.
    EXPECT_EQ(WaitingRewards(), 0);
    EXPECT_EQ(Scenes::FindComponents<LootOrb>().size(), 1u);
}

// A bar over an object in the world, such as a Tumlin's harvest, is drawn under the result's dimming and its cards.
TEST_F(LevelTest, BarsInTheWorldStayUnderTheResultScreen) {
    // The same three statues as in WinUpToTheResult, spelled out because the bar has to be
    // attached after the board is cleared and before the winning drag. The flower stands apart
    // from the merge, so it and its bar are still there when the result opens.
    Play("enter Level_1_3\n heal\n clear\n put Dreamflower_3 4 2\n put ElderStatue_Broken_Root 2 2\n"
         "put ElderStatue_Broken_Root 3 2\n put ElderStatue_Broken_Root 2 3");
    const Ref<DrawnObject> flower = DrawnObject::GetDefObject("Dreamflower_3").at(0);
    const Ref<Component_ProgressMeter> bar = flower->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Harvest");
    bar->SetFill(0.5f);
    Play("drag 2 3 3 2");
    for (int second = 0; Game::ActiveLevel()->PointsTallyState() != PointsTallyStateID::WaitForContinueTap; ++second) {
        ASSERT_LT(second, 60);
        Play("wait 1");
    }
    Play("wait 1");
    const auto screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
    ASSERT_TRUE(screen->bg->IsActiveInHierarchy());
    ASSERT_TRUE(bar->ProgressBar && bar->ProgressBar->IsActiveInHierarchy());

    DrawList list;
    // The items stand in drawing order, so a smaller index is drawn earlier and lies beneath a
    // larger one.
    list.CollectScene();
    // Holds the first item that belongs to the dimming, while lastOfBar holds the last item that
    // belongs to the bar. Comparing these two extremes settles it for the whole bar: with bar
    // items at 10 and 11 and the dimming first seen at 40, 11 < 40 passes.
    std::optional<size_t> shade;
    size_t lastOfBar = 0, barItems = 0;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        const SceneObject* object = list.Items()[i].object;
        // A drawn item may belong to a child object, so both loops climb the parents to see
        // whether the item hangs under the object sought.
        for (const SceneObject* up = object; up; up = up->Parent().Get())
            if (up == screen->bg.Get() && !shade)
                shade = i;
        for (const SceneObject* up = object; up; up = up->Parent().Get())
            if (up == bar->ProgressBar.Get()) {
                lastOfBar = i;
                ++barItems;
                break;
            }
    }
    // Both must have been found before they are compared. With no bar items lastOfBar would still
    // be 0, and the comparison could pass without proving anything.
    ASSERT_TRUE(shade.has_value());
    ASSERT_GT(barItems, 0u);
    EXPECT_LT(lastOfBar, *shade);
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// A start is reported as the camp's, as a new game on a level without a save of its own, or as one in the middle.
TEST_F(LevelTest, EachStartIsReportedAsTheCampANewGameOrAGameInTheMiddle) {
    // The first entry finds no save and counts as a new game. The save made there turns the second
    // entry into a start in the middle, and the trip between them gives the camp's start.
    Play("enter Level_1_2\n save\n enter Level_Home\n enter Level_1_2");
    // A missing log reads as empty text, so the checks below fail with a plain message. The
    // expected pieces stop after the level's name, which leaves the later fields of each entry
    // free to change.
    const std::string log = Files::Read(Application::DataFolder() / "analytics.log").value_or("");
    for (const char* start : {R"(["start","type,camp,level,Level_Home,)", R"(["start","type,newg,level,Level_1_2,)",
                              R"(["start","type,midg,level,Level_1_2,)"})
        EXPECT_THAT(log, testing::HasSubstr(start));
}

// Beside "New record!" the best is the score just made; without a record it is the best that still stands.
TEST_F(LevelTest, TheBestScoreOfTheResultIsTheOneThatStandsAfterTheWin) {
    // The two passes cover both outcomes: any score above 0 beats a best of 0, while a best of a
    // million is meant to stand.
    for (const int bestBefore : {0, 1'000'000}) {
        SCOPED_TRACE(bestBefore);
        Play("enter Level_1_2");
        LevelDataManager::Find("Level_1_2")->HighScore = bestBefore;
        WinUpToTheResult();
        Play("wait 1");
        const Shared<Level> level = Game::ActiveLevel();
        const auto screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
        ASSERT_GT(level->Points, 0);
        // Computed from the score really made, not assumed from the pass. With a score of 1,200,
        // the first pass expects the stamp and a best of 1,200, and the second expects no stamp
        // and a best of 1,000,000.
        const bool record = bestBefore < level->Points;
        EXPECT_EQ(screen->Win_NewHighScoreStamp->IsActiveInHierarchy(), record);
        EXPECT_EQ(screen->Win_Label_HighScore->GetText(),
                  Format(ScriptLocalization::Get("Script/Level_BestScore"), record ? level->Points : bestBefore));
        // Taps the result away and lets the game come to rest, so that the next pass can enter the
        // level again.
        Play("wait 2\n touch 640 600\n wait 1\n settle");
        UIManager::Instance()->CloseAllUI();
    }
}

// A level's card shows "-" for the time and the score until the level is won, and then the best of each.
TEST_F(LevelTest, AWonLevelsCardShowsItsBestTimeAndScore) {
    // Opens the level's card afresh and reads its two figures as shown, trimmed of spaces. Panels
    // are closed first so that the card found is the one just opened, and using the same steps
    // before and after the win keeps the two readings comparable.
    const auto figures = [this] {
        UIManager::Instance()->CloseAllUI();
        UIManager::Show(MakeShared<LevelInfoModalDialogDefinition>(LevelDataManager::Find("Level_1_2")));
        Play("wait 1");
        const Ref<SceneObject> card = Scenes::FindComponent<Component_Kivo_LevelInfoPanel>()->Object();
        const auto figure = [&](const char* name) {
            return Text::Trim(card->Find(Concat(name, "/Value"))->GetComponent<Label>()->GetText());
        };
        return std::pair(figure("BestTime"), figure("HighScore"));
    };
    EXPECT_EQ(figures(), std::pair(std::string("-"), std::string("-")));
    UIManager::Instance()->CloseAllUI();
    Play("enter Level_1_2");
    Win();
    Play("settle");
    const Shared<LevelData> level = LevelDataManager::Find("Level_1_2");
    ASSERT_GT(level->HighScore, 0);
    // The expected texts are built from the level's record, so the test does not depend on how
    // long the win took or what it scored.
    EXPECT_EQ(figures(), std::pair(Timer(level->BestTime).GetDisplayString(), Format("{0:n0}", level->HighScore)));
    UIManager::Instance()->CloseAllUI();
}

// The stamps that rate the score and tell of a record stand on the score card, within its edges, in any language.
TEST_F(LevelTest, TheResultsStampsStandWithinTheScoreCard) {
    for (const char* language : {"en", "de", "ja", "ru"}) {
        SCOPED_TRACE(language);
        // Chosen before the level is entered, so that the result's texts are made in this
        // language.
        LanguageManager::SetCurrentLangaugeCode(language);
        Play("enter Level_1_2");
        // The win of the pass before left its score as the best. Without this reset a later pass
        // might make no record, and the stamp to be measured would stay hidden.
        LevelDataManager::Find("Level_1_2")->HighScore = 0;
        WinUpToTheResult();
        Play("wait 1");
        const auto screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
        // The rating's stamp is looked up under its locator, and exactly one label must be there.
        // The record's stamp is then added to the same list, so both go through the same check.
        std::vector<Ref<Label>> stamps = screen->Win_PlayerScoreQualityStampLocator->GetComponentsInChildren<Label>();
        ASSERT_EQ(stamps.size(), 1u) << "the score is rated";
        ASSERT_TRUE(screen->Win_NewHighScoreStamp->IsActiveInHierarchy());
        stamps.push_back(screen->Win_NewHighScoreStamp->GetComponent<Label>());
        const Rect card = screen->Win_AllScoreContainer->GetComponent<Widget>()->WorldRect();
        for (const Ref<Label>& stamp : stamps) {
            SCOPED_TRACE(stamp->GetText());
            const Rect words = stamp->WorldRect();
            // When a rectangle's two opposite corners lie inside the card, all of it does, so no
            // other corner needs a look. The message prints both rectangles to show which edge was
            // crossed.
            EXPECT_TRUE(card.Contains(words.min) && card.Contains(words.max))
                << words.min.x << "," << words.min.y << " " << words.max.x << "," << words.max.y << " on the card "
                << card.min.x << "," << card.min.y << " " << card.max.x << "," << card.max.y;
        }
        Play("wait 2\n touch 640 600\n wait 1\n settle");
        UIManager::Instance()->CloseAllUI();
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

// The sixth level's last goal reads in three lines or more in German and Russian: its caption stays under its star,
// and "New record!" off it.
TEST_F(LevelTest, TheResultsGoalCaptionsHangUnderTheStarsClearOfTheScoreCardAndItsRecord) {
    for (const char* language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        LanguageManager::SetCurrentLangaugeCode(language);
        LevelDataManager::Find("Level_2_2")->HighScore = 0;
        // No drag is needed here: the pieces are put down finished, and the awake statue comes
        // last, after a wait, to bring on the win.
        Play("enter Level_2_2\n heal\n clear\n put Dreamflower_3 2 2\n put ElderStatue_Fixed_Root 3 2\n"
             "put ElderStatue_Fixed_Root 2 3\n wait 2\n put ElderStatue_Awake_Root 3 3");
        for (int second = 0; Game::ActiveLevel()->PointsTallyState() != PointsTallyStateID::WaitForContinueTap;
             ++second) {
            ASSERT_LT(second, 60);
            Play("wait 1");
        }
        Play("wait 1");
        const auto screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
        ASSERT_TRUE(screen->Win_NewHighScoreStamp->IsActiveInHierarchy());
        // Index 2 is the third goal. Its caption is then searched for by text, because the
        // captions follow the lit stars and need not stand in the order of the goals.
        const std::string lastGoal = LevelDataManager::Find("Level_2_2")->ActiveStarGoals.at(2)->Text();
        const auto longest = *std::ranges::find_if(
            screen->Win_Star_Goals, [&](const Ref<Label>& caption) { return caption->GetText() == lastGoal; });
        ASSERT_TRUE(longest->IsVisible());
        // Lays the caption out again with the label's own style and size to count its lines. If a
        // translation became short enough for two lines, this fails, since the case the test is
        // there for would be gone.
        TextLayout lines;
        lines.Arrange(longest->GetText(), longest->style, longest->Size());
        ASSERT_GE(lines.Lines().size(), 3u) << longest->GetText();

        const Rect card = screen->Win_AllScoreContainer->GetComponent<Widget>()->WorldRect();
        const Rect stamp = screen->Win_NewHighScoreStamp->GetComponent<Widget>()->WorldRect();
        for (const Ref<Label>& caption : screen->Win_Star_Goals) {
            if (!caption->IsVisible())
                continue;
            SCOPED_TRACE(caption->GetText());
            const Rect words = caption->WorldRect();
            // The empty and the full picture of each star are both checked, so a caption must keep
            // clear of them whichever one is showing.
            for (const Ref<SceneObject>& star :
                 {screen->Win_Star1_Empty, screen->Win_Star1_Full, screen->Win_Star2_Empty, screen->Win_Star2_Full,
                  screen->Win_Star3_Empty, screen->Win_Star3_Full})
                EXPECT_FALSE(words.Overlaps(star->GetComponent<Widget>()->WorldRect())) << star->Name();
            EXPECT_FALSE(words.Overlaps(card));
            EXPECT_FALSE(words.Overlaps(stamp));
        }
        Play("wait 2\n touch 640 600\n wait 1\n settle");
        UIManager::Instance()->CloseAllUI();
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

// The stars light by the count of goals met: with the sixth level's first and last goals met and not its second, the
// two lit stars stand over the two goals met, and the empty one over the goal missed.
TEST_F(LevelTest, EachLitStarOfTheResultStandsOverAGoalThatWasMet) {
    // The statue merges climb from rubble to broken to fixed. Their order matters, because what
    // one step makes is what the next step merges.
    Play("enter Level_2_2\n press ToWinPanel/Card\n merge-all PlainGrass 5\n merge-all ElderStatue_Rubble_Root 5\n"
         "merge-all ElderStatue_Broken_Root 5\n merge-all ElderStatue_Fixed_Root 3");
    for (int second = 0; Game::ActiveLevel()->PointsTallyState() != PointsTallyStateID::WaitForContinueTap; ++second) {
        ASSERT_LT(second, 60);
        Play("wait 1");
    }
    const auto& goals = LevelDataManager::Find("Level_2_2")->ActiveStarGoals;
    ASSERT_EQ(goals.size(), 3u);
    // Makes sure the play gave the pattern met, missed, met. With any other pattern the stars
    // could match the goals by plain order, and the test would prove little.
    ASSERT_TRUE(goals[0]->Complete() && !goals[1]->Complete() && goals[2]->Complete());
    const auto screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
    const Ref<SceneObject> lit[] = {screen->Win_Star1_Full, screen->Win_Star2_Full, screen->Win_Star3_Full};
    // Each caption is recognised by its text and its star must be lit exactly when that goal was
    // met. With goals A, B and C and B missed, A and C belong under the first two stars and B
    // under the third. The order of A and C between themselves is left open.
    for (size_t star = 0; star < goals.size(); ++star) {
        const std::string caption = screen->Win_Star_Goals[star]->GetText();
        const bool met = caption == goals[0]->Text() || caption == goals[2]->Text();
        EXPECT_TRUE(met || caption == goals[1]->Text()) << caption;
        EXPECT_EQ(lit[star]->IsActiveSelf(), met) << star << ": " << caption;
    }
}

// Takes everything the menu offers and then measures each card, so no tick may cover a visible
// word on any of them.
TEST_F(LevelTest, TheTickOnATakenThingLeavesEveryWordOfItsCardInSight) {
    LevelDataManager::Find("Level_2_3")->TimesWon = 1;
    Play("enter Level_2_3");
    Win();
    // Taken by value, unlike the reference in the payment test, so the loops walk a list of their
    // own while the presses act on the menu.
    const auto items = Component_Kivo_BringHomeMenu::Kivo_MenuItems;
    ASSERT_FALSE(items.empty());
    for (const auto& item : items)
        Play("press " + item->ObjectName());
    // Gives the ticks time to appear before their rectangles are read.
    Play("wait 0.5");
    for (const auto& item : items) {
        SCOPED_TRACE(item->ObjectName());
        const Ref<SceneObject> tick = item->Object()->Find("Picture/CheckMark");
        ASSERT_TRUE(tick && tick->IsActiveInHierarchy());
        const Rect tickRect = tick->GetComponent<Widget>()->WorldRect();
        // Hidden labels and labels without text still have a rectangle but show no words, so they
        // are passed over.
        for (const Ref<Label>& label : item->Object()->GetComponentsInChildren<Label>())
            if (label->IsVisible() && !label->GetText().empty())
                EXPECT_FALSE(tickRect.Overlaps(label->WorldRect())) << label->GetText();
    }
}

// Kills all the land at once and checks that the defeat is counted a single time, however many
// taps it takes to get home.
TEST_F(LevelTest, ALevelWithoutLivingLandIsLostOnce) {
    Play("enter Level_2_1");
    // Walks a copy of the list, since killing a cell may change the board's own list of living
    // cells during the loop.
    for (const Ref<Cell>& cell : std::vector(Board::Instance()->LivingCells))
        cell->MakeDead(1);
    Play("wait 1\n expect /level_state Defeat");
    // Taps once a second until the camp is reached, for 30 seconds at most. If it is not reached
    // by then, the area check below reports it.
    for (int second = 0; second < 30 && !Game::InAHomeArea(); ++second)
        Play("wait 1\n touch 640 600");
    Play("settle\n expect /area Level_Home");
    EXPECT_EQ(LevelDataManager::Find("Level_2_1")->TimesLost, 1);
    // A lost level must leave no save, or the next visit would resume a board without land.
    EXPECT_FALSE(Level::LevelSaveFileExists("Level_2_1"));
}

// The pause dialog says what coming back will cost, one energy more for each exit before the end; leaving for the map
// names the map on the loading cover; a level's card names the win that opens the rewards until it is won.
TEST_F(LevelTest, TheWayOutOfALevelSaysWhatItCostsAndWhereItLeads) {
    // Returns the dialog's line on the cost of coming back, or empty text when the line is hidden,
    // so one helper serves levels that charge and the camp that does not.
    const auto returnCost = [this] {
        Play("open Kivo/UIPanel_LevelOption\n settle");
        const Ref<PopupUIBase> options = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_LevelOption");
        const Ref<SceneObject> cost = options->Object()->Find("ReturnCost");
        return cost->IsActiveInHierarchy() ? cost->GetComponent<Label>()->GetText() : std::string();
    };
    Play("enter Level_1_2\n settle");
    const Shared<LevelData> level = LevelDataManager::Find("Level_1_2");
    // The expected costs rest on this base of 1. Leaving the first visit would make the return
    // cost 1 + 1 = 2, and after one exit, leaving again makes it 1 + 2 = 3.
    ASSERT_EQ(level->EnergyCost, 1);
    EXPECT_THAT(returnCost(), testing::HasSubstr("⚡2:"));
    // The wait is kept to 0.2 seconds so that the loading cover is still up when its labels are
    // read.
    Play("press Map\n wait 0.2");
    const Ref<UIPanel_Loading> cover = CommonUISystem::Instance()->uiPanel_loadPanel;
    std::string said;
    // The labels are joined so that the test does not depend on which one carries the message. The
    // ellipsis is cut from the expected text, so the way the cover shows its dots does not matter
    // either.
    for (const Ref<Label>& label : cover->Object()->GetComponentsInChildren<Label>())
        said += label->GetText();
    EXPECT_THAT(said, testing::HasSubstr(Text::Replace(ScriptLocalization::Get("Script/Load_EnteringMap"), "…", "")));
    Play("settle\n enter Level_1_2\n settle");
    EXPECT_THAT(returnCost(), testing::HasSubstr("⚡3:"));
    // A level that keeps nothing, such as the camp, is left free.
    UIManager::Instance()->CloseAllUI();
    Play("enter Level_Home\n settle");
    EXPECT_EQ(returnCost(), "");
    UIManager::Instance()->CloseAllUI();

    // Collects the text of all active labels that speak of rewards after a level is pressed on the
    // map. It searches for an English word, so it works only with the game in English.
    const auto rewardsLine = [this] {
        Play("open Kivo/UIPanel_ChooseLevel\n settle\n press Level1\n wait 1");
        std::string lines;
        for (const Ref<Label>& label : Scenes::FindComponents<Label>())
            if (label->IsActiveAndEnabled() && label->GetText().find("rewards") != std::string::npos)
                lines += label->GetText();
        UIManager::Instance()->CloseAllUI();
        return lines;
    };
    const Shared<LevelData> opener = LevelDataManager::RewardsUnlockLevel();
    // The space after the number belongs to the check: for level 1 it keeps "Win level 12" from
    // passing as a match.
    EXPECT_THAT(rewardsLine(), testing::HasSubstr(Format("Win level {0} ", opener->LevelIndex)));
    opener->TimesWon = 1;
    EXPECT_THAT(rewardsLine(), testing::Not(testing::HasSubstr("Win level")));
}

// The total shown before anything is won must equal the count reached once everything is. With 60
// stars in all, the map reads "0 / 60" first and "60 / 60" at the end.
TEST_F(LevelTest, TheMapCountsUpToEveryGoalStarAndChallengeStageAndNoFurther) {
    const auto shownOnTheMap = [this] {
        Play("open Kivo/UIPanel_ChooseLevel\n settle");
        const Ref<PopupUIBase> map = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ChooseLevel");
        const std::string text = map->Object()->Find("Container/Figures/Stars/Value")->GetComponent<Label>()->GetText();
        UIManager::Instance()->CloseAllUI();
        return text;
    };
    const std::string before = shownOnTheMap();
    for (const auto& [id, level] : LevelDataManager::LevelData) {
        // The camp and event levels are left out, as they add nothing to the map's figure.
        if (level->IsAHomeArea || level->IsEventLevel())
            continue;
        level->MaxStarsAchieved = Lists::Count(level->ActiveStarGoals);
        // A challenge is won once for each of its three stages, while another level needs a single
        // win beside its goals.
        level->TimesWon = level->IsChallenge ? 3 : 1;
    }
    // The records were written directly, so the total has to be counted again before it is read
    // here and shown on the map.
    LevelDataManager::ReTallyNumStarsEarned();
    const std::string all = ToText(LevelDataManager::TotalLevelStarsEarned);
    EXPECT_EQ(before, "0 / " + all);
    EXPECT_EQ(shownOnTheMap(), all + " / " + all);
}

// Runs the clock out three times in one round. The first extra time is free, the second takes 50
// gems, and the third cannot be bought with the 50 that remain.
TEST_F(LevelTest, TimeIsFreeOnceThenCostsGemsAndWithoutThemTheDialogStays) {
    StartChallenge();
    const auto clock = ChallengeLevelController::Instance();
    RunOutOfTime();
    Play("press Buy\n settle\n expect /balances/gems 100");
    // The clock had run out, so what is left is the time just bought. The tolerance of a second
    // allows for the clock running on while the game settles.
    EXPECT_NEAR(clock->TimeLeftInSeconds(), 30, 1);
    RunOutOfTime();
    Play("press Buy\n settle\n expect /balances/gems 50");

    RunOutOfTime();
    // After the refused purchase and a step back, the gems are untouched and the offer is still
    // the front panel, so the player can still decide. Closing it leads to the defeat's popup and
    // from there to the camp.
    Play("press Buy\n settle\n back\n settle\n expect /balances/gems 50\n expect /panels/0 Kivo/UIPanel_BuyMoreTime");
    Play("press Close\n wait 1\n expect /panels/0 Kivo/UIPanel_CommonPopupSmall\n press \"Try Again\"\n wait 5\n "
         "settle\n"
         "expect /area Level_Home");
}

// The shop's hint never opens while a round's clock runs: a round that runs low leaves the board and its drags to the
// player, and the hint opens before the next round's clock, which stands still until the hint is closed.
TEST_F(LevelTest, TheShopHintWaitsForARoundThatHasNotBegun) {
    using State = ChallengeLevelController::TutorialState;
    // A tip on this list counts as already shown and would not come again, so it is taken off to
    // let the hint open.
    std::erase(TomeTip::TipsShownBefore, EnumName(GameTipTypeID::Tip_Challenge_Levels_Shop));
    StartChallenge();
    // Asks for the controller anew at each use, because the test leaves the challenge and enters
    // it again, and a stored one could belong to the round before.
    const auto clock = [] { return ChallengeLevelController::Instance(); };
    clock()->timeLeftInSeconds = 20;
    // The grass arriving at 0 1 proves that the drag reached the board and that no panel caught
    // it.
    Play("wait 2\n drag 1 1 0 1\n wait 1\n expect /at/0,1 PlainGrass");
    EXPECT_EQ(clock()->ShopTutorialState, State::Disabled);
    EXPECT_FALSE(UIManager::Instance()->HasUIShow());
    // Three seconds of waits from 20 leave about 17, so a clock that had been held back would fail
    // here.
    EXPECT_LT(clock()->TimeLeftInSeconds(), 18);

    RunOutOfTime();
    Play("press Close\n wait 1\n press \"Try Again\"\n wait 5\n settle");
    UIManager::Instance()->CloseAllUI();
    // Two seconds after Start the countdown is not yet over, which is the moment the hint is meant
    // for. StartChallenge would wait too long.
    Play("enter Level_1_4_Challenge\n wait 1\n press Start\n wait 2");
    EXPECT_EQ(clock()->ShopTutorialState, State::ShowingGameTip);
    const float left = clock()->TimeLeftInSeconds();
    Play("press TipNext\n wait 1\n expect /panels/0 Kivo/UIPanel_UberShopTutorial\n wait 3");
    // Compared exactly, because a clock that stands still must lose nothing during these four
    // seconds.
    EXPECT_EQ(clock()->TimeLeftInSeconds(), left);
    Play("back\n wait 1\n expect /panels/0 Kivo/UIPanel_ChallengeCountdown\n wait 5");
    EXPECT_EQ(clock()->ShopTutorialState, State::Disabled);
    // With the hint closed the countdown runs out and the clock moves again. Half a second less is
    // enough to show it.
    EXPECT_LT(clock()->TimeLeftInSeconds(), left - 0.5f);
    EXPECT_FALSE(clock()->shopHintDue);
}

// A stage's tip, asked for as the intro slides out, is read before the countdown opens, and the countdown follows it.
TEST_F(LevelTest, AChallengeStagesTipComesBeforeItsCountdown) {
    PlayState::TutorialOn = true;
    // With the tutorial on, the tip must also be off the list of those already shown, or it would
    // not open.
    std::erase(TomeTip::TipsShownBefore, EnumName(GameTipTypeID::Tip_Challenge_Stage1));
    const auto counting = [] { return UIManager::Instance()->ContainesUI("Kivo/UIPanel_ChallengeCountdown"); };
    Play("enter Level_1_4_Challenge\n wait 1\n press Start");
    bool tipRead = false;
    // Looks ten times a second, so a countdown that opens even briefly ahead of the tip is caught.
    // The loop gives up after 100 looks.
    for (int tenth = 0; tenth < 100 && !tipRead; ++tenth) {
        ASSERT_FALSE(counting()) << "the countdown opened before the stage's tip, at " << tenth / 10.f << " s";
        if (TomeTip::AnyTutorialShowing()) {
            Play("wait 1\n press TipNext\n wait 1");
            // Asked again after the press, because the tip may have more to show. In that case the
            // loop goes on and presses once more.
            tipRead = !TomeTip::AnyTutorialShowing();
        }
        Play("wait 0.1");
    }
    ASSERT_TRUE(tipRead) << "the stage's tip never showed";
    Play("wait 0.5");
    EXPECT_TRUE(counting());
}

// Backing out of the card before a fresh round begins leaves nothing behind: the energy paid comes back, as the card
// says, no visit is kept and the next start costs what a first one does. A board resumed from an earlier visit keeps
// that visit, and its card promises nothing.
TEST_F(LevelTest, BackingOutOfAFreshChallengesCardGivesItsEntryBack) {
    const Shared<LevelData> level = LevelDataManager::Find("Level_1_4_Challenge");
    // What the card says of backing out, empty when it says nothing.
    std::string cardSays;
    // Enters by the call that charges energy, since the balance is what the test follows. The
    // card's text is handed out through cardSays because ASSERT needs a lambda without a return
    // value.
    const auto enter = [&] {
        ASSERT_TRUE(LevelManager::EnterLevelAndChargeEnergy(level->LevelID));
        Play("wait 4\n expect /panels/0 Kivo/UIPanel_ChallengeIntro");
        const Ref<PopupUIBase> card = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ChallengeIntro");
        const Ref<SceneObject> refund = card->Object()->Find("Refund");
        ASSERT_TRUE(refund);
        cardSays = refund->IsActiveInHierarchy() ? refund->GetComponent<Label>()->GetText() : std::string();
    };
    Play("give energy 10\n settle");
    const int energy = Currencies::Energy();
    const int firstCost = LevelManager::GetEnergyCost(level);
    // With a free entry, a refund could not be told from no charge at all.
    ASSERT_GT(firstCost, 0);
    enter();
    // With 20 energy and a cost of 3, entering leaves 17 and backing out brings back 20. The next
    // entry must then cost 3 again, and not 4 as after a real visit.
    EXPECT_EQ(Currencies::Energy(), energy - firstCost);
    EXPECT_EQ(cardSays, Format(ScriptLocalization::Get("Script/Challenge_Start_Refund"), firstCost));
    Play("back\n wait 6");
    EXPECT_NE(Game::CurrentLevelID(), level->LevelID);
    EXPECT_EQ(Currencies::Energy(), energy);
    EXPECT_FALSE(Level::LevelSaveFileExists(level->LevelID));
    EXPECT_EQ(LevelManager::GetEnergyCost(level), firstCost);

    enter();
    // Start is what turns the entry into a visit: leaving for the map afterwards keeps a save and
    // raises the next cost by one.
    Play("press Start\n wait 5");
    Game::Instance()->Request_LoadWorldMap();
    Play("wait 6");
    ASSERT_TRUE(Level::LevelSaveFileExists(level->LevelID));
    const int resumeCost = LevelManager::GetEnergyCost(level);
    EXPECT_EQ(resumeCost, firstCost + 1);
    const int before = Currencies::Energy();
    enter();
    EXPECT_EQ(cardSays, "") << "a resumed visit gives nothing back";
    Play("back\n wait 6");
    // The same step back as before, but now the energy stays spent and the save remains, since the
    // card belonged to a resumed board.
    EXPECT_EQ(Currencies::Energy(), before - resumeCost);
    EXPECT_TRUE(Level::LevelSaveFileExists(level->LevelID));
    EXPECT_GT(LevelManager::GetEnergyCost(level), firstCost);
}

// The stage's pay must not depend on a press in the victory panel.
TEST_F(LevelTest, AChallengePaysItsStageEvenWhenItsPanelIsDismissed) {
    StartChallenge();
    Win();
    // Closes the panel without taking anything from it. The win and the orb in the camp must come
    // all the same.
    UIManager::Instance()->CloseAllUI();
    Play("wait 8\n expect /area Level_Home");
    EXPECT_EQ(LevelDataManager::Find("Level_1_4_Challenge")->TimesWon, 1);
    EXPECT_EQ(Scenes::FindComponents<LootOrb>().size(), 1u);
}

// The panel of a won stage shows and pays that stage's prize at that stage's price, though the win is counted by then.
TEST_F(LevelTest, AWonChallengeStageShowsAndPaysItsOwnPrizeAtItsOwnPrice) {
    const Shared<LevelData> level = LevelDataManager::Find("Level_1_4_Challenge");
    for (const int wins : {0, 1}) {
        level->TimesWon = wins;
        // Read before the round is played. The stage follows from the count of wins, so after the
        // victory the same call could answer with the next stage.
        const Shared<ChallengeLevelData> stage = level->GetChallengeV2Data();
        ASSERT_TRUE(stage && stage->Reward);
        Play("give energy 30\n give gems 100");
        StartChallenge();
        Win();
        const Ref<PopupUIBase> panel = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ChallengeVictory");
        ASSERT_TRUE(panel) << wins;
        EXPECT_EQ(panel->Object()->Find("RewardName")->GetComponent<Label>()->GetText(), stage->Reward->Name()) << wins;
        const int gems = Currencies::Premium();
        Play("press Double\n wait 1");
        // Doubling costs the price of the stage just played, and the record must then hold the
        // same prize twice, which is what the vector of two equal names stands for.
        EXPECT_EQ(Currencies::Premium(), gems - stage->RewardDupeCostGems) << wins;
        const auto record = ZoSaveLoad::LoadBringHomeData();
        ASSERT_TRUE(record) << wins;
        EXPECT_EQ(Lists::Select(record->m_drawnObjectsData, [](const auto& item) { return item->m_prefabName; }),
                  std::vector<std::string>(2, stage->Reward->PrefabName))
            << wins;
        Play("wait 8\n expect /area Level_Home\n settle");
        CloseSelfOpeningOffers();
    }
}

// Checks the camera's direction, its zoom and its limits in the camp, where the fixture starts.
TEST_F(LevelTest, TheCameraFollowsADragZoomsAndStaysOverTheCamp) {
    Play("wait 2");
    const Vec2 start = CameraManager::Position2D();
    // A swipe to the right pulls the world along with the finger, so the view moves left and x
    // falls. The swipe is level, so y must hold.
    Play("swipe 300 200 700 200\n settle");
    EXPECT_LT(CameraManager::X(), start.x - 3);
    EXPECT_NEAR(CameraManager::Y(), start.y, 0.1f);

    const float zoom = CameraManager::Zoom();
    Play("wheel -3\n wait 1");
    EXPECT_GT(CameraManager::Zoom(), zoom);
    // Ten rounds of zooming out and pulling right are meant to push past both limits. The zoom
    // must then stop at its widest, and the view's left edge must rest on the camp's left bound.
    for (int swipe = 0; swipe < 10; ++swipe)
        Play("wheel -5\n swipe 200 300 1100 300\n settle");
    EXPECT_LE(CameraManager::Zoom(), CameraManager::k_zoomWidest_InLevel);
    EXPECT_NEAR(CameraManager::Camera()->WorldRect().min.x, CameraManager::Instance()->m_homeBounds.Min().x, 0.1f);
}

// Nothing moves the view that the player did not move: a wonder merged in view is celebrated where it stands, and a
// press stops a glide.
TEST_F(LevelTest, TheCameraStaysWhereThePlayerLeftIt) {
    Play("heal\n unfog\n clear\n put Water_5 7 27\n put Water_5 8 27\n put Water_5 8 28\n wait 1");
    const Vec2 start = CameraManager::Position2D();
    const float zoom = CameraManager::Zoom();
    Play("drag 7 27 8 27");
    // Checked frame by frame, because a view that swung to the wonder and came back would look
    // unmoved at the end.
    for (int frame = 0; frame < 300; ++frame) {
        session.StepFrames(1);
        ASSERT_LT(Vec2::Distance(CameraManager::Position2D(), start), 0.01f) << frame;
        ASSERT_NEAR(CameraManager::Zoom(), zoom, 0.01f) << frame;
    }
    Play("expect /counts/Wonder_Water 1");

    // Starts a glide of 6 units and touches after two frames. Two seconds later the view is still
    // more than 2 units short of the goal, so the glide was stopped and did not just finish.
    CameraManager::Instance()->SwoopTo(start.x + 6, start.y);
    session.StepFrames(2);
    Play("touch 640 360\n wait 2");
    EXPECT_EQ(CameraManager::Instance()->CurrentState(), CameraStateID::Idle);
    EXPECT_GT(Vec2::Distance(CameraManager::Position2D(), {start.x + 6, start.y}), 2);
}

// A purchase in a level leaves the view on the player's work, even when what was bought lands at the edge of the view
// or under the shop, where in the camp the view would follow it: a card of the shop, and a booster beside the goals.
TEST_F(LevelTest, APurchaseInALevelLeavesTheCameraOnThePlayersWork) {
    Play("enter Level_2_1\n wait 3\n heal\n unfog\n clear\n give gems 500");
    const Ref<Board> board = Board::Instance();
    // Fills exactly as many cells as are empty, so a purchase has nowhere to land until a boulder
    // is removed.
    Play(Concat("fill Boulder ", board->EmptyLivingCells.size()));
    // Only the cell farthest from the middle of the view is left free for each purchase.
    const auto freeTheFarthestCell = [] {
        const Vec2 middle = CameraManager::Position2D();
        std::vector<Ref<DrawnObject>> boulders = DrawnObject::GetDefObject("Boulder");
        // The distances are negated so that an ascending sort puts the farthest boulder first: 8
        // and 3 become -8 and -3, and -8 leads. It is destroyed at once so that its cell is free
        // for the purchase that follows.
        Lists::SortBy(boulders,
                      [&](Ref<DrawnObject> boulder) { return -Vec2::Distance(boulder->Position2D(), middle); });
        boulders.front()->DestroyDrawnObject_Immediate();
    };
    freeTheFarthestCell();
    Vec2 start;
    float zoom = 0;
    const auto before = [&] {
        start = CameraManager::Position2D();
        zoom = CameraManager::Zoom();
    };
    // An impact's shake moves the view a hair and back.
    const auto holdsStill = [&](const char* what) {
        for (int frame = 0; frame < 240; ++frame) {
            session.StepFrames(1);
            ASSERT_LT(Vec2::Distance(CameraManager::Position2D(), start), 0.1f) << what << ", frame " << frame;
            ASSERT_NEAR(CameraManager::Zoom(), zoom, 0.01f) << what << ", frame " << frame;
        }
        // The looser bound inside the loop lets a shake pass. This tight one at the end demands
        // that the view has come back and not drifted.
        EXPECT_LT(Vec2::Distance(CameraManager::Position2D(), start), 0.001f) << what;
    };

    Play("open Kivo/UIPanel_UberShop\n wait 1");
    // Taken with the shop already open, so anything the opening did to the view is not held
    // against the purchase.
    before();
    Play("press Life_Orb_3_Root/Foot/Buy\n wait 0.5\n press Confirm");
    holdsStill("a card of the shop");
    Play("expect /counts/Life_Orb_3_Root 1");

    Play("back\n wait 1");
    // The first purchase filled the only free cell, so another has to be opened for the booster.
    freeTheFarthestCell();
    const int gems = Currencies::Premium();
    before();
    Play("press LevelShop0\n wait 0.5\n press Confirm");
    holdsStill("a booster");
    EXPECT_LT(Currencies::Premium(), gems);
    ASSERT_THAT(session.Errors(), testing::IsEmpty());
}

// Pulls at a locked view with the finger held down, then lets go. The lock may shake only during
// the pull, and the view must not move at all.
TEST_F(LevelTest, ALockedCameraShakesItsLockOnlyWhileAFingerPullsAtIt) {
    Play("enter Level_1_1\n wait 8\n press ScrollLockAway\n wait 1");
    ASSERT_TRUE(CameraManager::Instance()->isLocked);
    const Vec2 start = CameraManager::Position2D();
    const Ref<SceneObject> lock = CommonUISystem::MainPanel()->ScrollLockButtonInEvent->shakeAnimComponent->Object();
    // Adds up the jitter tweens alive in each frame, so one long shake is counted many times. The
    // figure only tells some shaking from none.
    const auto shakesWithin = [&](int frames) {
        int shakes = 0;
        for (int frame = 0; frame < frames; ++frame) {
            session.StepFrames(1);
            shakes += Tweens::CountNamed(lock, "BaseJitter");
        }
        return shakes;
    };
    // The events are pushed by hand so that the finger stays down while the frames are counted.
    Input::Push({InputEvent::Kind::MouseDown, {300, 200}});
    session.StepFrames(3);
    Input::Push({InputEvent::Kind::MouseMove, {700, 200}});
    EXPECT_GT(shakesWithin(60), 0);
    Input::Push({InputEvent::Kind::MouseUp, {700, 200}});
    // Gives a jitter already running a second's worth of frames to end before the count that must
    // be zero.
    session.StepFrames(60);
    EXPECT_EQ(shakesWithin(120), 0);
    EXPECT_NEAR(CameraManager::X(), start.x, 0.01f);
}

// 59.9996 seconds round up to a full minute and must carry over, not show as 60 seconds. 3725
// seconds are 1 hour, 2 minutes and 5 seconds, of which the timer shows the minutes and seconds
// without the hour.
TEST(Challenge, TimesRoundAsShown) {
    EXPECT_EQ(Component_Kivo_LevelTimer::FormatTimeSpan(59.9996f), "1m 0s");
    EXPECT_EQ(Component_Kivo_LevelTimer::FormatTimeSpan(3725.f), "2m 5s");
}

// The level table holds the player's statistics: the next start of the game in one process, perhaps another player's,
// reads none of them before it loads its own table, neither the camp's saved power nor the stars, which the common
// fields of its first analytics carry and which its first count compares with.
TEST_F(LevelTest, TheLevelTableAndItsStarsGoWithTheirWorld) {
    const Shared<LevelData> camp = LevelDataManager::Find(Level::LevelHomeID);
    ASSERT_TRUE(camp);
    // Plants figures that are not zero, so that the zeros after the world's end prove the
    // statistics were cleared and had not simply been empty.
    camp->HomeStats = MakeShared<SaveData_HomeStats>();
    camp->HomeStats->m_dragonPower = 40;
    camp->HomeStats->m_starsEarned = 5;
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    // Brings the saved count of 5 into the running total, which must then reach at least that much
    // before the world ends.
    LevelDataManager::ReLoadFromSaveTallyNumStarsEarned();
    ASSERT_GE(LevelDataManager::TotalStarsEarned(), 5);

    Engine::EndWorld();
    EXPECT_FALSE(LevelDataManager::Find(Level::LevelHomeID));
    EXPECT_FALSE(LevelDataManager::HasWonFirstLevel());
    EXPECT_EQ(LevelDataManager::TotalStarsEarned(), 0);
    EXPECT_EQ(DrawnObject::GetCampDragonPower(), 0);
}

// Checks the harder variant's time limits, including a difficulty that the code does not know.
TEST_F(LevelTest, HarderChallengeStagesShortenTheirTimeAndAnUnknownStageKeepsItsOwn) {
    // Puts the harder variant in place and keeps the former one in a single step, for the last
    // statement to restore.
    const ChallengeLevelV2VariantID variant =
        std::exchange(ChallengeLevelData::Variant, ChallengeLevelV2VariantID::Variant3_Harder);
    // Each stage starts from the 101 given to Init. Difficulties 0, 1 and 2 take off 25, 15 and
    // 10, which gives 76, 86 and 91, while the unknown 5 leaves 101 as it is.
    const std::pair<int, float> cases[] = {{0, 76}, {1, 86}, {2, 91}, {5, 101}};
    for (const auto& [difficulty, seconds] : cases) {
        ChallengeLevelData stage;
        stage.Init(101, "Dragon_Cosmos_0", 0, static_cast<ChallengeLevelDifficultyID>(difficulty), 0);
        EXPECT_EQ(stage.TimeLimit(), seconds) << difficulty;
        // The error about an unknown difficulty must have been reported for 5 and for none of the
        // others.
        EXPECT_EQ(session.Forgive("Unknown Challenge Time Difficulty ID: 5"), difficulty == 5) << difficulty;
    }
    ChallengeLevelData::Variant = variant;
}

} // namespace
