#include "Player.h"
#include "game/app/Game.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class HandlingTest : public GameTest {
protected:
    HandlingTest() { Play("skip-tutorial\nheal\nclear\nput PlainGrass 9 22"); }
};

TEST_F(HandlingTest, AnObjectOnAStickyCellStaysThereButStillMerges) {
    Board::Instance()->GetCell(6, 24)->IsSticky = true;
    Play(R"(put Dreamflower_3 6 24
            wait 0.1
            drag 6 24 7 25
            settle
            expect /at/6,24 Dreamflower_3
            put Dreamflower_3 7 24
            put Dreamflower_3 7 26
            wait 0.1
            drag 7 26 7 25
            settle
            expect /counts/Dreamflower_4 1)");
}

TEST_F(HandlingTest, WithTapConfirmationAValuableIsOnlyUsedWhenTheQuestionIsAnswered) {
    Game::TapConfirmSettingOn = true;
    Play(R"(put Life_Orb_3_Root 6 24
            wait 0.1
            doubletap 6 24
            wait 2
            expect /counts/Life_Orb_3_Root 1
            tap 6 24
            wait 2
            expect /counts/Life_Orb_3_Root 1
            press Confirm
            wait 2
            expect /counts/Life_Orb_3_Root 0)");
}

TEST_F(HandlingTest, AnOrbsSwoopWaitsForADialogAndThenEndsHoweverFarItGoes) {
    const Ref<DrawnObject> orb = LootOrb::Create(std::string("Dreamflower_3"));
    orb->SwoopOffGridTo({900, -900});
    Play("press UberShopButton\nsettle");
    EXPECT_FALSE(orb->Idle());
    Play("back\nsettle");
    EXPECT_TRUE(orb->Idle());
}

TEST_F(HandlingTest, LeavingAChallengeDuringItsShopHintDoesNotFreezeTheCamp) {
    Play("enter Level_1_4_Challenge\nwait 1\npress Start\nwait 4.5");
    ChallengeLevelController::Instance()->ShopTutorialState = ChallengeLevelController::TutorialState::ShowingGameTip;
    Play("enter Level_Home");
    EXPECT_FALSE(Game::IsSimulationPaused());
}

// The cells under a HUD button cannot be seen: an object let go over one goes back to where it came from, and the
// button does not take the release as a press.
TEST_F(HandlingTest, AnObjectLetGoOverAHudButtonGoesBackToItsCell) {
    Play("unfog\nclear\nput PlainGrass 9 22\nwait 0.1");
    Player player(session);
    player.Carry({9, 22}, {10, 22});
    const std::vector<UiPointer::Target> pressable = Player::Pressable();
    const auto shop = std::ranges::find_if(
        pressable, [](const UiPointer::Target& target) { return target.widget->Object()->Name() == "UberShopButton"; });
    ASSERT_NE(shop, pressable.end());
    const Vec2 from = Input::MousePosition();
    for (int step = 1; step <= 20; ++step) {
        Input::Push({InputEvent::Kind::MouseMove, Vec2::Lerp(from, shop->screenPoint, step / 20.0f)});
        session.StepFrames(1);
    }
    session.StepFrames(20);
    Input::Push({InputEvent::Kind::MouseUp, shop->screenPoint});
    session.StepFrames(4);
    Input::Push({InputEvent::Kind::MouseMove, Vec2(640, 360)});
    Play("settle\nexpect /at/9,22 PlainGrass\nexpect /counts/PlainGrass 1\nexpect /panels []");
}

// The bar that tells of the object taken up slides in over the lower-left cells as it is taken, and they were in view
// as the drag began: a sprout of the lantern level carried there, held a moment as a hand holds it, and let go over
// the bar goes to the cell beneath, and merges with the two beside it. A player past the first level has the bar with
// its trash button, as wide as it comes.
TEST_F(HandlingTest, AnObjectLetGoOverItsOwnInfoBarGoesToTheCellBeneath) {
    Play("enter Level_2_6\npress ToWinPanel/Card\nwait 1");
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Player player(session);
    player.Carry({3, 1}, {1, 0});
    Play("wait 0.5");
    const Ref<Widget> under = UiPointer::WidgetAt(Input::MousePosition());
    ASSERT_TRUE(under && under->Object()->IsChildOf(CommonUISystem::MainPanel()->ObjectInfoBar->Object()));
    player.LetGo();
    Play("settle\nexpect /counts/PlainGrass 0\nexpect /counts/Dreamflower_1 3");
}

} // namespace
