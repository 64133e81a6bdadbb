/*
 * Drives the board through short play scripts and direct calls, then reads the HUD's own widgets
 * to see that the news arrived. Each test starts from the fixture's game with the camp lessons
 * skipped, and most clear the board first so that the objects they look up are the ones they put
 * there. Checks made with no play in between also require the HUD to answer within the call
 * itself.
 */
#include "HudInPlay.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/world/objects/TapArrowBehindLessons.h"

// The board knows nothing of the HUD: the HUD hears what the board raises, and answers what it asks. These hold that
// what the player sees of the board's news still shows.
namespace {

// Gives the first match, or an empty Ref when no area qualifies, so the caller must assert it
// before use.
Ref<Component_FogArea> AnOrdinaryFogAreaStillToReach() {
    for (const Ref<Component_FogArea>& area : Scenes::FindComponents<Component_FogArea>())
        if (!area->IsAnyPremiumType() && area->m_fogGoal && !area->m_fogGoal->Complete() &&
            !area->m_inCompletionPhase && !area->isKeyedFog)
            return area;
    return {};
}

TEST_F(HudInPlay, TheInfoBarFollowsTheSelection) {
    Play("clear\n put Bush_2 7 25\n put Bush_2 9 25\n tap 7 25\n wait 0.5");
    const Ref<Component_ObjectInfoBar> bar = Panel()->ObjectInfoBar;
    const Ref<DrawnObject> first = DrawnObject::GetDefObject("Bush_2").at(0);
    // Two bushes share the definition, so this proves that the first one found is the one tapped
    // at 7 25.
    ASSERT_TRUE(first->Selected());
    EXPECT_EQ(bar->m_activeInfoObject, first);
    EXPECT_TRUE(bar->Object()->IsActiveInHierarchy());

    first->Deselect();
    EXPECT_FALSE(bar->Object()->IsActiveInHierarchy());
}

TEST_F(HudInPlay, TheNoteOverADropTargetComesAndGoesWithItsHighlight) {
    Play("clear\n put Bush_2 7 25\n wait 0.5");
    const Ref<DrawnObject> target = DrawnObject::GetDefObject("Bush_2").at(0);
    const Ref<SceneObject> note = InLevel_UIEventHandler::Instance()->DropTargetInfo;

    DrawnObject::ShowDropTargetHighlight(target, "Activate");
    ASSERT_TRUE(note->IsActiveInHierarchy());
    // Compares X and Y alone, so a difference in depth does not count.
    EXPECT_LT(Vec2::Distance(note->Position().XY(), target->PositionTopCenter().XY()), 0.01f);

    DrawnObject::HideDropTargetHighlightAndInfo();
    EXPECT_FALSE(note->IsActiveInHierarchy());
}

TEST_F(HudInPlay, TheHudShowsItIsBusyForAsLongAsTheAutoSortRuns) {
    Play("clear\n fill PlainGrass 4\n wait 0.5");
    const Ref<SceneObject> busy = Panel()->BlockObj_Icon_Anim;
    // Switched off first, so that finding it on below can come only from starting the routine.
    SetActive(busy, false);
    Game::Instance()->StartRoutine(Globals::DrawnObjectAutoSort());
    EXPECT_TRUE(busy->IsActiveSelf());
    Play("wait 5");
    EXPECT_FALSE(busy->IsActiveSelf());
}

TEST_F(HudInPlay, ATapOnFogWhoseGoalIsStillToReachShowsTheGoal) {
    const Ref<Component_FogArea> area = AnOrdinaryFogAreaStillToReach();
    ASSERT_TRUE(area);
    ASSERT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_GoalFogInfo"));
    area->Tapped();
    Play("wait 0.5");
    EXPECT_TRUE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_GoalFogInfo"));
}

// The end screen's shade lets the board show through, so the arrows behind lessons keep out of sight while it shows.
TEST_F(HudInPlay, TheLevelsEndScreenHoldsBackTheTapArrows) {
    const Ref<UIPanel_LevelComplete> screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
    const Ref<SceneObject> shade = screen->bg;
    ASSERT_FALSE(TapArrowBehindLessons::HeldBack());
    const bool screenWasOn = screen->Object()->IsActiveSelf();
    const bool shadeWasOn = shade->IsActiveSelf();
    screen->Object()->SetActive(true);
    shade->SetActive(true);
    // Read into a local so that both flags are back as they were before the result is checked.
    const bool heldBack = TapArrowBehindLessons::HeldBack();
    shade->SetActive(shadeWasOn);
    screen->Object()->SetActive(screenWasOn);
    EXPECT_TRUE(heldBack);
}

} // namespace
