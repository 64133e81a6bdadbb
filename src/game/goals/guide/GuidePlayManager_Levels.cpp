// The guide's steps in the first three levels.
#include "game/goals/guide/GuidePlayManager.h"

#include "game/goals/guide/Component_FingerMove.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr char kStatuePiece[] = "ElderStatue_Broken_Root";
constexpr char kWholeStatue[] = "ElderStatue_Fixed_Root";
constexpr char kFingerKey[] = "fingerControl";
constexpr float kGoalMaskSeconds = 12;
// The level's banner names the goal; while the hand shows a step on the way to it, the banner names that step.
constexpr char kGoalBanner[] = "Script/Tips_MermaidStatue";

void ShowBanner(const char* key) {
    GuidePlayManager::OnHeadlineAsked.Raise(key);
}

// A square 120 UI units wide around the goal panel.
std::vector<Vec2> GoalPanelHole() {
    constexpr float kHalfSide = 60;
    const float s = UIManager::Instance()->RootScaleY();
    // The order matters: the mask takes half the height between points 0 and 1, here 60 * s, to
    // move its pointer from the panel's centre to its lower edge.
    return {{-kHalfSide * s, kHalfSide * s},
            {-kHalfSide * s, -kHalfSide * s},
            {kHalfSide * s, -kHalfSide * s},
            {kHalfSide * s, kHalfSide * s}};
}

bool AnyOnBoard(const std::string& prefabName) {
    return !DrawnObject::GetDefObject(prefabName).empty();
}
} // namespace

// Sub-steps 0 and 1 belong to the goal panel. PlayStatueMerge counts its own from 2, so a level
// that ends in it must use exactly two sub-steps before.
void GuidePlayManager::PlayFirstLevel() {
    if (GuideSubStep == 0) {
        // The hole makes the mask tap with a finger instead of pointing with an arrow.
        if (ForceControl(PartOfTheHud ? PartOfTheHud(HudPart::GoalStar) : nullptr, kGoalMaskSeconds, GoalPanelHole()))
            FinishSubStep();
    } else if (GuideSubStep == 1) {
        if (MaskIsDone())
            FinishSubStep();
    } else {
        PlayStatueMerge(false);
    }
}

void GuidePlayManager::PlaySecondLevel() {
    if (GuideSubStep == 0) {
        const Ref<Cell> from = Board::Instance()->GetCell(1, 3, true, true);
        // A finger comes back only when both cells exist, so `from` can be used inside this branch
        // without its own check.
        if (const auto finger = ShowDragFinger(from, Board::Instance()->GetCell(3, 2, true, true)))
            finger->SetStartTarget(from->Occupant());
        ShowBanner("Script/Tips_MergeTheBuds");
        FinishSubStep();
    } else if (GuideSubStep == 1) {
        const bool merged = AnyOnBoard("Dreamflower_2");
        // Before the merge the finger goes only once it has played its times; after the merge it
        // goes at once.
        HideFinger(!merged);
        if (merged) {
            ShowBanner(kGoalBanner);
            FinishSubStep();
        }
    } else {
        PlayStatueMerge(true);
    }
}

void GuidePlayManager::PlayThirdLevel() {
    if (GuideSubStep == 0) {
        const auto eggs = DrawnObject::GetDefObject(UI_TutorManager::kFirstEggPrefab);
        // The drag needs one egg to move and two to join. With any other count, such as 2 or 4,
        // the step ends without a banner or the tutorial event.
        if (eggs.size() != 3) {
            FinishStep();
            return;
        }
        ShowDragToPair(eggs[0], eggs[1], eggs[2], false);
        ShowBanner("Script/Tips_HatchATumlin");
        FinishSubStep();
    } else if (AnyOnBoard("Dragon_Grass_1_Root")) {
        ShowBanner(kGoalBanner);
        FinishStep();
        ZoAnalyticsHelper::Tutorial_Complete();
    } else {
        HideFinger(true);
    }
}

// Shows one piece brought next to another, then the third brought to the pair. However the player gets there, the
// whole statue ends the step.
void GuidePlayManager::PlayStatueMerge(bool prefersDeadPiece) {
    // Checked before the sub-steps, so a statue finished early skips the drags still to come.
    // After sub-step 4 no branch below applies, and this check and the hiding finger are all that
    // still runs.
    if (AnyOnBoard(kWholeStatue)) {
        FinishStep();
        return;
    }
    HideFinger(true);
    // Both are stored by ShowFirstStatueDrag in sub-step 2 and are needed in sub-step 4, where
    // they are excluded from the search for the third piece.
    const auto first = GetObject<DrawnObject>("firstCombine1");
    const auto second = GetObject<DrawnObject>("firstCombine2");
    if (GuideSubStep == 2) {
        if (ShowFirstStatueDrag(prefersDeadPiece))
            FinishSubStep();
    } else if (GuideSubStep == 3) {
        if (FirstStatueDragIsDone())
            FinishSubStep();
    } else if (GuideSubStep == 4) {
        ShowDragToPair(GuideBoard::GetCombineDrawnObject(kStatuePiece, {first, second}), first, second,
                       prefersDeadPiece);
        FinishSubStep();
    }
}

// Points from one piece to the nearest cell around its partner. It stores the pieces and cells
// only once a finger is shown; otherwise it returns false and sub-step 2 tries again next frame.
bool GuidePlayManager::ShowFirstStatueDrag(bool prefersDeadPiece) {
    const Ref<DrawnObject> first = GuideBoard::GetCombineDrawnObject(kStatuePiece);
    Ref<DrawnObject> second;
    if (prefersDeadPiece)
        second =
            Lists::Find(DrawnObject::GetDefObject(kStatuePiece), [](Ref<DrawnObject> piece) { return piece->Dead(); });
    // Also the fallback when a dead piece is preferred but none is on the board.
    if (!second)
        second = GuideBoard::GetCombineDrawnObject(kStatuePiece, {first});

    const Ref<Cell> from = GuideBoard::AnchorOf(first);
    const Ref<Cell> partner = GuideBoard::AnchorOf(second);
    if (!ShowDragFinger(from,
                        GuideBoard::GetMinDistanceCell(GuideBoard::GetCellRoundCombineCellList(partner, false), from)))
        return false;
    AddObject("firstCombine1", first);
    AddObject("firstCombine2", second);
    // The cells are stored as they are before the drag, so FirstStatueDragIsDone can tell whether
    // a piece has left its place.
    AddObject("firstCombine1Cell", from);
    AddObject("firstCombine2Cell", partner);
    return true;
}

// Done when nothing is being moved, at least one piece has left its starting cell, and the two now
// stand where they combine. A piece dropped back on its own cell leaves both starting cells
// occupied, so the guide keeps waiting. Either piece may be the one moved.
bool GuidePlayManager::FirstStatueDragIsDone() const {
    const auto wasLeft = [this](const char* key) { return IsObject(key) && !GetObject<Cell>(key)->Occupied(); };
    return MasterObjectMover::Instance()->State == ObjectMovementStateID::None &&
           (wasLeft("firstCombine1Cell") || wasLeft("firstCombine2Cell")) &&
           GuideBoard::IsTwoCellGoCombine(GuideBoard::AnchorOf(GetObject<DrawnObject>("firstCombine1")),
                                          GuideBoard::AnchorOf(GetObject<DrawnObject>("firstCombine2")));
}

// Of the cells that touch the pair `first` and `second`, picks the one nearest to `piece`, which
// keeps the shown drag short.
void GuidePlayManager::ShowDragToPair(Ref<DrawnObject> piece, Ref<DrawnObject> first, Ref<DrawnObject> second,
                                      bool freeCellsOnly) {
    const Ref<Cell> from = GuideBoard::AnchorOf(piece);
    const GuideBoard::Cells joining = GuideBoard::GetTwoCellRoundCombineCellList(
        GuideBoard::AnchorOf(first), GuideBoard::AnchorOf(second), freeCellsOnly);
    ShowDragFinger(from, GuideBoard::GetMinDistanceCell(joining, from));
}

// One finger is made on first use and kept under its key. HideFinger only switches it off, so it
// is switched on again here before each new path. Returns none, and leaves the finger as it was,
// when either cell is missing.
Ref<Component_FingerMove> GuidePlayManager::ShowDragFinger(Ref<Cell> from, Ref<Cell> to) {
    if (!from || !to)
        return {};
    const Vec3 start = GuideBoard::PositionOf(from);
    const auto finger = GetObjectSafe<Component_FingerMove>(kFingerKey, Component_FingerMove::kTemplateKey, start);
    SetActive(finger, true);
    finger->SetMoveTwoTarget(start, GuideBoard::PositionOf(to));
    return finger;
}

// With onlyWhenDone, a finger that is still playing its times stays; without it, the finger goes
// at once.
void GuidePlayManager::HideFinger(bool onlyWhenDone) {
    if (const auto finger = GetObject<Component_FingerMove>(kFingerKey);
        finger && (!onlyWhenDone || finger->TimesEnd()))
        SetActive(finger, false);
}
