/*
 * Puts the guide into a chosen step, or a level whose guide is running, then plays scripted taps,
 * drags and waits and checks what the guide has done. The camp tests set the step on the shared
 * GuidePlayManager, read the step's tip where it has one, and carry out the action it waits for.
 * GUIDE_INTERRUPT is the step they expect once the guide has let go. The level and mask tests use
 * GameTest directly and look at the finger, the banner or the mask's pointer instead.
 */
#include "game/creatures/behaviour/Monster.h"
#include "game/goals/guide/Component_FingerMove.h"
#include "game/goals/guide/Component_MainIconMove.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/guide/panels/Component_MainUIMask.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "support/GameFixture.h"

namespace {

// The camp's guide steps, each entered as a restored save would enter it.
class CampGuide : public GameTest {
protected:
    static Ref<GuidePlayManager> Guide() { return GuidePlayManager::Instance(); }

    // Sets the step directly, then lets a tenth of a second pass, so that the step has had frames
    // to begin before a test looks at its effects.
    void Enter(int step) {
        Guide()->SetStep(step);
        Play("wait 0.1");
    }

    // Pages through the tip that the step shows, until it is gone.
    void ReadTip() {
        Play("wait 1.5");
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(TomeTip::AnyTutorialShowing());
        // Stops as soon as no tip shows, so a tip of two pages takes two presses. The limit of
        // five turns a tip that never closes into a failure below rather than an endless loop.
        for (int page = 0; page < 5 && TomeTip::AnyTutorialShowing(); ++page)
            Play("press TipNext\n wait 1");
        ASSERT_FALSE(TomeTip::AnyTutorialShowing());
    }

    void SetUp() override { Play("skip-tutorial\n clear"); }
};

TEST_F(CampGuide, TheWelcomeZoomsInForItsTipAndOutAgainWithTheIconsAwayMeanwhile) {
    const Ref<SceneObject> icon = Component_MainIconMove::Instance()->RightButtons.at(0);
    // Read before the step begins, because the step moves the icon; the later checks are relative
    // to this place.
    const float home = icon->LocalPosition().x;
    Enter(GuidePlayManager::GUIDE_TOMTIP_WELCOMECAMP);
    Play("wait 1.5");
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, home + 540);
    ReadTip();
    // Must come before the wait that follows: the view is still close here, and three seconds
    // later it is back at 7.73.
    EXPECT_LT(CameraManager::Zoom(), 6);
    Play("wait 3");
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
    EXPECT_NEAR(CameraManager::Zoom(), 7.73f, 0.01f);
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, home);
}

TEST_F(CampGuide, TheEggFingerShowsTheEggsAndHidesTheInfoButtonsUntilTheyAreMerged) {
    Play("put Dragon_Grass_0 6 25\n put Dragon_Grass_0 7 24\n put Dragon_Grass_0 7 26");
    Enter(GuidePlayManager::GUIDE_BLACK_FINGELMOVE);
    Play("settle");
    ReadTip();
    Play("wait 1.5");
    // The buttons are shielded only while the step waits, so this is read before the drag and
    // again after the merge.
    EXPECT_TRUE(GuidePlayManager::IsShieldButton());
    EXPECT_EQ(Guide()->GuideSubStep, 5);
    // The dragged egg lands between those at 7,24 and 7,26. That makes three in a row, and the
    // merge uses them all up, hence the count of 0.
    Play("drag 6 25 7 25\n settle\n expect /counts/Dragon_Grass_0 0");
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
    EXPECT_FALSE(GuidePlayManager::IsShieldButton());
}

TEST_F(CampGuide, TheEssenceWaitsForADoubleTapAndThenSendsTheCreatureToTheFlower) {
    Play("put Dreamflower_2 6 25\n put Dragon_Grass_1_Root 8 25\n wait 1");
    Enter(GuidePlayManager::GUIDE_TOME_ESSENCE);
    // Checked before the tip is read: the pause already holds then, and it lasts until the double
    // tap ends the step.
    EXPECT_TRUE(Monster::PausedByGuide);
    ReadTip();
    Play("wait 2");
    EXPECT_EQ(Guide()->GuideSubStep, 3);
    Play("doubletap 6 25\n wait 0.5");
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
    EXPECT_FALSE(Monster::PausedByGuide);
    Play("wait 1\n expect /creatures/doing/Harvest 1");
}

TEST_F(CampGuide, TheForcedTapOnTheMapButtonOpensTheMap) {
    Enter(GuidePlayManager::GUIDE_ENTER_LEVEL);
    Play("press GuidedControl\n settle\n expect /panels/0 Kivo/UIPanel_ChooseLevel\n back\n settle");
    // Read after the map has been closed again, so this tells that the guide is over back in the
    // camp, not that the press alone ended it.
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
}

TEST_F(CampGuide, TheWaitEndsAtTheThirdMergeOrAfterTenSeconds) {
    Enter(GuidePlayManager::GUIDE_WAIT_ENTER_LEVEL);
    EXPECT_TRUE(GuidePlayManager::IsNoPlay());
    for (int merge = 1; merge <= 3; ++merge) {
        // Checked before each merge: the third pass finds the step still waiting after two merges,
        // and only the check after the loop sees it ended.
        EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_WAIT_ENTER_LEVEL) << merge;
        Play("clear\n put Key_3 7 24\n put Key_3 7 26\n put Key_3 6 25\n drag 6 25 7 25\n settle");
    }
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);

    Enter(GuidePlayManager::GUIDE_WAIT_ENTER_LEVEL);
    // Enter has already used 0.1 seconds, so the step is 9.6 seconds old at the next check and
    // 10.6 at the last one.
    Play("wait 9.5");
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_WAIT_ENTER_LEVEL);
    Play("wait 1");
    EXPECT_EQ(Guide()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
}

TEST_F(GameTest, AFirstLevelLeftUnderItsGoalMaskLeavesTheCampFreeToUse) {
    // Enough creatures to open the camp's next fog, whose arrow stays on the screen.
    Play("skip-tutorial\n fill Dragon_Grass_3_Root 6\n expect /panels/0 Kivo/FollowArrow");
    // Shows that the mask is really up when the level is left; without it, the press in the camp
    // would prove nothing.
    Play("enter Level_1_1\n wait 1\n expect /pressable/0 CommonUISystem/UIPanel_MainPanel/GuideMask/GuidedControl");
    Play("enter Level_Home\n wait 1\n press UberShopButton");
    EXPECT_EQ(GuidePlayManager::Instance()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
}

TEST_F(GameTest, ALevelWonBeforeItsGuideIsThroughTakesTheFingerAway) {
    // The statue merged before the flowers: the finger still waits for the flower merge it shows.
    Play("skip-tutorial\n enter Level_1_2\n press ToWinPanel/Card\n wait 2");
    // The finger has to be there first, or its absence at the end would say nothing.
    ASSERT_TRUE(Scenes::FindComponent<Component_FingerMove>());
    Play("merge-all ElderStatue_Broken_Root 3\n wait 1\n expect /level_state Complete\n wait 2");
    EXPECT_FALSE(Scenes::FindComponent<Component_FingerMove>());
    EXPECT_EQ(GuidePlayManager::Instance()->GuideStep, GuidePlayManager::GUIDE_INTERRUPT);
}

// The banner over a guided level names the step that the hand shows, and the statue once that step is done.
TEST_F(GameTest, AGuidedLevelsBannerNamesTheStepTheHandShows) {
    struct Case {
        const char* level;
        const char* step;
        const char* doStep;
    };
    for (const Case& guided : {Case{"Level_1_2", "Script/Tips_MergeTheBuds", "merge-all Dreamflower_1 3"},
                               Case{"Level_1_3", "Script/Tips_HatchATumlin", "merge-all Dragon_Grass_0 3"}}) {
        SCOPED_TRACE(guided.level);
        Play(Concat("skip-tutorial\n enter ", guided.level, "\n press ToWinPanel/Card\n wait 2"));
        // Fetches the label's text anew at each call, as it changes between the two checks.
        const auto banner = [] { return CommonUISystem::MainPanel()->Headline_Text->GetText(); };
        ASSERT_TRUE(Scenes::FindComponent<Component_FingerMove>());
        EXPECT_EQ(banner(), ScriptLocalization::Get(guided.step));
        Play(Concat(guided.doStep, "\n settle\n wait 1"));
        EXPECT_EQ(banner(), ScriptLocalization::Get("Script/Tips_MermaidStatue"));
    }
}

TEST_F(GameTest, TheTappingFingerStandsHalfItsHoleBelowTheControl) {
    Play("skip-tutorial");
    const auto mask = CommonUISystem::MainPanel()->GetComponentInChildren<Component_MainUIMask>(true);
    // An object under an inactive parent stays inactive, so the whole chain up to the root is
    // switched on.
    for (Ref<SceneObject> object = mask->Object(); object; object = object->Parent())
        object->SetActive(true);
    const Ref<SceneObject> control = Scenes::Find("UberShopButton");
    const float y = control->Position().y;
    const Ref<SceneObject> pointer = mask->Object()->Find("Pointer");

    // The corners are offsets from the control: this hole reaches from 0.2 above it to 0.2 below,
    // so the pointer belongs at y - 0.2.
    mask->SetForceUIWithFinger(control, {{-1, 0.2f}, {-1, -0.2f}, {1, -0.2f}, {1, 0.2f}});
    EXPECT_FLOAT_EQ(pointer->Position().y, y - 0.2f);
    // A hole of other than four points keeps the last one.
    mask->SetForceUIWithFinger(control, {{0, 5}, {0, -5}});
    // Had the two points been used, the pointer would stand 5 below the control instead of 0.2.
    EXPECT_FLOAT_EQ(pointer->Position().y, y - 0.2f);
    Play("wait 7.6");
    EXPECT_TRUE(mask->TimesEnd());
}

} // namespace

// The hand shows the bud's whole way: from wherever the bud stands, also after a drag that took it only part of the
// way and off the hand's first line, to the cell where the buds merge.
TEST_F(GameTest, TheHandFollowsABudMovedPartOfTheWayAndStillTravelsToItsTarget) {
    Play("skip-tutorial\n enter Level_1_2\n press ToWinPanel/Card\n wait 2");
    Play("drag 1 3 1 2\n wait 0.5\n expect /counts/Dreamflower_1 3");
    const Ref<Component_FingerMove> finger = Scenes::FindComponent<Component_FingerMove>();
    ASSERT_TRUE(finger && finger->Object()->IsActiveInHierarchy());
    const Ref<Cell> partWay = Board::Instance()->GetCell(1, 2, true, true);
    // The hand must have taken up the bud's new cell as its start, not the one the bud was dragged
    // from.
    ASSERT_EQ(GuideBoard::AnchorOf(finger->AimStartTarget), partWay);
    const Vec2 bud = GuideBoard::PositionOf(partWay).XY();
    const Vec2 target = GuideBoard::PositionOf(Board::Instance()->GetCell(3, 2, true, true)).XY();
    float nearestTarget = 1e9f, nearestBud = 1e9f;
    // Samples 180 times 0.02, or 3.6 seconds, and keeps the closest approach to each end, since
    // the hand is at neither for long. The two minima tell that it comes by both places, not in
    // which order.
    for (int frame = 0; frame < 180; ++frame) {
        Play("wait 0.02");
        const Vec2 at = finger->Object()->Position().XY();
        nearestTarget = std::min(nearestTarget, Vec2::Distance(at, target));
        nearestBud = std::min(nearestBud, Vec2::Distance(at, bud));
    }
    EXPECT_LT(nearestBud, 0.3f);
    EXPECT_LT(nearestTarget, 0.3f);
}
